// The rules that all scriptable objects share.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/errors.h"
#include "plugin/binding/text.h"
#include "plugin/binding/wrapper.h"
#include "tests/support/page.h"

namespace {

class Dispatch : public testing::Test, public Page {};

TEST_F(Dispatch, BadCallsFailWithTheirMessageAndChangeNothing) {
  const Script point = Create("Point2d", {1, 2});
  const Script box = Create("GeoBBox");
  // An object of the page and not of the plugin, so it has no class of its own to name and is
  // reported as "object".
  const Script pageObject = FB::JSObjectPtr(new FB::JSObject);
  // Positions in the messages count from 1. The last three cases are no errors: undefined for a
  // property, one argument too many for a method of the root object, and writing to its fixed
  // properties.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { point.Call("Fly"); }, "The specified member does not exist: Fly"},
      {[&] { point.Call("SetValue", 7, 8, 9); }, "Too many arguments, expected 2."},
      {[&] { point.Call("SetValue", 7); }, "Error: Argument 2is not optional."},
      {[&] { box.Call("Union"); }, "Error: Argument 1is not optional."},
      {[&] { point.Call("SetValue", 7, "8 m"); },
       "Invalid argument conversion from string to double at index 2"},
      {[&] { point.Set("X", kNull); }, "Invalid argument conversion from null to double"},
      {[&] { box.Call("Union", 1); }, "Invalid argument conversion from double to KyAGeoBBoxAPI at index 1"},
      {[&] { box.Call("Union", point); },
       "Invalid argument conversion from KyAPoint2dAPI to KyAGeoBBoxAPI at index 1"},
      {[&] { box.Call("Union", pageObject); },
       "Invalid argument conversion from object to KyAGeoBBoxAPI at index 1"},
      {[&] { box.Set("Center", 5); }, "Invalid argument conversion from double to KyAPoint3dAPI"},
      {[&] { box.Set("Center", kUndefined); }, "no error"},
      {[&] { Root().Call("CreatePoint2d", 1, "extra"); }, "no error"},
      {[&] { Root().Set("version", box).Set("valid", box).Set("value", box); }, "no error"},
  };
  for (const auto& [action, message] : cases) EXPECT_EQ(ErrorOf(action), message);
  // The calls to SetValue gave 7 first and failed later, so arguments are all checked before the
  // method runs.
  EXPECT_EQ(point["X"], 1);
  EXPECT_EQ(Root()["version"], "1.0.0.0");
}

TEST_F(Dispatch, ValuesConvertToTheDeclaredType) {
  const Script state = Create("CameraState");
  const Script globe = Globe();
  const Script root = Root();
  // Numbers lose their fraction towards zero, as -2.9 gives -2. Those out of range stop at the
  // nearest limit, and NaN becomes 0.
  const std::tuple<Script, const char*, Script, Script> cases[] = {
      {state, "AltitudeMode", -2.9, -2},
      {state, "AltitudeMode", 1e300, INT32_MAX},
      {state, "AltitudeMode", NAN, 0},
      {state, "AltitudeMode", -INFINITY, INT32_MIN},
      {state, "AltitudeMode", true, 1},
      {state, "Tilt", "12.5", 12.5},
      {globe, "MouseRoamingEnable", 0, false},
      {globe, "MouseRoamingEnable", "true", true},
      {root, "testString", 0.1, "0.1"},
      {root, "testString", false, "false"},
      {root, "testString", "Zürich 水", "Zürich 水"},
  };
  for (const auto& [object, name, written, read] : cases) {
    EXPECT_EQ(object.Set(name, written)[name], read) << name << " = " << written;
  }
}

TEST_F(Dispatch, EveryObjectHasTheInheritedNamesAndAttributes) {
  const Script time = Root().Call("CreateTime", 2024, 2, 29, 12, 0, 0);
  EXPECT_EQ(time.Call("toString"), "<JSAPI-Auto Javascript Object>");
  EXPECT_EQ(time["value"], "<JSAPI-Auto Javascript Object>");
  EXPECT_EQ(time["valid"], true);

  // Unknown names can be added to an object, but "width" is ignored without an error and reads as
  // undefined below.
  time.Set("note", "leap day").Set("width", 5).Call("setAttribute", "self", time);
  EXPECT_EQ(time.Call("getAttribute", "note"), "leap day");
  EXPECT_EQ(time["self"], time);  // a cycle, which the leak checker would report
  EXPECT_EQ(time["width"], kUndefined);
  // Added names belong to the one object and not to its class or the page.
  EXPECT_EQ(Create("Point2d")["note"], kUndefined);
}

TEST_F(Dispatch, AMethodThatIsReadCanBeCalled) {
  const Script point = Create("Point2d");
  // The method that was read stays bound to its point; the empty name calls the value itself.
  point["SetValue"].Call("", 3, 4);
  EXPECT_EQ(point["Y"], 4);
}

TEST_F(Dispatch, ObjectsOfAClosedPluginRefuseEverything) {
  Page other;
  const Script stale = other.Point(1, 2);
  other.Close();
  // The last use passes the stale object to one that is still valid, so arguments are checked as
  // well as the object called.
  const std::function<void()> uses[] = {[&] { stale["X"]; }, [&] { stale.Set("X", 1); },
                                        [&] { stale.Call("toString"); },
                                        [&] { Create("Point3ds").Call("Add2", stale); }};
  for (const auto& use : uses) EXPECT_EQ(ErrorOf(use), "This object is no longer valid");
}

// A small family of wrappers, for the rules that need a base class, a borrowed object or text.
struct Sign : KyC::KyTracked {
  KyC::KyString text;
  // Differs from the 1 that the wrapper gives without an object, so the tests can tell a new sign
  // from a missing one.
  float scale = 2;
};

struct SignWrapper : Wrapper<SignWrapper, Sign> {
  using Wrapper::Wrapper;
  static void Declare(Names& names) {
    // One text under two names: Bytes shows it as stored, Text converts it on the way in and out.
    names.Field("Bytes", &Sign::text)
        .Field("Text", &Sign::text, kConvertText)
        .Field("Scale", &Sign::scale, FB::WhenAbsent(1))
        .Method("Kind", [](SignWrapper&) { return 1; })
        .Method("Takes",
                [](SignWrapper&, const boost::shared_ptr<SignWrapper>& other) { return other != nullptr; })
        .Method("Parse", [](SignWrapper&, FB::variant value) { value.ConvertTo({FB::ScriptType::kLong}); });
  }
};

// Naming SignWrapper as the base brings in its members, so only what differs is declared here.
struct RoadSignWrapper : Wrapper<RoadSignWrapper, Sign, SignWrapper> {
  using Wrapper::Wrapper;
  static void Declare(Names& names) {
    names.Method("Kind", [](RoadSignWrapper&) { return 2; });
  }
};

template <class Wrapped, class... Arguments>
Script Make(Page& page, Arguments&&... arguments) {
  // The wrapper shares the host of the page's root object, so it belongs to that page's plugin.
  return FB::JSAPIPtr(boost::make_shared<Wrapped>(page.Root().Object().GetHost(), std::move(arguments)...));
}

TEST_F(Dispatch, ADerivedClassInheritsReplacesAndPassesForItsBase) {
  const Script derived = Make<RoadSignWrapper>(*this);
  // The field is a float, so 0.1 comes back as the nearest float and not as the double that was
  // written.
  EXPECT_EQ(derived.Set("Scale", 0.1)["Scale"], double{0.1f});
  EXPECT_EQ(derived.Call("Kind"), 2);
  EXPECT_EQ(Make<SignWrapper>(*this).Call("Takes", derived), true);
  EXPECT_EQ(derived.Call("Takes", kNull), false);
  // This conversion is made inside the method, so its message has neither the argument's position
  // nor the wording of a failed call.
  EXPECT_EQ(ErrorOf([&] { derived.Call("Parse", "x"); }), "Could not convert from string to long");
}

TEST_F(Dispatch, AWrapperWhoseBorrowedObjectIsGoneAnswersAsEmpty) {
  auto sign = std::make_unique<Sign>();
  const Script borrowed = Make<SignWrapper>(*this, Holder<Sign>::Borrow(sign.get()));
  // Made before the scale is changed through the other wrapper, and holding a sign of its own, so
  // it keeps 2.
  const Script copy = Make<SignWrapper>(*this, *sign);
  borrowed.Set("Scale", 3);
  EXPECT_EQ(sign->scale, 3);

  sign.reset();
  // Writing is ignored without an error once the sign is gone, and reading gives the declared 1.
  EXPECT_EQ(borrowed.Set("Scale", 4)["Scale"], 1);
  EXPECT_EQ(borrowed["Text"], "");
  EXPECT_EQ(copy["Scale"], 2);
}

TEST_F(Dispatch, OnlyMembersThatAskForItConvertTheirText) {
  // The first function runs when text is stored and the second when it is read. The mark shows
  // which members went through them.
  const KyC::KyCodePage marked{[](const KyC::KyString& text) { return "#" + text; },
                               [](const KyC::KyString& text) { return KyC::KyString(text.Cstr() + 1); }};
  KyC::KyUtility::SetDefaultCodePage(&marked);
  // The length is given so that the NUL is part of the string; what is stored ends before it.
  const Script sign = Make<SignWrapper>(*this).Set("Text", std::string("Stop\0here", 9));
  EXPECT_EQ(sign["Bytes"], "#Stop");
  EXPECT_EQ(sign["Text"], "Stop");
  // The setting is shared by the whole process and points to a local variable, so it has to be
  // reset before the test returns.
  KyC::KyUtility::SetDefaultCodePage(nullptr);
}

}  // namespace
