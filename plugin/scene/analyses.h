#pragma once

#include "engine/render/analysis/view_envelope_analysis.h"
#include "engine/render/analysis/viewshed_analysis.h"
#include "plugin/binding/marshal_objects.h"

// Each borrows one of the scene's analyses. The entries stay in the analysis, so every wrapper of it sees the
// same list.
class KyAViewshedAnalysis : public Wrapper<KyAViewshedAnalysis, KyC::KyViewshedAnalysis> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAViewEnvelopeAnalysis : public Wrapper<KyAViewEnvelopeAnalysis, KyC::KyViewEnvelopeAnalysis> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Only a type: the scene's 3-D analysis is always none, so null is the one value that converts to it.
class KyA3DAnalysisAPI : public FB::Scriptable<KyA3DAnalysisAPI> {
 public:
  static void Declare(Names&) {}
};

template <>
struct FB::Marshal<KyC::KyViewshedAnalysis*> : MarshalMember<KyAViewshedAnalysis> {};
template <>
struct FB::Marshal<KyC::KyViewEnvelopeAnalysis*> : MarshalMember<KyAViewEnvelopeAnalysis> {};
