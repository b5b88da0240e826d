#!/bin/sh
# The X session of the test scripts writes nothing into the user's home: the window manager and its
# settings daemon keep their settings in the session's own folder, which goes with the session.
set -u
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/checks.sh"
home=$(mktemp -d)
trap 'end_session; rm -rf "$home"' EXIT
trap 'exit 130' INT TERM HUP
export HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

start_session 640x480
folder=${LUMIVAR_SESSION_HOME:-}
# The settings daemon saves the window manager's settings a few seconds after it starts (4.6 s seen
# on a busy machine); wait until they are saved somewhere, in the session's folder or in the home.
saved=""
for _ in $(seq $((wait_limit * 10))); do
    saved=$(find ${folder:+"$folder"} "$home" -name 'xfwm4.xml' 2>/dev/null | head -n 1)
    [ -n "$saved" ] && break
    sleep 0.1
done
case "$saved" in
"${folder:-/none}"/*) ok "the window manager's settings saved in the session's folder" ;;
"") fail "the window manager saved no settings within $wait_limit s" ;;
*) fail "the window manager's settings saved in the home: $saved" ;;
esac
end_session
[ -z "$(find "$home" -mindepth 1 | head -n 1)" ] && ok "nothing in the home" ||
    fail "the session wrote into the home: $(find "$home" -mindepth 1 | tr '\n' ' ')"
[ -n "$folder" ] && [ ! -e "$folder" ] && ok "the session's folder went with it" || fail "the session's folder is left: '$folder'"
exit "$failures"
