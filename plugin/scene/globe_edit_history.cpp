#include "plugin/features/feature.h"
#include "plugin/scene/globe.h"
#include "plugin/scene/layer.h"

namespace {

using History = KyC::KyEditHistory;

}  // namespace

void KyAGlobeAPI::DeclareEditHistory(Names& names) {
  names.Via<&KyAGlobeAPI::GetEditHistory>()
      .Method("AddToEditHistroy", &History::AddElem)
      .Method("UnDoEdit", [](History& history) { history.Undo(); })
      .Method("ReDoEdit", [](History& history) { history.Redo(); })
      .Property("EditHistorySize", &History::GetMaxElemCount, &History::SetMaxElemCount);
}
