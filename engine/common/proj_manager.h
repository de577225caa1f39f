#pragma once

namespace KyC {

// A module keeps these at file scope to release the engine's projection tables when it unloads. While the
// engine works in longitude and latitude alone, there are none to release.
struct KyProjManagerCleaner {};

}  // namespace KyC
