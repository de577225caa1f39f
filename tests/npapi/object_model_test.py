"""QtWebKit loads the plug-in library and scripts it, as an old page would."""

import pathlib
import unittest

from browser import ROOT, open_page

HERE = pathlib.Path(__file__).parent


class ObjectModel(unittest.TestCase):
    def test_the_old_script_runs_as_in_the_other_browsers(self):
        lines, errors = open_page(HERE / "object_model.html")
        expected = (ROOT / "tests" / "everywhere" / "expected.txt").read_text().splitlines()
        self.assertEqual(lines, expected, errors)


if __name__ == "__main__":
    unittest.main()
