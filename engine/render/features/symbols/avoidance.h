#pragma once

#include "engine/feature/feature.h"
#include "engine/render/features/symbols/symbol_list.h"

namespace KyC {

// The symbols of one batch that are shown only where there is room.
struct KyAvoiders {
  struct Claim {
    std::optional<KyPixelBox> box;  // from the symbol's origin; without one it needs no room
    std::int64_t feature = 0;       // its id
    bool besideAnIcon = false;      // the symbol before it, which it is not shown without
  };

  KySymbolList symbols;
  std::vector<Claim> claims;  // one for each symbol
  const KyFeatureStore* layer = nullptr;
};

// Shares the screen out among the avoiders of all batches, once in a frame. Upper layers choose first, and in
// a layer the features that were added first, so the outcome depends on nothing but the view.
class KyAvoidance : public KySharedResource {
 public:
  void BeginFrame() override { enlisted_.clear(); }

  // In the order of drawing, and all before the first call of Settle.
  void Enlist(KyAvoiders& avoiders) { enlisted_.push_back(&avoiders); }
  // Shows those that find room.
  void Settle(KyRenderArgs& args);

 private:
  std::vector<KyAvoiders*> enlisted_;
};

}  // namespace KyC
