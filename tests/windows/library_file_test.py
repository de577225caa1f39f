"""The 32-bit library as browsers find it: its exports, imports and resources. It cannot run here."""

import pathlib
import re
import subprocess
import unittest

import pefile

LIBRARY = pathlib.Path(__file__).parents[2] / "dist/windows/npOrvanePlugin.dll"
ENTRY_POINTS = {
    "DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer", "DllInstall",
    "NP_GetEntryPoints", "NP_Initialize", "NP_Shutdown",
}
SYSTEM_LIBRARIES = {
    "advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "odbc32.dll", "ole32.dll", "oleaut32.dll",
    "opengl32.dll", "user32.dll", "winhttp.dll",
}

# The engine's container instances that the library exports, with the members beyond the copy constructor,
# assignment and destructor that every one of them has. "Self" is the instance, "POSITION" its position.
POINT_ARRAY = ["KyArray()", "Add(KyC::KyPoint3d)", "GetAt(int) const", "operator[](int)", "operator[](int) const",
               "GetData()", "GetSize() const", "SetSize(int)", "InsertAt(int, KyC::KyPoint3d const*, int)",
               "RemoveAt(int, int)", "RemoveAll()", "FreeExtra()"]
FONT_ITEMS = ["KyArray()", "operator[](int)", "operator[](int) const", "GetSize() const", "SetSize(int)",
              "RemoveAll()", "FreeExtra()"]
DOWNLOAD_LIST = ["KyList()", "GetCount() const", "GetHeadPosition() const", "GetNext(POSITION&)",
                 "IsEOF(POSITION) const", "GetTail()", "AddHead(KyC::KyDownloadData* const&)",
                 "AddTail(KyC::KyDownloadData* const&)", "RemoveAt(POSITION)", "RemoveTail()", "RemoveAll()"]
DOWNLOAD_MAP = ["KyMap()", "GetCount() const", "Lookup(KyC::KyString const&, KyC::KyDownloadData*&) const",
                "SetAt(KyC::KyString const&, KyC::KyDownloadData* const&)", "operator[](KyC::KyString const&)",
                "RemoveKey(KyC::KyString const&)", "RemoveAll()", "GetStartPosition() const",
                "IsEOF(POSITION) const", "GetNextAssoc(POSITION&, KyC::KyString&, KyC::KyDownloadData*&) const"]
POINTER_ARRAYS = ["unsigned char", "KyAniBreakPoint", "KyAniKeyFrame", "KyAnimationPage", "KyDataSource", "KyDataset",
                  "KyFeature", "KyGeometry", "KyImageData", "KyLayerTileTerrain", "KyLayerTileTexture", "KyMaterial",
                  "KyMipmapImageData", "KyRenderElement", "KySimpleMesh", "KyTexture", "KyTextureManager"]
POINTER_LISTS = ["Ky3DWindow", "KyDownloadItem", "KyDownloadThread", "KyEditHistoryElem", "KyEditRenderer", "KyFeature",
                 "KyFeatureRenderer", "KyFont", "KyFontTextureItem", "KyGGridTile", "KyGridLevelInfo", "KyParticle",
                 "KyParticleEffector", "KyParticleEmitter", "KyRawData", "KyRulerAreaElem", "KyRulerDistanceElem",
                 "KyRulerHeightElem", "KySLayerParam", "KySMeshUVMoveParam", "KySTerrainParam", "KySocketScene",
                 "KyTexture", "KyViewEnvelopeAnalysisElem", "KyViewport", "KyViewshedAnalysisElem"]


def engine_type(name):
    return name if name[0].islower() else "KyC::" + name


def pointer(name):
    return engine_type(name) + "*"


CONTAINERS = {
    "KyC::KyArray<KyC::KyPoint3d>": POINT_ARRAY,
    "KyC::KyArray<int>": ["KyArray()", "operator[](int)", "GetSize() const", "SetSize(int)"],
    "KyC::KyArray<KyC::KyPoint2d>": ["KyArray()"],
    "KyC::KyArray<KyC::KyFieldAttr>": ["GetSize() const"],
    **{f"KyC::KyArray<{engine_type(name)}>": [] for name in
       ("unsigned char", "unsigned short", "unsigned int", "KyRect2d", "KyString", "KyRoutePoint")},
    "KyC::KyArray<KyC::KyFontItem*>": FONT_ITEMS,
    "KyC::KyArray<KyC::KyGGridTile*>": ["KyArray()"],
    **{f"KyC::KyArray<{pointer(name)}>": [] for name in POINTER_ARRAYS},
    "KyC::KyList<KyC::KyDownloadData*>": DOWNLOAD_LIST,
    "KyC::KyList<KyC::KyRenderer*>": ["GetCount() const", "GetHeadPosition() const", "GetNext(POSITION&) const",
                                      "IsEOF(POSITION) const"],
    "KyC::KyList<KyC::KySAnalysisPoints*>": ["KyList()", "GetHeadPosition() const", "GetNext(POSITION&)",
                                             "IsEOF(POSITION) const", "RemoveAll()"],
    "KyC::KyList<KyC::KyLayer*>": ["GetCount() const"],
    "KyC::KyList<KyC::KyTerrain*>": ["GetCount() const"],
    **{f"KyC::KyList<{pointer(name)}>": [] for name in POINTER_LISTS},
    "KyC::KyList<KyC::KyPoint2d>": [],
    "KyC::KyList<KyC::KyString>": [],
    "KyC::KyMap<KyC::KyString, KyC::KyDownloadData*>": DOWNLOAD_MAP,
    "KyC::KyMap<KyC::KyString, KyC::KyRenderWindow*>": [],
    "KyC::KyMap<unsigned char, KyC::KyRenderWindow*>": [],
    "KyC::KyMap<int, KyC::KyFontItem*>": [],
}


def exported_members(names):
    """Each exported container member, by its instance, as "member(parameters)", positions abbreviated."""
    demangled = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                               text=True, check=True).stdout.splitlines()
    members = {}
    for line in demangled:
        found = re.match(r"^(KyC::Ky(?:Array|List|Map)<.*?>)::(.*)$", line)
        if found:
            instance, member = found.groups()
            member = re.sub(r"std::_List_const_iterator<[^<>]*>|std::_Rb_tree_const_iterator<std::pair<[^<>]*> >",
                            "POSITION", member.replace(instance, "Self"))
            members.setdefault(instance, set()).add(member)
    return members


def resource(pe, kind, number):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind or str(entry.name) == kind:
            for item in entry.directory.entries:
                if item.id == number:
                    data = item.directory.entries[0].data.struct
                    return pe.get_data(data.OffsetToData, data.Size)
    return None


class LibraryFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(str(LIBRARY))

    def test_is_a_32_bit_library_that_needs_only_the_system(self):
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])
        self.assertTrue(self.pe.is_dll())
        imports = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imports, SYSTEM_LIBRARIES)

    def test_exports_its_entry_points_undecorated(self):
        names = {symbol.name.decode() for symbol in self.pe.DIRECTORY_ENTRY_EXPORT.symbols if symbol.name}
        self.assertLessEqual(ENTRY_POINTS, names)

    def test_exports_the_members_of_the_engines_containers(self):
        names = [symbol.name.decode() for symbol in self.pe.DIRECTORY_ENTRY_EXPORT.symbols if symbol.name]
        members = exported_members(names)
        for instance, extra in CONTAINERS.items():
            template = re.match(r"KyC::(\w+)<", instance).group(1)
            every = {f"{template}(Self const&)", "operator=(Self const&)", f"~{template}()"}
            with self.subTest(instance):
                self.assertLessEqual(every | set(extra), members.get(instance, set()))

    def test_version_record(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual(
            (fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS, fixed.ProductVersionLS),
            (0x10000, 0, 0x10000, 0),
        )
        self.assertEqual((fixed.FileFlagsMask, fixed.FileFlags, fixed.FileOS, fixed.FileType), (0x3F, 0, 4, 2))
        tables = [info for info in self.pe.FileInfo[0] if hasattr(info, "StringTable")][0].StringTable
        self.assertEqual([table.LangID for table in tables], [b"040904e4"])
        self.assertEqual(
            {key.decode(): value.decode() for key, value in tables[0].entries.items()},
            {
                "CompanyName": "kelmar",
                "FileDescription": "NOTFOUND",
                "FileVersion": "1.0.0.0",
                "InternalName": "npOrvanePlugin.dll",
                "OriginalFilename": "npOrvanePlugin.dll",
                "ProductName": "OrvanePlugin",
                "ProductVersion": "1.0.0.0",
                "FileExtents": "",
                "FileOpenName": "OrvanePlugin_",
                "MIMEType": "application/x-flash",
            },
        )
        translations = [info for info in self.pe.FileInfo[0] if hasattr(info, "Var")][0].Var[0].entry
        self.assertEqual(translations, {b"Translation": "0x0409 0x04e4"})

    def test_name_manifest_scripts_and_type_library(self):
        # String 100 is the fifth of the block of strings 96 to 111, each a length and UTF-16 text.
        block = resource(self.pe, pefile.RESOURCE_TYPE["RT_STRING"], 7)
        strings, at = [], 0
        while at < len(block):
            length = int.from_bytes(block[at : at + 2], "little")
            strings.append(block[at + 2 : at + 2 + 2 * length].decode("utf-16-le"))
            at += 2 + 2 * length
        self.assertEqual(strings[4], "npOrvanePlugin")
        manifest = resource(self.pe, pefile.RESOURCE_TYPE["RT_MANIFEST"], 2).decode()
        self.assertIn('level="asInvoker" uiAccess="false"', manifest)
        self.assertIn(b"'%APPID%' = s 'FireBreathWin'", resource(self.pe, "REGISTRY", 101))
        self.assertIn(b"ForceRemove 'kelmar.com/OrvanePlugin_'", resource(self.pe, "REGISTRY", 103))
        self.assertTrue(resource(self.pe, "TYPELIB", 1).startswith(b"MSFT"))


if __name__ == "__main__":
    unittest.main()
