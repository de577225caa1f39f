/*
 * Binds animated objects and their groups to the names that scripts use. Layers, terrains and
 * features expose the one thing they refer to, while a group works as a list whose adding methods
 * clone what they are given. WrapAniObject chooses the wrapper by the object's kind.
 */
#include "plugin/animation/ani_objects.h"

#include "plugin/features/feature.h"
#include "plugin/scene/layer.h"
#include "plugin/scene/terrains.h"

namespace {

using Object = KyC::KyAniObject;
using Group = KyC::KyAniObjGroup;

// A copy of what it is given, or nothing for a wrapper that holds nothing.
std::unique_ptr<Object> CopyOf(const Object* object) { return Object::CloneAniObject(object); }

}  // namespace

void KyAAniObject::Declare(Names& names) { names.ReadOnly("Type", &Object::GetType); }

// Reading Layer gives a wrapper even when no layer is set; it is then empty.
void KyAAniLayer::Declare(Names& names) {
  using Layer = KyC::KyAniLayer;
  names.Property(
      "Layer", [](Layer& object) { return AlwaysWrapped<KyALayerAPI>{object.GetLayer()}; }, &Layer::SetLayer);
}

void KyAAniTerrain::Declare(Names& names) {
  using Terrain = KyC::KyAniTerrain;
  names.Property("Terrain", &Terrain::GetTerrain, &Terrain::SetTerrain);
}

void KyAAniFeature::Declare(Names& names) {
  using Feature = KyC::KyAniFeature;
  names.Property("Feature", &Feature::GetFeature, &Feature::SetFeature);
}

// The adding lambdas pass on the clone from CopyOf, so the group owns that and the script keeps
// its own object: a later change to the script's object doesn't reach the group.
void KyAAniObjGroup::Declare(Names& names) {
  names.ReadOnly("Length", &Group::GetCount)
      .Method("Add", [](Group& group, Object* object) { return group.Add(CopyOf(object)); })
      .Method("AddTail", [](Group& group, Object* object) { return group.AddTail(CopyOf(object)); })
      .Method("AddHead", [](Group& group, Object* object) { return group.AddHead(CopyOf(object)); })
      .Method("InsertAt",
              [](Group& group, int index, Object* object) { return group.InsertAt(index, CopyOf(object)); })
      .Method("RemoveAt", &Group::RemoveAt)
      .Method("RemoveTail", &Group::RemoveTail)
      .Method("RemoveHead", &Group::RemoveHead)
      .Method("RemoveAll", &Group::RemoveAll)
      .Method("GetTail", &Group::GetTail)
      .Method("GetHead", &Group::GetHead)
      .Method("GetAt", &Group::GetAt);
}

// A new kind of object must be added to this list to be wrapped as itself.
FB::JSAPIPtr WrapAniObject(const FB::BrowserHostPtr& host, Holder<Object> object) {
  return WrapByKind<KyAAniLayer, KyAAniTerrain, KyAAniScene, KyAAniFeature, KyAAniCamera, KyAAniSun,
                    KyAAniAudio, KyAAniObjGroup>(host, std::move(object));
}
