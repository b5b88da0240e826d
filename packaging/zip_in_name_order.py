#!/usr/bin/env python3
"""Rewrites a ZIP archive in place with its entries in name order.

Usage: zip_in_name_order.py ARCHIVE.zip

CPack adds the staged files in the order the file system lists them, which differs from one file
system to the next, so the same files gave another archive on another machine. Each entry keeps its
name, time, attributes, extra fields and compression; the data is compressed anew at a fixed level.
The Unix owner that CPack records is the builder's: it becomes root's, as in the Debian packages.
"""
import os
import struct
import sys
import zipfile

ZIP64_EXTRA = 0x0001
UNIX_OWNER_EXTRA = 0x7875
# Version 1, then a 4-byte user and a 4-byte group id: root's.
ROOT_OWNER = bytes([1, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0])


def normalised(extra):
    """The extra fields with root as the owner, and without the ZIP64 sizes, which the writer adds
    itself where they are needed."""
    kept, at = b"", 0
    while at + 4 <= len(extra):
        tag, size = struct.unpack_from("<HH", extra, at)
        if tag == UNIX_OWNER_EXTRA:
            kept += struct.pack("<HH", tag, len(ROOT_OWNER)) + ROOT_OWNER
        elif tag != ZIP64_EXTRA:
            kept += extra[at:at + 4 + size]
        at += 4 + size
    return kept


def main(path):
    with zipfile.ZipFile(path) as source:
        entries = [(info, source.read(info)) for info in source.infolist()]
    entries.sort(key=lambda entry: entry[0].filename.encode("utf-8"))
    partial = path + ".partial"
    with zipfile.ZipFile(partial, "w") as target:
        for info, data in entries:
            copy = zipfile.ZipInfo(info.filename, info.date_time)
            copy.compress_type = info.compress_type
            copy.create_system = info.create_system
            copy.external_attr = info.external_attr
            copy.internal_attr = info.internal_attr
            copy.extra = normalised(info.extra)
            copy.comment = info.comment
            copy.flag_bits = info.flag_bits & 0x800  # keeps only the UTF-8 name flag
            target.writestr(copy, data, compresslevel=9)
    os.replace(partial, path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1])
