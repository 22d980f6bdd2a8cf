#pragma once
// A picture redrawn at another size: the source stretched over the whole of a new, readable texture.
#include <memory>

#include "engine/render/texture.h"

namespace Tovaro::Orn {

struct ImageResizeHD {
  /// Null for a missing source; throws std::invalid_argument for a size outside 1 to 8192.
  static std::shared_ptr<clay::render::Texture> Process(const std::shared_ptr<clay::render::Texture>& source,
                                                        int width, int height) {
    if (!source) return nullptr;
    return clay::render::Texture::Resampled(*source, width, height);
  }
};

}  // namespace Tovaro::Orn
