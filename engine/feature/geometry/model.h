#pragma once

#include "engine/feature/geometry/entity.h"

namespace KyC {

// A glTF model. It starts with an entity style, since scripts cannot make one.
class KyGeoModel : public KyKind<KyGeoModel, KyGeoEntity, KyGeometry::Type::kModel> {
 public:
  KyGeoModel();

  using KyKind::Load;
  // Reads the file now, rather than when the model is first drawn.
  void Load();
  // Takes the position that the file gives, if it gives one.
  void LoadGCMCoordInfo();
  // Learns the model's size, for its box.
  void LoadGCMBaseInfo();
  bool IsCoordInfoValid() const;
  bool IsLoaded() const;

  const KyString& GetFilePath() const { return filePath_; }
  void SetFilePath(const KyString& value) { Change(filePath_, value); }

  static void Fields(auto&& visit) {
    KyGeoEntity::Fields(visit);
    visit("filePath", &KyGeoModel::filePath_);
  }

 private:
  KyString filePath_;
};

}  // namespace KyC
