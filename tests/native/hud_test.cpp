// The head-up display: buttons over the globe, and the panels and slider bars that scripts can make.

#include "tests/native/camera_fixture.h"

namespace {

using Button = FB::MouseButtonEvent;

// TEST_FILES has to be a string literal, since the slash is joined to it by literal concatenation.
// The paths below are built from this string, so it must stay defined before them.
const std::string kFiles = TEST_FILES "/";
const std::string kRed = kFiles + "red.png";  // each of these is 8 by 8 pixels of one colour
const std::string kGreen = kFiles + "green.png";
const std::string kBlue = kFiles + "blue.png";
const std::string kYellow = kFiles + "yellow.png";

// Tests drive the globe as a script would and then judge it by painted pixels, by values read back
// or by events fired. The window is 400 by 300 pixels with y counted downward, and the expected
// positions rest on that.
class Hud : public CameraFixture {
 protected:
  // Seen from so far off, the corners show dark space, so a pixel there has no hue unless a
  // control covers it.
  Hud() { Look(0, 0, 1e8); }  // the earth is a small disc in the middle

  // A button with an image, in full at once, shown in the scene.
  Script ShowButton(const std::string& image, int align = 0, double x = 10, double y = 10, double size = 20) {
    // FadeOut is switched off because a fading button rests at its lower opacity while the pointer
    // is away, and HueOf would then not know its colour.
    Script button = Create("HudButton").Set("FadeOut", false).Set("Align", align);
    button.Set("Width", size).Set("Height", size).Call("SetImage1", image);
    button.Call("SetControlOffset", x, y);
    globe.Call("AddHudControl", button);
    return button;
  }

  // r, g, b or y for the colours of the images, and - for anything else.
  static char HueOf(const Rgb& color) {
    // The wide gap between the two limits keeps blends from passing as a pure colour: a half
    // transparent red over black, about (128, 0, 0), is neither high nor low and gives '-'.
    const auto high = [](int component) { return component > 200; };
    const auto low = [](int component) { return component < 80; };
    const auto [red, green, blue] = color;
    if (high(red) && low(green) && low(blue)) return 'r';
    if (low(red) && high(green) && low(blue)) return 'g';
    if (low(red) && low(green) && high(blue)) return 'b';
    return high(red) && high(green) && low(blue) ? 'y' : '-';
  }

  // Paints anew on each call, so a change made just before is seen. Tests that probe many points
  // of one state keep a Picture instead.
  char HueAt(int x, int y) { return HueOf(Paint().At(x, y)); }

  // How much red shows there, over the dark of space.
  int RednessAt(int x, int y) {
    // Taking green away cancels grey light. A red image over black then gives about 255 times its
    // opacity, so 0.2 reads as 51.
    const Rgb color = Paint().At(x, y);
    return color.red - color.green;
  }

  void Press(int x, int y) { Send(FB::MouseDownEvent{{Button::kLeft, x, y}}); }
  void Release(int x, int y) { Send(FB::MouseUpEvent{{Button::kLeft, x, y}}); }
  void MoveTo(int x, int y) { Send(FB::MouseMoveEvent{x, y}); }

  // Null gets a name of its own, so that a failed lookup can stand in a table of expected classes.
  static std::string ClassOf(const Script& object) {
    return object == kNull ? "null" : std::string(object.Object().GetClass().GetName());
  }
};

TEST_F(Hud, NewControlsAreOfTheirKind) {
  const std::tuple<const char*, int, std::vector<const char*>> kinds[] = {
      {"HudPanel", 34, {"WidthFixed", "HeightFixed", "CloseButtonVisible"}},
      {"HudButton", 35, {"WidthFixed", "HeightFixed"}},
      {"HudSliderBar", 36, {"BarLengthFixed"}}};
  for (const auto& [kind, type, flags] : kinds) {
    // Type is written as a number, as null and as text. None of these may raise an error or change
    // the value that the kind gives.
    const Script control = Create(kind).Set("Type", 7).Set("Type", kNull).Set("Type", "x");
    EXPECT_EQ(control["Type"], type) << kind;
    for (const char* flag : flags) EXPECT_EQ(control[flag], true) << kind << "." << flag;
    for (const char* flag : {"Visible", "FadeOut", "OffsetFixed"}) EXPECT_EQ(control[flag], true) << flag;
  }
}

TEST_F(Hud, NumbersReadBackAsTheControlKeepsThem) {
  // 0.1 has no exact float, so what comes back is the nearest float widened to a double, which
  // differs from the double 0.1. An unknown alignment and a negative width are kept as written.
  const Script button = Create("HudButton").Set("MaxOpaque", 0.1).Set("Align", 99).Set("Width", -5);
  EXPECT_EQ(button["MaxOpaque"], static_cast<double>(0.1f));
  EXPECT_EQ(button["Align"], 99);
  EXPECT_EQ(button["Width"], -5);
  button.Set("TextOffset", Create("Point2d", {2.9, -2.9}));
  // Fractions are cut off toward zero: -2.9 becomes -2, where rounding down would give -3.
  EXPECT_EQ((Values{button["TextOffset"]["X"], button["TextOffset"]["Y"]}), (Values{2, -2}));
  EXPECT_EQ(Create("HudSliderBar").Set("SliderValue", 7)["SliderValue"], 7);

  button.Call("SetControlOffset", 3, 4);
  // Reading Offset hands out a new point each time. Writing to it does not move the button, and
  // two reads are not the same object.
  const Script offset = button["Offset"];
  offset.Set("X", 30);
  EXPECT_FALSE(offset == button["Offset"]);
  EXPECT_EQ((Values{button["Offset"]["X"], button["Offset"]["Y"]}), (Values{3, 4}));
}

TEST_F(Hud, AControlKeepsCopiesOfItsTextStyles) {
  const Script button = Create("HudButton");
  const Script style = Create("TextStyle").Set("FontSize", 30);
  button.Set("TextStyle", style);
  style.Set("FontSize", 40);
  // This wrapper reaches the button's own style, unlike the one passed in: the 40 written to that
  // one stays outside, while the 20 written here arrives.
  const Script lent = button["TextStyle"];
  EXPECT_EQ(lent["FontSize"], 30);
  lent.Set("FontSize", 20);
  button.Set("TextStyle", kNull);
  // The 20 shows two things at once: the write through the wrapper took effect, and setting null
  // left the style alone. For the highlight style below, null does clear it.
  EXPECT_EQ(button["TextStyle"]["FontSize"], 20);

  EXPECT_EQ(ClassOf(button["HighlightTextStyle"]), "KyATextStyleAPI");
  EXPECT_EQ(button["HighlightTextStyle"]["FontSize"], 0);  // it holds none
  button.Set("HighlightTextStyle", style);
  // Taken before the style is replaced, this wrapper must still show the new one, so it reads 50
  // and not 40.
  const Script highlight = button["HighlightTextStyle"];
  button.Set("HighlightTextStyle", Create("TextStyle").Set("FontSize", 50));
  EXPECT_EQ(highlight["FontSize"], 50);
  button.Set("HighlightTextStyle", kNull);
  EXPECT_EQ(button["HighlightTextStyle"]["FontSize"], 0);
}

TEST_F(Hud, TheSceneTakesButtonsAndFindsThemByName) {
  const Script panel = Create("HudPanel").Set("Name", "p");
  // The scene accepts buttons and refuses a panel with an error, so the lookup of its name
  // afterwards finds nothing.
  EXPECT_EQ(ErrorOf([&] { globe.Call("AddHudControl", panel); }),
            "Invalid argument conversion from KyAHudPanelAPI to KyAHudButtonAPI at index 1");
  EXPECT_EQ(globe.Call("GetHudControlByName", "p"), kNull);
  EXPECT_EQ(globe.Call("GetHudControlByName", "KyControlPanel"), kNull);  // another kind

  ShowButton(kRed).Set("Name", "ok");  // the script keeps no wrapper of it
  // The temporary wrapper is gone by now, so the control must be kept alive by the scene. A later
  // lookup also sees the text set through this one.
  const Script found = globe.Call("GetHudControlByName", "ok");
  EXPECT_EQ(ClassOf(found), "KyAHudButtonAPI");
  found.Set("Text", "Go");
  EXPECT_EQ(globe.Call("GetHudControlByName", "ok")["Text"], "Go");
  EXPECT_EQ(HueAt(11, 11), 'r');
}

TEST_F(Hud, APanelHoldsAllKindsAndFindsThemInsideItsPanels) {
  const Script outer = Create("HudPanel");
  const Script inner = Create("HudPanel").Set("Name", "inner");
  outer.Call("AddControl", inner);
  outer.Call("AddControl", Create("HudButton").Set("Name", "button"));
  // The tree is now outer with inner and a button, and inner with a slider and a second button of
  // the same name.
  inner.Call("AddControl", Create("HudSliderBar").Set("Name", "slider"));
  inner.Call("AddControl", Create("HudButton").Set("Name", "button").Set("Text", "inner"));
  for (const auto& [name, kind] : {std::pair{"inner", "KyAHudPanelAPI"},
                                   {"button", "KyAHudButtonAPI"},
                                   {"slider", "KyAHudSliderBarAPI"},
                                   {"none", "null"}}) {
    EXPECT_EQ(ClassOf(outer.Call("GetControlByName", name)), kind) << name;
  }
  // Inner was added before outer's button, so a search that went down into each panel as it met it
  // would answer "inner". A panel's direct controls are therefore compared before those of nested
  // panels.
  EXPECT_EQ(outer.Call("GetControlByName", "button")["Text"], "");  // its own comes first
}

TEST_F(Hud, APanelIsNeverInsideItself) {
  const Script outer = Create("HudPanel").Set("Name", "outer");
  const Script inner = Create("HudPanel").Set("Name", "inner");
  outer.Call("AddControl", inner);
  // A refusal raises no script error but prints a line, so the output is captured around just
  // these two calls.
  testing::internal::CaptureStderr();
  outer.Call("AddControl", outer);
  // Outer already holds inner, so this would close a ring, and a search down through nested panels
  // would have no end.
  inner.Call("AddControl", outer);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Orvane: a panel cannot hold itself\nOrvane: a panel cannot hold itself\n");
  EXPECT_EQ(inner.Call("GetControlByName", "outer"), kNull);
  EXPECT_EQ(outer.Call("GetControlByName", "outer"), kNull);
  EXPECT_EQ(outer.Call("GetControlByName", "inner")["Name"], "inner");
}

TEST_F(Hud, PanelsNestAtMost32Deep) {
  // The chain of 33 panels is built from the top down and then from the bottom up. The second way
  // shows that the depth already inside the added panel counts too, not just the panels above it.
  for (const bool downward : {true, false}) {
    std::vector<Script> panels;
    for (int i = 0; i <= 32; ++i) panels.push_back(Create("HudPanel").Set("Name", std::to_string(i)));
    testing::internal::CaptureStderr();
    for (int i = 1; i <= 32; ++i) {
      // Downward, panel 1 goes into 0 first and 32 into 31 last. Upward, 32 goes into 31 first and
      // 1 into 0 last. In both, the last step would make 33 levels and is the one refused.
      const int above = downward ? i - 1 : 32 - i;
      panels[above].Call("AddControl", panels[above + 1]);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Orvane: panels are nested too deeply\n");
    // Built downward, panel 0 holds everything down to 31. Built upward, the refused step was its
    // own, so it holds nothing.
    EXPECT_EQ(panels[0].Call("GetControlByName", "31") == kNull, !downward);
    EXPECT_EQ(panels[0].Call("GetControlByName", "32"), kNull);
  }
}

TEST_F(Hud, AControlIsInOnePlaceAtMost) {
  const Script button = ShowButton(kRed).Set("Name", "ok");
  const Script panel = Create("HudPanel");
  // Adding the button to the panel takes it out of the scene. The panel itself is not in the
  // scene, so the button vanishes from the picture.
  panel.Call("AddControl", button);
  EXPECT_EQ(HueAt(20, 20), '-');
  EXPECT_EQ(globe.Call("GetHudControlByName", "ok"), kNull);
  globe.Call("AddHudControl", button);
  EXPECT_EQ(HueAt(20, 20), 'r');
  EXPECT_EQ(panel.Call("GetControlByName", "ok"), kNull);
}

TEST_F(Hud, AButtonShowsWhereItsAlignmentAndOffsetPutIt) {
  // Each button is 20 pixels square, and 10 pixels across and 20 down from the side that it is aligned to.
  const std::pair<int, std::array<int, 2>> cases[] = {
      {0, {20, 30}},   {1, {210, 30}}, {2, {380, 30}},  {3, {20, 170}},  {4, {210, 170}},
      {5, {380, 170}}, {6, {20, 270}}, {7, {210, 270}}, {8, {380, 270}}, {99, {20, 30}}};
  for (const auto& [align, center] : cases) {
    const Script button = ShowButton(kRed, align, 10, 20);
    const Picture picture = Paint();
    const auto [x, y] = center;
    // Two opposite corners just inside the square must be red, and a point just beyond each of the
    // four sides must not, which pins down both place and size.
    const std::string hues{HueOf(picture.At(x - 9, y - 9)), HueOf(picture.At(x + 9, y + 9)),
                           HueOf(picture.At(x - 11, y)),    HueOf(picture.At(x + 11, y)),
                           HueOf(picture.At(x, y - 11)),    HueOf(picture.At(x, y + 11))};
    EXPECT_EQ(hues, "rr----") << align;
    // Each pass adds another button, and 99 shares its place with 0, so one left visible would
    // make a later case pass by itself.
    button.Set("Visible", false);
  }
}

TEST_F(Hud, SizesAndOffsetsCanBeSharesOfTheWindow) {
  // As shares of 400 by 300, the offset comes to 100 and 150 pixels, so the middle of the 20 pixel
  // button is at (110, 160).
  const Script button = ShowButton(kRed, 0, 0.25, 0.5).Set("OffsetFixed", false);
  EXPECT_EQ(HueAt(110, 160), 'r');
  // The same offset now means a fraction of a pixel, which puts the button in the corner, and a
  // width of 0.5 means 200 pixels. Hence red up to 199 and none at 201.
  button.Set("OffsetFixed", true).Set("WidthFixed", false).Set("Width", 0.5);
  const Picture picture = Paint();
  EXPECT_EQ((std::string{HueOf(picture.At(1, 10)), HueOf(picture.At(199, 10)), HueOf(picture.At(201, 10))}),
            "rr-");
}

TEST_F(Hud, WithoutASizeAButtonTakesThatOfItsImageOrText) {
  const Script button = ShowButton(kRed, 0, 10, 10, 0);
  // A size of 0 gives way to the 8 pixels of the image, so the button covers 10 to 17 and 19 is
  // outside.
  EXPECT_EQ((std::string{HueAt(17, 17), HueAt(19, 17)}), "r-");
  // AjustRect overrides even a size that was set: 40 by 30 goes back to the 8 by 8 of the image.
  button.Set("Width", 40).Set("Height", 30).Call("AjustRect");
  Paint();
  EXPECT_EQ((Values{button["Width"], button["Height"]}), (Values{8, 8}));

  const Script text = Create("HudButton").Set("Text", "A longer text").Set("Width", 10).Set("Height", 10);
  globe.Call("AddHudControl", text);
  text.Call("AjustRect");
  Paint();
  // The extent of text depends on its font, so these are lower bounds, well above the 10 by 10
  // that was set.
  EXPECT_GT(text["Width"].Number(), 80);
  EXPECT_GE(text["Height"].Number(), 28);
}

TEST_F(Hud, ImagesFollowTheStateOfTheButton) {
  // At rest, pointed at, pressed, pressed with the pointer gone off, back on, released, left.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{kRed, kGreen, kBlue, kYellow}, "rgbybgr"},
      {{kRed, kGreen, "", ""}, "rggrggr"},
      {{kRed, "", "", ""}, "rrrrrrr"}};
  for (const auto& [images, hues] : cases) {
    const Script button = ShowButton(kRed, 0, 10, 10, 40);
    button.Apply("SetImage2", {images[0], images[1], images[2], images[3]});
    // The first letter is the state at rest, and each of the six steps adds one more, which makes
    // seven.
    std::string seen{HueAt(30, 30)};
    for (const std::function<void()>& step : std::vector<std::function<void()>>{
             [&] { MoveTo(30, 30); }, [&] { Press(30, 30); }, [&] { MoveTo(200, 250); },
             [&] { MoveTo(30, 30); }, [&] { Release(30, 30); }, [&] { MoveTo(200, 250); }}) {
      step();
      seen += HueAt(30, 30);
    }
    EXPECT_EQ(seen, hues) << images[1];
    // The last step left the pointer off the button, so the next one starts at rest in the same
    // place, with this one out of the way.
    button.Set("Visible", false);
  }
}

TEST_F(Hud, OneImageServesAllStatesAsFourWould) {
  const Script button = ShowButton(kRed, 0, 10, 10, 40);
  const Picture one = Paint();
  button.Call("SetImage2", kRed, "", "", "");
  // A tolerance of 0 asks for the same picture to the last pixel value.
  EXPECT_EQ(Paint().CountDifferences(one, 0), 0);
}

TEST_F(Hud, AButtonWithoutImagesHasAFaceUnderItsText) {
  const Picture without = Paint();
  const Script button = Create("HudButton").Set("Text", "Go").Set("FadeOut", false).Set("Width", 120);
  button.Call("SetControlOffset", 10, 10);
  globe.Call("AddHudControl", button);

  // The face is a dark grey blue, and the text white on it.
  const auto [red, green, blue] = Paint().At(16, 16);
  EXPECT_TRUE(blue > red && red > 30 && blue < 120) << red << " " << green << " " << blue;
  // Answers the mean column of the nearly white pixels, as a measure of where the text stands.
  // With 20 or fewer of them it gives 0.
  const auto whiteAcross = [&] {
    const Picture picture = Paint();
    int count = 0;
    int sum = 0;
    for (int y = 10; y < 38; ++y) {
      for (int x = 10; x < 130; ++x) {
        const Rgb color = picture.At(x, y);
        // The weakest component decides, so bright but coloured pixels and the dim edges of
        // letters are left out.
        if (std::min({color.red, color.green, color.blue}) < 200) continue;
        ++count;
        sum += x;
      }
    }
    return count > 20 ? sum / count : 0;
  };
  // The button spans 10 to 130, so text in the middle averages about 70. Alignment 3 then moves it
  // left and 5 moves it right.
  const int middle = whiteAcross();
  EXPECT_NEAR(middle, 70, 3);
  button.Set("TextAlign", 3);
  EXPECT_LT(whiteAcross(), middle - 30);
  button.Set("TextAlign", 5);
  EXPECT_GT(whiteAcross(), middle + 30);

  button.Set("Visible", false);
  EXPECT_EQ(Paint().CountDifferences(without, 0), 0);
}

TEST_F(Hud, AButtonFadesWhileThePointerIsAway) {
  const Script button = ShowButton(kRed).Set("FadeOut", true).Set("MinOpaque", 0.2);
  // The pointer has not touched the button yet, so it starts out faded: 0.2 of 255 is 51.
  EXPECT_NEAR(RednessAt(20, 20), 51, 10);
  MoveTo(20, 20);
  Wait(1);
  EXPECT_GT(RednessAt(20, 20), 245);
  MoveTo(200, 250);
  // Short enough to catch the fade half way, between 255 and 51. The second's wait after it lets
  // the fade end.
  Wait(0.2);
  const int fading = RednessAt(20, 20);
  EXPECT_TRUE(fading > 70 && fading < 230) << fading;
  Wait(1);
  EXPECT_NEAR(RednessAt(20, 20), 51, 10);
  // Without fading, the button rests at MaxOpaque although the pointer is still away: half of 255
  // is 128.
  button.Set("FadeOut", false).Set("MaxOpaque", 0.5);
  EXPECT_NEAR(RednessAt(20, 20), 128, 10);
}

TEST_F(Hud, TheMouseEventsCarryTheButton) {
  const Script shown = ShowButton(kRed, 0, 10, 10, 40).Set("Name", "ok");
  const double longitude = Now("Longitude");
  MoveTo(30, 30);
  MoveTo(31, 30);
  Press(31, 30);
  Release(31, 30);
  Send(FB::MouseDoubleClickEvent{{Button::kLeft, 31, 30}});
  Release(31, 30);
  // The drag ends far from the button, yet its moves and its release still belong to the button
  // where it began.
  Drag(Button::kLeft, 31, 30, 200, 250);  // moves no globe
  Send(FB::MouseExitedEvent{});
  EXPECT_EQ(Now("Longitude"), longitude);

  // Move counts the two plain moves and those of the drag. Down counts the press, the double click
  // and the start of the drag.
  const std::pair<const char*, size_t> counts[] = {{"Into", 1}, {"Move", 6},    {"Down", 3},
                                                   {"Up", 3},   {"DbClick", 1}, {"Out", 1}};
  for (const auto& [event, count] : counts) {
    // Taking the events also empties their list, so the check further down sees just what came
    // after this loop.
    const Events events = TakeEvents(std::string("onFireHudControlMouse") + event);
    EXPECT_EQ(events.size(), count) << event;
    for (const Values& values : events) {
      EXPECT_EQ(ClassOf(values.at(0)), "KyAHudButtonAPI") << event;
      EXPECT_EQ(values.at(0)["Name"], "ok") << event;
    }
  }

  MoveTo(344, 40);  // on the control panel, which scripts are not handed
  // The event is fired all the same, with null in place of the control.
  EXPECT_EQ(TakeEvents("onFireHudControlMouseInto"), (Events{{kNull}}));

  // What lies under a button is not pointed at, nor zoomed.
  ShowButton(kRed, 4, 0, 0, 40);
  Show(Create("GeoMarker").Set("Position", globe.Call("ScreenToScene", Create("Point2d", {200, 160}))));
  Paint();
  // Proves that the marker does lie under this point. Otherwise the missing event below would show
  // nothing about the button in front of it.
  ASSERT_NE(globe.Call("HitTest", 200, 150, false, false), kNull);
  // Passing over an empty place first makes the next move an arrival.
  MoveTo(20, 250);
  MoveTo(200, 150);
  EXPECT_EQ(TakeEvents("onFireFeatureMouseInto"), Events{});
  const double distance = Now("Distance");
  Send(FB::MouseScrollEvent{200, 150, 0, -120});
  Wait(1);
  EXPECT_EQ(Now("Distance"), distance);
}

TEST_F(Hud, TheControlPanelCanBeHidden) {
  EXPECT_EQ(globe["ControlPanelVisible"], true);
  const Picture shown = Paint();
  globe.Set("ControlPanelVisible", false);
  EXPECT_EQ(globe["ControlPanelVisible"], false);
  // Counts just the pixels that differ by more than 30, and asks for over 1000, so the whole panel
  // must go and not a detail of it.
  EXPECT_GT(Paint().CountDifferences(shown, 30), 1000);
  // The same point raises the event while the panel is shown. Once hidden, the panel must not
  // catch the pointer.
  MoveTo(344, 40);
  EXPECT_EQ(TakeEvents("onFireHudControlMouseInto"), Events{});
  globe.Set("ControlPanelVisible", true);
  EXPECT_EQ(Paint().CountDifferences(shown, 0), 0);
}

}  // namespace
