"""regsvr32 under Wine: registering writes the control's keys, and unregistering removes just those."""

import unittest

from wine import Prefix

CLASS = "{697E562A-D555-48A1-89C3-3FCFB4629193}"
APPLICATION = "{9E30ADDC-EE47-493E-ACB0-BF9AD945D6F1}"
TYPE_LIBRARY = "{6852DA65-9B24-4DA2-81BE-1FDB5A48F77B}"

# Each key that registering writes, with lines that its listing must hold.
WRITTEN = {
    r"HKCR\AppID" + "\\" + APPLICATION: ["REG_SZ    FireBreathWin"],
    r"HKCR\AppID\npOrvanePlugin.dll": ["AppID    REG_SZ    " + APPLICATION],
    r"HKCR\kelmar.OrvanePlugin.1": ["REG_SZ    NOTFOUND", "REG_SZ    " + CLASS],
    r"HKCR\kelmar.OrvanePlugin": ["REG_SZ    " + CLASS, "REG_SZ    kelmar.OrvanePlugin.1"],
    r"HKCR\CLSID" + "\\" + CLASS: [
        "AppID    REG_SZ    " + APPLICATION,
        "\\InprocServer32\n    (Default)    REG_SZ    C:\\orvane\\npOrvanePlugin.dll\n"
        "    ThreadingModel    REG_SZ    Apartment",
        "\\MiscStatus\\1\n    (Default)    REG_SZ    131473",
        "\\ProgID\n    (Default)    REG_SZ    kelmar.OrvanePlugin.1",
        "\\VersionIndependentProgID\n    (Default)    REG_SZ    kelmar.OrvanePlugin",
        "\\TypeLib\n    (Default)    REG_SZ    " + TYPE_LIBRARY,
        "\\Version\n    (Default)    REG_SZ    1",
        "\\Control\n",
        "\\Programmable\n",
    ],
    r"HKCR\MIME\Database\Content Type\application/x-flash": ["CLSID    REG_SZ    " + CLASS, "Extension    REG_SZ"],
    r"HKCU\Software\MozillaPlugins\kelmar.com/OrvanePlugin_": ["Path    REG_SZ    C:\\orvane\\npOrvanePlugin.dll"],
    r"HKCR\TypeLib" + "\\" + TYPE_LIBRARY: ["OrvanePlugin 1.0 Type Library", "C:\\orvane\\npOrvanePlugin.dll"],
}
KEPT = [r"HKCR\AppID", r"HKCR\CLSID", r"HKCR\MIME\Database\Content Type", r"HKCU\Software\MozillaPlugins"]


class Registration(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = Prefix()

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def test_registering_writes_the_keys_and_unregistering_removes_just_those(self):
        self.assertIn("Successfully registered", self.wine.run("regsvr32", self.wine.library))
        for key, lines in WRITTEN.items():
            listing = self.wine.registry(key)
            self.assertIsNotNone(listing, key)
            for line in lines:
                self.assertIn(line, listing, key)

        self.assertIn("Successfully unregistered", self.wine.run("regsvr32", "/u", self.wine.library))
        for key in WRITTEN:
            self.assertIsNone(self.wine.registry(key), key)
        for key in KEPT:
            self.assertIsNotNone(self.wine.registry(key), key)

    def test_one_user_alone_can_register_it_under_their_own_classes(self):
        self.assertIn("Successfully installed", self.wine.run("regsvr32", "/n", "/i:user", self.wine.library))
        own = r"HKCU\Software\Classes\CLSID" + "\\" + CLASS + r"\InprocServer32"
        self.assertIn("C:\\orvane\\npOrvanePlugin.dll", self.wine.registry(own) or "")
        self.assertIsNone(self.wine.registry(r"HKLM\Software\Classes\kelmar.OrvanePlugin"))
        self.assertIn("Successfully uninstalled", self.wine.run("regsvr32", "/u", "/n", "/i:user", self.wine.library))
        self.assertIsNone(self.wine.registry(r"HKCU\Software\Classes\kelmar.OrvanePlugin"))


if __name__ == "__main__":
    unittest.main()
