/*
 * Opens a hidden SDL window with an OpenGL 3.3 core context, for rendering with nothing on screen.
 * Create does all the setup and returns either a complete object or null; the destructor undoes
 * whatever part was reached.
 */
#include "engine/gfx/OffscreenGLContext.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "engine/Log.h"

namespace engine::gfx {

// Walks the loaded libraries and pins those whose path looks like a Mesa driver. RTLD_NOLOAD
// touches only what is already loaded, and RTLD_NODELETE keeps it mapped after its last dlclose.
// Call it once a context exists, as creating one is what brings the driver in.
void KeepGLDriverMapped() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name &&
            (std::strstr(name, "_dri.so") || std::strstr(name, "gallium") || std::strstr(name, "EGL_mesa")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}

std::unique_ptr<OffscreenGLContext> OffscreenGLContext::Create(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error(Str("[Render] Invalid offscreen size ", width, "x", height));
    return nullptr;
  }
  // A hint never beats the environment variable, so SDL_VIDEODRIVER still chooses.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(Str("[Render] SDL video failed to start: ", SDL_GetError()));
    return nullptr;
  }
  // Made only after video has started, because the destructor always calls SDL_QuitSubSystem and
  // SDL counts starts against quits.
  std::unique_ptr<OffscreenGLContext> self(new OffscreenGLContext());
  // SDL reads these attributes while creating the window and context, so they are set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  self->window_ = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                   height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (self->window_ == nullptr) {
    Log::Error(Str("[Render] Can't create offscreen window: ", SDL_GetError()));
    return nullptr;  // the destructor gives the video subsystem back
  }
  self->context_ = SDL_GL_CreateContext(self->window_);
  if (self->context_ == nullptr) {
    Log::Error(Str("[Render] Can't create an OpenGL 3.3 core context: ", SDL_GetError()));
    return nullptr;
  }
  SDL_GL_GetDrawableSize(self->window_, &self->width_, &self->height_);
  KeepGLDriverMapped();
  return self;
}

OffscreenGLContext::~OffscreenGLContext() {
  // The context goes before its window, and both before video shuts down. Either is null if Create
  // stopped early.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenGLContext::MakeCurrent() {
  if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
    Log::Error(Str("[Render] Can't make the offscreen context current: ", SDL_GetError()));
    return false;
  }
  return true;
}

}  // namespace engine::gfx
