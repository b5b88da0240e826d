#!/bin/sh
# Start-up and selection benchmark on a real X server: the main window against a bare window of the
# same size, each started N times in a fresh process; prints medians and ratios.
# Usage: bench/run.sh [build-dir] [runs]
set -eu
build=${1:-build}
runs=${2:-15}
probe="$build/bench/startup_probe"
display=":$((300 + $$ % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
runtime=$(mktemp -d)
chmod 700 "$runtime"
export DISPLAY="$display" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
sleep 1
out=$(mktemp)
for _ in $(seq "$runs"); do
    "$probe" bare >>"$out"
    "$probe" text >>"$out"
    "$probe" lumivar >>"$out"
done
median() { sort -n | awk '{a[NR]=$1} END{print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
value() { grep "^$1 " "$out" | tr ' ' '\n' | grep "^$2=" | cut -d= -f2 | median; }
for kind in bare text lumivar; do
    printf '%-8s wall %7.2f ms  cpu %7.2f ms  peak %7d kB\n' "$kind" "$(value $kind wall_ms)" \
        "$(value $kind cpu_ms)" "$(value $kind peak_kb)"
done
awk -v bw="$(value bare wall_ms)" -v lw="$(value lumivar wall_ms)" -v bc="$(value bare cpu_ms)" \
    -v lc="$(value lumivar cpu_ms)" -v bp="$(value bare peak_kb)" -v lp="$(value lumivar peak_kb)" \
    'BEGIN { printf "ratios: wall %.3f (goal 1.10), cpu %.3f (goal 1.30), peak memory %.3f (goal 1.15)\n", lw/bw, lc/bc, lp/bp }'
awk -v bw="$(value bare wall_ms)" -v tw="$(value text wall_ms)" -v bc="$(value bare cpu_ms)" \
    -v tc="$(value text cpu_ms)" -v bp="$(value bare peak_kb)" -v tp="$(value text peak_kb)" \
    'BEGIN { printf "one line of text alone: wall %.3f, cpu %.3f, peak memory %.3f of the bare window\n", tw/bw, tc/bc, tp/bp }'
printf 'one selection with repaint: %s us (median of %s runs; goal under 1000)\n' "$(value lumivar selection_us)" "$runs"
rm -f "$out"
