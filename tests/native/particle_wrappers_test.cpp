// Particle emitters, effectors and effect geometries, as scripts see them.

#include <gtest/gtest.h>

#include "tests/support/page.h"

namespace {

class ParticleWrappers : public testing::Test, protected Page {
 protected:
  // Looks the name up among the methods and properties of the object's class without calling or
  // reading it, so a missing name can be checked as plainly as a present one.
  static bool Answers(const Script& object, const std::string& name) {
    const FB::ClassTable& table = object.Object().GetClass();
    return table.FindMethod(name) || table.FindProperty(name);
  }
};

// Emitters and effectors are numbered separately, both from 1, so 3 is a box among the emitters
// and a rotation among the effectors. The names under lacks belong to sibling kinds, which shows
// that a kind does not answer for its siblings.
TEST_F(ParticleWrappers, EachKindAnswersItsTypeAndItsBasesNames) {
  const struct {
    const char* kind;
    int type;
    std::vector<std::string> answers;
    std::vector<std::string> lacks;
  } cases[] = {
      {"PointParticleEmitter", 1, {"Position", "SetPosition1", "VelFix"}, {"Length", "OuterRadius"}},
      {"RectParticleEmitter", 2, {"Position", "Length", "Width"}, {"Height", "OuterRadius"}},
      {"BoxParticleEmitter", 3, {"Position", "Length", "Width", "Height"}, {"OuterRadius"}},
      {"RingParticleEmitter",
       4,
       {"Position", "OuterRadius", "InnerRadius", "StartAngle", "EndAngle"},
       {"Length"}},
      {"SphereParticleEmitter", 5, {"Position", "OuterRadius", "EndAngle"}, {"Length", "Height"}},
      {"ColorParticleEffector", 1, {"ColorChanged", "AlphaChanged", "StartTime"}, {"Scale"}},
      {"ScaleParticleEffector", 2, {"Scale", "SetScale1"}, {"Rotation"}},
      {"RotParticleEffector", 3, {"Rotation"}, {"Scale"}},
      {"MoveParticleEffector", 4, {"StartAcceleration", "AngleXZ", "AngleXY"}, {"Scale"}},
      {"CentripParticleEffector", 5, {"Name", "EndTimeType"}, {"Scale", "Rotation"}},
      {"PathParticleEffector", 6, {"Clone", "Copy"}, {"IncreasePerSecond"}},
      {"IncreaseSizeParticleEffector", 7, {"IncreasePerSecond"}, {"Scale"}},
      {"DeflectorPlaneParticleEffector", 8, {"StartTime"}, {"Rotation"}},
  };
  for (const auto& [kind, type, answers, lacks] : cases) {
    const Script object = Create(kind);
    // The write of 99 is accepted without effect. Set gives the object back, so Type can be read
    // in the same expression, and it is still the number of the kind.
    EXPECT_EQ(object.Set("Type", 99)["Type"], type) << kind;
    EXPECT_EQ(object.Call("Clone")["Type"], type) << kind;
    for (const std::string& name : answers) EXPECT_TRUE(Answers(object, name)) << kind << " " << name;
    for (const std::string& name : lacks) EXPECT_FALSE(Answers(object, name)) << kind << " " << name;
  }
}

TEST_F(ParticleWrappers, TheGeneralKindsHoldNothingAndAnswerEmptyValues) {
  const Script emitter = Create("ParticleEmitter");
  const Script box = Create("BoxParticleEmitter");
  // These writes are accepted and leave nothing behind: VelFix is given 3 and reads 0, Name is
  // given a text and reads empty, SizeFix is given a point and reads null.
  emitter.Set("VelFix", 3).Set("Name", "x").Set("SizeFix", Create("Point2d", {1, 2}));
  emitter.Call("AddToRndColorTable", Color(1, 2, 3));
  emitter.Call("AddEffector", Create("ColorParticleEffector"));
  // Copied in both directions. The general emitter gains nothing from the box, and the box loses
  // nothing to it: its Height is compared with that of a new box below.
  emitter.Call("Copy", box);
  box.Call("Copy", emitter);
  EXPECT_EQ((Values{emitter["Type"], emitter["VelFix"], emitter["MaxCount"], emitter["Name"],
                    emitter["TexturePath"], emitter["SizeFix"], emitter["ColorRndStart"],
                    emitter.Call("GetAtRndColorTable", 0), emitter.Call("GetEffectorCount"),
                    emitter.Call("GetEffectorAt", 0), emitter.Call("Clone")}),
            (Values{0, 0, 0, "", "", kNull, kNull, kNull, 0, kNull, kNull}));
  // The flags differ from the other empty answers: they read true although nothing is held.
  for (const char* flag : {"IsLumAdded", "IsParticleIndepend", "IsRndColorPart", "IsUseRndColorTable"})
    EXPECT_EQ(emitter[flag], true) << flag;
  EXPECT_EQ(box["Height"], Create("BoxParticleEmitter")["Height"]);

  const Script effector = Create("ParticleEffector").Set("StartTime", 2).Set("Name", "x");
  EXPECT_EQ((Values{effector["Type"], effector["Name"], effector["StartTime"], effector["EndTimeType"],
                    effector.Call("Clone")}),
            (Values{0, "", 0, 0, kNull}));

  // The position written is dropped here too and reads 0, but a scale reads 1, the value that
  // leaves a size unchanged.
  const Script fx = Create("GeoFX").Set("PositonX", 5);
  EXPECT_EQ((Values{fx["PositonX"], fx["ScaleX"]}), (Values{0, 1}));
  // An emitter or effector that holds nothing is not added.
  const Script particles = Create("GeoParticle");
  particles.Call("AddEmitter", emitter);
  // Null is passed over in the same way, so both counts stay 0.
  particles.Call("InsertEmitterAt", 0, kNull);
  box.Call("AddEffector", effector);
  EXPECT_EQ((Values{particles.Call("GetEmitterCount"), box.Call("GetEffectorCount")}), (Values{0, 0}));
}

TEST_F(ParticleWrappers, SettingsReadBackAndNullChangesNothing) {
  const Script ring = Create("RingParticleEmitter");
  for (const char* name :
       {"VelFix",      "VelRnd",      "AccFix",     "AccRnd",     "AngleXZFix",    "AngleXZRnd",
        "AngleXYFix",  "AngleXYRnd",  "RotFix",     "RotRnd",     "RotVelFix",     "RotVelRnd",
        "LifeFix",     "LifeRnd",     "EmitPerSec", "GravityAcc", "StartEmitTime", "EndEmitTime",
        "OuterRadius", "InnerRadius", "StartAngle", "EndAngle"}) {
    // A float holds 7.5 exactly, so plain equality works here. Values such as 0.2 and 0.9 further
    // down have no exact float and are compared with a tolerance.
    EXPECT_EQ(ring.Set(name, 7.5)[name], 7.5) << name;
  }
  for (const char* name : {"InitCount", "MaxCount", "BillboardType"}) EXPECT_EQ(ring.Set(name, 2)[name], 2);
  EXPECT_EQ(ring.Set("TexturePath", "spot.png").Set("Name", "fire")["TexturePath"], "spot.png");
  // SizeFix and EmitScale get values before the loop writes null to them, so the 2, 3 and 3 read
  // after it show that null did not reset them.
  ring.Call("SetSizeFix1", 2, 3);
  ring.Set("EmitScale", Point(1, 2, 3)).Set("ColorRndStart", Color(255, 0, 0));
  for (const char* name :
       {"SizeFix", "SizeRnd", "EmitRotation", "EmitScale", "ColorRndStart", "ColorRndEnd", "Position"}) {
    const Script before = ring[name];
    ring.Set(name, kNull);
    EXPECT_EQ(ring[name]["X"], before["X"]) << name;
  }
  EXPECT_EQ((Values{ring["SizeFix"]["X"], ring["SizeFix"]["Y"], ring["EmitScale"]["Z"]}), (Values{2, 3, 3}));
  // Each read is a new colour; changing it leaves the emitter's.
  ring["ColorRndStart"].Call("SetValue", 0, 0, 255, 255);
  EXPECT_NE(ring["ColorRndStart"], ring["ColorRndStart"]);
  EXPECT_EQ(ring["ColorRndStart"]["R"], 255);

  const Script color = Create("ColorParticleEffector");
  // ColorChanged is a vector of three, and the alpha is a property beside it. Writing the vector
  // (1, 0, 0) must therefore leave the alpha at the 0.9 written before.
  color.Call("SetColorChanged1", 0.1, 0.2, 0.3, 0.4);
  color.Set("AlphaChanged", 0.9);
  EXPECT_NEAR(color["ColorChanged"]["Y"].Number(), 0.2, 1e-6);
  EXPECT_NEAR(color.Set("ColorChanged", Point(1, 0, 0))["AlphaChanged"].Number(), 0.9, 1e-6);
  EXPECT_EQ(color.Set("ColorChanged", kNull)["ColorChanged"]["X"], 1);

  const Script move = Create("MoveParticleEffector");
  // Two numbers set the start to 1 and the end to 2. Writing one of them later must not move the
  // other: 5 leaves the end at 2, and 7 leaves the start at 5. The form with a single number,
  // below, reaches the end as well.
  move.Call("SetAcceleration2", 1, 2);
  EXPECT_EQ((Values{move.Set("StartAcceleration", 5)["StartAcceleration"], move["EndAcceleration"]}),
            (Values{5, 2}));
  EXPECT_EQ((Values{move.Set("EndAcceleration", 7)["StartAcceleration"], move["EndAcceleration"]}),
            (Values{5, 7}));
  move.Call("SetAcceleration1", 3);
  EXPECT_EQ(move["EndAcceleration"], 3);
  const Script grow = Create("IncreaseSizeParticleEffector");
  grow.Call("SetIncreasePerSecond1", 4, 5);
  EXPECT_EQ(grow.Set("IncreasePerSecond", kNull)["IncreasePerSecond"]["Y"], 5);
}

TEST_F(ParticleWrappers, ClonesAndCopiesAreTheirOwn) {
  const Script ring = Create("RingParticleEmitter").Set("OuterRadius", 3);
  const Script clone = ring.Call("Clone").Set("OuterRadius", 9);
  EXPECT_EQ((Values{clone["Type"], ring["OuterRadius"]}), (Values{4, 3}));
  // A copy from its own kind takes everything; from another, what all emitters have.
  const Script sphere = Create("SphereParticleEmitter");
  // Ring and sphere both have an OuterRadius, yet it does not pass from one kind to the other: the
  // sphere keeps its default and does not take the 9. VelFix, which emitters share, does pass.
  sphere.Call("Copy", clone);
  EXPECT_EQ(sphere["OuterRadius"], Create("SphereParticleEmitter")["OuterRadius"]);
  clone.Set("VelFix", 4);
  sphere.Call("Copy", clone);
  // Copying an emitter onto itself must not lose anything: its VelFix is still 4 in the check
  // below. The ring, copied from its own kind, takes the 9 too.
  sphere.Call("Copy", sphere);
  ring.Call("Copy", clone);
  EXPECT_EQ((Values{sphere["VelFix"], sphere["Type"], ring["OuterRadius"], ring["VelFix"]}),
            (Values{4, 5, 9, 4}));

  const Script scale = Create("ScaleParticleEffector");
  scale.Call("SetScale1", 2, 3);
  const Script copy = scale.Call("Clone");
  copy.Call("SetScale1", 5, 5);
  EXPECT_EQ((Values{copy["Type"], scale["Scale"]["X"]}), (Values{2, 2}));
  const Script other = Create("ScaleParticleEffector");
  other.Call("Copy", copy);
  // No value is compared for this one. Copying between different kinds of effector just has to go
  // through.
  Create("RotParticleEffector").Call("Copy", copy);
  EXPECT_EQ(other["Scale"]["Y"], 5);
}

// Emitters keep copies of effectors and geometries copies of emitters; what they hand out is borrowed.
TEST_F(ParticleWrappers, ContainersHoldCopiesAndLendThem) {
  const Script emitter = Create("BoxParticleEmitter").Set("Height", 4).Set("Name", "smoke");
  const Script effector = Create("RotParticleEffector").Set("Rotation", 10).Set("Name", "turn");
  emitter.Call("AddEffector", effector);
  // Position 0 puts this one ahead of "turn", which moves to 1. Position 9 lies past the end and
  // adds nothing, so the count is 2 and a read at position 2 gives null.
  emitter.Call("InsertEffectorAt", 0, Create("ColorParticleEffector"));
  emitter.Call("InsertEffectorAt", 9, Create("ColorParticleEffector"));
  // Written after the effector was added, so the emitter's copy still reads 10.
  effector.Set("Rotation", 20);
  const Script lent = emitter.Call("GetEffectorByName", "turn");
  EXPECT_EQ((Values{emitter.Call("GetEffectorCount"), lent["Type"], lent["Rotation"],
                    emitter.Call("GetEffectorAt", 0)["Type"], emitter.Call("GetEffectorAt", 2)}),
            (Values{2, 3, 10, 1, kNull}));
  // Written through the borrowed wrapper, the value does reach the effector inside the emitter, as
  // the read by position shows.
  lent.Set("Rotation", 30);
  EXPECT_EQ(emitter.Call("GetEffectorAt", 1)["Rotation"], 30);

  const Script particles = Create("GeoParticle");
  // The emitter is copied together with its two effectors. The Height of 8 is then written to that
  // copy, and the original still reads 4.
  particles.Call("AddEmitter", emitter);
  const Script kept = particles.Call("GetEmitterAt", 0).Set("Height", 8);
  EXPECT_EQ((Values{particles.Call("GetEmitterCount"), kept["Type"], emitter["Height"],
                    particles.Call("GetEmitterByName", "smoke")["Height"],
                    particles.Call("GetEmitterByName", "x"), kept.Call("GetEffectorCount")}),
            (Values{1, 3, 4, 8, kNull, 2}));
  EXPECT_NE(kept, emitter);

  // What was removed answers as nothing, and takes nothing.
  emitter.Call("RemoveEffectorByName", "turn");
  particles.Call("RemoveAllEmitters");
  kept.Set("Height", 1).Call("AddEffector", effector);
  EXPECT_EQ((Values{lent["Rotation"], lent["Type"], kept["Height"], kept["Type"],
                    emitter.Call("GetEffectorCount")}),
            (Values{0, 0, 0, 0, 1}));
}

TEST_F(ParticleWrappers, ClearingTheColourTableKeepsTheEffectors) {
  const Script emitter = Create("PointParticleEmitter");
  emitter.Call("AddEffector", Create("ColorParticleEffector"));
  emitter.Call("AddEffector", Create("PathParticleEffector"));
  for (const Script& color : {Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255)})
    emitter.Call("AddToRndColorTable", color);
  // The table was red, green, blue and becomes red, yellow, green, blue. Positions 9 and -1 are
  // out of range and change nothing, so position 3 is blue and position 4 reads null.
  emitter.Call("InsertAtRndColorTable", 1, Color(255, 255, 0));
  emitter.Call("InsertAtRndColorTable", 9, Color(255, 255, 255));
  emitter.Call("RemoveAtRndColorTable", -1);
  EXPECT_EQ((Values{emitter.Call("GetAtRndColorTable", 1)["G"], emitter.Call("GetAtRndColorTable", 3)["B"],
                    emitter.Call("GetAtRndColorTable", 4), emitter.Call("GetAtRndColorTable", -1)}),
            (Values{255, 255, kNull, kNull}));
  // Colours and effectors are kept apart: the table is empty afterwards, and both effectors
  // remain.
  emitter.Call("ClearRndColorTable");
  EXPECT_EQ((Values{emitter.Call("GetAtRndColorTable", 0), emitter.Call("GetEffectorCount")}),
            (Values{kNull, 2}));
}

TEST_F(ParticleWrappers, AFountainsSettingsReachTheEngineAsFloats) {
  const Script fountain = Create("GeoFountain");
  for (const char* name : {"Steps", "RaysPerStep", "DropsPerRay"}) EXPECT_EQ(fountain.Set(name, 6)[name], 6);
  EXPECT_EQ(fountain.Set("DropImage", "drop.png")["DropImage"], "drop.png");
  // A float cannot hold 0.1, so what comes back is the nearest float widened to a double, about
  // 0.1000000015. A comparison with plain 0.1 would fail.
  for (const char* name : {"DropSize", "AngleOfDeepestStep", "AccFactor"})
    EXPECT_EQ(fountain.Set(name, 0.1)[name], static_cast<double>(0.1f)) << name;
  fountain.Set("DropColor", Color(255, 0, 0));
  // The colour just read is turned green, and the fountain's own stays red. Null written
  // afterwards does not clear it either, so R is still 255.
  fountain["DropColor"].Call("SetValue", 0, 255, 0, 255);
  EXPECT_NE(fountain["DropColor"], fountain["DropColor"]);
  EXPECT_EQ(fountain.Set("DropColor", kNull)["DropColor"]["R"], 255);
  // A spark answers the names that effect geometries share, such as PositonX, but has no list of
  // emitters as GeoParticle does.
  EXPECT_TRUE(Answers(Create("GeoSpark"), "PositonX"));
  EXPECT_FALSE(Answers(Create("GeoSpark"), "AddEmitter"));
}

}  // namespace
