#pragma once

#include "engine/feature/feature.h"
#include "engine/render/features/batch.h"

namespace KyC {

// One geometry of a feature, on its way into a batch. Each painter adds its kind to the batch's drawables.
// The geometry's places are finite and within reach (see IsDrawable), but its settings may be anything.
struct KyPaint {
  KyBatch& batch;
  KyRenderArgs& args;
  const KyFeature& feature;
  const KyGeometry& geometry;
  const KyStyle* style;  // the highlight style where that applies; may be null, or meant for another kind
  bool tinted;           // highlighted, without a style for that

  // Null unless the style is of that class.
  template <class Style>
  const Style* StyleAs() const {
    return dynamic_cast<const Style*>(style);
  }

  // The style if it is of class `Style`, else a default one of class `Default`.
  template <class Style, class Default = Style>
  const Style& StyleOrDefault() const {
    static const Default fallback;
    const auto* given = StyleAs<Style>();
    return given ? *given : fallback;
  }

  // Every colour that is drawn goes through here.
  KyColor3 Tint(const KyColor3& color) const;
  // Only as opaque as the feature's animation shows it: for colours that the highlight leaves alone.
  KyColor3 Fade(const KyColor3& color) const;

  bool IsOnGround() const { return KyC::IsOnGround(geometry.GetAltitudeMode()); }
  // The ground as it is drawn, terrains and all.
  const KyGroundShape& Ground() const { return args.GetCamera().GetGround(); }
  // Whether the geometry's heights count from ground that may be off the sphere within the bounds (west,
  // north, east, south).
  bool FollowsTerrainIn(const KyRect2d& bounds) const {
    return geometry.GetAltitudeMode() != AltitudeMode::kAbsolute && Ground().IsRaisedIn(bounds);
  }
  // The place with its height above the sphere, by the geometry's altitude mode.
  KyPoint3d Resolve(const KyPoint3d& place) const {
    return Ground().Resolve(place, geometry.GetAltitudeMode());
  }
  KyVec3d ToWorld(const KyPoint3d& place) const { return KyMath::ToWorld(Resolve(place)); }
};

// False for a place that is not finite, or absurdly far from the ground.
bool IsDrawable(const KyPoint3d& place);

// Paints `geometry`, which is the feature's own or one inside it. `inherited` serves if it has no style.
void PaintGeometry(KyBatch& batch, KyRenderArgs& args, const KyFeature& feature, const KyGeometry& geometry,
                   const KyStyle* inherited = nullptr);

}  // namespace KyC
