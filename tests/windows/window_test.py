"""The Windows platform's window under Wine: an OpenGL 3.3 context that draws, and timers as messages."""

import unittest

from wine import ROOT, Prefix

PROGRAM = ROOT / "build/windows64/bin/window_check.exe"


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Prefix(PROGRAM)

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def test_a_child_window_draws_with_opengl_and_hears_its_timer(self):
        output = self.wine.run(r"C:\orvane\window_check.exe")
        self.assertEqual(output.split("\n")[:3], ["pixel 0 255 0", "timer 7", "size 160 120"], output)


if __name__ == "__main__":
    unittest.main()
