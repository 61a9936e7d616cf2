/*
 * Starts FreeType on first need, shares it among its holders and opens font faces from it.
 */
#include "FreeTypeLibrary.h"

#include "engine/Log.h"

namespace engine::detail {

FreeTypeLibraryPtr AcquireFreeType() {
  // The weak pointer does not keep the library alive: once the last holder lets go, the next call
  // starts a new one.
  static std::weak_ptr<FT_LibraryRec_> shared;
  if (FreeTypeLibraryPtr alive = shared.lock()) return alive;
  FT_Library library = nullptr;
  if (FT_Error error = FT_Init_FreeType(&library)) {
    Log::Error(Str("[Font] FreeType failed to start (error ", error, ")"));
    return nullptr;
  }
  FreeTypeLibraryPtr created(library, [](FT_Library l) { FT_Done_FreeType(l); });
  shared = created;
  return created;
}

FT_Face OpenFace(FT_Library library, const std::string& path, FT_Error& error) {
  FT_Face face = nullptr;
  error = FT_New_Face(library, path.c_str(), 0, &face);
  return error ? nullptr : face;
}

}  // namespace engine::detail
