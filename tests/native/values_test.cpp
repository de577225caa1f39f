/*
 * Checks the small value objects that scripts create: rectangles, colours, lists of points and of
 * integers, boxes and times. Each test makes its object through the page, calls it by name as a
 * script would and compares the answers with plain values. Where the native side matters, As
 * reaches the object behind the script. The two list tests run tables of ListCase, with a fresh
 * list for each row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugin/values/calendar_time.h"
#include "plugin/values/int_array.h"
#include "plugin/values/point3ds.h"
#include "tests/support/page.h"

namespace {

class ValueWrappers : public testing::Test, public Page {};

// The cast is to a reference, so a script that holds another type throws std::bad_cast and fails
// the test instead of giving a null pointer. The result refers into the script's object and must
// not outlive it.
template <class Wrapped>
Wrapped& As(const Script& script) {
  return dynamic_cast<Wrapped&>(script.Object());
}

Page::Values Read(const Script& object, std::initializer_list<const char*> names) {
  Page::Values values;
  for (const char* name : names) values.push_back(object[name]);
  return values;
}

TEST_F(ValueWrappers, ARectangleTakesLeftBottomRightTopAndHandsOutCopies) {
  const Script rect = Create("Rect2d", {1, 2, 5, 10});
  // Width, height and centre follow from the four sides: 5 - 1 = 4, 10 - 2 = 8 and (3, 6). Setting
  // them must change nothing, and neither may setting X on the centre that was handed out.
  rect.Set("Width", 99).Set("Height", 99).Set("Center", Create("Point2d"));
  rect["Center"].Set("X", 99);
  EXPECT_EQ(Read(rect, {"Left", "Bottom", "Right", "Top", "Width", "Height"}), (Values{1, 2, 5, 10, 4, 8}));
  EXPECT_EQ(Read(rect["Center"], {"X", "Y"}), (Values{3, 6}));
}

TEST_F(ValueWrappers, AColourIsWhiteAtFirstAndClampsNothing) {
  const Script color = Create("ColorRGBA");
  EXPECT_EQ(Read(color, {"R", "G", "B", "A"}), (Values{255, 255, 255, 255}));
  // SetValue drops fractions towards zero, so 10.9 becomes 10 and -0.7 becomes 0, and it takes NaN
  // as 0. Setting a single property, as in the last check, keeps the fraction and goes beyond 255.
  color.Call("SetValue", 10.9, 20.5, -0.7, NAN);
  EXPECT_NEAR(color["R"].Number(), 10, 1e-5);
  EXPECT_NEAR(color["G"].Number(), 20, 1e-5);
  EXPECT_EQ(Read(color, {"B", "A"}), (Values{0, 0}));
  EXPECT_NEAR(color.Set("B", 300.5)["B"].Number(), 300.5, 1e-4);
}

// One row of a table: the list before, the call, its answer and the list after. For point lists
// the numbers are the X of each point, for integer lists the values themselves.
struct ListCase {
  std::vector<int> before;
  const char* method;
  Page::Values arguments;
  Script answer;
  std::vector<int> after;
};

TEST_F(ValueWrappers, APointListIsEditedByIndex) {
  const Script nine = Point(9, 0);
  // Adding answers the new item's index, or -1 for null. InsertAt pulls an index outside the list
  // to the nearer end, whereas Remove and Exchange refuse it and leave the list alone. RemoveRange
  // answers how many went: from index 1 of three, a count of INT32_MAX removes 2, so start plus
  // count must not overflow.
  const ListCase cases[] = {
      {{}, "Add", {9, 0, 0}, 0, {9}},
      {{1}, "Add2", {nine}, 1, {1, 9}},
      {{1}, "Add2", {kNull}, -1, {1}},
      {{}, "InsertAt", {4, nine}, true, {9}},
      {{1, 2}, "InsertAt", {1, nine}, true, {1, 9, 2}},
      {{1, 2}, "InsertAt", {5, nine}, true, {1, 2, 9}},
      {{1, 2}, "InsertAt", {-3, nine}, true, {9, 1, 2}},
      {{1, 2}, "InsertAt", {0, kNull}, false, {1, 2}},
      {{1, 2, 3}, "Remove", {1}, true, {1, 3}},
      {{1, 2, 3}, "Remove", {7}, false, {1, 2, 3}},
      {{1, 2, 3}, "Remove", {-1}, false, {1, 2, 3}},
      {{1, 2, 3}, "RemoveRange", {1, INT32_MAX}, 2, {1}},
      {{1, 2, 3}, "RemoveRange", {0, 2}, 2, {3}},
      {{1, 2, 3}, "RemoveRange", {3, 1}, 0, {1, 2, 3}},
      {{1, 2, 3}, "RemoveRange", {0, -1}, 0, {1, 2, 3}},
      {{1, 2, 3}, "Exchange", {0, 2}, true, {3, 2, 1}},
      {{1, 2, 3}, "Exchange", {1, 1}, true, {1, 2, 3}},
      {{1, 2, 3}, "Exchange", {0, 3}, false, {1, 2, 3}},
      {{1, 2, 3}, "Item", {3}, kNull, {1, 2, 3}},
      {{1, 2, 3}, "RemoveAll", {}, kUndefined, {}},
  };
  for (const auto& [before, method, arguments, answer, after] : cases) {
    // Names the method and arguments in a failure, as all rows share the same checks.
    SCOPED_TRACE(method + testing::PrintToString(arguments));
    const Script list = Create("Point3ds");
    for (const int x : before) list.Call("Add", x, 0, 0);
    EXPECT_EQ(list.Apply(method, arguments), answer);
    Values xs;
    for (int i = 0; i < list["Count"].Number(); ++i) xs.push_back(list.Call("Item", i)["X"]);
    EXPECT_EQ(xs, Values(after.begin(), after.end()));
  }
}

TEST_F(ValueWrappers, APointListHoldsAndHandsOutCopies) {
  const Script list = Create("Point3ds");
  const Script point = Point(1, 2, 3);
  list.Call("Add2", point);
  point.Set("X", 9);
  // Unlike that of an integer list, this count cannot be set, and the item changed here is a copy,
  // so the list keeps its one point.
  list.Set("Count", 0).Call("Item", 0).Set("Y", 9);

  KyC::KyArray<KyC::KyPoint3d> copy;
  // Starts with five elements to show that copying sets the size to that of the list instead of
  // appending or leaving old ones behind.
  copy.SetSize(5);
  EXPECT_EQ(As<KyAPoint3dsAPI>(list).CopyPointsTo(copy), 1);
  EXPECT_EQ(copy.GetSize(), 1);
  EXPECT_EQ(copy[0], (KyC::KyPoint3d{1, 2, 3}));
}

TEST_F(ValueWrappers, AnIntegerListIsEditedByIndex) {
  const ListCase cases[] = {
      {{1}, "Add", {9}, 1, {1, 9}},
      {{}, "InsertAt", {4, 9}, true, {9}},
      {{1, 2}, "InsertAt", {1, 9}, true, {1, 9, 2}},
      {{1, 2}, "InsertAt", {-2, 9}, true, {9, 1, 2}},
      {{1, 2}, "Remove", {0}, true, {2}},
      {{1, 2}, "Remove", {2}, false, {1, 2}},
      {{1, 2}, "RemoveAll", {}, kUndefined, {}},
  };
  for (const auto& [before, method, arguments, answer, after] : cases) {
    SCOPED_TRACE(method + testing::PrintToString(arguments));
    const Script list = Create("IntArray");
    for (const int value : before) list.Call("Add", value);
    EXPECT_EQ(list.Apply(method, arguments), answer);
    EXPECT_EQ(*As<KyAIntArrayAPI>(list).Get(), after);
  }
}

TEST_F(ValueWrappers, AnIntegerListTakesOnlyALengthThatItCanHave) {
  const Script list = Create("IntArray");
  list.Call("Add", 7);
  // Growing fills up with zeros: 7 becomes 7, 0, 0. The refused lengths below, one negative and
  // one too large for 32 bits, must leave these three as they are.
  list.Set("Count", 3);
  for (const double count : {-1.0, 1e12}) {
    EXPECT_EQ(ErrorOf([&] { list.Set("Count", count); }), "Count must be from 0 to 16777216");
  }
  EXPECT_EQ(*As<KyAIntArrayAPI>(list).Get(), (std::vector{7, 0, 0}));
}

TEST_F(ValueWrappers, ABoxContainsMergesAndMeasures) {
  const Script box = Create("GeoBBox");
  const Script other = Create("GeoBBox");
  EXPECT_EQ(box.Call("Contains3", 0, 0, 0), false);
  // The corners come in the wrong order on purpose; the box sorts them into 10 to 14, 20 to 22 and
  // 0 to 8.
  other.Call("SetValue1", Point(14, 22, 8), Point(10, 20, 0));
  box.Call("Union", other);  // a new box must not drag the origin in
  EXPECT_EQ(box.Call("Equals", other), true);

  other.Call("SetValue2", 12, 21, 2, 18, 23, 4);
  EXPECT_EQ(box.Call("Contains2", other), false);
  // The other box reaches further only in X and Y, so the union grows to 18 and 23 and keeps its Z
  // from 0 to 8. The two calls with null after it must change nothing.
  box.Call("Union", other);
  box.Call("Union", kNull);
  box.Call("SetValue1", Point(0, 0), kNull);
  EXPECT_EQ(Read(box, {"MinX", "MinY", "MinZ", "MaxX", "MaxY", "MaxZ"}), (Values{10, 20, 0, 18, 23, 8}));
  EXPECT_EQ(Read(box["Bounds"], {"Left", "Bottom", "Right", "Top"}), (Values{10, 20, 18, 23}));
  EXPECT_EQ(Read(box["Center"], {"X", "Y", "Z"}), (Values{14, 21.5, 4}));
  EXPECT_EQ((Values{box["TopCenter"]["Z"], box["BottomCenter"]["Z"]}), (Values{8, 0}));
  // The bounds belong to the box: a point on the corner at 18, 20, 8 is inside, one at a height of
  // 8.1 is not.
  EXPECT_EQ(
      (Values{box.Call("Contains2", other), box.Call("Contains1", Point(18, 20, 8)),
              box.Call("Contains3", 18, 20, 8.1), box.Call("Contains1", kNull), box.Call("Equals", other)}),
      (Values{true, true, false, false, false}));
}

TEST_F(ValueWrappers, ATimeKeepsItsSixNumbersInOrder) {
  const Script wrapper = Root().Call("CreateTime", 2024, 2, 29, 13, 14, 15);
  const KyC::KyTime& time = *As<KyATime>(wrapper).Get();
  // The six numbers all differ, so two swapped fields would show.
  EXPECT_EQ((std::vector{time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(),
                         time.GetSecond()}),
            (std::vector{2024, 2, 29, 13, 14, 15}));
}

}  // namespace
