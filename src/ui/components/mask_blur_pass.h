#pragma once
// The screen blur's work for one frame (see MaskBlurEffect, which hands one to its camera each frame).
#include <memory>

#include "engine/render/image_effect.h"
#include "ui/components/mask_blur_pixels.h"

namespace clay::render {
class Material;
class Texture;
}  // namespace clay::render

/// One frame's blur, with the values its component had when the frame was gathered. Through the blur
/// shader's passes, or, where the device would rather (the software rasteriser), worked out in memory to
/// the same picture.
class MaskBlurPass : public clay::render::ImageEffect {
 public:
  std::shared_ptr<clay::render::Material> material;
  std::shared_ptr<clay::render::Texture> mask;     // null: every pixel is blurred
  std::shared_ptr<MaskBlurPixels::Memory> memory;  // null: always through the passes
  int downSample = 1;
  float spread = 1;
  int iterations = 1;
  bool masked = false;

  void Render(clay::render::ImageEffectContext& context, clay::render::Image source,
              clay::render::Image destination) const override;

 private:
  void RenderPasses(clay::render::ImageEffectContext& context, clay::render::Image source,
                    clay::render::Image destination) const;
  void RenderInMemory(clay::render::ImageEffectContext& context, clay::render::Image source,
                      clay::render::Image destination) const;
};
