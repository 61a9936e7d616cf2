/*
 * Fills the table by looking up each listed name with its gl prefix, carrying on after a failure
 * but reporting only the first missing name.
 */
#include "GLFunctions.h"

#include <SDL2/SDL_video.h>

namespace engine::gfx {

bool GLFunctions::Load(const char*& missing) {
  missing = nullptr;
#define RR_GL_LOAD(type, name)                                      \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (name == nullptr && missing == nullptr) missing = "gl" #name;
  RR_GL_FUNCTIONS(RR_GL_LOAD)
#undef RR_GL_LOAD
  return missing == nullptr;
}

}  // namespace engine::gfx
