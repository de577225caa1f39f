#pragma once

#include "engine/feature/styles/entity_style.h"
#include "plugin/styles/style.h"

class KyAEntityStyle3DAPI : public Wrapper<KyAEntityStyle3DAPI, KyC::KyEntityStyle3D, KyAStyle3DAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);

  // One that a script creates holds no style.
  explicit KyAEntityStyle3DAPI(FB::BrowserHostPtr host) : Wrapper(std::move(host), Held()) {}
};

template <>
struct FB::Marshal<KyC::KyEntityStyle3D*> : MarshalPointer<KyAEntityStyle3DAPI> {};
