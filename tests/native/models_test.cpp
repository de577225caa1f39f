/*
 * Draws a small textured plate under many placements, styles and materials and compares pixels of
 * the painted scene with expected colours. Most tests go through PictureOf, which empties the
 * layer, shows one geometry and paints, so nothing from an earlier case remains in view. Unlit
 * gives a plate whose colours do not depend on the light and can be compared almost exactly.
 */
#include "tests/native/plate_fixture.h"

namespace {

class Models : public PlateFixture {
 protected:
  Picture PictureOf(const Script& geometry) {
    layer.Call("RemoveAllFeature");
    Show(geometry);
    return Paint();
  }
  // The spot 5 m east and 5 m south, at the plate's height of 1 m, is in its magenta half; the
  // yellow end lies further east.
  Rgb ColorOf(const Script& model) { return ColorAt(PictureOf(model), 5 * kMetre, -5 * kMetre, 1); }

  Script Unlit(const Edits& edits = {}) {
    Script model = Plate(edits);
    model["Style"].Set("UsingLight", false);
    return model;
  }

  const Script layer = globe["MemoryLayer"];
};

TEST_F(Models, EachPlacementPutsTheYellowEndWhereItSays) {
  using Settings = std::vector<std::pair<const char*, double>>;
  // Scaling comes first, then rotation, then the offset. In the third case the yellow spot (15,
  // -5) turns to (5, 15), and the offset makes it (-35, 20) at height 1 + 70. In altitude mode 0,
  // PositonZ has no effect.
  const std::pair<Settings, std::array<double, 3>> cases[] = {
      {{}, {15, -5, 1}},
      {{{"PositonY", 30 * kMetre}}, {15, 25, 1}},
      {{{"OffsetMetersX", -40}, {"OffsetMetersY", 5}, {"OffsetMetersZ", 70}, {"RotateZ", 90}}, {-35, 20, 71}},
      {{{"ScaleX", 3}, {"ScaleY", 4}}, {50, -35, 1}},
      {{{"ScaleX", -1}}, {-15, -5, 1}},
      {{{"ScaleX", 2}, {"RotateZ", 90}}, {5, 35, 1}},
      {{{"ScaleY", 5}, {"RotateX", -60}, {"RotateZ", 180}}, {-15, 20, 35}},
      {{{"PositonZ", 100}}, {15, -5, 1}},
      {{{"PositonZ", 100}, {"AltitudeMode", 1}}, {15, -5, 101}},
      {{{"PositonZ", 100}, {"AltitudeMode", 2}}, {15, -5, 101}},
  };
  const Script plate = Plate();
  for (const auto& [settings, at] : cases) {
    const Script model = plate.Call("Clone");
    for (const auto& [name, value] : settings) model.Set(name, value);
    EXPECT_EQ(HueAt(PictureOf(model), at[0], at[1], at[2]), "yellow") << testing::PrintToString(settings);
  }
}

TEST_F(Models, EachStyleSettingAndMaterialGivesItsColour) {
  const Rgb sea = ColorAt(Paint(), 5 * kMetre, -5 * kMetre, 1);
  // Half of magenta (255, 0, 255) over the bare sea, which was painted and read before any model
  // was shown.
  const Rgb half{(sea.red + 255) / 2, sea.green / 2, (sea.blue + 255) / 2};
  const auto styled = [](const Script& model, const char* name, const Script& value) {
    model["Style"].Set(name, value);
    return model;
  };
  const auto withAlpha = [&](const char* mode, const std::string& alpha) {
    return Unlit({{"/materials/0/alphaMode", mode},
                  {"/materials/0/pbrMetallicRoughness/baseColorFactor", "[1, 1, 1, " + alpha + "]"}});
  };
  // Mirroring moves the face from height 1 to -1 and the offset of 2 brings it back to 1, so what
  // changes is the side that faces up.
  const auto upsideDown = [](const Script& model) { return model.Set("ScaleZ", -1).Set("OffsetMetersZ", 2); };
  const auto buried = [&] { return Unlit().Set("OffsetMetersZ", -3); };
  const Script cyan = Color(0, 255, 128);

  // EntityColor multiplies the texture: magenta times (0, 255, 128) gives (0, 0, 128), while a
  // single colour replaces it. The alphas 0.4 and 0.6 lie on either side of glTF's default mask
  // cutoff of 0.5, and an opaque material ignores alpha.
  const std::tuple<const char*, Script, Rgb> cases[] = {
      {"unlit", Unlit(), {255, 0, 255}},
      {"colour", styled(Unlit(), "EntityColor", cyan), {0, 0, 128}},
      {"single colour",
       styled(styled(Unlit(), "EntityColor", cyan), "UsingSingleColor", true),
       {0, 255, 128}},
      {"translucent", styled(Unlit(), "EntityColor", Color(255, 255, 255, 128)), half},
      {"no texture", styled(Unlit(), "UsingTexture", false), {255, 255, 255}},
      {"back", upsideDown(Unlit()), sea},
      {"both faces", styled(upsideDown(Unlit()), "UsingBothFace", true), {255, 0, 255}},
      {"double-sided", upsideDown(Unlit({{"/materials/0/doubleSided", "true"}})), {255, 0, 255}},
      {"buried", buried(), sea},
      {"no depth test", styled(buried(), "UsingDepthTest", false), {255, 0, 255}},
      {"opaque", withAlpha(R"("OPAQUE")", "0.4"), {255, 0, 255}},
      {"masked out", withAlpha(R"("MASK")", "0.4"), sea},
      {"masked in", withAlpha(R"("MASK")", "0.6"), {255, 0, 255}},
      {"blended", withAlpha(R"("BLEND")", "0.5"), half},
  };
  for (const auto& [name, model, color] : cases) EXPECT_LE(ColorOf(model).DistanceTo(color), 3) << name;

  EXPECT_GT(ColorOf(Plate()).red, ColorOf(Plate().Set("RotateX", -40).Set("ScaleY", 2)).red + 10);
  layer.Set("Opaque", 50);
  EXPECT_LE(ColorOf(Unlit()).DistanceTo(half), 3);
  // Opacity belongs to the layer, so it must be restored before the highlight check that follows.
  layer.Set("Opaque", 100);
  // Lit, in the scene's highlight colour.
  Show(Unlit().Set("OffsetMetersZ", 1)).Set("HighLight", true);
  EXPECT_LE(ColorAt(Paint(), 5 * kMetre, -5 * kMetre, 1).DistanceTo({94, 179, 255}), 12);
}

TEST_F(Models, WireframeAndPointsCoverEverLess) {
  const Picture empty = Paint();
  const auto pixelsIn = [&](int mode) {
    const Script model = Plate();
    model["Style"].Set("PolygonMode", mode);
    return PictureOf(model).CountDifferences(empty, 20);
  };
  EXPECT_GT(pixelsIn(0), 4 * pixelsIn(1));
  EXPECT_GT(pixelsIn(1), 2 * pixelsIn(2));
  EXPECT_GT(pixelsIn(2), 0);
  // An unknown polygon mode is drawn filled.
  EXPECT_EQ(pixelsIn(-7), pixelsIn(0));
}

// More than one round of a draw call holds, and more than one row of the table of instances.
TEST_F(Models, EachOfManyIsDrawnExactlyOnce) {
  const Script model = Unlit().Set("OffsetMetersX", 1000);
  // Being half transparent makes repeats visible: a second drawing at the same place would move
  // the colour further from the sea.
  model["Style"].Set("EntityColor", Color(255, 255, 255, 128));
  const Rgb sea = ColorAt(Paint(), 5 * kMetre, -5 * kMetre, 1);
  const Rgb once = ColorOf(model.Call("Clone").Set("OffsetMetersX", 0));
  ASSERT_GT(once.DistanceTo(sea), 60);
  for (int i = 0; i < 1499; ++i) Show(model);
  // The clone that ColorOf left in the layer is the first model and this one is the last, with
  // 1499 out of the way between them. The two probes below check both ends of the list.
  Show(model.Set("OffsetMetersX", -40));
  const Picture picture = Paint();
  for (const int east : {5, -35})
    EXPECT_LE(ColorAt(picture, east * kMetre, -5 * kMetre, 1).DistanceTo(once), 20);
}

TEST_F(Models, ALabelSitsOnTopAlsoOfAModelOnTheGround) {
  Look(0, 0, 150, 70);
  const auto labelled = [&](int altitudeMode) {
    layer.Call("RemoveAllFeature");
    Show(Plate().Set("ScaleZ", 20).Set("AltitudeMode", altitudeMode))
        .Set("Label", Create("Label").Set("Text", "Roof"));
    return Paint();
  };
  EXPECT_GT(labelled(0).CountDifferences(PictureOf(Plate().Set("ScaleZ", 20)), 20), 100);
  // Placed at height 0 over flat ground, both altitude modes must put the label on the same roof,
  // 20 m up.
  EXPECT_EQ(labelled(0).CountDifferences(labelled(1), 20), 0);
}

TEST_F(Models, PointStylesWithoutSettingsDrawASmallBody) {
  Look(0, 0, 20, 45);
  for (const char* kind : {"ModelPointStyle3D", "GeometryPointStyle3D"}) {
    const Picture picture = PictureOf(Create("GeoPoint3D").Set("Style", Create(kind)));
    // The default body is reddish and reaches at least 0.7 m up, but 2 m to the east there must be
    // none of it.
    const Rgb color = ColorAt(picture, 0, 0, 0.7);
    EXPECT_GT(color.red, 2 * color.green) << kind;
    EXPECT_LT(ColorAt(picture, 2 * kMetre, 0).red, 100) << kind;
  }
}

}  // namespace
