// What animated objects and effects hold, and how scripts reach them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/page.h"

namespace {

class AnimatedObjects : public testing::Test, public Page {
 protected:
  // Tests that add no layer leave no file, and removing a missing file is no error.
  void TearDown() override { std::filesystem::remove(layerFile_); }

  // A layer of an empty file.
  Script AddLayer() {
    // A second, temporary page writes the file, so the memory layer of the globe under test is not
    // touched. The file is complete before the next line adds it.
    Page(Start::kAttached).Globe()["MemoryLayer"].Call("SaveAs", layerFile_);
    return Globe()["Layers"].Call("Add1", layerFile_);
  }
  Script ShowPoint(double x, double y) { return Show(Create("GeoPoint3D").Set("Position", Point(x, y))); }

 private:
  // The process id keeps test processes that run at the same time from sharing a file.
  std::string layerFile_ = testing::TempDir() + "orvane_animated_" + std::to_string(getpid()) + ".geojson";
};

TEST_F(AnimatedObjects, EachKindHasItsCodeAndAGroupWrapsEachByItsKind) {
  const std::vector<std::pair<std::string, int>> kinds = {
      {"AniLayer", 1},  {"AniTerrain", 2}, {"AniScene", 3}, {"AniFeature", 4},
      {"AniCamera", 5}, {"AniSun", 6},     {"AniAudio", 7}, {"AniObjGroup", 8}};
  const Script group = Create("AniObjGroup");
  for (const auto& [kind, code] : kinds) {
    EXPECT_EQ(Create(kind)["Type"], code) << kind;
    // Add answers a wrapper for the object now in the group, and its kind must match what was put
    // in.
    const Script added = group.Call("Add", Create(kind));
    EXPECT_EQ(added["Type"], code) << kind;
  }
  EXPECT_EQ(Create("AniObject")["Type"], 0);
  // Length cannot be written: setting 3 leaves the eight objects in place.
  EXPECT_EQ(group.Set("Length", 3)["Length"], 8);
  for (int index = 0; index < 8; ++index) {
    EXPECT_EQ(group.Call("GetAt", index)["Type"], kinds[index].second);
    // Each call makes a new wrapper, so two wrappers of the same object do not compare equal.
    // Scripts must compare what the wrappers hold.
    EXPECT_FALSE(group.Call("GetAt", index) == group.Call("GetAt", index));
  }
  EXPECT_EQ(group.Call("GetAt", 8), kNull);
  EXPECT_EQ(group.Call("GetAt", -1), kNull);
}

TEST_F(AnimatedObjects, AGroupKeepsCopiesAndAddsNothingForAnEmptyWrapper) {
  const Script group = Create("AniObjGroup");
  const Script feature = ShowPoint(10, 20);
  const Script animated = Create("AniFeature").Set("Feature", feature);
  const Script added = group.Call("Add", animated);
  EXPECT_FALSE(added == animated);
  // Clearing the original must not reach the group's copy, which still names the feature.
  animated.Set("Feature", kNull);
  EXPECT_EQ(group.Call("GetHead")["Feature"]["ID"], feature["ID"]);

  // A plain AniObject wraps no object, so there is nothing to copy.
  EXPECT_EQ(group.Call("Add", Create("AniObject")), kNull);
  EXPECT_EQ(group.Call("Add", kNull), kNull);
  // The group holds one object, so position 5 is past its end and the insertion is refused, not
  // moved to the tail.
  EXPECT_EQ(group.Call("InsertAt", 5, Create("AniSun")), kNull);
  EXPECT_EQ(group["Length"], 1);

  group.Call("AddHead", Create("AniSun"));
  // The order is now sun, camera, feature.
  group.Call("InsertAt", 1, Create("AniCamera"));
  // The group is copied before it grows, so the new tail holds three objects while the group holds
  // four, and it never contains itself.
  group.Call("AddTail", group);
  EXPECT_EQ(group["Length"], 4);
  EXPECT_EQ(group.Call("GetTail")["Length"], 3);
  EXPECT_EQ(group.Call("GetAt", 1)["Type"], 5);

  const Script head = group.Call("GetHead");
  EXPECT_EQ(group.Call("RemoveHead"), true);
  // The wrapper outlives the object it showed and then reads as empty, with type 0.
  EXPECT_EQ(head["Type"], 0);
  // Three objects are left, so index 7 removes nothing and answers false.
  EXPECT_EQ(group.Call("RemoveAt", 7), false);
  EXPECT_EQ(group.Call("RemoveTail"), true);
  group.Call("RemoveAll");
  EXPECT_EQ(group["Length"], 0);
  EXPECT_EQ(group.Call("RemoveHead"), false);
}

TEST_F(AnimatedObjects, WhatTheyAnimateIsReadBackAndForgottenWhenItGoes) {
  // With nothing set, a layer still answers a wrapper, with an empty name, while terrain and
  // feature answer null.
  EXPECT_EQ(Create("AniLayer")["Layer"]["Name"], "");
  EXPECT_EQ(Create("AniTerrain")["Terrain"], kNull);
  EXPECT_EQ(Create("AniFeature")["Feature"], kNull);

  const Script layer = AddLayer();
  const Script animated = Create("AniLayer").Set("Layer", layer);
  EXPECT_EQ(animated["Layer"]["ID"], layer["ID"]);
  Globe()["Layers"].Call("RemoveLayerByID", layer["ID"]);
  // The layer has left the globe, so the animation answers an empty layer in place of the one
  // removed.
  EXPECT_EQ(animated["Layer"]["ID"], 0);
  EXPECT_EQ(animated.Set("Layer", kNull)["Layer"]["Name"], "");
}

TEST_F(AnimatedObjects, AnEffectWithoutAnObjectAnswersZeroAndIgnoresWrites) {
  const Script bare = Create("AniEffect");
  // None of these writes raises an error, and each still answers the wrapper, so the chain goes
  // on.
  bare.Set("Name", "x").Set("Smooth", true).Set("RepeatCount", 2).Set("FrameCount", 9);
  EXPECT_EQ(bare["Type"], 0);
  EXPECT_EQ(bare["Name"], "");
  EXPECT_EQ(bare["Smooth"], false);
  EXPECT_EQ(bare["RepeatCount"], 0);
  EXPECT_EQ(bare["FrameCount"], 0);
}

TEST_F(AnimatedObjects, EachEffectHasItsCodeAndKeepsNumbersAsItsEngineDoes) {
  const std::vector<std::pair<std::string, int>> kinds = {{"Visibility", 1},
                                                          {"Move", 2},
                                                          {"Rot", 3},
                                                          {"Scale", 4},
                                                          {"ValueChange", 5},
                                                          {"OpaqueChange", 6},
                                                          {"TimeChange", 7},
                                                          {"StyleChange", 8},
                                                          {"ExtrudeStyleChange", 9},
                                                          {"TerrainExtrude", 10},
                                                          {"Route", 11},
                                                          {"LineGrow", 12},
                                                          {"ClipGrow", 13},
                                                          {"LabelChange", 14},
                                                          {"CameraStateChange", 15},
                                                          {"Play", 16},
                                                          {"AudioVolumeChange", 17}};
  // A key frame answers its copy in the wrapper of its kind; a bare value change has none.
  const Script frame = Create("AniKeyFrame");
  for (const auto& [kind, code] : kinds) {
    // Type is fixed by the kind, so writing 0 to it changes nothing.
    EXPECT_EQ(Create("AniEffect" + kind).Set("Type", 0)["Type"], code);
    const Script added = frame.Call("AddEffect", Create("AniEffect" + kind));
    EXPECT_EQ(code == 5 ? added : added["Type"], code == 5 ? kNull : Script(code)) << kind;
  }
  // The value change does take a place in the frame, at index 4, though it answers null. That is
  // why the clip effect, with code 13, is found at index 12.
  EXPECT_EQ(frame.Call("GetEffectAt", 4), kNull);
  // Set through one wrapper and read through another, so GetEffectAt reaches the frame's own
  // effect and not a further copy.
  frame.Call("GetEffectAt", 12).Set("ClipAngle", 3);
  EXPECT_EQ(frame.Call("GetEffectAt", 12)["ClipAngle"], 3);

  const Script clip = Create("AniEffectClipGrow").Set("StartValue", 0.1).Set("ClipAngle", 0.1);
  EXPECT_EQ(clip["StartValue"], 0.1);
  // Kept in single precision: 0.1 comes back as the nearest float, about 0.1000000015, whereas
  // StartValue keeps the double.
  EXPECT_EQ(clip["ClipAngle"], double{0.1f});
  EXPECT_EQ(Create("AniEffectMove").Set("RepeatCount", 2.5)["RepeatCount"], 2.5);
  const Script camera = Create("AniEffectCameraStateChange").Set("ZoomOutAlt", 0.1).Set("ZoomOutTime", 0.1);
  EXPECT_EQ(camera["ZoomOutAlt"], 0.1);
  EXPECT_EQ(camera["ZoomOutTime"], double{0.1f});
}

TEST_F(AnimatedObjects, ObjectValuedSettingsAreCopiesBothWaysAndNullChangesNothing) {
  const Script move = Create("AniEffectMove").Set("StartPos", Point(1, 2, 3));
  const Script start = move["StartPos"];
  start.Set("X", 9);
  // The position read was a copy, so moving it to 9 leaves the effect at 1.
  EXPECT_EQ(move["StartPos"]["X"], 1);
  EXPECT_EQ(move.Set("StartPos", kNull)["StartPos"]["Z"], 3);

  const Script time = Create("AniEffectTimeChange");
  // Null does not clear the time, so a time is still answered.
  EXPECT_NE(time.Set("StartTime", kNull)["StartTime"], kNull);
  EXPECT_FALSE(time["StartTime"] == time["StartTime"]);

  const Script style = Create("SimpleLineStyle3D").Set("LineWidth", 4);
  const Script change = Create("AniEffectStyleChange").Set("StartStyle", style).Set("EndStyle", kNull);
  style.Set("LineWidth", 8);
  // StartStyle answers a general style wrapper, which has no line width. Its Clone comes in the
  // wrapper of the style's own kind, where the width can be read.
  EXPECT_EQ(change["StartStyle"]["LineWidth"], kUndefined);
  // Still 4, as the effect took its copy before the style was changed to 8.
  EXPECT_EQ(change["StartStyle"].Call("Clone")["LineWidth"], 4);
  EXPECT_EQ(change["EndStyle"].Call("Clone"), kNull);
  // A style wrapper that holds nothing removes the effect's own.
  EXPECT_EQ(change.Set("StartStyle", Create("LineStyle3D"))["StartStyle"].Call("Clone"), kNull);

  const Script route = Create("AniEffectRoute");
  // Unlike a position, the route is answered live: the point added here goes into the effect's own
  // route, and null does not replace it.
  route["Route"].Call("Add2", 1, 2, 3);
  EXPECT_EQ(route.Set("Route", kNull)["Route"]["Count"], 1);
  const Script grow = Create("AniEffectExtrudeStyleChange");
  // The extrude style is live in the same way, so a value set through it stays in the effect.
  grow["EndExtrudeStyle"].Set("ExtrudeValue", 30);
  EXPECT_EQ(grow["EndExtrudeStyle"]["ExtrudeValue"], 30);
}

}  // namespace
