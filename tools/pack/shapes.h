#pragma once

// Icons are composed of shapes, each given as the signed distance from a point to its edge.

#include <glm/glm.hpp>

#include <initializer_list>

inline constexpr float kIconDensity = 2;  // image pixels to one CSS pixel

inline float Disc(glm::vec2 point, float radius) { return glm::length(point) - radius; }

inline float Outline(float shape, float width) { return std::abs(shape) - width / 2; }

// A line through `corners`, with round ends.
inline float Stroke(glm::vec2 point, std::initializer_list<glm::vec2> corners, float width) {
  float nearest = INFINITY;
  for (const glm::vec2* end = corners.begin() + 1; end != corners.end(); ++end) {
    const glm::vec2 along = end[0] - end[-1];
    const float share = glm::clamp(glm::dot(point - end[-1], along) / glm::dot(along, along), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, end[-1] + along * share));
  }
  return nearest - width / 2;
}

// The point as a shape sees it that is turned clockwise by `degrees`.
inline glm::vec2 Turned(glm::vec2 point, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

struct Fill {
  float shape;
  glm::vec4 color;
};

// The premultiplied colour of the fills, each laid over the one before.
inline glm::vec4 Compose(std::initializer_list<Fill> fills) {
  glm::vec4 result(0);
  for (const auto& [shape, color] : fills) {
    const float alpha = color.a * glm::clamp(0.5f - shape * kIconDensity, 0.0f, 1.0f);
    result = glm::vec4(glm::vec3(color) * alpha, alpha) + result * (1 - alpha);
  }
  return result;
}
