#pragma once

#include "engine/feature/geometry/entity.h"
#include "engine/feature/model/model_data.h"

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
  bool IsCoordInfoValid() const { return data_ && data_->place; }
  bool IsLoaded() const { return data_ && loaded_; }
  // Loads it if need be. Null without a file that can be used.
  const KyModelPtr& GetDataToDraw() const;

  // Includes the body, once the file has been read.
  KyGeoBBox GetGeoBBox() const override;

  const KyString& GetFilePath() const { return filePath_; }
  void SetFilePath(const KyString& value);

  static void Fields(auto&& visit) {
    KyGeoEntity::Fields(visit);
    visit("filePath", &KyGeoModel::filePath_);
  }

 private:
  void ReadFile();
  KyModelPtr FindData() const;

  KyString filePath_;
  mutable KyModelPtr data_;
  mutable bool loaded_ = false;
};

}  // namespace KyC
