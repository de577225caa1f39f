/*
 * Publishes particle effectors to scripts: the base wrapper declares the naming, timing and
 * copying that the kinds share, and the others add their own settings. Several engine setters take
 * all their values at once, so a property for one part reads the rest back and passes it in again.
 * WrapParticleEffector chooses the wrapper class when an effector is handed to a script.
 */
#include "plugin/particles/particle_effectors.h"

#include "plugin/binding/text.h"
#include "plugin/values/point2d.h"
#include "plugin/values/point3d.h"

namespace {

using Effector = KyC::KyParticleEffector;
using Color = KyC::KyColorParticleEffector;
using Move = KyC::KyMoveParticleEffector;

// Script points carry doubles and the engine setters take floats. The value must lie within
// float's range, and it may be rounded: 0.1 becomes about 0.1000000015.
float Narrow(double value) { return static_cast<float>(value); }

}  // namespace

void KyAParticleEffectorAPI::Declare(Names& names) {
  // CopyEffector takes the effector to read first and the one to overwrite second, so a.Copy(b)
  // changes a and leaves b, which is const, as it was.
  names.Method("Clone", &Effector::Clone)
      .Method("Copy",
              [](Effector& effector, const Effector& other) { Effector::CopyEffector(&other, &effector); })
      .WriteIgnored("Type", &Effector::GetType)
      .Property("Name", &Effector::GetName, &Effector::SetName)
      .Property("StartTime", &Effector::GetStartTime, &Effector::SetStartTime)
      .Property("EndTime", &Effector::GetEndTime, &Effector::SetEndTime)
      .Property("StartTimeType", &Effector::GetStartTimeType, &Effector::SetStartTimeType)
      .Property("EndTimeType", &Effector::GetEndTimeType, &Effector::SetEndTimeType);
}

void KyAColorParticleEffectorAPI::Declare(Names& names) {
  // The engine keeps one colour with four parts, which scripts see as a point, with red, green and
  // blue as x, y and z, and a separate alpha.
  names.Method("SetColorChanged1", &Color::SetColorChanged)
      .Property(
          "ColorChanged",
          [](Color& effector) {
            const KyC::KyColor3& color = effector.GetColorChanged();
            return KyC::KyPoint3d{color.red, color.green, color.blue};
          },
          [](Color& effector, const KyC::KyPoint3d& rgb) {
            // Alpha is read back so that writing the colour keeps it: with alpha 0.5, writing (1,
            // 0, 0) calls SetColorChanged(1, 0, 0, 0.5).
            effector.SetColorChanged(Narrow(rgb.x), Narrow(rgb.y), Narrow(rgb.z),
                                     effector.GetColorChanged().alpha);
          })
      .Property(
          "AlphaChanged", [](Color& effector) { return effector.GetColorChanged().alpha; },
          [](Color& effector, float alpha) {
            // The reverse case: the three colour parts are passed back as they are and alpha alone
            // is replaced.
            const KyC::KyColor3& color = effector.GetColorChanged();
            effector.SetColorChanged(color.red, color.green, color.blue, alpha);
          });
}

void KyAScaleParticleEffectorAPI::Declare(Names& names) {
  using Scale = KyC::KyScaleParticleEffector;
  names.Method("SetScale1", &Scale::SetScale)
      .Property("Scale", &Scale::GetScale, [](Scale& effector, const KyC::KyPoint2d& scale) {
        effector.SetScale(Narrow(scale.x), Narrow(scale.y));
      });
}

void KyARotParticleEffectorAPI::Declare(Names& names) {
  using Rot = KyC::KyRotParticleEffector;
  names.Property("Rotation", &Rot::GetDRotation, &Rot::SetRotation);
}

void KyAMoveParticleEffectorAPI::Declare(Names& names) {
  // SetAcc is overloaded on one or two floats, and the pair is always set together. Each property
  // therefore supplies the other end from the effector: with start 2 and end 5, writing 3 to
  // StartAcceleration calls SetAcc(3, 5).
  names.Method("SetAcceleration1", FB::Overload<float>(&Move::SetAcc))
      .Method("SetAcceleration2", FB::Overload<float, float>(&Move::SetAcc))
      .Property("StartAcceleration", &Move::GetAccStart,
                [](Move& effector, float start) { effector.SetAcc(start, effector.GetAccEnd()); })
      .Property("EndAcceleration", &Move::GetAccEnd,
                [](Move& effector, float end) { effector.SetAcc(effector.GetAccStart(), end); })
      .Property("AngleXZ", &Move::GetDAngleXZ, &Move::SetAngleXZ)
      .Property("AngleXY", &Move::GetDAngleXY, &Move::SetAngleXY);
}

void KyAIncreaseSizeParticleEffectorAPI::Declare(Names& names) {
  using Increase = KyC::KyIncreseSizeParticleEffector;
  // The method takes the engine's separate arguments, while the property takes both as one point,
  // x first.
  names.Method("SetIncreasePerSecond1", &Increase::SetIncreasePerSecond)
      .Property("IncreasePerSecond", &Increase::GetIncreasePerSecond,
                [](Increase& effector, const KyC::KyPoint2d& increase) {
                  effector.SetIncreasePerSecond(Narrow(increase.x), Narrow(increase.y));
                });
}

FB::JSAPIPtr WrapParticleEffector(const FB::BrowserHostPtr& host, Holder<Effector> effector) {
  // A new kind of effector has to be added here as well as declared in the header. Kinds without
  // names of their own are listed too, so that they get their own wrapper class.
  return WrapByKind<KyAColorParticleEffectorAPI, KyAScaleParticleEffectorAPI, KyARotParticleEffectorAPI,
                    KyAMoveParticleEffectorAPI, KyACentripParticleEffectorAPI, KyAPathParticleEffectorAPI,
                    KyAIncreaseSizeParticleEffectorAPI, KyADeflectorPlaneParticleEffectorAPI>(
      host, std::move(effector));
}
