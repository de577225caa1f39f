#include "engine/feature/geometry/model.h"

#include "engine/feature/styles/entity_style.h"

namespace KyC {

KyGeoModel::KyGeoModel() { SetStyleDirectly(std::make_unique<KyEntityStyle3D>()); }

void KyGeoModel::Load() {}
void KyGeoModel::LoadGCMCoordInfo() {}
void KyGeoModel::LoadGCMBaseInfo() {}
bool KyGeoModel::IsCoordInfoValid() const { return false; }
bool KyGeoModel::IsLoaded() const { return false; }

}  // namespace KyC
