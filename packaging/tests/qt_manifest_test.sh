#!/bin/sh
# The Qt for Windows that this build uses, checked against the repository's manifest of another
# machine's build (scripts/qt-windows-manifest): with the same tool versions every file must match;
# with other versions or options the test says that it cannot compare, and is skipped (status 77) unless the
# checker itself fails. First the checker on manifests of this very build with one fault each: each
# must be caught, and the file named.
# Usage: qt_manifest_test.sh qt-windows-manifest PREFIX MANIFEST
set -u
checker=${1:?usage: qt_manifest_test.sh qt-windows-manifest PREFIX MANIFEST}
prefix=${2:?usage: qt_manifest_test.sh qt-windows-manifest PREFIX MANIFEST}
manifest=${3:?usage: qt_manifest_test.sh qt-windows-manifest PREFIX MANIFEST}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
. "$(dirname "$0")/../../tests/checks.sh"

sh "$checker" write "$prefix" "$work/own" >/dev/null || { echo "FAIL: cannot write a manifest of $prefix"; exit 1; }
dll=$(grep -m 1 -E '^[0-9a-f]{64}  bin/Qt6Core\.dll$' "$work/own" | cut -c67-)
[ -n "$dll" ] || fail "the manifest of $prefix has no bin/Qt6Core.dll"

# case | change to the build's own manifest (sed) | status | what the output must say
zero=0000000000000000000000000000000000000000000000000000000000000000
cases="unchanged||0|matches the manifest
a DLL differs|/  bin\/Qt6Core\.dll\$/s/^[0-9a-f]*/$zero/|1|bin/Qt6Core.dll differs
a file is missing from the build|\$a $zero  bin/Qt6Extra.dll|1|bin/Qt6Extra.dll is in the manifest but not in this build
a file is not in the manifest|/  plugins\/platforms\/qwindows\.dll\$/d|1|plugins/platforms/qwindows.dll is not in the manifest
an unreadable line|/  bin\/Qt6Gui\.dll\$/s/^./_/|1|cannot read line
other options|s/^options ./options 0/|77|other options
another compiler version|s/^tool g++-mingw-w64-x86-64-posix .*/tool g++-mingw-w64-x86-64-posix 0.0-0/|77|cannot compare"
printf '%s\n' "$cases" >"$work/cases"
while IFS='|' read -r name change expected_status expected_text; do
    sed "$change" "$work/own" >"$work/changed"
    sh "$checker" check "$prefix" "$work/changed" >"$work/out" 2>&1
    status=$?
    if [ "$status" -eq "$expected_status" ] && grep -qF -- "$expected_text" "$work/out"; then
        ok "checker, $name: status $status, '$expected_text'"
    else
        fail "checker, $name: status $status (expected $expected_status), said: $(tr '\n' ' ' <"$work/out")"
    fi
done <"$work/cases"

# The build against the repository's manifest.
sh "$checker" check "$prefix" "$manifest"
status=$?
case $status in
0) ok "Qt for Windows matches the repository's manifest" ;;
77) echo "skipped: built with other versions or options than the repository's manifest: cannot compare" ;;
*) fail "Qt for Windows differs from the repository's manifest ($manifest)" ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "Qt manifest: $failures checks failed"
    exit 1
fi
[ "$status" -eq 77 ] && exit 77
echo "Qt manifest: all checks passed"
