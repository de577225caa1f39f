// A query's condition may answer anything, but it must end, and it must leave the dataset as it was.

#include <cstdio>
#include <cstdlib>

#include "engine/data/feature_dataset.h"

namespace {

// Built at the first call and kept for the life of the process, so the inputs share one dataset
// and a change made by one would still show in the next.
KyC::KyFeatureDataset& Pipes() {
  static KyC::KyFeatureDataset* const pipes = [] {
    auto* dataset = new KyC::KyFeatureDataset("pipes");
    dataset->AddField({"diameter", 0, 1});
    dataset->AddField({"material", 0, 3});
    for (int i = 0; i < 20; ++i) {
      KyC::KyFeature& pipe = *dataset->CreateFeature();
      pipe.SetName("pipe " + std::to_string(i));
      // Diameters run from 100 to 290 in tens, and the materials alternate, starting with PE.
      pipe.SetFields(
          {{"diameter", std::int64_t{100 + 10 * i}}, {"material", std::string(i % 2 ? "steel" : "PE")}});
    }
    return dataset;
  }();
  return *pipes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  KyC::KyFeatureDataset& pipes = Pipes();
  pipes.Query(std::string(data, size));
  // The condition 1 holds for any feature, so it counts all twenty.
  if (pipes.Query("1").size() != 20 || pipes.GetFieldTable().size() != 2) {
    std::printf("the condition %.*s changed the dataset\n", static_cast<int>(size), data);
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}
