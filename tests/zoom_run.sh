#!/bin/sh
# The zoom of the native program on a real X server with a window manager, against Qt's own display
# scale (zoom_checks.sh), and its keys on a Czech keyboard.
# Usage: zoom_run.sh PROGRAM WINDOW_POINTS IMAGE_DIFFERENCE
# LUMIVAR_ZOOM_PICTURES: a folder to keep the pictures in, to look at them.
set -u
here=$(dirname "$0")
. "$here/xwindows.sh"
. "$here/xsession.sh"
. "$here/checks.sh"
. "$here/zoom_checks.sh"
bin=${1:?usage: zoom_run.sh PROGRAM WINDOW_POINTS IMAGE_DIFFERENCE}
window_points=${2:?usage: zoom_run.sh PROGRAM WINDOW_POINTS IMAGE_DIFFERENCE}
difference=${3:?usage: zoom_run.sh PROGRAM WINDOW_POINTS IMAGE_DIFFERENCE}
work=$(mktemp -d)
pictures=${LUMIVAR_ZOOM_PICTURES:-$work}
mkdir -p "$pictures"
trap 'end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

"$window_points" >"$work/points" || { echo "FAIL: $window_points did not run"; exit 1; }
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
start_session 1800x1200
start_program() {
    env "$MARK" "$@" "$bin" >/dev/null 2>&1 &
}
check_zoom "$work/points" "$difference" "$pictures"

# On a Czech keyboard "+" is the top row's first key without Shift, and "0" needs Shift.
setxkbmap -layout cz || fail "setxkbmap -layout cz"
start_program
win=$(find_window --onlyvisible --name '^Lumivar$')
if [ -n "$win" ] && activate "$win"; then
    plain_size=$(size "$win")
    # xdotool presses the key that gives the sign on the current layout: the "+" key of the top row.
    xdotool key ctrl+plus
    grown() { [ "$(size "$win")" != "$plain_size" ]; }
    wait_for "$wait_limit" grown && ok "Czech keyboard: Ctrl with the top row's + zoomed in to $(size "$win")" ||
        fail "Czech keyboard: Ctrl with the top row's + did not zoom"
    xdotool key ctrl+0
    back() { [ "$(size "$win")" = "$plain_size" ]; }
    wait_for "$wait_limit" back && ok "Czech keyboard: Ctrl+0 (with Shift) zoomed back" || fail "Czech keyboard: Ctrl+0 left $(size "$win")"
    xdotool key ctrl+k
else
    fail "no window titled Lumivar to try the Czech keyboard on"
fi

[ "$failures" -eq 0 ] && echo "zoom run: all checks passed" || echo "zoom run: $failures checks failed"
exit "$failures"
