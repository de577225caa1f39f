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
  auto pending = std::make_unique<std::weak_ptr<State>>(state_);
  Browser().pluginthreadasynccall(
      state_->npp,
      [](void* data) {
        const std::unique_ptr<std::weak_ptr<State>> posted(static_cast<std::weak_ptr<State>*>(data));
        if (const std::shared_ptr<State> state = posted->lock()) state->work();
      },
      pending.release());
}

}  // namespace FB::Npapi
