#pragma once
// The "icons" kind: pictures of things rendered from their models with the clay look, on a clear
// background, packed into an atlas the UI takes sprites from. A `*.icons.lua` script lists them:
//
//   local icons = require "kit.icons"
//   return icons.atlas { size = 96,
//     icons.dish { "burger", "food/burger" },      -- dish icons come at double size
//     icons.thing { "tomato", "food/tomato" },
//     icons.thing { "bear", "cast/bear", blend = "joy" },
//     icons.thing { "steam_pot", "kitchen/pot_on_stove", template = true },  -- a template's models
//   }
//
// It writes `<asset path>.png` and `<asset path>.atlas`; a sprite is "<asset path>/<name>". Icons run
// after the models bake and read their meshes, so a changed model redraws its icons.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/render/png.h"
#include "jobs/job.h"

namespace bake {

JobKind IconJobKind();

/// One model of a picture, placed.
struct IconPart {
  const clay::MeshData* mesh = nullptr;
  glm::mat4 place{1};
  std::string blend;  // a blend shape at full weight, or empty
};

struct IconView {
  float azimuth = 20, elevation = 26;  // degrees: from the front, a little right and above
  /// The share of the thing's height framed, from its top: below 1 a portrait (a chef's head and
  /// shoulders), the rest of it running out of the picture's bottom.
  float top = 1;
};

/// Draws the parts framed to fill a `size` x `size` picture: straight RGBA, clear around the things.
clay::render::Image RenderIcon(const std::vector<IconPart>& parts, int size, const IconView& view);

}  // namespace bake
