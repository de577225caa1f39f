#pragma once

#include <memory>
#include <vector>

#include "engine/globe/window.h"

namespace KyC {

enum class KyRenderDeviceType { kNone = 0, kOpenGL = 1 };

// The one owner of all engine windows in the process.
class KyWorkSpace {
 public:
  // Made when first asked for, and again after a cleaner has released it.
  static KyWorkSpace& Instance();

  // For the windows that attach from now on.
  KyRenderDeviceType GetRenderDeviceType() const { return deviceType_; }
  void SetRenderDeviceType(KyRenderDeviceType type) { deviceType_ = type; }

  void AddWindow(KyRef<Ky3DWindow> window) { windows_.push_back(std::move(window)); }
  void RemoveWindow(const Ky3DWindow& window) { std::erase(windows_, &window); }

 private:
  friend struct KyWorkSpaceCleaner;

  static std::unique_ptr<KyWorkSpace> instance_;

  KyRenderDeviceType deviceType_ = KyRenderDeviceType::kNone;
  std::vector<KyRef<Ky3DWindow>> windows_;
};

// Inline, so that it is constructed before, and outlives, any cleaner whose file includes this one.
inline std::unique_ptr<KyWorkSpace> KyWorkSpace::instance_;

inline KyWorkSpace& KyWorkSpace::Instance() {
  if (!instance_) instance_ = std::make_unique<KyWorkSpace>();
  return *instance_;
}

// A module keeps one at file scope to release the workspace when it unloads.
struct KyWorkSpaceCleaner {
  KyWorkSpaceCleaner() = default;
  KyWorkSpaceCleaner(const KyWorkSpaceCleaner&) = delete;
  KyWorkSpaceCleaner& operator=(const KyWorkSpaceCleaner&) = delete;
  ~KyWorkSpaceCleaner() { KyWorkSpace::instance_.reset(); }
};

}  // namespace KyC
