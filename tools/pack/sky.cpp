/*
 * Paints the six faces of a sky cube, and a star. PaintSky turns each pixel of a face into a
 * direction, and SkyToward colours by direction alone, so neighbouring faces agree along their
 * shared edges.
 */
#include "engine/common/noise.h"
#include "engine/common/pack_images.h"
#include "tools/pack/studio.h"

namespace {

using namespace KyC::PackImages;

// x is east, y north and z up.
struct Face {
  const char* name;
  glm::vec3 forward;
  glm::vec3 up;
};

// The up vectors of the last two fit them to the front face: kSkyUp meets it at its bottom edge,
// kSkyDown at its top edge.
constexpr Face kFaces[] = {{kSkyFront, {0, 1, 0}, {0, 0, 1}}, {kSkyRight, {1, 0, 0}, {0, 0, 1}},
                           {kSkyBack, {0, -1, 0}, {0, 0, 1}}, {kSkyLeft, {-1, 0, 0}, {0, 0, 1}},
                           {kSkyUp, {0, 0, 1}, {0, -1, 0}},   {kSkyDown, {0, 0, -1}, {0, 1, 0}}};

// A fair day, with a flat layer of clouds that fades into the haze.
glm::vec3 SkyToward(glm::vec3 direction) {
  constexpr glm::vec3 kHorizon(0.80f, 0.89f, 1);
  constexpr glm::vec3 kZenith(0.2f, 0.42f, 0.8f);
  const float rise = std::max(direction.z, 0.0f);
  // Where the ray meets a flat layer overhead; 0.12 keeps the divisor above zero at the horizon.
  const glm::vec2 onLayer = glm::vec2(direction) / (rise + 0.12f) / 16.0f;
  const float cloud = glm::smoothstep(0.05f, 0.6f, KyC::TilingNoise(onLayer.x, onLayer.y, 0, 16, 5));
  const glm::vec3 clear = glm::mix(kZenith, kHorizon, std::exp(-4 * rise));
  return glm::mix(clear, glm::vec3(1), cloud * glm::smoothstep(0.0f, 0.15f, rise));
}

}  // namespace

void PaintSky(const Studio& studio) {
  for (const Face& face : kFaces) {
    studio.Photo(face.name, glm::ivec2(384), [&](glm::vec2 place) {
      // Runs from -1 to 1 across the face; y grows downward, so it is subtracted along the up
      // vector.
      const glm::vec2 offset = place * 2.0f - 1.0f;
      return SkyToward(
          glm::normalize(face.forward + glm::cross(face.forward, face.up) * offset.x - face.up * offset.y));
    });
  }
  studio.Icon(kStar, glm::vec2(8),
              [](glm::vec2 point) { return glm::vec4(std::exp(-glm::dot(point, point) / 3)); });
}
