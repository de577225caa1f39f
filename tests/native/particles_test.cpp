// Particle effects as they are simulated, bounded, drawn and saved.

#include <filesystem>

#include "engine/common/file.h"
#include "plugin/features/effect_geometries.h"
#include "tests/native/camera_fixture.h"

namespace {

using KyC::KyParticle;
using Particles = std::vector<KyParticle>;

class ParticlesTest : public CameraFixture {
 protected:
  // Straight up at VelFix, with nothing random, living ten seconds.
  Script Steady(const std::string& kind = "PointParticleEmitter") {
    // With the random parts at zero, counts and places can be worked out by hand: one second at
    // these settings gives about 20 particles, the oldest 1 metre up. Tests override what they
    // need by further calls to Set.
    Script emitter = Create(kind);
    for (const char* name : {"VelRnd", "AngleXZRnd", "AngleXYRnd", "RotRnd", "RotVelRnd", "LifeRnd"})
      emitter.Set(name, 0);
    emitter.Call("SetSizeRnd1", 0, 0);
    return emitter.Set("VelFix", 1).Set("LifeFix", 10).Set("EmitPerSec", 20);
  }

  // Shows an effect with these emitters, and answers the layer's geometry. It plays from the first frame.
  Script ShowEffect(const std::vector<Script>& emitters) {
    // AddEmitter copies, so later changes must go through the geometry returned here and not
    // through the emitters passed in.
    const Script effect = Create("GeoParticle");
    for (const Script& emitter : emitters) effect.Call("AddEmitter", emitter);
    Script shown = Show(effect)["Geometry"];
    Paint();
    return shown;
  }

  // Goes past the script wrapper to the engine's object. The cast is to a reference, so it throws
  // if the object is not an effect geometry, and the test fails at once.
  static const KyC::KyGeoFX& Engine(const Script& effect) {
    return *dynamic_cast<KyAGeoFXAPI&>(effect.Object()).Get();
  }
  // The particles are copied out of the clouds, so a list taken at one moment stays as it was
  // while later waits move or end the particles.
  static Particles AllOf(const Script& effect) {
    Particles all;
    for (const KyC::KyParticleCloud& cloud : Engine(effect).GetClouds())
      all.insert(all.end(), cloud.GetParticles().begin(), cloud.GetParticles().end());
    return all;
  }
  static int CountOf(const Script& effect) { return Engine(effect).GetParticleCount(); }

  // The first tick is not counted, so that a frame still due from earlier does not look like
  // continued drawing.
  int FramesInThreeTicks() {
    Tick();
    const int before = window->GetFramesPresented();
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  }
};

TEST_F(ParticlesTest, ParticlesAreBornRiseAndDieAndThenDrawingStops) {
  const Script effect = ShowEffect(
      {Steady().Set("VelFix", 5).Set("LifeFix", 1).Set("EmitPerSec", 100).Set("EndEmitTime", 0.5)});
  // After 0.3 seconds at 100 a second there are about 30 particles, and the oldest has risen 5 *
  // 0.3 = 1.5 metres.
  Wait(0.3);
  const Particles young = AllOf(effect);
  EXPECT_NEAR(static_cast<double>(young.size()), 30, 2);
  float highest = 0;
  for (const KyParticle& particle : young) highest = std::max(highest, particle.position.z);
  EXPECT_NEAR(highest, 1.5, 0.1);
  EXPECT_GT(FramesInThreeTicks(), 0);

  Wait(0.5);  // emission is over
  // Emission stopped at 0.5 seconds, after 50 births. At about 0.8 seconds the oldest has not yet
  // reached its life of 1 second, so none is missing.
  EXPECT_NEAR(CountOf(effect), 50, 2);
  // The last particle is born at 0.5 and ends at 1.5 seconds, so by 1.8 the effect is empty, and
  // ticks must no longer present frames.
  Wait(1);
  EXPECT_EQ(CountOf(effect), 0);
  Paint();
  EXPECT_EQ(FramesInThreeTicks(), 0);

  // Played again, it starts anew.
  effect.Call("RePlay");
  // Play starts with a painted frame, so Paint comes before the wait. Then 0.2 seconds at 100 a
  // second make 20.
  Paint();
  Wait(0.2);
  EXPECT_NEAR(CountOf(effect), 20, 2);
}

TEST_F(ParticlesTest, CountsStayBoundedWhateverScriptsWrite) {
  // These numbers are far beyond the limits, and 1e30 does not even fit a 64-bit integer, so they
  // have to be cut down before they are used as counts.
  const auto greedy = [&] {
    return Steady().Set("MaxCount", 2e9).Set("InitCount", 2e9).Set("EmitPerSec", 1e30);
  };
  const Script one = ShowEffect({greedy(), greedy()});
  const Script none = ShowEffect({Steady().Set("MaxCount", -5).Set("InitCount", -5)});
  Wait(0.05);
  // The limit is for the geometry as a whole: its two greedy emitters share it. Negative counts
  // give no particles.
  EXPECT_EQ(CountOf(one), KyC::kMaxParticlesPerGeometry);
  EXPECT_EQ(CountOf(none), 0);
  const Script two = ShowEffect({greedy()});
  const Script three = ShowEffect({greedy()});
  Wait(0.05);
  // Each of the three would fill itself if alone. Together they stop exactly at the scene's limit,
  // so what one geometry holds is taken from the room of the others.
  EXPECT_EQ(CountOf(one) + CountOf(two) + CountOf(three), KyC::kMaxParticlesInScene);
  EXPECT_LE(KyC::KyParticleCloud::CountInScene(), KyC::kMaxParticlesInScene);

  // Multiplied out, the three settings ask for 8e27 drops, more than a 64-bit integer holds. The
  // number of places must still stay between 1 and kMaxDrops.
  const Script fountain =
      Create("GeoFountain").Set("Steps", 2e9).Set("RaysPerStep", 2e9).Set("DropsPerRay", 2e9);
  const auto& engine = *dynamic_cast<KyAGeoFountainAPI&>(fountain.Object()).Get();
  EXPECT_LE(engine.GetDropPlaces().size(), size_t{KyC::KyGeoFountain::kMaxDrops});
  EXPECT_GT(engine.GetDropPlaces().size(), size_t{0});
}

TEST_F(ParticlesTest, TheSameSettingsMakeTheSameParticles) {
  // Unlike Steady, this leaves the random settings on, so equal positions mean that both effects
  // drew the same random numbers.
  const auto random = [&] { return Create("SphereParticleEmitter").Set("OuterRadius", 5); };
  const Script first = ShowEffect({random()});
  const Script second = ShowEffect({random()});
  Wait(0.5);
  const Particles a = AllOf(first);
  const Particles b = AllOf(second);
  // The sizes are asserted first because the loop uses the positions of one list to read the
  // other. The 5.001 below allows for float rounding at the radius of 5.
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), size_t{5});
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  for (const KyParticle& particle : a) EXPECT_LE(glm::length(particle.birthPlace), 5.001f);
}

// Each kind of emitter and effector, against a steady emitter without it: what differs after a second.
TEST_F(ParticlesTest, EachEffectorChangesItsParticlesOwnWay) {
  using Check = std::function<bool(const KyParticle&)>;
  // Each check works from a particle's own age, so it holds for old and young particles alike and
  // does not depend on when exactly they were born.
  const struct {
    const char* name;
    std::function<Script()> effector;
    Check changed;
  } cases[] = {
      {"colour",
       [&] {
         Script color = Create("ColorParticleEffector");
         color.Call("SetColorChanged1", 1, 0, 0, 0);
         return color;
       },
       [](const KyParticle& p) {
         // At age 0 nothing has changed yet. The target is red with no alpha, so later green and
         // alpha must have dropped while red stays at 1.
         return p.age == 0 || (p.color.green < 1 && p.color.alpha < 1 && p.color.red == 1);
       }},
      {"scale",
       [&] {
         // Size goes from 1 to 3 over 2 seconds, which is 1 + age: 1.5 at half a second.
         Script scale = Create("ScaleParticleEffector").Set("EndTimeType", 0).Set("EndTime", 2);
         scale.Call("SetScale1", 3, 3);
         return scale;
       },
       [](const KyParticle& p) { return std::abs(p.size.x - (1 + p.age)) < 0.01f && p.size.x == p.size.y; }},
      {"rotation", [&] { return Create("RotParticleEffector").Set("Rotation", 90); },
       [](const KyParticle& p) { return std::abs(p.rotation - 90 * p.age) < 0.01f; }},
      {"move",
       [&] {
         // These angles point the push along y, so the speed along x stays near 0. At half a
         // second an acceleration of 4 gives 2, above the bound of 3 * 0.5 = 1.5. Particles under
         // 0.1 seconds are let through.
         Script move = Create("MoveParticleEffector").Set("AngleXY", 0).Set("AngleXZ", 90);
         move.Call("SetAcceleration1", 4);
         return move;
       },
       [](const KyParticle& p) {
         return p.age < 0.1f || (p.velocity.y > 3 * p.age && std::abs(p.velocity.x) < 0.01f);
       }},
      {"centripetal", [&] { return Create("CentripParticleEffector"); },
       [](const KyParticle& p) {
         // The angle turned since birth should be 120 degrees a second. atan2 jumps by 360 degrees
         // at half a turn, and std::remainder takes out whole turns: a difference of -240 at age
         // 1, less 120, is -360 and leaves 0.
         const float turned =
             std::atan2(p.position.y, p.position.x) - std::atan2(p.birthPlace.y, p.birthPlace.x);
         return std::abs(std::remainder(glm::degrees(turned) - 120 * p.age, 360.0f)) < 0.5f;
       }},
      {"path", [&] { return Create("PathParticleEffector"); },
       [](const KyParticle& p) {
         // The distance from the axis stays 2, and the height grows by 1.5 a second, not by the 1
         // of the emitter's own speed.
         return std::abs(glm::length(glm::vec2(p.position)) - 2) < 0.01f &&
                std::abs(p.position.z - 1.5f * p.age) < 0.01f;
       }},
      {"increase size",
       [&] {
         Script grow = Create("IncreaseSizeParticleEffector");
         grow.Call("SetIncreasePerSecond1", 1, 2);
         return grow;
       },
       [](const KyParticle& p) { return std::abs(p.size.y - (1 + 2 * p.age)) < 0.05f; }},
  };
  for (const auto& [name, effector, changed] : cases) {
    // With both radii at 2 the particles are born on a circle, off the axis, so the centripetal
    // check has a starting angle to measure from.
    const Script emitter = Steady("RingParticleEmitter").Set("InnerRadius", 2).Set("OuterRadius", 2);
    emitter.Call("AddEffector", effector());
    const Script effect = ShowEffect({emitter});
    Wait(1);
    const Particles particles = AllOf(effect);
    ASSERT_FALSE(particles.empty()) << name;
    for (const KyParticle& particle : particles)
      EXPECT_TRUE(changed(particle)) << name << " at " << particle.age;
    // Stopped so that effects already checked do not play on through the later cases.
    effect.Call("Stop");
  }

  // Falling, and bounced off the ground plane.
  const Script falling = Steady().Set("VelFix", 0).Set("GravityAcc", 20);
  falling.Call("AddEffector", Create("DeflectorPlaneParticleEffector"));
  const Script bounced = ShowEffect({falling});
  Wait(2);
  for (const KyParticle& particle : AllOf(bounced)) EXPECT_GE(particle.position.z, 0);
}

TEST_F(ParticlesTest, IndependentParticlesStayBehindWhenTheGeometryMoves) {
  const Script held = ShowEffect({Steady().Set("VelFix", 0).Set("IsParticleIndepend", false)});
  const Script left = ShowEffect({Steady().Set("VelFix", 0).Set("IsParticleIndepend", true)});
  Wait(0.5);
  // Particle positions are measured from the geometry, and 0.001 degrees at the equator is about
  // 111.3 metres. After the move a held particle still reads 0, while one left behind reads
  // -111.3.
  for (const Script& effect : {held, left}) effect.Set("PositonX", 0.001);
  Wait(0.05);
  EXPECT_NEAR(AllOf(held).front().position.x, 0, 1e-3);
  EXPECT_NEAR(AllOf(left).front().position.x, -111.3, 0.5);
}

TEST_F(ParticlesTest, ParticlesAndFountainsShowInThePicture) {
  Look(0, 0, 300);
  // A single particle that stands still and lives 100 seconds, so the same one is in both
  // pictures.
  const Script red = Steady().Set("VelFix", 0).Set("InitCount", 1).Set("EmitPerSec", 0).Set("LifeFix", 100);
  red.Set("ColorRndStart", Color(255, 0, 0)).Call("SetSizeFix1", 40, 40);
  const Script effect = ShowEffect({red});
  Wait(0.05);
  const Rgb seen = ColorAt(Paint(), 0, 0);
  EXPECT_GT(seen.red, seen.green + 100);
  EXPECT_GT(seen.red, seen.blue + 100);

  // Light adds to what lies behind.
  effect.Call("GetEmitterAt", 0).Set("IsLumAdded", true);
  // Drawn normally, the particle covers the ground; with light added, the ground's own blue comes
  // through as well, so blue must rise.
  const Rgb lit = ColorAt(Paint(), 0, 0);
  EXPECT_GT(lit.blue, seen.blue + 20);

  const Script fountain = Create("GeoFountain").Set("DropSize", 3).Set("DropColor", Color(0, 255, 0));
  fountain.Call("SetPosition1", 0.0003, 0, 0);
  Show(fountain);
  Wait(0.5);
  const Picture picture = Paint();
  int green = 0;
  // A single sample could fall between drops, so a strip of about 22 metres around the fountain is
  // searched in steps of about 1 metre, and one green spot is enough.
  for (double east = 0.0002; east < 0.0004; east += 0.00001) {
    const Rgb drop = ColorAt(picture, east, 0, 4);
    green += drop.green > drop.red + 80;
  }
  EXPECT_GT(green, 0);
}

TEST_F(ParticlesTest, EffectsAreSavedAndLoadedWithTheirLayer) {
  const std::string path = testing::TempDir() + "orvane_particles_" + std::to_string(getpid()) + ".geojson";
  const Script box =
      Create("BoxParticleEmitter").Set("Height", 7).Set("Name", "smoke").Set("TexturePath", "s.png");
  box.Call("AddToRndColorTable", Color(0, 0, 255));
  const Script turn = Create("RotParticleEffector").Set("Rotation", 33);
  box.Call("AddEffector", turn);
  ShowEffect({box, Create("SphereParticleEmitter")});
  Show(Create("GeoFountain").Set("Steps", 5).Set("DropImage", "drop.png"));
  Show(Create("GeoSpark"));
  const Script memory = globe["MemoryLayer"];
  ASSERT_EQ(memory.Call("SaveAs", path), true);
  const Script layer = globe["Layers"].Call("Add1", path);
  // The file can go once Add1 has returned, since the checks read from the layer.
  std::filesystem::remove(path);

  const Script effect = layer.Call("GetFeatureByIndex", 0)["Geometry"];
  const Script emitter = effect.Call("GetEmitterAt", 0);
  // The checks go down through the nesting: the box of type 3 in the effect, then its colour and
  // its effector, and last the sphere of type 5, second as it was added.
  EXPECT_EQ((Values{effect.Call("GetEmitterCount"), emitter["Type"], emitter["Height"], emitter["Name"],
                    emitter["TexturePath"], emitter.Call("GetAtRndColorTable", 0)["B"],
                    emitter.Call("GetEffectorAt", 0)["Rotation"], effect.Call("GetEmitterAt", 1)["Type"]}),
            (Values{2, 3, 7, "smoke", "s.png", 255, 33, 5}));
  const Script fountain = layer.Call("GetFeatureByIndex", 1)["Geometry"];
  EXPECT_EQ((Values{fountain["Steps"], fountain["DropImage"],
                    layer.Call("GetFeatureByIndex", 2)["Geometry"]["PositonX"]}),
            (Values{5, "drop.png", 0}));
}

// A file may give an emitter no material: it draws the soft spot, and takes a texture when one is written.
TEST_F(ParticlesTest, AnEmitterLoadedWithoutAMaterialStillDraws) {
  const std::string path = testing::TempDir() + "orvane_no_material_" + std::to_string(getpid()) + ".geojson";
  ShowEffect({Steady().Set("TexturePath", "s.png")});
  ASSERT_EQ(globe["MemoryLayer"].Call("SaveAs", path), true);
  // A failed read gives an empty text, in which the search below finds nothing, so the assertion
  // after it stops the test.
  std::string text = KyC::KyFile::Read(path).value_or("");
  const size_t material = text.find("\"material\"");
  ASSERT_NE(material, std::string::npos);
  const size_t value = text.find(':', material) + 1;
  // Replaces everything after the colon up to and including the first closing brace, which works
  // as long as the material has no object inside it: {"a":1} would become null.
  text.replace(value, text.find('}', value) + 1 - value, "null");
  ASSERT_TRUE(KyC::KyFile::Write(path, text));
  const Script layer = globe["Layers"].Call("Add1", path);
  std::filesystem::remove(path);

  const Script emitter = layer.Call("GetFeatureByIndex", 0)["Geometry"].Call("GetEmitterAt", 0);
  EXPECT_EQ(emitter["TexturePath"], "");
  // No colour is compared here. Simulating and painting without a material just has to go through,
  // and a texture written afterwards must read back.
  Wait(0.2);
  Paint();
  EXPECT_EQ(emitter.Set("TexturePath", "t.png")["TexturePath"], "t.png");
}

}  // namespace
