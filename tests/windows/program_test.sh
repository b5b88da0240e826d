#!/bin/sh
# The real Windows program from the portable ZIP, under Wine on Xvfb with a window manager, with no DLL
# but its own and the system's, checked from outside as a user sees it (../program_checks.sh). It is
# started with Qt options that would hide its window (no platform) or mirror it: the command line is
# ignored on Windows too.
# Usage: program_test.sh PACKAGE.zip WINDOW_POINTS   (WINDOW_POINTS: the helper that prints the design's
# button and label places); LUMIVAR_WINEPREFIX: the prepared prefix.
. "$(dirname "$0")/prologue.sh"
. "$here/../focus_mark.sh"
. "$here/../program_checks.sh"
zip=${1:?usage: program_test.sh PACKAGE.zip WINDOW_POINTS}
points=${2:?usage: program_test.sh PACKAGE.zip WINDOW_POINTS}

unpack_program "$zip" "$work" || exit 1
"$points" >"$work/points" || { echo "FAIL: $points"; exit 1; }
wine_session 1280x1024

# The program's exit status goes to a file when it ends.
(cd "$(dirname "$exe")" && marked wine ./lumivar.exe -platform offscreen -reverse -style fusion >"$work/log" 2>&1
    echo $? >"$work/status") &
check_program "$work/points" "$work"
filter_wine_noise <"$work/log"

[ "$failures" -eq 0 ] && echo "Windows program: all checks passed" || echo "Windows program: $failures checks failed"
exit "$failures"
