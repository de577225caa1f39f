// The person's ways of moving the camera, and the conversions between screen and scene.

#include <cmath>

#include "tests/native/camera_fixture.h"

namespace {

using Button = FB::MouseButtonEvent;

// Plays mouse, wheel and key events into the globe's window and checks where the camera ends up
// and where places on the ground land on the screen. A test sets a view with Look, sends its
// events, lets the motion settle and reads the view back. The place under a pixel must be noted
// before the events, since the same pixel shows other ground afterwards. The window is 400 by 300
// pixels.
class Roaming : public CameraFixture {
 protected:
  // With 0 seconds this is a plain click. The last wait lets the motion run out before the view is
  // read.
  void Hold(int x, int y, double seconds) {
    Send(FB::MouseDownEvent{{Button::kLeft, x, y}});
    Wait(seconds);
    Send(FB::MouseUpEvent{{Button::kLeft, x, y}});
    Wait(1);
  }
};

// Longitude, latitude, distance, tilt, heading: from orbit to the pavement, over the date line and a pole.
constexpr double kViews[][5] = {{10, 20, 1e7, 0, 0},
                                {179.99, -40, 3e5, 50, 200},
                                {0, 89.9, 2e6, 20, 0},
                                {-70, -90, 500, 0, 90},
                                {116, 40, 4, 60, 30}};

TEST_F(Roaming, DraggedGroundStaysUnderThePointer) {
  for (const auto& [longitude, latitude, distance, tilt, heading] : kViews) {
    Look(longitude, latitude, distance, tilt, heading);
    const Script grabbed = GroundAt(150, 120);
    Drag(Button::kLeft, 150, 120, 260, 220);
    EXPECT_EQ(PixelOf(grabbed), (Values{260, 220})) << latitude;
    // The heading is not held to its value near a pole, which leaves out the views at 89.9 and
    // -90.
    if (std::abs(latitude) < 80) EXPECT_EQ(Now("Heading"), heading);
  }
}

TEST_F(Roaming, TheWheelZoomsTowardThePointer) {
  for (const auto& [longitude, latitude, distance, tilt, heading] : kViews) {
    Look(longitude, latitude, distance, tilt, heading);
    const Script aimedAt = GroundAt(150, 190);
    Send(FB::MouseScrollEvent{150, 190, 0, 240});
    Wait(1);
    EXPECT_NEAR(Now("Distance") / distance, 0.5, 0.01);
    EXPECT_EQ(PixelOf(aimedAt), (Values{150, 190})) << latitude;
  }
}

TEST_F(Roaming, ARightDragTiltsAndTurnsAboutTheCentreOrTheEye) {
  Look(10, 20, 1000);
  Drag(Button::kRight, 100, 250, 200, 50);
  // Going 200 pixels up adds 60 to the tilt and 100 to the right adds 30 to the heading, 0.3 a
  // pixel. In mode 1 the same drag takes the tilt from 60 to 120 while the eye stays put.
  ExpectView(10, 20, 1000, 60, 30);

  const KyC::KyPoint3d eye = Eye();
  globe.Set("CameraMode", 1);
  Drag(Button::kRight, 100, 250, 200, 50);
  EXPECT_LT(KyC::KyMath::DistanceBetween(eye, Eye()), 0.001);
  EXPECT_NEAR(Now("Tilt"), 120, 0.1);
}

TEST_F(Roaming, ArrowKeysPanAlongTheScreenWhileHeld) {
  // With heading 90 the top of the screen is east, so the longitude grows and the latitude stays
  // 0.
  Look(10, 0, 1000, 0, 90);
  Send(FB::KeyDownEvent{{0x26}});
  Wait(1);
  Send(FB::KeyUpEvent{{0x26}});
  Wait(1);
  const double longitude = Now("Longitude");
  EXPECT_GT(longitude, 10.004);
  Wait(1);
  ExpectView(longitude, 0, 1000, 0, 90);
}

TEST_F(Roaming, TheMouseCanBeSwitchedOff) {
  Look(10, 20, 1000);
  globe.Set("MouseRoamingEnable", false);
  Drag(Button::kLeft, 100, 250, 200, 50);
  Drag(Button::kRight, 100, 250, 200, 50);
  Send(FB::MouseScrollEvent{150, 190, 0, 240});
  Wait(1);
  ExpectView(10, 20, 1000);
}

// In a window 400 wide, the dial's centre is at (344, 56) and the zoom bar's at (344, 176).
TEST_F(Roaming, TheCompassTurnsWithADragAndPointsNorthOnAClick) {
  Look(10, 20, 1000, 30);
  // From 33 pixels above the dial's centre to 33 right of it is a quarter turn clockwise, which
  // takes the heading from 0 to 270.
  Drag(Button::kLeft, 344, 23, 377, 56);
  ExpectView(10, 20, 1000, 30, 270);
  Hold(311, 56, 0);
  ExpectView(10, 20, 1000, 30, 0);
  EXPECT_EQ(TakeEvents("onFireFlyOver"), Events{});
}

TEST_F(Roaming, ThePadPansAndTheBarZooms) {
  Look(10, 0, 1000);
  Hold(360, 56, 0.5);
  EXPECT_GT(Now("Longitude"), 10.002);
  EXPECT_NEAR(Now("Latitude"), 0, 1e-9);

  Hold(344, 120, 0);
  EXPECT_LT(Now("Distance"), 900);
  Hold(344, 232, 1);
  EXPECT_GT(Now("Distance"), 4000);
  // The pointer runs far past the bar, and the distance stops at 10.
  Drag(Button::kLeft, 344, 176, 300, 0);
  EXPECT_NEAR(Now("Distance"), 10, 1e-9);
}

TEST_F(Roaming, ScreenAndSceneConvertInWholePixels) {
  Look(10, 20, 1e6, 75);
  EXPECT_EQ(PixelOf(Point(10, 20)), (Values{200, 150}));
  // Fractions are dropped, not rounded: 10.9 becomes 10.
  EXPECT_EQ(PixelOf(GroundAt(10.9, 250.7)), (Values{10, 250}));
  EXPECT_GT(PixelOf(Point(11, 20))[0].Number(), 200);
  EXPECT_LT(PixelOf(Point(10, 21))[1].Number(), 150);
  EXPECT_EQ(PixelOf(Point(10, -10)), (Values{-1, -1}));
  EXPECT_TRUE(std::isnan(GroundAt(200, 0)["X"].Number()));
  EXPECT_EQ(globe.Call("SceneToScreen", kNull), kNull);
}

TEST_F(Roaming, ScreenAndSceneAgreeWithinAPixelFromOrbitToTheStreet) {
  for (const auto& [longitude, latitude, distance, tilt, heading] : kViews) {
    Look(longitude, latitude, distance, tilt, heading);
    // Without a count, a view whose pixels all miss the ground would pass unchecked. The steps
    // give 7 by 4, or 28 pixels, and more than 10 must hit.
    int compared = 0;
    for (int x = 20; x < 400; x += 60) {
      for (int y = 160; y < 300; y += 35) {
        const Script ground = GroundAt(x, y);
        if (std::isnan(ground["X"].Number())) continue;
        const Values pixel = PixelOf(ground);
        ++compared;
        EXPECT_LE(std::abs(pixel[0].Number() - x) + std::abs(pixel[1].Number() - y), 1)
            << distance << " at " << x << "," << y;
      }
    }
    EXPECT_GT(compared, 10) << distance;
  }
}

}  // namespace
