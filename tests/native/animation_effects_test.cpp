// What each effect does to an object that it suits, as a page plays it.

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/globe/globe_window.h"
#include "plugin/features/feature.h"
#include "plugin/host/orvane_plugin.h"
#include "tests/native/camera_fixture.h"

namespace {

using Seen = std::array<double, 3>;

// Runs effects through a real page and reads back what they did. A test shows an object, wraps it
// in an animated object and gives it to Play with an effect and a reader. Most readers ask the
// script objects; growth, opacity, play time and the sun are read from the engine behind them.
class AnimationEffects : public CameraFixture {
 protected:
  // Most tests here write no workspace; remove then finds no file and just returns false.
  void TearDown() override { std::filesystem::remove(workspace_); }

  // The frames at which a case looks: the start, the middle and the end of an effect of 10 frames.
  static constexpr int kFrames[] = {0, 5, 10};

  // What `read` sees at each of those frames while a page of one frame a second plays the effect on the
  // object.
  Seen Play(const Script& object, const Script& effect, const std::function<double()>& read) {
    // The page has 20 frames so that frame 10, where the effect ends, lies inside it. A page of 10
    // frames would stop at frame 9 and miss the end.
    const Script pages = globe["AnimationPages"];
    const Script page = pages.Call("AddAnimationPage", "effects").Set("FPS", 1).Set("FrameCount", 20);
    const Script key = Create("AniKeyFrame").Set("Frame", 0);
    // The length is set before the effect is added, because the key frame keeps a copy and later
    // changes to this wrapper would not reach it.
    key.Call("AddEffect", effect.Set("FrameCount", 10));
    // The time line copies its object too, so the object must name its target before it comes
    // here.
    const Script line = Create("AniObjTimeLine").Set("AniObject", object);
    line.Call("AddKeyFrame", key);
    page.Call("AddObjTimeLine", line);
    Seen seen;
    for (int i = 0; i < 3; ++i) {
      // Setting the frame applies the effects at once, without playing. The read has to follow it
      // directly, before the next frame overwrites the value.
      page.Set("CurFrame", kFrames[i]);
      seen[i] = read();
    }
    // The page goes before the next case, so its time line cannot act on later objects. What the
    // effect left on its own object is not undone here.
    pages.Call("RemoveAll");
    return seen;
  }

  Script Animated(const Script& feature) { return Create("AniFeature").Set("Feature", feature); }
  Script ShowModel() { return Show(Create("GeoModel").Set("Position", Point(10, 50))); }
  Script ShowLine() { return Show(Shape("GeoPolyline3D", {{{10, 50, 0}, {10.01, 50, 0}}})); }
  Script ShowBlock() {
    return Show(
        Shape("GeoPolygon3D", {{{10, 50, 0}, {10.001, 50, 0}, {10.001, 50.001, 0}, {10, 50.001, 0}}}));
  }

  // The cast is unchecked, so the script must wrap a feature that is still there. The reference
  // points into the feature and ends with it.
  static const KyC::KyFeatureAnimation& AnimationOf(const Script& feature) {
    return static_cast<KyAFeatureAPI&>(feature.Object()).Get()->GetAnimation();
  }
  // For values that are read from the engine's geometry, such as the play time of a moving route.
  static KyC::KyGeometry& GeometryOf(const Script& feature) {
    return *static_cast<KyAFeatureAPI&>(feature.Object()).Get()->GetGeometry();
  }
  KyC::KyGlobe3DScene& Engine() {
    return *static_cast<OrvanePlugin&>(*plugin).GetEngineWindow()->GetGlobe3DScene();
  }
  // The longitude over which the sun stands.
  double SunLongitude() {
    // The sun's direction is worked out for a view, so the one in the scene's render arguments is
    // passed along.
    const KyC::KyView view = Engine().GetRenderArgs()->GetFrame().view;
    return KyC::KyMath::ToPlace(Engine().GetSunRenderer()->GetDirection(view)).x;
  }

  // The process id keeps test runs at the same time from writing over each other's file.
  std::string workspace_ = testing::TempDir() + "orvane_effects_" + std::to_string(getpid()) + ".json";
};

// One case for each kind of effect on an object that it suits: the value that the object shows at the first,
// the middle and the last frame of the effect.
TEST_F(AnimationEffects, EachEffectChangesItsObjectFromItsStartToItsEnd) {
  // A case carries its own run, so its objects are made when its turn comes and not when the table
  // is built. The tolerance suits values worked out directly; cases that pass through the camera,
  // the sun or a coarser number set a wider one.
  struct Case {
    const char* effect;
    std::function<Seen()> play;
    Seen expected;
    double tolerance = 1e-9;
  };
  const Script layer = globe["MemoryLayer"];
  // The length of one degree of latitude, about 111 km, which turns the route's progress back into
  // metres.
  const double metresPerDegree = KyC::kEarthRadius * glm::radians(1.0);
  globe.Set("SunVisible", true);
  // Draws a frame with the sun switched on before a case asks where it stands.
  Paint();

  // The lambdas capture by reference, which holds because the layer and the scale above live as
  // long as the table.
  const std::vector<Case> cases = {
      {"Visibility, through a group",
       [&] {
         // The effect goes to a group, and the layer inside it must change. The effect has no
         // course to follow: the layer is hidden from the first frame on.
         const Script group = Create("AniObjGroup");
         group.Call("Add", Create("AniLayer").Set("Layer", layer));
         return Play(group, Create("AniEffectVisibility").Set("Visible", false),
                     [&] { return layer["Visible"] == true; });
       },
       {0, 0, 0}},
      {"Move",
       [&] {
         const Script model = ShowModel();
         // The height rises from 0 to 100, so the middle frame shows 50.
         const Script move =
             Create("AniEffectMove").Set("StartPos", Point(10, 50, 0)).Set("EndPos", Point(12, 52, 100));
         return Play(Animated(model), move, [&] { return model["Geometry"]["PositonZ"].Number(); });
       },
       {0, 50, 100}},
      {"Rot",
       [&] {
         const Script model = ShowModel();
         // The start is left at its default of no rotation, which makes the middle 45.
         const Script turn = Create("AniEffectRot").Set("EndRotation", Point(0, 0, 90));
         return Play(Animated(model), turn, [&] { return model["Geometry"]["RotateZ"].Number(); });
       },
       {0, 45, 90}},
      {"Scale",
       [&] {
         const Script model = ShowModel();
         // The start is left at its default scale of 1, so the middle is (1 + 3) / 2 = 2.
         const Script scale = Create("AniEffectScale").Set("EndScale", Point(3, 3, 3));
         return Play(Animated(model), scale, [&] { return model["Geometry"]["ScaleX"].Number(); });
       },
       {1, 2, 3}},
      {"OpaqueChange on a layer",
       [&] {
         // With the default values the effect runs from nothing to full. A layer counts its
         // opacity to 100, so the middle reads 50.
         return Play(Create("AniLayer").Set("Layer", layer), Create("AniEffectOpaqueChange"),
                     [&] { return layer["Opaque"].Number(); });
       },
       {0, 50, 100},
       1e-4},
      {"OpaqueChange on a feature",
       [&] {
         const Script line = ShowLine();
         // A feature counts its opacity to 1, and half way from 1 to 0.2 is 0.6.
         const Script fade = Create("AniEffectOpaqueChange").Set("StartValue", 1).Set("EndValue", 0.2);
         return Play(Animated(line), fade, [&] { return AnimationOf(line).opacity; });
       },
       {1, 0.6, 0.2}},
      {"TimeChange",
       [&] {
         // The sun moves 15 degrees west in an hour, so it stands near 0 at 12:00, -45 at 15:00
         // and -90 at 18:00. The tolerance of 3 degrees leaves room for the difference between
         // clock time and solar time, which is near 2 degrees in late March.
         const Script time = Create("AniEffectTimeChange")
                                 .Set("StartTime", Root().Call("CreateTime", 2026, 3, 20, 12, 0, 0))
                                 .Set("EndTime", Root().Call("CreateTime", 2026, 3, 20, 18, 0, 0));
         return Play(Create("AniSun"), time, [&] { return SunLongitude(); });
       },
       {0, -45, -90},
       3},
      {"StyleChange",
       [&] {
         const Script line = ShowLine();
         // Both styles are of one kind, so the width blends: half way from 2 to 10 is 6. Styles of
         // two kinds would show the end one at once.
         const Script restyle = Create("AniEffectStyleChange")
                                    .Set("StartStyle", Create("SimpleLineStyle3D").Set("LineWidth", 2))
                                    .Set("EndStyle", Create("SimpleLineStyle3D").Set("LineWidth", 10));
         return Play(Animated(line), restyle,
                     [&] { return line["Geometry"]["Style"]["LineWidth"].Number(); });
       },
       {2, 6, 10}},
      {"ExtrudeStyleChange",
       [&] {
         const Script block = ShowBlock();
         const Script grow = Create("AniEffectExtrudeStyleChange");
         // The end style is changed in place through the effect. The start keeps its default
         // height of 0, so the middle is 40.
         grow["EndExtrudeStyle"].Set("ExtrudeValue", 80);
         return Play(Animated(block), grow,
                     [&] { return block["Geometry"]["ExtrudeStyle"]["ExtrudeValue"].Number(); });
       },
       {0, 40, 80}},
      {"TerrainExtrude",
       [&] {
         // The scene itself is the object here, and the value is read from the globe.
         const Script extrude = Create("AniEffectTerrainExtrude").Set("StartValue", 1).Set("EndValue", 5);
         return Play(Create("AniScene"), extrude, [&] { return globe["TerrainExra"].Number(); });
       },
       {1, 3, 5}},
      {"Route, at the route's speed",
       [&] {
         const Script model = ShowModel();
         // The two points lie one degree apart, some 111 km, yet the model covers 200 m in the
         // effect's 10 seconds. It moves at the route's default speed, 20 m a second, and is not
         // stretched over the whole route.
         const Script route = Create("AniEffectRoute");
         route["Route"].Call("Add2", 10, 50, 0);
         route["Route"].Call("Add2", 10, 51, 0);
         return Play(Animated(model), route,
                     [&] { return (model["Geometry"]["PositonY"].Number() - 50) * metresPerDegree; });
       },
       {0, 100, 200},
       1e-3},
      {"LineGrow",
       [&] {
         const Script line = ShowLine();
         // The growth runs from 0 to 1 with the default values of the effect.
         return Play(Animated(line), Create("AniEffectLineGrow"),
                     [&] { return AnimationOf(line).lineGrowth; });
       },
       {0, 0.5, 1}},
      {"ClipGrow",
       [&] {
         const Script block = ShowBlock();
         // The reader adds growth and angle, so one number checks both: the angle holds at 30
         // while the growth adds 0, 0.5 and 1.
         const Script clip = Create("AniEffectClipGrow").Set("ClipAngle", 30);
         return Play(Animated(block), clip,
                     [&] { return AnimationOf(block).clipGrowth + AnimationOf(block).clipAngle; });
       },
       {30, 30.5, 31}},
      {"CameraStateChange, rising to its zoom-out distance",
       [&] {
         // Distance and longitude are added to check both at once. The start is 1000 + 10 and the
         // end 1000 + 12; in the middle the camera stands at the zoom-out distance over longitude
         // 11, which gives 100 011.
         const Script fly = Create("AniEffectCameraStateChange")
                                .Set("StartState", View(10, 50, 1000))
                                .Set("EndState", View(12, 50, 1000))
                                .Set("IsZoomOutAltUsed", true)
                                .Set("ZoomOutAlt", 100'000);
         return Play(Create("AniCamera"), fly, [&] { return Now("Distance") + Now("Longitude"); });
       },
       {1010, 100'011, 1012},
       1e-3},
      {"Play",
       [&] {
         const Script route = Create("Route");
         route.Call("Add2", 10, 50, 0);
         route.Call("Add2", 10, 51, 0);
         const Script voyage =
             Create("GeoDynamicRoute").Set("Route", route).Set("ActorGeometry", Create("GeoModel"));
         const Script feature = Show(voyage);
         // The play time runs from 0 to 8, so the middle frame shows 4.
         const Script play = Create("AniEffectPlay").Set("EndValue", 8);
         return Play(Animated(feature), play, [&] { return GeometryOf(feature).GetPlayTime(); });
       },
       {0, 4, 8}},
      {"CameraStateChange, as high as its views are apart and leaning",
       [&] {
         const Script fly = Create("AniEffectCameraStateChange")
                                .Set("StartState", View(10, 50, 1000))
                                .Set("EndState", View(12, 50, 1000, 20))
                                .Set("IsZoomOutAltUsed", true)
                                .Set("IsAutoCalcZoomOutAlt", true)
                                .Set("IsZoomOutTiltUsed", true)
                                .Set("ZoomOutTilt", 60);
         // At 50 degrees north, 2 degrees of longitude are about 143 km. Distance over this length
         // is near 0.007 at both ends, inside the tolerance, and 1 in the middle. With the tilts
         // added, the sums are 0, 1 + 60 and 20.
         const double apart = KyC::KyMath::DistanceBetween({10, 50, 0}, {12, 50, 0});
         return Play(Create("AniCamera"), fly, [&] { return Now("Distance") / apart + Now("Tilt"); });
       },
       {0, 61, 20},
       1e-2},
      // What names no quantity of the object, or none that the scene has, changes nothing.
      {"LabelChange",
       [&] {
         // The reader answers whether the text is still "A", so 1 at all three frames means that
         // the label was left as it was.
         const Script marker = Show(Create("GeoMarker").Set("Text", "A"));
         return Play(Animated(marker), Create("AniEffectLabelChange"),
                     [&] { return marker["Geometry"]["Text"] == "A"; });
       },
       {1, 1, 1}},
      {"AudioVolumeChange and a bare value change",
       [&] {
         // The opacity starts from a known 100. If either effect took the layer's opacity for its
         // target, the value would move towards 0.5 or another end.
         const Script target = Create("AniLayer").Set("Layer", layer.Set("Opaque", 100));
         const Script group = Create("AniObjGroup");
         group.Call("Add", Create("AniAudio"));
         group.Call("Add", target);
         const Script quiet = Create("AniEffectAudioVolumeChange").Set("StartValue", 0.5);
         // The result of this run is dropped. A change that it made to the layer would still show
         // in the reading of the next run.
         Play(group, Create("AniEffectValueChange").Set("StartValue", 0.5), [] { return 0.0; });
         return Play(group, quiet, [&] { return layer["Opaque"].Number(); });
       },
       {100, 100, 100},
       1e-4},
  };
  // The cases run in order on one globe and share the layer, so a case that depends on a setting
  // of the layer has to set it itself.
  for (const Case& each : cases) {
    const Seen seen = each.play();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(seen[i], each.expected[i], each.tolerance) << each.effect << " at frame " << kFrames[i];
    }
  }
}

// Whatever its object names is gone, or has left its layer: the effect changes nothing, and touches nothing.
TEST_F(AnimationEffects, AnObjectWhoseTargetIsGoneIsLeftAlone) {
  const Script model = ShowModel();
  const Script animated = Animated(model);
  // The object sits in a group, so the missing target is met while the group passes the effect on.
  const Script layers = Create("AniObjGroup");
  layers.Call("Add", animated);
  // The feature leaves its layer while the script still holds it, so its position can be read
  // afterwards: it stays at 10 and does not move towards 20.
  globe["MemoryLayer"].Call("RemoveFeatureByID", model["ID"]);
  const Script move = Create("AniEffectMove").Set("EndPos", Point(20, 20));
  EXPECT_EQ(Play(layers, move, [&] { return model["Geometry"]["PositonX"].Number(); }), (Seen{10, 10, 10}));

  const Script gone = ShowModel();
  const Script forgotten = Animated(gone);
  // Here the whole layer is emptied. There is nothing left to read, so the reader answers 0 and
  // the case rests on Play getting through its three frames.
  globe["MemoryLayer"].Call("RemoveAllFeature");
  EXPECT_EQ(Play(forgotten, move, [] { return 0.0; }), (Seen{0, 0, 0}));
}

// A saved page keeps every setting of its objects and effects, and finds its objects again when it is read.
TEST_F(AnimationEffects, PagesInAWorkspaceKeepTheirObjectsAndEffects) {
  const Script model = ShowModel().Set("Name", "van");
  // One frame a second and 40 frames leave room for the check at frame 32.
  const Script page =
      globe["AnimationPages"].Call("AddAnimationPage", "tour").Set("FPS", 1).Set("FrameCount", 40);
  const Script group = Create("AniObjGroup");
  group.Call("Add", Animated(model));
  group.Call("Add", Create("AniLayer").Set("Layer", globe["MemoryLayer"]));
  // The settings below differ from the defaults, so one that is lost on the way to the file or
  // back would change the text saved the second time.
  const Script key = Create("AniKeyFrame").Set("Frame", 2);
  key.Call("AddEffect", Create("AniEffectMove").Set("EndPos", Point(11, 50)).Set("Smooth", true));
  key.Call("AddEffect", Create("AniEffectRot").Set("StartRotation", Point(1, 2, 3)));
  key.Call("AddEffect", Create("AniEffectScale").Set("EndScale", Point(2, 2, 2)).Set("RepeatCount", 2.5));
  key.Call("AddEffect", Create("AniEffectVisibility").Set("Visible", false).Set("Name", "hide"));
  key.Call("AddEffect", Create("AniEffectClipGrow").Set("ClipAngle", 20).Set("StartValue", 0.25));
  key.Call("AddEffect", Create("AniEffectTimeChange")
                            .Set("RealTimeUsed", true)
                            .Set("EndTime", Root().Call("CreateTime", 2030, 1, 2, 3, 4, 5)));
  const Script restyle = Create("AniEffectStyleChange");
  restyle.Set("StartStyle", Create("SimpleLineStyle3D").Set("LineWidth", 3));
  key.Call("AddEffect", restyle);
  const Script grow = Create("AniEffectExtrudeStyleChange");
  grow["EndExtrudeStyle"].Set("ExtrudeValue", 12);
  key.Call("AddEffect", grow);
  const Script route = Create("AniEffectRoute");
  route["Route"].Call("Add2", 11, 50, 0);
  key.Call("AddEffect", route);
  key.Call("AddEffect", Create("AniEffectCameraStateChange")
                            .Set("EndState", View(8, 9, 1000))
                            .Set("IsAutoCalcZoomOutAlt", true)
                            .Set("ZoomOutTilt", 40)
                            .Set("ZoomOutTime", 2));
  // These kinds need no object or style of their own, so a frame count other than the default is
  // enough to tell that they were kept.
  for (const char* kind :
       {"OpaqueChange", "TerrainExtrude", "LineGrow", "LabelChange", "Play", "AudioVolumeChange"}) {
    key.Call("AddEffect", Create(std::string("AniEffect") + kind).Set("FrameCount", 7));
  }
  const Script line = Create("AniObjTimeLine").Set("AniObject", group);
  line.Call("AddKeyFrame", key);
  page.Call("AddObjTimeLine", line);
  // Saves a page's workspace to the shared file and returns its text. A second call overwrites the
  // file, so the first text has to be kept in memory, and the other page must open the file before
  // it takes its own snapshot.
  const auto snapshot = [&](Page& from) {
    from.Globe().Call("SaveAsWorkSpace", workspace_);
    std::ifstream file(workspace_);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string saved = snapshot(*this);

  Page other;
  // An assertion that ends the test, since nothing below makes sense without a loaded workspace.
  ASSERT_EQ(other.Globe().Call("OpenWorkSpace", workspace_), true);
  // What was read is written again and must give the same text to the last character, which covers
  // settings that are not read one by one.
  EXPECT_EQ(snapshot(other), saved);
  const Script loaded = other.Globe()["AnimationPages"].Call("GetAt", 0);
  // This is the time line's object, the group, which must come back with both its members.
  const Script effects = loaded.Call("GetHeadObjTimeLine")["AniObject"];
  EXPECT_EQ(effects["Length"], 2);
  // That is 30 frames after the key frame at 2, when the move has reached its end. The route has
  // its single point at the same longitude and latitude, so both effects leave the van at
  // longitude 11. It shows that the loaded page drives the feature loaded with it.
  loaded.Set("CurFrame", 32);
  const Script van = other.Globe()["MemoryLayer"].Call("GetFeatureByIndex", 0);
  EXPECT_EQ(van["Name"], "van");
  EXPECT_NEAR(van["Geometry"]["PositonX"].Number(), 11, 1e-9);
}

}  // namespace
