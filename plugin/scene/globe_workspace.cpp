#include "engine/common/file.h"
#include "engine/feature/toolkit/feature_buffer.h"
#include "plugin/binding/text.h"
#include "plugin/features/feature.h"
#include "plugin/scene/globe.h"

namespace {

using KyC::KyString;
using Scene = KyC::Ky3DScene;

void SaveAsWorkSpace(Scene& scene, const KyString& path) { scene.SaveAsWorkSpace(path); }

// Only the port's low 16 bits reach the server.
bool ConnectServer(Scene& scene, const KyString& host, std::int32_t port, const KyString& user,
                   const KyString& password) {
  return scene.ConnectServer(host, static_cast<unsigned short>(port), user, password);
}

// A binary array of the page's; anything else, an empty one included, is no buffer.
std::optional<KyC::KyFeatureArray> UncompressBufferToFeatures(KyAGlobeAPI& globe, const FB::variant& buffer) {
  if (!buffer.is_of_type<FB::JSObjectPtr>()) return std::nullopt;
  const std::optional<std::string> bytes = globe.GetHost()->ReadBytes(*buffer.cast<FB::JSObjectPtr>());
  if (!bytes || bytes->empty()) return std::nullopt;
  return KyC::UncompressBufferToFeatureList(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                            bytes->size());
}

// Pictures are taken with the page's own means; this writes none.
bool OutputHighPic(KyAGlobeAPI&, float, float, const std::string&) { return false; }

// Relative paths lead to the current folder, which this does not change: a write is converted and dropped.
std::string GetDefaultRelativeDir(KyAGlobeAPI&) { return ""; }

// For every scene of the process.
bool IsCadPointLoaded(KyAGlobeAPI&) { return KyC::KyFile::IsLoadCADPoint(); }
void SetCadPointLoaded(KyAGlobeAPI&, bool load) { KyC::KyFile::SetLoadCADPoint(load); }

}  // namespace

void KyAGlobeAPI::DeclareWorkSpace(Names& names) {
  names.Via<&KyAGlobeAPI::GetScene>()
      .Method("OpenWorkSpace", &Scene::OpenWorkSpace)
      .Method("SaveAsWorkSpace", &SaveAsWorkSpace)
      .Method("ConnectServer", &ConnectServer);
  names.Method("UncompressBufferToFeatures", &UncompressBufferToFeatures)
      .Method("OutputHighPic", &OutputHighPic)
      .WriteIgnored("DefaultRelativeDir", &GetDefaultRelativeDir)
      .Property("CADPointLoaded", &IsCadPointLoaded, &SetCadPointLoaded);
}
