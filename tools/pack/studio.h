#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>

// Paints images pixel by pixel into a folder.
class Studio {
 public:
  explicit Studio(std::string folder) : folder_(std::move(folder)) {}

  // An opaque JPEG. `paint` is given a place from (0, 0) at the top left to (1, 1).
  void Photo(const char* name, glm::ivec2 pixels, const std::function<glm::vec3(glm::vec2)>& paint) const;

  // A PNG of `size` CSS pixels, painted finer for dense screens. `paint` is given CSS pixels from the image's
  // centre, y downward, and answers a premultiplied colour.
  void Icon(const char* name, glm::vec2 size, const std::function<glm::vec4(glm::vec2)>& paint) const;

 private:
  std::string folder_;
};

void PaintEarth(const Studio& studio, const std::string& photoPath);
void PaintSurfaces(const Studio& studio);
void PaintWeather(const Studio& studio);
void PaintSky(const Studio& studio);
void PaintIcons(const Studio& studio);
void PaintControlPanel(const Studio& studio);
void PaintEffects(const Studio& studio);
