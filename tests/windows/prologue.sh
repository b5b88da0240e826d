# The start that the Windows test scripts share; sourced first, not run. It brings in the window
# lookups, the X session, the checks (ok/fail) and Wine (wine.sh), makes the test's work folder and
# sets the traps that end the test's Wine and X session and remove the folder, however the script
# ends. No DLL folder of the build reaches a Windows program unless the script sets WINEPATH itself,
# and no Wine prefix but the test's own is used or ended.
set -u
here=$(dirname "$0")
. "$here/../xwindows.sh"
. "$here/../xsession.sh"
. "$here/../checks.sh"
. "$here/wine.sh"
unset WINEPATH WINEPREFIX
work=$(mktemp -d)
trap 'end_wine; end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

# wine_session WIDTHxHEIGHT: the test's own copy of the prepared prefix (LUMIVAR_WINEPREFIX) and an X
# session of that size with a window manager. Ends the script with a failure when either cannot be
# had, so it is called from the script's own shell.
wine_session() {
    use_prefix_copy "${LUMIVAR_WINEPREFIX:?}" "$work" || exit 1
    start_session "$1"
}
