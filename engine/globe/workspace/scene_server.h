#pragma once

namespace KyC {

// What every scene's connection to a scene server keeps to.
struct KySceneServer {
  // For each answer. A browser keeps to none on a request that the page waits for.
  static inline double timeoutSeconds = 10;
};

}  // namespace KyC
