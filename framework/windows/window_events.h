#pragma once

#include <windows.h>

#include <optional>

#include "framework/plugin_events.h"

namespace FB::Windows {

// The plug-in's event for a message of its window, if the message is one that it hears.
std::optional<PluginEvent> EventOf(HWND window, UINT message, WPARAM word, LPARAM data);

}  // namespace FB::Windows
