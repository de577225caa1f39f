/*
 * Counts the frames presented around an action and examines the pixels of painted pictures, to
 * check that drawing happens when needed and that ground and sky look right. The tests on the
 * Drawing fixture move the camera of a live window with Look and read the result from Paint. The
 * Tiles tests need no window: they turn a camera state into a view through PoseOf, hand it to
 * SelectTiles and look up the ground behind a column of pixels among the chosen tiles. In the
 * frame-counting test the steps depend on their order, since each starts from the settled window
 * that the one before left.
 */
#include "engine/render/camera/camera_moves.h"
#include "engine/render/surface/tile_mesh.h"
#include "engine/render/surface/tile_selection.h"
#include "tests/native/camera_fixture.h"

namespace {

class Drawing : public CameraFixture {};

TEST_F(Drawing, AFrameIsDrawnOnlyAfterAChangeOrAPaint) {
  const auto framesAfter = [&](const std::function<void()>& action) {
    const int before = window->GetFramesPresented();
    action();
    // Three ticks, so that a scene which kept asking for frames would count up to 3 and not pass
    // for one that drew once.
    for (int i = 0; i < 3; ++i) Tick();
    return window->GetFramesPresented() - before;
  };
  EXPECT_EQ(framesAfter([] {}), 1);
  // Writing back the state just read changes nothing, so no frame may follow.
  EXPECT_EQ(framesAfter([&] { globe.Set("CameraState", globe["CameraState"]); }), 0);
  EXPECT_EQ(framesAfter([&] { Send(FB::MouseMoveEvent{100, 100}); }), 0);
  EXPECT_EQ(framesAfter([&] { Send(FB::MouseMoveEvent{344, 40}); }), 1);  // lights the control panel
  EXPECT_EQ(framesAfter([&] { Look(1, 2, 3e6); }), 1);
  EXPECT_EQ(framesAfter([&] { window->Resize({200, 100, 2}); }), 1);
  EXPECT_EQ(framesAfter([&] { Send(FB::RefreshEvent{}); }), 1);
  const int before = window->GetFramesPresented();
  globe.Call("Refresh");
  EXPECT_EQ(window->GetFramesPresented(), before + 1);  // before it returns
  // One event for each frame: the first one, the lit panel, the move, the resize, the refresh
  // event and the Refresh call.
  EXPECT_EQ(TakeEvents("onFireBeforeSceneRender").size(), 6u);
}

TEST_F(Drawing, TheGroundHasNoHolesAtAnyHeight) {
  for (const double distance : {3.0, 300.0, 3e4, 3e6}) {
    Look(22.5, 22.5, distance, 30, 45);  // desert, on the corner of four tiles
    const Picture picture = Paint();
    int holes = 0;
    for (int y = 100; y < 200; ++y) {
      // Desert has more red than blue. Sky and sea do not, nor does an undrawn black pixel, where
      // 0 <= 0 counts as a hole.
      for (int x = 150; x < 250; ++x) holes += picture.At(x, y).red <= picture.At(x, y).blue;
    }
    EXPECT_EQ(holes, 0) << distance;
  }
}

TEST(Tiles, AFewCoverAllTheGroundInSightToHalfAPixel) {
  using namespace KyC;
  for (const auto& [distance, tilt] : {std::pair{3.0, 80.0}, {3e4, 80}, {3e6, 45}, {2e7, 0}}) {
    KyCameraState state;
    state.SetTarget({22, 31, 0}, AltitudeMode::kOnGround);
    state.distance = distance;
    state.tilt = tilt;
    const KyView view(KyCameraMoves::PoseOf(state), {400, 300});
    const std::vector<KyTileKey> tiles = SelectTiles(view);
    EXPECT_LT(tiles.size(), 60u) << distance;
    for (int y = 0; y < 300; ++y) {
      const std::optional<KyVec3d> ground = view.GroundAt({130, y});
      // Rows above the horizon meet no ground and need no tile.
      if (!ground) continue;
      const KyPoint3d place = KyMath::ToPlace(*ground);
      const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const KyTileKey& key) {
        const KyPoint3d middle = key.PlaceAt(0.5, 0.5);
        // The larger of the two offsets is compared with half a tile's side, which makes this a
        // test for lying inside the tile's square, edges included.
        return std::max(std::abs(place.x - middle.x), std::abs(place.y - middle.y)) <= key.Degrees() / 2;
      });
      ASSERT_TRUE(tile != tiles.end()) << distance << ", row " << y;
      // The mesh's error in metres becomes pixels at that distance: 1 m seen from 1000 m with a
      // focal length of 500 is half a pixel.
      ASSERT_LE(TileMeshError(*tile) * view.focalLength / glm::distance(view.eye, *ground), 0.5) << distance;
    }
  }
}

// All the columns of tiles meet at a pole. Seen from just above it, fine enough ones would be tens of
// thousands: fewer, coarser ones still leave no gap.
TEST(Tiles, AreBoundedInNumberAtAPole) {
  using namespace KyC;
  KyCameraState state;
  state.SetTarget({22, 90, 0}, AltitudeMode::kOnGround);
  state.distance = 0.5;
  const KyView view(KyCameraMoves::PoseOf(state), {400, 300});
  const std::vector<KyTileKey> tiles = SelectTiles(view);
  EXPECT_LE(tiles.size(), 1024u);
  for (int y = 0; y < 300; ++y) {
    const std::optional<KyVec3d> ground = view.GroundAt({130, y});
    if (!ground) continue;
    const KyPoint3d place = KyMath::ToPlace(*ground);
    ASSERT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                            [&](const KyTileKey& key) {
                              const KyPoint3d middle = key.PlaceAt(0.5, 0.5);
                              return std::max(std::abs(place.x - middle.x), std::abs(place.y - middle.y)) <=
                                     key.Degrees() / 2;
                            }))
        << "row " << y;
  }
}

// A float holds a place on the earth to half a metre. Here a pixel is five millimetres.
TEST_F(Drawing, TwoMetresUpTheGroundMovesExactlyWithTheCamera) {
  constexpr int kShift = 7;
  Look(23.456789, 21.987654, 2);
  const Picture before = Paint();
  // The ground seen seven pixels right of the middle becomes the new middle, so what was at column
  // x + 7 must now be at x.
  const Script target = GroundAt(200 + kShift, 150);
  Look(target["X"].Number(), target["Y"].Number(), 2);
  const Picture after = Paint();

  int worstFollowing = 0;
  int worstStaying = 0;
  for (int y = 0; y < 300; ++y) {
    // Column 279 is compared with 286 of the earlier picture, which keeps clear of the control
    // panel on the right, as that does not move with the ground.
    for (int x = 0; x < 280; ++x) {
      worstFollowing = std::max(worstFollowing, after.At(x, y).DistanceTo(before.At(x + kShift, y)));
      worstStaying = std::max(worstStaying, after.At(x, y).DistanceTo(before.At(x, y)));
    }
  }
  EXPECT_LE(worstFollowing, 3);
  // Without this, ground of one flat colour would pass the check above wherever it moved.
  EXPECT_GT(worstStaying, 20);
}

TEST_F(Drawing, TheSkyIsBlueFromBelowAndStarryFromAbove) {
  Look(10, 48, 100, 88);
  const Rgb sky = Paint().At(100, 30);
  EXPECT_TRUE(sky.blue > 180 && sky.blue > sky.red + 60) << sky;

  Look(10, 48, 1e8);
  const Picture space = Paint();
  int stars = 0;
  for (int y = 0; y < 300; ++y) {
    // The left 150 columns lie beside the small earth. Of their 45,000 pixels more than 20 must be
    // bright, but fewer than 2000, or it would be a glow and no stars.
    for (int x = 0; x < 150; ++x) stars += space.At(x, y).red > 40;
  }
  EXPECT_TRUE(stars > 20 && stars < 2000) << stars;
}

}  // namespace
