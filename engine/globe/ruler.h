#pragma once

#include <string>

#include "engine/globe/rubber_band.h"
#include "engine/render/terrain/terrains.h"

namespace KyC {

// What the scene's three rulers share: the places that clicks have set, the pointer's place while a
// measurement is in the making, and the figure that shows it with its reading, live and then fixed, until it
// is cleared.
class KyRuler : public KyTracked {
 public:
  KyRuler(const KyTerrains& terrains, KyLayer& sketch);
  KyRuler(const KyRuler&) = delete;
  KyRuler& operator=(const KyRuler&) = delete;
  ~KyRuler() override;

  // Whether the reading is through space (for an area, over the terrain) rather than on the ellipsoid.
  unsigned char IsSpaceMeasure() const { return spaceMeasure_; }
  void SetSpaceMeasure(unsigned char space);
  // The units of the reading, a KyValueMode.
  int GetValueMode() const { return valueMode_; }
  void SetValueMode(int mode);
  // Forgets the measurement, and stops showing it.
  void Clear();

  // For the measuring tool. A place set after a finished measurement begins a new one.
  bool IsMeasuring() const { return !places_.empty() && !finished_; }
  void Add(const KyPoint3d& place);
  void RemoveLast();
  void PointAt(const std::optional<KyPoint3d>& place);
  void Finish();
  // Whether a double click may end the measurement now.
  virtual bool CanEnd() const = 0;
  // Whether it ends by itself, with the click that set its last place.
  virtual bool IsWhole() const { return false; }

 protected:
  // The places, and the pointer's after them while the measurement is in the making.
  KyPath Measured() const;
  size_t CountPlaces() const { return places_.size(); }
  const KyTerrains& GetTerrains() const { return terrains_; }
  // Shows the measurement as it is now.
  void Redraw();

  struct Figure {
    KyPath outline;
    bool area = false;
    AltitudeMode altitude = AltitudeMode::kOnGround;
    std::string reading;
    KyPoint3d readingAt;
  };

 private:
  // For at least one place.
  virtual Figure Draw(const KyPath& measured) const = 0;

  const KyTerrains& terrains_;
  KyLayer& sketch_;
  KyPath places_;
  std::optional<KyPoint3d> pointer_;
  bool finished_ = false;
  unsigned char spaceMeasure_ = 0;
  int valueMode_ = 0;
  KyRubberBand band_;
  KyRef<KyFeature> label_;
};

}  // namespace KyC
