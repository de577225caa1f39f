/*
 * Publishes particle emitters to scripts. The base wrapper carries the large common set: motion,
 * life, size, colour, emission and the lists of effectors and random colours. The shape wrappers
 * add just their dimensions, each building on a simpler shape. Effectors cross between script and
 * engine here, so the header with their Marshal specialisation has to be included before the
 * bindings that use it.
 */
#include "plugin/particles/particle_emitters.h"

#include "plugin/binding/text.h"
#include "plugin/particles/particle_effectors.h"
#include "plugin/values/color.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

namespace {

using Emitter = KyC::KyParticleEmitter;
using Point = KyC::KyPointParticleEmitter;

// Sizes are floats in the engine.
template <void (Emitter::*kSet)(float, float)>
void SetPair(Emitter& emitter, const KyC::KyPoint2d& pair) {
  (emitter.*kSet)(static_cast<float>(pair.x), static_cast<float>(pair.y));
}

// Holds the methods of the base emitter, apart from its properties. It is a free function, so it
// has to spell out the Names type that the wrapper class knows by its short name.
void DeclareLists(FB::Names<KyAParticleEmitterAPI>& names) {
  // The script names AddEffector and InsertEffectorAt lead to AddEffectorCopy and
  // InsertEffectorCopyAt, so a search for the script name alone does not find the engine method.
  // Copy hands CopyEmitter the other emitter first, as the one to read, and the bound emitter
  // second, as the one to overwrite.
  names.Method("SetSizeFix1", &Emitter::SetSizeFix)
      .Method("SetSizeRnd1", &Emitter::SetSizeRnd)
      .Method("AddToRndColorTable", &Emitter::AddToRndColorTable)
      .Method("InsertAtRndColorTable", &Emitter::InsertAtRndColorTable)
      .Method("RemoveAtRndColorTable", &Emitter::RemoveAtRndColorTable)
      .Method("GetAtRndColorTable", &Emitter::GetAtRndColorTable)
      .Method("ClearRndColorTable", &Emitter::ClearRndColorTable)
      .Method("AddEffector", &Emitter::AddEffectorCopy)
      .Method("InsertEffectorAt", &Emitter::InsertEffectorCopyAt)
      .Method("RemoveEffectorByName", &Emitter::RemoveEffectorByName)
      .Method("RemoveEffectorAt", &Emitter::RemoveEffectorAt)
      .Method("RemoveAllEffectors", &Emitter::RemoveAllEffectors)
      .Method("GetEffectorAt", &Emitter::GetEffectorAt)
      .Method("GetEffectorByName", &Emitter::GetEffectorByName)
      .Method("GetEffectorCount", &Emitter::GetEffectorCount)
      .Method("Clone", &Emitter::Clone)
      .Method("Copy", [](Emitter& emitter, const Emitter& other) { Emitter::CopyEmitter(&other, &emitter); });
}

}  // namespace

void KyAParticleEmitterAPI::Declare(Names& names) {
  // Methods are declared first, then the properties below, on the same names object; together they
  // make up the base set that the shape wrappers extend.
  DeclareLists(names);
  // Shared by the four flag properties near the end of the chain. The numeric, colour and text
  // properties are declared without it.
  const FB::WhenAbsent yes(true);
  // The texture path belongs to the emitter's material, so both lambdas go through GetMaterial.
  // SizeFix and SizeRnd are written through SetPair, which splits a point into two floats: (2, 3)
  // becomes SetSizeFix(2.0f, 3.0f). The methods SetSizeFix1 and SetSizeRnd1 reach the same setters
  // with separate arguments. The flags keep their Is prefix as script names, although their
  // setters lack it, as with IsLumAdded and SetLumAdded.
  names.WriteIgnored("Type", &Emitter::GetType)
      .Property(
          "TexturePath", [](Emitter& emitter) { return emitter.GetMaterial()->GetTexPath(); },
          [](Emitter& emitter, const KyC::KyString& path) { emitter.GetMaterial()->SetTexPath(path); })
      .Property("Name", &Emitter::GetName, &Emitter::SetName)
      .Property("VelFix", &Emitter::GetVelFix, &Emitter::SetVelFix)
      .Property("VelRnd", &Emitter::GetVelRnd, &Emitter::SetVelRnd)
      .Property("AccFix", &Emitter::GetAccFix, &Emitter::SetAccFix)
      .Property("AccRnd", &Emitter::GetAccRnd, &Emitter::SetAccRnd)
      .Property("AngleXZFix", &Emitter::GetAngleXZFix, &Emitter::SetAngleXZFix)
      .Property("AngleXZRnd", &Emitter::GetAngleXZRnd, &Emitter::SetAngleXZRnd)
      .Property("AngleXYFix", &Emitter::GetAngleXYFix, &Emitter::SetAngleXYFix)
      .Property("AngleXYRnd", &Emitter::GetAngleXYRnd, &Emitter::SetAngleXYRnd)
      .Property("RotFix", &Emitter::GetRotFix, &Emitter::SetRotFix)
      .Property("RotRnd", &Emitter::GetRotRnd, &Emitter::SetRotRnd)
      .Property("RotVelFix", &Emitter::GetRotVelFix, &Emitter::SetRotVelFix)
      .Property("RotVelRnd", &Emitter::GetRotVelRnd, &Emitter::SetRotVelRnd)
      .Property("LifeFix", &Emitter::GetLifeFix, &Emitter::SetLifeFix)
      .Property("LifeRnd", &Emitter::GetLifeRnd, &Emitter::SetLifeRnd)
      .Property("SizeFix", &Emitter::GetSizeFix, &SetPair<&Emitter::SetSizeFix>)
      .Property("SizeRnd", &Emitter::GetSizeRnd, &SetPair<&Emitter::SetSizeRnd>)
      .Property("EmitRotation", &Emitter::GetEmitRotation, &Emitter::SetEmitRotation)
      .Property("EmitScale", &Emitter::GetEmitScale, &Emitter::SetEmitScale)
      .Property("ColorRndStart", &Emitter::GetColorRndStart, &Emitter::SetColorRndStart)
      .Property("ColorRndEnd", &Emitter::GetColorRndEnd, &Emitter::SetColorRndEnd)
      .Property("InitCount", &Emitter::GetInitCount, &Emitter::SetInitCount)
      .Property("MaxCount", &Emitter::GetMaxCount, &Emitter::SetMaxCount)
      .Property("EmitPerSec", &Emitter::GetEmitPerSec, &Emitter::SetEmitPerSec)
      .Property("GravityAcc", &Emitter::GetGravityAcc, &Emitter::SetGravityAcc)
      .Property("StartEmitTime", &Emitter::GetStartEmitTime, &Emitter::SetStartEmitTime)
      .Property("EndEmitTime", &Emitter::GetEndEmitTime, &Emitter::SetEndEmitTime)
      .Property("IsLumAdded", &Emitter::IsLumAdded, &Emitter::SetLumAdded, yes)
      .Property("IsParticleIndepend", &Emitter::IsParticleIndepend, &Emitter::SetParticleIndepend, yes)
      .Property("IsRndColorPart", &Emitter::IsRndColorPart, &Emitter::SetRndColorPart, yes)
      .Property("IsUseRndColorTable", &Emitter::IsUseRndColorTable, &Emitter::SetUseRndColorTable, yes)
      .Property("BillboardType", &Emitter::GetBillboardType, &Emitter::SetBillboardType);
}

void KyAPointParticleEmitterAPI::Declare(Names& names) {
  // Both names end in SetPosition; the parameter list given to Overload decides between three
  // separate doubles and one KyPoint3d.
  names.Method("SetPosition1", FB::Overload<double, double, double>(&Point::SetPosition))
      .Property("Position", &Point::GetPosition, FB::Overload<const KyC::KyPoint3d&>(&Point::SetPosition));
}

void KyARectParticleEmitterAPI::Declare(Names& names) {
  using Rect = KyC::KyRectParticleEmitter;
  // Position is not repeated, since this wrapper builds on the point emitter's.
  names.Property("Length", &Rect::GetLength, &Rect::SetLength)
      .Property("Width", &Rect::GetWidth, &Rect::SetWidth);
}

void KyABoxParticleEmitterAPI::Declare(Names& names) {
  using Box = KyC::KyBoxParticleEmitter;
  // A box is a rectangle with a height: Length and Width come from the rectangle wrapper and
  // Position from the point wrapper beneath it.
  names.Property("Height", &Box::GetHeight, &Box::SetHeight);
}

void KyARingParticleEmitterAPI::Declare(Names& names) {
  using Ring = KyC::KyRingParticleEmitter;
  // The sphere wrapper builds on this one and declares nothing itself, so a name added or removed
  // here changes spheres as well.
  names.Property("OuterRadius", &Ring::GetOuterRadius, &Ring::SetOuterRadius)
      .Property("InnerRadius", &Ring::GetInnerRadius, &Ring::SetInnerRadius)
      .Property("StartAngle", &Ring::GetStartAngle, &Ring::SetStartAngle)
      .Property("EndAngle", &Ring::GetEndAngle, &Ring::SetEndAngle);
}

FB::JSAPIPtr WrapParticleEmitter(const FB::BrowserHostPtr& host, Holder<Emitter> emitter) {
  // The list holds base wrappers beside those derived from them. A box has to come out as
  // KyABoxParticleEmitterAPI, not as KyARectParticleEmitterAPI, or scripts would lose Height. A
  // new shape needs an entry here.
  return WrapByKind<KyAPointParticleEmitterAPI, KyARectParticleEmitterAPI, KyABoxParticleEmitterAPI,
                    KyARingParticleEmitterAPI, KyASphereParticleEmitterAPI>(host, std::move(emitter));
}
