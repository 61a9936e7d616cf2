#pragma once
// The process's FreeType library, shared by fonts and the emoji rasteriser and
// released when the last of them goes. Main thread only, like FreeType itself.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace engine::detail {

using FreeTypeLibraryPtr = std::shared_ptr<FT_LibraryRec_>;

// Null (with an error logged) when FreeType cannot start.
FreeTypeLibraryPtr AcquireFreeType();

// Opens face 0 of a file; null on failure, with FreeType's error code in `error`.
FT_Face OpenFace(FT_Library library, const std::string& path, FT_Error& error);

}  // namespace engine::detail
