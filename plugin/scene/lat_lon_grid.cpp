#include "plugin/scene/lat_lon_grid.h"

void KyALatLonGrid::Declare(Names& names) {
  using Grid = KyC::KyLatLonGrid;
  const FB::WhenAbsent yes(true);
  names.Property("Visible", &Grid::IsVisible, &Grid::SetVisible)
      .Property("IsDMSCoord", &Grid::IsDMSCoord, &Grid::SetDMSCoord, yes)
      .Property("TextVisible", &Grid::IsTextVisible, &Grid::SetTextVisible, yes)
      .Property("LineVisible", &Grid::IsLineVisible, &Grid::SetLineVisible, yes)
      .Property("MaxDecimalPlace", &Grid::GetMaxDecimalPlace, &Grid::SetMaxDecimalPlace);
}
