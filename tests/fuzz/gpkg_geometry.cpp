// Whatever geometry is read must write as one that reads the same again, and its box must come from the same
// bytes without fault.

#include <cstdio>
#include <cstdlib>

#include "engine/data/gpkg/binary_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  KyC::Gpkg::ReadEnvelope(bytes);
  KyC::KyJson read;
  try {
    std::int32_t srsId = 0;
    read = KyC::Gpkg::ReadBinaryGeometry(bytes, srsId);
  } catch (const KyC::GeoJson::Refusal&) {
    return 0;
  }
  std::int32_t srsId = 0;
  const KyC::KyJson again = KyC::Gpkg::ReadBinaryGeometry(KyC::Gpkg::WriteBinaryGeometry(read), srsId);
  if (again != read) {
    std::printf("%s\nbecame\n%s\n", read.dump().c_str(), again.dump().c_str());
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}
