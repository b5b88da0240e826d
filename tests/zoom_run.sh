#!/bin/sh
# The zoom of the native program on a real X server with a window manager, against Qt's own display
# scale (zoom_checks.sh).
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

[ "$failures" -eq 0 ] && echo "zoom run: all checks passed" || echo "zoom run: $failures checks failed"
exit "$failures"
