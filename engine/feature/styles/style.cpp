#include "engine/feature/styles/style.h"

#include "engine/feature/styles/entity_style.h"
#include "engine/feature/styles/polygon_styles.h"

namespace KyC {

std::unique_ptr<KyStyle> KyStyle::Create(Type type) {
  return CreateKind<KyMarkerStyle3D, KyEntityStyle3D, KySimplePointStyle3D, KyIconPointStyle3D,
                    KyModelPointStyle3D, KyGeometryPointStyle3D, KySimpleLineStyle3D, KySimplePolygonStyle3D,
                    KyPipeLineStyle3D>(type);
}

}  // namespace KyC
