#pragma once

#include <map>

#include "engine/common/ky_string.h"
#include "engine/common/points.h"
#include "engine/device/view.h"
#include "engine/render/weather/moving_renderer.h"

namespace KyC {

class KyProgram;

// Waves over the sea near the eye, where the earth's picture shows water, with the foam of ships and rotors
// on them. Both are named; a name that is taken again replaces the old one. Hidden at first.
class KyOceanRenderer : public KyMovingRenderer {
 public:
  KyOceanRenderer() { SetVisible(false); }

  // Foam trailing behind a ship: a trail along its course and the two arms of a V.
  struct ShipWake {
    KyPoint3d position;  // of the ship's stern: longitude, latitude, and a height that is not used
    bool shown = false;
    double heading = 0;  // degrees clockwise from north
    double speed = 0;    // metres a second; the faster, the whiter
    double length = 0;   // metres
    double width = 0;    // of the trail at the stern, in metres
  };
  // A round patch of churned water under a rotor.
  struct RotorWash {
    KyPoint3d position;
    double radius = 0;  // metres
    int strength = 0;   // from 0 to 100
  };

  // These answer whether the name was new, or whether there was one to remove.
  bool AddShipWake(const KyString& name, const KyPoint3d& position, bool shown, double heading, double speed,
                   double length, double width);
  void UpdateShipWake(const KyString& name, const KyPoint3d& position);
  bool RemoveShipWake(const KyString& name);
  void RemoveAllShipWake();
  bool AddRotorWash(const KyString& name, const KyPoint3d& position, double radius, int strength);
  void UpdateRotorWash(const KyString& name, const KyPoint3d& position, double radius);
  bool RemoveRotorWash(const KyString& name);
  void RemoveAllRotorWash();

 protected:
  void Draw(KyRenderArgs& args) override;

 private:
  template <class Foam>
  bool Remove(std::map<KyString, Foam>& foams, const KyString& name) {
    if (!foams.erase(name)) return false;
    Changed();
    return true;
  }
  template <class Foam>
  void RemoveAll(std::map<KyString, Foam>& foams) {
    if (!foams.empty()) Changed();
    foams.clear();
  }
  void SetFoam(KyProgram& program, const KyView& view, const KyLocalFrame& plane, double seconds) const;

  std::map<KyString, ShipWake> wakes_;
  std::map<KyString, RotorWash> washes_;
};

}  // namespace KyC
