#pragma once

#include "engine/render/sky/atmosphere.h"
#include "plugin/binding/marshal_objects.h"

// Borrows the scene's air.
class KyAAtmosphereAPI : public Wrapper<KyAAtmosphereAPI, KyC::KyAtmosphere> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// The scene owns its air outright, so a wrapper only borrows it.
template <>
struct FB::Marshal<KyC::KyAtmosphere*> {
  static constexpr ScriptType kType = Marshal<boost::shared_ptr<KyAAtmosphereAPI>>::kType;
  static variant Write(KyC::KyAtmosphere* atmosphere, const BrowserHostPtr& host) {
    if (!atmosphere) return FB::variant();
    return WrapAs<KyAAtmosphereAPI>(host, KyAAtmosphereAPI::Held::Borrow(atmosphere));
  }
};
