#pragma once

#include <functional>
#include <memory>

#include "framework/npapi/npapi.h"

namespace FB::Npapi {

// Runs its work on the browser's thread, after the current call from the browser has returned: on Windows
// through a hidden window's messages, elsewhere through the browser.
class Poster {
 public:
  Poster(NPP npp, std::function<void()> work);
  Poster(const Poster&) = delete;
  Poster& operator=(const Poster&) = delete;
  ~Poster();

  void Post();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace FB::Npapi
