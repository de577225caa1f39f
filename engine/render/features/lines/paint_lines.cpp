/*
 * Paints a row of places as a line or a pipe, with arrows and vertex marks. PaintPath traces the
 * path into a track, cuts it to the share that the feature's line growth allows, and hands it to
 * PaintLine or PaintPipe by the kind of style. Both add to the same batch what is drawn and what
 * can be picked. The vertex marks come last and are counted along the path itself, not along the
 * cut track.
 */
#include "engine/render/features/lines/paint_lines.h"

#include <algorithm>

#include "engine/render/features/lines/arrows.h"
#include "engine/render/features/lines/lines.h"
#include "engine/render/features/lines/pipe_joint.h"
#include "engine/render/features/lines/tube.h"
#include "engine/render/features/symbols/paint_symbols.h"

namespace KyC {
namespace {

const KyArrowStyle& ArrowsOf(const KyLineStyle3D& style) {
  // It is returned by reference, so it has to outlive the call.
  static const KyArrowStyle fallback;
  return style.GetArrowStyle() ? *style.GetArrowStyle() : fallback;
}

void PaintLine(const KyPaint& paint, const KyTrack& track, const KySimpleLineStyle3D& style) {
  const float width = Limited(style.GetLineWidth(), 0.0f, KyLineLook::kMaxWidth);
  const KyRibbonStage stage{paint.IsOnGround(), style.IsUsingDepthTest()};
  // A width of 0 hides the line and makes it impossible to pick, but its arrows are still painted
  // below.
  if (width > 0) {
    for (const KyVec3d& point : track) paint.batch.Cover(point);
    paint.batch.GetPickShapes().AddLine(track, width / 2);
    paint.batch.Get<KyLines>().Add(track, {paint.Tint(style.GetLineColor()), width, style.GetLineType()},
                                   stage);
  }
  if (!style.IsArrowVisible()) return;
  PaintArrows(paint, track, ArrowsOf(style),
              {.lineWidth = width, .onGround = stage.onGround, .depthTest = stage.depthTest});
}

double RadiusOf(const KyPipeLineStyle3D& style) { return Limited(style.GetRadius(), 0.0, kMaxPipeSize); }

void PaintPipe(const KyPaint& paint, const KyTrack& track, const KyPipeLineStyle3D& style) {
  const double radius = RadiusOf(style);
  if (radius == 0) return;
  const std::vector<KyPipeSection> sections = LayPipe(paint, track, style, radius);
  PaintTube(paint, sections, style);
  // A pipe is picked by its radius in metres, where a line is picked by half its width in pixels.
  paint.batch.GetPickShapes().AddLine(track, 0, radius);
  paint.batch.Get<KyLines>().Add(track, KyLineLook::ForDistantPipe(paint.Tint(style.GetColor()), radius),
                                 {.onGround = false, .depthTest = style.IsUsingDepthTest()});
  if (!style.IsArrowVisible()) return;
  // The arrows follow the laid sections and not the track, so they run through the joints and the
  // rounded corners too.
  KyTrack axis;
  for (const KyPipeSection& section : sections) ExtendTrack(axis, section.center);
  PaintArrows(paint, std::move(axis), ArrowsOf(style),
              {.pipeRadius = radius, .depthTest = style.IsUsingDepthTest()});
}

// How many of the path's first places a line grown to that share has reached.
size_t CountReached(const KyPaint& paint, const KyPath& path, bool closed, double growth) {
  if (growth >= 1) return path.size();
  std::vector<double> along{0};
  // A closed path gets one more length, for the way back to its first place. It counts toward the
  // whole but is no place of its own.
  for (size_t i = 1; i < path.size() + closed; ++i) {
    along.push_back(along.back() +
                    glm::distance(paint.ToWorld(path[i - 1]), paint.ToWorld(path[i % path.size()])));
  }
  // A closed square with sides of 10 m has places at 0, 10, 20 and 30 of 40 m. A growth of 0.6
  // reaches 24 m, so the count is 3.
  const double reach = along.back() * growth;
  return std::lower_bound(along.begin(), along.begin() + path.size(), reach) - along.begin();
}

void PaintVertices(const KyPaint& paint, const KyPath& path, size_t reached, const KyLineStyle3D& style,
                   double lift) {
  constexpr float kDotPixels = 7;
  KySimplePointStyle3D dot;
  dot.SetPointColor({1, 1, 1});
  dot.SetPointSize(kDotPixels);
  dot.SetUsingDepthTest(style.IsUsingDepthTest());
  const KyPointStyle3D& pointStyle = style.GetVertexStyle() ? *style.GetVertexStyle() : dot;
  // A path that repeats its first place at the end gets one mark there and not two.
  const size_t count = std::min(reached, path.size() - (path.size() > 1 && path.front() == path.back()));
  for (size_t i = 0; i < count; ++i) PaintPlace(paint, {path[i].x, path[i].y, path[i].z + lift}, pointStyle);
}

}  // namespace

void PaintPolyline(const KyPaint& paint, const KyGeoPolyline3D& polyline) {
  const auto& style = paint.StyleOrDefault<KyLineStyle3D, KySimpleLineStyle3D>();
  for (const KyPath& part : polyline.GetParts()) PaintPath(paint, part, false, style);
}

void PaintPath(const KyPaint& paint, const KyPath& path, bool closed, const KyLineStyle3D& style) {
  // Any style that is no pipe is cast to KySimpleLineStyle3D below, so a further kind of line
  // style needs its own branch.
  const auto* pipe = dynamic_cast<const KyPipeLineStyle3D*>(&style);
  const double growth = paint.feature.GetAnimation().lineGrowth;
  // A single point has no piece to draw, and LayPipe needs two to find a direction.
  if (const KyTrack track = CutTrack(TraceTrack(paint, path, closed), growth); track.size() > 1) {
    pipe ? PaintPipe(paint, track, *pipe)
         : PaintLine(paint, track, static_cast<const KySimpleLineStyle3D&>(style));
  }
  // A pipe would swallow them, so there they sit on top.
  if (!style.IsVertextVisible()) return;
  PaintVertices(paint, path, CountReached(paint, path, closed, growth), style, pipe ? RadiusOf(*pipe) : 0);
}

}  // namespace KyC
