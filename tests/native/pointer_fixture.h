#pragma once

#include "tests/native/camera_fixture.h"

using Pixel = std::array<int, 2>;

// The mouse and the keys as a person uses them on the page.
template <class Base = CameraFixture>
class PointerFixture : public Base {
 protected:
  using Button = FB::MouseButtonEvent;

  void ClickAt(const Pixel& pixel) { this->Click(pixel[0], pixel[1]); }
  // As browsers give it: a click, then the second press in its own form.
  void DoubleClickAt(const Pixel& pixel) {
    ClickAt(pixel);
    this->Send(FB::MouseDoubleClickEvent{{Button::kLeft, pixel[0], pixel[1]}});
    this->Send(FB::MouseUpEvent{{Button::kLeft, pixel[0], pixel[1]}});
  }
  void HoverAt(const Pixel& pixel) { this->Send(FB::MouseMoveEvent{pixel[0], pixel[1]}); }
  void Escape() { this->Send(FB::KeyDownEvent{{0x1B}}); }

  // Clicks at all but the last pixel, and double-clicks there.
  void Trace(const std::vector<Pixel>& pixels) {
    for (size_t i = 0; i + 1 < pixels.size(); ++i) ClickAt(pixels[i]);
    DoubleClickAt(pixels.back());
  }
};
