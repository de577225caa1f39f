#pragma once

#include "engine/common/part.h"

namespace KyC {

// How a geometry is drawn. A geometry ignores a style that is meant for another kind of geometry.
class KyStyle : public KyTracked {
 public:
  using Family = KyStyle;
  enum class Type {
    kMarker = 1,
    kEntity = 2,
    kSimplePoint = 101,
    kIconPoint = 102,
    kModelPoint = 103,
    kGeometryPoint = 104,
    kSimpleLine = 201,
    kSimplePolygon = 301,
    kPipeLine = 400,
  };

  // Null for a number that is no kind's.
  static std::unique_ptr<KyStyle> Create(Type type);
  // The style that share of the way from one to another of its kind, field by field; what has nothing in
  // between, nested styles among it, keeps its first value until the end. Of different kinds, `to` itself.
  static std::unique_ptr<KyStyle> Blended(const KyStyle& from, const KyStyle& to, double share);

  virtual Type GetType() const = 0;
  virtual std::unique_ptr<KyStyle> Clone() const = 0;
  virtual void Save(KyStream& stream) const = 0;
  virtual void Load(const KyStream& stream) = 0;
};

class KyStyle3D : public KyStyle {
 public:
  bool IsUsingDepthTest() const { return usingDepthTest_; }
  void SetUsingDepthTest(bool value) { Change(usingDepthTest_, value); }

  static void Fields(auto&& visit) { visit("usingDepthTest", &KyStyle3D::usingDepthTest_); }

 private:
  bool usingDepthTest_ = true;  // false shows it through whatever is in front
};

}  // namespace KyC
