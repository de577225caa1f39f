#pragma once

namespace KyC {
class KyGlobe3DWindow;
}

// Makes the data folders, and dresses a new window's scene with the images of the resource pack.
// Whatever is missing is left out.
void SetUpScene(KyC::KyGlobe3DWindow& window);
