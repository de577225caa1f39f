/*
 * Replaces a scene's content with what a workspace brought, part by part. It moves its own layers,
 * terrains and pages out, so it can be used only once.
 */
#include "engine/globe/workspace/content.h"

#include "engine/globe/scene.h"

namespace KyC {

void KyWorkSpaceContent::MoveInto(Ky3DScene& scene) {
  scene.GetLayers()->ReplaceAllItems(std::move(layers));
  scene.GetTerrains()->ReplaceAllItems(std::move(terrains));

  KyFeatureStore& memoryFeatures = *scene.GetMemoryLayer()->GetFeatures();
  // The memory layer itself stays and only its features are exchanged.
  memoryFeatures.RemoveAllFeature();
  for (const KyRef<KyFeature>& feature : memory) memoryFeatures.AddFeature(feature);
  memoryFeatures.SetRemainder(std::move(memoryRemainder));
  // Without settings of its own, the content leaves the memory layer's as they are.
  if (memorySettings) scene.GetMemoryLayer()->SetSettings(*memorySettings);

  KyPits& scenePits = *scene.GetPits();
  scenePits.RemoveAllPits();
  for (const auto& [name, pit] : pits) scenePits.AddPit(name, *pit);

  scene.GetRenderArgs()->GetDisplaySettings() = display;
  scene.GetRenderArgs()->GetCamera().JumpTo(camera);
  // Last, so that their objects find the layers and terrains that came with them.
  scene.GetAnimationPages()->ReplaceAll(std::move(animationPages));
}

}  // namespace KyC
