#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/common/file.h"
#include "tests/native/camera_fixture.h"

// Variants of the model tests/browser/site/plate.gltf, seen from above longitude 0 and latitude 0.
class PlateFixture : public CameraFixture {
 protected:
  // JSON pointers, each with its new value as JSON.
  using Edits = std::vector<std::pair<std::string, std::string>>;

  static constexpr double kMetre = 1 / 111'319.49;  // in degrees

  PlateFixture() {
    std::filesystem::create_directories(folder);
    std::filesystem::copy(site + "plate.png", folder);
    Look(0, 0, 150);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string PlateText(const Edits& edits = {}) {
    nlohmann::json gltf = nlohmann::json::parse(KyC::KyFile::Read(site + "plate.gltf").value());
    for (const auto& [pointer, value] : edits) {
      gltf[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(value);
    }
    return gltf.dump();
  }

  // Answers the path of a new file.
  std::string Write(const std::string& bytes, const std::string& extension = ".gltf") {
    static int files = 0;
    std::string path = folder + std::to_string(++files) + extension;
    KyC::KyFile::Write(path, bytes);
    return path;
  }

  Script Plate(const Edits& edits = {}) {
    return Create("GeoModel").Set("FilePath", Write(PlateText(edits)));
  }

  // What the picture shows so many metres east, north and up.
  std::string HueAt(const Picture& picture, double east, double north, double up = 1) {
    const auto [red, green, blue] = ColorAt(picture, east * kMetre, north * kMetre, up);
    if (red > 100 && blue > 100 && green < 30) return "magenta";
    return red > 100 && green > 100 && blue < 30 ? "yellow" : "other";
  }

  const std::string site = std::filesystem::path(__FILE__).parent_path() / "../browser/site/";
  const std::string folder = testing::TempDir() + "orvane_models_" + std::to_string(getpid()) + "/";
};
