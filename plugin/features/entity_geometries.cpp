#include "plugin/features/entity_geometries.h"

#include "plugin/binding/text.h"
#include "plugin/values/point3d.h"

namespace {

using Entity = KyC::KyGeoEntity;

template <void (Entity::*kSet)(const KyC::KyPoint3d&)>
void SetEach(Entity& entity, double x, double y, double z) {
  (entity.*kSet)({x, y, z});
}

}  // namespace

void KyAGeoEntityAPI::Declare(Names& names) {
  names.Method("SetPosition1", &SetEach<&Entity::SetPosition>)
      .Method("SetScale",
              [](Entity& entity, double factor) {
                entity.SetScale({factor, factor, factor});
              })
      .Method("SetScale1", &SetEach<&Entity::SetScale>)
      .Method("SetRotation1", &SetEach<&Entity::SetRotation>)
      .Property("PositonX", &Entity::GetPositionX, &Entity::SetPositionX)
      .Property("PositonY", &Entity::GetPositionY, &Entity::SetPositionY)
      .Property("PositonZ", &Entity::GetPositionZ, &Entity::SetPositionZ)
      .Property("OffsetMetersX", &Entity::GetOffsetMetersX, &Entity::SetOffsetMetersX)
      .Property("OffsetMetersY", &Entity::GetOffsetMetersY, &Entity::SetOffsetMetersY)
      .Property("OffsetMetersZ", &Entity::GetOffsetMetersZ, &Entity::SetOffsetMetersZ)
      .Property("ScaleX", &Entity::GetScaleX, &Entity::SetScaleX, FB::WhenAbsent(1))
      .Property("ScaleY", &Entity::GetScaleY, &Entity::SetScaleY, FB::WhenAbsent(1))
      .Property("ScaleZ", &Entity::GetScaleZ, &Entity::SetScaleZ, FB::WhenAbsent(1))
      .Property("RotateX", &Entity::GetRotateX, &Entity::SetRotateX)
      .Property("RotateY", &Entity::GetRotateY, &Entity::SetRotateY)
      .Property("RotateZ", &Entity::GetRotateZ, &Entity::SetRotateZ)
      .Property("Position", &Entity::GetPosition, &Entity::SetPosition)
      .Property("OffsetMeters", &Entity::GetOffsetMeters, &Entity::SetOffsetMeters)
      .Property("ScaleXYZ", &Entity::GetScale, &Entity::SetScale)
      .Property("Rotation", &Entity::GetRotation, &Entity::SetRotation);
}

void KyAGeoModelAPI::Declare(Names& names) {
  using Model = KyC::KyGeoModel;
  names.Method("Load", [](Model& model) { model.Load(); })
      .Method("LoadGCMCoordInfo", &Model::LoadGCMCoordInfo)
      .Method("LoadGCMBaseInfo", &Model::LoadGCMBaseInfo)
      .Method("IsCoordInfoValid", &Model::IsCoordInfoValid)
      .Method("IsLoaded", &Model::IsLoaded)
      .Property("FilePath", &Model::GetFilePath, &Model::SetFilePath);
}
