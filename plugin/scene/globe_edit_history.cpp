/*
 * Lets scripts record, undo and redo edits and set the history's size limit, all on the one
 * history that GetEditHistory finds in the scene's render arguments.
 */
#include "plugin/features/feature.h"
#include "plugin/scene/globe.h"
#include "plugin/scene/layer.h"

namespace {

using History = KyC::KyEditHistory;

// A script's edit stands alone.
bool AddToEditHistroy(History& history, KyC::KyLayer* layer, KyC::KyFeature* feature, int type) {
  return history.AddElem(layer, feature, type);
}

}  // namespace

void KyAGlobeAPI::DeclareEditHistory(Names& names) {
  // The lambdas drop whatever Undo and Redo answer, so scripts get nothing back.
  names.Via<&KyAGlobeAPI::GetEditHistory>()
      .Method("AddToEditHistroy", &AddToEditHistroy)
      .Method("UnDoEdit", [](History& history) { history.Undo(); })
      .Method("ReDoEdit", [](History& history) { history.Redo(); })
      .Property("EditHistorySize", &History::GetMaxElemCount, &History::SetMaxElemCount);
}
