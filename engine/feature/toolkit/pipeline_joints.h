#pragma once

#include "engine/feature/geometry/polyline.h"
#include "engine/feature/styles/line_styles.h"

namespace KyC {

// The ends of two pipes that meet: which end of the first and which of the second.
enum class KyPipeEnds { kHeadHead = 0, kHeadTail = 1, kTailHead = 2, kTailTail = 3 };

// A pipeline is a polyline drawn as a pipe. Its head is the first place of its first part, its tail the last
// place of its last part. Distances are in metres, on the sphere and with the climb.

// Joins the nearest two ends of two pipelines that lie within `tolerance` of each other, and answers which
// they are, as a KyPipeEnds; -1 when no two lie so near, or when either is not a pipeline. With
// `markJoints`, each of those ends gets a joint that reaches to the point halfway between them. With
// `moveEnds`, the two end places move onto that point, so the pipes themselves meet there.
int ButtjointPipeline(KyGeometry* first, KyGeometry* second, bool markJoints, bool moveEnds,
                      double tolerance);

// Takes away the joint of the head, of the tail, or of both. False when the pipeline had none of them.
bool CancelPipelineJoint(KyGeometry* geometry, bool head, bool tail);

// Shortens a polyline by `head` metres at its head and `tail` metres at its tail. False, and no change, when
// either is negative or together they would leave less than a millimetre.
bool DecjointPipeline(KyGeometry* geometry, double head, double tail);

// A new polyline from an end of the first to an end of the second: those given as a KyPipeEnds, or the
// nearest two for -1. It has a copy of `style`, or without one of the first's style. With `plain`, that copy
// has no joints of its own, so that the piece ends where the pipes do. Null for geometries that are not
// polylines, or ends that already meet.
KyRef<KyGeoPolyline3D> InsertJointPipeline(const KyGeometry* first, const KyGeometry* second,
                                           const KyPipeLineStyle3D* style, int ends, bool plain);

// The style of a pipeline, or null for a geometry that is none.
KyPipeLineStyle3D* PipelineStyleOf(const KyGeometry* geometry);

}  // namespace KyC
