// What animations do to features that scripts cannot: growth, clipping, opacity and blended styles.

#include "engine/feature/styles/polygon_styles.h"
#include "engine/render/animation/abilities.h"
#include "plugin/features/feature.h"
#include "tests/native/camera_fixture.h"

namespace {

constexpr int kAbsolute = 1;
// One metre of arc divided by the earth's radius, turned from radians to degrees. Times a count of
// metres it gives an offset in latitude, and in longitude too while the scene stays near the
// equator, where meridians are not yet drawn together.
constexpr double kMetre = 180 / KyC::kPi / KyC::kEarthRadius;  // in degrees, near the equator

// Over the sea at longitude and latitude 0.
class Abilities : public CameraFixture {
 protected:
  // The cast is to a reference, so a script object that is no feature throws std::bad_cast here.
  // The wrapper must still hold its feature, since the pointer is dereferenced without a check.
  static KyC::KyFeature& Engine(const Script& feature) {
    return *dynamic_cast<KyAFeatureAPI&>(feature.Object()).Get();
  }

  // The outline is off so that its colour cannot mix into the sampled pixels.
  Script Fill(const Script& color) {
    return Create("SimplePolygonStyle3D").Set("FillColor", color).Set("OutlineVisible", false);
  }
  // A red floor 100 m up, under green walls and a green roof 200 m above it.
  Script Building() {
    // Half the width: the floor runs from -100 m to 100 m both ways, so samples 50 m off the
    // middle fall well inside it.
    const double side = 100 * kMetre;
    // One green style serves both the walls and the roof, so red seen from above can come from the
    // floor alone.
    const Script body = Fill(green);
    return Show(Shape("GeoPolygon3D",
                      {{{-side, -side, 100}, {side, -side, 100}, {side, side, 100}, {-side, side, 100}}})
                    .Set("AltitudeMode", kAbsolute)
                    .Set("Style", Fill(red))
                    .Set("ExtrudeStyle", Create("ExtrudeStyle")
                                             .Set("ExtrudeValue", 200)
                                             .Set("BodyStyle", body)
                                             .Set("TailStyle", body)));
  }

  // 'r' for red, 'g' for green, '-' for neither, at so many metres east, north and up.
  char HueAt(const Picture& picture, double east, double north, double up) {
    // The place is projected at its height as well. The roof stands at 100 + 200 = 300 m and has
    // to be sampled there, or the pixel drifts off it in a view that is not straight down.
    const Rgb seen = ColorAt(picture, east * kMetre, north * kMetre, up);
    // A hue counts when its channel leads both others by more than 60. Red 200 over green 50 and
    // blue 40 is 'r', while 120 over 80 and 70 is '-', as 120 does not exceed 140.
    if (seen.red > std::max(seen.green, seen.blue) + 60) return 'r';
    return seen.green > std::max(seen.red, seen.blue) + 60 ? 'g' : '-';
  }

  // These are set while the fixture is constructed, before a test body runs, so the base class
  // must have the globe ready by then.
  const Script red = Color(255, 0, 0);
  const Script green = Color(0, 255, 0);
  const Script layer = globe["MemoryLayer"];
};

// The line is 200 m long. A share of 0.3 covers 60 m and ends 40 m west, past the first sample
// alone; 0.75 covers 150 m and ends 50 m east, past three. NAN and 7 are no shares of a line, and
// both draw it whole.
TEST_F(Abilities, LineGrowthDrawsThatShareOfEachLineAndPipeFromItsStart) {
  Look(0, 0, 362);  // a metre to a pixel
  const Script pen = Create("SimpleLineStyle3D").Set("LineColor", red).Set("LineWidth", 6);
  const Script pipe = Create("PipeLineStyle3D").Set("LineColor", red).Set("Radius", 8);
  // Style, share, and whether it is drawn 80 and 20 m west and 20 and 80 m east, of a line from 100 m
  // west to 100 m east.
  const std::tuple<Script, double, const char*> cases[] = {
      {pen, 0, "----"},    {pen, 0.3, "r---"},   {pen, 0.75, "rrr-"}, {pen, 1, "rrrr"},
      {pipe, 0.3, "r---"}, {pipe, 0.75, "rrr-"}, {pen, NAN, "rrrr"},  {pen, 7, "rrrr"},
  };
  for (const auto& [style, share, hues] : cases) {
    // The line of the last case must go first, or it would show through where the new one has not
    // grown.
    layer.Call("RemoveAllFeature");
    const Script line = Show(Shape("GeoPolyline3D", {{{-100 * kMetre, 0, 0}, {100 * kMetre, 0, 0}}})
                                 .Set("Style", style)
                                 .Set("AltitudeMode", kAbsolute));
    KyC::SetLineGrowth(Engine(line), share);
    // One picture serves the four samples, so they all show the same frame.
    const Picture picture = Paint();
    EXPECT_EQ((std::string{HueAt(picture, -80, 0, 0), HueAt(picture, -20, 0, 0), HueAt(picture, 20, 0, 0),
                           HueAt(picture, 80, 0, 0)}),
              hues)
        << style["Type"] << " at " << share;
  }

  // The dots on its corners come as the line reaches them.
  const Script dot = Create("SimplePointStyle3D").Set("PointColor", green).Set("PointSize", 20);
  // The last case left a whole line in the layer, on the same places as the dotted one.
  layer.Call("RemoveAllFeature");
  const Script dotted =
      Show(Shape("GeoPolyline3D", {{{-100 * kMetre, 0, 0}, {0, 0, 0}, {100 * kMetre, 0, 0}}})
               .Set("Style", Create("SimpleLineStyle3D").Set("VertexVisible", true).Set("VertexStyle", dot))
               .Set("AltitudeMode", kAbsolute));
  // The first pair names its type, and the other braces are converted to it. A share of 0.4 ends
  // 20 m west, so only the first corner has its dot; 0.6 ends 20 m east and adds the middle one.
  // At 0 even the dot at the start is missing.
  for (const auto& [share, hues] : {std::pair{0.0, "---"}, {0.4, "g--"}, {0.6, "gg-"}, {1.0, "ggg"}}) {
    KyC::SetLineGrowth(Engine(dotted), share);
    const Picture picture = Paint();
    EXPECT_EQ((std::string{HueAt(picture, -100, 0, 0), HueAt(picture, 0, 0, 0), HueAt(picture, 100, 0, 0)}),
              hues)
        << share;
  }
}

// Seen from above: where the body is cut away, the floor shows through.
TEST_F(Abilities, ClipGrowthDrawsBodiesBelowAPlaneThatRisesAndLeans) {
  Look(0, 0, 2500);
  const Script building = Building();
  // Share, angle, and the hues of the roof's south and north halves.
  const std::tuple<double, float, const char*> cases[] = {
      {1, 0, "gg"}, {0.99, 0, "rr"}, {0.5, 0, "rr"}, {0, 0, "rr"}, {0.5, 80, "gr"}, {0.5, -80, "rg"},
  };
  // One building takes all the cases, each call replacing the last share and angle. A level plane
  // at 0.99 already takes the roof off, and at 0 the floor still shows, so the cut spares it. A
  // positive angle keeps the roof in the south and cuts it in the north; a negative one does the
  // reverse.
  for (const auto& [share, angle, hues] : cases) {
    KyC::SetClipGrowth(Engine(building), share, angle);
    const Picture picture = Paint();
    EXPECT_EQ((std::string{HueAt(picture, 0, -50, 300), HueAt(picture, 0, 50, 300)}), hues)
        << share << " leaning " << angle;
  }
}

TEST_F(Abilities, ClipGrowthCutsModelsToo) {
  Look(0, 0, 20);
  const Script ball = Show(Create("GeoPoint3D").Set("Style", Create("GeometryPointStyle3D")));
  // Paints anew on each call, so it sees the clipping as it stands then. It tests the red channel
  // by itself, not its lead over the others as HueAt does.
  const auto redAt = [&](double north) { return ColorAt(Paint(), 0, north * kMetre, 1).red > 150; };
  // The whole ball must show at both places first; otherwise the later misses could just mean that
  // no model was drawn.
  EXPECT_TRUE(redAt(-0.4) && redAt(0.4));
  // Seen from above, a level cut at half height removes the top, and with it the red at both
  // samples.
  KyC::SetClipGrowth(Engine(ball), 0.5, 0);
  EXPECT_FALSE(redAt(-0.4) || redAt(0.4));
  // Leaning by 80, the plane spares the south side and cuts the north, the same sense as for the
  // building.
  KyC::SetClipGrowth(Engine(ball), 0.5, 80);
  EXPECT_TRUE(redAt(-0.4));
  EXPECT_FALSE(redAt(0.4));
}

// Lines, fills, bodies, models and symbols alike.
TEST_F(Abilities, FeatureOpacityFadesEveryColourOfTheFeature) {
  const double side = 50 * kMetre;
  const Places across{{-side, 0, 0}, {side, 0, 0}};
  // Each shape, and the distance at which it covers the middle of the picture.
  const std::pair<Script, double> cases[] = {
      {Shape("GeoPolyline3D", {across})
           .Set("Style", Create("SimpleLineStyle3D").Set("LineColor", red).Set("LineWidth", 9)),
       362},
      {Shape("GeoPolygon3D", {{{-side, -side, 0}, {side, -side, 0}, {side, side, 0}, {-side, side, 0}}})
           .Set("Style", Fill(red)),
       362},
      {Shape("GeoPolyline3D", {across})
           .Set("Style", Create("PipeLineStyle3D").Set("LineColor", red).Set("Radius", 10)),
       362},
      {Create("GeoPoint3D")
           .Set("Style", Create("SimplePointStyle3D").Set("PointColor", red).Set("PointSize", 20)),
       362},
      {Create("GeoPoint3D").Set("Style", Create("GeometryPointStyle3D")), 20},
  };
  // The sea is painted after the layer is emptied and the view is set, but before the shape is
  // shown. It is then the exact background that the faded shape is compared with, whatever the
  // distance of the case.
  for (const auto& [shape, distance] : cases) {
    layer.Call("RemoveAllFeature");
    Look(0, 0, distance);
    const Rgb sea = Paint().At(200, 150);
    const Script feature = Show(shape.Set("AltitudeMode", kAbsolute));
    // How far red leads the stronger of the other two channels, in a fresh picture. The sea has
    // little or no such lead, so the number falls as the shape fades.
    const auto redness = [&] {
      const Rgb seen = Paint().At(200, 150);
      return seen.red - std::max(seen.green, seen.blue);
    };
    // Measured before any opacity is set, as the reference for the half.
    const int whole = redness();
    KyC::SetFeatureOpacity(Engine(feature), 0.5);
    const int half = redness();
    KyC::SetFeatureOpacity(Engine(feature), 0);
    EXPECT_GT(whole, 120) << shape["Type"];
    EXPECT_GT(half, 30) << shape["Type"];
    // Half opacity must lie clearly between the two ends: if the whole gives 200, the half may
    // give 31 to 169.
    EXPECT_LT(half, whole - 30) << shape["Type"];
    // The opacity is still 0 here, and the pixel must equal the bare sea exactly, not just come
    // near it.
    EXPECT_EQ(Paint().At(200, 150).DistanceTo(sea), 0) << shape["Type"];
  }
}

TEST_F(Abilities, AFolderPassesAnimationsToAllItHolds) {
  Look(0, 0, 362);
  // The empty view, taken before the line is shown, is what a hidden line must leave behind.
  const Picture sea = Paint();
  Show(Shape("GeoPolyline3D", {{{-100 * kMetre, 0, 0}, {100 * kMetre, 0, 0}}}));
  const Script folder = layer.Call("AddFeature", Create("FeatureFolder"));
  // The list holds both the line and the folder that now lies in the same layer. The line thereby
  // comes under the folder.
  folder.Set("Features", layer.Call("GetAllFeatures"));  // the folder itself is refused
  // Opacity is set on the folder alone. That the picture returns to the bare sea shows that it
  // reached the line.
  KyC::SetFeatureOpacity(Engine(folder), 0);
  EXPECT_EQ(Paint().CountDifferences(sea, 0), 0);
}

TEST_F(Abilities, AnimationsStayOutOfCopiesAndCountAsChanges) {
  Look(0, 0, 362);
  const Script line = Show(Shape("GeoPolyline3D", {{{-100 * kMetre, 0, 0}, {100 * kMetre, 0, 0}}}));
  KyC::KyFeature& engine = Engine(line);
  KyC::SetLineGrowth(engine, 0.5);
  KyC::SetFeatureOpacity(engine, 0.25);
  // The copy answers as a feature that was never animated, although its source has a growth of 0.5
  // and an opacity of 0.25.
  EXPECT_EQ(engine.Clone()->GetAnimation(), KyC::KyFeatureAnimation());
  const Picture grown = Paint();
  // Nothing but the growth changes between the two pictures, so a difference means that setting it
  // made the scene draw the feature again. The second half adds about 100 pixels of line at this
  // distance.
  KyC::SetLineGrowth(engine, 1);
  EXPECT_GT(Paint().CountDifferences(grown, 10), 20);
}

TEST_F(Abilities, StylesOfOneKindBlendFieldByFieldAndOthersSwitchAtTheEnd) {
  KyC::KySimpleLineStyle3D thin;
  thin.SetLineWidth(2);
  thin.SetLineColor({1, 0, 0, 1});
  KyC::KySimpleLineStyle3D wide;
  wide.SetLineWidth(6);
  wide.SetLineColor({0, 0, 1, 0});
  wide.SetLineType(KyC::KyELineType::kDash);
  // The lambda returns a copy, since a plain auto return type drops the reference. That matters
  // because the blended style belongs to a temporary unique_ptr, which is gone when the lambda
  // returns.
  const auto lineAt = [&](double share) {
    return dynamic_cast<const KyC::KySimpleLineStyle3D&>(*KyC::BlendStyles(thin, wide, share));
  };
  // A quarter of the way from 2 to 6 is 3, and red and alpha fall from 1 to 0.75.
  EXPECT_FLOAT_EQ(lineAt(0.25).GetLineWidth(), 3);
  EXPECT_FLOAT_EQ(lineAt(0.25).GetLineColor().red, 0.75f);
  EXPECT_FLOAT_EQ(lineAt(0.25).GetLineColor().alpha, 0.75f);
  // A line type has no value in between, so it stays that of the start even at 0.99 and changes at
  // 1.
  EXPECT_EQ(lineAt(0.99).GetLineType(), KyC::KyELineType::kSolid);
  EXPECT_EQ(lineAt(1).GetLineType(), KyC::KyELineType::kDash);
  EXPECT_FLOAT_EQ(lineAt(3).GetLineWidth(), 6);  // a share beyond the end holds there

  // The outline is a style within the style: it passes to the end one only at the end.
  KyC::KySimplePolygonStyle3D clear;
  clear.SetFillColor({0, 0, 0, 0});
  KyC::KySimplePolygonStyle3D outlined;
  outlined.SetFillColor({1, 1, 1, 1});
  outlined.SetOutlineStyleCopy(&wide);
  const auto polygonAt = [&](double share) {
    return dynamic_cast<const KyC::KySimplePolygonStyle3D&>(*KyC::BlendStyles(clear, outlined, share));
  };
  EXPECT_FLOAT_EQ(polygonAt(0.5).GetFillColor().alpha, 0.5f);
  // This is the width that the start's own outline has by default, not a blend: half way from 2.5
  // to 6 would be 4.25. The temporary polygon lives to the end of the full expression, so the
  // pointer into it holds while the width is read.
  EXPECT_FLOAT_EQ(static_cast<KyC::KySimpleLineStyle3D*>(polygonAt(0.5).GetOutlineStyle())->GetLineWidth(),
                  2.5f);
  EXPECT_FLOAT_EQ(static_cast<KyC::KySimpleLineStyle3D*>(polygonAt(1).GetOutlineStyle())->GetLineWidth(), 6);

  // Of two kinds, the end style is what it becomes.
  const std::unique_ptr<KyC::KyStyle> other = KyC::BlendStyles(thin, outlined, 0.1);
  // No field could be blended between a line and a polygon, so the end style is already there at a
  // share of 0.1.
  EXPECT_EQ(other->GetType(), KyC::KyStyle::Type::kSimplePolygon);
}

TEST_F(Abilities, ExtrudeStylesBlendTheirValueAndSwitchTheRest) {
  KyC::KyExtrudeStyle low;
  KyC::KyExtrudeStyle high;
  high.SetExtrudeValue(200);
  high.SetTailPartVisible(false);
  KyC::KySimplePolygonStyle3D roof;
  high.SetTailStyleCopy(&roof);
  // The start is a default style with an extrude value of 0, so a quarter of 200 is 50.
  EXPECT_DOUBLE_EQ(KyC::BlendExtrudeStyles(low, high, 0.25).GetExtrudeValue(), 50);
  // The visible tail and its missing style are those of the start until the share reaches 1.
  EXPECT_TRUE(KyC::BlendExtrudeStyles(low, high, 0.5).IsTailPartVisible());
  EXPECT_EQ(KyC::BlendExtrudeStyles(low, high, 0.5).GetTailStyle(), nullptr);
  EXPECT_FALSE(KyC::BlendExtrudeStyles(low, high, 1).IsTailPartVisible());
  EXPECT_NE(KyC::BlendExtrudeStyles(low, high, 1).GetTailStyle(), nullptr);

  // Half way, the building stands half as high.
  Look(0, 0, 2500, 60);
  const Script building = Building();
  KyC::KyGeometry& geometry = *Engine(building).GetGeometry();
  const Picture whole = Paint();
  // A copy, not a pointer, because SetExtrudeStyleCopy below replaces the style that the geometry
  // holds.
  const KyC::KyExtrudeStyle full = *geometry.GetExtrudeStyle();
  KyC::KyExtrudeStyle flat = full;
  flat.SetExtrudeValue(0);
  const KyC::KyExtrudeStyle half = KyC::BlendExtrudeStyles(flat, full, 0.5);
  geometry.SetExtrudeStyleCopy(&half);
  const Picture blended = Paint();
  building["Geometry"]["ExtrudeStyle"].Set("ExtrudeValue", 100);
  // The blend from 0 to 200 at 0.5 must draw exactly what a height of 100 set through the script
  // draws.
  EXPECT_EQ(Paint().CountDifferences(blended, 0), 0);
  // Guards the check above: the tilted view must really show the height, or two equal pictures
  // would prove nothing.
  EXPECT_GT(whole.CountDifferences(blended, 30), 300);
}

}  // namespace
