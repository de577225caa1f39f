#pragma once

#include <windows.h>

#include <optional>

#include "framework/plugin_events.h"

namespace FB::Windows {

// The plug-in's event for a message of its window, if the message is one that it hears. Its positions are
// in CSS pixels: the message's device pixels over the window's pixel ratio.
std::optional<PluginEvent> EventOf(HWND window, UINT message, WPARAM word, LPARAM data, double pixelRatio);

}  // namespace FB::Windows
