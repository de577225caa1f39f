"""Runs QtWebKit, with the test plug-in on its plug-in path, in a screen of its own."""

import os
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLUGIN_FOLDER = ROOT / "build" / "npapi" / "npapi"


def open_page(page, seconds=30):
    """The lines that the page reported, and what the browser said on its error stream."""
    environment = dict(
        os.environ,
        QTWEBKIT_PLUGIN_PATH=str(PLUGIN_FOLDER),
        QT_QPA_PLATFORM="xcb",
    )
    command = [
        "xvfb-run", "-a", "-s", "-screen 0 1024x768x24",
        "/usr/bin/python3", str(pathlib.Path(__file__).with_name("qtwebkit_page.py")), str(page), str(seconds),
    ]
    ran = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=seconds + 60)
    return ran.stdout.splitlines(), ran.stderr
