// Dots, icons, texts and labels.

#include <filesystem>

#include "engine/common/pack_images.h"
#include "engine/common/raw_data_resource.h"
#include "engine/render/features/symbols/atlas.h"
#include "tests/native/camera_fixture.h"

namespace {

using KyC::KyFile;

constexpr Rgb kMagenta{255, 0, 255};

// Gives each test a folder of its own, which is also the resource folder, and an eye that looks
// straight down at 0, 0.
class Symbols : public CameraFixture {
 protected:
  using Settings = std::vector<std::pair<std::string, Script>>;

  Symbols() {
    Look(0, 0, 100'000);  // a pixel is 0.0025 degrees
    // The member folder is declared further down, but members are set up before this body runs.
    KyFile::MkDir(folder);
    KyFile::m_strAppResourcePath = folder;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  Script Dot(double x, double y, double z = 0) {
    const Script style = Create("SimplePointStyle3D").Set("PointColor", magenta).Set("PointSize", 20);
    return Create("GeoPoint3D").Set("Position", Point(x, y, z)).Set("AltitudeMode", 1).Set("Style", style);
  }
  Script Marker(const std::string& text, double x = 0, double y = 0) {
    return Create("GeoMarker")
        .Set("Position", Point(x, y))
        .Set("Text", text)
        .Set("Style", Create("MarkerStyle3D"));
  }
  // Its box is centred on the place, and plain magenta there.
  Script PlainLabel() {
    // The text is a space, so no letters cover the middle of the box. It is not empty, since
    // emptying the text changes how a label is drawn.
    Script label = Create("Label").Set("Text", " ");
    for (const char* name : {"BackBeginColor", "BackMidColor", "BackEndColor"})
      label["Style"].Set(name, magenta);
    // A line that ends at 0, 0 leaves the box on the place itself instead of beside it.
    label["Style"].Set("TractionLineEndPos", Create("Point2d"));
    return label;
  }

  // Writes an icon from the program's own pack out as a file, for the settings that take a path.
  std::string IconFile() {
    KyC::KyRawDataResource pack;
    pack.LoadResource(KyFile::m_strAppDataPath + "/KyRResource.rrs");
    KyFile::Write(folder + "icon.png", pack.Find(KyC::PackImages::kRiseUpIcon)->bytes);
    return folder + "icon.png";
  }

  bool IsMagentaAt(double x, double y, double z = 0) {
    return ColorAt(Paint(), x, y, z).DistanceTo(kMagenta) < 30;
  }

  // Paints before and after the action and counts the pixels that differ by more than 12. A result
  // of 0 means that nothing visible happened.
  int PixelsChangedBy(const std::function<void()>& action) {
    const Picture before = Paint();
    action();
    return Paint().CountDifferences(before, 12);
  }

  // The settings add up: each is compared with the picture the one before it left. Their order in
  // a list therefore matters, for a setting must still have something to change when its turn
  // comes.
  void ExpectEachToShow(const Script& object, const Settings& settings) {
    for (const auto& setting : settings) {
      EXPECT_GT(PixelsChangedBy([&] { object.Set(setting.first, setting.second); }), 10)
          << setting.first << " = " << setting.second;
    }
  }

  const std::string folder = testing::TempDir() + "orvane-symbols-" + std::to_string(getpid()) + "/";
  const Script magenta = Color(255, 0, 255);
  const Script green = Color(0, 255, 0);
};

TEST_F(Symbols, EachSettingOfADotOrMarkerShows) {
  const Script dot = Show(Dot(-0.2, 0))["Geometry"];
  ExpectEachToShow(dot["Style"], {{"PointSize", 12}, {"PointColor", green}});
  ExpectEachToShow(dot, {{"Style", kNull}, {"Style", Create("IconPointStyle3D")}});

  // Accented and Greek letters, in two rows of different length, so that the alignments have a
  // shorter row to move.
  const Script style = Show(Marker("Añejo\nωmega 3"))["Geometry"]["Style"];
  ExpectEachToShow(
      style["TextStyle"],
      {{"FontSize", 24},    {"ForeColor", green}, {"BackColor", magenta},   {"Outline", false},
       {"Shadow", true},    {"Weight", 100},      {"Bold", true},           {"Italic", true},
       {"ItalicAngle", 30}, {"Underline", true},  {"Strikeout", true},      {"FontHeight", 18},
       {"FontWidth", 30},   {"Rotation", 30},     {"CharacterExtraGap", 3}, {"Alignment", 1},
       {"Alignment", 2},    {"Alignment", 3},     {"Alignment", 4},         {"SizeFixed", false}});
  // The text is hidden before the icon, so that both still have something to take away.
  ExpectEachToShow(style, {{"TextStyle", kNull},
                           {"IconColor", green},
                           {"IconScale", 1.5},
                           {"IconPath", IconFile()},
                           {"IconColor", magenta},
                           {"FixedSize", false},
                           {"TextVisible", false},
                           {"IconVisible", false}});
}

TEST_F(Symbols, EachSettingOfALabelShows) {
  const Script label = Show(Dot(0, 0)).Set("Label", Create("Label").Set("Text", "Two\nrows"))["Label"];
  // The eye is 100 km away. A least distance of 110 km hides the label and 90 km brings it back; a
  // greatest distance of 90 km hides it again and 110 km shows it. HasTracktionLine comes after
  // the settings of the line, which could not show without it.
  ExpectEachToShow(label["Style"], {{"BackBeginColor", green},
                                    {"BackMidColor", magenta},
                                    {"BackEndColor", green},
                                    {"BackGranularity", 3},
                                    {"BackGranularity", 1},
                                    {"OutlineWidth", 4},
                                    {"OutlineColor", green},
                                    {"TextMarginX", 20},
                                    {"TextMarginY", 12},
                                    {"TextRowGap", 9},
                                    {"TracktionLineWidth", 3},
                                    {"TractionLineColor", green},
                                    {"TracktionLineType", 1},
                                    {"TractionLineEndPos", Create("Point2d", {-60, 30})},
                                    {"HasTracktionLine", false},
                                    {"Offset", Point(5000, 0)},
                                    {"Opaque", 0.5},
                                    {"SizeFixed", false},
                                    {"MinVisibleDistance", 110'000},
                                    {"MinVisibleDistance", 90'000},
                                    {"MaxVisibleDistance", 90'000},
                                    {"MaxVisibleDistance", 110'000}});
  ExpectEachToShow(label["Style"]["TextStyle"], {{"Bold", true}, {"Rotation", 90}});
  ExpectEachToShow(label, {{"Style", kNull}, {"BKImage", IconFile()}, {"Text", ""}, {"Visible", false}});
}

TEST_F(Symbols, ALabelPointsAtItsGeometry) {
  const double w = 179.8;  // a U that straddles the date line, with its wider arm in the east
  // The line is 0.1° and then 0.3° long, so half its length of 0.4° ends 0.1° up the second
  // stretch, at (0.1, 0.1). In the U the label belongs in the eastern arm, halfway between -179.9
  // and -179.8. The middle of its bounds, at 180°, lies in the opening.
  const std::tuple<Script, double, double> cases[] = {
      {Shape("GeoPolyline3D", {{{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.3, 0}}}), 0.1, 0.1},
      {Shape("GeoPolygon3D", {{{w, -0.05, 0},
                               {-w, -0.05, 0},
                               {-w, 0.05, 0},
                               {-179.9, 0.05, 0},
                               {-179.9, -0.04, 0},
                               {179.82, -0.04, 0},
                               {179.82, 0.05, 0},
                               {w, 0.05, 0}}}),
       -179.85, -0.015}};
  for (const auto& [geometry, x, y] : cases) {
    Show(geometry).Set("Label", PlainLabel());
    Look(x, y, 100'000);
    EXPECT_TRUE(IsMagentaAt(x, y)) << x;
  }
}

TEST_F(Symbols, TheEarthHidesThoseBehindItButCutsNoneThatStandOnIt) {
  const Script style = Show(Dot(0, 0))["Geometry"]["Style"];
  // From 5 metres to 30,000 km, upright and tilted.
  for (const auto& [distance, tilt] : {std::pair{5.0, 0.0}, {300, 85}, {3e6, 60}, {3e7, 0}}) {
    Look(0, 0, distance, tilt);
    const Picture picture = Paint();
    // The place looked at is in the middle of the picture, at (200, 150). A dot of 20 pixels
    // reaches from 140 to 160, so the rows 142 and 157 are near its ends, where ground in front of
    // it would cut it first.
    for (const int y : {142, 150, 157}) EXPECT_LT(picture.At(200, y).DistanceTo(kMagenta), 30) << distance;
  }
  // Without the depth test, the earth must still hide a dot on its far side.
  style.Set("UsingDepthTest", false);
  Look(180, 0, 3e7);
  EXPECT_FALSE(IsMagentaAt(0, 0));
}

TEST_F(Symbols, ASolidInFrontHidesOneThatUsesTheDepthTest) {
  // The pipe floats at 20 km, between the dot on the ground and the eye above it.
  const Script pipe = Shape("GeoPolyline3D", {{{-0.2, 0, 20'000}, {0.2, 0, 20'000}}});
  Show(pipe.Set("AltitudeMode", 1).Set("Style", Create("PipeLineStyle3D").Set("Radius", 3000)));
  const Script style = Show(Dot(0, 0))["Geometry"]["Style"];
  EXPECT_FALSE(IsMagentaAt(0, 0));
  style.Set("UsingDepthTest", false);
  EXPECT_TRUE(IsMagentaAt(0, 0));
}

TEST_F(Symbols, AvoidersGiveWayToEarlierFeaturesAndUpperLayers) {
  const auto avoider = [&](const std::string& text, double x) {
    Script marker = Marker(text, x);
    marker["Style"].Set("IconAvoidance", true);
    return marker;
  };
  const Script first = Show(avoider("First", 0));
  // More than a batch holds, and to both sides of the first.
  const Script crowd = avoider("Later", 0);
  EXPECT_EQ(PixelsChangedBy([&] {
              // The places run from -0.01° to 0.011°. At 0.0025° a pixel that is about four pixels
              // to either side, so every one of them collides with the first.
              for (int i = 0; i < 2100; ++i) Show(crowd.Set("X", (i - 1000) * 1e-5));
            }),
            0);

  KyFile::Write(folder + "lower.geojson", R"({"type": "FeatureCollection", "features": []})");
  const Script lower = globe["Layers"].Call("Add1", folder + "lower.geojson");
  const Script below = Create("Feature").Set("Geometry", avoider("Below", 0.01));
  // This marker is in a layer below the memory layer and gives way although it is new there.
  EXPECT_EQ(PixelsChangedBy([&] { lower.Call("AddFeature", below); }), 0);

  // With the first one hidden its place is free, and one that had given way appears.
  EXPECT_GT(PixelsChangedBy([&] { first.Set("Visible", false); }), 50);
  // At -0.3°, 120 pixels to the west, nothing is in the way, so an avoider is drawn.
  EXPECT_GT(PixelsChangedBy([&] { Show(avoider("Apart", -0.3)); }), 50);

  // Texts give way without being told to, so this one is hidden until TextAvoidance is off.
  const Script style = Show(Marker("Over", 0.02))["Geometry"]["Style"].Set("IconVisible", false);
  ExpectEachToShow(style, {{"TextAvoidance", false}});
}

TEST_F(Symbols, AFontFileServesByItsNameAndForMissingLetters) {
  const std::string font = *KyFile::Read("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  const Script marker = Show(Marker("𝙰𝙱𝙲"))["Geometry"];
  const auto repaintWith = [&](const std::string& bytes) {
    KyFile::Write(folder + "typewriter.ttf", bytes);
    // The text is emptied and set again, so that it is laid out anew with the fonts now in the
    // folder.
    marker.Set("Text", "").Set("Text", "𝙰𝙱𝙲");
  };
  // Half a font file must change nothing. The whole one then supplies the letters that were
  // missing.
  EXPECT_EQ(PixelsChangedBy([&] { repaintWith(font.substr(0, font.size() / 2)); }), 0);
  EXPECT_GT(PixelsChangedBy([&] { repaintWith(font); }), 30);

  // Narrow letters take far more room in a font of fixed width, so each change of font shows. The
  // unknown name must lead back to another font for the third to differ from it.
  marker.Set("Text", "illicit");
  ExpectEachToShow(
      marker["Style"]["TextStyle"],
      {{"FontName", "typewriter"}, {"FontName", "no such font"}, {"FontName", "dejavu sans mono"}});
}

TEST_F(Symbols, BadFilesTextsAndNumbersLeaveTheRestDrawn) {
  const Script marker = Marker("a\xff\xe2\x82");
  marker["Style"].Set("IconPath", "missing.png");
  EXPECT_GT(PixelsChangedBy([&] { Show(marker); }), 30);
  EXPECT_EQ(PixelsChangedBy([&] {
              globe["MemoryLayer"].Call("RemoveAllFeature"), Show(marker.Set("Text", "a\ufffd\ufffd"));
            }),
            0);

  const Script feature =
      Show(Marker(std::string(100'000, 'w'))).Set("Label", Create("Label").Set("Text", "a\nb"));
  const Script style = feature["Geometry"]["Style"];
  const Script labelStyle = feature["Label"]["Style"];
  // Too large, too small, almost nothing and no number at all. Nothing is expected of these
  // pictures but that painting them ends.
  for (const double number : {1e308, -1e308, 1e-30, double{NAN}}) {
    style.Set("IconScale", number);
    for (const char* name : {"FontSize", "Weight", "Rotation", "ItalicAngle", "CharacterExtraGap"}) {
      labelStyle["TextStyle"].Set(name, number);
    }
    for (const char* name : {"OutlineWidth", "TracktionLineWidth", "TextMarginX", "TextRowGap", "Opaque"}) {
      labelStyle.Set(name, number);
    }
    labelStyle.Set("TractionLineEndPos", Create("Point2d", {number, number}));
    Paint();
  }
  // The dot is 40 pixels above the markers and must be drawn as usual after all of this.
  Show(Dot(0, 0.1));
  EXPECT_TRUE(IsMagentaAt(0, 0.1));
}

TEST(Atlas, WhenFullItReusesOnlyWhatNoBatchHolds) {
  using KyC::KyAtlas;
  KyAtlas atlas;
  // One lease more than there are bands, for the sprite that finds no room.
  std::array<KyAtlas::Lease, KyAtlas::kMaxBands + 1> leases;
  const auto find = [&](int sprite) {
    const auto paint = [] { return KyC::KyImageData{1, 1, {0, 0, 0, 0}}; };
    return atlas.Find({{}, sprite}, KyAtlas::kLargestSprite, paint, leases[sprite]);
  };
  // Sprites of the largest size take a band each, so these fill the atlas, and their leases keep
  // them there.
  for (int sprite = 0; sprite < KyAtlas::kMaxBands; ++sprite) ASSERT_TRUE(find(sprite));
  EXPECT_FALSE(find(KyAtlas::kMaxBands));

  // Sprite 3 is still held, so this finds the place it already has.
  const auto freed = find(3);
  leases[3] = {};
  // Giving up the lease frees its band, and the new sprite gets exactly that place. Sprite 3 has
  // then lost it and finds no other.
  EXPECT_EQ(find(KyAtlas::kMaxBands), freed);
  EXPECT_FALSE(find(3));
}

}  // namespace
