#pragma once
// Painting a 3D surface with a finger: a ray from the screen point finds the texture coordinate on the
// target model's mesh collider, and a painter stamps a brush there into a mask render texture that the
// surface's material reads (to reveal a clean plate, or sauce on food). A read-back counts how much of
// the mask is white and black.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace clay {
namespace render {
class Material;
class RenderTexture;
class Texture;
}  // namespace render
}  // namespace clay

namespace Pantrovia {

class PaintBase {
 public:
  /// The cast reaches this far.
  static constexpr float kRayDistance = 1000;

  virtual ~PaintBase() = default;

  void SetUVIndex(int uvIndex) { _uvIndex = uvIndex; }
  void SetBrushScale(float brushScale) { _brushScale = brushScale; }
  void SetWhiteProgressAction(std::function<void(float)> action) { _whiteProgressAction = std::move(action); }
  void SetBlackProgressAction(std::function<void(float)> action) { _blackProgressAction = std::move(action); }
  /// Classes read-back pixels by their HSV value against `brightness`, or else by their red channel.
  void UseSHV(bool isShv, float brightness) {
    _isShv = isShv;
    _brightness = brightness;
  }
  void SetPaintSuccessAction(std::function<void(PaintBase&)> action) {
    _paintSuccessAction = std::move(action);
  }

  /// A square mask of `renderTextureSize` pixels a side.
  static std::shared_ptr<clay::render::RenderTexture> CreateRenderTexture(int renderTextureSize);
  /// A size-by-size texture of one colour.
  static std::shared_ptr<clay::render::Texture> GetMiniTexture(glm::vec4 color, int size);

  /// Stores the stroke's screen point; the painters override it to paint there.
  virtual void Painting(glm::vec2 screenPosition) { _screenPosition = screenPosition; }
  /// Casts the stroke's screen point at the model; true with `_textureCoord` set when it hit its mesh.
  bool HitUVPosition();
  /// Reads the mask back: gives it to `material` as its main texture, reports the white and black
  /// shares with `isProgress`, and writes it as PNG to `path` with `isSave`. Returns the read texture.
  std::shared_ptr<clay::render::Texture> SaveTexture(const clay::render::RenderTexture& renderTexture,
                                                     clay::render::Material* material, bool isProgress,
                                                     bool isSave, const std::string& path);

  glm::vec2 TextureCoord() const { return _textureCoord; }
  clay::Transform* GetHitTargetTransform() const { return _hitTargetTransform.Get(); }

 protected:
  float _brushScale = 0.08f;
  int _uvIndex = 1;
  clay::Ref<clay::Camera> _camera;
  std::string _modelName;
  std::function<void(float)> _whiteProgressAction, _blackProgressAction;
  std::function<void(PaintBase&)> _paintSuccessAction;
  bool _isShv = false;
  float _brightness = 0;
  clay::Ref<clay::Transform> _hitTargetTransform;
  glm::vec2 _screenPosition{0};
  glm::vec2 _textureCoord{0};
  clay::Ray _cursorRay;
  std::vector<clay::RaycastHit> _hits;
  clay::Ref<clay::MeshCollider> _meshCollider;
  float _blackCount = 0, _whiteCount = 0;
  int _length = 0;
};

}  // namespace Pantrovia
