#pragma once
// The "texture" kind: a `*.tex.lua` script returns a surface pattern as a vector drawing,
//
//   return { size = { 256, 256 }, svg = "<svg ...>...</svg>" }
//
// drawn through librsvg to `<asset path>.png`. Materials name it as a texture (wallpaper, floor tiles,
// gingham); models map it with planar coordinates, so it repeats.
#include "jobs/job.h"

namespace bake {

JobKind TextureJobKind();

}  // namespace bake
