// The glTF reader. Whatever it accepts must be safe to hand to the GPU.

#include <cstdlib>

#include "engine/feature/model/gltf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const KyC::KyModelPtr model = KyC::ReadGltf({data, size}, "no/such/folder/model.glb");
  if (!model) return 0;
  for (const KyC::KyModelPart& part : model->parts) {
    if (part.indices.empty() || part.indices.size() % 3 != 0) std::abort();
    for (const std::uint32_t index : part.indices) {
      if (index >= part.vertices.size()) std::abort();
    }
  }
  if (!std::isfinite(glm::distance(model->least, model->greatest))) std::abort();
  return 0;
}
