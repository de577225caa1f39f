/*
 * Declares the script wrappers of particle emitters as a small tree. Point emitters extend the
 * common base, rectangles and rings extend points, boxes extend rectangles, and spheres extend
 * rings. A name declared for one shape thus also serves the shapes built on it.
 */
#pragma once

#include "engine/feature/particles/particle_emitter.h"
#include "plugin/binding/marshal_objects.h"

class KyAParticleEmitterAPI : public Wrapper<KyAParticleEmitterAPI, KyC::KyParticleEmitter> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyAPointParticleEmitterAPI
    : public Wrapper<KyAPointParticleEmitterAPI, KyC::KyPointParticleEmitter, KyAParticleEmitterAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARectParticleEmitterAPI
    : public Wrapper<KyARectParticleEmitterAPI, KyC::KyRectParticleEmitter, KyAPointParticleEmitterAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyABoxParticleEmitterAPI
    : public Wrapper<KyABoxParticleEmitterAPI, KyC::KyBoxParticleEmitter, KyARectParticleEmitterAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

class KyARingParticleEmitterAPI
    : public Wrapper<KyARingParticleEmitterAPI, KyC::KyRingParticleEmitter, KyAPointParticleEmitterAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names& names);
};

// Adds no names: a sphere is set up with the ring's radii and angles and the point's position.
class KyASphereParticleEmitterAPI
    : public Wrapper<KyASphereParticleEmitterAPI, KyC::KySphereParticleEmitter, KyARingParticleEmitterAPI> {
 public:
  using Wrapper::Wrapper;
  static void Declare(Names&) {}
};

// A wrapper of the emitter's own kind.
FB::JSAPIPtr WrapParticleEmitter(const FB::BrowserHostPtr& host, Holder<KyC::KyParticleEmitter> emitter);

// Ties the base pointer type to WrapParticleEmitter, so an emitter returned as KyParticleEmitter*
// still reaches the script with the names of its shape.
template <>
struct FB::Marshal<KyC::KyParticleEmitter*> : MarshalPointer<KyAParticleEmitterAPI, &WrapParticleEmitter> {};
