// Tracking, field lists, files and the resource pack.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/common/camera_state.h"
#include "engine/common/counted.h"
#include "engine/common/file.h"
#include "engine/common/image.h"
#include "engine/common/raw_data_resource.h"
#include "engine/device/view.h"

namespace {

using namespace KyC;

TEST(Tracking, AHandleFollowsOneObjectAndNotItsCopies) {
  KyRef<KyCounted> object = MakeRef<KyCounted>();
  KyRef<KyCounted> second = object;
  const KyHandle<KyCounted> handle = object.get();
  const KyRef<KyCounted> copy = MakeRef<KyCounted>(*object);
  // Two references hold the original, and the handle counts for none. The copy must start with a
  // count of its own and not take over the 2, or it would never be freed.
  EXPECT_EQ(copy->GetRef(), 1);
  object.reset();
  EXPECT_EQ(handle.Get(), second.get());
  second.reset();
  // With the last reference gone the handle reads as null instead of pointing at freed memory.
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Fields, OneListSavesLoadsAndBlends) {
  KyCameraState from;
  from.SetTarget({170, 10, 100}, AltitudeMode::kAboveGround);
  from.heading = 350;
  KyJson saved;
  KyStream stream(saved);
  from.Save(stream);

  KyCameraState to;
  to.Load(stream);
  EXPECT_TRUE(to == from);
  // The stream still reads from this object. A latitude that is no number and a heading that is
  // missing must leave the values loaded before.
  saved = {{"longitude", -170}, {"latitude", "north"}, {"altitude", 300}, {"altitudeMode", 1}};
  to.Load(stream);

  const KyCameraState between = BlendFields(from, to, 0.25);
  // A quarter of the way: longitude takes the short way across the date line, 20 degrees from 170
  // to -170, so it gains 5. Latitude stayed 10, and altitude goes from 100 to 150 on its way to
  // 300.
  EXPECT_EQ(between.GetTarget(), (KyPoint3d{175, 10, 150}));
  EXPECT_EQ(between.altitudeMode, AltitudeMode::kAboveGround);
  EXPECT_TRUE(BlendFields(from, to, 1) == to);
}

TEST(ResourcePack, ComesBackAsPackedOrNotAtAll) {
  const KyString folder = testing::TempDir() + "orvane_pack_" + std::to_string(getpid());
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  const std::string binary("\0\xff\n", 3);
  ASSERT_TRUE(KyFile::MkDir(folder + "/files/"));
  KyFile::Write(folder + "/files/a.png", binary);
  KyFile::Write(folder + "/files/b.jpg", "second");
  EXPECT_FALSE(KyRawDataResource::BuilderResource(folder + "/pack", folder + "/missing"));
  ASSERT_TRUE(KyRawDataResource::BuilderResource(folder + "/pack", folder + "/files"));

  const std::string bytes = KyFile::Read(folder + "/pack").value();
  KyRawDataResource pack;
  // A pack that is one byte short is refused as a whole, and so is a folder. After both the pack
  // must still be empty.
  EXPECT_FALSE(pack.LoadResourceBytes(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(pack.LoadResource(folder + "/files"));
  EXPECT_EQ(pack.Find("a"), nullptr);
  ASSERT_TRUE(pack.LoadResource(folder + "/pack"));
  // Resources are found by file name without extension, while the entry keeps the full name.
  EXPECT_EQ(pack.Find("a")->bytes, binary);
  EXPECT_EQ(pack.Find("b")->name, "b.jpg");
  std::filesystem::remove_all(folder.Bytes());
}

TEST(Images, AHeaderThatClaimsTooMuchIsRefusedUnread) {
  const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0....";
  // The refusal is reported on standard error as well as by the null, so the output is captured to
  // check its wording.
  testing::internal::CaptureStderr();
  EXPECT_EQ(KyImgUtility::LoadImageData({header, sizeof header}, "huge.png", true), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Orvane: cannot use the image huge.png: it is too large\n");
}

TEST(Views, TheEarthFillsOnlyAViewThatItCoversToEveryCorner) {
  // Above longitude 0 on the equator, looking down or due north.
  const auto above = [](double height, bool down) {
    // Here x points up, y east and z north. Each pose gives the eye and then its right, up and
    // forward directions.
    const KyVec3d eye(kEarthRadius + height, 0, 0);
    const KyPose pose =
        down ? KyPose{eye, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}} : KyPose{eye, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    return KyView(pose, {800, 600});
  };
  EXPECT_TRUE(above(2.5e6, true).IsFilledByEarth());
  EXPECT_FALSE(above(2e7, true).IsFilledByEarth());    // the globe floats in space
  EXPECT_FALSE(above(1000, false).IsFilledByEarth());  // the upper half is sky
  // An eye below the surface must give false as well.
  EXPECT_FALSE(above(-10, true).IsFilledByEarth());
}

}  // namespace
