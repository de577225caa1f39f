// The pack's reader, and the image decoder that its files go to.

#include "engine/common/image.h"
#include "engine/common/pack_images.h"
#include "engine/common/raw_data_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  KyC::KyRawDataResource pack;
  pack.LoadResourceBytes({data, size});
  if (const auto image = pack.Find(KyC::PackImages::kStar)) {
    KyC::KyImgUtility::LoadImageData(image->bytes, image->name, true);
  }
  return 0;
}
