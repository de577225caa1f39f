// What is computed from geometries, in the middle of the map, across the date line and at the poles.

#include <algorithm>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/polygon.h"

namespace {

using Parts = std::vector<Page::Places>;
using Edges = std::array<double, 4>;  // west, south, east, north

// One 360th of a circle of radius 6378137 m, the same radius the length tests pass in, so
// distances can be written as multiples of a degree.
constexpr double kDegree = 111'319.4908;  // metres along the equator

// Runs counterclockwise from the south-west corner and doesn't repeat it at the end. West may
// exceed east: Box(170, 0, -170, 9) is 20 degrees wide and lies across the date line.
Page::Places Box(double west, double south, double east, double north) {
  return {{west, south}, {east, south}, {east, north}, {west, north}};
}

// Four corners a quarter turn apart on one parallel. No corner lies at the pole, so code that
// looks only at corners misses that the ring encloses it. The sign of the latitude picks the pole.
Page::Places RoundPole(double latitude) {
  return {{0, latitude}, {90, latitude}, {180, latitude}, {-90, latitude}};
}

// As maps draw Antarctica: to the pole and back along the date line.
const Page::Places kCutCap{{-180, -70}, {-90, -70}, {0, -70}, {90, -70}, {180, -70}, {180, -90}, {-180, -90}};

// Builds geometries through the script objects and reads the results back the same way, so the
// tests also cover property names and argument order.
class Geometry : public testing::Test, protected Page {
 protected:
  Script Line(const Parts& parts) { return Shape("GeoPolyline3D", parts); }
  Script Polygon(const Parts& parts) { return Shape("GeoPolygon3D", parts); }
  Script Dot(double x, double y) { return Create("GeoPoint3D").Set("Position", Point(x, y)); }

  // A right edge above 180 is how a box across the date line is expected: from 179 to 181, not
  // from 179 to -179. With the default tolerance the edges must match exactly.
  static void ExpectBounds(const Script& owner, const Edges& expected, double tolerance = 0) {
    const Script bounds = owner["Bounds"];
    size_t i = 0;
    // Must keep the order of Edges, because i advances along with the names.
    for (const char* edge : {"Left", "Bottom", "Right", "Top"}) {
      EXPECT_NEAR(bounds[edge].Number(), expected[i++], tolerance)
          << edge << " of " << testing::PrintToString(expected);
    }
  }

  static void ExpectPlaces(const Script& geometry, int part, const Places& expected,
                           double tolerance = 1e-6) {
    const Script places = geometry.Call("Item", part);
    // Leaves only this helper, so the calling test goes on, but the loop below never asks for
    // places beyond the count.
    ASSERT_EQ(places["Count"].Number(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const Script place = places.Call("Item", static_cast<int>(i));
      // Folds the difference to the nearest multiple of 360, so longitudes 190 and -170 count as
      // equal. Latitudes and heights have no such second spelling and are compared directly.
      EXPECT_NEAR(std::remainder(place["X"].Number() - expected[i][0], 360), 0, tolerance) << i;
      EXPECT_NEAR(place["Y"].Number(), expected[i][1], tolerance) << i;
      // Heights are in metres, so they have their own tolerance, whatever the caller gives for
      // degrees.
      EXPECT_NEAR(place["Z"].Number(), expected[i][2], 0.01) << i;
    }
  }

  // How the searches see a geometry: "inside", "touching" or "apart".
  std::string Relate(const Script& geometry, const Script& area) {
    // The searches are judged by a count of exactly 1, so nothing from an earlier call may remain
    // in the layer.
    layer.Call("RemoveAllFeature");
    Show(geometry);
    const auto finds = [&](bool wholly) {
      return layer.Call("FindFeaturesInPolygon", area, wholly)["Count"] == 1;
    };
    // The loose search decides between touching and apart, the strict one between inside and
    // touching. A geometry found wholly inside but not found loosely contradicts itself, and
    // "absurd" matches no expected value, so such a case fails.
    return finds(false) ? finds(true) ? "inside" : "touching" : finds(true) ? "absurd" : "apart";
  }

  const Script layer = Globe()["MemoryLayer"];
};

TEST(PolygonPieces, ARingInsideAnOuterOneIsAHoleAndInsideAHoleAnIsland) {
  // Numbers are positions in the list of parts; each bracket holds an outer ring, then its holes.
  // In the first case 2 lies in 0 and is its hole, 3 lies in that hole and starts a new piece, and
  // 4 is the hole of 3. In the second, a ring listed before the one around it stays a piece of its
  // own, and a ring without area vanishes.
  const std::pair<Parts, std::string> cases[] = {
      {{Box(0, 0, 9, 9), Box(20, 0, 21, 1), Box(1, 1, 8, 8), Box(2, 2, 7, 7), Box(3, 3, 4, 4)},
       "(0 2)(1)(3 4)"},
      {{Box(1, 1, 2, 2), Box(0, 0, 9, 9), {{5, 5}, {6, 6}, {5, 5}}}, "(0)(1)"},
      {{Box(0, 0, 2, 2), Box(2, 0, 3, 2), Box(1, 1, 2.5, 2.5)}, "(0)(1)(2)"},
      {{Box(0, 0, 2, 2), {{0, 0}, {2, 0}, {2, 2}}}, "(0 1)"},
      {{Box(170, 0, -170, 9), Box(-179, 1, -178, 2), Box(0, 1, 1, 2)}, "(0 1)(2)"},
      {{RoundPole(60), RoundPole(80), RoundPole(-80)}, "(0 1)(2)"},
      {{kCutCap, Box(179, -85, -179, -84)}, "(0 1)"},
      {{Box(8, 47, 8.00001, 47.00001), Box(8.000002, 47.000002, 8.000004, 47.000004)}, "(0 1)"},
  };
  for (const auto& [parts, expected] : cases) {
    KyC::KyGeoPolygon3D polygon;
    for (const Page::Places& part : parts) {
      KyC::KyPath ring;
      for (const auto& [x, y, z] : part) ring.push_back({x, y, z});
      polygon.AddSub(ring);
    }
    // Written out as text so that a failure shows the whole grouping at once.
    std::string pieces;
    for (const auto& [outer, holes] : polygon.GetPieces()) {
      pieces += "(" + std::to_string(outer);
      for (const size_t hole : holes) pieces += " " + std::to_string(hole);
      pieces += ")";
    }
    EXPECT_EQ(pieces, expected);
  }
}

TEST_F(Geometry, ASearchRespectsHolesEdgesAndTheWayBetweenPlaces) {
  const Script frame = Polygon({Box(0, 0, 9, 9), Box(3, 3, 6, 6)});
  // Both ends lie outside the frame and only the way between them crosses it, south of the hole,
  // so the route touches. The same two places as separate parts of a line have no way between them
  // and are apart.
  const Script route = Create("Route");
  route.Call("Add2", -1, 1, 0);
  route.Call("Add2", 10, 1, 0);
  // An outer edge belongs to the area. A polygon that exactly fills the hole shares its edges and
  // so touches, while one that frames the area from outside without meeting it is apart. Longitude
  // 541 is 181 plus a full turn, so that line is a short one across the date line.
  const std::tuple<Script, Script, std::string> cases[] = {
      {Dot(1, 1), frame, "inside"},
      {Dot(0, 5), frame, "inside"},
      {Dot(4, 4), frame, "apart"},
      {Dot(NAN, 1), frame, "apart"},
      {Line({}), frame, "apart"},
      {Line({{{1, 4}, {8, 4}}}), frame, "touching"},
      {Line({{{1, 1}, {2, 2}}, {{20, 1}, {21, 1}}}), frame, "touching"},
      {Line({{{-1, 1}}, {{10, 1}}}), frame, "apart"},
      {Create("GeoDynamicRoute").Set("Route", route), frame, "touching"},
      {frame, frame, "inside"},
      {Polygon({Box(3, 3, 6, 6)}), frame, "touching"},
      {Polygon({Box(2, 2, 7, 7)}), frame, "touching"},
      {Polygon({Box(1, 1, 8, 8), Box(2, 2, 7, 7)}), frame, "inside"},
      {Create("GeoPit").Set("PitPolygon", Polygon({Box(-5, -5, 15, 15)})), frame, "touching"},
      {Polygon({Box(-5, -5, 15, 15), Box(-1, -1, 10, 10)}), frame, "apart"},
      {Line({{{179, 1}, {541, 1}}}), Polygon({Box(170, 0, -170, 9)}), "inside"},
      {Dot(0, 1), Polygon({Box(170, 0, -170, 9)}), "apart"},
      {Line({{{10, 85}, {-170, 85}}}), Polygon({RoundPole(70)}), "inside"},
      {Dot(0, -90), Polygon({RoundPole(70)}), "apart"},
      {Polygon({RoundPole(-85)}), Polygon({kCutCap}), "inside"},
      {Dot(-125, -49), Polygon({Box(-140, -60, -110, -30)}), "inside"},
      {Dot(5, 0), Polygon({Box(0, -90, 10, 90)}), "inside"},
  };
  int number = 0;
  for (const auto& [geometry, area, expected] : cases)
    EXPECT_EQ(Relate(geometry, area), expected) << "case " << ++number;
}

TEST_F(Geometry, BoxesRunOnAcrossTheDateLineAndReachAPoleInside) {
  // Taken the short way, the line is 2 degrees long, so its box runs from 179 to 181 and not round
  // the globe.
  ExpectBounds(Line({{{-179, 1}, {179, 2}}}), {179, 1, 181, 2});
  // Great circles bow toward the poles between their ends.
  ExpectBounds(Line({{{-100, 1}, {0, 2}, {100, 3}}}), {-100, 1, 100, 3.94041}, 1e-5);
  // Halfway, the latitude is atan(tan 60 / cos 60) = 73.898 degrees, far above both ends.
  ExpectBounds(Line({{{-60, 60}, {60, 60}}}), {-60, 60, 60, 73.89789}, 1e-5);
  ExpectBounds(Line({{{170, -40}, {-170, -40}}}), {170, -40.43246, 190, -40}, 1e-5);
  // The ends are half a turn apart, so the shortest way leads over the pole and the top is 90.
  ExpectBounds(Line({{{10, 85}, {-170, 85}}}), {-170, 85, 10, 90}, 1e-9);
  // The two parts meet at the date line and give one box 4 degrees wide. South of the equator the
  // southern edge bows outward, to -19.00605, and the northern edge bows inward, so the top stays
  // at its corners.
  ExpectBounds(Polygon({Box(177, -19, 180, -16), Box(-180, -17, -179, -16)}), {177, -19.00605, 181, -16},
               1e-5);
  // The polygon encloses the pole and so takes in all longitudes up to 90. The same places as a
  // line are three edges without a closing one: from 0 to 270, with the top at the highest bow.
  ExpectBounds(Polygon({RoundPole(80)}), {-180, 80, 180, 90});
  ExpectBounds(Line({RoundPole(80)}), {0, 80, 270, 82.89292}, 1e-5);
  ExpectBounds(Polygon({kCutCap}), {-180, -90, 180, -70});
  // A corner at the pole has no longitude of its own: its 0 doesn't widen the box, which stays 20
  // degrees wide.
  ExpectBounds(Polygon({{{-170, 80}, {0, 90}, {170, 80}}}), {170, 80, 190, 90});
  ExpectBounds(Polygon({Box(-180, -60, 180, 60)}), {-180, -60, 180, 60});

  // Longitude -175 joins 170 as 185, and the place that is not a number adds nothing.
  for (const double x : {-175.0, 170.0, double{NAN}}) Show(Dot(x, 5));
  ExpectBounds(layer, {170, 5, 185, 5});
  // The box grows by the shorter way: 170 degrees westward to 0, against 175 eastward from 185 to
  // 360.
  Show(Dot(0, 6));
  ExpectBounds(layer, {0, 5, 185, 6});
}

TEST_F(Geometry, ShapesTurnAndGrowAboutTheirCentreAndMoveOverThePole) {
  const Script line = Line({{{179, 0, 10}, {-179, 0, 30}}});
  // The centre is longitude 180, height 20. One degree to either side becomes two, the latitudes
  // have no spread to enlarge, and 10 metres up or down become 30.
  line.Call("Scale", 2, 5, 3);
  ExpectPlaces(line, 0, {{178, 0, -10}, {182, 0, 50}});
  line.Call("Rotate", 0, 90, 0);
  ExpectPlaces(line, 0, {{180, -2, -10}, {180, 2, 50}});
  // A factor that is not a number must leave the shape as it was; the places expected after the
  // move would show any change.
  line.Call("Scale", NAN, 1, 1);
  line.Call("Move", 10, 89, 1);
  // Latitude 2 + 89 = 91 lies past the pole, so that end comes down at 89 on the opposite
  // meridian, 190 - 180 = 10.
  ExpectPlaces(line, 0, {{190, 87, -9}, {10, 89, 51}});

  // About 223 metres long, short enough to be turned upright: each end then stands 111 metres
  // above or below the centre.
  const Script upright = Line({{{0, -0.001}, {0, 0.001}}});
  upright.Call("Rotate", 90, 0, 0);
  ExpectPlaces(upright, 0, {{0, 0, -kDegree / 1000}, {0, 0, kDegree / 1000}});

  const Script cap = Polygon({RoundPole(80)});
  // The centre is the pole itself, so doubling turns 10 degrees from it into 20.
  cap.Call("Scale", 2, 2, 1);
  ExpectPlaces(cap, 0, RoundPole(70));
}

TEST_F(Geometry, LinesAreMeasuredAndCutAlongGreatCircles) {
  // Over the pole the places are 2 degrees apart, and on a sphere of radius 180 a degree measures
  // pi.
  EXPECT_NEAR(Line({{{0, 89}, {180, 89}}}).Call("GetSpaceLength", false, 180).Number(), 2 * KyC::kPi, 1e-9);
  // 3000 metres along the ground and 4000 up make 5000 through space.
  const Script climb = Line({{{0, 0, -2000}, {3000 / kDegree, 0, 2000}}});
  EXPECT_NEAR(climb.Call("GetSpaceLength", true, 6378137).Number(), 5000, 1e-3);
  // The cut starts halfway along the slope, and an end beyond the line is drawn in to its last
  // place.
  ExpectPlaces(climb.Call("GetSegment", 2500, 1e9), 0, {{1500 / kDegree, 0, 0}, {3000 / kDegree, 0, 2000}});
  // Here 750 counts along the ground: a quarter of 3000, so the height is a quarter of the climb,
  // -1000. The -5 is drawn in to the start, and the places come back in reverse order.
  ExpectPlaces(climb.Call("GetSegment1", -5, 750, 1, 6378137, true), 0,
               {{750 / kDegree, 0, -1000}, {0, 0, -2000}});

  // The gap between the parts is no way.
  const Script line = Line({{{178, 0}, {179, 0}, {-179, 0}}, {{0, 0}, {0, 2}}});
  EXPECT_NEAR(line.Call("GetSpaceLength", false, 6378137).Number(), 5 * kDegree, 1e-3);
  // The first part is 3 degrees long, so the cut takes its last half degree and the first degree
  // of the second part.
  const Script segment = line.Call("GetSegment", 2.5 * kDegree, 4 * kDegree);
  ExpectPlaces(segment, 0, {{180.5, 0}, {181, 0}});
  ExpectPlaces(segment, 1, {{0, 0}, {0, 1}});
  // No segment comes from an end before the start, a stretch wholly past the line, a distance that
  // is not a number, or a radius below zero.
  EXPECT_EQ((Values{line.Call("GetSegment", 2, 1), line.Call("GetSegment", 1e7, 2e7),
                    line.Call("GetSegment", NAN, 1), line.Call("GetSegment1", 0, 1, 0, -1, false)}),
            Values(4, kNull));
}

TEST_F(Geometry, ConversionsKeepTheShapeAndReverseTurnsTheWholeLine) {
  const Places triangle{{0, 0, 5}, {1, 0, 5}, {0, 1, 5}};
  const Script line = Line({{{7, 7}, {8, 8}}, triangle}).Set("AltitudeMode", 1);
  const Script water = line.Call("ConvertToGeoPolygon3D").Call("ConvertToGeoWater");
  // The part of two places can't form a ring and is dropped; the altitude mode survives both
  // conversions.
  EXPECT_EQ((Values{water["Type"], water["PartCount"], water["AltitudeMode"]}), (Values{405, 1, 1}));
  // Back as a line, the ring repeats its first place, or the closing edge would be lost.
  ExpectPlaces(water.Call("ConvertToGeoPolyline3D"), 0, {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {0, 0, 5}});

  EXPECT_EQ((Values{line.Call("Reverse"), Line({}).Call("Reverse")}), (Values{true, false}));
  // The parts change places too: what was part 0 is now part 1, itself turned round.
  ExpectPlaces(line, 1, {{8, 8}, {7, 7}});
}

// The lengths of degrees are those of the published tables for WGS 84.
TEST_F(Geometry, BuffersAreMeasuredOnTheEllipsoid) {
  constexpr double kNorthFromEquator = 110'574.39;
  constexpr double kEastAt60 = 55'800.0;
  constexpr double kLastToPole = 111'693.9;
  // The same distance covers less of a degree eastward than northward at the equator: 110'574.39 /
  // 111'319.4908 = 0.9933.
  constexpr double kBeyond = kNorthFromEquator / kDegree;
  const auto buffer = [&](const Places& places, double distance, bool roundEnds, bool leftOnly = false) {
    return Line({places}).Call("CreateBuffer", distance, true, 10, roundEnds, leftOnly);
  };
  // The ring's vertices lie at the distance; its edges, great circles, bow out by up to 2 m between them.
  constexpr double kBow = 2e-5;
  ExpectBounds(buffer({{179, 0}, {-179, 0}}, kNorthFromEquator, true), {179 - kBeyond, -1, 181 + kBeyond, 1},
               kBow);
  ExpectBounds(buffer({{-60, 0}, {60, 0}}, kNorthFromEquator, false), {-60, -1, 60, 1}, kBow);
  // The line runs west, so its left is south and the top stays at 0. The round ends still reach
  // past both ends.
  ExpectBounds(buffer({{2, 0}, {0, 0}}, kNorthFromEquator, true, true), {-kBeyond, -1, 2 + kBeyond, 0}, kBow);
  // Heading north, left is west. The thousandth of a degree is reached at latitude 60, where
  // degrees of longitude are shorter than at 59.
  ExpectBounds(buffer({{5, 59}, {5, 60}}, kEastAt60 / 1000, false, true), {4.999, 59, 5, 60}, 1e-6);
  ExpectBounds(buffer({{0, 90}}, kLastToPole, true), {-180, 89, 180, 90}, 1e-6);

  for (const double distance : {0.0, -1.0, 1e308, double{NAN}})
    EXPECT_EQ(buffer({{0, 0}, {1, 0}}, distance, true), kNull);
  // This line runs three quarters of the way round the equator and gets no buffer.
  EXPECT_EQ(buffer(RoundPole(0), 1000, true), kNull);
  EXPECT_EQ(Line({}).Call("CreateBuffer", 1, true, 10, true, false), kNull);
}

TEST_F(Geometry, BuffersHaveTheJoinsAndHolesThatTheirLinesCallFor) {
  const Script loop = Line({{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}});
  const Script round = loop.Call("CreateBuffer", kDegree / 10, true, 5, false, false);
  const Script mitred = loop.Call("CreateBuffer", kDegree / 10, false, 5, false, false);
  // The closed loop gives an outer ring and a hole, even though flat ends are asked for where it
  // meets itself.
  EXPECT_EQ((Values{round["PartCount"], mitred["PartCount"]}), (Values{2, 2}));
  EXPECT_EQ(Relate(loop, round), "inside");
  EXPECT_EQ(Relate(Dot(0.5, 0.5), round), "apart");
  // The corner distance is 0.099 degrees here and 0.127 for the next place, on either side of the
  // 0.1 asked for. Only a mitred corner reaches out to (-0.1, -0.1) and takes in the second.
  EXPECT_EQ(Relate(Dot(-0.07, -0.07), round), "inside");
  EXPECT_EQ(Relate(Dot(-0.09, -0.09), round), "apart");
  EXPECT_EQ(Relate(Dot(-0.09, -0.09), mitred), "inside");

  // Takes one off the count because the ring ends with its first corner again.
  const auto cornersOfCircle = [&](double step) {
    return Line({{{3, 4}}})
               .Call("CreateBuffer", 10, true, step, true, false)
               .Call("Item", 0)["Count"]
               .Number() -
           1;
  };
  // A step of 30 degrees gives 360 / 30 = 12 corners. A tiny step is held at 720 corners, and one
  // that is not a number gives 36.
  EXPECT_EQ((std::array{cornersOfCircle(30), cornersOfCircle(1e-300), cornersOfCircle(NAN)}),
            (std::array<double, 3>{12, 720, 36}));
}

TEST_F(Geometry, TheBufferOfATangledLineHasNoCracks) {
  constexpr double kDistance = 300;
  // Swings up to 0.002 degrees, about 220 metres, either way while drifting east, so it crosses
  // itself many times within the buffer's width.
  Places scribble;
  for (int i = 0; i < 150; ++i)
    scribble.push_back({0.002 * std::sin(i * 1.7) + i * 1e-4, 0.002 * std::cos(i * 0.9)});
  const Script buffer = Line({scribble}).Call("CreateBuffer", kDistance, true, 10, true, false);
  // A second part would be a hole left between the strands.
  ASSERT_EQ(buffer["PartCount"], 1);

  const Script ring = buffer.Call("Item", 0);
  // A flat plane is enough so near the equator, but the two axes need different scales because the
  // buffer follows the ellipsoid.
  const auto inMetres = [](double x, double y) { return KyC::KyVec2d(x * kDegree, y * 110'574.3); };
  for (int corner = 0; corner < ring["Count"].Number(); ++corner) {
    const Script place = ring.Call("Item", corner);
    const KyC::KyVec2d point = inMetres(place["X"].Number(), place["Y"].Number());
    double nearest = INFINITY;
    for (size_t i = 1; i < scribble.size(); ++i) {
      const KyC::KyVec2d from = inMetres(scribble[i - 1][0], scribble[i - 1][1]);
      const KyC::KyVec2d way = inMetres(scribble[i][0], scribble[i][1]) - from;
      // Held between 0 and 1 so that the nearest point lies on the edge and not on its
      // prolongation. Neighbouring places must differ, or this divides by zero.
      const double share = std::clamp(glm::dot(point - from, way) / glm::dot(way, way), 0.0, 1.0);
      nearest = std::min(nearest, glm::distance(point, from + way * share));
    }
    // A chord of 10 degrees lies 0.4% inside its arc.
    EXPECT_NEAR(nearest, kDistance, kDistance * 0.004);
  }
}

TEST_F(Geometry, ABufferStaysWholeWhereEdgesNearlyCoincide) {
  // Twelve positions, so that coordinates round differently each time. The line is about a quarter
  // of a metre long, little more than the buffer's distance.
  for (int i = 0; i < 12; ++i) {
    const double x = 7.3 * i;
    const double y = 5.9 * i;
    const Script tiny = Line({{{x, y}, {x + 1e-6, y + 2e-6}}});
    // Two half circles of 13 corners, and the first again: a crack would add more.
    EXPECT_EQ(tiny.Call("CreateBuffer", 0.1, true, 15, true, false).Call("Item", 0)["Count"], 27) << i;
  }
  // To and fro among the crossings of a few streets.
  Places walk;
  // Each pair of digits is a column and a row, in thousandths of a degree: "03" is (39, 17.003).
  // The length must be even, or the step of two would jump over the terminator.
  for (const char* step = "0320131020331032011112"; *step; step += 2) {
    walk.push_back({39 + (step[0] - '0') * 1e-3, 17 + (step[1] - '0') * 1e-3});
  }
  const Script line = Line({walk});
  // A crack along any stretch would make this "touching".
  EXPECT_EQ(Relate(line, line.Call("CreateBuffer", 15, true, 15, true, false)), "inside");
}

}  // namespace
