// What lies under the pointer: picks by scripts and by the mouse, the selection, and the events they fire.

#include "platform/window.h"
#include "tests/native/plate_fixture.h"

namespace {

using Button = FB::MouseButtonEvent;

// Over the sea at longitude and latitude 0, where a pixel is about 0.0025 degrees. The middle of the picture
// is (200, 150).
class Picking : public PlateFixture {
 public:
  // The pixel numbers in the tests rest on this view: x = 230 is 30 pixels right of the middle, so
  // about 0.075 degrees east.
  Picking() { Look(0, 0, 100'000); }

  Script Named(const Script& feature, const std::string& name) { return feature.Set("Name", name); }
  Script Marker(double x, double y, const std::string& name) {
    return Named(Show(Create("GeoMarker").Set("Position", Point(x, y)).Set("Text", name)), name);
  }
  Script Line(const Places& places, const std::string& name, double width = 4) {
    const Script style = Create("SimpleLineStyle3D").Set("LineWidth", width);
    return Named(Show(Shape("GeoPolyline3D", {places}).Set("Style", style)), name);
  }
  Script Square(double west, double south, double side, const std::string& name) {
    const Places ring{{west, south}, {west + side, south}, {west + side, south + side}, {west, south + side}};
    return Named(Show(Shape("GeoPolygon3D", {ring})), name);
  }
  // A model a few kilometres wide.
  Script Ball(double x, double y, double height, const std::string& name) {
    Script model = Plate().Set("Position", Point(x, y, height)).Set("AltitudeMode", 1);
    for (const char* axis : {"ScaleX", "ScaleY", "ScaleZ"}) model.Set(axis, 300);
    return Named(Show(model), name);
  }

 protected:
  // The name of what HitTest finds there, or "" for nothing.
  std::string NameAt(int x, int y, bool anyLayer = false) {
    // The third argument is false here because the tests that mean to select pass true. The last
    // one lets a pick reach layers that are not selectable.
    const Script found = globe.Call("HitTest", x, y, false, anyLayer);
    return found == kNull ? "" : found["Name"].Text();
  }

  // Down and up carry the same place and modifiers, which makes this a click and not a drag.
  void Press(int x, int y, unsigned modifiers = 0) {
    Button press{Button::kLeft, x, y};
    press.modifiers = modifiers;
    Send(FB::MouseDownEvent{press});
    Send(FB::MouseUpEvent{press});
  }
  void Key(Platform::Key key) { Send(FB::KeyDownEvent{{static_cast<unsigned>(key)}}); }

  Script layer = globe["MemoryLayer"];
};

// The marker is drawn above its position, so it is hit 10 pixels above the middle and missed 25
// below. The line is 4 pixels wide at y = 150: 2 pixels off hits, 12 misses. The square reaches
// 0.05 / 0.0025 = 20 pixels each way, so x = 210 is in and x = 230 is out.
TEST_F(Picking, EachKindIsFoundWhereItIsDrawnAndNowhereElse) {
  struct Case {
    std::function<void(Picking&)> show;
    int x, y;          // a pixel on it
    int awayX, awayY;  // one just off it
  };
  const Case cases[] = {
      {[](Picking& p) { p.Marker(0, 0, "it"); }, 200, 140, 200, 175},
      {[](Picking& p) {
         p.Line({{-0.1, 0}, {0.1, 0}}, "it");
       },
       230, 152, 230, 162},
      {[](Picking& p) { p.Square(-0.05, -0.05, 0.1, "it"); }, 210, 140, 230, 150},
      {[](Picking& p) { p.Ball(0, 0, 0, "it"); }, 210, 157, 210, 147},
  };
  for (const Case& each : cases) {
    // Without this, a feature left from the case before could answer the pick.
    layer.Call("RemoveAllFeature");
    each.show(*this);
    Paint();
    EXPECT_EQ(NameAt(each.x, each.y), "it") << each.x << "," << each.y;
    EXPECT_EQ(NameAt(each.awayX, each.awayY), "") << each.awayX << "," << each.awayY;
  }
}

TEST_F(Picking, TheNearestShownFeatureWinsAndNothingHiddenCounts) {
  Square(-0.1, -0.1, 0.2, "ground");
  Marker(0.0375, 0.01, "marker");
  // At (220, 146) the ball, the marker and the ground all lie under the pointer. The ball is 20 km
  // up and so nearest; once it is hidden, the marker answers at the same pixel.
  Ball(0.02, 0.02, 20'000, "ball");
  EXPECT_EQ((std::vector{NameAt(180, 160), NameAt(220, 130), NameAt(220, 146)}),
            (std::vector<std::string>{"ground", "marker", "ball"}));
  layer.Call("GetFeatureByName", "ball", true).Call("Item", 0).Set("Visible", false);
  EXPECT_EQ(NameAt(220, 146), "marker");
  layer.Set("Selectable", false);
  EXPECT_EQ(NameAt(220, 146), "");
  EXPECT_EQ(NameAt(220, 146, true), "marker");

  layer.Call("RemoveAllFeature");
  // The pixel below is the one that hits the same ball at height 0 in the first test, so only the
  // ground above it can explain the miss.
  Ball(0, 0, -100, "buried");
  EXPECT_EQ(NameAt(210, 157), "");
  // The layer is still not selectable, so these picks ask for any layer. Otherwise an empty name
  // would not show that the globe hides the marker.
  Marker(180, 0, "far side");
  Look(0, 0, 2e7);
  EXPECT_EQ(NameAt(200, 140, true), "");
  Look(180, 0, 2e7);
  EXPECT_EQ(NameAt(200, 140, true), "far side");
}

TEST_F(Picking, TolerancesWidenWhatALineAndAPointCatch) {
  Line({{-0.1, 0}, {0.1, 0}}, "line", 2);
  // Pixel y = 157 is 7 below the line, whose own half width is 1. A tolerance of 8 reaches it and
  // a tolerance of 1 does not.
  globe.Set("SelLineTolerance", 8);
  EXPECT_EQ(NameAt(230, 157), "line");
  globe.Set("SelLineTolerance", 1);
  EXPECT_EQ(NameAt(230, 157), "");
  // The last argument is a tolerance for this call: 9 reaches the line although the property is
  // still 1.
  EXPECT_EQ(globe.Call("HitTest2", 230, 157, false, false, 9)["Feature"]["Name"], "line");

  globe.Set("SelPointTolerance", 0.1);
  // The value is kept in single precision, so 0.1 reads back as the nearest float and would not
  // equal the double 0.1.
  EXPECT_EQ(globe["SelPointTolerance"].Number(), 0.100000001490116119384765625);
}

TEST_F(Picking, HitResultsTellFeatureLayerAndPlace) {
  Square(-0.05, -0.05, 0.1, "ground");
  const Script hit = globe.Call("HitTest2", 200, 150, false, false, 0);
  EXPECT_EQ(hit["Feature"]["Name"], "ground");
  EXPECT_EQ(hit["Layer"]["ID"], layer["ID"]);
  // A little more than one pixel of 0.0025 degrees, as the pick is no finer than that.
  EXPECT_NEAR(hit["Point"]["X"].Number(), 0, 0.003);
  EXPECT_NEAR(hit["Point"]["Y"].Number(), 0, 0.003);
  // The fill's flat triangles dip a little below the round ground between their corners.
  EXPECT_NEAR(hit["Point"]["Z"].Number(), 0, 5);
  // Writing to a hit result changes nothing; it keeps telling what was hit.
  hit.Set("Feature", kNull);
  EXPECT_EQ(hit["Feature"]["Name"], "ground");
  // A miss gives null, not a result with empty members. The pixel is about 0.45 degrees west, far
  // off the square.
  EXPECT_EQ(globe.Call("HitTest2", 20, 20, false, false, 0), kNull);
}

TEST_F(Picking, ScriptsSelectCountAndClear) {
  Marker(0, 0, "marker");
  Square(0.1, 0.1, 0.05, "square");
  EXPECT_EQ(globe.Call("HitTest", 200, 140, true, false)["Name"], "marker");
  // The middle of the square, which runs from 0.1 to 0.15 both ways.
  const Script square = globe.Call("SceneToScreen", Point(0.125, 0.125));
  globe.Call("HitTest", square["X"], square["Y"], true, false);
  // A selecting pick adds to what is selected, so both features count, in the order they were
  // picked. SelectedObject is the latest of them, and an index past either end gives null.
  EXPECT_EQ((Values{globe["SelObjectCount"], globe.Call("GetSelectObject", 0)["Feature"]["Name"],
                    globe.Call("GetSelectObject", 1)["Layer"]["ID"], globe.Call("GetSelectObject", 2),
                    globe.Call("GetSelectObject", -1), globe["SelectedObject"]["Name"]}),
            (Values{2, "marker", layer["ID"], kNull, kNull, "square"}));
  // Neither write has an effect on the count: it stays 2, not 5 or 0.
  globe.Set("SelObjectCount", 5).Set("SelectedObject", kNull);
  EXPECT_EQ(globe["SelObjectCount"], 2);

  // Features that leave the layer leave the selection with it.
  layer.Call("RemoveAllFeature");
  EXPECT_EQ(globe["SelObjectCount"], 0);
  Marker(0, 0, "again");
  globe.Call("HitTest", 200, 140, true, false);
  globe.Call("ClearSelection");
  EXPECT_EQ((Values{globe["SelObjectCount"], globe["SelectedObject"]}), (Values{0, kNull}));
}

TEST_F(Picking, ClicksSelectAndTellThePage) {
  Marker(0, 0, "marker");
  Square(0.1, 0.1, 0.05, "square");
  const Script square = globe.Call("SceneToScreen", Point(0.125, 0.125));
  // Mouse events take whole pixels, so the fractions are dropped. The square is about 20 pixels
  // wide, which leaves room for that.
  const int squareX = static_cast<int>(square["X"].Number());
  const int squareY = static_cast<int>(square["Y"].Number());
  Paint();

  Press(200, 140);
  const auto selected = TakeEvents("onFireFeatureSelected");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0][0]["Name"], "marker");
  const auto clicked = TakeEvents("onFireFeatureMouseClick");
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ((Values{clicked[0][1]["X"], clicked[0][1]["Y"]}), (Values{200, 140}));

  // With Control a click adds to the selection, and a second one on a selected feature takes it
  // out again, which leaves the square. A plain click on empty sea then clears everything.
  Press(squareX, squareY, Button::kControl);
  EXPECT_EQ(globe["SelObjectCount"], 2);
  Press(200, 140, Button::kControl);
  EXPECT_EQ((Values{globe["SelObjectCount"], globe["SelectedObject"]["Name"]}), (Values{1, "square"}));
  Press(20, 20);
  EXPECT_EQ(globe["SelObjectCount"], 0);

  // In this action a click selects nothing but is still told to the page.
  globe.Set("Action", 0);
  Press(200, 140);
  EXPECT_EQ(globe["SelObjectCount"], 0);
  // Four presses came after the one whose event was taken: on the square, the marker, empty sea
  // and the marker. Only the three on a feature are told.
  EXPECT_EQ(TakeEvents("onFireFeatureMouseClick").size(), 3u);
}

TEST_F(Picking, ThePointerComingOverAndLeavingAFeatureIsTold) {
  Marker(0, 0, "marker");
  Paint();
  globe.Set("FeatureMouseOverHighLight", true);
  // Painted with highlighting on but the pointer not yet over the marker, so the later difference
  // comes from the highlight alone.
  const Picture plain = Paint();
  // Off the marker, onto it, one pixel along it, and off again. That makes one event of each kind:
  // a move within the feature is not a second entry.
  for (const auto& [x, y] : {std::pair(20, 20), {200, 140}, {201, 140}, {20, 20}})
    Send(FB::MouseMoveEvent{x, y});
  // Gives how many events came since the last time this kind was taken, so each check starts from
  // zero.
  const auto names = [&](const char* event) { return TakeEvents(event).size(); };
  EXPECT_EQ((std::vector<size_t>{names("onFireFeatureMouseInto"), names("onFireFeatureMouseOver"),
                                 names("onFireFeatureMouseOut")}),
            (std::vector<size_t>{1, 1, 1}));

  Send(FB::MouseMoveEvent{200, 140});
  EXPECT_GT(Paint().CountDifferences(plain, 20), 20);
  // Hovering is told only after the pointer has rested for a while.
  Wait(1);
  EXPECT_EQ((std::vector<size_t>{names("onFireFeatureMouseInto"), names("onFireFeatureMouseHover")}),
            (std::vector<size_t>{1, 1}));
  globe.Set("FeatureMouseOverEnable", false);
  // The pointer is on the marker already, so it must leave and return before an entry could be
  // told at all.
  Send(FB::MouseMoveEvent{20, 20});
  Send(FB::MouseMoveEvent{200, 140});
  EXPECT_EQ(names("onFireFeatureMouseInto"), 0u);
}

TEST_F(Picking, TheDeleteKeyRemovesTheSelectionOfEditableLayers) {
  Marker(0, 0, "marker");
  Square(0.1, 0.1, 0.05, "square");
  Paint();
  globe.Call("HitTest", 200, 140, true, false);
  const Script square = globe.Call("SceneToScreen", Point(0.125, 0.125));
  globe.Call("HitTest", square["X"], square["Y"], true, false);
  globe.Set("Action", 9);  // deleting works while drawing too
  Key(Platform::Key::kDelete);
  EXPECT_EQ(layer.Call("GetAllFeatures")["Count"], 0);
  const auto deleted = TakeEvents("onFireAfterKeyDownDeleteFeature");
  // One event for each feature, though a single key press removed both.
  ASSERT_EQ(deleted.size(), 2u);
  EXPECT_EQ((Values{deleted[1][0]["ID"], deleted[1][2]}), (Values{layer["ID"], 0}));
  // One key, one edit.
  globe.Call("UnDoEdit");
  EXPECT_EQ(layer.Call("GetAllFeatures")["Count"], 2);
  globe.Set("Action", 1);
  layer.Call("RemoveAllFeature");

  Marker(0, 0, "kept");
  // The marker is selected by the click below, yet the key must leave it, as its layer may not be
  // edited.
  layer.Set("IsEditable", false);
  Paint();
  Press(200, 140);
  Key(Platform::Key::kDelete);
  EXPECT_EQ(layer.Call("GetAllFeatures")["Count"], 1);

  globe.Set("Action", 0);
  // The layer can be edited again, so what differs from the deletion that worked is the action.
  layer.Set("IsEditable", true);
  Key(Platform::Key::kDelete);
  EXPECT_EQ(layer.Call("GetAllFeatures")["Count"], 1);
}

TEST_F(Picking, ADragInTheMoveActionCarriesTheSelection) {
  const Script marker = Marker(0, 0, "marker");
  Paint();
  globe.Set("Action", 2);
  Press(200, 140);
  // The first click selects the marker, so the second falls on the selection, where a drag could
  // also begin.
  Press(200, 140);  // a click on the selection is still a click
  EXPECT_EQ(TakeEvents("onFireFeatureMouseClick").size(), 2u);
  Drag(Button::kLeft, 200, 140, 240, 140);
  // 40 pixels east are about 0.1 degrees. The camera must stay where it was, or the drag would
  // have panned as well.
  EXPECT_NEAR(marker["Geometry"]["Position"]["X"].Number(), 40 * 0.0025, 0.01);
  EXPECT_NEAR(globe["CameraState"]["Longitude"].Number(), 0, 1e-9);
  globe.Call("UnDoEdit");
  // Fetched from the layer again, so the check is on what the layer holds after the undo.
  EXPECT_EQ(layer.Call("GetFeatureByIndex", 0)["Geometry"]["Position"]["X"], 0);

  // Elsewhere a drag still pans.
  Drag(Button::kLeft, 100, 100, 140, 100);
  EXPECT_LT(globe["CameraState"]["Longitude"].Number(), -0.05);
}

TEST_F(Picking, TheHighlightStylesAreTheScenesOwn) {
  const Script first = globe.Call("GetHighlightMarkerStyle3D");
  // The object handed out is the scene's own style and not a copy, so a change to it shows in the
  // next one fetched.
  first.Set("IconScale", 2);
  EXPECT_EQ(globe.Call("GetHighlightMarkerStyle3D")["IconScale"], 2);
  // Handing the scene its own style back must do no harm.
  globe.Call("SetHighlightMarkerStyle3D", first);
  // The new style's values go into the style the scene already has. That is why first, fetched
  // earlier, now reads 1 and can still change the highlight further down.
  globe.Call("SetHighlightMarkerStyle3D", Create("MarkerStyle3D"));
  EXPECT_EQ(first["IconScale"], 1);
  globe.Call("SetHighlightEntityStyle3D", kNull);

  first.Set("IconScale", 2);
  Marker(0, 0, "marker");
  const Picture plain = Paint();
  globe.Call("HitTest", 200, 140, true, false);
  const Picture selected = Paint();
  EXPECT_GT(selected.CountDifferences(plain, 20), 20);
  // The marker stays selected, so a change to the style must show in the next picture without
  // selecting again.
  globe.Call("GetHighlightMarkerStyle3D").Set("IconScale", 3);
  EXPECT_GT(Paint().CountDifferences(selected, 20), 20);
}

}  // namespace
