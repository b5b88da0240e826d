#!/bin/sh
# The zoom of the real Windows program from the portable ZIP, under Wine on Xvfb with a window manager,
# against Qt's own display scale, as on Linux (../zoom_checks.sh).
# Usage: zoom_test.sh PACKAGE.zip WINDOW_POINTS IMAGE_DIFFERENCE   (the two helpers from the native
# build); LUMIVAR_WINEPREFIX: the prepared prefix.
. "$(dirname "$0")/prologue.sh"
. "$here/../zoom_checks.sh"
zip=${1:?usage: zoom_test.sh PACKAGE.zip WINDOW_POINTS IMAGE_DIFFERENCE}
points=${2:?usage: zoom_test.sh PACKAGE.zip WINDOW_POINTS IMAGE_DIFFERENCE}
difference=${3:?usage: zoom_test.sh PACKAGE.zip WINDOW_POINTS IMAGE_DIFFERENCE}
pictures=${LUMIVAR_ZOOM_PICTURES:-$work}
mkdir -p "$pictures"

unpack_program "$zip" "$work" || exit 1
unset QT_SCALE_FACTOR
"$points" >"$work/points" || { echo "FAIL: $points"; exit 1; }
wine_session 1800x1200
# Wine keeps the host's QT_ variables from Windows programs: cmd sets them for the program instead.
start_program() {
    settings=""
    for setting in "$@"; do
        settings="${settings}set $setting&& "
    done
    (cd "$(dirname "$exe")" && env "$MARK" wine cmd /c "${settings}lumivar.exe" >>"$work/log" 2>&1) &
}
# Wine's window frame is not the window manager's, so a zoomed window kept on the screen by its Windows
# frame can reach a pixel past the X screen, where no screenshot sees it: it grows from the top left.
zoom_window_place="0 0"
check_zoom "$work/points" "$difference" "$pictures"
filter_wine_noise <"$work/log"

[ "$failures" -eq 0 ] && echo "Windows zoom: all checks passed" || echo "Windows zoom: $failures checks failed"
exit "$failures"
