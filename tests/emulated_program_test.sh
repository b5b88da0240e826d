#!/bin/sh
# The real program of a build for another processor, run by its emulator (qemu-user) on Xvfb with a
# window manager, checked from outside as a user sees it (program_checks.sh).
# Usage: emulated_program_test.sh WINDOW_POINTS EMULATOR PROGRAM   (WINDOW_POINTS: the native build's
# helper that prints the design's button and label places)
set -u
here=$(dirname "$0")
. "$here/xwindows.sh"
. "$here/xsession.sh"
. "$here/focus_mark.sh"
. "$here/program_checks.sh"
points=${1:?usage: emulated_program_test.sh WINDOW_POINTS EMULATOR PROGRAM}
emulator=${2:?usage: emulated_program_test.sh WINDOW_POINTS EMULATOR PROGRAM}
program=${3:?usage: emulated_program_test.sh WINDOW_POINTS EMULATOR PROGRAM}
work=$(mktemp -d)
. "$here/checks.sh"
trap 'end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

"$points" >"$work/points" || { echo "FAIL: $points"; exit 1; }
unset QT_QPA_PLATFORM
start_session 1280x1024
(marked "$emulator" "$program" >"$work/log" 2>&1; echo $? >"$work/status") &
check_program "$work/points" "$work"
cat "$work/log"

[ "$failures" -eq 0 ] && echo "emulated program: all checks passed" || echo "emulated program: $failures checks failed"
exit "$failures"
