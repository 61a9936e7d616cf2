#pragma once
// The GPU copy of a resource belongs to the resource, so it goes away with it and a
// backend never has to track resource lifetimes itself.
#include <memory>

namespace engine::gfx {

// What a backend keeps on the GPU for one resource (texture name, framebuffer...).
class GpuData {
 public:
  virtual ~GpuData() = default;
};

// Base of resources a backend may attach GPU data to.
class GpuResource {
 public:
  GpuResource() = default;
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  // For backends only. Mutable: uploading is not a change of the resource.
  GpuData* gpuData() const { return gpu_.get(); }
  void SetGpuData(std::unique_ptr<GpuData> data) const { gpu_ = std::move(data); }

 protected:
  ~GpuResource() = default;

 private:
  mutable std::unique_ptr<GpuData> gpu_;
};

}  // namespace engine::gfx
