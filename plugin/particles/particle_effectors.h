/*
 * Declares a script wrapper for each of eight kinds of particle effector, all on top of
 * KyAParticleEffectorAPI. The wrapper classes stay free of state and differ in the engine class
 * they hold and in the names they declare. Engine pointers of the base type pass through
 * WrapParticleEffector on their way to a script, which settles the kind at run time.
 */
#pragma once

#include "engine/feature/particles/particle_effector.h"
#include "plugin/binding/marshal_objects.h"

class KyAParticleEffectorAPI : public Wrapper<KyAParticleEffectorAPI, KyC::KyParticleEffector> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAColorParticleEffectorAPI
    : public Wrapper<KyAColorParticleEffectorAPI, KyC::KyColorParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAScaleParticleEffectorAPI
    : public Wrapper<KyAScaleParticleEffectorAPI, KyC::KyScaleParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARotParticleEffectorAPI
    : public Wrapper<KyARotParticleEffectorAPI, KyC::KyRotParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAMoveParticleEffectorAPI
    : public Wrapper<KyAMoveParticleEffectorAPI, KyC::KyMoveParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Declares no names of its own, so scripts get just the common effector names on it.
class KyACentripParticleEffectorAPI
    : public Wrapper<KyACentripParticleEffectorAPI, KyC::KyCentripParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

class KyAPathParticleEffectorAPI
    : public Wrapper<KyAPathParticleEffectorAPI, KyC::KyPathParticleEffector, KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

// The engine spells its class KyIncreseSizeParticleEffector; the wrapper's spelling differs, and
// neither can be swapped for the other.
class KyAIncreaseSizeParticleEffectorAPI
    : public Wrapper<KyAIncreaseSizeParticleEffectorAPI, KyC::KyIncreseSizeParticleEffector,
                     KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Like the centrip and path wrappers, this is a distinct type with an empty Declare: the kind
// stays distinguishable although it adds no settings.
class KyADeflectorPlaneParticleEffectorAPI
    : public Wrapper<KyADeflectorPlaneParticleEffectorAPI, KyC::KyDeflectorPlaneParticleEffector,
                     KyAParticleEffectorAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

// A wrapper of the effector's own kind.
FB::JSAPIPtr WrapParticleEffector(const FB::BrowserHostPtr& host, Holder<KyC::KyParticleEffector> effector);

// Names the base wrapper for the type and WrapParticleEffector for the making, so engine methods
// that return a plain KyParticleEffector* need no wrapping code of their own.
template <>
struct FB::Marshal<KyC::KyParticleEffector*> : MarshalPointer<KyAParticleEffectorAPI, &WrapParticleEffector> {
};
