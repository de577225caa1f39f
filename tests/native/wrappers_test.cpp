// The rules that geometry and style wrappers share: what a property reaches, and who owns what.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/page.h"

namespace {

// The tests learn the settings of a wrapper from its class table, so a property added to a kind
// listed below is tested without being named here.
class Wrappers : public testing::Test, public Page {
 protected:
  // A value of that type that no setting starts with; undefined where there is no such plain value.
  Script OtherValue(const FB::ScriptType& type, const Script& current) {
    // A flag has just two values, so the other one depends on the current one. The fixed values
    // for other types are chosen to be unlike any starting value.
    if (type.kind == FB::ScriptType::kBool) return current == false;
    if (type.kind == FB::ScriptType::kString) return "Zürich";
    if (!type.table) return 77;
    if (type.Name() == "KyAColorRGBAAPI") return Color(255, 0, 255, 0);
    if (type.Name() == "KyAPoint2dAPI") return Create("Point2d", {77, 78});
    // For an object of another type the answer is undefined, which tells the caller to skip the
    // setting.
    return type.Name() == "KyAPoint3dAPI" ? Point(77, 78, 79) : kUndefined;
  }

  // Plain values as they are, and colours and points by their parts.
  static std::string Describe(const Script& value) {
    // Objects are compared by the text of their parts, because two wrappers of equal content need
    // not be equal as objects. Parts that a type lacks are printed too, the same way on both
    // sides.
    if (!value.Value().is_of_type<FB::JSAPIPtr>()) return testing::PrintToString(value);
    std::string text;
    for (const char* part : {"R", "G", "B", "A", "X", "Y", "Z"})
      text += testing::PrintToString(value[part]) + " ";
    return text;
  }

  static std::map<std::string, FB::ScriptType> SettingsOf(const Script& object) {
    std::map<std::string, FB::ScriptType> settings;
    // The walk goes from the class itself to its bases, and emplace keeps the first entry of a
    // name, so a property declared again in a derived class wins over the one in its base.
    for (const FB::ClassTable* table = &object.Object().GetClass(); table; table = table->GetBase()) {
      for (const auto& [name, member] : table->GetOwnProperties()) {
        // Properties without a setter cannot be tried and are left out.
        if (member.setter.call) settings.emplace(name, member.function.result);
      }
    }
    return settings;
  }
};

// Catches a name that is wired to its neighbour's getter or setter.
TEST_F(Wrappers, EverySettingReadsBackAndChangesNoOther) {
  // These accept a value but read 0 afterwards: Route.Speed set to 77 still gives 0.
  const std::set<std::string> readsZero = {"Route.Speed", "Route.SpeedAcceleration", "Route.RotateSpeed"};
  // These are another way to other settings.
  const std::set<std::string> aliases = {"Position", "OffsetMeters", "ScaleXYZ", "Rotation",
                                         "BackFillEffect"};
  for (const std::string kind : {"ArrowStyle",
                                 "ExtrudeStyle",
                                 "FieldDefn",
                                 "GeoDynamicMarker",
                                 "GeoModel",
                                 "GeoPit",
                                 "GeoWater",
                                 "HudButton",
                                 "HudPanel",
                                 "HudSliderBar",
                                 "Label",
                                 "LabelStyle",
                                 "MarkerStyle3D",
                                 "PipeJointParam",
                                 "PipeLineStyle3D",
                                 "Route",
                                 "RoutePoint",
                                 "SimpleLineStyle3D",
                                 "SimplePointStyle3D",
                                 "SimplePolygonStyle3D",
                                 "TextStyle",
                                 "EntityStyle3D",
                                 "AniEffectVisibility",
                                 "AniEffectMove",
                                 "AniEffectRot",
                                 "AniEffectScale",
                                 "AniEffectClipGrow",
                                 "AniEffectTimeChange",
                                 "AniEffectCameraStateChange"}) {
    const auto make = [&] {
      // A plain EntityStyle3D made by Create holds nothing, as a test below shows, so a working
      // one is cloned from the style of a model.
      return kind == "EntityStyle3D" ? Create("GeoModel")["Style"].Call("Clone") : Create(kind);
    };
    // This object is not written to. It supplies both the list of settings and the starting values
    // that the others are held against.
    const Script fresh = make();
    const auto settings = SettingsOf(fresh);
    for (const auto& [name, type] : settings) {
      const Script value = OtherValue(type, fresh[name]);
      if (value == kUndefined) continue;
      // Every setting is tried on a new object, so that a difference found below can only come
      // from this one write.
      const Script object = make().Set(name, value);
      EXPECT_EQ(Describe(object[name]), Describe(readsZero.contains(kind + "." + name) ? 0 : value))
          << kind << "." << name;
      for (const auto& [other, otherType] : settings) {
        // An alias still has to read back its own value above. It is only left out here, where it
        // would rightly change, or change with, the setting it stands for.
        if (other == name || aliases.contains(name) || aliases.contains(other)) continue;
        EXPECT_EQ(Describe(object[other]), Describe(fresh[other]))
            << kind << "." << name << " changed " << other;
      }
    }
  }
}

// A property that holds a part, a kind of part that fits it, and a number of that part.
const struct Road {
  const char* owner = nullptr;
  const char* property = nullptr;
  const char* part = nullptr;
  const char* number = nullptr;
  // False where the owner is not left without the part: after null is set, the property still
  // reads as an object.
  bool nullRemoves = true;
} kRoads[] = {
    {"GeoPoint3D", "Style", "SimplePointStyle3D", "PointSize"},
    {"GeoPoint3D", "HighLightStyle", "MarkerStyle3D", "IconScale"},
    {"GeoPolygon3D", "ExtrudeStyle", "ExtrudeStyle", "ExtrudeValue"},
    {"GeoDynamicRoute", "Route", "Route", "AltitudeMode"},
    {"GeoDynamicRoute", "ActorGeometry", "GeoModel", "PositonX"},
    {"GeoPit", "PitPolygon", "GeoPolygon3D", "CustomID"},
    {"Feature", "Geometry", "GeoWater", "WaveWidth"},
    {"Label", "Style", "LabelStyle", "TextMarginX"},
    {"LabelStyle", "TextStyle", "TextStyle", "FontSize", false},
    {"MarkerStyle3D", "TextStyle", "TextStyle", "FontSize"},
    {"SimpleLineStyle3D", "VertexStyle", "IconPointStyle3D", "IconScale"},
    {"SimpleLineStyle3D", "ArrowStyle", "ArrowStyle", "BodyLen"},
    {"PipeLineStyle3D", "HeadJointParam", "PipeJointParam", "Extent", false},
    {"PipeLineStyle3D", "TailJointParam", "PipeJointParam", "Extent", false},
    {"SimplePolygonStyle3D", "OutlineStyle", "PipeLineStyle3D", "Radius"},
    {"ExtrudeStyle", "BodyStyle", "SimpleLineStyle3D", "LineWidth"},
    {"ExtrudeStyle", "TailStyle", "SimplePointStyle3D", "PointSize"},
};

TEST_F(Wrappers, APartIsCopiedInLentOutAndSurvivesSelfAssignment) {
  for (const auto& [ownerKind, property, partKind, number, nullRemoves] : kRoads) {
    SCOPED_TRACE(std::string(ownerKind) + "." + property);
    // The three numbers tell the objects apart: 5 is what was assigned, 6 is written to the
    // original afterwards and must not arrive, and 7 is written through the lent part and must.
    const Script given = Create(partKind).Set(number, 5);
    const Script owner = Create(ownerKind).Set(property, given);
    given.Set(number, 6);
    const Script lent = owner[property];
    // The lent wrapper has to be of the part's own class. A property such as Style accepts several
    // kinds, and a wrapper of their common base would lack the settings of this one.
    EXPECT_EQ(&lent.Object().GetClass(), &given.Object().GetClass());
    EXPECT_EQ(lent[number], 5);

    // The new value is the part that is about to be replaced, so it has to be copied before the
    // old one is let go. The wrapper lent before this must still reach the owner's part, as the
    // next two lines check.
    owner.Set(property, owner[property]);
    lent.Set(number, 7);
    EXPECT_EQ(owner[property][number], 7);
    EXPECT_EQ(owner.Set(property, kNull)[property] == kNull, nullRemoves);
  }
}

// The sanitizer is the judge here.
TEST_F(Wrappers, ALentPartSurvivesItsOwnerReplacingRemovingAndLosingIt) {
  for (const Road& road : kRoads) {
    // A lent part can lose its place in three ways: another part is put there, null is set, or the
    // owner itself is dropped.
    const std::function<void(Script&)> fates[] = {
        [&](Script& owner) { owner.Set(road.property, Create(road.part)); },
        [&](Script& owner) { owner.Set(road.property, kNull); }, [&](Script& owner) { owner = kNull; }};
    for (const auto& befall : fates) {
      Script owner = Create(road.owner).Set(road.property, Create(road.part));
      const Script lent = owner[road.property];
      befall(owner);
      // The part is read, written and then copied into a new owner after its old place is gone.
      // Nothing is compared, since what could go wrong is a use of freed memory.
      lent.Set(road.number, lent[road.number].Number() + 1);
      Create(road.owner).Set(road.property, lent);
    }
  }
}

TEST_F(Wrappers, WhatAFeatureLendsGoesWithItsGeometry) {
  const Script feature = Show(Create("GeoMarker").Set("Style", Create("MarkerStyle3D")));
  feature.Set("Label", Create("Label")).Set("CameraState", View(1, 2, 3));
  // The wrappers are taken from three places, the geometry, its label and the view, before the
  // geometry goes. Held this way, each could be left pointing at something that is gone.
  const Script text = feature["Geometry"]["Style"]["TextStyle"];
  const Script labelStyle = feature["Label"]["Style"];
  const Script view = feature["CameraState"];
  feature.Set("Geometry", kNull);
  // A view that has lost its feature may still be handed to the globe, which has to cope with it.
  // Its distance was 3 and reads 0 below.
  Globe().Call("JumpToCameraState", view);
  EXPECT_EQ((Values{text["ForeColor"], labelStyle["MaxVisibleDistance"], view["Distance"]}),
            (Values{kNull, -1, 0}));
}

TEST_F(Wrappers, TheGeneralStylesHoldNothing) {
  for (const char* kind : {"PointStyle3D", "LineStyle3D", "PolygonStyle3D", "EntityStyle3D"}) {
    const Script style = Create(kind).Set("UsingDepthTest", true);
    // The write is accepted without an error but leaves no trace, and there is nothing to clone.
    EXPECT_EQ((Values{style["UsingDepthTest"], style.Call("Clone")}), (Values{false, kNull})) << kind;
  }
  EXPECT_EQ(Create("PolygonStyle3D").Set("Fill", false)["Fill"], true);
}

TEST_F(Wrappers, ClonesAreIndependentAndOfTheirKind) {
  const std::pair<const char*, Script> geometries[] = {{"GeoPoint3D", 300},        {"GeoMarker", 301},
                                                       {"GeoPolyline3D", 302},     {"GeoPolygon3D", 303},
                                                       {"GeoModel", 305},          {"GeoGroundOverlay", 306},
                                                       {"GeoDynamicPoint3D", 400}, {"GeoDynamicMarker", 401},
                                                       {"GeoDynamicRoute", 403},   {"GeoWater", 405}};
  for (const auto& [kind, type] : geometries) {
    // The same line style is put on every kind, even on points and models, so that one number can
    // show whether the style was copied along with the geometry.
    const Script original = Create(kind).Set("Style", Create("SimpleLineStyle3D").Set("LineWidth", 5));
    const Script clone = original.Call("Clone");
    // The original changes after the cloning. The clone has to stay at 5, and so has the clone of
    // its style.
    original["Style"].Set("LineWidth", 6);
    EXPECT_EQ(&clone.Object().GetClass(), &original.Object().GetClass());
    EXPECT_EQ((Values{clone["Type"], clone["Style"].Call("Clone")["LineWidth"]}), (Values{type, 5})) << kind;
  }
  for (const char* kind : {"GeoPit", "GeoMultiGeometry"}) EXPECT_EQ(Create(kind).Call("Clone"), kNull);

  const Script arrow = Create("ArrowStyle").Set("BodyLen", 5);
  const Script copy = Create("ArrowStyle");
  // The clone passed here is a temporary with no other holder, so the copy has to take over its
  // values and not a reference to it.
  copy.Call("Copy", arrow.Call("Clone"));
  arrow.Set("BodyLen", 6);
  EXPECT_EQ(copy["BodyLen"], 5);
}

TEST_F(Wrappers, NumbersAreCutAsTheirSettingNeeds) {
  // Only the low 8 bits are kept: 258 = 256 + 2 gives 2.
  EXPECT_EQ(Create("TextStyle").Set("Alignment", 258)["Alignment"], 2);
  // Fractions are cut towards zero, so -3.7 becomes -3 and not -4.
  EXPECT_EQ(Create("LabelStyle")
                .Set("TractionLineEndPos", Create("Point2d", {10.7, -3.7}))["TractionLineEndPos"]["Y"],
            -3);
  EXPECT_EQ(Create("GeoPoint3D").Set("CustomID", -5)["CustomID"], -5);
  EXPECT_EQ(Create("ArrowStyle").Set("MaxVisibleDistance", 0.1)["MaxVisibleDistance"], double{0.1f});
}

TEST_F(Wrappers, PartsOfLinesAndPolygonsAreEditedByIndex) {
  for (const char* kind : {"GeoPolyline3D", "GeoWater"}) {
    const Script shape = Shape(kind, {{{1, 0, 0}, {2, 0, 0}}});
    const Script part = Shape(kind, {{{7, 8, 9}}}).Call("Item", 0);
    // A part without points is refused with -1, like null. Further down it gets a single point
    // with a NaN in it and is refused again.
    const Script unusable = Create("Point3ds");
    EXPECT_EQ((Values{shape.Call("AddPart", kNull), shape.Call("AddPart", unusable)}), (Values{-1, -1}));
    unusable.Call("Add", NAN, 0, 0);
    // The calls run from left to right, as a braced list guarantees, and each builds on the one
    // before. The shape starts with one part, and the added one gets index 1. Inserting at 0 makes
    // three, so 4 lies past the end and is refused. Removing index 2 takes away the added part,
    // after which 2 is out of range. Two parts remain: the inserted one and then the original.
    EXPECT_EQ((Values{shape.Call("AddPart", unusable), shape.Call("AddPart", part),
                      shape.Call("InsertPart", 0, part), shape.Call("InsertPart", 4, part),
                      shape.Call("RemovePart", 2), shape.Call("RemovePart", 2), shape["PartCount"]}),
              (Values{-1, 1, true, false, true, false, 2}));
    shape.Call("SetAltitude", 30);
    // The inserted part had a height of 9 and now has 30. Index 1 is the original with its two
    // points, and an index past the end gives null.
    EXPECT_EQ((Values{shape.Call("Item", 0).Call("Item", 0)["Z"], shape.Call("Item", 1)["Count"],
                      shape.Call("Item", 2)}),
              (Values{30, 2, kNull}));
  }
}

TEST_F(Wrappers, ARouteIsEditedByIndexAndIsNeverItsOwnActor) {
  const Script route = Create("Route");
  route.Call("Add1", Point(1, 0));
  route.Call("Add2", 2, 0, 0);
  // Null adds no point, so the next one becomes the third.
  route.Call("Add3", kNull);
  route.Call("Add4", 3, 0, 0, 10, 1, 5);
  route.Call("InsertAt", 0, Create("RoutePoint", {-1, 0, 0, 0, 0, 0}));
  // The route now runs through longitudes -1, 1, 2 and 3. The first removal at 3 takes the last
  // point, and the second finds no such index and does nothing, like -1. That leaves three points,
  // with bounds from -1 to 2.
  for (const int index : {3, 3, -1}) route.Call("RemoveAt", index);

  const Script dynamic =
      Create("GeoDynamicRoute").Set("Route", route).Set("ActorGeometry", Create("GeoMarker"));
  // A route that carried itself as its actor would contain itself without end, so this is ignored
  // and the marker, type 301, stays the actor.
  dynamic.Set("ActorGeometry", dynamic);
  EXPECT_EQ((Values{route["Count"], dynamic["Bounds"]["Left"], dynamic["Bounds"]["Right"],
                    dynamic["ActorGeometry"]["Type"]}),
            (Values{3, -1, 2, 301}));
}

}  // namespace
