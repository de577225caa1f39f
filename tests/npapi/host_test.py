"""The plug-in interface's host under QtWebKit: events with their values, listeners that go, bytes from the
page, timers that carry a flight, and objects that refuse calls once their element has gone."""

import json
import tempfile
import pathlib
import unittest
import zlib

from browser import open_page

PAGE = """<!doctype html>
<body style="margin: 0">
<embed id="plugin" type="application/x-flash" width="400" height="300">
<script>
var BUFFER = %(buffer)s;
var plugin = document.getElementById("plugin");
function outcome(action) {
  try { action(); return "returned"; } catch (error) { return "threw"; }
}

var type = navigator.mimeTypes["application/x-flash"];
report("type " + type.description + " of " + type.enabledPlugin.name);

var heard = [];
function moved(x, y, longitude, latitude) { heard.push([x, y, longitude, latitude].join(" ")); }
function never() { heard.push("a removed listener"); }
plugin.addEventListener("FireSceneMouseMove", moved, false);
plugin.attachEvent("ontest", never);
plugin.detachEvent("ontest", never);
plugin.FireSceneMouseMove(3, 4, 5.5, 6.5);
plugin.testEvent();
report("heard at once " + heard.length);

var globe = plugin.Globe;
report("typed array " + globe.UncompressBufferToFeatures(new Uint8Array(BUFFER)).Count);
report("array " + globe.UncompressBufferToFeatures(BUFFER).Count);
report("no bytes " + globe.UncompressBufferToFeatures({}));

var rome = plugin.CreatePoint3d();
rome.SetValue(12.5, 41.9, 0);
var before = globe.CameraState.Longitude;
globe.FlyToPosition1(rome, 0, 0, 45, 2000000);
var started = new Date().getTime();

function afterFlight() {
  var longitude = globe.CameraState.Longitude;
  if (Math.abs(longitude - 12.5) > 0.01 && new Date().getTime() - started < 20000) {
    setTimeout(afterFlight, 100);
    return;
  }
  report("heard " + heard.join(";"));
  report("flew from " + Math.round(before) + " to " + Math.round(longitude));
  var points = plugin.CreatePoint3ds();
  plugin.parentNode.removeChild(plugin);
  setTimeout(function () {
    report("after removal " + outcome(function () { return points.Count; }));
    report.done();
  }, 200);
}
setTimeout(afterFlight, 100);
</script>
"""


class Host(unittest.TestCase):
    def test_events_bytes_timers_and_invalidation(self):
        city = {"type": "FeatureCollection", "features": [
            {"type": "Feature", "properties": {"name": name}, "geometry": {"type": "Point", "coordinates": place}}
            for name, place in (("Bern", [7.45, 46.95]), ("Basel", [7.59, 47.56]))
        ]}
        buffer = list(zlib.compress(json.dumps(city).encode()))
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "host.html"
            page.write_text(PAGE % {"buffer": json.dumps(buffer)})
            lines, errors = open_page(page, seconds=40)
        # The browser knows the library by the name and the description of its type, which it lowercases.
        self.assertEqual(lines[0], "type notfound of OrvanePlugin_", errors)
        self.assertEqual(lines[1:5], ["heard at once 0", "typed array 2", "array 2", "no bytes null"], errors)
        # The listener that was taken away hears nothing; the other hears the event with its values.
        self.assertEqual(lines[5], "heard 3 4 5.5 6.5", errors)
        self.assertRegex(lines[6], r"^flew from 1[5-9] to 1[23]$", errors)
        self.assertEqual(lines[7:], ["after removal threw"], errors)


if __name__ == "__main__":
    unittest.main()
