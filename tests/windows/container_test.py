"""The control inside Wine's ATL container: made by its name, activated in a window, and drawn."""

import unittest

from wine import ROOT, Prefix, named_lines, two_cities_buffer

PROGRAM = ROOT / "build/windows64/bin/container_check.exe"


class Container(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Prefix(PROGRAM, registered=True)
        # Which the program hands over as a safe array of bytes.
        (cls.wine.drive / "buffer.bin").write_bytes(two_cities_buffer())

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def test_the_control_draws_hears_input_flies_unpacks_a_safe_array_and_lets_the_library_unload(self):
        output = self.wine.run(r"C:\orvane\container_check.exe")
        lines = named_lines(output)
        self.assertEqual((lines.get("made"), lines.get("drawn")), ("yes", "yes"), output)
        # The listener hears the double click after the message that brought it: button, keys, x and y.
        self.assertEqual((lines.get("listened"), lines.get("heard")), ("yes", "1 with 4 values"), output)
        # A container's sink hears it too, through the connection point of the source interface that the
        # class description names; and the browser may let scripts call the control.
        self.assertEqual(lines.get("source"), "{E5540D8B-B0BD-439D-A095-8E36BEF1FFBD}", output)
        self.assertEqual(lines.get("interfaces"), "yes yes", output)
        self.assertEqual(lines.get("class"), "FBControl0: OrvanePlugin Control Class", output)
        self.assertEqual(lines.get("library"), "OrvanePluginLib: OrvanePlugin 1.0 Type Library", output)
        self.assertEqual((lines.get("connected"), lines.get("sink"), lines.get("safe")),
                         ("yes", "heard 1", "for scripts yes"), output)
        self.assertEqual(lines.get("unpacked"), "2", output)
        # Only the control's timers move the camera on a flight: it left the first view for Rome.
        self.assertRegex(lines.get("flew", ""), r"^from 1[5-9] to 1[23]$", output)  # Rome is at 12.5
        # The wheel brings the camera nearer, a drag to the east pulls the earth along, an arrow key pans north.
        self.assertEqual((lines.get("wheel"), lines.get("drag"), lines.get("up")), ("nearer", "west", "key north"),
                         output)
        self.assertEqual(lines.get("offered"), "key taken north", output)
        # Scrolled partly out of view, only what the clip leaves shows; in view again, all of it.
        self.assertRegex(lines.get("clipped", ""), r"^to 0 100 [1-9][0-9]+ [1-9][0-9]+, then whole$", output)
        # Over Italy the land fills the picture.
        self.assertGreater(int(lines["lit"].rstrip("%")), 60, output)
        red, green, blue = map(int, lines["middle"].split())
        self.assertGreater(red + green + blue, 150, output)
        self.assertEqual(lines.get("window"), "after hiding hidden", output)
        # Once nothing of it is in use, COM lets the library go; its engine shuts down and the process ends.
        self.assertEqual(lines.get("unloaded"), "yes", output)
        self.assertIn("done", output.splitlines())


if __name__ == "__main__":
    unittest.main()
