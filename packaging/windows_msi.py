#!/usr/bin/env python3
"""Makes the Windows Installer package of Lumivar with wixl, from the files of the portable ZIP.

Usage: windows_msi.py STAGE ICON VERSION OUTPUT.msi

STAGE is the folder of the ZIP's files (CPack's staging folder), ICON the program's icon, VERSION
the project's four-part version. The package installs per machine into Program Files\\Lumivar, with a
Start-menu shortcut and an Apps & features entry, both with the icon.

Upgrades: one UpgradeCode for every version, and a ProductCode of each build's own (from the version
and the files). Windows Installer compares only the first three parts of a version, so an earlier
version that differs only in the fourth part counts as the same version: the package removes every
installed Lumivar up to and including its own first three parts, so that a later version in any part
replaces the earlier one (one entry in Apps & features). Installing an earlier version over a later
one in the first three parts is refused; in the fourth part Windows Installer cannot tell them apart.

Reproducible: every GUID is derived from names, the version and the content, never random, and
with SOURCE_DATE_EPOCH set the summary's two time stamps are that time. wixl writes a random package
code and the current time into the summary; both are rewritten afterwards (python3-olefile).
"""
import hashlib
import os
import struct
import subprocess
import sys
import tempfile
import uuid
from pathlib import Path
from xml.sax.saxutils import quoteattr

import olefile

# The project's own namespace for the derived GUIDs, and the code that ties all versions together.
NAMESPACE = uuid.UUID("6f1c2a8e-5b37-4d0a-9a51-3c7e2d94b0f6")
UPGRADE_CODE = "8D3F6B21-4C9E-4F57-A0D2-7B15E9C3A468"  # upper case, as Windows Installer wants
MANUFACTURER = "Krastovic"
PRODUCT = "Lumivar"

# Summary information: the package code and the times of creation and of the last save.
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 0x1E, 0x40
SUMMARY_STREAM = "\x05SummaryInformation"


def derived_guid(name):
    return str(uuid.uuid5(NAMESPACE, name)).upper()


def identifier(prefix, relative):
    """A WiX identifier for a path: letters, digits, underscores and dots only."""
    text = "".join(c if c.isascii() and (c.isalnum() or c == ".") else "_" for c in str(relative))
    return f"{prefix}_{text}" if text else prefix


def wix_source(stage, version):
    """The WiX source for the files under STAGE, which wixl reaches as the folder "stage"."""
    files = sorted(p.relative_to(stage) for p in stage.rglob("*") if p.is_file())
    directories = sorted({parent for f in files for parent in f.parents if parent != Path(".")})
    lines = []
    components = []

    def emit_directory(relative, indent):
        pad = " " * indent
        for d in (d for d in directories if d.parent == relative):
            lines.append(f"{pad}<Directory Id={quoteattr(identifier('dir', d))} Name={quoteattr(d.name)}>")
            emit_directory(d, indent + 2)
            lines.append(f"{pad}</Directory>")
        for f in (f for f in files if f.parent == relative):
            component = identifier("cmp", f)
            components.append(component)
            # One component per file, its GUID tied to the file's place, so that it stays the same
            # from one version to the next.
            lines.append(f"{pad}<Component Id={quoteattr(component)} "
                         f"Guid=\"{derived_guid('component ' + f.as_posix())}\" Win64=\"yes\">")
            lines.append(f"{pad}  <File Id={quoteattr(identifier('file', f))} "
                         f"Source={quoteattr('stage/' + f.as_posix())} KeyPath=\"yes\"/>")
            lines.append(f"{pad}</Component>")

    emit_directory(Path("."), 10)
    # Apps & features shows all four parts; Windows Installer compares the first three. Every installed
    # version below the next one in the first three parts is removed: wixl 0.101 ignores IncludeMaximum,
    # so the range ends before that next version instead of including this one.
    major, minor, build = (int(part) for part in version.split(".")[:3])
    compared = f"{major}.{minor}.{build}"
    if build < 65535:
        following = f"{major}.{minor}.{build + 1}"
    elif minor < 255:
        following = f"{major}.{minor + 1}.0"
    else:
        following = f"{major + 1}.0.0"
    # The product code: of this version and these exact files, so that two different builds are never
    # taken for the same product (which Windows Installer would refuse to install over each other).
    content = hashlib.sha256()
    for f in files:
        content.update(f"{f.as_posix()}\0".encode())
        content.update(hashlib.sha256((stage / f).read_bytes()).digest())
    product_code = derived_guid(f"product {version} {content.hexdigest()}")
    refs = "\n".join(f"      <ComponentRef Id={quoteattr(c)}/>" for c in components + ["cmp_shortcut"])
    return f"""<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{product_code}" Name="{PRODUCT}" Language="1033"
           Version="{version}" Manufacturer="{MANUFACTURER}" UpgradeCode="{UPGRADE_CODE}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="{PRODUCT} {version}" Manufacturer="{MANUFACTURER}"/>
    <Upgrade Id="{UPGRADE_CODE}">
      <UpgradeVersion Minimum="0.0.0" IncludeMinimum="yes" Maximum="{following}" IncludeMaximum="no"
                      Property="WIX_UPGRADE_DETECTED"/>
      <UpgradeVersion Minimum="{compared}" IncludeMinimum="no" OnlyDetect="yes" Property="WIX_DOWNGRADE_DETECTED"/>
    </Upgrade>
    <Condition Message="A newer version of {PRODUCT} is already installed.">NOT WIX_DOWNGRADE_DETECTED</Condition>
    <InstallExecuteSequence>
      <RemoveExistingProducts After="InstallValidate"/>
    </InstallExecuteSequence>
    <Media Id="1" Cabinet="lumivar.cab" EmbedCab="yes"/>
    <Icon Id="lumivar.ico" SourceFile="lumivar.ico"/>
    <Property Id="ARPPRODUCTICON" Value="lumivar.ico"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="{PRODUCT}">
{chr(10).join(lines)}
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="cmp_shortcut" Guid="{derived_guid('component start-menu shortcut')}" Win64="yes">
          <Shortcut Id="shortcut" Name="{PRODUCT}" Target="[INSTALLDIR]lumivar.exe"
                    WorkingDirectory="INSTALLDIR" Icon="lumivar.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\{MANUFACTURER}\\{PRODUCT}" Name="StartMenuShortcut"
                         Type="integer" Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Main" Level="1">
{refs}
    </Feature>
  </Product>
</Wix>
"""


def summary_fields(stream):
    """Offsets in the summary stream of the values to rewrite: {pid: (offset, length)}."""
    (section_offset,) = struct.unpack_from("<I", stream, 44)
    (count,) = struct.unpack_from("<I", stream, section_offset + 4)
    fields = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section_offset + 8 + 8 * i)
        at = section_offset + offset
        (kind,) = struct.unpack_from("<I", stream, at)
        if pid == PID_REVNUMBER and kind == VT_LPSTR:
            (length,) = struct.unpack_from("<I", stream, at + 4)
            fields[pid] = (at + 8, length - 1)  # without the closing NUL
        elif pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
            fields[pid] = (at + 4, 8)
    missing = {PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM} - fields.keys()
    if missing:
        sys.exit(f"windows_msi: the summary has no property {sorted(missing)}")
    return fields


def put(stream, field, value):
    offset, length = field
    if len(value) != length:
        sys.exit("windows_msi: a summary value of the wrong length")
    stream[offset:offset + length] = value


def make_deterministic(msi):
    with olefile.OleFileIO(str(msi), write_mode=True) as ole:
        stream = bytearray(ole.openstream(SUMMARY_STREAM).read())
        fields = summary_fields(stream)
        epoch = os.environ.get("SOURCE_DATE_EPOCH")
        if epoch is not None:
            filetime = struct.pack("<Q", (int(epoch) + 11644473600) * 10_000_000)
            put(stream, fields[PID_CREATE_DTM], filetime)
            put(stream, fields[PID_LASTSAVE_DTM], filetime)
        # The package code identifies these exact bytes: derived from them with the code blanked.
        put(stream, fields[PID_REVNUMBER], b"{" + b"0" * 36 + b"}")
        ole.write_stream(SUMMARY_STREAM, bytes(stream))
    content = hashlib.sha256(msi.read_bytes()).hexdigest()
    code = "{" + derived_guid("package " + content) + "}"
    with olefile.OleFileIO(str(msi), write_mode=True) as ole:
        put(stream, fields[PID_REVNUMBER], code.encode("ascii"))
        ole.write_stream(SUMMARY_STREAM, bytes(stream))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    stage, icon, version, output = Path(sys.argv[1]).resolve(), Path(sys.argv[2]), sys.argv[3], Path(sys.argv[4])
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        # wixl takes sources relative to its working folder, so no path of this machine (which may hold
        # letters wixl cannot take) is written into the source; the payload is reached through a link.
        (work / "stage").symlink_to(stage)
        (work / "lumivar.ico").write_bytes(icon.read_bytes())
        source = wix_source(stage, version)
        if not source.isascii():
            # wixl 0.101 crashes on any other letter in its source.
            sys.exit("windows_msi: the WiX source must be ASCII only")
        (work / "lumivar.wxs").write_text(source, encoding="ascii")
        built = work / "lumivar.msi"
        # The cabinet keeps each file's time as local time: UTC, whatever the machine's zone.
        environment = dict(os.environ, TZ="UTC")
        subprocess.run(["wixl", "-a", "x64", "-o", str(built), "lumivar.wxs"], cwd=work, env=environment,
                       check=True)
        make_deterministic(built)
        output.write_bytes(built.read_bytes())


if __name__ == "__main__":
    main()
