#pragma once
// The renderer's front door. A frame is BeginFrame, then for each camera SetCamera and
// its Submits, then EndFrame; a camera's list is drawn when the next camera is set or
// the frame ends. Everything runs on the main thread.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderCamera.h"
#include "engine/gfx/RenderTarget.h"

namespace engine::gfx {

struct FrameStats {
  int cameras = 0;
  int draws = 0;
  int batches = 0;
  int vertices = 0;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual const char* name() const = 0;

  // The screen's drawable size in pixels.
  void BeginFrame(int screenWidth, int screenHeight);
  void SetCamera(const RenderCamera& camera);
  // The mesh is copied at once; the material's state is taken as it is now.
  void Submit(const Mesh& mesh, const Material& material, const Matrix4x4& model, int sortKey = 0);
  void EndFrame();

  // Pixels of rect on a render target (null: the screen) as the last frame left them,
  // bottom row first. Read the screen before the window is presented: a swap leaves the
  // back buffer undefined. False, and out empty, when rect does not lie inside the target.
  virtual bool ReadPixels(const RenderTarget* target, PixelRect rect, std::vector<Color32>& out) = 0;
  // The whole target as a PNG (top row first, as image files go), written atomically.
  bool SaveScreenshot(const std::string& path, const RenderTarget* target = nullptr);

  const FrameStats& lastFrameStats() const { return lastStats_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

 protected:
  virtual void OnBeginFrame() {}
  // Clears and draws one camera; list is built for it.
  virtual void DrawCamera(const RenderCamera& camera, const DrawList& list) = 0;
  virtual void OnEndFrame() {}
  // Size of what ReadPixels reads for target.
  void TargetSize(const RenderTarget* target, int& width, int& height) const;
  // Whether rect is non-empty and lies inside target.
  bool RectInside(const RenderTarget* target, PixelRect rect) const;

 private:
  void FlushCamera();

  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool inFrame_ = false;
  bool hasCamera_ = false;
  RenderCamera camera_;
  DrawList list_;
  FrameStats stats_;
  FrameStats lastStats_;
};

}  // namespace engine::gfx
