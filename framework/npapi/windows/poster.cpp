#include "framework/npapi/poster.h"

#include "framework/windows/message_window.h"

namespace FB::Npapi {

struct Poster::State {
  explicit State(std::function<void()> work) : window(std::move(work)) {}
  Windows::MessageWindow window;
};

Poster::Poster(NPP, std::function<void()> work) : state_(std::make_shared<State>(std::move(work))) {}

Poster::~Poster() = default;

void Poster::Post() { state_->window.Post(); }

}  // namespace FB::Npapi
