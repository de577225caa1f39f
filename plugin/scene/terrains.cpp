#include "plugin/scene/terrains.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "platform/system.h"
#include "plugin/binding/text.h"
#include "plugin/data/dataset.h"
#include "plugin/values/rect2d.h"

namespace {

using Terrain = KyC::KyTerrain;
using Terrains = KyC::KyTerrains;

// Two wrappers that hold no terrain count as the same.
bool IsSameRef(KyATerrainAPI& self, const boost::shared_ptr<KyATerrainAPI>& other) {
  return other && other->Get() == self.Get();
}

// A refused or skipped add answers what it was given.
boost::shared_ptr<KyATerrainAPI> Add3(KyATerrainsAPI& self, boost::shared_ptr<KyATerrainAPI> terrain) {
  if (!terrain || !terrain->Get() || !self.Get()) return terrain;
  Terrain* added = self.Get()->AddTerrain(*terrain->Get());
  return added ? boost::make_shared<KyATerrainAPI>(self.GetHost(), KyATerrainAPI::Held::Borrow(added))
               : terrain;
}

// A terrain is made of heights, which no kind of dataset holds, so no terrain has a dataset either.
Terrain* Add2(Terrains&, KyC::KyDataset&) {
  Platform::Report("a dataset of features holds no heights");
  return nullptr;
}
KyC::KyDataset* GetDataset(Terrain&) { return nullptr; }

bool RemoveAll(Terrains& terrains) {
  terrains.RemoveAllTerrain();
  return true;
}

AlwaysWrapped<KyATerrainAPI> Item(Terrains& terrains, int index) { return {terrains.GetTerrain(index)}; }

}  // namespace

void KyATerrainAPI::Declare(Names& names) {
  names.Method("IsSameRef", &IsSameRef)
      .WriteIgnored("Type", [](Terrain&) { return 0; })
      .Property("Visible", &Terrain::IsVisible, &Terrain::SetVisible, FB::WhenAbsent(true))
      .Property("Name", &Terrain::GetName, &Terrain::SetName)
      .Property("Caption", &Terrain::GetCaption, &Terrain::SetCaption)
      .WriteIgnored("ID", &Terrain::GetID)
      .WriteIgnored("BeginLevel", &Terrain::GetBeginLevel)
      .WriteIgnored("EndLevel", &Terrain::GetEndLevel)
      .WriteIgnored("Bounds", &Terrain::GetBounds)
      .WriteIgnored("Dataset", &GetDataset);
}

void KyATerrainsAPI::Declare(Names& names) {
  names.Method("GetTerrainByID", &Terrains::GetTerrainByID)
      .Method("GetTerrainIndexByID", &Terrains::GetTerrainIndexByID, FB::WhenAbsent(-1))
      .Method("Add1", FB::Overload<const KyC::KyString&>(&Terrains::AddTerrain), kConvertText)
      .Method("Add2", &Add2)
      .Method("Add3", &Add3)
      .Method("Remove1", FB::Overload<const Terrain*>(&Terrains::RemoveTerrain))
      .Method("Remove2", FB::Overload<const KyC::KyString&>(&Terrains::RemoveTerrain))
      .Method("Remove3", FB::Overload<int>(&Terrains::RemoveTerrain))
      .Method("RemoveTerrainByID", &Terrains::RemoveTerrainByID)
      .Method("RemoveAll", &RemoveAll)
      .Method("MoveUp", &Terrains::MoveUp)
      .Method("MoveDown", &Terrains::MoveDown)
      .Method("MoveTo", &Terrains::MoveTo)
      .Method("Item", &Item)
      .WriteIgnored("Count", &Terrains::GetCount);
}
