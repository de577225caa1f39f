#pragma once

class OrvanePlugin;
namespace KyC {
class KyGlobe3DWindow;
}

// Makes what happens in the window's scene reach the page. The engine keeps the plug-in's address, and the
// window can outlive the plug-in, so every hook needs its unhook.
void HookCallbacks(KyC::KyGlobe3DWindow& window, OrvanePlugin& plugin);
void UnhookCallbacks(KyC::KyGlobe3DWindow& window);
