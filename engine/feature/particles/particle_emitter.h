#pragma once

#include <glm/mat3x3.hpp>

#include <optional>
#include <vector>

#include "engine/feature/particles/particle_effector.h"

namespace KyC {

// What a particle's picture is made of.
class KyFXMaterial : public KyRecord<KyFXMaterial> {
 public:
  // An image file; empty for the engine's own soft spot.
  const KyString& GetTexPath() const { return texPath_; }
  void SetTexPath(const KyString& value) { Change(texPath_, value); }

  static void Fields(auto&& visit) { visit("texPath", &KyFXMaterial::texPath_); }

 private:
  KyString texPath_;
};

// How the pictures of particles face.
enum class KyEBillboardType {
  kFaceCamera = 0,  // square to the line of sight
  kUpright = 1,     // standing, and turned about the up axis toward the eye
  kFlat = 2,        // lying level
};

// Where the particles of an effect are born and how each one starts. Lengths are metres and angles degrees,
// in the space east, north and up of the geometry; a value that is given as Fix and Rnd is Fix plus a uniform
// share of plus or minus Rnd. A particle leaves with the heading AngleXZ (anticlockwise from east) and the
// elevation AngleXY (up from level). Emission runs from StartEmitTime to EndEmitTime, in seconds from the
// start of play, or on for ever when EndEmitTime is not after StartEmitTime.
class KyParticleEmitter : public KyTracked {
 public:
  using Family = KyParticleEmitter;
  enum class Type { kPoint = 1, kRect = 2, kBox = 3, kRing = 4, kSphere = 5 };

  KyParticleEmitter();

  // Null for a number that is no kind's.
  static std::unique_ptr<KyParticleEmitter> Create(Type type);
  // A new copy; null for null.
  static std::unique_ptr<KyParticleEmitter> CopyEmitter(const KyParticleEmitter* emitter);
  // Copies the settings of `source` into `target`: all of them if both are of one kind, else those that every
  // emitter has. Answers whether both were given.
  static bool CopyEmitter(const KyParticleEmitter* source, KyParticleEmitter* target);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyParticleEmitter> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;

  // A place in the emitting region, before EmitScale and EmitRotation.
  virtual glm::vec3 GetRandPos(KyParticleRandom& random) const = 0;
  // A newborn particle.
  void InitParticle(KyParticle& particle, KyParticleRandom& random) const;
  // Lets `seconds` pass for a living particle.
  void UpdateParticle(KyParticle& particle, float seconds) const;
  // Whether it emits at that time of play.
  bool IsEmittingAt(double seconds) const;
  // Whether it will emit at that time of play or later.
  bool WillEmitAfter(double seconds) const;

  // Never null.
  KyFXMaterial* GetMaterial() const;
  const KyString& GetName() const { return name_; }
  void SetName(const KyString& value) { Change(name_, value); }

  void AddToRndColorTable(const KyColor3& color);
  // An index outside the table changes nothing, and reads as nothing.
  void InsertAtRndColorTable(int index, const KyColor3& color);
  void RemoveAtRndColorTable(int index);
  std::optional<KyColor3> GetAtRndColorTable(int index) const;
  void ClearRndColorTable();
  int GetRndColorTableCount() const { return static_cast<int>(rndColorTable_.size()); }

  // The emitter keeps copies. An index outside the list changes nothing, and reads as null.
  void AddEffectorCopy(const KyParticleEffector& effector);
  void InsertEffectorCopyAt(int index, const KyParticleEffector& effector);
  void RemoveEffectorByName(const KyString& name);
  void RemoveEffectorAt(int index);
  void RemoveAllEffectors();
  KyParticleEffector* GetEffectorAt(int index) const;
  KyParticleEffector* GetEffectorByName(const KyString& name) const;
  int GetEffectorCount() const { return static_cast<int>(effectors_.Items().size()); }

  float GetVelFix() const { return velFix_; }
  void SetVelFix(float value) { Change(velFix_, value); }
  float GetVelRnd() const { return velRnd_; }
  void SetVelRnd(float value) { Change(velRnd_, value); }
  float GetAccFix() const { return accFix_; }
  void SetAccFix(float value) { Change(accFix_, value); }
  float GetAccRnd() const { return accRnd_; }
  void SetAccRnd(float value) { Change(accRnd_, value); }
  float GetAngleXZFix() const { return angleXZFix_; }
  void SetAngleXZFix(float value) { Change(angleXZFix_, value); }
  float GetAngleXZRnd() const { return angleXZRnd_; }
  void SetAngleXZRnd(float value) { Change(angleXZRnd_, value); }
  float GetAngleXYFix() const { return angleXYFix_; }
  void SetAngleXYFix(float value) { Change(angleXYFix_, value); }
  float GetAngleXYRnd() const { return angleXYRnd_; }
  void SetAngleXYRnd(float value) { Change(angleXYRnd_, value); }
  float GetRotFix() const { return rotFix_; }
  void SetRotFix(float value) { Change(rotFix_, value); }
  float GetRotRnd() const { return rotRnd_; }
  void SetRotRnd(float value) { Change(rotRnd_, value); }
  float GetRotVelFix() const { return rotVelFix_; }
  void SetRotVelFix(float value) { Change(rotVelFix_, value); }
  float GetRotVelRnd() const { return rotVelRnd_; }
  void SetRotVelRnd(float value) { Change(rotVelRnd_, value); }
  float GetLifeFix() const { return lifeFix_; }
  void SetLifeFix(float value) { Change(lifeFix_, value); }
  float GetLifeRnd() const { return lifeRnd_; }
  void SetLifeRnd(float value) { Change(lifeRnd_, value); }
  // Width and height.
  KyPoint2d GetSizeFix() const { return {sizeFixX_, sizeFixY_}; }
  void SetSizeFix(float x, float y) {
    Change(sizeFixX_, x);
    Change(sizeFixY_, y);
  }
  KyPoint2d GetSizeRnd() const { return {sizeRndX_, sizeRndY_}; }
  void SetSizeRnd(float x, float y) {
    Change(sizeRndX_, x);
    Change(sizeRndY_, y);
  }
  // Degrees about east, north and up, turning the region and the directions of launch.
  const KyPoint3d& GetEmitRotation() const { return emitRotation_; }
  void SetEmitRotation(const KyPoint3d& value) { Change(emitRotation_, value); }
  // Stretches the region along east, north and up.
  const KyPoint3d& GetEmitScale() const { return emitScale_; }
  void SetEmitScale(const KyPoint3d& value) { Change(emitScale_, value); }
  // A particle's colour lies between these where IsRndColorPart; else it is the start colour.
  const KyColor3& GetColorRndStart() const { return colorRndStart_; }
  void SetColorRndStart(const KyColor3& value) { Change(colorRndStart_, value); }
  const KyColor3& GetColorRndEnd() const { return colorRndEnd_; }
  void SetColorRndEnd(const KyColor3& value) { Change(colorRndEnd_, value); }
  // Born when emission starts.
  int GetInitCount() const { return initCount_; }
  void SetInitCount(int value) { Change(initCount_, value); }
  // Alive at once, at most.
  int GetMaxCount() const { return maxCount_; }
  void SetMaxCount(int value) { Change(maxCount_, value); }
  float GetEmitPerSec() const { return emitPerSec_; }
  void SetEmitPerSec(float value) { Change(emitPerSec_, value); }
  // Metres a second squared, downward.
  float GetGravityAcc() const { return gravityAcc_; }
  void SetGravityAcc(float value) { Change(gravityAcc_, value); }
  float GetStartEmitTime() const { return startEmitTime_; }
  void SetStartEmitTime(float value) { Change(startEmitTime_, value); }
  float GetEndEmitTime() const { return endEmitTime_; }
  void SetEndEmitTime(float value) { Change(endEmitTime_, value); }
  // Colours add up where particles overlap, as light does.
  bool IsLumAdded() const { return lumAdded_; }
  void SetLumAdded(bool value) { Change(lumAdded_, value); }
  // Born particles stay where they are in the world when the geometry moves; else they move with it.
  bool IsParticleIndepend() const { return particleIndepend_; }
  void SetParticleIndepend(bool value) { Change(particleIndepend_, value); }
  bool IsRndColorPart() const { return rndColorPart_; }
  void SetRndColorPart(bool value) { Change(rndColorPart_, value); }
  // Each particle takes a colour of the table at random, where it has any.
  bool IsUseRndColorTable() const { return useRndColorTable_; }
  void SetUseRndColorTable(bool value) { Change(useRndColorTable_, value); }
  KyEBillboardType GetBillboardType() const { return billboardType_; }
  void SetBillboardType(KyEBillboardType value) { Change(billboardType_, value); }

  static void Fields(auto&& visit) {
    visit("name", &KyParticleEmitter::name_);
    visit("material", &KyParticleEmitter::material_);
    visit("velFix", &KyParticleEmitter::velFix_);
    visit("velRnd", &KyParticleEmitter::velRnd_);
    visit("accFix", &KyParticleEmitter::accFix_);
    visit("accRnd", &KyParticleEmitter::accRnd_);
    visit("angleXZFix", &KyParticleEmitter::angleXZFix_);
    visit("angleXZRnd", &KyParticleEmitter::angleXZRnd_);
    visit("angleXYFix", &KyParticleEmitter::angleXYFix_);
    visit("angleXYRnd", &KyParticleEmitter::angleXYRnd_);
    visit("rotFix", &KyParticleEmitter::rotFix_);
    visit("rotRnd", &KyParticleEmitter::rotRnd_);
    visit("rotVelFix", &KyParticleEmitter::rotVelFix_);
    visit("rotVelRnd", &KyParticleEmitter::rotVelRnd_);
    visit("lifeFix", &KyParticleEmitter::lifeFix_);
    visit("lifeRnd", &KyParticleEmitter::lifeRnd_);
    visit("sizeFixX", &KyParticleEmitter::sizeFixX_);
    visit("sizeFixY", &KyParticleEmitter::sizeFixY_);
    visit("sizeRndX", &KyParticleEmitter::sizeRndX_);
    visit("sizeRndY", &KyParticleEmitter::sizeRndY_);
    visit("emitRotation", &KyParticleEmitter::emitRotation_);
    visit("emitScale", &KyParticleEmitter::emitScale_);
    visit("colorRndStart", &KyParticleEmitter::colorRndStart_);
    visit("colorRndEnd", &KyParticleEmitter::colorRndEnd_);
    visit("initCount", &KyParticleEmitter::initCount_);
    visit("maxCount", &KyParticleEmitter::maxCount_);
    visit("emitPerSec", &KyParticleEmitter::emitPerSec_);
    visit("gravityAcc", &KyParticleEmitter::gravityAcc_);
    visit("startEmitTime", &KyParticleEmitter::startEmitTime_);
    visit("endEmitTime", &KyParticleEmitter::endEmitTime_);
    visit("lumAdded", &KyParticleEmitter::lumAdded_);
    visit("particleIndepend", &KyParticleEmitter::particleIndepend_);
    visit("rndColorPart", &KyParticleEmitter::rndColorPart_);
    visit("useRndColorTable", &KyParticleEmitter::useRndColorTable_);
    visit("billboardType", &KyParticleEmitter::billboardType_);
    visit("rndColorTable", &KyParticleEmitter::rndColorTable_);
    visit("effectors", &KyParticleEmitter::effectors_);
  }

 private:
  KyColor3 BirthColor(KyParticleRandom& random) const;
  // The emitter's rotation, about the middle of the region.
  glm::mat3 EmitTurn() const;

  KyString name_;
  // A file may give none, and a read then makes the default.
  mutable KyPart<KyFXMaterial> material_;
  float velFix_ = 2;
  float velRnd_ = 0.5f;
  float accFix_ = 0;
  float accRnd_ = 0;
  float angleXZFix_ = 0;
  float angleXZRnd_ = 180;
  float angleXYFix_ = 90;
  float angleXYRnd_ = 15;
  float rotFix_ = 0;
  float rotRnd_ = 180;
  float rotVelFix_ = 0;
  float rotVelRnd_ = 30;
  float lifeFix_ = 2;
  float lifeRnd_ = 0.5f;
  float sizeFixX_ = 1;
  float sizeFixY_ = 1;
  float sizeRndX_ = 0.2f;
  float sizeRndY_ = 0.2f;
  KyPoint3d emitRotation_;
  KyPoint3d emitScale_{1, 1, 1};
  KyColor3 colorRndStart_;
  KyColor3 colorRndEnd_;
  int initCount_ = 0;
  int maxCount_ = 500;
  float emitPerSec_ = 50;
  float gravityAcc_ = 0;
  float startEmitTime_ = 0;
  float endEmitTime_ = 0;
  bool lumAdded_ = false;
  bool particleIndepend_ = false;
  bool rndColorPart_ = false;
  bool useRndColorTable_ = false;
  KyEBillboardType billboardType_ = KyEBillboardType::kFaceCamera;
  std::vector<KyColor3> rndColorTable_;
  KyPartList<KyParticleEffector> effectors_;
};

// Emits from one place.
class KyPointParticleEmitter
    : public KyKind<KyPointParticleEmitter, KyParticleEmitter, KyParticleEmitter::Type::kPoint> {
 public:
  glm::vec3 GetRandPos(KyParticleRandom& random) const override;

  // Metres east, north and up of the geometry: the middle of the region.
  const KyPoint3d& GetPosition() const { return position_; }
  void SetPosition(const KyPoint3d& value) { Change(position_, value); }
  void SetPosition(double x, double y, double z) { SetPosition({x, y, z}); }

  static void Fields(auto&& visit) {
    KyParticleEmitter::Fields(visit);
    visit("position", &KyPointParticleEmitter::position_);
  }

 private:
  KyPoint3d position_;
};

// Emits from a level rectangle about the position: its length runs east and its width north.
class KyRectParticleEmitter
    : public KyKind<KyRectParticleEmitter, KyPointParticleEmitter, KyParticleEmitter::Type::kRect> {
 public:
  glm::vec3 GetRandPos(KyParticleRandom& random) const override;

  float GetLength() const { return length_; }
  void SetLength(float value) { Change(length_, value); }
  float GetWidth() const { return width_; }
  void SetWidth(float value) { Change(width_, value); }

  static void Fields(auto&& visit) {
    KyPointParticleEmitter::Fields(visit);
    visit("length", &KyRectParticleEmitter::length_);
    visit("width", &KyRectParticleEmitter::width_);
  }

 private:
  float length_ = 2;
  float width_ = 2;
};

// Emits from a box about the position, its height running up.
class KyBoxParticleEmitter
    : public KyKind<KyBoxParticleEmitter, KyRectParticleEmitter, KyParticleEmitter::Type::kBox> {
 public:
  glm::vec3 GetRandPos(KyParticleRandom& random) const override;

  float GetHeight() const { return height_; }
  void SetHeight(float value) { Change(height_, value); }

  static void Fields(auto&& visit) {
    KyRectParticleEmitter::Fields(visit);
    visit("height", &KyBoxParticleEmitter::height_);
  }

 private:
  float height_ = 2;
};

// Emits from a level ring about the position, between the two radii and the two angles (anticlockwise from
// east).
class KyRingParticleEmitter
    : public KyKind<KyRingParticleEmitter, KyPointParticleEmitter, KyParticleEmitter::Type::kRing> {
 public:
  glm::vec3 GetRandPos(KyParticleRandom& random) const override;

  float GetOuterRadius() const { return outerRadius_; }
  void SetOuterRadius(float value) { Change(outerRadius_, value); }
  float GetInnerRadius() const { return innerRadius_; }
  void SetInnerRadius(float value) { Change(innerRadius_, value); }
  float GetStartAngle() const { return startAngle_; }
  void SetStartAngle(float value) { Change(startAngle_, value); }
  float GetEndAngle() const { return endAngle_; }
  void SetEndAngle(float value) { Change(endAngle_, value); }

  static void Fields(auto&& visit) {
    KyPointParticleEmitter::Fields(visit);
    visit("outerRadius", &KyRingParticleEmitter::outerRadius_);
    visit("innerRadius", &KyRingParticleEmitter::innerRadius_);
    visit("startAngle", &KyRingParticleEmitter::startAngle_);
    visit("endAngle", &KyRingParticleEmitter::endAngle_);
  }

 protected:
  float RandomAngle(KyParticleRandom& random) const;

 private:
  // A radius with as many places at each distance as the area there has.
  float RandomRadius(KyParticleRandom& random) const;

  float outerRadius_ = 2;
  float innerRadius_ = 0;
  float startAngle_ = 0;
  float endAngle_ = 360;
};

// Emits from the shell between the ring's two radii, over all elevations and between its two angles.
class KySphereParticleEmitter
    : public KyKind<KySphereParticleEmitter, KyRingParticleEmitter, KyParticleEmitter::Type::kSphere> {
 public:
  glm::vec3 GetRandPos(KyParticleRandom& random) const override;
};

}  // namespace KyC
