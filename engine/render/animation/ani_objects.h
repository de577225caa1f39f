#pragma once

#include <vector>

#include "engine/common/part.h"
#include "engine/feature/feature.h"
#include "engine/render/animation/ani_object.h"
#include "engine/render/layers/layer.h"
#include "engine/render/terrain/terrain.h"

namespace KyC {

// A layer of the scene: shown or hidden, and how opaque.
class KyAniLayer : public KyKind<KyAniLayer, KyAniObject, KyAniObject::Type::kLayer> {
 public:
  // Null while it names none, or once its layer is gone.
  KyLayer* GetLayer() const { return layer_.Get(); }
  void SetLayer(KyLayer* layer);
  void Resolve(const KyAniStage& stage) override;

  void AnimateVisible(bool visible, KyAniStage& stage) override;
  void AnimateOpacity(double opacity, KyAniStage& stage) override;

  // A layer's id holds only in the process that gave it, so the name finds it again in another.
  static void Fields(auto&& visit) {
    visit("layerID", &KyAniLayer::layerID_);
    visit("layerName", &KyAniLayer::layerName_);
  }

 private:
  KyHandle<KyLayer> layer_;
  int layerID_ = 0;
  KyString layerName_;
};

// A terrain of the scene: shown or hidden, and how much its heights are drawn.
class KyAniTerrain : public KyKind<KyAniTerrain, KyAniObject, KyAniObject::Type::kTerrain> {
 public:
  KyTerrain* GetTerrain() const { return terrain_.Get(); }
  void SetTerrain(KyTerrain* terrain);
  void Resolve(const KyAniStage& stage) override;

  void AnimateVisible(bool visible, KyAniStage& stage) override;
  void AnimateTerrainExtrusion(double times, KyAniStage& stage) override;

  static void Fields(auto&& visit) {
    visit("terrainID", &KyAniTerrain::terrainID_);
    visit("terrainName", &KyAniTerrain::terrainName_);
  }

 private:
  KyHandle<KyTerrain> terrain_;
  int terrainID_ = 0;
  KyString terrainName_;
};

// The scene as a whole: the heights of all its ground, and its date and time.
class KyAniScene : public KyKind<KyAniScene, KyAniObject, KyAniObject::Type::kScene> {
 public:
  void AnimateTerrainExtrusion(double times, KyAniStage& stage) override;
  void AnimateTime(const KyTime& time, KyAniStage& stage) override;
  static void Fields(auto&&) {}
};

// One feature of a layer: all that an effect can do to a feature.
class KyAniFeature : public KyKind<KyAniFeature, KyAniObject, KyAniObject::Type::kFeature> {
 public:
  // Null while it names none, and once its feature is gone.
  KyFeature* GetFeature() const { return feature_.Get(); }
  void SetFeature(KyFeature* feature);
  void Resolve(const KyAniStage& stage) override;

  void AnimateVisible(bool visible, KyAniStage& stage) override;
  void AnimatePosition(const KyPoint3d& place, KyAniStage& stage) override;
  void AnimateRotation(const KyPoint3d& degrees, KyAniStage& stage) override;
  void AnimateHeading(double degrees, KyAniStage& stage) override;
  void AnimateScale(const KyPoint3d& factors, KyAniStage& stage) override;
  void AnimateOpacity(double opacity, KyAniStage& stage) override;
  void AnimateStyle(const KyStyle& style, KyAniStage& stage) override;
  void AnimateExtrudeStyle(const KyExtrudeStyle& style, KyAniStage& stage) override;
  void AnimateLineGrowth(double share, KyAniStage& stage) override;
  void AnimateClipGrowth(double share, float angle, KyAniStage& stage) override;
  void AnimatePlay(double seconds, KyAniStage& stage) override;

  static void Fields(auto&& visit) {
    visit("layerID", &KyAniFeature::layerID_);
    visit("layerName", &KyAniFeature::layerName_);
    visit("featureID", &KyAniFeature::featureID_);
  }

 private:
  // What effects change: nothing once the feature has left its layer.
  KyFeature* GetTarget() const;
  KyGeometry* GetGeometry() const;

  KyHandle<KyFeature> feature_;
  int layerID_ = 0;
  KyString layerName_;
  std::int64_t featureID_ = 0;
};

// The scene's camera.
class KyAniCamera : public KyKind<KyAniCamera, KyAniObject, KyAniObject::Type::kCamera> {
 public:
  void AnimateCamera(const KyCameraState& state, KyAniStage& stage) override;
  // The point looked at, and the way the view faces, for a camera that travels.
  void AnimatePosition(const KyPoint3d& place, KyAniStage& stage) override;
  void AnimateHeading(double degrees, KyAniStage& stage) override;
  static void Fields(auto&&) {}
};

// The scene's sun: shown or hidden, and where the date and time put it.
class KyAniSun : public KyKind<KyAniSun, KyAniObject, KyAniObject::Type::kSun> {
 public:
  void AnimateVisible(bool visible, KyAniStage& stage) override;
  void AnimateTime(const KyTime& time, KyAniStage& stage) override;
  static void Fields(auto&&) {}
};

// A sound. The scene plays no sound, so no effect changes anything through it.
class KyAniAudio : public KyKind<KyAniAudio, KyAniObject, KyAniObject::Type::kAudio> {
 public:
  static void Fields(auto&&) {}
};

// Objects that take the same effects. Each is its own copy; a group may hold groups.
class KyAniObjGroup : public KyAniObject {
 public:
  static constexpr Type kType = Type::kGroup;

  Type GetType() const override { return kType; }
  std::unique_ptr<KyAniObject> Clone() const override;
  void Save(KyStream& stream) const override;
  void Load(const KyStream& stream) override;
  void Resolve(const KyAniStage& stage) override;
  void SetAniPlaying(bool playing) override;
  void ForEachTarget(const std::function<void(KyAniObject&)>& visit) override;

  int GetCount() const { return static_cast<int>(members_.size()); }
  // Each takes the member in and answers it; null is refused, and so is an index out of range.
  KyAniObject* Add(std::unique_ptr<KyAniObject> member) { return AddTail(std::move(member)); }
  KyAniObject* AddTail(std::unique_ptr<KyAniObject> member) {
    return InsertAt(GetCount(), std::move(member));
  }
  KyAniObject* AddHead(std::unique_ptr<KyAniObject> member) { return InsertAt(0, std::move(member)); }
  KyAniObject* InsertAt(int index, std::unique_ptr<KyAniObject> member);
  bool RemoveAt(int index);
  bool RemoveTail() { return RemoveAt(GetCount() - 1); }
  bool RemoveHead() { return RemoveAt(0); }
  void RemoveAll();
  // Null for an index out of range.
  KyAniObject* GetAt(std::int64_t index) const;
  KyAniObject* GetHead() const { return GetAt(0); }
  KyAniObject* GetTail() const { return GetAt(GetCount() - 1); }

 private:
  std::vector<KyPart<KyAniObject>> members_;
};

}  // namespace KyC
