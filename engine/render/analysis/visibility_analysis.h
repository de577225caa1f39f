#pragma once

#include <memory>

#include "engine/common/altitude_mode.h"
#include "engine/common/ground_shape.h"
#include "engine/render/analysis/analysis_shape.h"
#include "engine/render/analysis/sight_rays.h"
#include "engine/render/renderer.h"

namespace KyC {

// What the two visibility analyses share: a list of observers, each with what it sees of the ground within
// its radius, worked out against the terrain as it is drawn, and worked out again when that changes.
class KyVisibilityAnalysis : public KyRenderer {
 public:
  // The ground as drawn belongs to the scene, which outlives the analysis.
  explicit KyVisibilityAnalysis(const KyGroundShape& ground) : ground_(ground) {}

  // An observer at the place, lifted as the mode lifts a feature, and then by the centre height. The radius
  // is metres along the ground, more than 0 and at most 1,000 km; another, or a place that is not a number,
  // adds nothing and is reported.
  void Add(KyPoint3d place, double radius, AltitudeMode mode);
  // Indices count from 0. One out of range changes nothing.
  void RemoveLast() { RemoveByIndex(GetCount() - 1); }
  void RemoveByIndex(int index);
  void Clear();
  // Works the entry out anew, with the centre height as it is now.
  void ReAnalysisLast() { ReAnalysisByIndex(GetCount() - 1); }
  void ReAnalysisByIndex(int index);
  void ReAnalysisAll();
  // Metres from an observer's place up to its eye, for the entries added or worked out anew from now on.
  void SetCenterHeight(double metres);

  int GetCount() const { return static_cast<int>(entries_.size()); }
  // What the observer of the entry sees of the ground as it is now; null out of range.
  const KySightRays* GetRays(int index);

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  struct Entry {
    KyPoint3d place;
    double radius = 0;
    AltitudeMode mode = AltitudeMode::kOnGround;
    double centerHeight = 0;
    std::unique_ptr<const KySightRays> rays;
    KyGroundShape::Version ground;    // that the rays are for
    std::uint64_t heightChanges = 0;  // the count of the ground's height changes that they are for
    std::unique_ptr<KyAnalysisShape> shape;
  };

  // What shows the observer's view, besides the observer.
  virtual void Paint(const KySightRays& rays, KyAnalysisShape& shape) const = 0;

  bool Has(int index) const { return index >= 0 && index < GetCount(); }
  Entry& Current(Entry& entry);
  static KyRect2d ReachOf(const Entry& entry);

  const KyGroundShape& ground_;
  std::vector<Entry> entries_;
  double centerHeight_ = 0;
};

}  // namespace KyC
