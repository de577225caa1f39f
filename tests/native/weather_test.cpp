// Weather, the ocean with its wakes and washes, the grid of latitudes and longitudes, and the status bar.

#include "engine/common/utility.h"
#include "engine/globe/work_space.h"
#include "engine/render/weather/coordinate_text.h"
#include "tests/native/camera_fixture.h"

namespace {

constexpr double kSeaLongitude = -30;  // the middle of the Atlantic
constexpr double kSeaLatitude = 30;

// The tests here judge an effect by painting before and after a change and counting the pixels
// that differ. The count cannot tell what caused a difference, so apart from the change under test
// the scene has to stand still between the two paints.
class Weather : public CameraFixture {
 protected:
  // The pixels that differ by more than a little once `change` is made.
  int ChangedPixels(const std::function<void()>& change, int tolerance = 40) {
    // The first picture has to be taken before the change runs. Callers pass a tolerance of 0 when
    // they mean that not one pixel may differ, and a lower one than 40 for faint effects such as
    // rain.
    const Picture before = Paint();
    change();
    return Paint().CountDifferences(before, tolerance);
  }

  // The frames drawn in three rounds of the timers, once the scene has settled.
  int FramesInThreeTicks() {
    // These two rounds use up frames still owed to whatever the test did before, so the count
    // starts clean. A result of 3 then means that the scene redraws in every round, and 0 that it
    // is idle.
    Tick();
    Tick();
    const int before = window->GetFramesPresented();
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  }

  void LookAtSea(double distance, double tilt = 0) { Look(kSeaLongitude, kSeaLatitude, distance, tilt); }

  // The offsets are in degrees, not metres. At 30 degrees north, 0.001 to the east is about 96 m
  // and 0.4 is about 39 km.
  Script SeaPoint(double east = 0, double north = 0) {
    return Point(kSeaLongitude + east, kSeaLatitude + north);
  }

  void MoveTo(int x, int y) { Send(FB::MouseMoveEvent{x, y}); }
};

TEST_F(Weather, EachSwitchStartsOffAndReadsBackWhatWasWritten) {
  for (const char* name : {"SnowVisible", "RainVisible", "CloudsVisible", "LatLonGridVisible"}) {
    EXPECT_EQ(globe[name], false) << name;
    EXPECT_EQ(globe.Set(name, true)[name], true) << name;
  }
  // The switch on the globe and the grid's own Visible are one setting. The last round of the loop
  // turned it on through the globe, and here it is read through the grid.
  EXPECT_EQ(globe["LatLonGrid"]["Visible"], true);
  // Each read is a new wrapper over the scene's one object.
  for (const char* service : {"Ocean", "StatusBar"}) {
    EXPECT_EQ(globe[service]["Visible"], false) << service;
    globe[service].Set("Visible", true);
    EXPECT_EQ(globe[service]["Visible"], true) << service;
    EXPECT_NE(globe[service], globe[service]) << service;
  }
}

TEST_F(Weather, OnlyTheGridRedrawsAtOnce) {
  // The result is dropped. The call is made for its five rounds of the timers, which leave no
  // frame pending that could be counted against a setting below.
  FramesInThreeTicks();
  const auto framesOfSetting = [&](const char* name) {
    // No timer round runs between the two readings, so only frames presented during the Set itself
    // are counted.
    const int before = window->GetFramesPresented();
    globe.Set(name, true);
    return window->GetFramesPresented() - before;
  };
  EXPECT_EQ(framesOfSetting("LatLonGridVisible"), 1);
  for (const char* name : {"SnowVisible", "RainVisible", "CloudsVisible"})
    EXPECT_EQ(framesOfSetting(name), 0);
}

TEST_F(Weather, WrappersWhoseSceneIsGoneAnswerDefaults) {
  // The values written here are the opposite of, or differ from, the defaults expected below:
  // false against true, 5 against 0, 30 against 0. A wrapper that still answered with what it was
  // given would therefore fail.
  const Script grid = globe["LatLonGrid"].Set("IsDMSCoord", false).Set("MaxDecimalPlace", 5);
  const Script bar = globe["StatusBar"].Set("IsDMSCoord", false).Set("Height", 30);
  const Script ocean = globe["Ocean"];
  const Script place = Point(0, 0);
  // All that the checks use, the point included, is fetched before this reset. Afterwards only the
  // wrappers already held are touched, which is the case under test: a page may keep them longer
  // than the plugin lives.
  plugin.reset();
  for (int cleaners = 0; cleaners < 2; ++cleaners) KyC::KyWorkSpaceCleaner();

  EXPECT_EQ((Values{grid["Visible"], grid["IsDMSCoord"], grid["TextVisible"], grid["LineVisible"],
                    grid["MaxDecimalPlace"]}),
            (Values{false, true, true, true, 0}));
  EXPECT_EQ((Values{bar["Visible"], bar["IsDMSCoord"], bar["Height"], bar["PixelsBetweenTextItem"],
                    bar["TextStyle"], bar.Call("GetTextVisible", 0)}),
            (Values{false, true, 0, 0, kNull, false}));
  // The call has no result to compare. It has to return without reaching for the lost scene, and
  // the wrapper has to go on answering after it.
  ocean.Call("AddShipWake", "a", place, true, 0, 1, 1, 1);
  EXPECT_EQ(ocean["Visible"], false);
}

TEST_F(Weather, RainAndSnowFallNearTheGroundOnlyAndKeepTheSceneDrawing) {
  for (const char* name : {"RainVisible", "SnowVisible"}) {
    // Each round starts by coming down again, because the round before it ended at 1e7.
    LookAtSea(60, 80);
    EXPECT_GT(ChangedPixels([&] { globe.Set(name, true); }, 20), 300) << name;
    EXPECT_EQ(FramesInThreeTicks(), 3) << name;
    // Nothing is set between this picture and the next, only time passes, so the pixels that
    // differ are the fall itself.
    const Picture falling = Paint();
    Wait(0.5);
    EXPECT_GT(Paint().CountDifferences(falling, 20), 300) << name << " moves";

    LookAtSea(1e7);
    // The effect is still on when this begins. Switching it off without changing a single pixel
    // shows that nothing of it was drawn from this distance.
    EXPECT_EQ(ChangedPixels([&] { globe.Set(name, false); }, 0), 0) << name << " from orbit";
    // The check above left the switch off. It has to be on again here, or the zero frames below
    // would only say that an effect that is off does not redraw.
    globe.Set(name, true);
    EXPECT_EQ(FramesInThreeTicks(), 0) << name << " from orbit";
    // Rain left on would go on redrawing near the ground and would hide whether the snow does so
    // by itself.
    globe.Set(name, false);
  }
}

TEST_F(Weather, CloudsCoverTheGlobeAreSeenFromBelowAndDriftNearTheGround) {
  Look(10, 30, 2e7);
  EXPECT_GT(ChangedPixels([&] { globe.Set("CloudsVisible", true); }), 4000);
  EXPECT_EQ(FramesInThreeTicks(), 0);  // from so high the drift is not seen
  Look(0, 45, 2000, 88);               // the layer is over the eye
  // The clouds are still on from the first check, and it is the lower eye that turns 0 frames into
  // 3.
  EXPECT_EQ(FramesInThreeTicks(), 3);
  EXPECT_GT(ChangedPixels([&] { globe.Set("CloudsVisible", false); }), 4000);
}

TEST_F(Weather, TheGridDrawsLinesAndLabelsEachOfWhichCanBeHidden) {
  LookAtSea(3e5);
  const Picture bare = Paint();
  const Script grid = globe.Set("LatLonGridVisible", true)["LatLonGrid"];
  const Picture both = Paint();
  EXPECT_GT(both.CountDifferences(bare, 40), 3000);
  grid.Set("TextVisible", false);
  const Picture lines = Paint();
  // The text is turned back on before the lines go off, so the next picture holds the labels
  // alone.
  grid.Set("TextVisible", true).Set("LineVisible", false);
  const Picture labels = Paint();
  EXPECT_GT(lines.CountDifferences(bare, 40), 2000);
  EXPECT_GT(labels.CountDifferences(bare, 40), 500);
  // If the two switches did nothing, or both hid the same half, these pictures would be alike,
  // though each could still differ enough from the bare one.
  EXPECT_GT(lines.CountDifferences(labels, 40), 2000);
  // The lines are hidden at this point, so the changed pixels can only come from the wording of
  // the labels.
  EXPECT_GT(ChangedPixels([&] { grid.Set("IsDMSCoord", true); }), 200);
  // With both halves hidden the grid's main switch is still on, yet the picture has to equal the
  // bare one exactly.
  grid.Set("TextVisible", false);
  EXPECT_EQ(Paint().CountDifferences(bare, 0), 0);
}

TEST_F(Weather, GridNumbersAreKeptUnchecked) {
  const Script grid = globe["LatLonGrid"];
  // Negative and absurd counts read back as written, so whatever limit is needed has to be applied
  // when the text is made. The last value, 1000, stays in force for the paint below.
  for (const int places : {0, 3, -4, 1000})
    EXPECT_EQ(grid.Set("MaxDecimalPlace", places)["MaxDecimalPlace"], places);
  grid.Set("TextVisible", true);
  globe.Set("LatLonGridVisible", true);
  Paint();  // with a thousand places asked for
}

TEST(CoordinateText, DegreesAreWrittenAsMapsWriteThem) {
  using KyC::KyAxis;
  // The sign goes into the letter, and trailing zeros are dropped, so 30 at two decimals is 30°N.
  // Rounding comes before the letter is chosen: -0.001 becomes 0 and gets none. Longitudes wrap,
  // so 190 - 360 = -170 gives 170°W. In the third case 0.2525 degrees is 15.15 minutes, and 0.15
  // minutes is 9 seconds, hence 15'09". The exact ties 30.25 and 120.5 come out as 30.2 and 120. A
  // negative number of decimals works as 0.
  const std::tuple<double, KyAxis, bool, int, const char*> cases[] = {
      {30, KyAxis::kLatitude, false, 2, "30°N"},
      {-30.25, KyAxis::kLatitude, false, 2, "30.25°S"},
      {-30.25, KyAxis::kLatitude, false, 1, "30.2°S"},
      {120.5, KyAxis::kLongitude, false, 0, "120°E"},
      {-0.001, KyAxis::kLongitude, false, 2, "0°"},
      {190, KyAxis::kLongitude, false, 2, "170°W"},
      {30.2525, KyAxis::kLatitude, true, 0, "30°15'09\"N"},
      {-0.5, KyAxis::kLongitude, true, 4, "0°30'00\"W"},
      {12.345678, KyAxis::kLongitude, false, -3, "12°E"},
  };
  for (const auto& [degrees, axis, dms, decimals, text] : cases)
    EXPECT_EQ(KyC::DegreesText(degrees, axis, dms, decimals), text) << degrees;
  // Short lengths are whole metres, long ones kilometres with one decimal: 12'540 / 1000 = 12.54
  // becomes 12.5. A small negative length such as -0.2 rounds to 0 and loses its minus sign.
  EXPECT_EQ(KyC::LengthText(850.4), "850 m");
  EXPECT_EQ(KyC::LengthText(-0.2), "0 m");
  EXPECT_EQ(KyC::LengthText(12'540), "12.5 km");
}

TEST_F(Weather, TheStatusBarTellsWhereThePointerIsAndHowHighTheEyeIs) {
  LookAtSea(1e6);
  const Script bar = globe["StatusBar"];
  EXPECT_GT(ChangedPixels([&] { bar.Set("Visible", true); }), 500);
  EXPECT_GT(ChangedPixels([&] { MoveTo(200, 150); }), 100);  // the pointer comes onto the globe
  EXPECT_GT(ChangedPixels([&] { MoveTo(150, 100); }), 50);
  EXPECT_GT(ChangedPixels([&] { bar.Set("IsDMSCoord", false); }), 50);
  // Each item is hidden and left hidden, so after four rounds the bar has no text. The check of
  // the empty bar below depends on that.
  for (int item = 0; item < 4; ++item) {
    EXPECT_EQ(bar.Call("GetTextVisible", item), true) << item;
    EXPECT_GT(ChangedPixels([&] { bar.Call("SetTextVisible", item, false); }), 50) << item;
    EXPECT_EQ(bar.Call("GetTextVisible", item), false) << item;
  }
  // The valid items are 0 to 3. Outside them a write is ignored and a read answers false, and the
  // write must not bring a hidden item back either.
  for (const int index : {-1, 4, 1 << 30}) {
    bar.Call("SetTextVisible", index, true);
    EXPECT_EQ(bar.Call("GetTextVisible", index), false) << index;
  }
  // Both points lie in row 295, near the bottom of the 300 rows, where the bar is. With no text
  // left they have the same colour.
  EXPECT_EQ(Paint().At(100, 295).DistanceTo(Paint().At(300, 295)), 0);  // an empty bar
}

TEST_F(Weather, StatusBarNumbersAreKeptAsTheirTypes) {
  const Script bar = globe["StatusBar"];
  EXPECT_EQ(bar.Set("Height", 24.5)["Height"], 24.5);
  // The height is kept as a float, so 0.3 returns as the nearest float widened to double, which is
  // not the double 0.3. The 24.5 above is exact in both types.
  EXPECT_EQ(bar.Set("Height", 0.3)["Height"], static_cast<double>(0.3f));
  for (const char* name : {"PixelsBetweenTextItem", "TextToStartPixels", "TextToEndPixels"})
    EXPECT_EQ(bar.Set(name, -7)[name], -7) << name;
  // The three spacings of -7 are still set when this bar is painted.
  bar.Set("Visible", true).Set("Height", 1e9);
  Paint();  // a bar taller than the window fills it
}

TEST_F(Weather, TheStatusBarLendsItsTextStyleAndCopiesOneItIsGiven) {
  LookAtSea(1e6);
  const Script bar = globe["StatusBar"].Set("Visible", true);
  const Script lent = bar["TextStyle"];
  EXPECT_NE(lent, bar["TextStyle"]);
  // The lent style is the bar's own: a change made through it shows in the bar without being
  // assigned back.
  EXPECT_GT(ChangedPixels([&] { lent.Set("FontSize", 20); }), 300);
  EXPECT_EQ(bar["TextStyle"]["FontSize"], 20);

  const Script given = Create("TextStyle").Set("FontSize", 9);
  bar.Set("TextStyle", given);
  // This comes after the assignment on purpose. The bar holds a copy, so it still reads 9.
  given.Set("FontSize", 30);
  EXPECT_EQ(bar["TextStyle"]["FontSize"], 9);
  // Null is ignored rather than taken as a wish to remove or reset the style, so neither the
  // picture nor the font size changes.
  EXPECT_EQ(ChangedPixels([&] { bar.Set("TextStyle", kNull); }, 0), 0);
  EXPECT_EQ(bar["TextStyle"]["FontSize"], 9);
}

TEST_F(Weather, AWakeAndAWashFoamOnTheSeaAndGoByNameThroughAnyWrapper) {
  LookAtSea(800);
  const Script ocean = globe["Ocean"].Set("Visible", true);
  const Picture calm = Paint();
  ocean.Call("AddShipWake", "ship", SeaPoint(), true, 45, 10, 300, 20);
  const Picture wake = Paint();
  EXPECT_GT(wake.CountDifferences(calm, 60), 800);
  // This wrapper is a new one, not the one the wake was added through. The wake is found by its
  // name in the ocean that the wrappers share.
  globe["Ocean"].Call("UpdateShipWake", "ship", SeaPoint(0.001, 0));
  EXPECT_GT(Paint().CountDifferences(wake, 60), 300);
  globe["Ocean"].Call("RemoveShipWake", "ship");
  // The exact match needs a calm sea that looks the same in every paint. It also shows that the
  // removed wake leaves no foam behind.
  EXPECT_EQ(Paint().CountDifferences(calm, 0), 0);

  ocean.Call("AddShipWake", "hidden", SeaPoint(), false, 45, 10, 300, 20);
  // A wash given no place is not drawn, and neither is a wake added with false as its third
  // argument. The name stays usable: adding "rotor" again with a place shows it.
  ocean.Call("AddRotorWash", "rotor", kNull, 40, 80);
  EXPECT_EQ(Paint().CountDifferences(calm, 0), 0);
  ocean.Call("AddRotorWash", "rotor", SeaPoint(), 40, 80);
  const Picture washed = Paint();
  EXPECT_GT(washed.CountDifferences(calm, 60), 400);
  ocean.Call("UpdateRotorWash", "rotor", SeaPoint(), 80);
  EXPECT_GT(Paint().CountDifferences(washed, 60), 400);
  ocean.Call("RemoveAllRotorWash");
  EXPECT_EQ(Paint().CountDifferences(calm, 0), 0);
}

TEST_F(Weather, TheSeaMeetsTheSkyWithoutASeamAtTheHorizon) {
  globe["Ocean"].Set("Visible", true);
  for (const double heading : {0, 85, 200}) {
    Look(-25, 50, 700, 82, heading);
    const Picture picture = Paint();
    // A seam is a row that stands out from the rows on both sides of it.
    for (const int x : {100, 200, 300}) {
      // The bounds keep the rows above and below inside the 300 rows of the picture.
      for (int y = 1; y + 1 < 300; ++y) {
        const Rgb row = picture.At(x, y);
        // Both neighbours have to differ. An ordinary edge, such as sea against sky, differs from
        // one neighbour only and passes, while a single odd row between two like ones fails.
        EXPECT_FALSE(row.DistanceTo(picture.At(x, y - 1)) > 40 && row.DistanceTo(picture.At(x, y + 1)) > 40)
            << "heading " << heading << " at " << x << ", " << y << ": " << row;
      }
    }
  }
}

TEST_F(Weather, TheWakesNearestTheEyeFoamWhenThereAreMoreThanTheSeaShows) {
  LookAtSea(800);
  const Script ocean = globe["Ocean"].Set("Visible", true);
  // Nine wakes, some 39 km away, are added first. If places went to whoever came first, they would
  // be taken before the near wake arrives as the tenth.
  for (const char* far : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
    ocean.Call("AddShipWake", far, SeaPoint(0.4, 0), true, 45, 10, 300, 20);
  const Picture farOnly = Paint();
  ocean.Call("AddShipWake", "near", SeaPoint(), true, 45, 10, 300, 20);
  EXPECT_GT(Paint().CountDifferences(farOnly, 60), 800);
}

TEST_F(Weather, WakeNamesReachTheOceanInTheDefaultCodePage) {
  LookAtSea(800);
  const Script ocean = globe["Ocean"].Set("Visible", true);
  const Picture calm = Paint();
  // The first function marks text with a "#", the second leaves it as it is, so a name that went
  // through the first can be told from one that did not.
  const KyC::KyCodePage marked{[](const KyC::KyString& text) { return "#" + text; },
                               [](const KyC::KyString& text) { return text; }};
  // The engine is given a pointer to a local object, so it has to be taken back before the test
  // ends. Here it is taken back right after the one call that should see it.
  KyC::KyUtility::SetDefaultCodePage(&marked);
  ocean.Call("AddShipWake", "ship", SeaPoint(), true, 45, 10, 300, 20);
  KyC::KyUtility::SetDefaultCodePage(nullptr);
  // Without the marking code page this name stays "ship", and the ocean knows the wake as "#ship".
  // Nothing is removed, and the foam is still there in the next check.
  ocean.Call("RemoveShipWake", "ship");
  EXPECT_GT(Paint().CountDifferences(calm, 60), 800);
  ocean.Call("RemoveShipWake", "#ship");
  EXPECT_EQ(Paint().CountDifferences(calm, 0), 0);
}

TEST_F(Weather, TheOceanTakesNoNumbersItCannotDraw) {
  LookAtSea(800);
  const Script ocean = globe["Ocean"].Set("Visible", true);
  // No picture is compared in this test. It passes by getting through both paints after NaN,
  // negative and huge numbers were handed over.
  const double nan = std::nan("");
  ocean.Call("AddShipWake", "a", SeaPoint(), true, nan, 10, 300, 20);
  ocean.Call("AddShipWake", "b", SeaPoint(), true, 0, -1e300, -5, 0);
  ocean.Call("AddRotorWash", "c", Point(nan, 0), 40, 80);
  ocean.Call("AddRotorWash", "d", SeaPoint(), -1, -1 << 30);
  Paint();
  LookAtSea(1e7);
  Paint();  // too high for waves
}

}  // namespace
