/*
 * Creates a style from its type tag and blends two styles, both by way of one list of kinds. A
 * kind missing from that list is never blended field by field.
 */
#include "engine/feature/styles/style.h"

#include "engine/feature/styles/entity_style.h"
#include "engine/feature/styles/polygon_styles.h"

namespace KyC {
namespace {

// Carries the kinds as template arguments only; an empty object of it lets CreateOf and BlendOf
// deduce them.
template <class... Kinds>
struct KindList {};

using StyleKinds =
    KindList<KyMarkerStyle3D, KyEntityStyle3D, KySimplePointStyle3D, KyIconPointStyle3D, KyModelPointStyle3D,
             KyGeometryPointStyle3D, KySimpleLineStyle3D, KySimplePolygonStyle3D, KyPipeLineStyle3D>;

template <class... Kinds>
std::unique_ptr<KyStyle> CreateOf(KindList<Kinds...>, KyStyle::Type type) {
  return CreateKind<Kinds...>(type);
}

template <class... Kinds>
std::unique_ptr<KyStyle> BlendOf(KindList<Kinds...>, const KyStyle& from, const KyStyle& to, double share) {
  std::unique_ptr<KyStyle> blended;
  // The pointer passes a type, not an object: it is null and never read.
  const auto blendAs = [&]<class Kind>(const Kind*) {
    // Both tags must match exactly. A marker is also an icon style by inheritance, and a looser
    // test would blend it as one and drop its text.
    if (from.GetType() != Kind::kType || to.GetType() != Kind::kType) return;
    blended = std::make_unique<Kind>(
        BlendFields(static_cast<const Kind&>(from), static_cast<const Kind&>(to), share));
  };
  (blendAs(static_cast<const Kinds*>(nullptr)), ...);
  // Styles of different kinds, say a dot and an icon, give a clone of the target whatever the
  // share is. The move is needed because a conditional expression would otherwise try to copy the
  // unique_ptr.
  return blended ? std::move(blended) : to.Clone();
}

}  // namespace

std::unique_ptr<KyStyle> KyStyle::Create(Type type) { return CreateOf(StyleKinds(), type); }

std::unique_ptr<KyStyle> KyStyle::Blended(const KyStyle& from, const KyStyle& to, double share) {
  return BlendOf(StyleKinds(), from, to, share);
}

}  // namespace KyC
