/*
 * Draws prepared lists with one shader program, on desktop GL 3.3 or GLES 3.0. Create checks the
 * context and builds the shared objects; each frame then runs OnBeginFrame, a DrawCamera per
 * camera and OnEndFrame. Textures and render targets get their GL objects on first use and carry
 * them as GPU data. When that data is destroyed, the names go into a shared garbage list, which is
 * emptied at the next frame start. These calls need the GL context to be current on the calling
 * thread.
 */
#include "engine/gfx/GLRenderDevice.h"

#include <SDL2/SDL_video.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "GLFunctions.h"
#include "engine/Log.h"

namespace engine::gfx {

static_assert(sizeof(Vertex) == 24, "the vertex layout below assumes a packed 24-byte vertex");
static_assert(sizeof(Color32) == 4, "pixels are read straight into Color32 arrays");

namespace {

// Fixed attribute slots, shared by the program's bindings, the vertex array setup and the pointers
// set for each batch.
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

// The shader bodies carry no version line, because Compile puts the right one in front for the
// kind of context.
const char* kVertexBody = R"(
uniform mat4 u_viewProj;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// The three colours multiply, so white in any of them leaves the others unchanged.
const char* kFragmentBody = R"(
uniform sampler2D u_texture;
uniform vec4 u_color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  fragColor = texture(u_texture, v_uv) * v_color * u_color;
}
)";

// GL names whose owners went away; deleted at the next frame, when the context is current.
struct GLGarbage {
  std::vector<GLuint> textures, framebuffers, renderbuffers;
};

// The GL side of a texture, with the content and sampler versions last sent, so that
// PrepareTexture uploads only what changed.
struct GLTextureData : GpuData {
  std::weak_ptr<GLGarbage> owner;
  GLuint name = 0;
  uint32_t content = 0;
  uint32_t sampler = 0;
  int width = 0, height = 0;
  ~GLTextureData() override {
    // Destruction may happen when no context is current, so the name is only queued. If the device
    // is gone, the lock fails and nothing is done.
    if (auto garbage = owner.lock()) garbage->textures.push_back(name);
  }
};

struct GLTargetData : GpuData {
  std::weak_ptr<GLGarbage> owner;
  GLuint framebuffer = 0;
  GLuint depth = 0;
  // Stays false for a target whose framebuffer was refused; TargetData uses it to avoid building
  // that target again.
  bool complete = false;
  ~GLTargetData() override {
    if (auto garbage = owner.lock()) {
      garbage->framebuffers.push_back(framebuffer);
      if (depth) garbage->renderbuffers.push_back(depth);
    }
  }
};

}  // namespace

// Holds the loaded functions, the shared GL objects and the helpers that work on them.
struct GLRenderDevice::Impl {
  GLFunctions gl;
  bool es = false;
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0, white = 0;
  GLint uViewProj = -1, uColor = -1, uTexture = -1;
  // The framebuffer the caller had bound when the frame began. It is not assumed to be 0, since a
  // host may render into its own.
  GLint screenFramebuffer = 0;
  // Besides queueing names, this pointer identifies the device: GPU data belongs to it only if its
  // owner locks to this same object.
  std::shared_ptr<GLGarbage> garbage = std::make_shared<GLGarbage>();

  GLuint Compile(GLenum type, const char* body);
  bool BuildProgram();
  void CollectGarbage();
  GLTextureData& TextureData(const Texture& texture);
  GLuint PrepareTexture(const Texture& texture);
  GLTargetData* TargetData(const RenderTarget& target);
  void ApplyState(const RenderState& state);
};

// Returns 0 after logging when compilation fails. The version line comes first because GLSL
// accepts nothing but blanks and comments before it.
GLuint GLRenderDevice::Impl::Compile(GLenum type, const char* body) {
  std::string source = es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
  source += body;
  const char* text = source.c_str();
  GLuint shader = gl.CreateShader(type);
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof(info), nullptr, info);
    Log::Error(Str("[Render] Shader compile failed: ", info));
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GLRenderDevice::Impl::BuildProgram() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexBody);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentBody);
  if (!vs || !fs) {
    if (vs) gl.DeleteShader(vs);
    if (fs) gl.DeleteShader(fs);
    return false;
  }
  program = gl.CreateProgram();
  gl.AttachShader(program, vs);
  gl.AttachShader(program, fs);
  // Attribute locations take effect at link time, so they must be bound before LinkProgram.
  gl.BindAttribLocation(program, kPosition, "a_position");
  gl.BindAttribLocation(program, kUv, "a_uv");
  gl.BindAttribLocation(program, kColor, "a_color");
  gl.LinkProgram(program);
  // A shader still attached is only marked for deletion, and GL frees it together with the
  // program.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    gl.GetProgramInfoLog(program, sizeof(info), nullptr, info);
    Log::Error(Str("[Render] Shader link failed: ", info));
    // The failed program stays in the member, and Create deletes it.
    return false;
  }
  uViewProj = gl.GetUniformLocation(program, "u_viewProj");
  uColor = gl.GetUniformLocation(program, "u_color");
  uTexture = gl.GetUniformLocation(program, "u_texture");
  return true;
}

// Requires the current context. The lists are reset afterwards so that no name is deleted twice,
// since GL may already have reused it for a new object.
void GLRenderDevice::Impl::CollectGarbage() {
  GLGarbage& g = *garbage;
  if (!g.textures.empty()) gl.DeleteTextures(static_cast<GLsizei>(g.textures.size()), g.textures.data());
  if (!g.framebuffers.empty())
    gl.DeleteFramebuffers(static_cast<GLsizei>(g.framebuffers.size()), g.framebuffers.data());
  if (!g.renderbuffers.empty())
    gl.DeleteRenderbuffers(static_cast<GLsizei>(g.renderbuffers.size()), g.renderbuffers.data());
  g = {};
}

// Returns this device's data for the texture, creating a GL name when there is none. Fresh data
// starts with zero size and versions; PrepareTexture does the upload.
GLTextureData& GLRenderDevice::Impl::TextureData(const Texture& texture) {
  auto* data = dynamic_cast<GLTextureData*>(texture.gpuData());
  // Data left by another (or an earlier) device is not ours to use.
  if (data == nullptr || data->owner.lock() != garbage) {
    auto fresh = std::make_unique<GLTextureData>();
    fresh->owner = garbage;
    gl.GenTextures(1, &fresh->name);
    data = fresh.get();
    texture.SetGpuData(std::move(fresh));
  }
  return *data;
}

// Brings the GL texture up to date and leaves it bound on the active unit, which ApplyState relies
// on.
GLuint GLRenderDevice::Impl::PrepareTexture(const Texture& texture) {
  GLTextureData& data = TextureData(texture);
  gl.BindTexture(GL_TEXTURE_2D, data.name);
  if (texture.isRenderTexture()) {
    // Storage is made again only when the size changes, because doing so wipes what was rendered
    // into it.
    if (data.width != texture.width() || data.height != texture.height()) {
      // Zeroed, so sampling a target before anything is drawn to it reads transparent black.
      std::vector<uint8_t> zeros(static_cast<size_t>(texture.width()) * texture.height() * 4, 0);
      gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, zeros.data());
    }
  } else if (data.content != texture.contentVersion()) {
    // Rows are tightly packed, so no padding between them may be assumed.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  texture.GetPixels32().data());
    data.content = texture.contentVersion();
  }
  data.width = texture.width();
  data.height = texture.height();
  if (data.sampler != texture.samplerVersion()) {
    // The minifying filter has to be set: GL's default expects mipmaps, and with only level 0
    // uploaded the texture would be incomplete.
    GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    data.sampler = texture.samplerVersion();
  }
  return data.name;
}

// Returns the target's framebuffer data, building it on first use, or null if it cannot be used.
// The cached path binds nothing while the building path changes bindings, so callers bind the
// framebuffer themselves.
GLTargetData* GLRenderDevice::Impl::TargetData(const RenderTarget& target) {
  auto* data = dynamic_cast<GLTargetData*>(target.gpuData());
  if (data != nullptr && data->owner.lock() == garbage) return data->complete ? data : nullptr;

  // The colour texture needs its storage before it is attached, or the framebuffer would be
  // incomplete.
  GLuint color = PrepareTexture(*target.colorTexture());
  auto fresh = std::make_unique<GLTargetData>();
  fresh->owner = garbage;
  gl.GenFramebuffers(1, &fresh->framebuffer);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fresh->framebuffer);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (target.hasDepth()) {
    gl.GenRenderbuffers(1, &fresh->depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, fresh->depth);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fresh->depth);
  }
  GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(Str("[Render] Render target ", target.width(), "x", target.height(),
                   " is not usable (framebuffer status 0x", std::hex, status, ")"));
    // Goes back to the screen, so later calls do not hit the unusable framebuffer.
    gl.BindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    target.SetGpuData(std::move(fresh));  // freed with the target; not retried every frame
    return nullptr;
  }
  fresh->complete = true;
  // A new target reads as transparent black, not as whatever memory it got.
  gl.Disable(GL_SCISSOR_TEST);
  // Clears obey the write masks and the scissor, which may still hold values from an earlier draw.
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.DepthMask(GL_TRUE);
  gl.ClearColor(0, 0, 0, 0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  data = fresh.get();
  target.SetGpuData(std::move(fresh));
  return data;
}

// Sets all the state a batch depends on, without assuming what the previous batch left. The
// program must already be in use, because the colour uniform goes to the current program.
void GLRenderDevice::Impl::ApplyState(const RenderState& state) {
  if (state.blend) {
    gl.Enable(GL_BLEND);
    // Drawing alpha 0.5 over a stored alpha of 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
    gl.BlendEquation(GL_FUNC_ADD);
    // Alpha accumulates too, so a render texture composites like the screen does.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    gl.Disable(GL_BLEND);
  }
  // GL skips depth writes while the test is off, so "write but don't test" is "always pass".
  if (state.depthTest || state.depthWrite) {
    gl.Enable(GL_DEPTH_TEST);
    // With the test on, equal depth passes, so of several flat draws at one depth the later one
    // shows.
    gl.DepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  } else {
    gl.Disable(GL_DEPTH_TEST);
  }
  gl.DepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  // A shader with colour writing off can still write depth.
  GLboolean c = state.shader && !state.shader->colorWrite() ? GL_FALSE : GL_TRUE;
  gl.ColorMask(c, c, c, c);
  // The sampler uniform is set to unit 0, so the texture must be bound there.
  gl.ActiveTexture(GL_TEXTURE0);
  if (state.texture)
    PrepareTexture(*state.texture);
  else
    gl.BindTexture(GL_TEXTURE_2D, white);
  gl.Uniform4f(uColor, state.color.r, state.color.g, state.color.b, state.color.a);
}

// Returns null after logging when there is no context, a function is missing, the version is too
// old or the shaders fail. The caller must make the context current first, since the lookups and
// the setup act on it.
std::unique_ptr<GLRenderDevice> GLRenderDevice::Create() {
  if (SDL_GL_GetCurrentContext() == nullptr) {
    Log::Error("[Render] No current OpenGL context");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  GLFunctions& gl = impl->gl;
  const char* missing = nullptr;
  if (!gl.Load(missing)) {
    Log::Error(Str("[Render] OpenGL function missing: ", missing));
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
  // GLES contexts begin their version string with this prefix, and it decides which shader header
  // is used.
  impl->es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
  GLint major = 0, minor = 0;
  gl.GetIntegerv(GL_MAJOR_VERSION, &major);
  gl.GetIntegerv(GL_MINOR_VERSION, &minor);
  // Desktop 3.2 is refused and 3.3 or 4.0 accepted; for ES, any major version from 3 will do.
  bool enough = impl->es ? major >= 3 : (major > 3 || (major == 3 && minor >= 3));
  if (!enough) {
    Log::Error(Str("[Render] OpenGL ", version ? version : "(unknown)", " is too old; need 3.3 or ES 3.0"));
    return nullptr;
  }
  if (!impl->BuildProgram()) {
    if (impl->program) gl.DeleteProgram(impl->program);
    return nullptr;
  }
  gl.GenVertexArrays(1, &impl->vao);
  gl.GenBuffers(1, &impl->vbo);
  gl.GenBuffers(1, &impl->ibo);
  // The vertex array is bound first because it records the index buffer and the enabled
  // attributes.
  gl.BindVertexArray(impl->vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, impl->vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->ibo);
  gl.EnableVertexAttribArray(kPosition);
  gl.EnableVertexAttribArray(kUv);
  gl.EnableVertexAttribArray(kColor);

  // Draws without a texture sample this, so one shader serves both.
  const uint8_t white[4] = {255, 255, 255, 255};
  gl.GenTextures(1, &impl->white);
  gl.BindTexture(GL_TEXTURE_2D, impl->white);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Also read here, so that screen reads before the first frame use the right framebuffer.
  gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &impl->screenFramebuffer);
  Log::Info(Str("[Render] OpenGL ", version, ", ", reinterpret_cast<const char*>(gl.GetString(GL_RENDERER))));
  return std::unique_ptr<GLRenderDevice>(new GLRenderDevice(std::move(impl)));
}

GLRenderDevice::GLRenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The context must still be current. Queued names are deleted before the list is released, as
// nobody would collect them afterwards.
GLRenderDevice::~GLRenderDevice() {
  GLFunctions& gl = impl_->gl;
  impl_->CollectGarbage();
  gl.DeleteTextures(1, &impl_->white);
  gl.DeleteBuffers(1, &impl_->vbo);
  gl.DeleteBuffers(1, &impl_->ibo);
  gl.DeleteVertexArrays(1, &impl_->vao);
  gl.DeleteProgram(impl_->program);
  // Resources still holding our GL names now find the owner gone and leave them to the context.
  impl_->garbage.reset();
}

void GLRenderDevice::OnBeginFrame() {
  impl_->CollectGarbage();
  // Read again each frame, because the host may bind a different framebuffer between frames.
  impl_->gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &impl_->screenFramebuffer);
}

void GLRenderDevice::OnEndFrame() {
  GLFunctions& gl = impl_->gl;
  gl.BindFramebuffer(GL_FRAMEBUFFER, impl_->screenFramebuffer);
  // Leave the masks open so a caller's own glClear works.
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.DepthMask(GL_TRUE);
  gl.Disable(GL_SCISSOR_TEST);
  // Hand the frame to the driver. Offscreen nothing is ever presented, and a software
  // driver otherwise keeps every frame's commands and orphaned vertex buffers queued
  // until something reads pixels: memory grew by megabytes a second while drawing.
  gl.Flush();
}

// Draws one camera's list into its target or the screen. An unusable target or an empty viewport
// skips the camera, including its clear.
void GLRenderDevice::DrawCamera(const RenderCamera& camera, const DrawList& list) {
  Impl& d = *impl_;
  GLFunctions& gl = d.gl;
  int width = screenWidth(), height = screenHeight();
  if (camera.target) {
    if (d.TargetData(*camera.target) == nullptr) return;
    width = camera.target->width();
    height = camera.target->height();
    // The cast holds because TargetData has just ensured that the target carries this device's
    // data.
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLTargetData*>(camera.target->gpuData())->framebuffer);
  } else {
    gl.BindFramebuffer(GL_FRAMEBUFFER, d.screenFramebuffer);
  }
  PixelRect px = camera.PixelViewport(width, height);
  if (px.width == 0 || px.height == 0) return;
  gl.Viewport(px.x, px.y, px.width, px.height);
  // Clears touch only this camera's rectangle, as split-screen and UI cameras expect.
  gl.Scissor(px.x, px.y, px.width, px.height);
  gl.Enable(GL_SCISSOR_TEST);
  // SolidColor clears colour and depth, Nothing clears neither, and the remaining flags clear
  // depth only. The masks are opened first, as a closed one would block the clear.
  if (camera.clearFlags != ClearFlags::Nothing) {
    gl.DepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == ClearFlags::SolidColor) {
      const Color& c = camera.backgroundColor;
      gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      gl.ClearColor(c.r, c.g, c.b, c.a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    gl.Clear(bits);
  }
  // Checked after the clear, so a camera with nothing to draw still clears its rectangle.
  if (list.batches().empty()) return;

  gl.Disable(GL_CULL_FACE);  // 2D meshes come in either winding
  gl.BindVertexArray(d.vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, d.vbo);
  // Each upload gives the buffer new storage, so the driver need not wait for earlier draws that
  // still read the old one.
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
                list.vertices().data(), GL_STREAM_DRAW);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint16_t)),
                list.indices().data(), GL_STREAM_DRAW);
  gl.UseProgram(d.program);
  Matrix4x4 viewProj = camera.ViewProjection(width, height);
  // GL_FALSE means no transposing, so the matrix has to be stored column by column.
  gl.UniformMatrix4fv(d.uViewProj, 1, GL_FALSE, viewProj.m);
  gl.Uniform1i(d.uTexture, 0);

  for (const Batch& batch : list.batches()) {
    d.ApplyState(batch.state);
    // Pointing the attributes at the batch's first vertex keeps its indices 16-bit
    // without needing base-vertex draws (absent from GLES 3.0).
    const size_t base = batch.vertexStart * sizeof(Vertex);
    // With a buffer bound, these pointers are byte offsets into it. For vertexStart 100 the base
    // is 100 * 24 = 2400, so index 0 fetches vertex 100.
    gl.VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                           reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
    gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                           reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
    // GL_TRUE scales the bytes to 0 to 1, so 255 arrives in the shader as 1.0.
    gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                           reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
    // The index offset is in bytes too: indexStart 6 becomes 12.
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                    reinterpret_cast<const void*>(batch.indexStart * sizeof(uint16_t)));
  }
}

// Fills out with rect.width * rect.height pixels, bottom row first as GL returns them. On failure
// it returns false with out empty.
bool GLRenderDevice::ReadPixels(const RenderTarget* target, PixelRect rect, std::vector<Color32>& out) {
  out.clear();
  if (!RectInside(target, rect)) return false;
  Impl& d = *impl_;
  GLFunctions& gl = d.gl;
  if (target) {
    GLTargetData* data = d.TargetData(*target);
    if (data == nullptr) return false;
    gl.BindFramebuffer(GL_FRAMEBUFFER, data->framebuffer);
  } else {
    gl.BindFramebuffer(GL_FRAMEBUFFER, d.screenFramebuffer);
  }
  // GL keeps an error until it is asked for, so older ones are drained first.
  while (gl.GetError() != GL_NO_ERROR) {
  }  // so only this read's error counts below
  out.resize(static_cast<size_t>(rect.width) * rect.height);
  // Keeps GL from padding rows, which would not fit the tightly sized array.
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  // Rebinding before the error check restores the screen framebuffer on both outcomes.
  gl.BindFramebuffer(GL_FRAMEBUFFER, d.screenFramebuffer);
  if (GLenum err = gl.GetError(); err != GL_NO_ERROR) {
    Log::Error(Str("[Render] Reading pixels failed (GL error 0x", std::hex, err, ")"));
    out.clear();
    return false;
  }
  return true;
}

}  // namespace engine::gfx
