// Animation pages: their collections, what they hold, playing by the clock, and their files.

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/common/utility.h"
#include "tests/native/camera_fixture.h"

namespace {

namespace fs = std::filesystem;

// Checks pages through the script objects that wrap them. A container owns its elements and a
// wrapper refers to one, so the tests follow both: what the container counts and what the wrapper
// still answers. Tests of playing use pages of the scene's own collection and let time pass with
// Wait or Tick.
class AnimationPages : public CameraFixture {
 protected:
  Script ScenePages() { return globe["AnimationPages"]; }

  // A page of the scene's with that many frames a second and frames.
  Script ScenePage(double framesPerSecond, int frames) {
    // Set answers the object it was called on, so the chain returns the new page itself.
    return ScenePages()
        .Call("AddAnimationPage", "page")
        .Set("FPS", framesPerSecond)
        .Set("FrameCount", frames);
  }

  Script BreakPoint(int frame, double seconds) {
    return Create("AniBreakPoint").Set("Frame", frame).Set("Duration", seconds);
  }

  // The frames drawn in three rounds of the timers.
  int FramesInThreeTicks() {
    // The difference is taken because the window counts its frames from its start, including those
    // drawn before the test.
    const int before = window->GetFramesPresented();
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  }
};

TEST_F(AnimationPages, PagesAreMadeInsideACollectionOnlyWithAName) {
  const Script pages = Create("AnimationPages");
  // A page without a name is refused with null, and the collection stays empty.
  EXPECT_EQ(pages.Call("AddAnimationPage", ""), kNull);
  EXPECT_EQ(pages["Length"].Number(), 0);
  const Script page = pages.Call("AddAnimationPage", "Rundflug über Zürich");
  EXPECT_EQ(pages["Length"].Number(), 1);
  EXPECT_EQ(page["Name"].Text(), "Rundflug über Zürich");
  // Compared by ID, since each read makes its own wrapper and the wrappers themselves are not
  // equal.
  EXPECT_EQ(pages.Call("GetAt", 0)["ID"], page["ID"]);
  // The collection has one page, so index 1 is the first one out of range.
  EXPECT_EQ(pages.Call("GetAt", 1), kNull);
  EXPECT_FALSE(pages.Call("GetAt", 0) == pages.Call("GetAt", 0));  // a new wrapper on every read

  // What cannot be written stays.
  for (const char* name : {"Length"}) pages.Set(name, 9);
  for (const char* name : {"BreakPointCount", "ObjTimeLineCount", "ID"}) page.Set(name, 9);
  page.Set("Playing", true);
  EXPECT_EQ(pages["Length"].Number(), 1);
  EXPECT_EQ(page["ObjTimeLineCount"].Number(), 0);
  EXPECT_EQ(page["Playing"], false);
}

TEST_F(AnimationPages, NamesAndPathsReachTheEngineInItsCodePageAndNamesComeBackAsTheyAre) {
  // Each direction leaves its own mark: "#" on one and "!" on the other. A name that reads "a#"
  // was converted once on its way in and not at all on its way back.
  const KyC::KyCodePage marked{[](const KyC::KyString& text) { return text + "#"; },
                               [](const KyC::KyString& text) { return text + "!"; }};
  // The default is global and points to a local object, so it has to be taken back before this
  // test returns.
  KyC::KyUtility::SetDefaultCodePage(&marked);
  const Script pages = Create("AnimationPages");
  // The name is checked before it is converted; the converted text would be "#" and no longer
  // empty.
  EXPECT_EQ(pages.Call("AddAnimationPage", ""), kNull);
  EXPECT_EQ(pages["Length"].Number(), 0);
  EXPECT_EQ(pages.Call("AddAnimationPage", "a")["Name"], "a#");
  for (const Script& named : {Create("AnimationPage"), Create("AniObjTimeLine")})
    EXPECT_EQ(named.Set("Name", "a")["Name"], "a#");

  const fs::path folder = fs::temp_directory_path() / ("orvane-code-page-" + std::to_string(::getpid()));
  // The folder does not exist yet, so saving has to make it. The file name carries the mark, which
  // shows that paths are converted as well.
  EXPECT_EQ(Create("AnimationPage").Call("SaveAs", (folder / "tour").string()), true);
  EXPECT_TRUE(fs::exists(folder / "tour#"));
  fs::remove_all(folder);
  // Without this, later tests would convert their names through an object that is gone.
  KyC::KyUtility::SetDefaultCodePage(nullptr);
}

TEST_F(AnimationPages, RepeatCountsAreTruncatedTowardZero) {
  const Script page = Create("AnimationPage");
  // The fraction is cut, not rounded: 2.9 gives 2 and -2.7 gives -2, where rounding down would
  // give -3. A number far beyond 32 bits reads back as 2147483648, which is 2 to the power of 31.
  for (const auto& [written, read] : {std::pair{2.9, 2.0}, {-2.7, -2.0}, {0.5, 0.0}, {1e20, 2147483648.0}}) {
    page.Set("RepeatCount", written);
    EXPECT_EQ(page["RepeatCount"].Number(), read) << written;
  }
}

TEST_F(AnimationPages, ACollectionMovesItsPagesAndSkipsIndexesOutOfRange) {
  const Script pages = Create("AnimationPages");
  for (const char* name : {"a", "b", "c"}) pages.Call("AddAnimationPage", name);
  // Joins the names in their order, so one short string shows the whole arrangement.
  const auto order = [&] {
    std::string names;
    for (int i = 0; i < pages["Length"].Number(); ++i) names += pages.Call("GetAt", i)["Name"].Text();
    return names;
  };
  // The first page cannot go up, nor the last one down, and index 7 does not exist. The two
  // extreme indexes would overflow if a neighbour were worked out before the range is checked.
  pages.Call("MoveUp", 0);
  pages.Call("MoveDown", 2);
  pages.Call("MoveTo", 0, 7);
  pages.Call("MoveUp", INT32_MIN);
  pages.Call("MoveDown", INT32_MAX);
  EXPECT_EQ(order(), "abc");
  pages.Call("MoveUp", 2);
  EXPECT_EQ(order(), "acb");
  // The page is taken out and put in again, not swapped: without "a" the rest is "cb", and "a" at
  // index 2 gives "cba". A swap of the two places would give "bca".
  pages.Call("MoveTo", 0, 2);
  EXPECT_EQ(order(), "cba");
  pages.Call("MoveDown", 0);
  EXPECT_EQ(order(), "bca");
  EXPECT_EQ(pages.Call("RemoveAt", 3), false);
  // Index 1 of "bca" is "c", which leaves "ba".
  EXPECT_EQ(pages.Call("RemoveAt", 1), true);
  EXPECT_EQ(order(), "ba");
  pages.Call("RemoveAll");
  EXPECT_EQ(pages["Length"].Number(), 0);
}

// A container takes what a wrapper owns once, and only then does the wrapper give it up.
TEST_F(AnimationPages, EachElementIsHeldByOneContainerAndItsWrapperGoesOnWorkingOnIt) {
  const Script pages = ScenePages();
  const Script other = Create("AnimationPages");
  Script page = Create("AnimationPage").Set("Name", "tour");
  EXPECT_EQ(pages.Call("Add", page), page);
  // The call answers the page as if it had worked, but the other collection takes nothing, as its
  // length below shows.
  EXPECT_EQ(other.Call("Add", page), page);  // already held
  // This wrapper was read from the collection and does not own its page, so there is nothing that
  // it could hand on.
  const Script borrowed = pages.Call("GetAt", 0);
  EXPECT_EQ(other.Call("InsertAt", 0, borrowed), borrowed);  // the scene's
  EXPECT_EQ(pages.Call("Add", kNull), kNull);
  EXPECT_EQ(pages.Call("InsertAt", 0, kNull), kNull);
  EXPECT_EQ(pages["Length"].Number(), 1);
  EXPECT_EQ(other["Length"].Number(), 0);
  // The page already belongs to the collection, yet the wrapper that made it still writes to it.
  page.Set("FrameCount", 40);
  page = kNull;  // the script drops its wrapper, and the page stays
  EXPECT_EQ(pages.Call("GetAt", 0)["FrameCount"].Number(), 40);

  const Script line = Create("AniObjTimeLine");
  const Script point = BreakPoint(3, 1);
  const Script held = pages.Call("GetAt", 0);
  EXPECT_EQ(held.Call("AddObjTimeLine", line), line);
  // A second adding at the other end must not list the time line twice; the count below stays 1.
  EXPECT_EQ(held.Call("AddObjTimeLineToHead", line), line);
  EXPECT_EQ(held.Call("AddBreakPoint", point), point);
  EXPECT_EQ(held.Call("AddBreakPoint", point), point);
  // A frame can have one break point. The new one is not taken, but the call still answers it, so
  // its frame can be read.
  EXPECT_EQ(held.Call("AddBreakPoint", BreakPoint(3, 2))["Frame"].Number(), 3);  // a frame that has one
  EXPECT_EQ(held.Call("AddObjTimeLine", kNull), kNull);
  EXPECT_EQ(held.Call("AddBreakPoint", kNull), kNull);
  EXPECT_EQ(held["ObjTimeLineCount"].Number(), 1);
  EXPECT_EQ(held["BreakPointCount"].Number(), 1);
  // Written through the original wrapper and read through the page, which shows that both refer to
  // one time line.
  line.Set("Name", "camera");
  EXPECT_EQ(held.Call("GetHeadObjTimeLine")["Name"].Text(), "camera");

  const Script frame = Create("AniKeyFrame").Set("Frame", 12);
  EXPECT_EQ(line.Call("AddKeyFrame", frame), frame);
  // The second time line is a temporary. Had it taken the key frame, the frame would have gone
  // with it, and the checks below would fail.
  EXPECT_EQ(Create("AniObjTimeLine").Call("AddKeyFrame", frame), frame);  // already held
  EXPECT_EQ(line.Call("AddKeyFrame", kNull), kNull);
  frame.Set("PosType", 2);
  EXPECT_EQ(line["KeyFrameCount"].Number(), 1);
  EXPECT_EQ(line.Call("GetKeyFrameAt", 0)["PosType"].Number(), 2);
  EXPECT_EQ(line.Call("GetTailKeyFrame")["Frame"].Number(), 12);
}

TEST_F(AnimationPages, PagesAndTimeLinesKeepWhatTheyHoldInOrder) {
  const Script page = Create("AnimationPage");
  // Added in the order b, c, a, but "a" goes to the head, so the page lists "abc".
  for (const auto& [add, name] :
       {std::pair{"AddObjTimeLine", "b"}, {"AddObjTimeLineToTail", "c"}, {"AddObjTimeLineToHead", "a"}})
    page.Call(add, Create("AniObjTimeLine").Set("Name", name));
  const auto names = [&] {
    std::string listed;
    for (int i = 0; i < page["ObjTimeLineCount"].Number(); ++i)
      listed += page.Call("GetObjTimeLineAt", i)["Name"].Text();
    return listed;
  };
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(page.Call("GetTailObjTimeLine")["Name"], "c");
  EXPECT_EQ(page.Call("GetObjTimeLineAt", -1), kNull);
  EXPECT_EQ(page.Call("RemoveObjTimeLineAt", 3), false);
  // Takes out "b", and the next call takes out "a" from the head, which leaves "c".
  EXPECT_EQ(page.Call("RemoveObjTimeLineAt", 1), true);
  EXPECT_EQ(page.Call("RemoveHeadObjTimeLine"), true);
  EXPECT_EQ(names(), "c");
  page.Call("RemoveAllObjTimeLines");
  // An empty page answers false to a removal and null to a read, and neither is an error.
  EXPECT_EQ(page.Call("RemoveHeadObjTimeLine"), false);
  EXPECT_EQ(page.Call("GetHeadObjTimeLine"), kNull);

  // A removed break point's wrapper holds nothing, and answers frame 0.
  const Script points[] = {BreakPoint(5, 1), BreakPoint(9, 1), BreakPoint(7, 1)};
  // Break points stay in the order in which they were added, 5, 9, 7, and are not sorted by frame.
  // Index 0 is therefore 5 and the tail is 7, and the one left is 9.
  for (const Script& point : points) page.Call("AddBreakPoint", point);
  EXPECT_EQ(page.Call("RemoveBreakPointAt", 3), false);
  EXPECT_EQ(page.Call("RemoveBreakPointAt", 0), true);
  EXPECT_EQ(page.Call("RemoveTailBreakPoint"), true);
  EXPECT_EQ(page["BreakPointCount"].Number(), 1);
  EXPECT_EQ((std::array{points[0]["Frame"], points[1]["Frame"], points[2]["Frame"]}),
            (std::array<Script, 3>{0, 9, 0}));

  const Script line = Create("AniObjTimeLine");
  // Removing the first and the last of 1, 2 and 3 leaves the key frame at 2, now at index 0.
  for (int frame : {1, 2, 3}) line.Call("AddKeyFrame", Create("AniKeyFrame").Set("Frame", frame));
  EXPECT_EQ(line.Call("RemoveKeyFrameAt", 3), false);
  EXPECT_EQ(line.Call("RemoveKeyFrameAt", 0), true);
  EXPECT_EQ(line.Call("RemoveTailKeyFrame"), true);
  EXPECT_EQ(line.Call("GetKeyFrameAt", 0)["Frame"].Number(), 2);
  EXPECT_EQ(line.Call("GetKeyFrameAt", 1), kNull);
  line.Call("RemoveAllKeyFrames");
  EXPECT_EQ(line["KeyFrameCount"].Number(), 0);
  EXPECT_EQ(line.Call("RemoveTailKeyFrame"), false);
  EXPECT_EQ(line.Call("GetTailKeyFrame"), kNull);
}

TEST_F(AnimationPages, WrappersOfRemovedElementsAnswerAsIfTheyHeldNothing) {
  const Script page = ScenePage(30, 10);
  const Script line = page.Call("AddObjTimeLine", Create("AniObjTimeLine"));
  const Script frame = line.Call("AddKeyFrame", Create("AniKeyFrame").Set("Frame", 4));
  line.Set("Name", "kept");
  // The page gives up its time line, and the key frame in it goes too, so both wrappers are left
  // empty.
  EXPECT_EQ(page.Call("RemoveTailObjTimeLine"), true);
  EXPECT_EQ(page.Call("RemoveTailObjTimeLine"), false);
  EXPECT_EQ(line["Name"].Text(), "");
  EXPECT_EQ(line["IsActive"], false);
  EXPECT_EQ(frame["Frame"].Number(), 0);
  EXPECT_EQ(frame["PosType"].Number(), 1);
  // An empty time line cannot take the key frame. The call hands it back, and its own frame, 0,
  // can be read.
  EXPECT_EQ(line.Call("AddKeyFrame", Create("AniKeyFrame"))["Frame"].Number(), 0);

  // The page leaves the scene, so its wrapper answers with the defaults below and not with the 30
  // frames a second and 10 frames that were set.
  ScenePages().Call("RemoveAll");
  const std::pair<const char*, Script> defaults[] = {{"BreakPointCount", 0},
                                                     {"ObjTimeLineCount", 0},
                                                     {"Name", std::string()},
                                                     {"RepeatCount", 1},
                                                     {"FrameCount", 1},
                                                     {"CurFrame", 1},
                                                     {"FPS", 60},
                                                     {"Active", true},
                                                     {"Playing", false},
                                                     {"ID", 0}};
  for (const auto& [name, answer] : defaults) EXPECT_EQ(page[name], answer) << name;
  EXPECT_EQ(page.Call("Save"), false);
  EXPECT_EQ(page.Call("GetHeadObjTimeLine"), kNull);
  const Script point = BreakPoint(1, 1);
  // As with a time line, the point is handed back although there is no page to hold it.
  EXPECT_EQ(page.Call("AddBreakPoint", point), point);
  // Nothing is left to play; the call just has to return.
  page.Call("Play");
}

TEST_F(AnimationPages, AKeyFrameHoldsCopiesOfEffectsAndAddsNothingForAnEmptyWrapper) {
  const Script frame = Create("AniKeyFrame").Set("Frame", 12);
  const Script move = Create("AniEffectMove").Set("FrameCount", 10);
  // The answer wraps the copy inside the key frame, which is why it differs from the effect that
  // was passed.
  const Script added = frame.Call("AddEffect", move);
  EXPECT_FALSE(added == move);
  // The source is changed after the adding, and the key frame still has 10.
  move.Set("FrameCount", 20);
  EXPECT_EQ(frame.Call("GetEffectAt", 0)["FrameCount"].Number(), 10);
  // A change through the returned wrapper does reach the effect that the key frame holds.
  added.Set("FrameCount", 30);
  EXPECT_EQ(frame.Call("GetEffectAt", 0)["FrameCount"].Number(), 30);
  EXPECT_FALSE(frame.Call("GetEffectAt", 0) == frame.Call("GetEffectAt", 0));

  EXPECT_EQ(frame.Call("AddEffect", kNull), kNull);
  // A bare effect wrapper has no effect inside, so it is refused like null and the count stays at
  // 1.
  EXPECT_EQ(frame.Call("AddEffectToHead", Create("AniEffect")), kNull);
  EXPECT_EQ(frame.Call("GetEffectCount").Number(), 1);

  // The move, type 2, is already there. Type 1 goes before it, type 3 in at index 1 and type 4
  // behind, which gives 1, 3, 2, 4.
  EXPECT_EQ(frame.Call("AddEffectToHead", Create("AniEffectVisibility"))["Type"].Number(), 1);
  EXPECT_EQ(frame.Call("InsertEffectAt", 1, Create("AniEffectRot"))["Type"].Number(), 3);
  EXPECT_EQ(frame.Call("AddEffectToTail", Create("AniEffectScale"))["Type"].Number(), 4);
  // Writes the type numbers one after the other; they can be told apart because those used here
  // have one digit.
  const auto types = [&] {
    std::string listed;
    for (int i = 0; i < frame.Call("GetEffectCount").Number(); ++i)
      listed += std::to_string(static_cast<int>(frame.Call("GetEffectAt", i)["Type"].Number()));
    return listed;
  };
  EXPECT_EQ(types(), "1324");
  EXPECT_EQ(frame.Call("GetHeadEffect")["Type"].Number(), 1);
  EXPECT_EQ(frame.Call("GetTailEffect")["Type"].Number(), 4);
  EXPECT_EQ(frame.Call("RemoveHeadEffect"), true);
  EXPECT_EQ(frame.Call("RemoveTailEffect"), true);
  EXPECT_EQ(types(), "32");
  EXPECT_EQ(frame["Frame"].Number(), 12);
  frame.Call("RemoveAllEffects");
  EXPECT_EQ(frame.Call("RemoveTailEffect"), false);
  EXPECT_EQ(frame.Call("GetHeadEffect"), kNull);
}

TEST_F(AnimationPages, ATimeLineKeepsItsOwnCopyOfItsObject) {
  const Script line = Create("AniObjTimeLine");
  EXPECT_EQ(line["AniObject"], kNull);
  const Script first = Show(Create("GeoPoint3D").Set("Position", Point(10, 20)));
  const Script second = Show(Create("GeoPoint3D").Set("Position", Point(11, 20)));
  const Script animated = Create("AniFeature").Set("Feature", first);
  line.Set("AniObject", animated);
  // The source is turned to the second point after it was set, and the time line still names the
  // first.
  animated.Set("Feature", second);
  EXPECT_EQ(line["AniObject"]["Feature"]["ID"], first["ID"]);
  // Neither null nor an object without a kind replaces the one that is set: the type still answers
  // as that of the feature.
  line.Set("AniObject", kNull);
  line.Set("AniObject", Create("AniObject"));
  EXPECT_EQ(line["AniObject"]["Type"].Number(), 4);
  EXPECT_FALSE(line["AniObject"] == line["AniObject"]);
}

// A point moved 2 degrees east from frame 10 to frame 30 of a page of 10 frames a second.
TEST_F(AnimationPages, APageShowsItsEffectsAtTheFrameItIsOn) {
  const Script point = Show(Create("GeoPoint3D").Set("Position", Point(10, 20)));
  const Script page = ScenePage(10, 60);
  const Script line = page.Call("AddObjTimeLine", Create("AniObjTimeLine"));
  line.Set("AniObject", Create("AniFeature").Set("Feature", point));
  const Script frame = line.Call("AddKeyFrame", Create("AniKeyFrame").Set("Frame", 10));
  const Script move = frame.Call("AddEffect", Create("AniEffectMove").Set("FrameCount", 20));
  move.Set("StartPos", Point(10, 20)).Set("EndPos", Point(12, 20));
  const auto east = [&] { return point["Geometry"]["Position"]["X"].Number(); };

  // The move runs from frame 10 to 30, so frame 20 is half of the 2 degrees and gives 11.
  page.Set("CurFrame", 20);
  EXPECT_NEAR(east(), 11, 1e-9);
  page.Set("CurFrame", 10);
  EXPECT_NEAR(east(), 10, 1e-9);
  page.Call("Play");
  // Playing goes on from frame 10. In 1.5 seconds it passes 15 frames to frame 25, three quarters
  // of the move, so 10 + 1.5 = 11.5.
  Wait(1.5);
  EXPECT_NEAR(east(), 11.5, 1e-9);
  // The page has ended by now. The move was over at frame 30, and its end position holds to the
  // last frame.
  Wait(5);
  EXPECT_EQ(page["Playing"], false);
  EXPECT_NEAR(east(), 12, 1e-9);
  page.Set("CurFrame", 3);  // before the key frame, as it starts
  EXPECT_NEAR(east(), 10, 1e-9);

  // A key frame placed after the one before it, and an inactive time line.
  frame.Set("PosType", 2).Set("Frame", 5);
  line.Call("AddKeyFrame", Create("AniKeyFrame").Set("PosType", 2).Set("Frame", 30))
      .Call("AddEffect", Create("AniEffectMove").Set("FrameCount", 10))
      .Set("StartPos", Point(20, 20))
      .Set("EndPos", Point(21, 20));
  page.Set("CurFrame", 15);
  EXPECT_NEAR(east(), 11, 1e-9);
  page.Set("CurFrame", 40);
  EXPECT_NEAR(east(), 20.5, 1e-9);
  // The time line no longer acts, so going to frame 15 leaves the point where frame 40 put it.
  line.Set("IsActive", 0);
  page.Set("CurFrame", 15);
  EXPECT_NEAR(east(), 20.5, 1e-9);
}

TEST_F(AnimationPages, ATimeLinesActiveFlagTakesTheLowEightBits) {
  const Script line = Create("AniObjTimeLine");
  EXPECT_EQ(line["IsActive"], true);
  // 256 has a low byte of 0 and so switches the line off, although the number is not 0; 257 has a
  // low byte of 1.
  for (const auto& [written, active] : {std::pair{256, false}, {1, true}, {0, false}, {257, true}}) {
    line.Set("IsActive", written);
    EXPECT_EQ(line["IsActive"], active) << written;
  }
  // The count follows what the line holds and cannot be written.
  line.Set("KeyFrameCount", 5);
  EXPECT_EQ(line["KeyFrameCount"].Number(), 0);
}

// Frames follow the clock: a page of 60 frames at 30 a second runs for 2 seconds.
TEST_F(AnimationPages, APagePlaysForItsFramesRepeatsAndHolds) {
  struct Case {
    const char* name;
    int repeats;
    // Frame and seconds share one array of doubles, so the frame is cast back to int where the
    // point is made.
    std::vector<std::array<double, 2>> breakPoints;  // frame, seconds
    double seconds;
    bool playing;
    int frame;
  };
  // The frame is the time played, without the holds, times 30 and cut to a whole number: 1.95 s
  // gives 58.5 and so 58. Nine seconds are four runs of 2 s and one second more, which is frame
  // 30. With a hold of 1 s at frame 30, 2.5 s leave 1.5 s of playing and give 45. Frames run from
  // 0 to 59, so a hold at 60 is not reached.
  const Case cases[] = {
      {"half way", 1, {}, 1, true, 30},
      {"just before the end", 1, {}, 1.95, true, 58},
      {"ended on its last frame", 1, {}, 2.05, false, 59},
      {"second run", 2, {}, 3, true, 30},
      {"two runs ended", 2, {}, 4.05, false, 59},
      {"for ever", 0, {}, 9, true, 30},
      {"for ever, counted negative", -3, {}, 9, true, 30},
      {"held at a break point", 1, {{30, 1}}, 1.5, true, 30},
      {"past the hold", 1, {{30, 1}}, 2.5, true, 45},
      {"held at its start", 1, {{0, 1}}, 0.9, true, 0},
      {"a run lasts its holds too", 1, {{10, 0.5}, {20, 0.5}}, 2.95, true, 58},
      {"a hold outside the frames holds nothing", 1, {{60, 5}}, 2.05, false, 59},
  };
  for (const Case& test : cases) {
    const Script page = ScenePage(30, 60).Set("RepeatCount", test.repeats);
    for (const auto& [frame, seconds] : test.breakPoints)
      page.Call("AddBreakPoint", BreakPoint(static_cast<int>(frame), seconds));
    page.Call("Play");
    Wait(test.seconds);
    EXPECT_EQ(page["Playing"], test.playing) << test.name;
    EXPECT_EQ(page["CurFrame"].Number(), test.frame) << test.name;
    // The page goes before the next case, so one that plays for ever does not run on beside it.
    ScenePages().Call("RemoveAll");
  }
}

TEST_F(AnimationPages, PauseHoldsStopRewindsAndReplayStartsAgain) {
  // A run is 100 frames at 10 a second, so it lasts 10 seconds, and two runs last 20.
  const Script page = ScenePage(10, 100).Set("RepeatCount", 2);
  page.Call("Play");
  Wait(2);
  page.Call("Pause");
  // Time that passes while the page is paused does not count: playing goes on from frame 20, not
  // from 50.
  Wait(3);
  EXPECT_EQ(page["Playing"], false);
  EXPECT_EQ(page["CurFrame"].Number(), 20);
  page.Call("Play");
  Wait(1);
  EXPECT_EQ(page["CurFrame"].Number(), 30);

  // The page is playing while its frame is set, and the clock is counted from the new frame.
  page.Set("CurFrame", 80);  // goes on from there
  Wait(1);
  EXPECT_EQ(page["CurFrame"].Number(), 90);
  // A frame beyond the end is brought back to the last one, 99.
  page.Set("CurFrame", 500);
  EXPECT_EQ(page["CurFrame"].Number(), 99);

  page.Call("Stop");
  EXPECT_EQ(page["Playing"], false);
  EXPECT_EQ(page["CurFrame"].Number(), 0);
  Wait(1);
  EXPECT_EQ(page["CurFrame"].Number(), 0);

  page.Call("Play");
  // Without a new start, 30 seconds in all would be past the two runs and the page would have
  // stopped. Counted again from here, 15 seconds are one run and 50 frames of the second.
  Wait(15);  // one run and a half
  page.Call("RePlay");
  Wait(15);  // two runs are counted again from here
  EXPECT_EQ(page["Playing"], true);
  EXPECT_EQ(page["CurFrame"].Number(), 50);

  // A page without frames or speed, and an inactive one, do not play.
  const std::pair<const char*, Script> stills[] = {
      {"FPS", 0},        {"FPS", INFINITY},       {"FPS", NAN},
      {"FrameCount", 0}, {"FrameCount", INT_MIN}, {"Active", false}};
  for (const auto& [name, value] : stills) {
    // The setting under test comes last, after the page has been given a valid frame.
    const Script still = ScenePage(10, 100).Set("CurFrame", 5).Set(name, value);
    still.Call("Play");
    EXPECT_EQ(still["Playing"], false) << name;
    still.Set("CurFrame", 3);
    // A page that cannot play can still be set to a frame. One without frames has none to show but
    // 0.
    EXPECT_EQ(still["CurFrame"].Number(), name == std::string("FrameCount") ? 0 : 3) << name;
  }
}

TEST_F(AnimationPages, APlayingPageKeepsTheSceneDrawingAndAStillOneDrawsNothing) {
  const Script page = ScenePage(30, 30);
  // Two rounds let the scene finish drawing what the new page and the earlier setup changed, so
  // that the count starts from rest.
  Tick();
  Tick();
  EXPECT_EQ(FramesInThreeTicks(), 0);
  page.Call("Play");
  EXPECT_EQ(FramesInThreeTicks(), 3);
  // The break point lies one frame ahead and holds for 60 seconds, far longer than the test waits.
  // The page then stands still but counts as playing, and the scene goes on drawing.
  page.Call("AddBreakPoint", BreakPoint(static_cast<int>(page["CurFrame"].Number()) + 1, 60));
  Wait(1);
  EXPECT_EQ(page["Playing"], true);  // held
  EXPECT_EQ(FramesInThreeTicks(), 3);
  page.Call("Pause");
  // One round for the change to a paused page, after which nothing more may be drawn.
  Tick();
  EXPECT_EQ(FramesInThreeTicks(), 0);
}

TEST_F(AnimationPages, SaveWritesToTheLastPathGivenAndAnswersWhetherItWrote) {
  const fs::path folder = fs::temp_directory_path() / ("orvane-pages-" + std::to_string(::getpid()));
  // A folder with the name of the file to be saved is a sure way to make writing fail.
  fs::create_directories(folder / "taken");
  const Script page = ScenePage(25, 50).Set("Name", "tour");
  page.Call("AddBreakPoint", BreakPoint(10, 2.5));
  EXPECT_EQ(page.Call("Save"), false);                                 // no path yet
  EXPECT_EQ(page.Call("SaveAs", (folder / "taken").string()), false);  // a folder is there

  // The folder "pages" does not exist, so SaveAs has to make it before it can write.
  const fs::path path = folder / "pages" / "tour.json";
  EXPECT_EQ(page.Call("SaveAs", path.string()), true);
  // Changed after the first writing, so finding 75 in the file shows that Save wrote again, and to
  // the same path.
  page.Set("FrameCount", 75);
  EXPECT_EQ(page.Call("Save"), true);
  std::ifstream file(path);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // The page's own values and those of its break point are looked for as pieces of the text, so
  // the order of the fields does not matter.
  EXPECT_NE(text.find(R"("name":"tour")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("frameCount":75)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("duration":2.5)"), std::string::npos) << text;
  fs::remove_all(folder);
}

}  // namespace
