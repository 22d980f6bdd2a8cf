#pragma once
// Vector drawings to pixels through librsvg. The result is straight (not premultiplied) RGBA, top row
// first, with the colour of every clear pixel taken from its nearest drawn neighbours so that linear
// filtering at a sprite's edge never darkens its outline.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/png.h"

namespace bake {

/// Draws `svg` scaled to fill `width` x `height` pixels. Throws ContentError naming `what` and librsvg's
/// complaint when the drawing cannot be read or drawn.
clay::render::Image RasterizeSvg(std::string_view svg, int width, int height, const std::string& what);

/// Spreads the colour of drawn pixels into clear ones, `passes` pixels deep; alpha is untouched.
void BleedColour(clay::render::Image& image, int passes);

/// PNG bytes of an RGBA picture (top row first).
std::vector<uint8_t> EncodePng(const clay::render::Image& image);

}  // namespace bake
