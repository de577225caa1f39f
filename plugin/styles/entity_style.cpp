#include "plugin/styles/entity_style.h"

#include "plugin/values/color.h"

void KyAEntityStyle3DAPI::Declare(Names& names) {
  using Style = KyC::KyEntityStyle3D;
  names.Property("EntityColor", &Style::GetEntityColor, &Style::SetEntityColor)
      .Property("UsingBothFace", &Style::IsUsingBothFace, &Style::SetUsingBothFace)
      .Property("PolygonMode", &Style::GetPolygonMode, &Style::SetPolygonMode)
      .Property("UsingTexture", &Style::IsUsingTexture, &Style::SetUsingTexture)
      .Property("UsingLight", &Style::IsUsingLight, &Style::SetUsingLight)
      .Property("UsingSingleColor", &Style::IsUsingSingleColor, &Style::SetUsingSingleColor);
}
