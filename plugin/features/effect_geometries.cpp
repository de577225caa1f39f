#include "plugin/features/effect_geometries.h"

#include "plugin/binding/text.h"
#include "plugin/particles/particle_emitters.h"
#include "plugin/values/color.h"

void KyAGeoParticleAPI::Declare(Names& names) {
  using Particle = KyC::KyGeoFXParticle;
  names.Method("AddEmitter", &Particle::AddEmitterCopy)
      .Method("InsertEmitterAt", &Particle::InsertEmitterCopyAt)
      .Method("RemoveEmitterByName", &Particle::RemoveEmitterByName)
      .Method("RemoveEmitterAt", &Particle::RemoveEmitterAt)
      .Method("RemoveAllEmitters", &Particle::RemoveAllEmitter)
      .Method("GetEmitterAt", &Particle::GetEmitterAt)
      .Method("GetEmitterByName", &Particle::GetEmitterByName)
      .Method("GetEmitterCount", &Particle::GetEmitterCount);
}

namespace {

using Fountain = KyC::KyGeoFountain;

// Scripts pass doubles, which the fountain keeps as floats.
template <float (Fountain::*kGet)() const, void (Fountain::*kSet)(float)>
struct Widened {
  static double Get(Fountain& fountain) { return (fountain.*kGet)(); }
  static void Set(Fountain& fountain, double value) { (fountain.*kSet)(static_cast<float>(value)); }
};

}  // namespace

void KyAGeoFountainAPI::Declare(Names& names) {
  using Size = Widened<&Fountain::GetPointSize, &Fountain::SetPointSize>;
  using Angle = Widened<&Fountain::GetAngleOfDeepestStep, &Fountain::SetAngleOfDeepestStep>;
  using Factor = Widened<&Fountain::GetAccFactor, &Fountain::SetAccFactor>;
  names.Property("Steps", &Fountain::GetSteps, &Fountain::SetSteps)
      .Property("RaysPerStep", &Fountain::GetRaysPerStep, &Fountain::SetRaysPerStep)
      .Property("DropsPerRay", &Fountain::GetDropsPerRay, &Fountain::SetDropsPerRay)
      .Property("DropColor", &Fountain::GetPointColor, &Fountain::SetPointColor)
      .Property("DropSize", &Size::Get, &Size::Set)
      .Property("AngleOfDeepestStep", &Angle::Get, &Angle::Set)
      .Property("AccFactor", &Factor::Get, &Factor::Set)
      .Property("DropImage", &Fountain::GetDropImage, &Fountain::SetDropImage);
}
