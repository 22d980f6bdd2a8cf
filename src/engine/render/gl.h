#pragma once
// Internal to the renderer: the only place the OpenGL ES 3 headers come in. Public headers of this folder
// keep GL out, so the scene and game code never see a GL name.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace clay::render::gl {

/// Throws std::runtime_error naming `what` and the GL error when the last calls failed.
void Check(std::string_view what);

/// The framebuffer's colour as RGBA, top row first.
std::vector<uint8_t> ReadPixelsTopDown(unsigned framebuffer, int width, int height);

}  // namespace clay::render::gl
