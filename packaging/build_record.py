#!/usr/bin/env python3
"""Writes the build record of a release: what its packages were built with, after Debian's .buildinfo.

Usage: build_record.py DIST VERSION COMMIT QT_PREFIX > lumivar_VERSION.buildinfo

DIST is the release folder (its files are listed with their SHA-256 and size), QT_PREFIX the Qt for
Windows build that went into the Windows packages (its .tools file names the versions that built it).
The record lists the Debian version of every installed package that goes into the packages: the build's
own tools (ROOTS below) and everything they depend on, as dpkg knows them. Nothing of the machine but
those versions: the same tools give the same record, so that a rebuilder's record can be compared line
by line, and the same tools can be set up from snapshot.debian.org.
"""
import hashlib
import os
import subprocess
import sys
from pathlib import Path

# The packages whose versions can decide a byte of a package, by architecture ("" for the build
# machine's): compilers, binutils and C libraries of the three targets, the MinGW-w64 runtime, Qt for
# Linux (amd64 and arm64; Windows has its own below), CMake and CPack, dpkg (package format and
# dependencies), NSIS, wixl and its helper, and the tools of the release script. Not git: it only
# tells the commit and its time, which the record gives itself, and a tree from `git archive`
# builds the same packages without it.
ROOTS = [
    ("build-essential", ""), ("g++", ""), ("cmake", ""), ("pkg-config", ""), ("dpkg", ""), ("dpkg-dev", ""),
    ("qt6-base-dev", ""), ("qt6-base-dev-tools", ""), ("libgl-dev", ""), ("libfontconfig-dev", ""),
    ("qt6-base-dev", "arm64"), ("libgl-dev", "arm64"), ("libfontconfig-dev", "arm64"),
    ("g++-aarch64-linux-gnu", ""),
    ("g++-mingw-w64-x86-64-posix", ""), ("gcc-mingw-w64-x86-64-posix", ""), ("binutils-mingw-w64-x86-64", ""),
    ("mingw-w64-x86-64-dev", ""), ("ninja-build", ""),
    ("nsis", ""), ("wixl", ""), ("python3-olefile", ""), ("python3", ""),
    ("coreutils", ""), ("tar", ""), ("xz-utils", ""), ("file", ""),
]


def installed():
    """{(name, arch): fields} of every installed package, and {virtual name: [(name, arch)]}."""
    listing = subprocess.run(
        ["dpkg-query", "-W", "-f",
         "${db:Status-Abbrev}\t${Package}\t${Architecture}\t${Version}\t${Multi-Arch}\t${Provides}\t"
         "${Pre-Depends}\t${Depends}\n"],
        check=True, capture_output=True, text=True, env=dict(os.environ, LC_ALL="C")).stdout
    packages, provided = {}, {}
    for line in listing.splitlines():
        status, name, arch, version, multi_arch, provides, pre_depends, depends = line.split("\t")
        if not status.startswith("ii"):
            continue
        packages[(name, arch)] = {"version": version, "multi_arch": multi_arch,
                                  "depends": ", ".join(d for d in (pre_depends, depends) if d)}
        for virtual in (p.split("(")[0].strip() for p in provides.split(",") if p.strip()):
            provided.setdefault(virtual, []).append((name, arch))
    return packages, provided


def resolve(relation, from_arch, native, packages, provided):
    """The installed package that satisfies one alternative of a relation, or None."""
    name = relation.split("(")[0].split("[")[0].strip()
    name, _, qualifier = name.partition(":")
    # A relation of a package of one architecture is met by that architecture, by "all", or by a
    # package that declares itself usable from any ("foreign"); ":any" also by "allowed" ones.
    arches = [from_arch if from_arch != "all" else native, "all"]
    candidates = [(name, a) for a in arches] + sorted(p for p in packages if p[0] == name and p[1] not in arches)
    candidates += sorted(provided.get(name, []))
    for candidate in candidates:
        if candidate not in packages:
            continue
        if candidate[1] in arches or packages[candidate]["multi_arch"] == "foreign" or (
                qualifier == "any" and packages[candidate]["multi_arch"] == "allowed"):
            return candidate
    return None


def closure(packages, provided, native):
    """The roots and every package they depend on (Pre-Depends and Depends), for each alternative the
    first one installed."""
    missing = [f"{name}:{arch or native}" for name, arch in ROOTS if (name, arch or native) not in packages
               and (name, "all") not in packages]
    if missing:
        sys.exit(f"build_record: not installed: {', '.join(missing)}")
    todo = [(name, arch or native) if (name, arch or native) in packages else (name, "all") for name, arch in ROOTS]
    seen = set()
    while todo:
        package = todo.pop()
        if package in seen:
            continue
        seen.add(package)
        for relation in packages[package]["depends"].split(","):
            if not relation.strip():
                continue
            for alternative in relation.split("|"):
                found = resolve(alternative, package[1], native, packages, provided)
                if found:
                    todo.append(found)
                    break
    return seen


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    dist, version, commit, qt_prefix = Path(sys.argv[1]), sys.argv[2], sys.argv[3], Path(sys.argv[4])
    native = subprocess.run(["dpkg", "--print-architecture"], check=True, capture_output=True,
                            text=True).stdout.strip()
    packages, provided = installed()
    used = closure(packages, provided, native)
    out = [
        "Format: 1.0",
        "Source: lumivar",
        f"Version: {version}",
        f"Git-Commit: {commit}",
        f"Build-Architecture: {native}",
        "Build-Environment-Variables:",
        f" SOURCE_DATE_EPOCH={os.environ['SOURCE_DATE_EPOCH']}",
        f" TZ={os.environ.get('TZ', '')}",
        f" LC_ALL={os.environ.get('LC_ALL', '')}",
        "Checksums-Sha256:",
    ]
    for path in sorted(p for p in dist.rglob("*") if p.is_file()):
        data = path.read_bytes()
        out.append(f" {hashlib.sha256(data).hexdigest()} {len(data)} {path.relative_to(dist).as_posix()}")
    # The Qt for Windows in the Windows packages: built by scripts/build-qt-windows from the source in
    # source/, with these packages' versions (which may be older than those installed now).
    out.append("Qt-For-Windows-Built-With:")
    out += [f" {line}" for line in (qt_prefix / ".tools").read_text(encoding="ascii").splitlines()]
    out.append("Installed-Build-Depends:")
    names = sorted((name if arch in (native, "all") else f"{name}:{arch}", packages[(name, arch)]["version"])
                   for name, arch in used)
    out += [f" {name} (= {v})," for name, v in names]
    out[-1] = out[-1].rstrip(",")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
