#!/usr/bin/env python3
"""The descriptions checker on small texts: each case is one fault it must find, or a text it must pass."""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

spec = importlib.util.spec_from_file_location(
    "check_descriptions", pathlib.Path(__file__).resolve().parents[1] / "tools" / "check_descriptions.py")
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)

# Sodium as the reference gives it (kelvin), and a text that agrees with it.
REFERENCE = {11: {"bo:mass": "22.98977", "bo:meltingpoint": "370.95", "bo:boilingpoint": "1156",
                  "bo:discoveryDate": "1807"}}
GOOD = ("sodík, natrium, značka Na – chemický prvek ze skupiny alkalických kovů, protonové číslo 11, "
        "relativní atomová hmotnost 22,99, teplota tání 97,8 °C, teplota varu 883 °C, "
        "hustota 0,97•103 kg•m–3. Stříbrolesklý měkký kov. Byl objeven v roce 1807 H. Davym. "
        "Ve sloučeninách má oxidační číslo I.")

CASES = [
    # name, text, exceptions for sodium, the problem expected (None: the text passes)
    ("a good text", GOOD, {}, None),
    ("a capitalised 'Objeven' with a wrong year", GOOD.replace("Byl objeven v roce 1807", "Objeven byl v roce 1810"),
     {}, "discovery year 1810"),
    ("a wrong year", GOOD.replace("1807", "1810"), {}, "discovery year 1810"),
    ("a wrong year with its exception", GOOD.replace("1807", "1810"), {"year": "why"}, None),
    ("an exception where the text agrees", GOOD, {"year": "why"}, 'exception for "year" is stale'),
    ("an exception for a value the text does not give", GOOD.replace("teplota varu 883 °C, ", ""),
     {"boil": "why"}, 'exception for "boil" is stale'),
    ("a wrong melting point", GOOD.replace("97,8 °C", "120 °C"), {}, "teplota tání 120 °C"),
    ("a wrong mass", GOOD.replace("22,99", "23,99"), {}, "relative atomic mass 23,99"),
    ("a foreign name in Windows-1250 letters", GOOD.replace("H. Davym", "F. Wöhlerem"), {}, None),
    ("a letter outside Windows-1250", GOOD.replace("H. Davym", "E. Segrèm"), {}, "U+00E8"),
    ("a hyphen as minus", GOOD.replace("97,8 °C", "-97,8 °C"), {}, "hyphen-minus"),
    ("a density without the exponent notation", GOOD.replace("•103 kg•m–3", " g/cm3"), {}, "density"),
    ("a wrong proton number", GOOD.replace("číslo 11", "číslo 12"), {}, "protonové číslo 12 is not 11"),
    ("the symbol missing from the opening", GOOD.replace("značka Na", "značka Xx"), {}, "the opening"),
    # Discoveries told without the auxiliary read like a telegram; the ordinary passive passes.
    ("an elliptic 'Objeven' opening a sentence", GOOD.replace("Byl objeven v roce", "Objeven roku"), {}, "elliptic"),
    ("an elliptic participle after a comma", GOOD.replace("kov. Byl objeven", "kov, objeven"), {}, "elliptic"),
    ("an elliptic participle after a semicolon", GOOD.replace("kov. Byl objeven", "kov; objeven"), {}, "elliptic"),
    ("'Objeven byl' with its auxiliary after the participle", GOOD.replace("Byl objeven", "Objeven byl"), {}, None),
    # Ranges of oxidation numbers: a spaced en dash reads as a minus.
    ("a range with a spaced en dash", GOOD.replace("číslo I.", "čísla I – III."), {}, 'range "I – III"'),
    ("a range with 'až'", GOOD.replace("číslo I.", "čísla I až III."), {}, None),
    ("a range with an unspaced en dash", GOOD.replace("číslo I.", "čísla I–III."), {}, None),
    ("a negative number after a comma is no range", GOOD.replace("číslo I.", "čísla I, III a –I."), {}, None),
    # Isotopes: the word and the mass number; a mass number glued to a symbol reads as a formula or a unit.
    ("an isotope glued before its symbol", GOOD.replace("kov.", "kov. Izotop 24Na slouží v lékařství."), {},
     'isotope written "24Na"'),
    ("a metastable isotope glued before its symbol", GOOD.replace("kov.", "kov. Izotop 24mNa je krátkodobý."), {},
     'isotope written "24mNa"'),
    ("an isotope as symbol, hyphen and number", GOOD.replace("kov.", "kov. Izotop Na-24 slouží v lékařství."), {},
     'isotope written "Na-24"'),
    ("an isotope as the word and its mass number",
     GOOD.replace("kov.", "kov. Izotop sodík 24 slouží v lékařství."), {}, None),
    ("digits inside formulas and names are no isotopes",
     GOOD.replace("kov.", "kov. Tvoří Na2O2 a Na3AlF6, jako CuSO4•5 H2O, Nd2Fe14B a vitamin B12."), {}, None),
]

# Argon and chlorine as the reference gives their masses: a gas's density is the gas's at 0 °C and
# 101,325 kPa, near what the ideal gas gives for its molecule (Ar, Cl2).
GAS_REFERENCE = {18: {"bo:mass": "39.948"}, 17: {"bo:mass": "35.453"}}
GAS_TEXTS = {
    18: "argon, zn. Ar – chemický prvek VIII. A skupiny, protonové číslo 18, relativní atomová hmotnost "
        "39,948, hustota plynného argonu 0,00178•103 kg•m–3 (při 0 °C a 101,325 kPa). Bezbarvý vzácný plyn.",
    17: "chlor, chlorum, značka Cl – chemický prvek ze skupiny halogenů, protonové číslo 17, "
        "relativní atomová hmotnost 35,45, hustota plynného chloru 0,00321•103 kg•m–3 "
        "(při 0 °C a 101,325 kPa). Žlutozelený plyn.",
}
GAS_CASES = [
    # name, proton number, (old, new) applied to its text, the problem expected (None: the text passes)
    ("argon as the gas", 18, ("", ""), None),
    ("chlorine as the gas, 1.5 % above the ideal gas", 17, ("", ""), None),
    ("argon as the liquid", 18, ("plynného argonu 0,00178•103 kg•m–3 (při 0 °C a 101,325 kPa)",
                                 "kapalného argonu 1,40•103 kg•m–3"), "a gas's density"),
    ("the gas without its conditions", 18, (" (při 0 °C a 101,325 kPa)", ""), "a gas's density"),
    ("the old conditions", 18, ("(při 0 °C a 101,325 kPa)", "(0 °C, 101 kPa)"), "a gas's density"),
    ("a slipped zero", 18, ("0,00178", "0,0178"), "gas density 0,0178"),
    ("chlorine counted as single atoms", 17, ("0,00321", "0,00158"), "gas density 0,00158"),
    ("a gas's text that gives no density", 18,
     (", hustota plynného argonu 0,00178•103 kg•m–3 (při 0 °C a 101,325 kPa)", ""), None),
]


# Openings of a neuter name in -um, one in -o, a masculine and a feminine name; a case's sentence goes
# between the opening and the closing sentence.
OPENINGS = {
    "rubidium": (37, "rubidium, zn. Rb – chemický prvek ze skupiny alkalických kovů, protonové číslo 37."),
    "zlato": (79, "zlato, aurum, značka Au – chemický prvek I. B skupiny, protonové číslo 79."),
    "sodík": (11, "sodík, natrium, značka Na – chemický prvek ze skupiny alkalických kovů, protonové číslo 11."),
    "platina": (78, "platina, platinum, značka Pt – chemický prvek VIII. B skupiny, protonové číslo 78."),
}

AGREEMENT_CASES = [
    # name, the sentence, the masculine forms reported (empty: the text passes)
    ("rubidium", "Byl objeven v roce 1861 R. Bunsenem a G. Kirchhoffem.", ["byl", "objeven"]),
    ("rubidium", "Objeven v roce 1861.", ["objeven"]),
    ("rubidium", "Bylo objeveno v roce 1861 R. Bunsenem a pojmenováno podle barvy svých čar.", []),
    # An initial does not end the sentence: "Prvek" is still the subject of "pojmenován".
    ("rubidium", "Prvek byl objeven v roce 1861 R. Bunsenem a G. Kirchhoffem a pojmenován podle barvy.", []),
    ("rubidium", "Bylo objeveno v roce 1861 R. Bunsenem a pojmenován podle barvy.", ["pojmenován"]),
    ("rubidium", "Bylo objeveno v roce 1861; pojmenován podle barvy.", ["pojmenován"]),
    # A subject named in one sentence does not carry into the next.
    ("rubidium", "Kov je velmi měkký. Byl izolován roku 1928.", ["byl", "izolován"]),
    ("rubidium", "Kov byl izolován roku 1928.", []),
    ("rubidium", "Oxid Rb2O sloužil k pokusům.", []),
    ("rubidium", "Ze slitiny s cesiem je zhotoven prototyp hodin.", []),
    ("rubidium", "Byl objeven jako oxid v lepidolitu.", ["byl", "objeven"]),
    ("rubidium", "Bylo objeveno roku 1861, v lepidolitu jej nalezl R. Bunsen.", ["jej"]),
    ("rubidium", "Bylo objeveno roku 1861, v lepidolitu ho nalezl R. Bunsen.", []),
    ("rubidium", "Dal jméno skupině.", ["dal"]),
    ("rubidium", "Dalo jméno skupině.", []),
    ("rubidium", "Pod 20 °C je feromagnetický.", ["feromagnetický"]),
    ("rubidium", "Je odolný proti korozi.", ["odolný"]),
    ("rubidium", "Pod 20 °C je feromagnetické.", []),
    ("rubidium", "Je měkký kov, stálý v suchém vzduchu.", []),
    # An adjective followed by its noun is no predicate of the element.
    ("rubidium", "Jeho arsenid je důležitý polovodič.", []),
    ("zlato", "Je znám od pravěku.", ["znám"]),
    ("zlato", "Je známo od pravěku.", []),
    # Masculine and feminine names keep their own forms; the check leaves them alone.
    ("sodík", "Byl objeven v roce 1807, je feromagnetický.", []),
    ("platina", "Byla objevena v Jižní Americe.", []),
]


class CheckerTest(unittest.TestCase):
    def test_cases(self):
        saved = checker.EXCEPTIONS
        try:
            for name, text, exceptions, expected in CASES:
                with self.subTest(name):
                    checker.EXCEPTIONS = {11: exceptions} if exceptions else {}
                    problems = checker.check_text(11, text, REFERENCE)
                    if expected is None:
                        self.assertEqual(problems, [])
                    else:
                        self.assertTrue(any(expected in p for p in problems), problems)
        finally:
            checker.EXCEPTIONS = saved

    def test_gas_densities(self):
        for name, z, (old, new), expected in GAS_CASES:
            with self.subTest(name):
                problems = checker.check_text(z, GAS_TEXTS[z].replace(old, new), GAS_REFERENCE)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(expected in p for p in problems), problems)

    def test_whole_set_limits(self):
        # Only the hard limits fail a set: fluorine's 1003 characters the longest, promethium's text the
        # shortest. A median or a share of short texts is printed and fails nothing, however far it lies
        # from the catalogue's figures.
        cases = [
            # name, lengths of the texts other than 9 and 61, a text's (proton number, length), exit code
            ("every text long: median about 900", 900, None, 0),
            ("every text as short as promethium's", 150, None, 0),
            ("a text as long as fluorine's", 400, (26, 1003), 1),
            ("a text shorter than promethium's", 400, (26, 149), 1),
        ]
        saved = checker.check_text, checker.load_reference
        try:
            checker.check_text = lambda z, text, ref: []
            checker.load_reference = lambda path: {}
            for name, length, odd, code in cases:
                with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                    lengths = {z: length for z in range(1, 104)} | {9: 1003, 61: 150, 104: 144, 105: 0}
                    if odd:
                        lengths[odd[0]] = odd[1]
                    path = pathlib.Path(tmp) / "descriptions.txt"
                    path.write_text("".join(f"{z:03}|{'x' * lengths[z]}\n" for z in range(1, 106)) + "106|-\n",
                                    encoding="utf-8")
                    out = io.StringIO()
                    with contextlib.redirect_stdout(out):
                        self.assertEqual(checker.main(["check_descriptions.py", str(path)]), code, out.getvalue())
                    self.assertIn("median", out.getvalue())
        finally:
            checker.check_text, checker.load_reference = saved

    def test_agreement_with_the_name(self):
        for name, sentence, forms in AGREEMENT_CASES:
            with self.subTest(name=name, sentence=sentence):
                z, opening = OPENINGS[name]
                text = f"{opening} {sentence} Ve sloučeninách má oxidační číslo I."
                problems = checker.check_text(z, text, {})
                reported = [p for p in problems if "masculine" in p]
                # A bare participle ("Objeven v roce 1861.") is also elliptic; that check has cases of its own.
                others = [p for p in problems if "masculine" not in p and "elliptic" not in p]
                self.assertEqual(others, [])
                if forms:
                    self.assertEqual(len(reported), 1, reported)
                    self.assertIn("masculine " + ", ".join(forms) + " ", reported[0])
                else:
                    self.assertEqual(reported, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
