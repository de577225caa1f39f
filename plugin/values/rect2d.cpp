#include "plugin/values/rect2d.h"

#include "plugin/values/point2d.h"

namespace {

using Rect = KyC::KyRect2d;

void SetValue(Rect& rect, double left, double bottom, double right, double top) {
  rect = {.left = left, .top = top, .right = right, .bottom = bottom};
}

}  // namespace

void KyARect2dAPI::Declare(Names& names) {
  names.Method("SetValue", &SetValue)
      .Field("Left", &Rect::left)
      .Field("Right", &Rect::right)
      .Field("Bottom", &Rect::bottom)
      .Field("Top", &Rect::top)
      .WriteIgnored("Width", &Rect::Width)
      .WriteIgnored("Height", &Rect::Height)
      .WriteIgnored("Center", &Rect::CenterPoint);
}
