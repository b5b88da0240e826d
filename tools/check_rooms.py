#!/usr/bin/env python3
"""Checks that the source folders include one another one way only.

Usage: check_rooms.py SOURCE_DIR

Each room (folder) may include headers of the rooms listed before it and of its own, never of a room
listed after it, so that no two rooms include each other. The catalogue is plain C++: it includes no
Qt header. The windows reach the catalogue through its one public header only.
"""
import re
import sys
from pathlib import Path

# Lowest first.
ROOMS = [
    "catalogue",
    "platform/design",
    "platform/look",
    "platform/widgets",
    "platform/system",
    "platform/a11y",
    "platform/form",
    "resources",
    "ui/menu",
    "ui/about",
    "ui/author",
    "ui/main",
    "app",
]
# Windows are rooms side by side: none includes another.
SIDE_BY_SIDE = {"ui/menu", "ui/about", "ui/author", "ui/main"}
CATALOGUE_FOR_WINDOWS = {"catalogue/element_catalogue.h", "catalogue/element_record.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def room_of(path):
    """The room a path (relative to the source folder) lies in, or None."""
    best = None
    for room in ROOMS:
        if path == room or path.startswith(room + "/"):
            if best is None or len(room) > len(best):
                best = room
    return best


def findings(source):
    problems = []
    for room in ROOMS:
        folder = source / room
        if not folder.is_dir():
            continue
        for file in sorted(folder.rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            name = file.relative_to(source).as_posix()
            if room_of(name) != room:
                continue
            for kind, included in INCLUDE.findall(file.read_text(encoding="utf-8")):
                if room == "catalogue" and kind == "<" and included.startswith("Q"):
                    problems.append(f"{name}: the catalogue includes Qt ({included})")
                if kind != '"':
                    continue
                target = room_of(included)
                if target is None or target == room:
                    continue
                if ROOMS.index(target) > ROOMS.index(room):
                    problems.append(f"{name}: includes {included}, a room above {room}")
                elif room in SIDE_BY_SIDE and target in SIDE_BY_SIDE:
                    problems.append(f"{name}: includes {included}, another window's room")
                elif room.startswith("ui/") and target == "catalogue" and included not in CATALOGUE_FOR_WINDOWS:
                    problems.append(f"{name}: includes {included}, past the catalogue's public header")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    problems = findings(Path(sys.argv[1]))
    for p in problems:
        print(p)
    print(f"{len(problems)} include(s) against the rooms' order")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
