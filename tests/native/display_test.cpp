// How the scene is drawn: the sky, the sun, the light, the background and the settings that leave things out.

#include "engine/globe/globe_window.h"
#include "plugin/host/orvane_plugin.h"
#include "tests/native/plate_fixture.h"

namespace {

class Display : public PlateFixture {
 protected:
  // The cast is unchecked, so it relies on the fixture's plugin being an OrvanePlugin. It goes
  // past the scripting interface to the engine's scene of the same window, for what the tests read
  // there directly, such as the cull mode and the sun's direction.
  KyC::KyGlobe3DScene& Engine() {
    return *static_cast<OrvanePlugin&>(*plugin).GetEngineWindow()->GetGlobe3DScene();
  }

  const Script layer = globe["MemoryLayer"];
};

TEST_F(Display, SettingsReadBackAsWrittenAndBlurIsNone) {
  // Each row holds a property, the value written and the value read back. The four blur settings
  // accept 5 and still read 0, while the numbers and switches further down come back unchanged,
  // even a negative minimum size of -3.
  const std::tuple<const char*, Script, Script> cases[] = {
      {"BlurEnhance", 5, 0.0},
      {"ModelBlurEnhance", 5, 0.0},
      {"BlurWidth", 5, 0.0},
      {"ModelBlurWidth", 5, 0.0},
      {"BkImage", "earth.png", ""},
      {"MinModelVisibleSize", 12, 12},
      {"MinVectorVisibleSize", -3, -3},
      {"Antialiasing", true, true},
      {"SkyVisible", true, true},
      {"SunVisible", true, true},
      {"UserBackgroundColorValid", true, true},
      {"MinUserBackgroundAlt", 1e4, 1e4},
      {"MaxUserBackgroundAlt", 2.5e5, 2.5e5},
  };
  for (const auto& [name, written, read] : cases) {
    globe.Set(name, written);
    EXPECT_EQ(globe[name], read) << name;
  }
  // The blur drops its number but still converts it to a float first, so a text that is no number
  // raises a script error.
  EXPECT_EQ(ErrorOf([&] { globe.Set("BlurWidth", "wide"); }),
            "Invalid argument conversion from string to float");

  // The property and the pair of methods share one flag.
  EXPECT_EQ(globe.Call("GetObjectUsingLight"), true);
  // Written through the property and read through the method, then the other way round: a copy
  // kept in step in one direction alone would fail one of the two checks.
  globe.Set("ModelUseLighting", false);
  EXPECT_EQ(globe.Call("GetObjectUsingLight"), false);
  globe.Call("SetObjectUsingLight", true);
  EXPECT_EQ(globe["ModelUseLighting"], true);

  // Every read of the air is a new wrapper of the one atmosphere.
  globe["Atmosphere"].Set("ShaderUsing", false).Set("Visible", false);
  // These reads go through other wrappers than the one written to, so they see false only if the
  // atmosphere itself holds the values.
  EXPECT_EQ(globe["Atmosphere"]["ShaderUsing"], false);
  EXPECT_EQ(globe["Atmosphere"]["Visible"], false);
}

TEST_F(Display, ColoursCrossAsCopiesAndNullChangesNothing) {
  const Script ambient = globe.Call("GetSceneAmbient");
  EXPECT_FALSE(ambient == globe.Call("GetSceneAmbient"));
  // Half of 255. The fraction survives the trip to the script, so the channel is not rounded to a
  // whole number on the way.
  EXPECT_NEAR(ambient["R"].Number(), 127.5, 0.01);
  // Changing the fetched colour leaves the scene at 127.5. The setter then brings 10 across, and
  // the 20 written afterwards stays in the script's object, so both the getter and the setter
  // copy.
  ambient.Set("R", 10);
  EXPECT_NEAR(globe.Call("GetSceneAmbient")["R"].Number(), 127.5, 0.01);
  globe.Call("SetSceneAmbient", ambient);
  ambient.Set("R", 20);
  EXPECT_NEAR(globe.Call("GetSceneAmbient")["R"].Number(), 10, 0.01);
  EXPECT_EQ(ErrorOf([&] { globe.Call("SetSceneAmbient", kNull); }), "no error");
  EXPECT_NEAR(globe.Call("GetSceneAmbient")["R"].Number(), 10, 0.01);

  globe.Set("UserBackgroundColor", Color(1, 2, 3));
  // This writes to a temporary copy, so the stored green stays 2. The check after the null write
  // covers both: neither the 200 nor the null may get through.
  globe["UserBackgroundColor"].Set("G", 200);
  EXPECT_EQ(ErrorOf([&] { globe.Set("UserBackgroundColor", kNull); }), "no error");
  EXPECT_NEAR(globe["UserBackgroundColor"]["G"].Number(), 2, 0.01);
}

// A face-culling mode that is neither both faces nor one side stays, unless both faces are asked for.
TEST_F(Display, BothFacesAreDrawnOnlyWhileAskedFor) {
  // A scale of -1 along one axis mirrors the plate and reverses the winding of its triangles, so
  // the side seen from above counts as its back and is culled.
  const Script upsideDown = Plate().Set("ScaleZ", -1).Set("OffsetMetersZ", 2);
  // Lighting is off so that the hue tells whether the face is drawn, not how its mirrored normals
  // meet the light.
  upsideDown["Style"].Set("UsingLight", false);
  Show(upsideDown);
  EXPECT_EQ(globe["BothFaceRendered"], false);
  EXPECT_EQ(HueAt(Paint(), 5, -5), "other");
  globe.Set("BothFaceRendered", true);
  EXPECT_EQ(HueAt(Paint(), 5, -5), "magenta");

  KyC::KyRenderDevice& device = *Engine().GetRenderDevice();
  // Mode 2 is set straight on the device. Writing false leaves it alone, because false has
  // something to undo only while both faces are on. Writing true replaces it, and the next false
  // goes to one-sided, not back to 2.
  device.SetCullMode(2);
  globe.Set("BothFaceRendered", false);
  EXPECT_EQ(device.GetCullMode(), 2);
  EXPECT_EQ(globe["BothFaceRendered"], false);
  globe.Set("BothFaceRendered", true);
  EXPECT_EQ(device.GetCullMode(), KyC::KyRenderDevice::kBothFaces);
  globe.Set("BothFaceRendered", false);
  EXPECT_EQ(device.GetCullMode(), KyC::KyRenderDevice::kOneSided);
}

TEST_F(Display, ModelsAndSolidsAreLitByTheAmbientColourAndTheSunUnlessLightingIsOff) {
  Show(Plate());
  // At the equator 0.001 degrees is about 111 m, so the building is some 222 m wide and its front
  // wall stands about 111 m north of the plate. The wall is sampled at 250 m, between the base at
  // 100 m and the top 200 m higher.
  const Places square{{-0.001, 0.001, 100}, {0.001, 0.001, 100}, {0.001, 0.003, 100}, {-0.001, 0.003, 100}};
  const Script walls = Create("ExtrudeStyle").Set("ExtrudeValue", 200);
  walls.Set("BodyStyle", Create("SimplePolygonStyle3D").Set("FillColor", Color(255, 255, 255)));
  Show(Shape("GeoPolygon3D", {square}).Set("AltitudeMode", 1).Set("ExtrudeStyle", walls));
  // The plate from right above it, and the front wall of the building from far south.
  const auto colours = [&] {
    // Each call paints two new frames, so it sees the settings of that moment, and it leaves the
    // camera at the far position.
    Look(0, 0, 150);
    const Rgb plate = ColorAt(Paint(), 5 * kMetre, -5 * kMetre, 1);
    Look(0, 0, 1500, 60);
    return std::pair{plate, ColorAt(Paint(), 0, 0.001, 250)};
  };
  const auto [plate, wall] = colours();
  // Red below 253 shows that the light dims the plate's full magenta, and green below 10 that it
  // adds no tint of its own.
  EXPECT_TRUE(plate.red > 200 && plate.red < 253 && plate.green < 10) << plate;
  EXPECT_TRUE(wall.red > 100 && wall.red < 240) << wall;

  // With blue alone in the ambient colour, the red that is left on a surface comes from the sun.
  // Both surfaces must therefore turn bluish, and the plate must lose more than 100 of its red.
  globe.Call("SetSceneAmbient", Color(0, 0, 255));
  const auto [bluishPlate, bluishWall] = colours();
  EXPECT_LT(bluishPlate.red, plate.red - 100);
  EXPECT_GT(bluishPlate.blue, bluishPlate.red + 100);
  EXPECT_GT(bluishWall.blue, bluishWall.red + 60) << bluishWall;

  // The blue ambient colour is still set here, so a plate within 3 of pure magenta shows that
  // unlit surfaces ignore it.
  globe.Set("ModelUseLighting", false);
  const auto [unlitPlate, unlitWall] = colours();
  EXPECT_LE(unlitPlate.DistanceTo({255, 0, 255}), 3);
  // The bound follows the lit wall: if that had a red of 150 it is 230, and with 225 it is 235.
  // The unlit wall must be both nearly white and clearly brighter than before.
  EXPECT_GT(unlitWall.red, std::max(230, wall.red + 10)) << unlitWall;  // but for a little haze
}

// The plate is some fifty pixels across from here, and the triangle some two hundred.
TEST_F(Display, WhatWouldBeDrawnSmallerThanTheMinimumIsLeftOut) {
  Show(Plate()).Set("Name", "plate");
  // The triangle lies north of 20 m, clear of the plate's sample at (5, -5). At 20 m east it
  // reaches from 20 to 50 m north, so its own sample at 30 m is inside. The sea is sampled to the
  // south-west, outside both.
  const Places ring{{-40 * kMetre, 20 * kMetre}, {40 * kMetre, 20 * kMetre}, {40 * kMetre, 60 * kMetre}};
  Show(Shape("GeoPolygon3D", {ring}));
  const Rgb sea = ColorAt(Paint(), -30 * kMetre, -40 * kMetre);
  const auto plateShown = [&] { return HueAt(Paint(), 5, -5) == "magenta"; };
  const auto triangleShown = [&] { return ColorAt(Paint(), 20 * kMetre, 30 * kMetre).DistanceTo(sea) > 30; };
  // HitTest gives null where it meets nothing, so this tells whether a click would find the plate.
  const auto picked = [&] { return !(globe.Call("HitTest", 212, 162, false, false) == kNull); };
  EXPECT_TRUE(plateShown() && picked() && triangleShown());

  // The plate's fifty pixels fall below 80 but not below 30. Drawing and picking must agree, or a
  // click would find a model that is not on the screen.
  globe.Set("MinModelVisibleSize", 80);
  EXPECT_FALSE(plateShown() || picked());
  EXPECT_TRUE(triangleShown());  // it is no model
  globe.Set("MinModelVisibleSize", 30);
  EXPECT_TRUE(plateShown() && picked());

  // The triangle's two hundred pixels are below 1000. So are the plate's fifty, yet it stays,
  // since the minimum for vectors does not apply to models.
  globe.Set("MinVectorVisibleSize", 1000);
  EXPECT_FALSE(triangleShown());
  EXPECT_TRUE(plateShown());
}

TEST_F(Display, TheUserBackgroundTakesThePlaceOfSpaceWithinItsAltitudes) {
  Look(0, 0, 3e7);
  // From this far the globe fills the middle of the picture only, so the corner pixel shows what
  // lies behind it.
  const Rgb space = Paint().At(5, 5);
  EXPECT_LT(space.red + space.green + space.blue, 40);
  globe.Set("UserBackgroundColor", Color(250, 120, 0));
  globe.Set("UserBackgroundColorValid", true);
  EXPECT_LE(Paint().At(5, 5).DistanceTo({250, 120, 0}), 2);

  // The camera, at 3e7 m, is above the upper bound of 1e7, so space comes back although the colour
  // is still switched on. With the bound at 1e8 it is inside the range again.
  globe.Set("MinUserBackgroundAlt", 1e6).Set("MaxUserBackgroundAlt", 1e7);
  EXPECT_LE(Paint().At(5, 5).DistanceTo(space), 30);
  globe.Set("MaxUserBackgroundAlt", 1e8);
  EXPECT_LE(Paint().At(5, 5).DistanceTo({250, 120, 0}), 2);
  globe.Set("UserBackgroundColorValid", false);
  EXPECT_LE(Paint().At(5, 5).DistanceTo(space), 30);
}

TEST_F(Display, TheSkyBoxShowsWhereTheSkyDoesAndTheAirStaysOverItsHorizon) {
  Look(0, 0, 3e7);
  // The air is hidden so that the corner pixel shows nothing but space, and then nothing but the
  // box.
  globe["Atmosphere"].Set("Visible", false);
  const Rgb space = Paint().At(5, 5);
  globe.Set("SkyVisible", true);
  const Rgb boxed = Paint().At(5, 5);
  EXPECT_TRUE(boxed.blue > 150 && boxed.blue > space.blue + 100) << boxed;

  Look(10, 48, 100, 88);
  globe["Atmosphere"].Set("Visible", true);
  const Picture picture = Paint();
  // With a tilt of 88 degrees the camera looks almost level: row 5 is high in the sky and row 125
  // just above the horizon. Both come from one picture with the box and the air on, which is then
  // compared with a frame without the box.
  const Rgb high = picture.At(200, 5);
  const Rgb horizon = picture.At(200, 125);
  globe.Set("SkyVisible", false);
  EXPECT_GT(Paint().At(200, 5).DistanceTo(high), 10);  // the box shows through thin air
  // A line of sight near the horizon passes through more air, which makes the sky paler there than
  // high up.
  EXPECT_GT(horizon.red + horizon.green, high.red + high.green);
}

TEST_F(Display, TheAirCanBeHiddenOrPlain) {
  Look(10, 48, 100, 88);
  const Rgb scattered = Paint().At(100, 30);
  globe["Atmosphere"].Set("ShaderUsing", false);
  const Rgb plain = Paint().At(100, 30);
  // Without the shader the air is still blue, but a difference of more than 5 from the first
  // picture shows that it is drawn in another way.
  EXPECT_TRUE(plain.blue > 180 && plain.blue > plain.red + 40) << plain;
  EXPECT_GT(plain.DistanceTo(scattered), 5);
  globe["Atmosphere"].Set("Visible", false);
  EXPECT_LT(Paint().At(100, 30).blue, 60);
}

// The sun is put behind the earth, a little off its edge, as seen from far away.
TEST_F(Display, TheSunShowsWhereTheClockPutsItWhileVisible) {
  globe["Atmosphere"].Set("Visible", false);
  globe.Set("SunVisible", true);
  // A frame has to be painted first, because the view read next belongs to the last frame's
  // arguments.
  Paint();
  const KyC::KyView& view = Engine().GetRenderArgs()->GetFrame().view;
  const KyC::KyPoint3d sun = KyC::KyMath::ToPlace(Engine().GetSunRenderer()->GetDirection(view));
  // This looks from the side opposite the sun, with the longitude wrapped: a sun at 30 gives 210,
  // which becomes -150. The ten degrees of latitude put the sun ten degrees above the earth's
  // middle, while from 1e8 m the earth reaches less than 4 degrees from middle to edge.
  Look(std::remainder(sun.x + 180, 360), -sun.y + 10, 1e8);
  const Picture shown = Paint();
  globe.Set("SunVisible", false);
  const Picture hidden = Paint();
  EXPECT_GT(shown.CountDifferences(hidden, 100), 100);
  // Off the earth's disc, above it on the screen.
  int y = 0;
  while (y < 150 && shown.At(200, y).DistanceTo(hidden.At(200, y)) < 100) ++y;
  // y is the first row of the middle column where the two pictures differ strongly. If there is
  // none the loop ends at 150, and the second check fails.
  EXPECT_GT(y, 40);
  EXPECT_LT(y, 130);
}

// An animated time puts the sun over the place where it is noon at that moment, at the season's latitude.
TEST_F(Display, AnAnimatedTimePutsTheSunWhereThatMomentDoesAndFieldsCarryOver) {
  globe.Set("SunVisible", false);
  Paint();
  KyC::KySunRenderer& sun = *Engine().GetSunRenderer();
  const KyC::KyView view = Engine().GetRenderArgs()->GetFrame().view;
  // The direction of the light while the sun is hidden, kept for the comparison at the end.
  const KyC::KyVec3d shoulder = sun.GetDirection(view);
  globe.Set("SunVisible", true);
  // The sun moves 15 degrees an hour, so at 18:00 it is noon six hours west of Greenwich, at
  // longitude -90. Hour 42 of 20 June is 18:00 on the 21st, and month 18 of 2025 is June 2026, so
  // three rows expect the same place.
  const std::tuple<KyC::KyTime, double, double> cases[] = {
      {{2026, 3, 20, 12, 0, 0}, 0, 0},  // equinox noon at Greenwich
      {{2026, 6, 21, 18, 0, 0}, -90, 23.4},
      {{2026, 6, 20, 42, 0, 0}, -90, 23.4},   // hours carry into the next day
      {{2025, 18, 21, 18, 0, 0}, -90, 23.4},  // and months into the next year
      {{2026, 12, 21, 6, 0, 0}, 90, -23.4},
  };
  for (const auto& [time, longitude, latitude] : cases) {
    sun.SetAnimatedTime(time);
    const KyC::KyPoint3d place = KyC::KyMath::ToPlace(sun.GetDirection(view));
    // The 3 degrees leave room for the difference between clock and sundial: in March the true sun
    // is some seven minutes late, almost 2 degrees.
    EXPECT_NEAR(place.x, longitude, 3) << time.GetMonth() << "/" << time.GetDay();
    EXPECT_NEAR(place.y, latitude, 0.5) << time.GetMonth() << "/" << time.GetDay();
  }
  // A hidden sun lights the scene from over the shoulder still.
  globe.Set("SunVisible", false);
  EXPECT_LT(glm::distance(sun.GetDirection(view), shoulder), 1e-9);
}

TEST_F(Display, TheBackgroundImageCoversTheEarthAndABadFileChangesNothing) {
  Look(0, 0, 3e7);
  globe["Atmosphere"].Set("Visible", false);
  // The images lie beside this source file. The trailing slash lets a file name simply be
  // appended.
  const std::string files = std::filesystem::path(__FILE__).parent_path() / "files/";
  globe.Set("BkImage", files + "red.png");
  const Rgb red = Paint().At(200, 150);
  EXPECT_TRUE(red.red > 150 && red.green < 20 && red.blue < 20) << red;
  // An image that cannot be loaded must leave the previous one in place, so the earth stays as red
  // as before.
  globe.Set("BkImage", files + "missing.png");
  EXPECT_LE(Paint().At(200, 150).DistanceTo(red), 2);
}

// The earth, uniformly red, before white: only blends of the two have green between none and full.
TEST_F(Display, AntialiasedEdgesHaveInBetweenColours) {
  Look(0, 0, 3e7);
  globe["Atmosphere"].Set("Visible", false);
  globe.Set("BkImage", std::string(std::filesystem::path(__FILE__).parent_path() / "files/red.png"));
  globe.Set("UserBackgroundColor", Color(255, 255, 255)).Set("UserBackgroundColorValid", true);
  // Every pixel of the picture is counted, so the control panel has to go, or its own colours
  // could pass for blends.
  globe.Set("ControlPanelVisible", false);
  const auto blends = [&] {
    const Picture picture = Paint();
    int count = 0;
    for (int y = 0; y < 300; ++y) {
      // Red earth has hardly any green and the white behind it has 255, so a pixel half covered by
      // each has about 127 and counts. Adding the bool adds one.
      for (int x = 0; x < 400; ++x) count += picture.At(x, y).green > 40 && picture.At(x, y).green < 215;
    }
    return count;
  };
  EXPECT_EQ(blends(), 0);
  globe.Set("Antialiasing", true);
  EXPECT_GT(blends(), 100);
  // Picking still meets what is drawn.
  Show(Plate()).Set("Name", "plate");
  Look(0, 0, 150);
  EXPECT_EQ(globe.Call("HitTest", 214, 164, false, false)["Name"], "plate");
  globe.Set("Antialiasing", false);
  Look(0, 0, 3e7);
  // The plate is still in the scene, but from 3e7 m it is far smaller than a pixel and adds no
  // blends.
  EXPECT_EQ(blends(), 0);
}

}  // namespace
