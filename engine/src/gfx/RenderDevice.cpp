/*
 * Runs a frame as BeginFrame, then SetCamera and its Submit calls for each camera, then EndFrame.
 * Submit only collects into list_; the meshes are drawn when the next SetCamera or EndFrame
 * flushes the camera.
 */
#include "engine/gfx/RenderDevice.h"

#include "engine/Log.h"

namespace engine::gfx {

void RenderDevice::BeginFrame(int screenWidth, int screenHeight) {
  if (inFrame_) {
    Log::Warning("[Render] BeginFrame before the last frame ended; ending it now");
    EndFrame();
  }
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  inFrame_ = true;
  hasCamera_ = false;
  stats_ = {};
  OnBeginFrame();
}

void RenderDevice::SetCamera(const RenderCamera& camera) {
  if (!inFrame_) {
    Log::Error("[Render] SetCamera outside a frame");
    return;
  }
  // Draw what was queued for the previous camera before camera_ is overwritten.
  FlushCamera();
  camera_ = camera;
  hasCamera_ = true;
}

void RenderDevice::Submit(const Mesh& mesh, const Material& material, const Matrix4x4& model, int sortKey) {
  if (!hasCamera_) {
    Log::Error(Str("[Render] Mesh ", mesh.name(), " submitted without a camera; not drawn"));
    return;
  }
  list_.Add(mesh, material, model, sortKey);
}

void RenderDevice::EndFrame() {
  if (!inFrame_) return;
  // Flushed while the frame is still open, so the last camera is drawn ahead of OnEndFrame and
  // counted in lastStats_.
  FlushCamera();
  OnEndFrame();
  inFrame_ = false;
  lastStats_ = stats_;
}

void RenderDevice::FlushCamera() {
  if (!hasCamera_) return;
  // Build comes first because DrawCamera and the counts below use its result; Clear comes last for
  // the same reason.
  list_.Build(camera_.position, camera_.forward());
  DrawCamera(camera_, list_);
  ++stats_.cameras;
  stats_.draws += static_cast<int>(list_.drawCount());
  stats_.batches += static_cast<int>(list_.batches().size());
  stats_.vertices += static_cast<int>(list_.vertices().size());
  list_.Clear();
  hasCamera_ = false;
}

void RenderDevice::TargetSize(const RenderTarget* target, int& width, int& height) const {
  width = target ? target->width() : screenWidth_;
  height = target ? target->height() : screenHeight_;
}

bool RenderDevice::RectInside(const RenderTarget* target, PixelRect rect) const {
  int w = 0, h = 0;
  TargetSize(target, w, h);
  // Comparing x with w - width avoids the overflow that x + width could cause. With w = 100 and
  // width = 30, x may be at most 70.
  return rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.x <= w - rect.width &&
         rect.y <= h - rect.height;
}

bool RenderDevice::SaveScreenshot(const std::string& path, const RenderTarget* target) {
  int w = 0, h = 0;
  TargetSize(target, w, h);
  std::vector<Color32> pixels;
  if (!ReadPixels(target, {0, 0, w, h}, pixels)) {
    Log::Error(Str("[Render] Screenshot failed: nothing to read (", w, "x", h, ")"));
    return false;
  }
  // The screen's alpha means nothing once shown; a render target's may be wanted.
  auto image = Texture::Create(w, h, target ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  if (!image || !image->SetPixels32(pixels)) return false;
  return image->SaveToPNG(path);
}

}  // namespace engine::gfx
