#pragma once

#include "engine/render/terrain/terrains.h"
#include "plugin/binding/marshal_objects.h"

// Borrows a terrain from its scene.
class KyATerrainAPI : public Wrapper<KyATerrainAPI, KyC::KyTerrain> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Borrows the scene's collection of terrains.
class KyATerrainsAPI : public Wrapper<KyATerrainsAPI, KyC::KyTerrains> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

template <>
struct FB::Marshal<KyC::KyTerrain*> : MarshalPointer<KyATerrainAPI> {};
template <>
struct FB::Marshal<KyC::KyTerrains*> : MarshalPointer<KyATerrainsAPI> {};
