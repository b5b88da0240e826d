#!/usr/bin/env python3
"""Sets the Installed-Size of a Debian package, in place, as dpkg counts it.

Usage: deb_installed_size.py PACKAGE.deb

CPack adds up the sizes the file system gives the staged files and folders; a folder's size differs
from one file system to the next, so the same files gave another package on another machine. dpkg's
own count depends on the package's contents alone: each file and symbolic link in KiB rounded up,
each hard link once, every other entry (folders first of all) 1 KiB. Only the control file changes;
the package's other members keep their bytes, and the control archive is compressed anew without
a time or a name.
"""
import gzip
import io
import lzma
import os
import re
import sys
import tarfile

AR_MAGIC = b"!<arch>\n"
BLOCK = 512


def read_ar(data):
    """[(header, content)] of an ar archive."""
    if not data.startswith(AR_MAGIC):
        raise ValueError("not an ar archive")
    members, at = [], len(AR_MAGIC)
    while at < len(data):
        header = data[at:at + 60]
        size = int(header[48:58])
        members.append((header, data[at + 60:at + 60 + size]))
        at += 60 + size + (size & 1)
    return members


def write_ar(members):
    out = bytearray(AR_MAGIC)
    for header, content in members:
        out += header[:48] + f"{len(content):<10}".encode() + header[58:]
        out += content + (b"\n" if len(content) & 1 else b"")
    return bytes(out)


def installed_size(data_tar):
    """dpkg's Installed-Size, in KiB, of the entries of a data archive."""
    kib = 0
    with tarfile.open(fileobj=data_tar, mode="r:*") as archive:
        for entry in archive:
            if entry.islnk():
                continue
            if entry.isreg():
                kib += (entry.size + 1023) // 1024
            elif entry.issym():
                kib += (len(entry.linkname.encode()) + 1023) // 1024
            else:
                kib += 1
    return kib


def octal_field(value, field):
    """VALUE in octal, as wide as the tar header FIELD it replaces and ended as it was."""
    return f"{value:0{len(field) - 1}o}".encode() + field[-1:]


def replace_in_tar(tar, name, change):
    """TAR with the data of member NAME passed through CHANGE; the other bytes stay as they are."""
    out, at, found = bytearray(), 0, False
    while at + BLOCK <= len(tar):
        header = tar[at:at + BLOCK]
        if header == bytes(BLOCK):
            break
        size = int(header[124:136].rstrip(b"\0 ") or b"0", 8)
        stored = (size + BLOCK - 1) // BLOCK * BLOCK
        content = tar[at + BLOCK:at + BLOCK + size]
        if header[156:157] in (b"0", b"\0") and header[:100].rstrip(b"\0").decode() in (name, "./" + name):
            content = change(content)
            header = bytearray(header)
            header[124:136] = octal_field(len(content), header[124:136])
            header[148:156] = b" " * 8
            header[148:156] = f"{sum(header):06o}".encode() + b"\0 "
            header = bytes(header)
            found = True
        out += header + content + bytes(-len(content) % BLOCK)
        at += BLOCK + stored
    if not found:
        raise ValueError(f"no {name} in the control archive")
    return bytes(out + tar[at:])


def decompress(name, data):
    if name.endswith(".gz"):
        return gzip.decompress(data)
    if name.endswith(".xz"):
        return lzma.decompress(data)
    raise ValueError(f"cannot read {name}")


def compress(name, data):
    if name.endswith(".gz"):
        return gzip.compress(data, compresslevel=9, mtime=0)
    return lzma.compress(data, format=lzma.FORMAT_XZ, check=lzma.CHECK_CRC64, preset=6)


def main(path):
    with open(path, "rb") as package:
        members = read_ar(package.read())
    names = [header[:16].decode().rstrip().rstrip("/") for header, _ in members]
    data_at = next(i for i, n in enumerate(names) if n.startswith("data.tar"))
    control_at = next(i for i, n in enumerate(names) if n.startswith("control.tar"))
    size = installed_size(io.BytesIO(members[data_at][1]))

    def with_size(control):
        text, count = re.subn(rb"(?m)^Installed-Size: *\d+$", f"Installed-Size: {size}".encode(), control)
        if count != 1:
            raise ValueError("the control file has no Installed-Size")
        return text

    control_name = names[control_at]
    control_tar = decompress(control_name, members[control_at][1])
    control_tar = replace_in_tar(control_tar, "control", with_size)
    members[control_at] = (members[control_at][0], compress(control_name, control_tar))
    partial = path + ".partial"
    with open(partial, "wb") as package:
        package.write(write_ar(members))
    os.replace(partial, path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1])
