#pragma once

#include "framework/names.h"

namespace FB {

// Gives `Self` a table of its own on top of Base's, filled by `static void Self::Declare(Names& names)`.
// The constructors are Base's.
template <class Self, class Base = JSAPIAuto>
class Scriptable : public Base {
 public:
  using Names = FB::Names<Self>;

  static const ClassTable& Table() {
    static const ClassTable table(typeid(Self), &Base::Table(), &Names::Fill);
    return table;
  }

  template <class... Arguments>
  explicit Scriptable(BrowserHostPtr host, Arguments&&... arguments)
      : Base(std::move(host), std::forward<Arguments>(arguments)...) {
    this->SetClass(Table());
  }
};

}  // namespace FB
