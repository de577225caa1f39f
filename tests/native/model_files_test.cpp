/*
 * Feeds whole, unusual and damaged glTF models to the reader, then checks the mesh that results or
 * the single line reported on standard error. The cases start from PlateText, a working plate, and
 * apply edits that pair a path in its JSON with a new value, so each case shows just what differs.
 * Most tests pass bytes straight to ReadGltf through Read, and ReasonFor adds the capture of the
 * report. The last two go through script objects instead, where loading happens in stages or while
 * painting.
 */
#include "engine/feature/model/gltf_reader.h"
#include "tests/native/plate_fixture.h"

namespace {

using namespace KyC;

const std::string kPrimitive = "/meshes/0/primitives/0";

class ModelFiles : public PlateFixture {
 protected:
  // The path gives the reader a place from which to resolve relative names; the model itself comes
  // from the bytes.
  KyModelPtr Read(const std::string& bytes) { return ReadGltf(bytes, folder + "model"); }

  // The one line that reading reports.
  std::string ReasonFor(const std::string& bytes, bool usable = false) {
    // Capturing must start before the read and end after it. With usable set, the model must load
    // although something was reported.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read(bytes) != nullptr, usable);
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    return reported;
  }

  // Builds a JSON list: "x" and 3 give "[x,x,x]". A count below 1 still gives one item.
  static std::string Repeated(const std::string& item, int count) {
    std::string list = "[" + item;
    while (--count > 0) list += "," + item;
    return list + "]";
  }

  // The area of its triangles as seen from above; those that face down count against it.
  static double AreaFacingUp(const KyModelPart& part) {
    double area = 0;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return part.vertices[part.indices[i + n]].position; };
      // Half the cross product's z is the signed area on the ground plane. A triangle wound the
      // wrong way subtracts, so a total of 200 for the 20 by 10 plate proves that all of them face
      // up.
      area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    return area;
  }
};

TEST_F(ModelFiles, EveryFormOfMeshAndNodeGivesTheSamePlateFacingUp) {
  struct Case {
    Edits edits;
    KyVec3d least{0, -10, 1};
  };
  // The file's y axis points up and its z axis south. The matrix moves by (3, 4, 5), so the least
  // corner (0, -10, 1) becomes (3, -10 - 5, 1 + 4). In the last case the child lies 100 to 120
  // along x, the quarter turn sends that north, and the height 1 is scaled to 7. The negative
  // scale mirrors the plate, so its winding must be reversed to keep it facing up.
  const Case cases[] = {
      {{}},
      {{{kPrimitive + "/mode", "5"}, {kPrimitive + "/indices", "null"}}},
      {{{kPrimitive + "/mode", "6"}, {kPrimitive + "/indices", "3"}}},
      {{{"/meshes/0/primitives/1", R"({"attributes": {"POSITION": 0}, "mode": 1})"}}},
      {{{"/nodes/0/scale", "[-1, 1, 1]"}}, {-20, -10, 1}},
      {{{"/nodes/0/matrix", "[1,0,0,0, 0,1,0,0, 0,0,1,0, 3,4,5,1]"}}, {3, -15, 5}},
      {{{"/nodes/1", R"({"mesh": 0, "translation": [100, 0, 0]})"},
        {"/nodes/0", R"({"children": [1], "rotation": [0, 0.70711, 0, 0.70711], "scale": [1, 7, 1]})"}},
       {0, 100, 7}},
  };
  for (const auto& [edits, least] : cases) {
    SCOPED_TRACE(testing::PrintToString(edits));
    const KyModelPtr model = Read(PlateText(edits));
    // The added primitive of lines must not become a second part.
    ASSERT_TRUE(model && model->parts.size() == 1);
    EXPECT_NEAR(AreaFacingUp(model->parts[0]), 200, 0.01);
    EXPECT_NEAR(model->parts[0].vertices[0].normal.z, 1, 1e-6);
    EXPECT_LT(glm::distance(model->least, least), 0.01);
  }
}

TEST_F(ModelFiles, WholeNumbersStridesAndColoursAreReadFromAFileBeside) {
  // Each vertex takes 8 bytes: three shorts of position, then 0x00ff, whose low byte comes first
  // and reads as red 255, green 0. The indices 0, 1, 2 start at byte 24; the last 0 lies outside
  // both views.
  const std::int16_t vertices[] = {0, 0, 0, 0x00ff, -256, 0, 0, 0x00ff, 0, 0, -300, 0x00ff, 0, 1, 2, 0};
  KyFile::Write(folder + "a b.bin", {reinterpret_cast<const char*>(vertices), sizeof vertices});
  const KyModelPtr model = Read(PlateText({
      {"/buffers/0/uri", R"("a%20b.bin")"},
      {"/bufferViews", R"([{"buffer": 0, "byteLength": 24, "byteStride": 8},
                           {"buffer": 0, "byteOffset": 24, "byteLength": 6}])"},
      {"/accessors", R"([{"bufferView": 0, "componentType": 5122, "count": 3, "type": "VEC3"},
          {"bufferView": 0, "byteOffset": 6, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC2"},
          {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])"},
      {kPrimitive + "/attributes", R"({"POSITION": 0, "COLOR_0": 1})"},
      {"/materials/0/pbrMetallicRoughness", R"({"baseColorFactor": [0.216, 1, 1, 1]})"},
  }));
  ASSERT_TRUE(model);
  EXPECT_EQ(model->least, KyVec3d(-256, 0, 0));
  EXPECT_EQ(model->greatest, KyVec3d(0, 300, 0));
  // Red is 1 × 0.216 in linear light, which encodes to 128. Green is 0 from the file, and a colour
  // of two components leaves blue at 0 and alpha full.
  EXPECT_EQ(model->parts[0].vertices[2].color, glm::u8vec4(128, 0, 0, 255));
}

TEST_F(ModelFiles, EachDamageGivesOneReason) {
  // The offset 18446744073709551615 is 2^64 - 1: adding a length wraps round to a small number, so
  // a bounds check on the plain sum would accept it. The escaped "%2f" must be decoded before the
  // name is tested for being a full path.
  const std::pair<Edits, const char*> cases[] = {
      {{{"/asset/version", R"("1.0")"}}, "not glTF 2"},
      {{{"/asset/extras", std::string(100, '[') + std::string(100, ']')}}, "nested too deeply"},
      {{{"/nodes/0/children", "[0]"}}, "not a tree"},
      {{{"/nodes/0/mesh", "7"}}, "does not have"},
      {{{"/nodes/0/scale", "[1e300, 1, 1]"}}, "far out"},
      {{{"/nodes/0", "{}"}}, "no triangles"},
      {{{"/accessors/0/count", "3"}}, "names no vertex"},
      {{{"/accessors/0/count", "8"}}, "beyond its buffer view"},
      {{{"/accessors/0/byteOffset", "18446744073709551615"}}, "beyond its buffer view"},
      {{{"/accessors/0/type", R"("MAT4")"}}, "unknown type"},
      {{{"/accessors/1/count", "3"}}, "too few elements"},
      {{{"/bufferViews/0/byteStride", "252"}}, "beyond its buffer view"},
      {{{"/bufferViews/0/byteOffset", "18446744073709551615"}}, "beyond its buffer"},
      {{{"/bufferViews/1", R"({"buffer": 0, "byteOffset": 99, "byteLength": 9})"},
        {"/images/0", R"({"bufferView": 1})"}},
       "beyond its buffer"},
      {{{"/buffers/0/uri", R"("missing.bin")"}}, "cannot read"},
      {{{"/buffers/0/uri", R"("%2fetc/hosts")"}}, "full path"},
      {{{"/buffers/0/uri", "7"}}, "cannot use the model"},
      {{{"/accessors/0/count", "9000000"}}, "too large"},
  };
  for (const auto& [edits, reason] : cases) {
    EXPECT_NE(ReasonFor(PlateText(edits)).find(reason), std::string::npos) << testing::PrintToString(edits);
  }
  // A missing picture is reported too, but the mesh stays usable.
  ReasonFor(PlateText({{"/images/0/uri", R"("missing.png")"}}), true);
}

TEST_F(ModelFiles, NodesCannotMultiplyAMeshWithoutBound) {
  nlohmann::json gltf = nlohmann::json::parse(PlateText({
      {"/meshes/0/primitives", Repeated(R"({"attributes": {}})", 500)},
      {"/nodes", Repeated(R"({"mesh": 0})", 500)},
  }));
  // Each node gets the next as its child, one chain that is still a valid tree. 500 nodes times
  // 500 primitives ask for 250,000 parts from a short text, although the primitives hold no data.
  for (int node = 1; node < 500; ++node) gltf["nodes"][node - 1]["children"] = {node};
  EXPECT_NE(ReasonFor(gltf.dump()).find("too large"), std::string::npos);
}

TEST_F(ModelFiles, ABinaryFileIsReadWholeOrNotAtAll) {
  const std::string glb = KyFile::Read(site + "../../fuzz/seeds/model/textured.glb").value();
  const KyModelPtr model = Read(glb);
  ASSERT_TRUE(model && model->parts[0].material.texture);
  // The cuts fall after the four magic bytes, one byte short of the 20 that the file header and
  // first chunk header take, further on, and within the last 8 bytes.
  for (const size_t size : {size_t{4}, size_t{19}, size_t{100}, glb.size() - 8}) {
    EXPECT_NE(ReasonFor(glb.substr(0, size)).find("cut short"), std::string::npos) << size;
  }
}

TEST_F(ModelFiles, EachLoadLearnsItsShareAndANewPathForgetsIt) {
  const Script model = Plate({{"/asset/extras/position", "[10, 60, 5]"}}).Set("RotateZ", 90);
  EXPECT_EQ(model.Call("IsCoordInfoValid"), false);
  EXPECT_EQ(model["GeoBBox"]["MaxZ"], 0);

  model.Call("LoadGCMBaseInfo");
  EXPECT_EQ(model["GeoBBox"]["MaxZ"], 1);
  EXPECT_EQ(model["PositonX"], 0);

  model.Call("LoadGCMCoordInfo");
  EXPECT_EQ(model.Call("IsCoordInfoValid"), true);
  EXPECT_EQ(model.Call("IsLoaded"), false);
  // Turned by 90 degrees, the 20 by 10 plate reaches 10 m east and 20 m north. At latitude 60 a
  // degree of longitude is half as long, hence the factor 2 for the east.
  EXPECT_NEAR(model["GeoBBox"]["MaxX"].Number(), 10 + 2 * 10 * kMetre, 1e-9);
  EXPECT_NEAR(model["GeoBBox"]["MaxY"].Number(), 60 + 20 * kMetre, 1e-9);

  model.Call("Load");
  EXPECT_EQ(model.Call("IsLoaded"), true);
  // The new path drops the loaded state at once. Its position has a word for a number, so the
  // coordinates count as invalid and the earlier latitude of 60 stays.
  model.Set("FilePath", Write(PlateText({{"/asset/extras/position", R"([10, "north", 5])"}})));
  EXPECT_EQ(model.Call("IsLoaded"), false);
  model.Call("LoadGCMCoordInfo");
  EXPECT_EQ(model.Call("IsCoordInfoValid"), false);
  EXPECT_EQ(model["PositonY"], 60);
}

TEST_F(ModelFiles, AMissingModelGivesOneReasonLeavesTheRestAndShowsOnceWritten) {
  const Script missing = Create("GeoModel").Set("FilePath", folder + "late.gltf").Set("OffsetMetersY", 20);
  const Script shown[] = {Show(missing)["Geometry"], Show(missing)["Geometry"], Show(Plate())["Geometry"]};
  testing::internal::CaptureStderr();
  EXPECT_EQ(HueAt(Paint(), 5, -5), "magenta");
  // Two features share the missing file, yet one line is reported for both, and the plate beside
  // them is still drawn.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Orvane: cannot read " + folder + "late.gltf\n");
  EXPECT_EQ(shown[0].Call("IsLoaded"), false);
  EXPECT_EQ(shown[2].Call("IsLoaded"), true);

  KyFile::Write(folder + "late.gltf", PlateText());
  shown[0].Call("Load");
  // The offset of 20 m moves the magenta spot from -5 to 15 north, apart from the plate that was
  // already visible.
  EXPECT_EQ(HueAt(Paint(), 5, 15), "magenta");
}

}  // namespace
