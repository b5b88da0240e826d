#!/bin/sh
# Two releases of the checked-out commit, built one after the other in two clones at different paths,
# under different time zones, languages, permissions and (where the machine allows) host names, the
# second on another file system (where one has room: folders list their files in another order and
# have other sizes there) and with Qt for Windows at a path on the other side of /usr in name order
# (the linker orders by library paths), must give the same packages, byte for byte: the same
# SHA256SUMS. dist/ holds exactly this version's packages (not the earlier packages planted in the
# first clone's build folders), Qt's source package and the build record, all in SHA256SUMS; the record
# names the commit, its time and the versions of the tools. A tree without .git (from git archive) is
# copied instead of cloned, without its build folders.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
other_fs=""
other_qt=""
trap 'rm -rf "$work" ${other_fs:+"$other_fs"} ${other_qt:+"$other_qt"}' EXIT
trap 'exit 130' INT TERM HUP
# The commit and its time as they are now: the releases are of this commit, even if another is
# checked out while they are built.
commit_id=$("$root/scripts/commit-time" --id)
commit_time=$("$root/scripts/commit-time")
if [ -e "$root/.git" ]; then
    commit=$(git -C "$root" rev-parse HEAD)
    name=$(git -C "$root" rev-parse --short "$commit")
else
    commit=""
    name="the tree $root"
fi

# The build steps, run by each release through its own surroundings: clone the commit (or copy the
# tree) into FOLDER and make the release there.
cat >"$work/build.sh" <<'STEPS'
set -e
if [ -n "$2" ]; then
    git clone -q "$1" "$3"
    git -C "$3" checkout -q --detach "$2"
else
    mkdir -p "$3"
    tar -C "$1" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$3" -xf -
fi
cd "$3"
if [ -n "${PLANT_STALE:-}" ]; then
    for stale in build-release/packages/lumivar_1.9.0.0_amd64.deb build-release-arm64/packages/lumivar_1.9.0.0_arm64.deb \
        build-release-windows/packages/lumivar-1.9.0.0-win64.zip build-release-windows/packages/lumivar-1.9.0.0-win64.msi; do
        mkdir -p "$(dirname "$stale")"
        echo "a package of an earlier version" >"$stale"
    done
fi
make release
STEPS
# The second release's surroundings.
cat >"$work/elsewhere.sh" <<'OTHER'
umask 077
export TZ=Pacific/Kiritimati LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
if [ -n "${RENAME_HOST:-}" ]; then hostname "$RENAME_HOST"; fi
exec "$@"
OTHER

# release FOLDER [SURROUNDINGS...]
release() {
    folder=$1
    shift
    echo "release of $name in $folder"
    mkdir -p "$(dirname "$folder")"
    "$@" sh "$work/build.sh" "$root" "$commit" "$folder" >"$folder.log" 2>&1 || {
        tail -n 40 "$folder.log"
        echo "FAIL: the release in $folder"
        exit 1
    }
}

release "$work/first/lumivar" env PLANT_STALE=1
# The second release's Qt for Windows: the first's, at a path that sorts on the other side of /usr
# (hard links where it can: nothing is copied).
qt=$("$root/scripts/build-qt-windows") || { echo "FAIL: no Qt for Windows"; exit 1; }
if [ "$(printf '%s\n' "$qt" /usr | LC_ALL=C sort | head -n 1)" = /usr ]; then qt_parent=/tmp; else qt_parent=/var/tmp; fi
other_qt=$(mktemp -d "$qt_parent/lumivar-qt.XXXXXX")
mkdir -p "$other_qt/cache/lumivar"
cp -al "$qt" "$other_qt/cache/lumivar/" 2>/dev/null || cp -a "$qt" "$other_qt/cache/lumivar/"
echo "the first release's Qt for Windows is at $qt, the second's under $other_qt"
# The second release's folder: on a file system of another kind than the first's, with room for a
# release (build folders included).
elsewhere=$work/elsewhere
need_kib=$((6 * 1024 * 1024))
for candidate in /dev/shm /run/user/$(id -u) /var/tmp /tmp; do
    [ -d "$candidate" ] && [ -w "$candidate" ] || continue
    [ "$(stat -f -c %T "$candidate")" != "$(stat -f -c %T "$work")" ] || continue
    [ "$(df -Pk "$candidate" | awk 'NR == 2 {print $4}')" -ge "$need_kib" ] || continue
    other_fs=$(mktemp -d "$candidate/lumivar-release.XXXXXX") || continue
    # The build runs what it compiles: a file system mounted noexec will not do.
    printf '#!/bin/sh\n' >"$other_fs/runs" && chmod +x "$other_fs/runs"
    if "$other_fs/runs" 2>/dev/null; then
        rm "$other_fs/runs"
        elsewhere=$other_fs
        break
    fi
    rm -rf "$other_fs"
    other_fs=""
done
if [ -n "$other_fs" ]; then
    echo "the second release is built on $(stat -f -c %T "$other_fs") in $other_fs, the first on $(stat -f -c %T "$work")"
else
    echo "NOTE: no file system of another kind with 6 GiB free: both releases are built on $(stat -f -c %T "$work")"
fi
if unshare --uts true 2>/dev/null; then
    echo "the second release runs under another host name, time zone, language, umask and Qt path"
    release "$elsewhere/a-copy" env XDG_CACHE_HOME="$other_qt/cache" RENAME_HOST=lumivar-elsewhere \
        unshare --uts sh "$work/elsewhere.sh"
else
    echo "the second release runs under another time zone, language, umask and Qt path"
    release "$elsewhere/a-copy" env XDG_CACHE_HOME="$other_qt/cache" sh "$work/elsewhere.sh"
fi

first=$work/first/lumivar/dist/SHA256SUMS
second=$elsewhere/a-copy/dist/SHA256SUMS
echo "first (sizes in bytes, then the sums):"
(cd "$(dirname "$first")" && find . -type f ! -name SHA256SUMS | cut -c3- | LC_ALL=C sort |
    while read -r f; do echo "$(wc -c <"$f") $f"; done)
cat "$first"
echo "second:"
cat "$second"
failures=0
if [ -s "$first" ] && cmp -s "$first" "$second"; then
    echo "ok: both releases are identical ($(wc -l <"$first") files)"
else
    echo "FAIL: the releases differ:"
    diff "$first" "$second"
    failures=$((failures + 1))
fi

# The first release's dist/: these files and no others (not the planted ones), each in SHA256SUMS.
dist=$work/first/lumivar/dist
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/first/lumivar/build-release/CMakeCache.txt")
dsc=$(cd "$dist" && ls source/qt6-base_*.dsc 2>/dev/null)
{
    printf '%s\n' SHA256SUMS "lumivar_${version}.buildinfo" "lumivar_${version}_amd64.deb" "lumivar_${version}_arm64.deb" \
        "lumivar-${version}-win64.zip" "lumivar-${version}-win64-setup.exe" "lumivar-${version}-win64.msi" "$dsc"
    [ -n "$dsc" ] && sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dist/$dsc" | awk '/^ / {print "source/" $3}'
} | LC_ALL=C sort >"$work/expected-files"
(cd "$dist" && find . -type f | cut -c3- | LC_ALL=C sort) >"$work/dist-files"
if [ -n "$dsc" ] && cmp -s "$work/expected-files" "$work/dist-files"; then
    echo "ok: dist/ holds the packages of $version, Qt's source package and the build record, nothing else"
else
    echo "FAIL: dist/ holds other files than expected:"
    diff "$work/expected-files" "$work/dist-files"
    failures=$((failures + 1))
fi
if (cd "$dist" && sha256sum --quiet --strict -c SHA256SUMS) &&
    [ "$(cut -c67- "$first" | LC_ALL=C sort)" = "$(grep -vx SHA256SUMS "$work/dist-files")" ]; then
    echo "ok: SHA256SUMS covers every other file of dist/, and they match it"
else
    echo "FAIL: SHA256SUMS does not cover dist/ or does not match it"
    failures=$((failures + 1))
fi

# The build record: the commit, its time, and the version of each of these tools as installed here.
record=$dist/lumivar_${version}.buildinfo
arch=$(dpkg --print-architecture)
expect_in_record() {
    if grep -qxF -- "$1" "$record" || grep -qxF -- "$1," "$record"; then
        echo "ok: the build record says '$1'"
    else
        echo "FAIL: the build record does not say '$1'"
        failures=$((failures + 1))
    fi
}
expect_in_record "Git-Commit: $commit_id"
# Its list of the release's files: those of SHA256SUMS with the same sums, but for the record itself.
listed=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$record" | awk '/^ / {print $1 "  " $3}')
if [ -n "$listed" ] && [ "$listed" = "$(grep -v " lumivar_${version}.buildinfo\$" "$first")" ]; then
    echo "ok: the build record lists every other file of the release with its sum"
else
    echo "FAIL: the build record's list of files differs from SHA256SUMS:"
    printf '%s\n' "$listed" | diff - "$first"
    failures=$((failures + 1))
fi
expect_in_record " SOURCE_DATE_EPOCH=$commit_time"
for package in g++ gcc-12 binutils cmake dpkg qt6-base-dev g++-aarch64-linux-gnu binutils-aarch64-linux-gnu \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev nsis wixl python3-olefile; do
    version_here=$(dpkg-query -W -f='${Version}' "$package:$arch" 2>/dev/null || dpkg-query -W -f='${Version}' "$package")
    expect_in_record " $package (= $version_here)"
done
expect_in_record " qt6-base-dev:arm64 (= $(dpkg-query -W -f='${Version}' qt6-base-dev:arm64))"
expect_in_record " qt6-base-source $(dpkg-query -W -f='${Version}' "qt6-base-dev:$arch")"

[ "$failures" -eq 0 ] && echo "reproducible release: all checks passed" || echo "reproducible release: $failures checks failed"
exit "$failures"
