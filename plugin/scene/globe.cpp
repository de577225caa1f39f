#include "plugin/scene/globe.h"

void KyAGlobeAPI::Declare(Names& names) {
  DeclareFlights(names);
  DeclareCameraSettings(names);
  DeclarePicking(names);
}
