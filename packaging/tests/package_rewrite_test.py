#!/usr/bin/env python3
"""The two rewrites that make packages independent of the file system they were staged on: the
Debian package's Installed-Size counted from its contents, and the ZIP's entries in name order.
Two packages that differ only in what the file system (or the builder's user) gave must come out
byte for byte the same.

Usage: package_rewrite_test.py PACKAGING_FOLDER
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

PACKAGING = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1]
INSTALLED_SIZE = PACKAGING / "deb_installed_size.py"
NAME_ORDER = PACKAGING / "zip_in_name_order.py"


def run(script, path):
    # The scripts run under the interpreter that runs this test: the one the build found.
    return subprocess.run([sys.executable, str(script), str(path)], capture_output=True, text=True)


def build_deb(folder, name, installed_size, compression):
    """A small package: folders, a file of 1 byte and one of 1025, a symbolic link and a hard link
    (dpkg counts 4 folders + 1 + 2 + 1 + 0 = 8 KiB), with the Installed-Size given."""
    root = folder / (name + ".tree")
    (root / "DEBIAN").mkdir(parents=True)
    files = root / "usr/share/fixture"
    files.mkdir(parents=True)
    (files / "one").write_bytes(b"1")
    (files / "more").write_bytes(b"m" * 1025)
    (files / "link").symlink_to("one")
    os.link(files / "more", files / "same")
    control = ("Package: fixture\nVersion: 1\nArchitecture: all\nMaintainer: A <a@example.org>\n"
               f"Installed-Size: {installed_size}\nDescription: a fixture\n")
    (root / "DEBIAN/control").write_text(control)
    deb = folder / (name + ".deb")
    subprocess.run(["dpkg-deb", "--root-owner-group", "-Z" + compression, "-b", str(root), str(deb)],
                   check=True, capture_output=True, env=dict(os.environ, SOURCE_DATE_EPOCH="1700000000"))
    return deb


def deb_field(deb, field):
    return subprocess.run(["dpkg-deb", "-f", str(deb), field], check=True, capture_output=True,
                          text=True).stdout.strip()


def deb_contents(deb):
    return subprocess.run(["dpkg-deb", "-c", str(deb)], check=True, capture_output=True, text=True).stdout


def owner_extra(uid, gid):
    """Info-ZIP's Unix owner field, as libarchive writes it."""
    return struct.pack("<HHBBIBI", 0x7875, 11, 1, 4, uid, 4, gid)


def build_zip(path, names, uid):
    with zipfile.ZipFile(path, "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name, (2026, 12, 12, 10, 20, 30))
            info.create_system = 3
            folder = name.endswith("/")
            info.external_attr = ((0o40755 << 16) | 0x10) if folder else (0o100644 << 16)
            info.compress_type = zipfile.ZIP_STORED if folder else zipfile.ZIP_DEFLATED
            info.extra = b"UT\x05\x00\x01\x80\x00\x00\x00" + owner_extra(uid, uid)
            archive.writestr(info, b"" if folder else name.encode() * 200)


class InstalledSize(unittest.TestCase):
    def test_counts_like_dpkg_and_keeps_the_rest(self):
        for compression in ("gzip", "xz"):
            with self.subTest(compression=compression), tempfile.TemporaryDirectory() as folder:
                folder = Path(folder)
                # What one file system and another made of the same files.
                first = build_deb(folder, "first", 999, compression)
                second = build_deb(folder, "second", 12, compression)
                contents = deb_contents(first)
                for deb in (first, second):
                    result = run(INSTALLED_SIZE, deb)
                    self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(deb_field(first, "Installed-Size"), "8")
                self.assertEqual(deb_field(first, "Description"), "a fixture")
                self.assertEqual(deb_contents(first), contents)
                self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_refuses_what_it_cannot_rewrite(self):
        cases = {
            "not an ar archive": b"PK\x03\x04 not a Debian package",
            "no control archive": b"!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\n",
        }
        for case, content in cases.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                deb = Path(folder) / "broken.deb"
                deb.write_bytes(content)
                self.assertNotEqual(run(INSTALLED_SIZE, deb).returncode, 0)
                self.assertEqual(deb.read_bytes(), content)


class NameOrder(unittest.TestCase):
    def test_same_entries_in_any_order_and_of_any_owner_give_the_same_archive(self):
        names = ["lumivar/", "lumivar/platforms/", "lumivar/platforms/qwindows.dll", "lumivar/Qt6Core.dll",
                 "lumivar/lumivar.exe", "lumivar/licenses/", "lumivar/licenses/qt/SOURCE.txt"]
        with tempfile.TemporaryDirectory() as folder:
            archives = []
            # One builder was root, the other not.
            for order, listed, uid in (("listed", names, 0), ("reversed", names[::-1], 1000)):
                path = Path(folder) / f"{order}.zip"
                build_zip(path, listed, uid)
                result = run(NAME_ORDER, path)
                self.assertEqual(result.returncode, 0, result.stderr)
                archives.append(path)
            self.assertEqual(archives[0].read_bytes(), archives[1].read_bytes())
            with zipfile.ZipFile(archives[0]) as archive:
                self.assertIsNone(archive.testzip())
                entries = archive.infolist()
                self.assertEqual([e.filename for e in entries], sorted(names))
                for entry in entries:
                    with self.subTest(entry.filename):
                        self.assertEqual(entry.date_time, (2026, 12, 12, 10, 20, 30))
                        self.assertEqual(entry.external_attr >> 16, 0o40755 if entry.is_dir() else 0o100644)
                        self.assertEqual(entry.extra, b"UT\x05\x00\x01\x80\x00\x00\x00" + owner_extra(0, 0))
                        if not entry.is_dir():
                            self.assertEqual(archive.read(entry), entry.filename.encode() * 200)


if __name__ == "__main__":
    unittest.main()
