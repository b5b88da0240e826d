#!/bin/sh
# The Windows Installer package under Wine, as school IT deploys it: `msiexec /i … /qn` installs per
# machine into Program Files\Lumivar the same files as the portable ZIP, with a Start-menu shortcut and
# an Apps & features entry (name, version, publisher, and the icon that Windows Installer keeps for the
# product); the installed program starts and Ctrl+K ends it with status 0; a second install over the
# first leaves one installation; `msiexec /x … /qn` removes every file, the shortcut and the registry
# entries. Wine puts the shortcut into the user's Start menu where Windows puts an ALLUSERS package's
# into the common one: both are looked at.
# Usage: msi_test.sh PACKAGE.msi PACKAGE.zip; LUMIVAR_WINEPREFIX: the prepared prefix.
. "$(dirname "$0")/prologue.sh"
. "$here/../program_checks.sh"
msi=${1:?usage: msi_test.sh PACKAGE.msi PACKAGE.zip}
zip=${2:?usage: msi_test.sh PACKAGE.msi PACKAGE.zip}
wine_session 1024x768

dir="$WINEPREFIX/drive_c/Program Files/Lumivar"
menus="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu
$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
package=$(windows_path "$msi")

# entries: the Apps & features entries named Lumivar, one line each.
entries() {
    marked wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -c 'DisplayName.*REG_SZ.*Lumivar$'
}
shortcuts() {
    printf '%s\n' "$menus" | while read -r menu; do find "$menu" -iname '*lumivar*.lnk' 2>/dev/null; done
}
# product_icons: the icons Windows Installer keeps for products named Lumivar.
product_icons() {
    marked wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {icon = ""; name = ""} /ProductIcon/ {icon = $NF} /ProductName.*Lumivar$/ {name = 1}
             icon != "" && name {print icon; icon = ""}'
}

run_msiexec /i "$package" /qn
[ "$status" -eq 0 ] && ok "msiexec /i /qn: status 0" || fail "msiexec /i /qn: status $status"

check_installed_files "$dir" "$zip" "$work"
[ "$(shortcuts | wc -l)" -eq 1 ] && ok "one Start-menu shortcut: $(shortcuts | sed "s|^$WINEPREFIX/drive_c/||")" ||
    fail "Start-menu shortcuts: $(shortcuts)"
marked wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' >"$work/uninstall.reg"
key=$(awk '/^HKEY/ {key=$0} /DisplayName.*REG_SZ.*Lumivar$/ {print key}' "$work/uninstall.reg")
if [ "$(entries)" -eq 1 ]; then
    values=$(awk -v key="$key" '/^HKEY/ {inside = ($0 == key)} inside' "$work/uninstall.reg")
    printf '%s\n' "$values" | grep -q 'DisplayVersion.*REG_SZ.*2\.0\.0' && ok "Apps & features: Lumivar 2.0.0" ||
        fail "Apps & features entry without version 2.0.0: $values"
    printf '%s\n' "$values" | grep -q 'Publisher.*REG_SZ.*Krastovic' && ok "Apps & features: publisher Krastovic" ||
        fail "Apps & features entry without publisher: $values"
    icon=$(product_icons)
    # shellcheck disable=SC1003
    icon_file="$WINEPREFIX/drive_c/$(printf '%s' "${icon#?:\\}" | tr '\\' /)"
    if [ -n "$icon" ] && [ "$(head -c 4 "$icon_file" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 00000100 ]; then
        ok "Apps & features: the product's icon $icon"
    else
        fail "Apps & features: no product icon ('$icon')"
    fi
else
    fail "Apps & features entries for Lumivar: $(entries)"
fi

# The installed program starts; Ctrl+K ends it with status 0.
check_installed_program "$dir" "$work"

# A second install of the same package: Windows Installer repairs or refuses, never installs twice.
run_msiexec /i "$package" /qn
case $status in
0 | 1638) ok "a second install: status $status" ;;
*) fail "a second install: status $status" ;;
esac
[ "$(entries)" -eq 1 ] && [ "$(shortcuts | wc -l)" -eq 1 ] && [ -f "$dir/lumivar.exe" ] &&
    ok "still one installation after the second install" ||
    fail "after the second install: $(entries) entries, shortcuts: $(shortcuts)"

run_msiexec /x "$package" /qn
[ "$status" -eq 0 ] && ok "msiexec /x /qn: status 0" || fail "msiexec /x /qn: status $status"
[ ! -e "$dir" ] && ok "Program Files\\Lumivar removed" ||
    fail "left in Program Files\\Lumivar: $(cd "$dir" && find . -mindepth 1 | tr '\n' ' ')"
[ -z "$(shortcuts)" ] && ok "no Start-menu shortcut left" || fail "Start-menu shortcuts left: $(shortcuts)"
[ -z "$(product_icons)" ] && ok "no product icon left" || fail "product icon left: $(product_icons)"
[ "$(entries)" -eq 0 ] && ok "no Apps & features entry left" || fail "Apps & features entries left: $(entries)"
if marked wine reg query 'HKLM\Software\Krastovic\Lumivar' >/dev/null 2>&1; then
    fail "HKLM\\Software\\Krastovic\\Lumivar is still there"
else
    ok "no registry key of Lumivar's left"
fi

[ "$failures" -eq 0 ] && echo "MSI: all checks passed" || echo "MSI: $failures checks failed"
exit "$failures"
