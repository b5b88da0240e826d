#!/bin/sh
# Start-up benchmark on a real X server (Xvfb): the main window against a bare window of the same size
# and against the floor (the menu bar and one widget drawing every text of the main window). Prints
# medians of N interleaved rounds of fresh processes (time to the first frame, CPU, peak and private
# dirty memory), callgrind instruction counts to the first frame, every figure as a ratio to the bare
# window and to the floor, the private dirty memory of the real program and of gperiodic (when
# installed) once their windows are up, and the time of one selection.
# Usage: bench/run.sh [build-dir] [rounds]
set -eu
build=${1:-build}
rounds=${2:-25}
probe="$build/bench/startup_probe"
program="$build/app/lumivar"
work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime"
. "$(dirname "$0")/../tests/xsession.sh"
trap 'end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
# No window manager: the first frame is timed as the program alone makes it.
start_display 1280x1024
export XDG_RUNTIME_DIR="$runtime" QT_HASH_SEED=0
unset QT_QPA_PLATFORM
out="$work/rounds"
fonts=$(fc-list | wc -l)
echo "fonts installed (fc-list): $fonts; $rounds interleaved rounds"

# Warm the page cache and fontconfig's cache first, so that the first round is not the odd one out.
for kind in bare floor lumivar; do LUMIVAR_PROBE_ROUNDS=0 "$probe" $kind >/dev/null; done
for _ in $(seq "$rounds"); do
    "$probe" bare
    "$probe" floor
    "$probe" lumivar
done >>"$out"

median() { sort -n | awk '{a[NR]=$1} END{print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
value() { grep "^$1 " "$out" | tr ' ' '\n' | grep "^$2=" | cut -d= -f2 | median; }

# Instructions from the start of the process to its first frame, counted by callgrind.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.$1" "$probe" "$1" --exit-at-first-frame \
        >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$work/cg.$1"
}
for kind in bare floor lumivar; do
    echo "$kind instructions=$(instructions $kind)" >>"$out"
done

printf '\n%-8s %12s %12s %10s %11s %14s\n' window instructions "first frame" cpu peak "private dirty"
for kind in bare floor lumivar; do
    printf '%-8s %10.1f M %9.2f ms %7.2f ms %7.1f MiB %10.1f MiB\n' $kind \
        "$(echo "$(value $kind instructions) / 1000000" | bc -l)" "$(value $kind wall_ms)" "$(value $kind cpu_ms)" \
        "$(echo "$(value $kind peak_kb) / 1024" | bc -l)" "$(echo "$(value $kind private_dirty_kb) / 1024" | bc -l)"
done
printf '\nratios of lumivar     instructions  first frame    cpu   peak   private dirty\n'
for ref in bare floor; do
    printf 'to the %-14s' "$ref"
    for m in instructions wall_ms cpu_ms peak_kb private_dirty_kb; do
        printf ' %6.3f' "$(echo "$(value lumivar $m) / $(value $ref $m)" | bc -l)"
    done
    echo
done
printf 'floor to bare       '
for m in instructions wall_ms cpu_ms peak_kb private_dirty_kb; do
    printf ' %6.3f' "$(echo "$(value floor $m) / $(value bare $m)" | bc -l)"
done
echo

# Private dirty memory of a whole program once its window is up and it idles: Lumivar and gperiodic.
idle_private_dirty() {
    "$@" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
    sleep 1
    awk '/^Private_Dirty:/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
dirty_rounds=5
for _ in $(seq $dirty_rounds); do
    echo "program private_dirty_kb=$(idle_private_dirty "$program")" >>"$out"
    if command -v gperiodic >/dev/null; then
        echo "gperiodic private_dirty_kb=$(HOME="$work" idle_private_dirty gperiodic)" >>"$out"
    fi
done
printf '\nprivate dirty, window up and idle (median of %s): lumivar %.1f MiB' $dirty_rounds \
    "$(echo "$(value program private_dirty_kb) / 1024" | bc -l)"
if command -v gperiodic >/dev/null; then
    printf ', gperiodic %.1f MiB (ratio %.3f)' "$(echo "$(value gperiodic private_dirty_kb) / 1024" | bc -l)" \
        "$(echo "$(value program private_dirty_kb) / $(value gperiodic private_dirty_kb)" | bc -l)"
fi
echo
printf 'one selection with repaint: %s us, of it %s us CPU (medians of %s runs; goal under 1000)\n' \
    "$(value lumivar selection_us)" "$(value lumivar selection_cpu_us)" "$rounds"
echo "goals: instructions <= 3.3 x bare (fresh install), <= 1.05 x floor (font-rich); private dirty below gperiodic"
