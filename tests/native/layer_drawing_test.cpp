// What a layer draws, and when.

#include "tests/native/camera_fixture.h"

namespace {

constexpr Rgb kMagenta{255, 0, 255};

// Most tests here show squares in the memory layer, change one thing and then look at a single
// pixel after a tick. The view is straight down from 100 km, where one pixel covers about 276
// metres.
class LayerDrawing : public CameraFixture {
 protected:
  LayerDrawing() { Look(0, 0, 100'000); }

  // A plain square of 0.1 degrees, some 40 pixels across.
  Script Square(double x, double y, const Script& color) {
    // Without an outline, the pixels have the fill colour or that of what lies behind it.
    const Script style = Create("SimplePolygonStyle3D").Set("FillColor", color).Set("OutlineVisible", false);
    const double r = 0.05;
    return Shape("GeoPolygon3D",
                 {{{x - r, y - r, 0}, {x + r, y - r, 0}, {x + r, y + r, 0}, {x - r, y + r, 0}}})
        .Set("Style", style);
  }
  Script Square(double x = 0, double y = 0) { return Square(x, y, Color(255, 0, 255)); }

  // After the timers alone, so a change that asks for no frame is not seen.
  Rgb Seen(double x = 0, double y = 0) {
    Tick();
    return ColorAt(Picture(*window), x, y);
  }
  // The tolerance leaves room for shading, while the sea and the other colours used here are much
  // further from magenta.
  bool Shows(double x = 0, double y = 0) { return Seen(x, y).DistanceTo(kMagenta) < 40; }

  const Script layer = globe["MemoryLayer"];
};

TEST_F(LayerDrawing, EveryWayOfHidingAFeatureShowsAtTheNextTick) {
  // The layer's own switch has to come last, because nothing turns it on again. The move of 0.2
  // degrees is enough, as the square reaches 0.05 from its middle. The loose folder hides the
  // feature by taking it out of the layer.
  const std::pair<const char*, std::function<void(const Script&)>> ways[] = {
      {"feature", [&](const Script& feature) { feature.Set("Visible", false); }},
      {"deleted", [&](const Script& feature) { feature.Call("Delete"); }},
      {"removed", [&](const Script& feature) { layer.Call("RemoveFeatureByID", feature["ID"]); }},
      {"no geometry", [&](const Script& feature) { feature.Set("Geometry", kNull); }},
      {"moved", [&](const Script& feature) { feature["Geometry"].Call("MoveXY", 0.2, 0); }},
      {"borrowed style", [&](const Script& feature) { feature["Geometry"]["Style"].Set("Fill", false); }},
      {"highlighted", [&](const Script& feature) { feature.Set("HighLight", true); }},
      {"loose folder",
       [&](const Script&) { Create("FeatureFolder").Set("Features", layer.Call("GetAllFeatures")); }},
      {"layer", [&](const Script&) { layer.Set("Visible", false); }},
  };
  for (const auto& [name, hide] : ways) {
    const Script feature = Show(Square());
    // Checked before the change as well, so that a square that was missing from the start cannot
    // pass as hidden.
    EXPECT_TRUE(Shows()) << name;
    hide(feature);
    EXPECT_FALSE(Shows()) << name;
    layer.Call("RemoveAllFeature");
  }
}

TEST_F(LayerDrawing, EachLimitHidesBeyondItAndNotWithin) {
  Show(Square());
  // The eye is 100,000 metres up and the square about 40 pixels wide, so the first number of each
  // row lets it through and the second does not. For a maximum the first is the larger, for a
  // minimum the smaller.
  const std::tuple<const char*, double, double> limits[] = {
      {"MaxVisibleAltitude", 110'000, 90'000},       {"MinVisibleAltitude", 90'000, 110'000},
      {"ObjectMaxVisibleDistance", 110'000, 80'000}, {"ObjectMinVisibleDistance", 80'000, 110'000},
      {"ObjectMaxVisiblePixelSize", 80, 30},         {"ObjectMinVisiblePixelSize", 30, 80}};
  for (const auto& [name, within, beyond] : limits) {
    layer.Set(name, within);
    EXPECT_TRUE(Shows()) << name;
    layer.Set(name, beyond);
    EXPECT_FALSE(Shows()) << name;
    // -1 lifts the limit, so the next one is tried alone.
    layer.Set(name, -1);
    EXPECT_TRUE(Shows()) << name;
  }

  // In the tilted view the second square is further off. Both show until just the nearest range is
  // asked for, which leaves the first.
  Show(Square(0, 0.6));
  Look(0, 0, 25'000, 65);
  EXPECT_TRUE(Shows(0, 0.6));
  layer.Set("OnlyShowMostNearRange", true);
  EXPECT_TRUE(Shows() && !Shows(0, 0.6));
}

TEST_F(LayerDrawing, DistancesCountFromAboveAWideShapeAndFromARoof) {
  const Script feature = Show(Square());
  Look(0, 0, 600);
  // The eye is 600 metres above a square 11 km wide. If being within its bounds counted as
  // distance 0, the minimum of 100 would hide it, and the maximum of 100 below would not.
  layer.Set("ObjectMinVisibleDistance", 100);
  EXPECT_TRUE(Shows());
  layer.Set("ObjectMinVisibleDistance", 0).Set("ObjectMaxVisibleDistance", 100);
  EXPECT_FALSE(Shows());

  Look(0, 0, 100'000);
  layer.Set("ObjectMaxVisibleDistance", 50'000);
  const Rgb sea = Seen();
  // The raised roof is 100 - 70 = 30 km from the eye, within the limit of 50, while the ground at
  // 100 km is not. The square had been hidden, so the sea was seen there before.
  feature["Geometry"].Set("ExtrudeStyle", Create("ExtrudeStyle").Set("ExtrudeValue", 70'000));
  EXPECT_GT(Seen().DistanceTo(sea), 60);
}

TEST_F(LayerDrawing, TheLastPolygonAddedIsOnTopWhateverItsIdAndHoweverManyLieBetween) {
  // The two squares are shifted by 0.02 in opposite ways, so both cover the middle, and its colour
  // tells which is on top.
  const Script first = Show(Square(0.02, 0.02));
  const Script filler = Create("GeoPoint3D");
  Show(Square(-0.02, -0.02, Color(0, 255, 0)));
  // The points lie 5 degrees away, far out of the picture. They just fill the layer between the
  // two squares.
  for (int i = 0; i < 2100; ++i) Show(filler.Set("X", i % 2 ? -5 : 5).Set("Y", i % 2 ? -5 : 5));
  EXPECT_FALSE(Shows());
  layer.Call("RemoveFeatureByID", first["ID"]);
  layer.Call("AddFeature", first);
  EXPECT_TRUE(Shows());
}

TEST_F(LayerDrawing, OpacityBlendsAndAHighlightStyleTakesOver) {
  const Rgb sea = Seen();
  const Script feature = Show(Square().Set("HighLightStyle", Square(0, 0, Color(255, 255, 0))["Style"]));
  layer.Set("Opaque", 50);
  // At 50 percent each component is the mean of sea and magenta, and magenta has no green to add.
  EXPECT_LT(Seen().DistanceTo({(sea.red + 255) / 2, sea.green / 2, (sea.blue + 255) / 2}), 20);
  // Back to full, or the highlight colour would be blended with the sea as well.
  layer.Set("Opaque", 100);
  feature.Set("HighLight", true);
  EXPECT_LT(Seen().DistanceTo({255, 255, 0}), 40);
}

TEST_F(LayerDrawing, ALaterLayerCoversAnEarlierOne) {
  // The process number keeps test runs at the same time from writing to one file.
  const std::string path = testing::TempDir() + "orvane_square_" + std::to_string(getpid());
  const Script layers = globe["Layers"];
  for (const Script& color : {Color(0, 255, 0), Color(255, 0, 255)}) {
    Show(Square(0, 0, color));
    layer.Call("SaveAs", path);
    // Empties the memory layer, so what shows in the end comes from the added layers. The second
    // pass then saves magenta under the same path, and the green layer must have its own square by
    // that time.
    layer.Call("RemoveAllFeature");
    layers.Call("Add1", path);
  }
  std::remove(path.c_str());
  EXPECT_TRUE(Shows());
  layers.Call("MoveUp", 1);
  EXPECT_FALSE(Shows());
}

TEST_F(LayerDrawing, FeaturesStayDrawnAndEditableWhenTheirBatchIsSplit) {
  const Script first = Show(Square(-0.2, 0));
  // Draws the first square before the others arrive, so it is already part of a batch when that
  // one has to be split.
  Tick();
  const Script filler = Create("GeoPoint3D");
  for (int i = 0; i < 4500; ++i) Show(filler.Set("X", i % 3 == 0 ? 50 : i * 0.01 - 20).Set("Y", 10));
  Show(Square(0.2, 0));
  EXPECT_TRUE(Shows(-0.2, 0) && Shows(0.2, 0));
  // Moves the square from (-0.2, 0) to (0, 0.2). The old place must be empty as well, which shows
  // that the edit still finds the feature's drawn shape after the split.
  first["Geometry"].Call("MoveXY", 0.2, 0.2);
  EXPECT_TRUE(!Shows(-0.2, 0) && Shows(0, 0.2));
}

}  // namespace
