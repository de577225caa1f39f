/*
 * Lets scripts read and set whether the atmosphere is visible and whether it uses shaders.
 */
#include "plugin/scene/atmosphere.h"

void KyAAtmosphereAPI::Declare(Names& names) {
  using Atmosphere = KyC::KyAtmosphere;
  names.Property("Visible", &Atmosphere::IsVisible, &Atmosphere::SetVisible)
      .Property("ShaderUsing", &Atmosphere::IsShaderUsed, &Atmosphere::SetShaderUsed);
}
