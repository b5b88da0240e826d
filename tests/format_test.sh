#!/bin/sh
# The C++ sources are formatted as .clang-format describes (Debian 12's clang-format 14): names the
# files that are not, and shows how the first of them would change.
# Usage: format_test.sh SOURCE_DIR
set -u
cd "${1:?usage: format_test.sh SOURCE_DIR}" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
unformatted=""
for file in $files; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted="$unformatted $file"
done
if [ -z "$unformatted" ]; then
    echo "ok: $(echo "$files" | wc -w) files formatted"
    exit 0
fi
echo "FAIL: not formatted (run clang-format -i on them):$unformatted"
set -- $unformatted
clang-format "$1" | diff -u "$1" - | head -n 40
exit 1
