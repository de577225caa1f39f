/*
 * Reads a model's file through the shared store of model files and works out the box of its placed
 * body. The data stays null until a read succeeds, and the box is then just the position. Loading
 * and drawing both fill data_, and a new path empties it.
 */
#include "engine/feature/geometry/model.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

#include "engine/feature/model/gltf_reader.h"
#include "engine/feature/styles/entity_style.h"

namespace KyC {
namespace {

KyVec3d ToVector(const KyPoint3d& point) { return {point.x, point.y, point.z}; }

}  // namespace

KyGeoModel::KyGeoModel() { SetStyleDirectly(std::make_unique<KyEntityStyle3D>()); }

void KyGeoModel::Load() {
  ReadFile();
  loaded_ = true;
}

// Leaves loaded_ as it was, so reading the coordinates alone does not make IsLoaded true.
void KyGeoModel::LoadGCMCoordInfo() {
  ReadFile();
  if (IsCoordInfoValid()) SetPosition(*data_->place);
}

void KyGeoModel::LoadGCMBaseInfo() { ReadFile(); }

const KyModelPtr& KyGeoModel::GetDataToDraw() const {
  data_ = FindData();
  loaded_ = true;
  return data_;
}

void KyGeoModel::SetFilePath(const KyString& value) {
  if (value == filePath_) return;
  // Drops the old file's data at once, so the box cannot describe a model that is no longer named.
  data_.reset();
  loaded_ = false;
  Change(filePath_, value);
}

void KyGeoModel::ReadFile() {
  GetModelFiles().Expire();
  Change(data_, FindData());
}

KyModelPtr KyGeoModel::FindData() const {
  return filePath_.IsEmpty() ? nullptr : GetModelFiles().Get(filePath_);
}

KyGeoBBox KyGeoModel::GetGeoBBox() const {
  KyGeoBBox box = KyGeoEntity::GetGeoBBox();
  if (!data_) return box;

  const glm::dmat3 axes = GetAxes();
  const KyVec3d half = (data_->greatest - data_->least) / 2.0;
  const KyVec3d center = axes * (data_->least + half) + ToVector(GetOffsetMeters());
  // Half the size of the upright box round the turned body: a half size of 1 by 1, turned 45
  // degrees about z, reaches 1.41 east and north.
  const KyVec3d reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  if (!std::isfinite(glm::length(center) + glm::length(reach))) return box;

  const KyPoint3d& at = GetPosition();
  const double metresPerDegree = glm::radians(kEarthRadius);
  // Degrees of longitude shorten toward the poles: at latitude 60 the factor is 0.5, so the same
  // metres span twice the degrees.
  const double shrink = std::abs(std::cos(glm::radians(at.y)));
  const auto toPlace = [&](const KyVec3d& metres) {
    return KyPoint3d{at.x + std::clamp(metres.x / (metresPerDegree * shrink), -180.0, 180.0),
                     std::clamp(at.y + metres.y / metresPerDegree, -90.0, 90.0), at.z + metres.z};
  };
  box.SetValue(toPlace(center - reach), toPlace(center + reach));
  return box;
}

}  // namespace KyC
