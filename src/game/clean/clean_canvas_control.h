#pragma once
// The stain canvas of the floor, oil and window tasks: the stains are drawn over a panel whose material
// hides them where a mask is painted white. Painting goes through the shared painter at the pointer's
// screen position, and the clean share is read back from the painted mask: the part of the stains'
// footprint that has been wiped.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"

namespace clay::render {
class Material;
class RenderTexture;
class Texture;
}  // namespace clay::render

namespace Pantrovia::Clean {

class CleanCanvasControl : public clay::Component {
 public:
  static constexpr int kMaskSize = 512;
  /// Mask pixels at least this bright (red, 0 to 1) count as wiped.
  static constexpr float kWipedRed = 0.5f;

  /// The brush shape, by asset path.
  std::string BrushTex;
  /// The mesh that carries the stains; its object name is the painter's model name.
  clay::Ref<clay::Object> StainPanel;
  /// The camera screen positions are cast through (the restaurant camera when empty).
  clay::Ref<clay::Camera> StainCamera;
  float BrushScale = 0.1f;
  /// The stains' material, by asset path.
  std::string StainMat;
  /// The stain picture's asset path ("clean/stains/oil"): its alpha is where the stains lie, so only
  /// their footprint counts toward the clean share.
  std::string StainPicture;

  void Init();
  void Paint(glm::vec2 screenPos);
  /// The wiped share of the stains' footprint, read back from the mask (0 to 1).
  float GetTransparency() const;
  void Hide();
  void OnDestroy() override;

  /// Where the stains lie on the mask: one weight per mask pixel (top row first), from the stain pictures'
  /// alpha. Without it every mask pixel counts alike.
  void SetFootprint(std::vector<float> weights);
  /// The wiped share of `footprint` in RGBA mask pixels (top row first); pure, for tests.
  /// The alpha of the picture at `picture` (an asset path) on a size x size grid, top row first; empty
  /// when it cannot be read.
  static std::vector<float> Footprint(const std::string& picture, int size);
  static float WipedShare(const std::vector<uint8_t>& maskRgba, const std::vector<float>& footprint);

  const std::shared_ptr<clay::render::RenderTexture>& Mask() const { return _mask; }

 private:
  std::shared_ptr<clay::render::RenderTexture> _mask;
  std::shared_ptr<clay::render::Material> _stainMatCopy;
  std::vector<float> _footprint;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(CleanCanvasControl, (clay::Component),
                       (BrushTex, StainPanel, StainCamera, BrushScale, StainMat, StainPicture), (), ())
};

}  // namespace Pantrovia::Clean
