#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

namespace FB::ActiveX {

// COM objects and locks alive in the library; it may unload only when there are none.
std::atomic<long>& LiveObjects();

// The reference count that every COM object of the library keeps, and its share of LiveObjects.
class Counted {
 public:
  Counted() { ++LiveObjects(); }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  virtual ~Counted() { --LiveObjects(); }

 protected:
  ULONG AddReference() { return static_cast<ULONG>(++references_); }
  ULONG Drop() {
    const long left = --references_;
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 private:
  std::atomic<long> references_ = 1;
};

struct Releaser {
  template <class Interface>
  void operator()(Interface* object) const {
    object->Release();
  }
};

// A COM pointer held for its lifetime. It takes over the reference that it is given.
template <class Interface>
using Held = std::unique_ptr<Interface, Releaser>;

template <class Interface>
Held<Interface> Share(Interface* object) {
  if (object) object->AddRef();
  return Held<Interface>(object);
}

}  // namespace FB::ActiveX
