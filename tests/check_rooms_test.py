#!/usr/bin/env python3
"""The rooms checker on small trees, one fault each, and on the project's own tree."""
import importlib.util
import pathlib
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[1]
spec = importlib.util.spec_from_file_location("check_rooms", ROOT / "tools" / "check_rooms.py")
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)

CASES = [
    # name, file, its text, the finding expected (None: it passes)
    ("an include downwards", "platform/widgets/square.cpp", '#include "platform/design/zoom.h"\n', None),
    ("an include in its own room", "platform/form/builder.cpp", '#include "platform/form/window_kind.h"\n', None),
    ("an include upwards", "platform/design/zoom.cpp", '#include "platform/widgets/face_button.h"\n',
     "a room above platform/design"),
    ("a widget reaching the screen-reader room", "platform/widgets/picture.cpp",
     '#include "platform/a11y/roles.h"\n', "a room above platform/widgets"),
    ("the platform reaching a window", "platform/form/builder.cpp", '#include "ui/main/form1.h"\n',
     "a room above platform/form"),
    ("one window including another", "ui/main/form1.cpp", '#include "ui/about/form2.h"\n',
     "another window's room"),
    ("a window past the catalogue's header", "ui/main/form1.cpp", '#include "catalogue/descriptions.inc"\n',
     "past the catalogue's public header"),
    ("the catalogue with Qt", "catalogue/element_catalogue.cpp", "#include <QString>\n", "includes Qt"),
    ("the catalogue with the standard library", "catalogue/element_catalogue.cpp", "#include <string_view>\n", None),
]


class RoomsTest(unittest.TestCase):
    def test_cases(self):
        for name, file, text, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as tree:
                path = pathlib.Path(tree) / file
                path.parent.mkdir(parents=True)
                path.write_text(text, encoding="utf-8")
                problems = checker.findings(pathlib.Path(tree))
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])

    def test_the_project(self):
        self.assertEqual(checker.findings(ROOT), [])


if __name__ == "__main__":
    unittest.main()
