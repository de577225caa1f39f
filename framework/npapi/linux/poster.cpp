#include "framework/npapi/poster.h"

#include "framework/npapi/browser.h"

namespace FB::Npapi {

struct Poster::State {
  NPP npp;
  std::function<void()> work;
};

Poster::Poster(NPP npp, std::function<void()> work)
    : state_(std::make_shared<State>(State{npp, std::move(work)})) {}

Poster::~Poster() = default;

// The browser calls back later; by then the poster may be gone.
void Poster::Post() {
  CallOnBrowserThread(state_->npp, [posted = std::weak_ptr(state_)] {
    if (const std::shared_ptr<State> state = posted.lock()) state->work();
  });
}

}  // namespace FB::Npapi
