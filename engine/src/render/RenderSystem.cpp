/*
 * Runs two phase handlers per frame: one works out which renderers the cameras see and tells their
 * behaviours about changes, the other draws the enabled renderers camera by camera. The graphics
 * device is made on first need by device() and lives in the single RenderState behind S(). Its
 * lifetime is tied to a GL context, so the code takes care to release it before the window or the
 * offscreen context goes.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "SpriteFieldReaders.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/gfx/GLRenderDevice.h"
#include "engine/gfx/NullRenderDevice.h"
#include "engine/gfx/OffscreenGLContext.h"
#include "engine/render/SpriteCollection.h"
#include "engine/src/core/Window.h"

namespace engine {
namespace {
bool gDrawing = true;
}  // namespace

// The one writer of Renderer's visible flag.
class RendererVisibility {
 public:
  static void Set(Renderer& r, bool visible) { r.visible_ = visible; }
  // Both stamps hold pass numbers written by UpdateVisibility. Only equality with the current pass
  // counts, so old stamps never need clearing.
  static uint64_t& SeenBefore(Renderer& r) { return r.seenBefore_; }
  static uint64_t& SeenNow(Renderer& r) { return r.seenNow_; }
};

namespace {

struct RenderState {
  bool installed = false;
  std::unique_ptr<gfx::OffscreenGLContext> offscreen;
  std::unique_ptr<gfx::RenderDevice> device;
  // Set only for a GL device that device() made on a current context. It decides whether the close
  // handler drops the device and whether screenshots wait for a frame.
  bool deviceOnWindow = false;
  // Handles, not pointers, because a renderer may be destroyed between two passes.
  std::vector<Handle<Renderer>> visible;
  uint64_t pass = 0;
  std::vector<std::string> pendingShots;
};
RenderState& S() {
  static RenderState s;
  return s;
}

gfx::RenderCamera ToRenderCamera(const Camera& c) {
  gfx::RenderCamera rc;
  rc.orthographicSize = c.orthographicSize;
  rc.nearClip = c.nearClipPlane;
  rc.farClip = c.farClipPlane;
  rc.position = c.transform()->position();
  rc.rotation = c.transform()->rotation();
  rc.clearFlags = static_cast<gfx::ClearFlags>(c.clearFlags);
  rc.backgroundColor = c.backgroundColor;
  rc.viewport = c.rect;
  rc.target = c.targetTexture;
  return rc;
}

bool InMask(const Camera& c, int layer) {
  // The range check comes first because shifting by a negative count, or by 32 and more, is
  // undefined. With mask 5 and layer 2 the shift gives 1, so the layer is in.
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(c.cullingMask) >> layer & 1u);
}

// What a camera sees: its view rectangle between the clip planes.
Bounds ViewBox(const Camera& c) {
  Rect r = c.ViewRect();
  // Depth is taken along world z: a camera at -10 with planes 0.3 and 100 covers -9.7 to 90.
  float z = c.transform()->position().z;
  return Bounds::FromMinMax({r.xMin(), r.yMin(), z + c.nearClipPlane},
                            {r.xMax(), r.yMax(), z + c.farClipPlane});
}

void Notify(Renderer& r, bool visible) {
  // The flag changes before the callbacks run, so they read the new value.
  RendererVisibility::Set(r, visible);
  GameObject* g = r.gameObject();
  // Collected up front because a callback may add or destroy components, which would upset a walk
  // over the live list. Each handle is looked up again right before its call.
  std::vector<Handle<Behaviour>> targets;
  for (auto& c : g->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive()) targets.emplace_back(b);
  for (auto& h : targets) {
    Behaviour* b = h.Get();
    if (!b) continue;
    // An exception from one behaviour is logged and the others still get their call.
    try {
      visible ? b->OnBecameVisible() : b->OnBecameInvisible();
    } catch (const std::exception& e) {
      Log::Exception(
          Str(visible ? "OnBecameVisible" : "OnBecameInvisible", " of ", g->name(), " threw: ", e.what()));
    }
  }
}

void DrawRenderers(gfx::RenderDevice& dev, const Camera& cam, const std::vector<Renderer*>& renderers,
                   int onlyLayer) {
  for (Renderer* r : renderers) {
    const int layer = r->gameObject()->layer();
    // The enabled state is read here, at the last moment, because an earlier Draw in the same walk
    // may have switched this renderer off. A negative onlyLayer admits all layers in the mask.
    if (!r->isActiveAndEnabled() || !InMask(cam, layer) || (onlyLayer >= 0 && layer != onlyLayer)) continue;
    try {
      r->Draw(dev, cam);
    } catch (const std::exception& e) {
      Log::Exception(Str("Drawing ", r->gameObject()->name(), " threw: ", e.what()));
    }
  }
}

// One camera's draws. A camera with its layers in order sends each layer as a pass of its
// own: the device sorts within a pass only, so a sorting order can't lift a sprite over a
// later layer. Passes after the first keep the colour and clear the depth alone.
void DrawCamera(gfx::RenderDevice& dev, const Camera& cam, const std::vector<Renderer*>& renderers) {
  gfx::RenderCamera rc = ToRenderCamera(cam);
  if (!cam.layersInOrder) {
    dev.SetCamera(rc);
    DrawRenderers(dev, cam, renderers, -1);
    return;
  }
  bool first = true;
  for (int layer = 0; layer < 32; ++layer) {
    if (!InMask(cam, layer)) continue;
    // A camera that clears nothing keeps clearing nothing in its later passes.
    if (!first && rc.clearFlags != gfx::ClearFlags::Nothing) rc.clearFlags = gfx::ClearFlags::Depth;
    first = false;
    dev.SetCamera(rc);
    DrawRenderers(dev, cam, renderers, layer);
  }
  if (first) dev.SetCamera(rc);  // an empty mask still clears, as any camera does
}

}  // namespace

void RenderSystem::Install() {
  RenderState& s = S();
  // A second run would add the phase handlers again and draw each frame twice.
  if (s.installed) return;
  s.installed = true;
  SpriteCollection::RegisterLoader();
  render_detail::SpriteFieldReaders::RegisterAll();
  Application::AddPhaseHandler(FramePhase::Visibility, [] { UpdateVisibility(); });
  Application::AddPhaseHandler(FramePhase::Render, [] {
    // Tested on each frame, so SetDrawing works after installation; visibility updates go on
    // regardless.
    if (gDrawing) RenderFrame();
  });
  // The window's context is about to go: GPU objects must be released while it exists.
  Window::AddCloseHandler([] {
    if (S().deviceOnWindow) {
      S().device.reset();
      S().deviceOnWindow = false;
    }
  });
}

bool RenderSystem::UseOffscreenGL(int width, int height) {
  RenderState& s = S();
  // The old device goes first, since the context its GPU objects may belong to is replaced below.
  s.device.reset();
  s.deviceOnWindow = false;
  s.offscreen = gfx::OffscreenGLContext::Create(width, height);
  if (!s.offscreen) return false;
  s.device = gfx::GLRenderDevice::Create();
  if (!s.device) {
    // A context without a device is of no use; dropping it leaves the next device() call to choose
    // afresh.
    s.offscreen.reset();
    return false;
  }
  Screen::SetSize(width, height);
  return true;
}

gfx::RenderDevice& RenderSystem::device() {
  RenderState& s = S();
  // If GL creation fails here, the null device below takes over. Once in place it stays until
  // something resets it, even if a GL context turns up later.
  if (!s.device && !Application::isHeadless() && SDL_GL_GetCurrentContext()) {
    s.device = gfx::GLRenderDevice::Create();
    s.deviceOnWindow = s.device != nullptr;
  }
  if (!s.device) s.device = std::make_unique<gfx::NullRenderDevice>();
  return *s.device;
}

void RenderSystem::Shutdown() {
  RenderState& s = S();
  // GL objects are deleted in the current context, so the offscreen one is made current before the
  // device goes and is destroyed only after it.
  if (s.offscreen) s.offscreen->MakeCurrent();
  s.device.reset();
  s.offscreen.reset();
  s.deviceOnWindow = false;
  s.visible.clear();
  s.pendingShots.clear();
}

std::vector<Camera*> RenderSystem::CamerasInDrawOrder() {
  std::vector<Camera*> cams = Camera::allCameras();
  // Lower depths draw first and end up underneath. The stable sort keeps cameras of equal depth in
  // the order allCameras gave them.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

void RenderSystem::UpdateVisibility() {
  RenderState& s = S();
  std::vector<Camera*> cams = CamerasInDrawOrder();
  std::vector<std::pair<Camera*, Bounds>> views;
  for (Camera* c : cams) views.emplace_back(c, ViewBox(*c));

  // Pass stamps on the renderers instead of sets of ids: a level shows thousands of
  // renderers at once.
  const uint64_t pass = ++s.pass;
  std::vector<Handle<Renderer>> before = std::move(s.visible);
  for (auto& h : before)
    if (Renderer* r = h.Get()) RendererVisibility::SeenBefore(*r) = pass;
  std::vector<Handle<Renderer>> now;
  for (Renderer* r : Renderer::enabledRenderers()) {
    Bounds b = r->bounds();
    int layer = r->gameObject()->layer();
    for (auto& [c, view] : views)
      if (InMask(*c, layer) && view.Intersects(b)) {
        now.emplace_back(r);
        RendererVisibility::SeenNow(*r) = pass;
        // One camera is enough; going on could list the renderer twice.
        break;
      }
  }
  // The new list is stored before any callback runs, and the loops below walk local copies, so a
  // callback can destroy or disable renderers without disturbing them.
  s.visible = now;
  // In pass 7, a renderer from the old list whose stamp still says 6 has left the view. One
  // disabled since the last pass was not stamped either, so it is told the same.
  for (auto& h : before)
    if (Renderer* r = h.Get(); r && r->IsAlive() && RendererVisibility::SeenNow(*r) != pass)
      Notify(*r, false);
  for (auto& h : now)
    if (Renderer* r = h.Get(); r && r->IsAlive() && RendererVisibility::SeenBefore(*r) != pass)
      Notify(*r, true);
}

void RenderSystem::SetDrawing(bool on) {
  gDrawing = on;
}
bool RenderSystem::drawing() {
  return gDrawing;
}

void RenderSystem::RenderFrame() {
  RenderState& s = S();
  gfx::RenderDevice& dev = device();
  if (s.offscreen) s.offscreen->MakeCurrent();
  dev.BeginFrame(Screen::width(), Screen::height());
  // A copy: a renderer's Draw must not change the list being walked.
  std::vector<Renderer*> renderers = Renderer::enabledRenderers();
  for (Camera* cam : CamerasInDrawOrder()) DrawCamera(dev, *cam, renderers);
  dev.EndFrame();
  std::vector<std::string> shots = std::move(s.pendingShots);
  // A moved-from vector has no promised content, hence the explicit clear.
  s.pendingShots.clear();
  for (auto& path : shots)
    if (!dev.SaveScreenshot(path)) Log::Error(Str("Can't save the screenshot ", path));
}

// Draws one camera as a frame of its own, whatever SetDrawing says, and leaves queued screenshots
// to RenderFrame.
void RenderSystem::RenderCamera(Camera& camera) {
  RenderState& s = S();
  gfx::RenderDevice& dev = device();
  if (s.offscreen) s.offscreen->MakeCurrent();
  dev.BeginFrame(Screen::width(), Screen::height());
  std::vector<Renderer*> renderers = Renderer::enabledRenderers();
  DrawCamera(dev, camera, renderers);
  dev.EndFrame();
}

bool RenderSystem::Screenshot(const std::string& path) {
  RenderState& s = S();
  // For a window, true means only that the shot is queued: RenderFrame saves it after drawing and
  // logs a failure. Otherwise the save happens now and its own result is returned.
  if (s.deviceOnWindow) {
    s.pendingShots.push_back(path);
    return true;
  }
  return device().SaveScreenshot(path);
}

}  // namespace engine
