// The factory, the plug-in's life, the root object and the input that reaches the page.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/common/file.h"
#include "engine/globe/work_space.h"
#include "framework/factory_base.h"
#include "tests/support/page.h"

namespace {

using Button = FB::MouseButtonEvent;
using Events = std::vector<Page::Values>;

TEST(Factory, PresentsTheIdentity) {
  const FB::FactoryBasePtr factory = getFactoryInstance();
  EXPECT_EQ(factory->getPluginName(), "OrvanePlugin_");
  EXPECT_EQ(factory->getPluginDescription("application/x-flash"), "NOTFOUND");
  EXPECT_EQ(factory->getPluginDescription("text/html"), "");
}

// The loop copies KyFile's static paths as they stand when it starts, so the page has to be built
// first. The timers are compared as a list, so 1 must come before 0.
TEST(Plugin, AttachMakesTheDataFoldersAndStartsBothTimers) {
  const std::string data = KyC::KyFile::GetModulePath("Common").Bytes();
  const Page page;
  for (const auto& [path, name] : {std::pair{KyC::KyFile::m_strAppTempPath, "/Temp/"},
                                   {KyC::KyFile::m_strAppCachePath, "/Cache/"},
                                   {KyC::KyFile::m_strAppResourcePath, "/Resource/"}}) {
    EXPECT_EQ(path.Bytes(), data + name);
    EXPECT_TRUE(std::filesystem::is_directory(data + name));
  }
  EXPECT_TRUE(KyC::KyFile::m_bNetCacheUsing);
  EXPECT_EQ(page.window->GetTimers(), (std::vector<unsigned>{1, 0}));
}

TEST(Plugin, WithoutAnEngineWindowThereIsNoGlobeButInputReachesThePage) {
  Page page(Page::Start::kWithoutWindow);
  EXPECT_EQ(page.Globe(), kNull);
  // The root works without a globe, but the setting does not take: 2 is written without an error
  // and 0 is read back. This call also asks for the root, without which the mouse move below would
  // fire nothing.
  EXPECT_EQ(page.Root().Set("ClickBlockCameraType", 2)["ClickBlockCameraType"], 0);
  for (const FB::PluginEvent& event :
       std::vector<FB::PluginEvent>{FB::RefreshEvent{}, FB::TimerEvent{0}, FB::TimerEvent{1},
                                    FB::MouseDownEvent{}, FB::MouseMoveEvent{3, 4}}) {
    EXPECT_FALSE(page.plugin->HandleEvent(event, page.window));
  }
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseMove"), (Events{{0, 0, 3, 4}}));
}

TEST(Plugin, FiresNothingBeforeAScriptHasAskedForTheRoot) {
  Page page;
  // Root must not be called before the check, since asking for it is what lets events out. The
  // counts are added, so one event of either name fails the test.
  page.Drag(Button::kLeft, 200, 150, 220, 150);
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseMove").size() + page.TakeEvents("onFireCameraBeginMove").size(),
            0u);
}

TEST(Plugin, ASecondAttachDrawsOnlyTheSecondWindowAndKeepsTheFirst) {
  Page page;
  const Script firstGlobe = page.Globe().Set("CurFlyID", 7);
  // The exchange keeps the first window alive while the page goes on with a new one. No frame has
  // been drawn yet, so the single Tick after SetWindow tells the two apart: 0 frames in the first,
  // 1 in the second.
  const auto first =
      std::exchange(page.window, std::make_shared<Platform::OffscreenWindow>(Platform::WindowSize{80, 60}));
  page.plugin->SetWindow(page.window);
  page.Tick();
  EXPECT_EQ(first->GetFramesPresented(), 0);
  EXPECT_EQ(page.window->GetFramesPresented(), 1);
  EXPECT_EQ(firstGlobe["CurFlyID"], 7);
  firstGlobe.Call("FullExtent");
  firstGlobe.Call("StopFly");
  EXPECT_EQ(page.TakeEvents("onFireFlyOver"), Events{});
  // Set again, whatever the flight calls left in it, so that the 0 below can only come from
  // closing the window.
  firstGlobe.Set("CurFlyID", 7);
  first->Close();
  EXPECT_EQ(firstGlobe["CurFlyID"], 0);
}

TEST(Plugin, ItsSceneOutlivesItWithoutCallingBackUntilTheWorkspaceGoes) {
  Page page;
  const Script root = page.Root();
  const Script globe = page.Globe();
  page.plugin.reset();

  globe.Call("FlyToPosition2", root.Call("CreatePoint3d"), 0, 0, 0, 100, 7);
  globe.Call("StopFly");
  EXPECT_EQ(page.TakeEvents("onFireFlyOver"), Events{});
  EXPECT_EQ(root["Globe"], kNull);
  EXPECT_EQ(globe["CurFlyID"], 7);

  // Run twice, so that cleaning up after the workspace has already gone is covered too.
  for (int cleaners = 0; cleaners < 2; ++cleaners) KyC::KyWorkSpaceCleaner();
  EXPECT_EQ(globe["CameraState"], kNull);
}

TEST(Root, EchoAnswersItsArgumentAndCountsAcrossElements) {
  Page first;
  Page second;
  const Script point = first.Point(1, 2);
  EXPECT_EQ(first.Root().Call("echo", point), point);
  EXPECT_EQ(ErrorOf([&] { first.Root().Call("echo", 1, 2); }), "Too many arguments, expected 1.");
  EXPECT_EQ(second.Root().Call("echo"), kUndefined);

  // Pages share the count and earlier tests may have raised it, so it is read from the first event
  // instead of being fixed. The refused call is not counted: if the first echo gave 5, the second
  // page gets 6.
  const double count = first.TakeEvents("onecho").at(0).at(1).Number();
  EXPECT_EQ(second.TakeEvents("onecho"), (Events{{"So far,00 you clicked this many times: ", count + 1}}));
}

TEST(Root, FiresEventsOnRequest) {
  Page page;
  page.Root().Call("testEvent");
  page.Root().Call("FireLoadCursor", 3);
  page.Root().Call("FireSceneMouseMove", 1, 2, 3.5, 4.5);
  // 70,000 is beyond a signed 16-bit number and is held at the greatest one, 32,767.
  page.Root().Call("FireSceneMouseWheel", 1, 2, 70'000, 3.5, 4.5);
  EXPECT_EQ(page.TakeEvents("ontest"), Events(1));
  EXPECT_EQ(page.TakeEvents("onFireLoadCursor"), (Events{{3}}));
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseMove"), (Events{{1, 2, 3.5, 4.5}}));
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseWheel"), (Events{{1, 2, 32767, 3.5, 4.5}}));
}

TEST(Root, ItsCameraStateIsADefaultOneAndNotTheView) {
  Page page;
  page.Look(30, 40, 5000);
  page.Root().Set("CameraState", page.View(1, 2, 3));
  EXPECT_EQ(page.Root()["CameraState"]["Longitude"], 0);
  EXPECT_EQ(page.Globe()["CameraState"]["Longitude"], 30);
}

TEST(Input, MovesReportTheButtonsUntilAnyIsReleased) {
  Page page;
  page.Root();
  // The first value reported is a sum of left 1, right 2 and middle 4, carried from step to step,
  // so their order matters. Middle gives 4, left makes it 5, releasing kOther, which was not even
  // down, clears it to 0, and a double click counts as a press of the right button, 2.
  for (const FB::PluginEvent& event : std::vector<FB::PluginEvent>{
           FB::MouseDownEvent{{Button::kMiddle}}, FB::MouseDownEvent{{Button::kLeft}},
           FB::MouseUpEvent{{Button::kOther}}, FB::MouseDoubleClickEvent{{Button::kRight}}}) {
    page.Send(event);
    page.Send(FB::MouseMoveEvent{5, 6});
  }
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseMove"),
            (Events{{4, 0, 5, 6}, {5, 0, 5, 6}, {0, 0, 5, 6}, {2, 0, 5, 6}}));
}

TEST(Input, DoubleClicksAndTheWheelReportTheirValues) {
  Page page;
  page.Root();
  // The second value is 1 for Shift and 2 for Control, but 0, not 3, when both are held.
  page.Send(FB::MouseDoubleClickEvent{{Button::kLeft, 1, 2, Button::kShift}});
  page.Send(FB::MouseDoubleClickEvent{{Button::kRight, 1, 2, Button::kControl}});
  page.Send(FB::MouseDoubleClickEvent{{Button::kMiddle, 1, 2, Button::kShift | Button::kControl}});
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseDbClick"), (Events{{1, 1, 1, 2}, {2, 2, 1, 2}, {4, 0, 1, 2}}));

  page.Send(FB::MouseScrollEvent{1, 2, 0, -120});
  // This amount is beyond 16 bits as well, yet it arrives as 120 and is not held at 32,767 as in
  // FireSceneMouseWheel.
  page.Send(FB::MouseScrollEvent{1, 2, 20, 65536 + 140.9});
  EXPECT_EQ(page.TakeEvents("onFireSceneMouseWheel"), (Events{{1, 0, -120, 1, 2}, {1, 0, 120, 1, 2}}));
}

TEST(Input, TheCursorShowsWhatTheMouseWouldDo) {
  using Platform::Cursor;
  Page page;
  // The steps build on each other: the pointer stays at 200, 150 while the press and the release
  // alone change the cursor.
  const std::pair<FB::PluginEvent, Cursor> steps[] = {
      {FB::MouseMoveEvent{200, 150}, Cursor::kOpenHand},
      {FB::MouseDownEvent{{Button::kLeft, 200, 150}}, Cursor::kClosedHand},
      {FB::MouseUpEvent{{Button::kLeft, 200, 150}}, Cursor::kOpenHand},
      {FB::MouseMoveEvent{344, 56}, Cursor::kPointingHand}};
  for (const auto& [event, cursor] : steps) {
    page.Send(event);
    EXPECT_EQ(page.window->GetCursor(), cursor);
  }
}

}  // namespace
