#include "plugin/styles/style.h"

#include "plugin/styles/entity_style.h"
#include "plugin/styles/polygon_styles.h"

void KyAStyleAPI::Declare(Names& names) { names.Method("Clone", &KyC::KyStyle::Clone); }

void KyAStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyStyle3D;
  names.Property("UsingDepthTest", &Style::IsUsingDepthTest, &Style::SetUsingDepthTest);
}

FB::JSAPIPtr WrapStyle(const FB::BrowserHostPtr& host, Holder<KyC::KyStyle> style) {
  return WrapByKind<KyAMarkerStyle3DAPI, KyAEntityStyle3DAPI, KyASimplePointStyle3DAPI,
                    KyAIconPointStyle3DAPI, KyAModelPointStyle3DAPI, KyAGeometryPointStyle3DAPI,
                    KyASimpleLineStyle3DAPI, KyASimplePolygonStyle3DAPI, KyAPipeLineStyle3DAPI>(
      host, std::move(style));
}
