#!/bin/sh
# The package of this machine's build on another Debian release, as a user there installs it: into a
# fresh root of that release (scripts/debian-root), with apt, which must resolve every dependency from
# the release's own packages; then the installed program is started there on this machine's X session:
# its window must appear, and Ctrl+K must end it with status 0.
# Usage: other_release_test.sh SUITE PACKAGE.deb   (needs root; the root's packages come from the mirror)
set -u
here=$(dirname "$0")
suite=${1:?usage: other_release_test.sh SUITE PACKAGE.deb}
deb=${2:?usage: other_release_test.sh SUITE PACKAGE.deb}
debian_root=$here/../../scripts/debian-root
. "$here/../../tests/checks.sh"
. "$here/../../tests/xwindows.sh"
. "$here/../../tests/xsession.sh"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/lumivar-package-$suite.XXXXXX")
trap 'end_session; "$debian_root" remove "$work/root"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

tarball=$("$debian_root" tarball "$suite") || { fail "no $suite root"; exit 1; }
"$debian_root" unpack "$tarball" "$work/root" || { fail "the $suite root did not unpack"; exit 1; }
echo "package: $(basename "$deb") on Debian $(cat "$work/root/etc/debian_version")"
cp "$deb" "$work/root/tmp/lumivar.deb"

# What a user types, recommends included: the package's libraries under their names in that release.
if "$debian_root" run "$work/root" env DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update -qq && apt-get install -y -q /tmp/lumivar.deb' >"$work/install.log" 2>&1; then
    ok "apt-get install ./$(basename "$deb") resolved on $suite: $(grep -c '^Setting up ' "$work/install.log") packages set up"
else
    tail -n 30 "$work/install.log"
    fail "apt-get install of the package failed on $suite"
    exit 1
fi
# shellcheck disable=SC2016 # dpkg-query's format, not the shell's
"$debian_root" run "$work/root" dpkg-query -W -f='${Status}\n' lumivar | grep -qx 'install ok installed' &&
    ok "lumivar is installed" || fail "lumivar is not installed"

# The program of the root, shown on this machine's X server: a client of the same network namespace
# reaches the server's abstract socket.
unset QT_QPA_PLATFORM
start_session 1024x768
"$debian_root" run "$work/root" env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp /usr/bin/lumivar \
    >"$work/program.log" 2>&1 &
program=$!
if win=$(find_window --name '^Lumivar$') && activate "$win"; then
    ok "the window of $suite's lumivar appeared"
    xdotool key ctrl+k
    ended() { ! kill -0 "$program" 2>/dev/null; }
    if wait_for 20 ended; then
        wait "$program"
        status=$?
        [ "$status" -eq 0 ] && ok "Ctrl+K ended it with status 0" ||
            fail "Ctrl+K ended it with status $status: $(cat "$work/program.log")"
    else
        fail "Ctrl+K did not end it within 20 s"
    fi
else
    fail "no window titled Lumivar appeared: $(cat "$work/program.log")"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
