"""Wine's JScript drives the object model: through new ActiveXObject, as a page's script would, and as the
script of a page that holds the control, also when the control is shown in a window and so has a globe."""

import shutil
import unittest

from wine import ROOT, Prefix

PROGRAM = ROOT / "build/windows64/bin/script_check.exe"
OLD_SCRIPT = ROOT / "tests/everywhere/object_model.js"

SCRIPT = r"""
var plugin = new ActiveXObject("kelmar.OrvanePlugin");
function say(line) { WScript.Echo(line); }
function failure(action) { try { action(); return "no error"; } catch (e) { return e.message; } }

var points = plugin.CreatePoint3ds();
points.Add(1, 2, 3);
points.Add("4", 5, 6);
say("count " + points.Count);
say("echo " + plugin.echo("x"));
say("bad argument " + failure(function () { points.Add({}, 1, 2); }));
say("too many " + failure(function () { plugin.echo(1, 2); }));
var point = plugin.CreatePoint2d();
point.SetValue(3, 4);
say("point " + point.X + "," + point.Y + " " + point);
point.note = "hello";
say("attribute " + point.note + " " + typeof point.nothing);
point.itself = point;
say("same object " + (point.itself === point) + " " + (plugin.CreatePoint2d() === point));
var add = points.Add;
add(7, 8, 9);
say("method read " + points.Count);
say("done");
"""

EXPECTED = [
    "count 2",
    "echo x",
    "bad argument Invalid argument conversion from object to double at index 1",
    "too many Too many arguments, expected 1.",
    "point 3,4 <JSAPI-Auto Javascript Object>",
    "attribute hello undefined",
    "same object true false",
    "method read 3",
    "done",
]

# Paths come from scripts in UTF-8, and name files under a folder whose name is not ASCII: a layer's GeoJSON file,
# a GeoPackage copy of its dataset, and a workspace that names the file. JScript reads the escapes.
PATHS_SCRIPT = r"""
var globe = plugin.Globe;
var folder = 'C:\\orvane\\Z\u00fcrich\\';
var street = folder + 'stra\u00dfe.geojson';
var church = 'Gro\u00dfm\u00fcnster';
globe.MemoryLayer.AddFeature(plugin.CreateFeature()).Name = church;
report('layer written ' + globe.MemoryLayer.SaveAs(street));
var layer = globe.Layers.Add1(street);
report('layer read ' + (layer.Caption == 'stra\u00dfe') + ' ' + (layer.GetFeatureByIndex(0).Name == church));
var dataset = globe.DataManager.AddFileDataset(street);
report('dataset ' + (dataset.Name == 'stra\u00dfe'));
report('package written ' + dataset.SaveAs(folder + 'b\u00e4che.gpkg'));
var copy = globe.DataManager.AddFileDataset(folder + 'b\u00e4che.gpkg');
report('package read ' + (copy.GetFeatureByIndex(0).Name == church));
globe.SaveAsWorkSpace(folder + 'sc\u00e8ne.json');
globe.Layers.RemoveAll();
report('workspace read ' + globe.OpenWorkSpace(folder + 'sc\u00e8ne.json') + ' ' + globe.Layers.Count + ' ' +
       (globe.Layers.Item(0).Caption == 'stra\u00dfe'));
report('done');
report.done();
"""

PATHS_EXPECTED = [
    "layer written true",
    "layer read true true",
    "dataset true",
    "package written true",
    "package read true",
    "workspace read true 1 true",
    "done",
]


class Scripting(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Prefix(PROGRAM, registered=True)

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def test_a_script_makes_and_uses_objects_and_hears_the_frameworks_errors(self):
        (self.wine.drive / "script.js").write_text(SCRIPT)
        output = self.wine.run("cscript", "//nologo", r"C:\orvane\script.js")
        self.assertEqual(output.split(), " ".join(EXPECTED).split(), output)

    def test_the_old_script_reports_what_it_reports_in_the_other_browsers(self):
        shutil.copy(OLD_SCRIPT, self.wine.drive)
        output = self.wine.run(r"C:\orvane\script_check.exe", r"C:\orvane\object_model.js")
        expected = (ROOT / "tests/everywhere/expected.txt").read_text().splitlines()
        self.assertEqual(output.splitlines(), expected, output)

    def test_a_script_writes_and_reads_files_under_a_folder_whose_name_is_not_ascii(self):
        (self.wine.drive / "paths.js").write_text(PATHS_SCRIPT)
        output = self.wine.run(r"C:\orvane\script_check.exe", "--in-window", r"C:\orvane\paths.js")
        self.assertEqual(output.splitlines(), PATHS_EXPECTED, output)
        # Named as the script spelt them, which Wine keeps in UTF-8.
        written = sorted(file.name for file in (self.wine.drive / "Zürich").iterdir())
        self.assertEqual(written, ["bäche.gpkg", "scène.json", "straße.geojson"])


if __name__ == "__main__":
    unittest.main()
