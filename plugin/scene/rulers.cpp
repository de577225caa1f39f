#include "plugin/scene/rulers.h"

namespace {

using Distance = KyC::KyRulerDistance;
using Ruler = KyC::KyRuler;

int GetMeasureMode(const Distance& ruler) { return ruler.GetMeasureMode(); }
void SetMeasureMode(Distance& ruler, int mode) {
  ruler.SetMeasureMode(static_cast<Distance::DistanceMeasureMode>(mode));
}

bool IsSpaceMeasure(const Ruler& ruler) { return ruler.IsSpaceMeasure() != 0; }
void SetSpaceMeasure(Ruler& ruler, bool space) { ruler.SetSpaceMeasure(space ? 1 : 0); }

// The names that the area and the height rulers share, before their reading.
template <class Names>
void DeclareSettings(Names& names) {
  names.Property("SpaceMeasure", &IsSpaceMeasure, &SetSpaceMeasure)
      .Property("ValueMode", &Ruler::GetValueMode, &Ruler::SetValueMode, FB::WhenAbsent(-1))
      .Method("Clear", &Ruler::Clear);
}

}  // namespace

void KyARulerDistance::Declare(Names& names) {
  names.Property("MeasureMode", &GetMeasureMode, &SetMeasureMode)
      .Property("ValueMode", &Ruler::GetValueMode, &Ruler::SetValueMode, FB::WhenAbsent(-1))
      .Method("GetHoriLength", &Distance::GetHoriLength)
      .Method("GetVertiLength", &Distance::GetVertiLength)
      .Method("Clear", &Ruler::Clear)
      .Method("GetCurLength", &Distance::GetCurLength)
      .Method("GetCurGroundLength", &Distance::GetCurGroundLength)
      .Method("GetTotalLength", &Distance::GetTotalLength)
      .Method("GetTotalGroundLength", &Distance::GetTotalGroundLength);
}

void KyARulerArea::Declare(Names& names) {
  DeclareSettings(names);
  names.Method("GetArea", &KyC::KyRulerArea::GetArea);
}

void KyARulerHeight::Declare(Names& names) {
  DeclareSettings(names);
  names.Method("GetHeight", &KyC::KyRulerHeight::GetHeight);
}
