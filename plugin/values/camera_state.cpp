#include "plugin/values/camera_state.h"

void KyACameraStateAPI::Declare(Names& names) {
  using State = KyC::KyCameraState;
  names.Field("Tilt", &State::tilt)
      .Field("Heading", &State::heading)
      .Field("Longitude", &State::longitude)
      .Field("Latitude", &State::latitude)
      .Field("Altitude", &State::altitude)
      .Field("AltitudeMode", &State::altitudeMode)
      .Field("Distance", &State::distance);
}
