#pragma once

#include <memory>

#include "engine/common/ky_string.h"
#include "engine/common/tracked.h"
#include "engine/render/terrain/height_source.h"

namespace KyC {

// Heights of the ground over part of the earth, from a grid file or from tiles that a definition file names.
class KyTerrain : public KyTracked {
 public:
  // Null, with the reason reported, for a file that holds neither.
  static std::unique_ptr<KyTerrain> Open(const KyString& path);
  // The same from the file's text, read elsewhere.
  static std::unique_ptr<KyTerrain> Open(const KyString& path, const std::string& text);

  KyTerrain(KyString name, std::unique_ptr<KyHeightSource> heights);

  std::unique_ptr<KyTerrain> Clone() const;

  // Nothing where it has no height, or while it is hidden.
  std::optional<double> HeightAt(double longitude, double latitude) const;
  // Where its heights come from, which the ground asks for the tiles that it needs.
  KyHeightSource& GetHeights() { return *heights_; }

  // Unique in the process.
  int GetID() const { return id_; }
  // The file that it was opened from; empty for one made otherwise.
  const KyString& GetPath() const { return path_; }
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& name) { name_ = name; }
  const KyString& GetCaption() const { return caption_; }
  void SetCaption(const KyString& caption) { caption_ = caption; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible); }
  // The levels of its tiles; a grid has one only.
  int GetBeginLevel() const { return heights_->GetBeginLevel(); }
  int GetEndLevel() const { return heights_->GetEndLevel(); }
  KyRect2d GetBounds() const { return heights_->GetBounds(); }

 private:
  int id_;
  KyString name_;
  KyString caption_;
  KyString path_;
  bool visible_ = true;
  std::unique_ptr<KyHeightSource> heights_;
};

}  // namespace KyC
