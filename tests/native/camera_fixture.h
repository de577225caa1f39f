/*
 * Reads the camera state of a live globe for the tests built on it, compares that state with
 * expected values, and converts between pixels and places on the ground. Now fetches the state
 * afresh at each call, so a check sees the camera as it stands then.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/common/sphere_math.h"
#include "tests/support/page.h"

class CameraFixture : public testing::Test, public Page {
 protected:
  using Events = std::vector<Values>;

  double Now(const char* field) { return globe["CameraState"][field].Number(); }

  void ExpectView(double longitude, double latitude, double distance, double tilt = 0, double heading = 0) {
    EXPECT_NEAR(Now("Longitude"), longitude, 1e-6);
    EXPECT_NEAR(Now("Latitude"), latitude, 1e-6);
    // The tolerance grows with the distance: at 100,000 it is 0.1.
    EXPECT_NEAR(Now("Distance"), distance, distance * 1e-6);
    EXPECT_NEAR(Now("Tilt"), tilt, 1e-6);
    EXPECT_NEAR(Now("Heading"), heading, 1e-6);
  }

  // Worked out here from the camera state, apart from the engine's own way.
  KyC::KyPoint3d Eye() {
    const auto [east, north, up] = KyC::KyMath::FrameAt(Now("Longitude"), Now("Latitude"));
    const double tilt = glm::radians(Now("Tilt"));
    const double heading = glm::radians(Now("Heading"));
    // Direction from the target to the eye: straight up at tilt 0, due south at tilt 90 with
    // heading 0.
    const KyC::KyVec3d back =
        up * std::cos(tilt) - (north * std::cos(heading) + east * std::sin(heading)) * std::sin(tilt);
    return KyC::KyMath::ToPlace(up * (KyC::kEarthRadius + Now("Altitude")) + back * Now("Distance"));
  }

  Script GroundAt(double x, double y) { return globe.Call("ScreenToScene", Create("Point2d", {x, y})); }
  Values PixelOf(const Script& place) {
    const Script pixel = globe.Call("SceneToScreen", place);
    return {pixel["X"], pixel["Y"]};
  }

  Script globe = Globe();
};
