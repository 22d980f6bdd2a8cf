#pragma once
// The painter the game uses: each touch stamps the brush once, straight into the mask at the texture
// coordinate under the finger, without reading the mask back.
//
//   auto& paint = PaintManager::Instance();
//   paint.Init("污渍", brush, {0, 0, 0, 1}, 512, stainCamera);
//   paint.SetBrushColor({1, 1, 1, 1});
//   stainMaterial.SetTexture("_MaskTex", paint.GetRenderTexture());
//   paint.Painting(touch);
#include <memory>
#include <string>

#include "game/foundation/paint/paint_base.h"

namespace Pantrovia {

class PaintManager : public PaintBase {
 public:
  /// The shared painter, made on first use.
  static PaintManager& Instance();

  PaintManager();

  /// Prepares painting the model whose name contains `modelName`: a new mask of `renderTextureSize`
  /// cleared to `color`, the brush, and `camera` (the main camera when null) to cast through.
  void Init(const std::string& modelName, std::shared_ptr<clay::render::Texture> brushTexutre,
            glm::vec4 color, int renderTextureSize, clay::Camera* camera);
  void InitRenderTexture(glm::vec4 color);
  void SetBrushTexture(std::shared_ptr<clay::render::Texture> texture);
  void SetBrushColor(glm::vec4 color);
  void SetRenderTexture(std::shared_ptr<clay::render::RenderTexture> rt) { _renderTexture = std::move(rt); }
  const std::shared_ptr<clay::render::RenderTexture>& GetRenderTexture() const { return _renderTexture; }

  void Painting(glm::vec2 screenPosition) override;
  /// Stamps the brush centred on a texture coordinate, `_brushScale` x the brush's width in mask pixels.
  virtual void OnDrawEachCoord(float x, float y);
  /// Half the stamp's side in texture-coordinate units.
  float StampHalfSize() const;

  /// Lets go of the mask and the brush; the next Instance() makes a new shared painter.
  void Destroy();

 private:
  static std::unique_ptr<PaintManager>& Shared();

  std::shared_ptr<clay::render::RenderTexture> _renderTexture;
  std::shared_ptr<clay::render::Material> _material;
  int _renderTextureSize = 0;
  int _brushSize = 0;
};

}  // namespace Pantrovia
