#pragma once

#include "engine/feature/geojson/shape.h"

// A geometry is three things in a file's terms: a GeoJSON geometry; its settings, which are an object for the
// own member; and hints, which stay in memory and let it be written as it was read. The hints are:
//
//   multi, heights    as in Shape
//   ringCounts        the file's word on which rings are holes, good while their fingerprint is the same
//   members           the hints of a collection's members
//   foreign           the GeoJSON geometry's foreign members

namespace KyC::GeoJson {

KyRef<KyGeometry> ReadGeometry(const KyJson& source, const KyJson& settings, KyJson& hints);

// Adds to `settings` only what is not at its default.
KyJson WriteGeometry(const KyGeometry& geometry, const KyJson& hints, KyJson& settings);

// The same whether or not the rings are closed.
KyJson Fingerprint(const std::vector<KyPath>& rings);

}  // namespace KyC::GeoJson
