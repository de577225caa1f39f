/*
 * Flies a globe's camera through script calls and simulated mouse input, lets time pass with Wait,
 * then compares the view and the events with what is expected. Flights run only while Wait
 * advances the time, so a test can look at the camera in the middle of one. The end of a flight
 * shows as an onFireFlyOver event holding the flight's id and then 0 if it ran to its end or 1 if
 * it was cut short. TakeEvents removes the events of the name it is given, so a later check sees
 * only what came after.
 */
#include <cmath>

#include "tests/native/camera_fixture.h"

namespace {

class Flights : public CameraFixture {};

TEST_F(Flights, EveryFormArrivesWithinFiveSecondsAndCarriesItsId) {
  const Script sydney = Point(151, -34, 300);
  const struct {
    const char* method;
    Values arguments;
    // What the camera must read after landing. With 0 as its second argument FlyToPosition lands
    // at altitude 0 although the point lies at 300; with 1 the 300 is kept. A heading given as -30
    // reads back as 330.
    double altitude, distance, tilt, heading;
    int id;
  } cases[] = {
      {"FlyToPosition", {sydney, 1}, 300, 100, 0, 0, 0},
      {"FlyToPosition", {sydney, 0}, 0, 100, 0, 0, 0},
      {"FlyToPosition1", {sydney, 2, 30, 60, 900}, 300, 900, 60, 30, 0},
      {"FlyToPosition2", {sydney, 1, -30, 60, 2e7, 8}, 300, 2e7, 60, 330, 8},
      {"FlyToCameraState", {View(151, -34, 5, 10, 20)}, 0, 5, 10, 20, 0},
      {"FlyToCameraState1", {View(151, -34, 5, 10, 20), 9}, 0, 5, 10, 20, 9},
  };
  for (const auto& [method, arguments, altitude, distance, tilt, heading, id] : cases) {
    SCOPED_TRACE(method);
    Look(-29, 34, 50, 80);  // the very opposite side of the earth
    globe.Apply(method, arguments);
    Wait(5);
    ExpectView(151, -34, distance, tilt, heading);
    EXPECT_EQ(Now("Altitude"), altitude);
    EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{id, 0}}));
  }
}

// From 170 to -170 is 20 degrees over the date line but 340 the other way, so a flight that took
// the long way would pass longitude 0 and fail the check on the absolute longitude.
TEST_F(Flights, ALongFlightClimbsAndCrossesTheDateLineWithoutAJolt) {
  Look(170, 10, 200, 60);
  globe.Call("FlyToCameraState", View(-170, 10, 200, 60));
  double highest = 0;
  // Ends when the arrival event is there; the condition takes that event away. Each round compares
  // the eye before and after a hundredth of a second.
  for (KyC::KyPoint3d before = Eye(); TakeEvents("onFireFlyOver").empty(); before = Eye()) {
    Wait(0.01);
    ASSERT_GE(std::abs(Now("Longitude")), 170 - 1e-9);
    // The allowed step grows with the distance: 40 at a distance of 200, far more high up, where
    // the same movement looks small.
    ASSERT_LT(KyC::KyMath::DistanceBetween(before, Eye()), 0.2 * Now("Distance"));
    highest = std::max(highest, Eye().z);
  }
  EXPECT_GT(highest, 1'000'000);
}

TEST_F(Flights, AFlightPausesContinuesAndStops) {
  globe.Call("FlyToCameraState1", View(100, 0, 1000), 4);
  for (const char* pause : {"PauseFly", "PauseCamera"}) {
    Wait(0.3);
    globe.Call(pause);
    const double held = Now("Longitude");
    Wait(10);
    // Exactly equal, as a paused flight may not creep at all in ten seconds.
    EXPECT_EQ(Now("Longitude"), held);
    globe.Call("ContinueFly");
    Wait(0.1);
    EXPECT_GT(Now("Longitude"), held);
  }
  // The id is changed while flight 4 is under way, and the stop is then reported as 5. The flight
  // has moved for only 0.8 seconds by now, twice 0.3 and twice 0.1, so it is still short of
  // longitude 100.
  globe.Set("CurFlyID", 5).Call("StopFly");
  Wait(10);
  EXPECT_LT(Now("Longitude"), 99);
  EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{5, 1}}));
}

TEST_F(Flights, WhateverTakesTheCameraOverStopsTheFlight) {
  const std::function<void()> takeovers[] = {[&] { globe.Call("StopCamera"); },
                                             [&] { globe.Set("CameraState", View(1, 2, 3e6)); },
                                             [&] { globe.Call("FlyAroundEye1"); },
                                             [&] { globe.Call("JumpToPosition", Point(1, 2), 0, 3e6); },
                                             [&] { Click(200, 150); },
                                             [&] {
                                               Send(FB::MouseScrollEvent{200, 150, 0, 120});
                                             }};
  for (const auto& takeOver : takeovers) {
    globe.Call("FlyToCameraState1", View(100, 0, 1000), 4);
    // Starting this flight may itself end what the last takeover left running, such as the
    // circling of FlyAroundEye1. That event is not the one under test.
    TakeEvents("onFireFlyOver");
    takeOver();
    // No Wait comes before this, so the event has to be raised within the takeover itself.
    EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{4, 1}}));
  }
}

// With ClickBlockCameraType 1 a click pauses the flight: six seconds later it has neither arrived
// nor been stopped, so there is no event. With 2 even a drag leaves it alone, and it lands on its
// target.
TEST_F(Flights, AClickCanPauseAFlightOrLeaveItAlone) {
  Root().Set("ClickBlockCameraType", 1);
  globe.Call("FlyToCameraState", View(100, 0, 1000));
  Click(200, 150);
  Wait(6);
  EXPECT_EQ(TakeEvents("onFireFlyOver"), Events{});

  Root().Set("ClickBlockCameraType", 2);
  globe.Call("ContinueFly");
  Drag(FB::MouseButtonEvent::kLeft, 200, 150, 100, 100);
  Wait(5);
  ExpectView(100, 0, 1000);
}

TEST_F(Flights, TheSpeedFactorShortensAFlightAndRefusesNonsense) {
  // The 0 and the NAN must be refused and leave the 10 in force. Ten times as fast, a flight of at
  // most five seconds is over in the half second waited below.
  globe.Set("FlyToPointSpeed", 10).Set("FlyToPointSpeed", 0).Set("FlyToPointSpeed", NAN);
  globe.Call("FlyToCameraState", View(100, 0, 1000));
  Wait(0.5);
  ExpectView(100, 0, 1000);
}

TEST_F(Flights, NullAndNumbersThatAreNotFiniteLeaveTheCameraAsItWas) {
  Look(10, 20, 3000, 40, 50);
  // One bad field is enough to refuse the whole view, so each is spoilt in turn while the others
  // stay valid.
  for (const char* field : {"Longitude", "Latitude", "Altitude", "Distance", "Tilt", "Heading"}) {
    globe.Set("CameraState", View(1, 2, 3).Set(field, NAN));
    globe.Call("FlyToCameraState", View(1, 2, 3).Set(field, INFINITY));
  }
  globe.Set("CameraState", kNull).Call("FlyToPosition", kNull, 1);
  globe.Call("JumpToPosition", Point(1, 2), 0, NAN);
  globe.Call("FlyAroundPosition", Point(1, 2), true, NAN, 0);
  // Long enough for a flight that was started by mistake to arrive and show.
  Wait(6);
  ExpectView(10, 20, 3000, 40, 50);
}

TEST_F(Flights, CirclingGoesOnceRoundInTheDirectionAndAtTheSpeedAsked) {
  const struct {
    const char* method;
    Values arguments;
    // Starting from heading 0, 90 degrees a second downwards gives 270. A speed of 0, or none
    // given, means 20 a second: 340 downwards, 20 upwards.
    double headingAfterASecond;
    bool aboutEye;
    int id;
  } cases[] = {
      {"FlyAroundCenter", {90, 0}, 270, false, 0},
      {"FlyAroundCenter1", {}, 20, false, 0},
      {"FlyAroundCenter2", {0, 0, 6}, 340, false, 6},
      {"FlyAroundEye", {90, 0}, 270, true, 0},
      {"FlyAroundEye1", {}, 20, true, 0},
      {"FlyAroundEye2", {0, 0, 6}, 340, true, 6},
  };
  for (const auto& [method, arguments, heading, aboutEye, id] : cases) {
    SCOPED_TRACE(method);
    Look(10, 0, 1000, 60);
    const KyC::KyPoint3d eye = Eye();
    globe.Apply(method, arguments);
    Wait(1);
    EXPECT_NEAR(Now("Heading"), heading, 0.01);
    // Circling the eye turns the view on the spot, while circling the centre at a tilt of 60
    // carries the eye along.
    EXPECT_EQ(KyC::KyMath::DistanceBetween(eye, Eye()) < 0.001, aboutEye);
    // A round at 20 degrees a second takes 18 seconds, and 18.1 have passed now.
    Wait(17.1);
    ExpectView(10, 0, 1000, 60);
    EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{id, 0}}));
  }
}

TEST_F(Flights, CirclingAPlaceFliesThereFirstAndMayGoOnForEver) {
  Look(10, 0, 1000, 60);
  globe.Call("FlyAroundPosition1", Point(11, 1, 50), true, 90, 1, 3);
  // Outlasts the flight there, at most five seconds, and a single round of four, so a circling
  // that ended after one round would be found standing still.
  Wait(20);
  const double heading = Now("Heading");
  Wait(1);
  ExpectView(11, 1, 1000, 60, std::fmod(heading + 90, 360));
  EXPECT_EQ(Now("Altitude"), 50);
  EXPECT_EQ(TakeEvents("onFireFlyOver"), Events{});
}

// A thousandth of a degree is 111.3195 metres at the equator, so the eye covers that much each
// second: two seconds north, then four east. Three seconds in, it is one second past the corner
// and has turned 45 of the 90 degrees. The point given twice at the start must not upset this, and
// the eye flies 20 above the line's 10.
TEST_F(Flights, TheEyeFollowsALineAtItsSpeedAndTurnsAtItsRate) {
  globe.Set("FlyAlongLineSpeed", 111.3195).Set("FlyAlongLineRotateSpeed", 45).Set("FlyToPointSpeed", 1e6);
  const Script line = Shape("GeoPolyline3D", {{{0, 0, 10}, {0, 0, 10}, {0, 0.002, 10}, {0.004, 0.002, 10}}});
  globe.Call("FlyEyeAlongWithLine2", line.Set("AltitudeMode", 1), 20, 80, true, 0, false, 2);
  Wait(3.01);
  EXPECT_LT(KyC::KyMath::DistanceBetween(Eye(), {0.001, 0.002, 30}), 0.1);
  EXPECT_NEAR(Now("Heading"), 45, 0.5);
  Wait(3.1);
  EXPECT_EQ(TakeEvents("onFireFlyOver"), (Events{{2, 0}}));
}

TEST_F(Flights, OneMoveIsAnnouncedOnceAtEachEnd) {
  Wait(1);
  EXPECT_EQ(globe.Call("IsCameraChanged"), false);
  globe.Call("FlyToCameraState", View(100, 0, 1000));
  Wait(1);
  EXPECT_EQ(globe.Call("IsCameraChanged"), true);
  EXPECT_EQ(TakeEvents("onFireCameraBeginStop").size(), 0u);
  Wait(5);
  EXPECT_EQ(globe.Call("IsCameraChanged"), false);
  EXPECT_EQ(TakeEvents("onFireCameraBeginMove").size(), 1u);
  EXPECT_EQ(TakeEvents("onFireCameraBeginStop").size(), 1u);
}

TEST_F(Flights, FullExtentFitsTheWholeEarthIntoANarrowWindow) {
  window->Resize({200, 600});
  Look(10, 20, 100, 70, 120);
  globe.Call("FullExtent");
  Wait(5);
  // At half the window's height the edge of the earth lies between 10 and 25 pixels from the left:
  // the whole width fits, with little to spare.
  EXPECT_TRUE(std::isnan(GroundAt(10, 300)["X"].Number()));
  EXPECT_FALSE(std::isnan(GroundAt(25, 300)["X"].Number()));
  EXPECT_EQ(Now("Heading") + Now("Tilt"), 0);
}

TEST_F(Flights, TheEyeStaysAboveTheGroundUnlessUnlocked) {
  const Script buried = View(10, 20, 10, 80).Set("Altitude", -5).Set("AltitudeMode", 1);
  globe.Set("UnderGroundLocked", false).Set("CameraState", buried);
  // The eye is 10 away from a centre at -5, tilted by 80 degrees: -5 + 10 * cos(80°) = -3.26.
  EXPECT_NEAR(Eye().z, -3.26, 0.01);
  globe.Set("UnderGroundLocked", true);
  // Locking lifts the eye at once, without a new view being set, and leaves the centre's own
  // altitude at -5.
  EXPECT_NEAR(Eye().z, 0.5, 1e-6);
  EXPECT_EQ(Now("Altitude"), -5);

  Look(10, 20, 2e7, 170);  // so far off that the eye would come out on the other side
  EXPECT_EQ(Now("Tilt"), 90);
}

}  // namespace
