#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "engine/common/color.h"
#include "engine/device/mesh.h"
#include "engine/device/program.h"
#include "engine/device/texture.h"
#include "engine/device/texture_param.h"
#include "platform/window.h"

namespace KyC {

// How a draw call meets what is already drawn. Colours are premultiplied by their alpha.
struct KyDrawState {
  bool depthTest = true;
  bool depthWrite = true;
  bool blend = false;
  bool cullBackFaces = false;
  bool marksGround = false;  // the pixels that it draws take what KeepToGround keeps to

  static const KyDrawState kOpaque;
  static const KyDrawState kTranslucent;
  static const KyDrawState kOverlay;
};
inline constexpr KyDrawState KyDrawState::kOpaque{};
inline constexpr KyDrawState KyDrawState::kTranslucent{.depthWrite = false, .blend = true};
inline constexpr KyDrawState KyDrawState::kOverlay{.depthTest = false, .depthWrite = false, .blend = true};

// Draws into one window through OpenGL, and keeps the textures that the whole scene shares.
class KyRenderDevice : public KyTracked {
 public:
  explicit KyRenderDevice(Platform::WindowHandle window) : window_(std::move(window)) {}
  KyRenderDevice(const KyRenderDevice&) = delete;
  KyRenderDevice& operator=(const KyRenderDevice&) = delete;
  ~KyRenderDevice() override;

  // False when the window cannot be drawn in at present. Nothing below may be called then.
  bool BeginFrame();
  void EndFrame();

  // How draw states that leave out back faces are obeyed: kBothFaces draws both faces of everything, and any
  // other mode leaves the back faces out.
  static constexpr int kBothFaces = 1;
  static constexpr int kOneSided = 3;
  int GetCullMode() const { return cullMode_; }
  void SetCullMode(int mode) { Change(cullMode_, mode); }

  // Draws each frame multisampled, which smooths edges, and then copies it into the window.
  bool IsAntialiasing() const { return antialiasing_; }
  void SetAntialiasing(bool on) { Change(antialiasing_, on); }

  KyGlContext& GetContext() { return gl_->context; }
  double GetPixelRatio() const { return window_->GetSize().pixelRatio; }
  void Clear(const KyColor3& color);
  // Sends what has been drawn so far on its way, so that the GPU works on it while the frame goes on.
  void Flush();
  // While on, draws reach only the pixels that draws which mark the ground reached in this frame.
  void KeepToGround(bool on) { keepToGround_ = on; }
  // Compiles the shaders when they are first asked for.
  KyProgram& Use(const KyShaderSource& shaders, const KyDrawState& state);
  // Draws the square from (-1, -1) to (1, 1), whose corners are vertex input 0.
  void DrawSquare();
  // Draws where nothing shows, once for each kind in the life of the GL context: into a single pixel with the
  // window's formats. Many drivers build a pipeline only when a draw first needs it, and take long over it;
  // so they build it while the page goes on, not in the frame that first needs it. Leaves the window bound.
  void DrawAside(std::uint64_t kind, const std::function<void()>& draw);

  // The scene's shared textures. These may be set at any time.
  void SetSceneBkTexture(KyRawDataPtr image) {
    SetTexture(sceneBk_, std::move(image), KyTexture::Wrap::kEastWest);
  }
  // From an image file. One that cannot be read or decoded changes nothing, and is reported.
  bool SetSceneBkTexture(const KyString& path);
  void SetWaterDuDvTexture(KyRawDataPtr image) {
    SetTexture(waterDuDv_, std::move(image), KyTexture::Wrap::kBoth);
  }
  void SetWaterNormalTexture(KyRawDataPtr image) {
    SetTexture(waterNormal_, std::move(image), KyTexture::Wrap::kBoth);
  }
  void SetRiseUpIconTexture(KyRawDataPtr image) { SetTexture(riseUpIcon_, std::move(image)); }
  void SetRiseDownIconTexture(KyRawDataPtr image) { SetTexture(riseDownIcon_, std::move(image)); }
  void SetNodeTexture(KyRawDataPtr image) { SetTexture(node_, std::move(image)); }
  // The soft spot that particles show where they are given no picture.
  void SetParticleTexture(KyRawDataPtr image) { SetTexture(particle_, std::move(image)); }
  void SetDigBodyTextureParam(KyTextureParam param) { digBody_ = std::move(param); }
  void SetDigBottomTextureParam(KyTextureParam param) { digBottom_ = std::move(param); }

  KyTexture& GetSceneBkTexture() { return sceneBk_; }
  KyTexture& GetWaterDuDvTexture() { return waterDuDv_; }
  KyTexture& GetWaterNormalTexture() { return waterNormal_; }
  KyTexture& GetParticleTexture() { return particle_; }
  // The walls and the bottoms of pits.
  const KyTextureParam& GetDigBodyTextureParam() const { return digBody_; }
  const KyTextureParam& GetDigBottomTextureParam() const { return digBottom_; }

 private:
  // A framebuffer of the formats that every frame is drawn with.
  struct Target {
    KyGlObject framebuffer;
    std::array<KyGlObject, 2> renderbuffers;  // colour, then depth and stencil
    int width = 0;
    int height = 0;
    int samples = 0;
  };

  // What is lost with the GL context.
  struct GlResources {
    KyGlContext context;
    std::map<const KyShaderSource*, KyProgram> programs;
    KyMesh square;
    Target aside;
    std::set<std::uint64_t> drawnAside;
    bool multisampling = false;  // in the frame being drawn
    Target multisampled;         // what an antialiased frame is drawn into
    Target resolved;             // and then averaged into, on its way to the window
  };

  void UseStencil(const KyDrawState& state);
  int FrameSamples() const;
  // Makes the target anew unless it has that size and number of samples.
  void EnsureTarget(Target& target, int width, int height, int samples);
  void ResolveFrame(int width, int height);

  void SetTexture(KyTexture& texture, KyRawDataPtr image, KyTexture::Wrap wrap = KyTexture::Wrap::kNone);

  Platform::WindowHandle window_;
  std::unique_ptr<GlResources> gl_;
  int cullMode_ = kOneSided;
  bool antialiasing_ = false;
  bool keepToGround_ = false;
  KyTexture sceneBk_;
  KyTexture waterDuDv_;
  KyTexture waterNormal_;
  KyTexture riseUpIcon_;
  KyTexture riseDownIcon_;
  KyTexture node_;
  KyTexture particle_;
  KyTextureParam digBody_;
  KyTextureParam digBottom_;
};

}  // namespace KyC
