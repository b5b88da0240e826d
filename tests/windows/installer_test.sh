#!/bin/sh
# The installer under Wine: a silent install (/S) per machine into Program Files with a Start-menu
# entry and an uninstaller registered with Windows; the installed program starts; the uninstaller
# removes everything the installer put there. The installer carries the program's version record,
# and installs the portable ZIP's files, each with the same bytes, and its uninstaller.
# Usage: installer_test.sh SETUP.exe PACKAGE.zip; LUMIVAR_WINEPREFIX: the prepared prefix.
. "$(dirname "$0")/prologue.sh"
. "$here/../program_checks.sh"
setup=${1:?usage: installer_test.sh SETUP.exe PACKAGE.zip}
zip=${2:?usage: installer_test.sh SETUP.exe PACKAGE.zip}
wine_session 1024x768

# The version record, as UTF-16LE strings after their keys (as Explorer's Properties dialog reads them).
hex() { od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/ *$//'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | hex; }
hex <"$setup" >"$work/setup.hex"
for pair in CompanyName=Krastovic FileDescription=Freeware FileVersion=2.00 ProductName=Lumivar ProductVersion=2.00; do
    grep -Eq -- "$(utf16 "${pair%%=*}") 00 00( 00 00)?$(utf16 "${pair#*=}") 00 00" "$work/setup.hex" &&
        ok "installer's $pair" || fail "installer has no $pair"
done

# The silent install. Wine's errors and its warnings on files go to a trace of their own, shown when
# the install fails, as the installer says nothing itself, and kept beside the test's output (the
# folder ctest runs it in) as windows_installer_test.trace: the trace names the step that went wrong.
# Before it, one Wine program runs to its end, so the install meets a prefix and a Wine server that
# are fully started.
dir="$WINEPREFIX/drive_c/Program Files/Lumivar"
trace_copy=$(pwd)/windows_installer_test.trace
rm -f "$trace_copy"
marked wine reg query 'HKLM\Software' >/dev/null 2>&1 || fail "Wine does not start in the prefix"
install() {
    WINEDEBUG="$WINEDEBUG,err+all,warn+file" marked wine "$setup" /S >"$work/install.log" 2>"$work/install.trace"
    status=$?
    # Shown at once, as in the other tests: Wine's own messages and its errors on loading modules.
    cat "$work/install.log" "$work/install.trace" |
        awk '!/^[0-9a-f]+:(warn|fixme|trace|err):/ || /:err:module:/' | filter_wine_noise
}
# lumivar_in_prefix: whatever the install wrote, found by name.
lumivar_in_prefix() {
    find "$WINEPREFIX/drive_c" -iname '*lumivar*' 2>/dev/null | tr '\n' ' '
}
show_trace() {
    cp "$work/install.trace" "$trace_copy"
    echo "the last of Wine's trace of the install (all of it in $trace_copy):"
    tail -n 60 "$work/install.trace"
    echo "free space: $(df -h "$WINEPREFIX" | tail -n 1)"
    echo "Lumivar in the prefix: $(lumivar_in_prefix)"
}
install
if [ "$status" -eq 0 ]; then ok "silent install, status 0"; else fail "install status $status"; show_trace; fi

check_installed_files "$dir" "$zip" "$work" Uninstall.exe
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -iname 'Lumivar.lnk' 2>/dev/null | head -1)
[ -n "$shortcut" ] && ok "Start-menu entry ${shortcut#"$WINEPREFIX/drive_c/"}" || fail "no Start-menu entry for all users"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivar'
marked wine reg query "$key" >"$work/reg" 2>&1
grep -q 'UninstallString' "$work/reg" && grep -q 'DisplayIcon.*lumivar.exe' "$work/reg" &&
    ok "uninstaller and icon registered" || fail "uninstall key: $(cat "$work/reg")"

# The installed program starts; Ctrl+K ends it with status 0.
check_installed_program "$dir" "$work"

# The uninstaller hands over to a copy of itself and returns at once: wait for its work to be done.
marked wine "C:\\Program Files\\Lumivar\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1
removed() { [ ! -e "$dir" ]; }
wait_for "$wait_limit" removed
marked wineserver -w
filter_wine_noise <"$work/uninstall.log"
[ ! -e "$dir" ] && ok "the uninstaller removed Program Files\\Lumivar" ||
    fail "left in Program Files\\Lumivar: $(cd "$dir" && find . -mindepth 1 | tr '\n' ' ')"
left=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -iname '*Lumivar*' 2>/dev/null)
[ -z "$left" ] && ok "no Start-menu entry left" || fail "left in the Start menu: $left"
if marked wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall key is still there"; else ok "uninstall key removed"; fi

[ "$failures" -eq 0 ] && echo "installer: all checks passed" || echo "installer: $failures checks failed"
exit "$failures"
