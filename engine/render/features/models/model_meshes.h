#pragma once

#include "engine/feature/model/model_data.h"
#include "engine/feature/styles/entity_style.h"
#include "engine/render/render_args.h"

namespace KyC {

// One model on the GPU. Its meshes and textures are made when first drawn, and again after a lost context.
class KyModelMeshes {
 public:
  explicit KyModelMeshes(KyModelPtr model);

  const std::vector<KyModelPart>& GetParts() const { return model_->parts; }
  // The part must have one.
  KyTexture& GetTexture(size_t part) { return *textures_[part]; }

  // Draws a part so many times in one call, with shaders/model.vert in use.
  void Draw(size_t part, PolygonMode mode, bool mirrored, int instances, KyProgram& program,
            KyGlContext& context);

 private:
  KyModelPtr model_;
  std::vector<std::shared_ptr<KyTexture>> textures_;
  std::map<std::tuple<size_t, PolygonMode, bool>, KyMesh> meshes_;
};

// Lets all batches of a scene share each model's meshes, for as long as one of them draws it.
class KySharedModels : public KySharedResource {
 public:
  std::shared_ptr<KyModelMeshes> Get(const KyModelPtr& model);
  void BeginFrame() override;

 private:
  std::map<const KyModelData*, std::shared_ptr<KyModelMeshes>> models_;
};

}  // namespace KyC
