/*
 * Turns the particles of an effect and the drops of a fountain into sprites in the batch's
 * KyParticleQuads. EntitySpace takes each local place to world space, and a SpriteSink hands the
 * sprites to the group of one look. The sink covers them only when it goes out of scope, so it
 * must end before the batch's box is used for culling.
 */
#include "engine/render/features/effects/paint_effects.h"

#include "engine/common/local_axes.h"
#include "engine/render/features/effects/particle_quads.h"
#include "engine/render/features/image_textures.h"

namespace KyC {
namespace {

// Takes metres east, north and up of an entity, turned and scaled as it is, to world space.
class EntitySpace {
 public:
  // The offset is along east, north and up as they are at the position. It is not turned or scaled
  // with the entity, since only local places go through GetAxes().
  EntitySpace(const KyPaint& paint, const KyGeoEntity& entity) {
    const glm::dmat3 toWorld = KyMath::AxesAt(entity.GetPosition());
    const KyPoint3d& offset = entity.GetOffsetMeters();
    origin_ = paint.ToWorld(entity.GetPosition()) + toWorld * KyVec3d(offset.x, offset.y, offset.z);
    axes_ = toWorld * entity.GetAxes();
  }

  KyVec3d ToWorld(const glm::vec3& local) const { return origin_ + axes_ * KyVec3d(local); }

 private:
  KyVec3d origin_{0};
  glm::dmat3 axes_{1};
};

// Any value but upright or flat comes out as facing the camera, so an unknown one makes no group
// of its own.
KyEBillboardType FacingOf(const KyParticleEmitter& emitter) {
  const KyEBillboardType facing = emitter.GetBillboardType();
  const bool known = facing == KyEBillboardType::kUpright || facing == KyEBillboardType::kFlat;
  return known ? facing : KyEBillboardType::kFaceCamera;
}

// Adds the sprites that are finite, and covers them.
class SpriteSink {
 public:
  SpriteSink(const KyPaint& paint, const KyParticleQuads::Look& look, size_t count)
      : paint_(paint), group_(paint.batch.Get<KyParticleQuads>().For(look)) {
    group_.Reserve(count);
  }
  SpriteSink(const SpriteSink&) = delete;
  SpriteSink& operator=(const SpriteSink&) = delete;
  ~SpriteSink() {
    // With no sprite added the corners are still infinite, and covering them would make the
    // batch's box infinite too.
    if (least_.x > greatest_.x) return;
    paint_.batch.Cover(least_, reach_);
    paint_.batch.Cover(greatest_, reach_);
  }

  void Add(const KyParticleQuads::Sprite& sprite) {
    // One NaN or infinity spoils a whole sum, so adding the parts up tests them together. The
    // first sprite let through also becomes the group's origin, which has to be finite for all the
    // others.
    if (!std::isfinite(glm::length(sprite.center)) ||
        !std::isfinite(sprite.size.x + sprite.size.y + sprite.turn))
      return;
    group_.Add(sprite);
    least_ = glm::min(least_, sprite.center);
    greatest_ = glm::max(greatest_, sprite.center);
    reach_ = std::max({reach_, double{sprite.size.x}, double{sprite.size.y}});
  }

 private:
  const KyPaint& paint_;
  KyParticleQuads::Group& group_;
  KyVec3d least_{INFINITY};
  KyVec3d greatest_{-INFINITY};
  double reach_ = 0;
};

}  // namespace

void PaintParticles(const KyPaint& paint, const KyGeoFX& effect) {
  const EntitySpace space(paint, effect);
  const auto& emitters = effect.GetEmitterList().Items();
  const std::vector<KyParticleCloud>& clouds = effect.GetClouds();
  // Clouds and emitters are paired by index, and the shorter list ends the loop: with 3 emitters
  // and 2 clouds, the third emitter draws nothing.
  for (size_t i = 0; i < clouds.size() && i < emitters.size(); ++i) {
    const KyParticleEmitter& emitter = *emitters[i].get();
    const KyParticleQuads::Look look{
        KyImageTextures::Get(paint.args, emitter.GetMaterial()->GetTexPath(), KyTexture::Wrap::kNone),
        emitter.IsLumAdded(), FacingOf(emitter)};
    SpriteSink sink(paint, look, clouds[i].GetParticles().size());
    for (const KyParticle& particle : clouds[i].GetParticles())
      sink.Add(
          {space.ToWorld(particle.position), particle.size, particle.rotation, paint.Tint(particle.color)});
  }
}

void PaintFountain(const KyPaint& paint, const KyGeoFountain& fountain) {
  const EntitySpace space(paint, fountain);
  const KyParticleQuads::Look look{
      KyImageTextures::Get(paint.args, fountain.GetDropImage(), KyTexture::Wrap::kNone), false,
      KyEBillboardType::kFaceCamera};
  const glm::vec2 size(std::max(fountain.GetPointSize(), 0.0f));
  const KyColor3 color = paint.Tint(fountain.GetPointColor());
  const std::vector<glm::vec3> drops = fountain.GetDropPlaces();
  SpriteSink sink(paint, look, drops.size());
  for (const glm::vec3& place : drops) sink.Add({space.ToWorld(place), size, 0, color});
}

}  // namespace KyC
