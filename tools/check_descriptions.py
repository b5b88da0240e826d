#!/usr/bin/env python3
"""Checks the element descriptions: key, special values, form, notation, limits, facts and agreement.

Usage: check_descriptions.py DESCRIPTIONS.txt [--partial] [--bodr elements.xml]

The file holds one entry per line, "NNN|text", NNN the proton number with three digits.
--partial checks only the entries present (for work in progress) and skips the
checks that need the whole set (key coverage, entry order).
The length distribution (median, shares under 200, 400 and 800 characters) is printed
for the editors; it is no rule, and no text is cut or padded to move it.
"""
import re
import statistics
import sys
import xml.etree.ElementTree as ET

SYMBOLS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn "
           "Ga Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce "
           "Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn "
           "Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Unq Unp Unh").split()

ALLOWED = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
              "áéíóúůýčďěňřšťžČŘŠŽ ,.;()[]%+-\u2013\u2022\u00b0"
              # Windows-1250 letters of foreign personal names (Wöhler, Sefström, Müller).
              "äöüçÄÖÜÇ")

DATA_RUN = ["protonové číslo", "relativní atomová hmotnost", "teplota tání", "teplota varu", "hustota"]

NUMBER = r"(–?\d{1,3}(?: \d{3})+(?:,\d+)?|–?\d+(?:,\d+)?)"

# Where a text and the reference disagree for a good reason.
# proton number -> {field: reason}; field is "mass", "melt", "boil" or "year".
EXCEPTIONS = {
    2: {"year": "reference gives 1895 (isolation by Ramsay); the text gives 1868, the solar spectrum"},
    4: {"year": "reference gives 1797; Vauquelin announced the oxide in 1798",
        "boil": "the reference's 2 970 °C is an outdated value; the text gives today's 2 469 °C"},
    14: {"year": "reference gives 1823; Berzelius published the isolation in 1824",
         "boil": "the reference's value is too low; the text gives today's 3 265 °C"},
    23: {"year": "reference gives 1830 (Sefström); the text gives del Río's first finding of 1801"},
    24: {"melt": "the reference has the older 1 857 °C; the text gives today's 1 907 °C"},
    25: {"boil": "the reference has the older 1 962 °C; the text gives today's 2 061 °C"},
    26: {"boil": "the reference has the older 2 750 °C; the text gives today's 2 862 °C"},
    27: {"year": "Brandt's discovery is dated 1735 to 1739; the text gives the usual 1735, the reference 1737"},
    67: {"year": "reference gives 1878 (Soret's and Delafontaine's spectral lines); the text gives 1879, "
                 "Cleve's separation and naming of holmia"},
    76: {"year": "reference gives 1804; Tennant's discovery dates from 1803"},
    86: {"year": "reference gives 1898; Dorn described the emanation in 1900"},
    88: {"boil": "the reference has the obsolete 1 140 °C; the text gives today's 1 737 °C (2 010 K)"},
    91: {"year": "reference gives 1917 (Hahn and Meitner's long-lived 231Pa); the text gives 1913, "
                 "Fajans and Göhring's short-lived 234mPa"},
    95: {"year": "reference gives 1945; the text gives 1944, when Seaborg's team first made it"},
    100: {"year": "reference gives 1953; the text gives 1952, the test explosion in which it was found"},
    103: {"mass": "the longest-lived isotope is now lawrencium 266, not the reference's 262"},
}


# Agreement with the element. A Czech name ending in -um or -o (helium, železo) is neuter, and a
# sentence that leaves the element unsaid takes neuter forms: "Bylo objeveno", "pojmenováno",
# "je feromagnetické", "na Zemi ho nalezl". Masculine forms there are slips; a sentence may keep them by
# naming a masculine subject of its own ("Prvek byl objeven", "Kov byl izolován").
MASCULINE_FORMS = set("""
    objeven pojmenován nazván izolován připraven získán nalezen uznán znám popsán vyroben zhotoven
    syntetizován rozpoznán zjištěn identifikován vytvořen oddělen poznán prokázán předpovězen
    použit užit používán užíván vyráběn získáván nahrazen zakázán vyloučen obsažen vázán rozptýlen
    byl býval dal sloužil užíval používal vznikl nesl jej
""".split())
# Masculine nouns that a sentence in such a text may name as its subject, before or after the verb
# ("Ze slitiny s platinou je zhotoven prototyp"); after a preposition or "jako" they are not the subject.
MASCULINE_SUBJECTS = {"prvek", "kov", "izotop", "oxid", "prototyp", "minerál", "nuklid"}
NOT_BEFORE_SUBJECT = {"v", "ve", "na", "s", "se", "z", "ze", "do", "k", "ke", "o", "od", "po", "při", "pro", "za",
                      "pod", "nad", "před", "mezi", "u", "jako"}
# A masculine adjective after "je" or "byl" with no noun of its own: "Pod 20 °C je feromagnetický."
PREDICATE_ADJECTIVE = re.compile(
    r"\b(?:[Jj]e|[Bb]yl)\s+(?:[^\W\d_]+\s+)?([^\W\d_]+ý)"
    r"(?=\s*[.;]|\s*$|,\s+(?![^\W\d_]+ý\b)|\s+(?:pro|do|pod|při|proti|za|v|ve|na|s|se|k|ke|od|než|vůči)\b)")


# A discovery told without the auxiliary ("Objeveno roku 1879 …", "lanthanoid, objeven roku 1803"): the
# ordinary passive keeps it ("Bylo objeveno v roce 1879", "Objeveno bylo v roce 1898").
ELLIPTIC_PASSIVE = re.compile(r"(?:^|[.;,]\s+)([Oo]bjeven[aoi]?)\b(?!\s+byl)")
# A range of oxidation numbers with a spaced en dash ("II – V") reads like a minus beside "I, –I, –II".
SPACED_RANGE = re.compile(r"\b[IVX]+ – [IVX]+\b")
# An isotope is the element's word and its mass number, "kobalt 60", "technecium 99m". Without
# superscripts "60Co" is a formula, "234mPa" reads as 234 millipascals, and "Co-60" is neither form.
_SYMBOL_ALTERNATIVES = "|".join(sorted(SYMBOLS, key=len, reverse=True))
GLUED_ISOTOPE = re.compile(rf"(?<![\w-])\d{{1,3}}m?(?:{_SYMBOL_ALTERNATIVES})\b"
                           rf"|\b(?:{_SYMBOL_ALTERNATIVES})-\d{{1,3}}m?\b")

# Elements that are gases at room temperature, with the atoms in their molecule. Their densities are
# all given for the gas at 0 °C and 101,325 kPa, so that a pupil can set one beside another; a liquid's
# density beside a gas's made krypton look 370 times lighter than argon.
GASES = {1: 2, 2: 1, 7: 2, 8: 2, 9: 2, 10: 1, 17: 2, 18: 1, 36: 1, 54: 1, 86: 1}
GAS_DENSITY = re.compile(r"hustota plynného [^\W\d_]+ " + NUMBER + r"•103 kg•m–3 \(při 0 °C a 101,325 kPa\)")
MOLAR_VOLUME = 22.414  # litres per mole of an ideal gas at 0 °C and 101,325 kPa
# Real gases differ from the ideal by up to 2 % here (chlorine's tabulated density, radon's); a slipped
# zero is a factor of ten.
GAS_TOLERANCE = 0.03


def is_neuter(name):
    return name.endswith(("um", "o"))


def clauses(text):
    """The text cut at semicolons and at full stops that end a sentence: a stop after an initial
    ("C. G. Mosander") or before a lower-case word ("2. tisíciletí", "př. n. l.") goes on."""
    parts, start = [], 0
    for m in re.finditer(r"[.;]\s+", text):
        if m.group().startswith(".") and (not text[m.end():m.end() + 1].isupper() or
                                          re.search(r"(?:^|[\s(])[A-ZČŘŠŽ][a-z]?$", text[start:m.start()])):
            continue
        parts.append(text[start:m.start()])
        start = m.end()
    parts.append(text[start:])
    return parts


def agreement_problems(text):
    """Masculine forms that stand for an element with a neuter name, left unsaid."""
    name = re.match(r"[^\W\d_]*", text).group()
    if not is_neuter(name):
        return []
    errs = []
    for clause in clauses(text):
        words = [(m.start(), m.group().lower()) for m in re.finditer(r"[^\W\d_]+", clause)]
        found = [(pos, w) for pos, w in words if w in MASCULINE_FORMS]
        found += [(m.start(1), m.group(1).lower()) for m in PREDICATE_ADJECTIVE.finditer(clause)]
        named = any(w in MASCULINE_SUBJECTS and (i == 0 or words[i - 1][1] not in NOT_BEFORE_SUBJECT)
                    for i, (_, w) in enumerate(words))
        unsaid = [] if named else [w for _, w in sorted(set(found))]
        if unsaid:
            errs.append(f'masculine {", ".join(unsaid)} for the neuter "{name}": '
                        f'use neuter forms or name a subject ("{clause[:40]}")')
    return errs


def load_reference(path):
    ns = {"c": "http://www.xml-cml.org/schema"}
    ref = {}
    for atom in ET.parse(path).getroot().findall("c:atom", ns):
        values = {}
        for item in atom:
            key = item.get("dictRef")
            if key:
                values[key] = item.text if item.text is not None else item.get("value")
        z = int(values["bo:atomicNumber"])
        if 1 <= z <= 106:
            ref[z] = values
    return ref


def number(text):
    return float(text.replace("–", "-").replace(" ", "").replace(",", "."))


def decimals(text):
    return len(text.split(",")[1]) if "," in text else 0


def read_entries(path):
    entries, errors = {}, []
    with open(path, encoding="utf-8", newline="") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            m = re.fullmatch(r"(\d{3})\|(.*)", line, re.S)
            if not m:
                errors.append(f"line {lineno}: not of the form NNN|text")
                continue
            z = int(m.group(1))
            if z in entries:
                errors.append(f"line {lineno}: element {z} appears twice")
            entries[z] = m.group(2)
    return entries, errors


def check_text(z, text, ref):
    errs = []
    sym = SYMBOLS[z - 1]
    bad = sorted({c for c in text if c not in ALLOWED})
    if bad:
        errs.append("characters outside the repertoire: " + " ".join(f"U+{ord(c):04X}" for c in bad))
    if z == 105:
        return errs + ([] if text == "" else ["element 105 must be the empty text"])
    if z == 106:
        return errs + ([] if text == "-" else ['element 106 must be the one character "-"'])
    if not text or not text[0].islower():
        errs.append("does not begin with a lower-case letter")
    if "  " in text or text != text.strip():
        errs.append("doubled, leading or trailing space")
    if not re.search(r"\b(značka|zn\.)(?: dřívější)? " + re.escape(sym) + r"\b", text[:160]):
        errs.append(f'the opening does not name the symbol with "značka {sym}" or "zn. {sym}"')
    if re.search(r"(^|[\s(])-\s?\d", text):
        errs.append("a minus written with the hyphen-minus; use the en dash")
    if re.search(r"\d°|°(?!C)", text):
        errs.append('degree sign not written as "number °C"')
    if "hustota" in text and "•103 kg•m–3" not in text:
        errs.append('density not written as "•103 kg•m–3"')

    if z == 104:
        if len(text) != 144:
            errs.append(f"element 104 must have 144 characters, has {len(text)}")
        for must in ("značka dřívější", "atomové číslo"):
            if must not in text:
                errs.append(f'element 104 must say "{must}"')
        return errs

    low = text.lower()
    positions = [(low.find(k), k) for k in DATA_RUN]
    present = [p for p in positions if p[0] >= 0]
    if [p for p, _ in present] != sorted(p for p, _ in present):
        errs.append("the data run is out of order: " + ", ".join(k for _, k in sorted(present)))
    m = re.search(r"protonové číslo (\d+)", low)
    if not m:
        errs.append('no "protonové číslo" with the proton number')
    elif int(m.group(1)) != z:
        errs.append(f"protonové číslo {m.group(1)} is not {z}")

    r = ref.get(z, {})
    exc = EXCEPTIONS.get(z, {})
    # field -> the disagreement with the reference, or None where the text agrees with it.
    disagreements = {}
    m = re.search(r"relativní atomová hmotnost " + NUMBER, low)
    if "relativní atomová hmotnost" in low:
        if not m:
            errs.append("relative atomic mass without a number")
        elif r.get("bo:mass"):
            got, want = number(m.group(1)), float(r["bo:mass"])
            tol = max(10 ** -decimals(m.group(1)), 0.0002 * want)
            disagreements["mass"] = (f"relative atomic mass {m.group(1)}, reference {want}"
                                     if abs(got - want) > tol + 1e-9 else None)
    for key, field, label in (("teplota tání", "melt", "bo:meltingpoint"),
                              ("teplota varu", "boil", "bo:boilingpoint")):
        if key not in low:
            continue
        m = re.search(re.escape(key) + r"[^°]{0,40}?" + NUMBER + r" °C", text, re.I)
        if not m:
            errs.append(f'"{key}" without a temperature in "°C"')
        elif r.get(label):
            kelvin = float(r[label])
            got = number(m.group(1))
            disagreements[field] = (f"{key} {m.group(1)} °C, reference {kelvin - 273.15:.1f} °C"
                                    if abs(got - (kelvin - 273.15)) > max(5.0, 0.02 * kelvin) else None)
    # The first year after "objeven" (any case: most texts begin the sentence with it).
    m = re.search(r"objeven[a-z]*\b[^.]{0,80}?\b(1\d{3})\b", text, re.I)
    year = r.get("bo:discoveryDate")
    if m and year and year != "0":
        disagreements["year"] = (f"discovery year {m.group(1)}, reference {year}"
                                 if int(m.group(1)) != int(year) else None)
    for field, problem in disagreements.items():
        if problem and field not in exc:
            errs.append(problem)
    # An exception must describe a disagreement the text still has.
    for field in exc:
        if disagreements.get(field) is None:
            errs.append(f'the exception for "{field}" is stale: the text agrees with the reference or gives no value')
    errs += agreement_problems(text)
    for m in ELLIPTIC_PASSIVE.finditer(text):
        errs.append(f'elliptic "{m.group(1)}" without its auxiliary: write "Byl objeven", "Bylo objeveno" ...')
    for m in SPACED_RANGE.finditer(text):
        errs.append(f'the range "{m.group()}" with a spaced en dash: write "II až V" or "II–V"')
    for m in GLUED_ISOTOPE.finditer(text):
        errs.append(f'isotope written "{m.group()}": write the element\'s word and the mass number, as "kobalt 60"')
    if z in GASES and "hustota" in low:
        m = GAS_DENSITY.search(text)
        if not m:
            errs.append('a gas\'s density not given as '
                        '"hustota plynného … •103 kg•m–3 (při 0 °C a 101,325 kPa)"')
        elif r.get("bo:mass"):
            ideal = GASES[z] * float(r["bo:mass"]) / MOLAR_VOLUME / 1000
            got = number(m.group(1))
            if abs(got - ideal) > GAS_TOLERANCE * ideal:
                errs.append(f"gas density {m.group(1)}•103 kg•m–3, "
                            f"the ideal gas gives {ideal:.3g}•103 kg•m–3")
    m = re.search(r"oxidační čísl[oa] ([^.;]*)", text)
    if m and not re.match(r"–?[IVX]", m.group(1).strip()):
        errs.append("oxidation numbers not in Roman numerals")
    if len(text) > 1003:
        errs.append(f"{len(text)} characters, more than 1003")
    return errs


def main(argv):
    path = argv[1]
    partial = "--partial" in argv
    bodr = argv[argv.index("--bodr") + 1] if "--bodr" in argv else "/usr/share/bodr/elements.xml"
    ref = load_reference(bodr)
    entries, errors = read_entries(path)
    if not partial:
        if sorted(entries) != list(range(1, 107)):
            missing = sorted(set(range(1, 107)) - set(entries))
            extra = sorted(set(entries) - set(range(1, 107)))
            errors.append(f"key does not cover 1 to 106: missing {missing}, extra {extra}")
        if list(entries) != sorted(entries):
            errors.append("entries are not in ascending order")
    for z, text in sorted(entries.items()):
        if not 1 <= z <= 106:
            continue
        errors += [f"{z:3} {SYMBOLS[z - 1]}: {e}" for e in check_text(z, text, ref)]
    regular = {z: len(t) for z, t in entries.items() if 1 <= z <= 103}
    if 9 in entries and len(entries[9]) != 1003:
        errors.append(f"fluorine must have exactly 1003 characters, has {len(entries[9])}")
    if 9 in entries and any(n >= 1003 for z, n in regular.items() if z != 9):
        errors.append("another text is as long as fluorine's")
    if 61 in entries:
        if not 142 <= len(entries[61]) <= 200:
            errors.append(f"promethium must have 142 to 200 characters, has {len(entries[61])}")
        shorter = [z for z, n in regular.items() if n < len(entries[61])]
        if shorter:
            errors.append(f"texts shorter than promethium's: {shorter}")
    if regular:
        # For information only: a text's length follows from what it has to say.
        lengths = sorted(list(regular.values()) + ([len(entries[104])] if 104 in entries else []))
        shares = ", ".join(f"under {limit}: {sum(n < limit for n in lengths) / len(lengths):.0%}"
                           for limit in (200, 400, 800))
        print(f"lengths: median {statistics.median(lengths)}, {shares}")
    for e in errors:
        print(e)
    print(f"{len(entries)} entries, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
