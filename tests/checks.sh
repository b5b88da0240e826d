# The checks of the test scripts (here and in packaging/tests): each says "ok: …" or "FAIL: …", and a
# script ends with the number of failed checks as its status, or with 1 if any failed. Sourced, not run.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
