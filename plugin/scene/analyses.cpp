/*
 * Gives the viewshed and view envelope analyses one set of script methods, bound to their common
 * base KyVisibilityAnalysis. A change in DeclareEntries therefore reaches both wrappers.
 */
#include "plugin/scene/analyses.h"

namespace {

using Analysis = KyC::KyVisibilityAnalysis;

// Scripts pass the position as three numbers, which are gathered here into the single point that
// the engine takes.
void Add(Analysis& analysis, double x, double y, double z, double radius, KyC::AltitudeMode mode) {
  analysis.Add({x, y, z}, radius, mode);
}

// The two classes have the same names.
template <class Names>
void DeclareEntries(Names& names) {
  names.Method("RemoveLast", &Analysis::RemoveLast)
      .Method("RemoveByIndex", &Analysis::RemoveByIndex)
      .Method("RemoveAll", &Analysis::Clear)
      .Method("Add", &Add)
      .Method("ReAnalysisLast", &Analysis::ReAnalysisLast)
      .Method("ReAnalysisByIndex", &Analysis::ReAnalysisByIndex)
      .Method("ReAnalysisAll", &Analysis::ReAnalysisAll);
}

}  // namespace

void KyAViewshedAnalysis::Declare(Names& names) { DeclareEntries(names); }

void KyAViewEnvelopeAnalysis::Declare(Names& names) { DeclareEntries(names); }
