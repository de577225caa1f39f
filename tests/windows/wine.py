"""Runs the 64-bit twin of the library in a Wine prefix of its own, under a virtual display."""

import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import zlib

ROOT = pathlib.Path(__file__).parents[2]
LIBRARY = ROOT / "dist/windows64/npOrvanePlugin.dll"


class Prefix:
    """A new Wine prefix, with the library, its pack and the given programs copied to C:\\orvane; the library
    registered there if asked."""

    def __init__(self, *programs, registered=False):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="orvane-wine-"))
        self.environment = dict(
            os.environ, WINEPREFIX=str(self.folder), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree=;mshtml="
        )
        # One server for the prefix's whole life, so that each program starts without starting one.
        subprocess.run(["wineserver", "-p"], env=self.environment, check=True)
        self.run("wineboot", "--init")
        self.drive = self.folder / "drive_c/orvane"
        self.drive.mkdir()
        for name in ("npOrvanePlugin.dll", "KyRResource.rrs"):
            shutil.copy(LIBRARY.parent / name, self.drive)
        self.library = r"C:\orvane\npOrvanePlugin.dll"
        for program in programs:
            shutil.copy(program, self.drive)
        if registered:
            self.run("regsvr32", "/s", self.library)

    def run(self, *command, timeout=120):
        """The program's output; Wine's own exit codes say little, so callers check what was printed."""
        # Through a file: the services that Wine starts would hold a pipe open after the program has ended.
        with tempfile.TemporaryFile("w+") as output:
            subprocess.run(
                ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "wine", *command], env=self.environment, stdout=output, stderr=output,
                timeout=timeout,
            )
            output.seek(0)
            return output.read()

    def registry(self, key):
        """The key and all below it as `reg query` lists them, or None when it is missing."""
        with tempfile.TemporaryFile("w+") as output:
            found = subprocess.run(
                ["wine", "reg", "query", key, "/s"], env=self.environment, stdout=output, timeout=60
            )
            output.seek(0)
            return output.read() if found.returncode == 0 else None

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.environment, capture_output=True)
        shutil.rmtree(self.folder, ignore_errors=True)


def named_lines(output):
    """The lines of a check program's output that give a name and then its value, by name."""
    return dict(line.split(" ", 1) for line in output.splitlines() if " " in line)


def two_cities_buffer():
    """A compressed feature buffer of two features, as a page hands one over."""
    cities = {"type": "FeatureCollection", "features": [
        {"type": "Feature", "properties": {"name": name}, "geometry": {"type": "Point", "coordinates": place}}
        for name, place in (("Bern", [7.45, 46.95]), ("Basel", [7.59, 47.56]))
    ]}
    return zlib.compress(json.dumps(cities).encode())
