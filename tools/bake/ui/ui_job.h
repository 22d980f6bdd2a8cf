#pragma once
// The "ui" kind: a `*.ui.lua` script returns an atlas of vector drawings (see content/kit/ui):
//
//   return ui.atlas { density = 2, ui.round_button { name = "play", color = "green", icon = "play" } }
//
// Each sprite is an SVG document with its size in canvas units and optional 9-slice borders. The job
// draws every sprite at `density` pixels a unit through librsvg, packs them onto one page and writes
// `<asset path>.png` and `<asset path>.atlas` (the sprite rectangles and borders, in pixels).
#include <string>
#include <vector>

#include "engine/render/png.h"
#include "jobs/job.h"

namespace bake {

JobKind UiJobKind();

struct BakedAtlas {
  clay::render::Image page;
  std::string json;  // the .atlas file
};

/// Bakes an atlas description given as JSON text (what the script returned); `imageName` is the page's
/// file name the .atlas refers to. Throws ContentError naming the sprite at fault.
BakedAtlas BakeAtlas(const std::string& descriptionJson, const std::string& imageName,
                     const std::string& what);

}  // namespace bake
