#!/bin/sh
# Runs a Qt Test program built for Windows under Wine, as CMake's emulator for the Windows tests: in
# its own X session with a window manager (Wine's windows are slow to settle without one) and its own
# copy of the prepared prefix. It passes only if the program exits with 0 AND reports Qt Test totals
# with no failure: Wine gives status 0 to most programs that crash outside Qt Test's handler.
# Usage: run.sh PROGRAM.exe [ARGS...]
# Environment: LUMIVAR_WINEPREFIX the prepared prefix; LUMIVAR_WINE_DLL_DIRS the folders (':'-separated)
# of the DLLs the program needs; LUMIVAR_WINE_EXPECT an extended regular expression that the output must
# match, such as a setting the program reports, to show that the environment reached it;
# LUMIVAR_WINE_SCREEN the X screen's size where a test needs more than 1280x1024.
. "$(dirname "$0")/prologue.sh"
program=${1:?usage: run.sh PROGRAM.exe [ARGS...]}
shift
# A Linux program given to this wrapper would "pass" without running: refuse it.
if [ "$(head -c 2 "$program" 2>/dev/null)" != "MZ" ]; then
    echo "FAIL: $program is not a Windows program"
    exit 1
fi
path=""
old_ifs=$IFS
IFS=:
for dir in ${LUMIVAR_WINE_DLL_DIRS:-}; do
    path="$path${path:+;}$(windows_path "$dir")"
done
IFS=$old_ifs
export WINEPATH="$path"
wine_session "${LUMIVAR_WINE_SCREEN:-1280x1024}"

# Qt Test sends its log to the debugger, not to stdout, when the program has no console window, as
# under Wine: the log goes to a file, read back after the run together with what Wine printed.
marked wine "$program" "$@" -o "$(windows_path "$work/log.txt"),txt" >"$work/wine" 2>&1
status=$?
cat "$work/wine" "$work/log.txt" 2>/dev/null | tr -d '\r' | filter_wine_noise | tee "$work/out"
[ "$status" -eq 0 ] || fail "exit status $status"
if ! grep -Eq '^Totals: ' "$work/out"; then
    fail "no Qt Test totals: the program did not run to its end"
elif ! grep -Eq '^Totals: [0-9]+ passed, 0 failed' "$work/out"; then
    fail "Qt Test reports failures"
fi
if [ -n "${LUMIVAR_WINE_EXPECT:-}" ] && ! grep -Eq -- "$LUMIVAR_WINE_EXPECT" "$work/out"; then
    fail "the output does not show '$LUMIVAR_WINE_EXPECT': a setting did not reach the program"
fi
exit "$failures"
