#!/bin/sh
# The C++ sources are formatted as .clang-format describes (Debian 12's clang-format 14), and every
# shell script of the project passes ShellCheck with the settings in .shellcheckrc: names the files
# that do not, shows how the first unformatted one would change and what ShellCheck found.
# Usage: format_test.sh SOURCE_DIR
set -u
. "$(dirname "$0")/checks.sh"
cd "${1:?usage: format_test.sh SOURCE_DIR}" || exit 1
findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
    all=$(git ls-files)
else
    files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    all=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print | cut -c3-)
fi
unformatted=""
for file in $files; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted="$unformatted $file"
done
if [ -z "$unformatted" ]; then
    ok "$(echo "$files" | wc -w) C++ files formatted"
else
    fail "not formatted (run clang-format -i on them):$unformatted"
    # shellcheck disable=SC2086
    set -- $unformatted
    clang-format "$1" | diff -u "$1" - | head -n 40
fi

# The shell scripts: the *.sh files, sourced helpers included, and every file whose #! line names sh.
scripts=$(printf '%s\n' "$all" | while IFS= read -r file; do
    case $file in
    *.sh) echo "$file" ;;
    *) head -n 1 "$file" 2>/dev/null | grep -Eq '^#! *(/usr)?/bin/(env +)?(ba|da)?sh( |$)' && echo "$file" ;;
    esac
done)
# The settings must leave ShellCheck its teeth: an unquoted expansion is still reported.
# shellcheck disable=SC2016
if printf '#!/bin/sh\necho $1\n' | shellcheck - >/dev/null 2>&1; then
    fail "ShellCheck with .shellcheckrc does not report an unquoted \$1"
elif [ -z "$scripts" ]; then
    fail "no shell scripts found"
elif printf '%s\n' "$scripts" | xargs -d '\n' shellcheck >"$findings" 2>&1; then
    ok "$(printf '%s\n' "$scripts" | wc -l) shell scripts pass ShellCheck"
else
    cat "$findings"
    fail "ShellCheck's findings above, in: $(grep -o '^In [^ ]* line' "$findings" | cut -d' ' -f2 | sort -u | tr '\n' ' ')"
fi
exit "$failures"
