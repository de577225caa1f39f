/*
 * Joins pipes at their nearest ends, takes joints away, shortens lines and bridges the gap between
 * two of them. The functions that work on places first pass their geometries through LineOf, so
 * that the helpers behind them can read a first and a last place without checking. A pair of ends
 * travels as one KyPipeEnds number, which FirstIsTail and SecondIsTail take apart again. Geometry
 * changes go through SetParts on the line, joint changes through the line's style.
 */
#include "engine/feature/toolkit/pipeline_joints.h"

#include "engine/common/sphere_math.h"

namespace KyC {
namespace {

// Ends nearer than this already meet, and a pipe no longer than this is none.
constexpr double kMeeting = 1e-3;

// A polyline with ends, or null.
template <class Line, class Geometry>
Line* LineOf(Geometry* geometry) {
  // Gives null for a null geometry as well as for one of another kind, so callers need no check of
  // their own.
  Line* line = dynamic_cast<Line*>(geometry);
  const auto hasEnds = [&] {
    return !line->GetParts().empty() && !line->GetParts().front().empty() && !line->GetParts().back().empty();
  };
  // The test for null has to come first, because hasEnds looks into the line. Parts in the middle
  // may be empty; just the first and the last count.
  return line && hasEnds() ? line : nullptr;
}

// The number is twice the first end plus the second, with 0 for head and 1 for tail: kTailHead is
// 2, so the first end is a tail and the second, 2 % 2 = 0, a head.
bool FirstIsTail(KyPipeEnds ends) { return static_cast<int>(ends) >= 2; }
bool SecondIsTail(KyPipeEnds ends) { return static_cast<int>(ends) % 2 == 1; }

// Needs a line that LineOf let through, as front() and back() of something empty are undefined.
const KyPoint3d& EndOf(const KyGeoPolyline3D& line, bool tail) {
  return tail ? line.GetParts().back().back() : line.GetParts().front().front();
}

double Gap(const KyGeoPolyline3D& first, const KyGeoPolyline3D& second, KyPipeEnds ends) {
  return KyMath::DistanceBetween(EndOf(first, FirstIsTail(ends)), EndOf(second, SecondIsTail(ends)));
}

// The earlier of the pairs that are nearest.
KyPipeEnds NearestEnds(const KyGeoPolyline3D& first, const KyGeoPolyline3D& second) {
  KyPipeEnds nearest = KyPipeEnds::kHeadHead;
  for (const KyPipeEnds ends : {KyPipeEnds::kHeadTail, KyPipeEnds::kTailHead, KyPipeEnds::kTailTail}) {
    // Strictly less, so a tie keeps the earlier pair: gaps of 5, 2, 2 and 9 in the order of the
    // enum give kHeadTail.
    if (Gap(first, second, ends) < Gap(first, second, nearest)) nearest = ends;
  }
  return nearest;
}

void MoveEnd(KyGeoPolyline3D& line, bool tail, const KyPoint3d& place) {
  // Changes a copy and sets it as a whole. In a line of a single place, head and tail are the same
  // place and move together.
  std::vector<KyPath> parts = line.GetParts();
  (tail ? parts.back().back() : parts.front().front()) = place;
  line.SetParts(std::move(parts));
}

// Keeps what else the joint says, such as its own radius.
void MarkJoint(KyPipeLineStyle3D& style, bool tail, const KyPoint3d& meeting, double extent) {
  // Asked anew at each use, not kept as a pointer: it is null until the block below has given the
  // style a joint, and `fresh` itself ends with that block.
  const auto joint = [&] { return tail ? style.GetTailJointParam() : style.GetHeadJointParam(); };
  if (!joint()) {
    const KyPipeJointParam fresh;
    tail ? style.SetTailJointParamCopy(&fresh) : style.SetHeadJointParamCopy(&fresh);
  }
  joint()->SetJointPoint(meeting);
  joint()->SetExtent(static_cast<float>(extent));
}

}  // namespace

KyPipeLineStyle3D* PipelineStyleOf(const KyGeometry* geometry) {
  return dynamic_cast<const KyGeoPolyline3D*>(geometry)
             ? dynamic_cast<KyPipeLineStyle3D*>(geometry->GetStyle())
             : nullptr;
}

int ButtjointPipeline(KyGeometry* first, KyGeometry* second, bool markJoints, bool moveEnds,
                      double tolerance) {
  auto* from = LineOf<KyGeoPolyline3D>(first);
  auto* to = LineOf<KyGeoPolyline3D>(second);
  // A line is not joined to itself, though its own head and tail may lie close together.
  if (!from || !to || from == to || !PipelineStyleOf(from) || !PipelineStyleOf(to)) return -1;
  const KyPipeEnds ends = NearestEnds(*from, *to);
  const double gap = Gap(*from, *to, ends);
  // Put this way round so that a NaN distance or tolerance is refused too.
  if (!(gap <= tolerance)) return -1;

  const bool firstTail = FirstIsTail(ends);
  const bool secondTail = SecondIsTail(ends);
  // Worked out before either end moves; afterwards the second end would be measured against a
  // first that has already shifted.
  const KyPoint3d meeting = KyMath::PlaceBetween(EndOf(*from, firstTail), EndOf(*to, secondTail), 0.5);
  if (moveEnds) {
    MoveEnd(*from, firstTail, meeting);
    MoveEnd(*to, secondTail, meeting);
  }
  if (markJoints) {
    // Ends that stay put are each half the gap from the meeting point, 0.2 for a gap of 0.4. Ends
    // that were moved are on it already.
    const double reach = moveEnds ? 0 : gap / 2;
    MarkJoint(*PipelineStyleOf(from), firstTail, meeting, reach);
    MarkJoint(*PipelineStyleOf(to), secondTail, meeting, reach);
  }
  return static_cast<int>(ends);
}

bool CancelPipelineJoint(KyGeometry* geometry, bool head, bool tail) {
  KyPipeLineStyle3D* style = PipelineStyleOf(geometry);
  if (!style) return false;
  // Read before the joints are cleared, or the answer would be false each time.
  const bool had = (head && style->GetHeadJointParam()) || (tail && style->GetTailJointParam());
  if (head) style->SetHeadJointParamCopy(nullptr);
  if (tail) style->SetTailJointParamCopy(nullptr);
  return had;
}

bool DecjointPipeline(KyGeometry* geometry, double head, double tail) {
  auto* line = LineOf<KyGeoPolyline3D>(geometry);
  if (!line || !(head >= 0) || !(tail >= 0)) return false;
  const double length = line->GetSpaceLength(true, kEarthRadius);
  // For a length of 10, a head of 3 and a tail of 4 keep the stretch from 3 to 6. A sum of 9.9995
  // would leave half a millimetre and is refused.
  if (!(head + tail < length - kMeeting)) return false;
  const KyRef<KyGeoPolyline3D> kept = line->GetSegment(head, length - tail, 0, kEarthRadius, false);
  if (!kept) return false;
  line->SetParts(kept->GetParts());
  return true;
}

KyRef<KyGeoPolyline3D> InsertJointPipeline(const KyGeometry* first, const KyGeometry* second,
                                           const KyPipeLineStyle3D* style, int ends, bool plain) {
  const auto* from = LineOf<const KyGeoPolyline3D>(first);
  const auto* to = LineOf<const KyGeoPolyline3D>(second);
  // The range is checked before `ends` is cast below, so the cast yields one of the four named
  // pairs.
  if (!from || !to || from == to || ends < -1 || ends > 3) return nullptr;
  const KyPipeEnds pair = ends == -1 ? NearestEnds(*from, *to) : static_cast<KyPipeEnds>(ends);
  if (Gap(*from, *to, pair) < kMeeting) return nullptr;

  auto piece = MakeRef<KyGeoPolyline3D>();
  piece->SetParts({{EndOf(*from, FirstIsTail(pair)), EndOf(*to, SecondIsTail(pair))}});
  piece->SetAltitudeMode(from->GetAltitudeMode());
  piece->SetStyleCopy(style ? style : from->GetStyle());
  // Works on the piece's own copy, so the joints of the first pipe stay. A style that is not a
  // pipe's gives null here and is left as it is.
  if (KyPipeLineStyle3D* look = PipelineStyleOf(piece.get()); look && plain) {
    look->SetHeadJointParamCopy(nullptr);
    look->SetTailJointParamCopy(nullptr);
  }
  return piece;
}

}  // namespace KyC
