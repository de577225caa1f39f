"""The library under a small browser of the plug-in interface of its own: loaded, given a window, scripted
through its objects' classes, destroyed and let go."""

import unittest

from wine import ROOT, Prefix, named_lines, two_cities_buffer

PROGRAM = ROOT / "build/windows64/bin/npapi_check.exe"


class Npapi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Prefix(PROGRAM)
        # Which the program hands over as an array of the page's.
        (cls.wine.drive / "buffer.bin").write_bytes(two_cities_buffer())

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def test_the_library_draws_answers_scripts_flies_tells_listeners_and_lets_go(self):
        output = self.wine.run(r"C:\orvane\npapi_check.exe")
        lines = named_lines(output)
        # A browser finds the type in the library's version resource, and its three entry points in it.
        self.assertEqual((lines.get("types"), lines.get("loaded")), ("application/x-flash", "yes"), output)
        for call in ("NP_GetEntryPoints", "NP_Initialize", "NPP_New", "NPP_SetWindow", "NPP_GetValue"):
            self.assertEqual(lines.get(call), "0", f"{call}: {output}")
        self.assertEqual((lines.get("offered"), lines.get("name")), ("yes", "OrvanePlugin_"), output)
        # Scripts reach the class tables through the objects' classes, and hear the framework's reasons.
        self.assertEqual(lines.get("point"), "12.5 41.9", output)
        self.assertEqual((lines.get("property"), lines.get("echo")), ("kept", "hello"), output)
        self.assertEqual(lines.get("refused"), "Too many arguments, expected 1.", output)
        self.assertEqual(lines.get("unpacked"), "2", output)
        # The listener hears the event from the message loop, once no script runs any more.
        self.assertEqual(lines.get("listened"), "yes", output)
        self.assertEqual(lines.get("heard"), "1 with 0 values, 0 while a script ran", output)
        # Only the plug-in's own timers move the camera on a flight: it left the first view for Rome.
        self.assertRegex(lines.get("flew", ""), r"^from 1[5-9] to 1[23]$", output)  # Rome is at 12.5
        # It drew in a window of its own, inside the one it was given, and over Italy the land fills it.
        self.assertEqual((lines.get("child"), lines.get("drawn")), ("yes 320x240", "yes"), output)
        self.assertGreater(int(lines["lit"].rstrip("%")), 60, output)
        red, green, blue = map(int, lines["middle"].split())
        self.assertGreater(red + green + blue, 150, output)
        # Its window follows the element's size, and leaves the old window when the element moves.
        self.assertEqual(lines.get("resized"), "200x150", output)
        self.assertEqual(lines.get("moved"), "0", output)
        self.assertEqual(lines.get("children"), "0 in the old window, 1 in the new", output)
        # Once the element has gone, so has its window, and a held object refuses calls.
        self.assertEqual((lines.get("NPP_Destroy"), lines.get("remaining")), ("0", "0"), output)
        self.assertEqual(lines.get("afterwards"), "This object is no longer valid", output)
        # The plug-in let go of every object and freed what it was given; the library unloads.
        self.assertEqual((lines.get("objects"), lines.get("deallocated")), ("0", "1"), output)
        self.assertEqual((lines.get("NP_Shutdown"), lines.get("unloaded")), ("0", "yes"), output)
        self.assertEqual((lines.get("unfreed"), lines.get("misfreed")), ("0", "0"), output)
        self.assertIn("done", output.splitlines())


if __name__ == "__main__":
    unittest.main()
