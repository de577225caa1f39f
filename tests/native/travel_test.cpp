/*
 * Checks where things are after a given time on a route. One test asks a route's itinerary for the
 * pose directly, without drawing, and so covers the arithmetic of speed, turning and laps. The
 * others show a dynamic geometry, play it, let time pass with After and probe the picture for
 * colours at offsets in metres from the centre. Routes come either from scripts, through Eastward,
 * or from the text of a GeoJSON file written by the test.
 */
#include <boost/algorithm/string/replace.hpp>

#include "engine/feature/route.h"
#include "tests/native/plate_fixture.h"

namespace {

using namespace KyC;

class Travel : public PlateFixture {
 protected:
  // From 40 m west of the centre to 40 m east of it, in 4 seconds.
  Script Eastward(const Script& actor) {
    const Script route = Create("Route");
    // The 80 m in 4 seconds mean 20 m a second, from which the expected places below follow. The
    // last number is an altitude of 50, which shows only once a test changes the altitude mode.
    for (const int east : {-40, 40}) route.Call("Add2", east * kMetre, 0, 50);
    return Create("GeoDynamicRoute").Set("Route", route).Set("ActorGeometry", actor);
  }

  Picture After(double seconds) {
    // This first frame draws the state just set before any time passes; the wait then counts from
    // it.
    Paint();
    Wait(seconds);
    return Paint();
  }

  // The plate's front leads, so going east it lies north-east of its origin.
  bool PlateIsAt(const Picture& picture, double east, double up = 1) {
    // Two points of different colours must both match, so one patch of the right colour in the
    // wrong place is not enough.
    return HueAt(picture, east + 2, 15, up) == "yellow" && HueAt(picture, east + 8, 5, up) == "magenta";
  }
};

// 100 m east and then 100 m north, at 10 m a second unless a case says otherwise.
TEST_F(Travel, EachRateOfARouteAndOfItsPointsTakesEffect) {
  // A case changes the route, the corner point or both before the points are added. The place is
  // in metres east and north of the start, the heading in degrees clockwise from north, and 0 laps
  // means without end.
  struct Case {
    const char* name;
    std::function<void(KyRoute&, KyRoutePoint& corner)> change;
    double seconds;
    std::array<double, 3> eastNorthHeading;
    int laps = 1;
  };
  const auto plain = [](auto&, auto&) {};
  const auto circle = [](auto& route, auto&) { route.SetCircleRoute(true); };
  // The way back to the start is the diagonal of 141.4 m, which takes 14.14 s at 10 m a second,
  // the root of 200. A closed lap thus takes 34.14 s instead of 20.
  const double circleSeconds = 20 + std::sqrt(200);
  // The turn starts at the corner, after 10 s, at 90 degrees a second: at 10.5 s the heading is 90
  // - 45 = 45 while the place has moved on 5 m. Without end, 2003 s are 100 laps of 20 s and 3 s
  // more, so 30 m. An acceleration of 2 covers 10 * 10 + 100 = 200 m in 10 s; one of -1 comes to
  // rest after 10 s at 50 m. A corner with an acceleration of 5 gives 20 + 10 = 30 m in the 2 s
  // after it.
  const Case cases[] = {
      {"first leg", plain, 4, {40, 0, 90}},
      {"turning", plain, 10.5, {100, 5, 45}},
      {"arrived", plain, 99, {100, 100, 0}},
      {"second lap", plain, 23, {30, 0, 90}, 2},
      {"for ever", plain, 2003, {30, 0, 90}, 0},
      {"circle's start", circle, 0, {0, 0, 90}, 0},
      {"circle's end", circle, 99, {0, 0, -135}},
      {"turning into the next lap", circle, circleSeconds + 1, {10, 0, 135}, 0},
      {"acceleration", [](auto& route, auto&) { route.SetpeedAcceleration(2); }, 10, {100, 100, 0}},
      {"standstill", [](auto& route, auto&) { route.SetpeedAcceleration(-1); }, 99, {50, 0, 90}, 0},
      {"no speed", [](auto& route, auto&) { route.SetSpeed(NAN); }, 99, {0, 0, 90}, 0},
      {"slow turn", [](auto& route, auto&) { route.SetRotateSpeed(5); }, 12, {100, 20, 80}},
      {"turn at once", [](auto& route, auto&) { route.SetRotateSpeed(0); }, 10.1, {100, 1, 0}},
      {"point's speed", [](auto&, auto& corner) { corner.speed = 30; }, 12, {100, 60, 0}},
      {"point's acceleration", [](auto&, auto& corner) { corner.speedAcceleration = 5; }, 12, {100, 30, 0}},
      {"point's rotate speed", [](auto&, auto& corner) { corner.rotateSpeed = 10; }, 12, {100, 20, 70}},
  };
  for (const auto& [name, change, seconds, expected, laps] : cases) {
    KyRoute route;
    KyRoutePoint corner{100 * kMetre, 0};
    route.SetSpeed(10);
    change(route, corner);
    // The corner is added twice, so the route has a leg of no length, which must change neither
    // the times nor the headings.
    for (const KyRoutePoint& point : {{}, corner, corner, {100 * kMetre, 100 * kMetre}}) route.Add(point);
    const auto [place, heading] = route.GetItinerary().PoseAfter(seconds, laps);
    EXPECT_NEAR(place.x / kMetre, expected[0], 0.01) << name;
    EXPECT_NEAR(place.y / kMetre, expected[1], 0.01) << name;
    // The remainder makes headings a full turn apart equal, such as 225 and -135.
    EXPECT_NEAR(std::remainder(heading - expected[2], 360), 0, 0.01) << name;
  }
}

TEST_F(Travel, AnActorMovesOnlyWhileItPlaysAndDrawingStopsOnArrival) {
  const Script dynamic = Show(Eastward(Plate()).Set("RepeatCount", 1))["Geometry"];
  EXPECT_TRUE(PlateIsAt(After(1), -40));
  dynamic.Call("Play");
  EXPECT_TRUE(PlateIsAt(After(1), -20));
  dynamic.Call("Stop");
  EXPECT_TRUE(PlateIsAt(After(1), -20));
  dynamic.Call("Play");
  // From -20 the end is 3 s away, so the plate has arrived and waits there.
  EXPECT_TRUE(PlateIsAt(After(5), 40));

  const int frames = window->GetFramesPresented();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(window->GetFramesPresented(), frames);

  dynamic.Set("TimerInterval", 1000).Call("RePlay");
  // With an interval of 1000 the plate moves in whole seconds: after 1.7 s it is still where 1 s
  // took it, at -20, not at -6.
  EXPECT_TRUE(PlateIsAt(After(1.7), -20));
  // No time passes before the next frame, so the same whole second now counts at 40 m a second,
  // from -40 to 0, and the route's altitude of 50 lifts the probes from 1 to 51.
  dynamic["Route"].Set("Speed", 40).Set("AltitudeMode", 1);
  EXPECT_TRUE(PlateIsAt(Paint(), 0, 51));
}

TEST_F(Travel, AShapeFromAcrossTheDateLineKeepsItsSizeAndItsLabelGoesAlong) {
  const double x = 20 * kMetre;  // 10 m, at that latitude
  const double y = 10 * kMetre;
  const Script square =
      Shape("GeoPolygon3D",
            {{{180 - x, 60 - y, 0}, {x - 180, 60 - y, 0}, {x - 180, 60 + y, 0}, {180 - x, 60 + y, 0}}})
          .Set("Style", Create("SimplePolygonStyle3D").Set("FillColor", Color(255, 0, 255)));
  const Script feature = Show(Eastward(square));
  feature["Geometry"].Call("Play");
  // After 3 s the centre is at -40 + 60 = 20 m, so the square reaches from 10 to 30 m east. Taken
  // the long way round the globe, it would not keep that width.
  const Picture picture = After(3);
  EXPECT_EQ(HueAt(picture, 12, 8), "magenta");
  EXPECT_EQ(HueAt(picture, 28, -8), "magenta");
  EXPECT_EQ(HueAt(picture, 32, 0), "other");

  const Script label = Create("Label").Set("Text", "Ferry");
  feature.Set("Label", label);
  const Picture travelled = Paint();
  EXPECT_GT(travelled.CountDifferences(picture, 20), 100);
  feature.Set("Visible", false);
  // A second square stands still at 20 m, on a route of one point, with the same label. A nearly
  // equal picture shows that the label had travelled with the first one.
  const Script standing = Eastward(square);
  standing["Route"].Call("RemoveAll");
  standing["Route"].Call("Add2", 20 * kMetre, 0, 0);
  Show(standing).Set("Label", label);
  EXPECT_LT(Paint().CountDifferences(travelled, 60), 100);
}

TEST_F(Travel, DynamicPointsOfAFileTravelAlsoInsideAMultiGeometry) {
  std::string text = R"({
    "type": "Feature",
    "geometry": {"type": "GeometryCollection", "geometries": [
      {"type": "Point", "coordinates": [0, 0]},
      {"type": "Point", "coordinates": [0, 0]},
      {"type": "Point", "coordinates": [0, 0.0003]}]},
    "orvane": {"style": {"kind": 103, "modelPath": "PLATE"}, "members": [
      {"kind": 400, "playing": true, "route": {"points": [0,0,0,0,0,0, 1,0,0,0,0,0]}},
      {"kind": 401, "playing": true, "route": {"points": [0,0,0,0,0,0, 0,-1,0,0,0,0]}},
      {"kind": 400, "playing": true}]}})";
  boost::replace_all(text, "PLATE", Write(PlateText()));
  globe["Layers"].Call("Add1", Write(text, ".geojson"));
  // In 2 s both routes cover 40 m, one east and one south. The third member has no route and stays
  // at its own point, about 33 m north. Each probe lies 5 m east and 5 m south of the place
  // expected, and the last one shows that nothing stayed at the centre.
  const Picture picture = After(2);
  EXPECT_EQ(HueAt(picture, 45, -5), "magenta");
  EXPECT_EQ(HueAt(picture, 5, -45), "magenta");
  EXPECT_EQ(HueAt(picture, 5, 28), "magenta");
  EXPECT_EQ(HueAt(picture, 5, -5), "other");
}

TEST_F(Travel, AFileRouteMovesWithItsPoint) {
  std::string text = R"({
    "type": "Feature", "geometry": {"type": "Point", "coordinates": [0, 0]},
    "orvane": {"kind": 400, "playing": true, "style": {"kind": 103, "modelPath": "PLATE"},
               "route": {"points": [0,0,0,0,0,0, 1,0,0,0,0,0]}}})";
  boost::replace_all(text, "PLATE", Write(PlateText()));
  const Script layer = globe["Layers"].Call("Add1", Write(text, ".geojson"));
  EXPECT_EQ(HueAt(After(2), 45, -5), "magenta");

  layer.Call("GetFeatureByIndex", 0)["Geometry"].Call("Move", -20 * kMetre, 0, 0);
  // Painted without a wait, so the whole change from 45 to 25 comes from the move: the route
  // shifts with its point and does not start again.
  const Picture moved = Paint();
  EXPECT_EQ(HueAt(moved, 25, -5), "magenta");
  EXPECT_EQ(HueAt(moved, 45, -5), "other");
}

}  // namespace
