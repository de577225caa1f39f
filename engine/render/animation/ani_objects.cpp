/*
 * Carries out what effects ask of the scene's layers, terrains, features, camera and sun. Layers,
 * terrains and features are held by handle beside an id and name; only the ids and names are
 * saved, so after loading, Resolve has to run with the stage before an effect can reach them. The
 * scene, camera and sun objects hold nothing themselves: they act on what the stage points to, and
 * do nothing where that is null. A group owns its members and hands resolving, play state and
 * visits on to them.
 */
#include "engine/render/animation/ani_objects.h"

#include <string>

#include "engine/common/sphere_math.h"
#include "engine/feature/geometry/entity.h"
#include "engine/feature/geometry/point.h"
#include "engine/feature/geometry/stand_in.h"
#include "engine/render/animation/abilities.h"
#include "engine/render/camera/sphere_camera.h"
#include "engine/render/display_settings.h"
#include "engine/render/layers/layers.h"
#include "engine/render/sky/sun_renderer.h"
#include "engine/render/terrain/terrains.h"

namespace KyC {

namespace {

// Whether it is the one saved: an id holds only in the process that gave it, where another may have it later.
template <class Item>
bool IsSaved(const Item* item, int id, const KyString& name) {
  // With a name saved, id and name must both agree: id 7 saved as "Roads" does not match an item 7
  // that is now called "Rivers". Without one, the id alone decides.
  return item && item->GetID() == id && (name.IsEmpty() || item->GetName() == name);
}

// By its id in this process, or else by its name.
template <class Items>
auto* FindItem(const Items* items, int id, const KyString& name) {
  // The null has the type that GetItem returns, since all returns of a function declared auto*
  // must deduce the same type.
  if (!items) return decltype(items->GetItem(0)){};
  auto* byID = items->GetItem(items->IndexOfID(id));
  // An id that now belongs to another item is passed over for a search by name. With no name to
  // search by, whatever the id found is the answer, null included.
  return IsSaved(byID, id, name) || name.IsEmpty() ? byID : items->GetItem(items->IndexOfName(name));
}

KyLayer* FindLayer(const KyAniStage& stage, int id, const KyString& name) {
  if (!stage.layers) return nullptr;
  KyLayer* memory = stage.layers->GetMemoryLayer();
  // The memory layer is taken ahead of the listed ones, even when one of those has the same name.
  if (IsSaved(memory, id, name) || (!name.IsEmpty() && memory->GetName() == name)) return memory;
  return FindItem(stage.layers, id, name);
}

}  // namespace

// The id and name are noted as they are now, for saving. A layer renamed later is still saved
// under its old name until it is set again; null clears all three.
void KyAniLayer::SetLayer(KyLayer* layer) {
  layer_ = layer;
  layerID_ = layer ? layer->GetID() : 0;
  layerName_ = layer ? layer->GetName() : KyString();
  Changed();
}

void KyAniLayer::Resolve(const KyAniStage& stage) {
  // A layer still held is kept. An empty handle is looked up at each call, so a later call can
  // find a layer added since.
  if (!layer_) layer_ = FindLayer(stage, layerID_, layerName_);
}

void KyAniLayer::AnimateVisible(bool visible, KyAniStage&) {
  if (KyLayer* layer = GetLayer()) layer->SetVisible(visible);
}

void KyAniLayer::AnimateOpacity(double opacity, KyAniStage&) {
  if (KyLayer* layer = GetLayer()) layer->SetOpaque(static_cast<float>(opacity));
}

void KyAniTerrain::SetTerrain(KyTerrain* terrain) {
  terrain_ = terrain;
  terrainID_ = terrain ? terrain->GetID() : 0;
  terrainName_ = terrain ? terrain->GetName() : KyString();
  Changed();
}

void KyAniTerrain::Resolve(const KyAniStage& stage) {
  if (!terrain_) terrain_ = FindItem(stage.terrains, terrainID_, terrainName_);
}

void KyAniTerrain::AnimateVisible(bool visible, KyAniStage&) {
  if (KyTerrain* terrain = GetTerrain()) terrain->SetVisible(visible);
}

// The scene draws the heights of all its terrains alike.
void KyAniTerrain::AnimateTerrainExtrusion(double times, KyAniStage& stage) {
  // The terrain only has to exist. The factor goes into display settings that all terrains share,
  // so when two are animated in one frame, the last applied decides.
  if (GetTerrain() && stage.display) stage.display->SetTerrainExaggerate(times);
}

void KyAniScene::AnimateTerrainExtrusion(double times, KyAniStage& stage) {
  if (stage.display) stage.display->SetTerrainExaggerate(times);
}

void KyAniScene::AnimateTime(const KyTime& time, KyAniStage& stage) {
  // KyAniSun sets the same time, so if both are animated the last applied holds.
  if (stage.sun) stage.sun->SetAnimatedTime(time);
}

KyFeature* KyAniFeature::GetTarget() const {
  KyFeature* feature = feature_.Get();
  // The handle may still hold a feature that is deleted or out of its store, so both are tested
  // before an effect touches it.
  return feature && feature->GetStore() && !feature->IsDeleted() ? feature : nullptr;
}

void KyAniFeature::SetFeature(KyFeature* feature) {
  feature_ = feature;
  // The layer is read from the feature at this moment, so a feature should be in its layer before
  // it is set here. If none is found, layer id 0 and an empty name are saved.
  const KyLayer* layer = feature ? KyLayer::Of(*feature) : nullptr;
  layerID_ = layer ? layer->GetID() : 0;
  layerName_ = layer ? layer->GetName() : KyString();
  featureID_ = feature ? feature->GetID() : 0;
  Changed();
}

void KyAniFeature::Resolve(const KyAniStage& stage) {
  if (feature_) return;
  // The feature's id is looked up within its layer, so the stage's layers must already hold their
  // features when this runs.
  KyLayer* layer = FindLayer(stage, layerID_, layerName_);
  KyFeatureStore* features = layer ? layer->GetFeatures() : nullptr;
  if (features) feature_ = features->GetFeatureByID(featureID_);
}

KyGeometry* KyAniFeature::GetGeometry() const {
  const KyFeature* feature = GetTarget();
  return feature ? feature->GetGeometry() : nullptr;
}

void KyAniFeature::AnimateVisible(bool visible, KyAniStage&) {
  if (KyFeature* feature = GetTarget()) feature->SetVisible(visible);
}

void KyAniFeature::AnimatePosition(const KyPoint3d& place, KyAniStage&) {
  // A place that is not finite gives a null geometry, which fails both casts and the last test, so
  // the shape stays where it was.
  KyGeometry* geometry = KyMath::IsFinite(place) ? GetGeometry() : nullptr;
  if (auto* body = dynamic_cast<KyGeoEntity*>(geometry)) {
    body->SetPosition(place);
  } else if (auto* point = dynamic_cast<KyGeoPoint3D*>(geometry)) {
    point->SetPosition(place);
  } else if (geometry) {
    // A shape keeps its form in metres, and brings the middle of its base there.
    CarryTo(*geometry, {place, 0}, geometry->GetAltitudeMode());
  }
}

void KyAniFeature::AnimateRotation(const KyPoint3d& degrees, KyAniStage&) {
  if (auto* body = dynamic_cast<KyGeoEntity*>(GetGeometry())) body->SetRotation(degrees);
}

// A body's front is its south side, as on a dynamic route.
void KyAniFeature::AnimateHeading(double degrees, KyAniStage&) {
  // The heading runs clockwise and the angle about z the other way, hence the minus. North, 0,
  // gives 180 and turns the front right round from south; east, 90, gives 90.
  if (auto* body = dynamic_cast<KyGeoEntity*>(GetGeometry())) body->SetRotateZ(180 - degrees);
}

void KyAniFeature::AnimateScale(const KyPoint3d& factors, KyAniStage&) {
  if (auto* body = dynamic_cast<KyGeoEntity*>(GetGeometry())) body->SetScale(factors);
}

void KyAniFeature::AnimateOpacity(double opacity, KyAniStage&) {
  if (KyFeature* feature = GetTarget()) SetFeatureOpacity(*feature, opacity);
}

void KyAniFeature::AnimateStyle(const KyStyle& style, KyAniStage&) {
  if (KyGeometry* geometry = GetGeometry()) geometry->SetStyleCopy(&style);
}

void KyAniFeature::AnimateExtrudeStyle(const KyExtrudeStyle& style, KyAniStage&) {
  if (KyGeometry* geometry = GetGeometry()) geometry->SetExtrudeStyleCopy(&style);
}

void KyAniFeature::AnimateLineGrowth(double share, KyAniStage&) {
  if (KyFeature* feature = GetTarget()) SetLineGrowth(*feature, share);
}

void KyAniFeature::AnimateClipGrowth(double share, float angle, KyAniStage&) {
  if (KyFeature* feature = GetTarget()) SetClipGrowth(*feature, share, angle);
}

void KyAniFeature::AnimatePlay(double seconds, KyAniStage&) {
  if (KyGeometry* geometry = GetGeometry()) geometry->SetPlayTime(seconds);
}

void KyAniCamera::AnimateCamera(const KyCameraState& state, KyAniStage& stage) {
  if (stage.camera) stage.camera->SetCameraState(state);
}

void KyAniCamera::AnimatePosition(const KyPoint3d& place, KyAniStage& stage) {
  if (!stage.camera) return;
  // The whole state is read, changed in part and set back, so the heading survives a move.
  // AnimateHeading does the same with the place, which lets a route drive both in one frame.
  KyCameraState state = stage.camera->GetCameraState();
  state.longitude = place.x;
  state.latitude = place.y;
  state.altitude = place.z;
  stage.camera->SetCameraState(state);
}

void KyAniCamera::AnimateHeading(double degrees, KyAniStage& stage) {
  if (!stage.camera) return;
  KyCameraState state = stage.camera->GetCameraState();
  state.heading = degrees;
  stage.camera->SetCameraState(state);
}

void KyAniSun::AnimateVisible(bool visible, KyAniStage& stage) {
  if (stage.sun) stage.sun->SetVisible(visible);
}

void KyAniSun::AnimateTime(const KyTime& time, KyAniStage& stage) {
  if (stage.sun) stage.sun->SetAnimatedTime(time);
}

std::unique_ptr<KyAniObject> KyAniObjGroup::Clone() const { return std::make_unique<KyAniObjGroup>(*this); }

// The members are numbered objects inside "members", each with its kind.
void KyAniObjGroup::Save(KyStream& stream) const {
  // Names keep the order: a group of two writes "count" 2, then members "0" and "1".
  stream.WriteObject(
      "members",
      [this](KyStream& members) {
        members.Write("count", GetCount());
        for (int index = 0; index < GetCount(); ++index) {
          members_[index].Save(members, std::to_string(index).c_str(), {});
        }
      },
      nullptr);
}

void KyAniObjGroup::Load(const KyStream& stream) {
  // Old members go before the stream is looked at, so one without "members" leaves the group
  // empty.
  RemoveAll();
  const std::optional<KyStream> members = stream.ReadObject("members");
  if (!members) return;
  int count = 0;
  members->Read("count", count);
  // The count is only an upper limit: with a count of 5 and members "0" to "2" saved, three are
  // loaded.
  for (int index = 0; index < count; ++index) {
    KyPart<KyAniObject> member;
    member.Load(*members, std::to_string(index).c_str());
    // What is missing, or of no kind, was not saved here.
    if (!member) break;
    members_.push_back(std::move(member));
  }
}

void KyAniObjGroup::Resolve(const KyAniStage& stage) {
  // No member is null, as InsertAt refuses null and Load stops at it, so members are called
  // without a test.
  for (KyPart<KyAniObject>& member : members_) member->Resolve(stage);
}

void KyAniObjGroup::SetAniPlaying(bool playing) {
  for (KyPart<KyAniObject>& member : members_) member->SetAniPlaying(playing);
}

void KyAniObjGroup::ForEachTarget(const std::function<void(KyAniObject&)>& visit) {
  // Groups inside groups pass the visitor on in turn, so it meets single objects and never a
  // group; an empty group gives it nothing. The visitor must not add or remove members while this
  // loop runs.
  for (KyPart<KyAniObject>& member : members_) member->ForEachTarget(visit);
}

KyAniObject* KyAniObjGroup::InsertAt(int index, std::unique_ptr<KyAniObject> member) {
  // An index equal to the count is allowed and appends. A refused member is destroyed, as it was
  // taken by value.
  if (!member || index < 0 || index > GetCount()) return nullptr;
  members_.insert(members_.begin() + index, KyPart<KyAniObject>(std::move(member)));
  Changed();
  return GetAt(index);
}

bool KyAniObjGroup::RemoveAt(int index) {
  // RemoveTail on an empty group passes -1, which is refused here.
  if (index < 0 || index >= GetCount()) return false;
  members_.erase(members_.begin() + index);
  Changed();
  return true;
}

void KyAniObjGroup::RemoveAll() {
  if (members_.empty()) return;
  members_.clear();
  Changed();
}

KyAniObject* KyAniObjGroup::GetAt(std::int64_t index) const {
  // The range is tested on the wide index, before the cast could turn a negative one into a huge
  // one. The group still owns the member, so the pointer is good only until that member is
  // removed.
  return index >= 0 && index < GetCount() ? Lend(members_[static_cast<std::size_t>(index)]) : nullptr;
}

}  // namespace KyC
