/*
 * Pins down how the array, list and map containers behave at their edges: growth and release of
 * memory, bad indices, empty containers and missing keys. Each test fills a small container and
 * checks what its calls return, or what a walk by positions yields.
 */
#include <gtest/gtest.h>

#include "engine/common/array.h"
#include "engine/common/ky_string.h"
#include "engine/common/list.h"
#include "engine/common/map.h"

namespace {

using namespace KyC;

TEST(KyArray, GrowsByItsStepAndGivesItsMemoryBack) {
  KyArray<int> array(10);
  array.SetSize(25);
  // Capacity rises in whole steps of 10, so 25 elements take 30 places.
  EXPECT_EQ(array.GetCapacity(), 30);
  array.SetSize(30);
  // Add returns the new element's index; the 31st element forces another step.
  EXPECT_EQ(array.Add(7), 30);
  EXPECT_EQ(array.GetCapacity(), 40);
  array.RemoveAll();
  EXPECT_EQ(array.GetCapacity(), 0);
  EXPECT_EQ(array.GetData(), nullptr);
}

TEST(KyArray, RefusesAnIndexOutOfRange) {
  KyArray<int> array;
  array.Add(1);
  for (const int index : {-1, 1}) EXPECT_THROW(array.GetAt(index), std::out_of_range);
}

TEST(KyList, IsWalkedByPositionsAndSafeWhenEmpty) {
  KyList<int> list;
  EXPECT_EQ(list.RemoveTail(), 0);
  // Removing at the head position of an empty list must do nothing.
  list.RemoveAt(list.GetHeadPosition());

  list.AddTail(2);
  const auto doomed = list.AddTail(9);
  list.AddTail(3);
  list.AddTail(4);
  list.AddHead(1);
  list.RemoveAt(doomed);
  EXPECT_EQ(list.RemoveTail(), 4);
  std::vector<int> walked;
  for (auto at = list.GetHeadPosition(); !list.IsEOF(at);) walked.push_back(list.GetNext(at));
  EXPECT_EQ(walked, (std::vector{1, 2, 3}));
}

TEST(KyMap, LooksUpWithoutAddingAndIsWalkedInKeyOrder) {
  KyMap<KyString, int> map;
  map.SetAt("b", 2);
  map.SetAt("c", 3);
  int value = 7;
  EXPECT_FALSE(map.Lookup("a", value));
  EXPECT_EQ(value, 7);
  // Unlike Lookup, the subscript inserts a missing key with value 0, which the walk below then
  // meets.
  EXPECT_EQ(map["a"], 0);
  EXPECT_TRUE(map.RemoveKey("c"));
  EXPECT_FALSE(map.RemoveKey("c"));

  std::string walked;
  for (auto at = map.GetStartPosition(); !map.IsEOF(at);) {
    KyString key;
    map.GetNextAssoc(at, key, value);
    walked += key.Bytes() + std::to_string(value);
  }
  EXPECT_EQ(walked, "a0b2");
}

}  // namespace
