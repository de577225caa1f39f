#include "plugin/host/orvane_plugin.h"

#include "engine/common/file.h"
#include "engine/globe/globe_window.h"
#include "engine/globe/work_space.h"
#include "plugin/host/engine_callbacks.h"
#include "plugin/host/scene_setup.h"

namespace {

constexpr unsigned kRenderTimer = 0;
constexpr unsigned kUpdateTimer = 1;
constexpr int kTimerMilliseconds = 10;
constexpr int kHoverMilliseconds = 300;

KyC::KyGlobe3DWindow* CreateEngineWindow(const Platform::WindowHandle& handle) {
  KyC::KyWorkSpace& workSpace = KyC::KyWorkSpace::Instance();
  workSpace.SetRenderDeviceType(KyC::KyRenderDeviceType::kOpenGL);
  const auto window = KyC::MakeRef<KyC::KyGlobe3DWindow>(handle);
  window->AttachWorkSpace(workSpace);
  window->AddViewport(0, 0, 1, 1, KyC::KyViewport::DimensionType::kShareOfWindow);
  return window.get();
}

}  // namespace

OrvanePlugin::~OrvanePlugin() {
  if (engineWindow_) UnhookCallbacks(*engineWindow_);
  releaseRootJSAPI();
  if (GetHost()) GetHost()->freeRetainedObjects();
}

bool OrvanePlugin::HandleEvent(const FB::PluginEvent& event, const Platform::WindowHandle& window) {
  std::visit(FB::Overloaded{[&](const FB::MouseDownEvent& down) { OnMouseDown(down); },
                            [&](const FB::MouseUpEvent& up) { OnMouseUp(up); },
                            [&](const FB::MouseMoveEvent& move) { OnMouseMove(move, *window); },
                            [&](const FB::MouseScrollEvent& scroll) { OnMouseScroll(scroll); },
                            [&](const FB::MouseExitedEvent&) { OnMouseExited(); },
                            [&](const FB::MouseDoubleClickEvent& click) { OnMouseDoubleClick(click); },
                            [&](const FB::AttachedEvent&) { OnAttached(window); },
                            [&](const FB::TimerEvent& timer) { OnTimer(timer); },
                            [&](const FB::KeyDownEvent& key) { OnKeyDown(key, *window); },
                            [&](const FB::KeyUpEvent& key) { OnKeyUp(key, *window); },
                            [&](const FB::RefreshEvent&) { OnRefresh(); },
                            // The engine window reads its own size, and outlives a detach.
                            [](const FB::ResizedEvent&) {}, [](const FB::DetachedEvent&) {}},
             event);
  return false;  // the host always goes on with its own handling
}

KyC::KyGlobe3DWindow* OrvanePlugin::GetEngineWindow() const { return engineWindow_.Get(); }

FB::JSAPIPtr OrvanePlugin::CreateRootObject() {
  root_ = boost::make_shared<OrvanePluginAPI>(boost::static_pointer_cast<OrvanePlugin>(shared_from_this()),
                                              GetHost());
  return root_;
}

void OrvanePlugin::OnAttached(const Platform::WindowHandle& window) {
  if (engineWindow_) UnhookCallbacks(*engineWindow_);
  window_ = window;
  engineWindow_ = CreateEngineWindow(window);
  SetUpScene(*engineWindow_);
  HookCallbacks(*engineWindow_, *this);

  window->SetMouseHoverTime(kHoverMilliseconds);
  KyC::KyFile::m_bNetCacheUsing = true;
  window->StartTimer(kUpdateTimer, kTimerMilliseconds);
  window->StartTimer(kRenderTimer, kTimerMilliseconds);
}

void OrvanePlugin::OnTimer(const FB::TimerEvent& event) {
  if (!engineWindow_) return;
  if (event.id == kUpdateTimer && engineWindow_->IsActive()) engineWindow_->Update();
  if (event.id == kRenderTimer) engineWindow_->Render();
}

void OrvanePlugin::OnRefresh() {
  if (engineWindow_) engineWindow_->Refresh();
}
