# Wine for the Windows tests; sourced after ../xsession.sh, not run.
# Each test runs in a private copy of the prepared prefix (prefix.sh), so its Wine server is its own
# and ends with it; the copy goes too. The crash dialog is off in the prefix: a crash ends the test.

# Only load errors are kept, so that a missing DLL says so instead of failing silently.
export WINEDEBUG=-all,err+module
# No menu entries or file associations on the host, no Mono or Gecko installer prompts.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# wine_temp WORKDIR: Wine's server makes its socket folder under TMPDIR (where /run/user/<uid> does
# not exist) and leaves it there; keep it inside WORKDIR, which the test removes.
wine_temp() {
    mkdir -p "$1/tmp"
    export TMPDIR="$1/tmp"
}

# use_prefix_copy PREPARED WORKDIR: exports WINEPREFIX, a copy of PREPARED inside WORKDIR. The prefix
# is some 700 MB of DLLs that Wine only reads: they are hard-linked, and the registry files, which Wine
# rewrites, are copied. Hard links need one file system; where WORKDIR is on another (a /tmp of its
# own, such as tmpfs) the whole prefix is copied. A prefix copied only in part would leave Wine
# waiting for ever, so any failure here fails the test at once.
use_prefix_copy() {
    [ -f "$1/.lumivar-ready" ] || { echo "FAIL: the Wine prefix $1 is not prepared"; return 1; }
    wine_temp "$2"
    if ! cp -al "$1" "$2/prefix" 2>/dev/null; then
        rm -rf "$2/prefix"
        cp -a "$1" "$2/prefix" || { echo "FAIL: cannot copy the Wine prefix $1 into $2"; return 1; }
    fi
    for hive in system.reg user.reg userdef.reg .update-timestamp; do
        [ -f "$1/$hive" ] || continue
        rm "$2/prefix/$hive" && cp -p "$1/$hive" "$2/prefix/$hive" ||
            { echo "FAIL: cannot copy $hive of the Wine prefix"; return 1; }
    done
    export WINEPREFIX="$2/prefix"
    wine_watchdog
}

# wine_watchdog: a test that is still running LUMIVAR_WINE_LIMIT seconds after this call is ended
# with a failure through its own traps, which end its Wine server and every Windows process with it.
# CTest's time limit (set a little above) kills only the script: Wine's processes are not its
# children and would outlive it. Started by use_prefix_copy; end_wine ends it.
wine_watchdog() {
    [ -n "${LUMIVAR_WINE_LIMIT:-}" ] || return 0
    script=$$
    (
        trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
        sleep "$LUMIVAR_WINE_LIMIT" &
        sleeper=$!
        wait "$sleeper" || exit 0
        echo "FAIL: still running after $LUMIVAR_WINE_LIMIT s; ended"
        # The script waits for its Windows program before it takes the signal: end Wine first.
        wineserver -k 2>/dev/null
        kill -TERM "$script"
    ) &
    watchdog=$!
}

# unpack_program ZIP WORKDIR: unpacks the portable ZIP into WORKDIR and sets exe to its lumivar.exe.
unpack_program() {
    unzip -q "$1" -d "$2/unpacked" || { echo "FAIL: cannot unpack $1"; return 1; }
    exe=$(find "$2/unpacked" -name lumivar.exe)
    [ -n "$exe" ] || { echo "FAIL: no lumivar.exe in $1"; return 1; }
}

# check_installed_files FOLDER ZIP WORKDIR [OTHER...]: FOLDER holds exactly the files of the portable
# ZIP (below its top folder), each with the ZIP's bytes, and the OTHER files the installer adds
# (ok/fail of checks.sh).
check_installed_files() {
    installed=$1
    zip_file=$2
    unpacked=$3/zip
    shift 3
    mkdir "$unpacked" && unzip -q "$zip_file" -d "$unpacked" || { fail "cannot unpack $zip_file"; return; }
    zip_top=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)
    (cd "$zip_top" && find . -type f | cut -c3- | LC_ALL=C sort) >"$unpacked.files"
    { cat "$unpacked.files"; [ $# -eq 0 ] || printf '%s\n' "$@"; } | LC_ALL=C sort >"$unpacked.expected"
    (cd "$installed" 2>/dev/null && find . -type f | cut -c3- | LC_ALL=C sort) >"$unpacked.installed"
    if [ -s "$unpacked.files" ] && cmp -s "$unpacked.expected" "$unpacked.installed"; then
        ok "installed the ZIP's $(wc -l <"$unpacked.files") files${1:+ and $*}"
    else
        fail "installed files differ from the ZIP's: $(diff "$unpacked.expected" "$unpacked.installed" | tr '\n' ' ')"
    fi
    differing=$(while read -r file; do
        cmp -s "$zip_top/$file" "$installed/$file" || printf '%s ' "$file"
    done <"$unpacked.files")
    [ -z "$differing" ] && ok "each installed file has the ZIP's bytes" || fail "installed with other bytes: $differing"
}

# run_msiexec ARGS...: runs Windows Installer, waits for every process it started, and sets status;
# its output, less Wine's noise, goes to standard output (the test's work folder holds the log).
run_msiexec() {
    marked wine msiexec "$@" >"${work:?}/msiexec.log" 2>&1
    # shellcheck disable=SC2034
    status=$?
    marked wineserver -w
    filter_wine_noise <"$work/msiexec.log" | grep -v -e '^[0-9a-f]*:fixme:' || true
}

# end_wine: ends this prefix's Wine server and with it every Windows process of the test.
# Written so that it also holds under set -e, where a server that has already gone would end the
# script with a failure.
end_wine() {
    if [ -n "${watchdog:-}" ]; then
        kill "$watchdog" 2>/dev/null || true
        wait "$watchdog" 2>/dev/null || true
        watchdog=""
    fi
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
    fi
}

# Qt asks Wine for two DPI calls that Wine 8 does not implement (non-client scaling, and the
# per-monitor v2 awareness): those two known lines are dropped from test logs, nothing else.
filter_wine_noise() {
    grep -v -e 'EnableNonClientDpiScaling() failed' \
        -e '^SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed'
}

# windows_path UNIX-PATH: the path as Windows programs under Wine see it.
windows_path() {
    # shellcheck disable=SC1003
    printf 'Z:%s' "$1" | tr '/' '\\'
}

# check_installed_program FOLDER WORKDIR: starts FOLDER's lumivar.exe as an installed program is
# started, checks that it shows its window and that Ctrl+K ends it with status 0 (ok/fail of
# checks.sh, which the caller has sourced with xwindows.sh).
check_installed_program() {
    installed_status=$2/status
    rm -f "$installed_status"
    if [ ! -f "$1/lumivar.exe" ]; then
        fail "no installed program to start in $1"
        return
    fi
    (cd "$1" && marked wine ./lumivar.exe >"$2/run.log" 2>&1; echo $? >"$installed_status") &
    win=$(find_window --onlyvisible --name '^Lumivar$')
    if [ -z "$win" ]; then
        filter_wine_noise <"$2/run.log"
        fail "the installed program shows no window"
        return
    fi
    ok "the installed program shows its window"
    # Its picture settled, the program is running its event loop; made active, it takes the key.
    settled_shot "$win" "$2/installed.png"
    activate "$win" && xdotool key ctrl+k
    ended() { [ -s "$installed_status" ]; }
    if wait_for "${wait_limit:?}" ended; then
        [ "$(cat "$installed_status")" = 0 ] && ok "and Ctrl+K ends it with status 0" ||
            fail "installed program: status $(cat "$installed_status")"
    else
        fail "Ctrl+K did not end the installed program"
        wineserver -k 2>/dev/null || true
    fi
}
