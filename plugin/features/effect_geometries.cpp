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

void KyAGeoFountainAPI::Declare(Names& names) {
  using Fountain = KyC::KyGeoFountain;
  names.Property("Steps", &Fountain::GetSteps, &Fountain::SetSteps)
      .Property("RaysPerStep", &Fountain::GetRaysPerStep, &Fountain::SetRaysPerStep)
      .Property("DropsPerRay", &Fountain::GetDropsPerRay, &Fountain::SetDropsPerRay)
      .Property("DropColor", &Fountain::GetPointColor, &Fountain::SetPointColor)
      .Property("DropSize", &Fountain::GetPointSize, &Fountain::SetPointSize)
      .Property("AngleOfDeepestStep", &Fountain::GetAngleOfDeepestStep, &Fountain::SetAngleOfDeepestStep)
      .Property("AccFactor", &Fountain::GetAccFactor, &Fountain::SetAccFactor)
      .Property("DropImage", &Fountain::GetDropImage, &Fountain::SetDropImage);
}
