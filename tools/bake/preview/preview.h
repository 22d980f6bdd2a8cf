#pragma once
// --preview and --preview-sheet: bake models in memory and draw them on the CPU, for looking at
// content while the game's renderer is not at hand.
#include <string>

#include "jobs/baker.h"

namespace bake {

/// `blend` names a blend shape to apply at full weight, or is empty.
int Preview(const BakeOptions& options, const std::string& asset, const std::string& image,
            const std::string& blend);
int PreviewSheet(const BakeOptions& options, const std::string& prefix, const std::string& image);

}  // namespace bake
