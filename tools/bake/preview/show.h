#pragma once
// --show and --sheet: bake models in memory and draw them with the game's renderer and the clay
// look, headless, from a 3/4 view that frames each model.
#include <string>

#include "jobs/baker.h"

namespace bake {

/// Draws one model; `blend` names a blend shape to show at full weight, or is empty; `pose` turns
/// bones about their pivots ("armR:0,0,120;armL:0,0,-120", degrees applied z, x, y).
int Show(const BakeOptions& options, const std::string& asset, const std::string& image,
         const std::string& blend, const std::string& pose);
/// A strip of `frames` moments of a clip on a skinned model (see clip_strip.h).
int ShowClip(const BakeOptions& options, const std::string& asset, const std::string& image,
             const std::string& clip, int frames);
/// A contact sheet of every model whose asset path starts with `prefix`, in path order.
int Sheet(const BakeOptions& options, const std::string& prefix, const std::string& image);

}  // namespace bake
