#include "plugin/binding/text.h"
#include "plugin/features/composite_geometries.h"
#include "plugin/scene/globe.h"

void KyAGlobeAPI::DeclarePits(Names& names) {
  using Pits = KyC::KyPits;
  names.Via<&KyAGlobeAPI::GetPits>()
      .Method("AddPit", &Pits::AddPit)
      .Method("GetPitByID", &Pits::GetPitByID)
      .Method("GetPitByName", &Pits::GetPitByName)
      .Method("RemovePitByID", &Pits::RemovePitByID)
      .Method("RemovePitByName", &Pits::RemovePitByName)
      .Method("RemoveAllPits", &Pits::RemoveAllPits);
}
