#pragma once

#include <functional>

#include "engine/common/sphere_math.h"
#include "engine/device/mesh.h"
#include "engine/render/surface/tile_key.h"

namespace KyC {

// The cells across a tile's mesh, each way.
inline constexpr int kTileMeshCells = 16;

// The vertices of a tile's mesh are floats relative to this.
KyVec3d TileCenter(const KyTileKey& tile);

// How far, in metres, the tile's flat triangles sag below the sphere.
double TileMeshError(const KyTileKey& tile);

// A grid with a skirt round it, which hides the gaps to coarser neighbours. `heightAt` lifts each place.
KyMesh BuildTileMesh(KyGlContext& context, const KyTileKey& tile,
                     const std::function<double(const KyPoint3d&)>& heightAt);

}  // namespace KyC
