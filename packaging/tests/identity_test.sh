#!/bin/sh
# The project's identity is set in one place: configured with another application id, contact address
# and home page, every generated file that names one of them names the new one, and none of the
# defaults is left in them.
# Usage: identity_test.sh CMAKE SOURCE_DIR
set -u
cmake=${1:?usage: identity_test.sh CMAKE SOURCE_DIR}
source=${2:?usage: identity_test.sh CMAKE SOURCE_DIR}
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/checks.sh"
trap 'rm -rf "$work"' EXIT

id=cz.skola.Tabulka
email=tabulka@skola.cz
homepage=https://skola.cz/tabulka
if ! "$cmake" -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DLUMIVAR_APP_ID=$id \
    -DLUMIVAR_CONTACT_EMAIL=$email -DLUMIVAR_HOMEPAGE=$homepage >"$work/configure.log" 2>&1; then
    tail -n 30 "$work/configure.log"
    echo "FAIL: configure"
    exit 1
fi
build=$work/build

# FILE|PATTERN: the generated FILE has a line matching PATTERN (fixed text).
while IFS='|' read -r file pattern; do
    if [ ! -f "$build/$file" ]; then
        fail "no $file"
    elif grep -qF -- "$pattern" "$build/$file"; then
        ok "$file: $pattern"
    else
        fail "$file lacks $pattern"
    fi
done <<LIST
packaging/$id.desktop|Icon=$id
packaging/$id.metainfo.xml|<id>$id</id>
packaging/$id.metainfo.xml|<developer id="cz.skola">
packaging/$id.metainfo.xml|<launchable type="desktop-id">$id.desktop</launchable>
packaging/$id.metainfo.xml|<icon type="stock">$id</icon>
packaging/$id.metainfo.xml|<url type="homepage">$homepage</url>
packaging/$id.metainfo.xml|<update_contact>$email</update_contact>
packaging/cmake_install.cmake|/$id.desktop
packaging/cmake_install.cmake|/$id.png
CPackConfig.cmake|set(CPACK_PACKAGE_CONTACT "Krastovic <$email>")
CPackConfig.cmake|set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Krastovic <$email>")
CPackConfig.cmake|set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "$homepage")
app/CMakeFiles/lumivar.dir/flags.make|-DLUMIVAR_APP_ID=\"$id\"
LIST

# None of the defaults is left in what the configuration wrote (its own cache and logs aside).
left=$(grep -rlE 'org\.example|example\.org' "$build" --exclude=CMakeCache.txt --exclude='*.log' |
    sed "s|^$build/||")
[ -z "$left" ] && ok "no default id, address or home page in the generated files" ||
    fail "defaults left in: $left"

# Each default is written once in the source, in CMakeLists.txt. The Author picture shows an address
# and a home page of its own, drawn into it and read out as its text alternative: they are part of the
# picture (resources/author_picture.h), not configured, and the tests of the text alternative spell
# them out.
for default in org.example.Lumivar krastovic@example.org http://www.example.org/lumivar; do
    where=$(cd "$source" && grep -rIlF --exclude-dir=.git --exclude-dir='build*' -- "$default" . |
        grep -vx -e ./resources/author_picture.h -e ./tests/shell_test.cpp -e ./tests/orca_test.sh \
            -e ./packaging/tests/identity_test.sh | sort | tr '\n' ' ')
    [ "$where" = "./CMakeLists.txt " ] && ok "$default written once, in CMakeLists.txt" ||
        fail "$default written in: $where"
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
