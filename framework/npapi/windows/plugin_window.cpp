// The plug-in draws in a window of its own, inside the one that the browser gives it, and hears that
// window's messages itself.

#include "framework/npapi/instance.h"
#include "framework/windows/window_events.h"
#include "platform/windows/child_window.h"

namespace FB::Npapi {

NPError ChooseDrawing(NPP) { return NPERR_NO_ERROR; }

void FitWindow(Instance& instance, const NPWindow& given) {
  const auto parent = static_cast<HWND>(given.window);
  const RECT area{0, 0, static_cast<LONG>(given.width), static_cast<LONG>(given.height)};
  auto* current = static_cast<Platform::ChildWindow*>(instance.window.get());
  if (current && GetParent(current->GetHandle()) == parent) return current->Move(area);
  instance.plugin->SetWindow(nullptr);
  if (current) current->Close();  // so that the engine's window lets it go
  instance.window.reset();
  if (!parent) return;
  auto made = std::make_shared<Platform::ChildWindow>(
      parent, area, [&instance](UINT message, WPARAM word, LPARAM data) {
        auto* window = static_cast<Platform::ChildWindow*>(instance.window.get());
        const std::optional<PluginEvent> event =
            window ? Windows::EventOf(window->GetHandle(), message, word, data, window->GetSize().pixelRatio)
                   : std::nullopt;
        return event && instance.plugin->SendEvent(*event);
      });
  instance.window = made;
  instance.plugin->SetWindow(std::move(made));
}

bool HandleBrowserEvent(Instance&, void*) { return false; }

}  // namespace FB::Npapi
