/*
 * Finds where the pointer touches the model being painted, and turns the painted mask into a
 * texture, a progress figure and a PNG. HitUVPosition leaves the target, its collider and the
 * texture coordinate in members and then calls the success action, which can read them there.
 * SaveTexture copies the mask's pixels once and uses that copy for all its results.
 */
#include "game/foundation/paint/paint_base.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace Pantrovia {

std::shared_ptr<clay::render::RenderTexture> PaintBase::CreateRenderTexture(int renderTextureSize) {
  // Without smoothing: the mask is drawn into directly, stamp by stamp, and never resolved.
  return clay::render::RenderTexture::Create(renderTextureSize, renderTextureSize, false);
}

std::shared_ptr<clay::render::Texture> PaintBase::GetMiniTexture(glm::vec4 color, int size) {
  // Adding 0.5 rounds to the nearest byte: a channel of 0.5 gives 127.5 + 0.5 = 128. The clamp
  // keeps values outside 0 to 1 from wrapping.
  glm::u8vec4 c(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
  std::vector<uint8_t> px;
  px.reserve(size_t(size) * size * 4);
  for (int i = 0; i < size * size; ++i) px.insert(px.end(), {c.x, c.y, c.z, c.w});
  return clay::render::Texture::FromPixels(px, size, size);
}

// On false, _textureCoord still holds the last hit, so callers must go by the result.
bool PaintBase::HitUVPosition() {
  auto* camera = _camera.Get();
  auto ray = camera ? camera->PointerRay(_screenPosition) : std::nullopt;
  if (!ray) {
    _hitTargetTransform = nullptr;
    return false;
  }
  _cursorRay = *ray;
  _hits = clay::Physics::RaycastAll(_cursorRay, kRayDistance, ~0u);
  for (const auto& hit : _hits) {
    auto& object = hit.collider->GetObject();
    // Colliders with other names are skipped, so an object in front of the model does not block
    // the brush.
    if (object.Name().find(_modelName) == std::string::npos) continue;
    _hitTargetTransform = &object.GetTransform();
    auto* meshCollider = dynamic_cast<clay::MeshCollider*>(hit.collider);
    _meshCollider = meshCollider;
    // Only the first object with a matching name is tried; without a mesh there is no usable
    // coordinate, and the search ends.
    if (!meshCollider || !meshCollider->sharedMesh) return false;
    // The meshes carry one set of texture coordinates, so both sets name it.
    _textureCoord = hit.textureCoord;
    if (_paintSuccessAction) _paintSuccessAction(*this);
    return true;
  }
  _hitTargetTransform = nullptr;
  return false;
}

std::shared_ptr<clay::render::Texture> PaintBase::SaveTexture(
    const clay::render::RenderTexture& renderTexture, clay::render::Material* material, bool isProgress,
    bool isSave, const std::string& path) {
  std::vector<uint8_t> px = renderTexture.ReadPixels();
  int w = renderTexture.Width(), h = renderTexture.Height();
  auto texture = clay::render::Texture::FromPixels(px, w, h, clay::render::TextureFilter::Linear,
                                                   clay::render::TextureWrap::Clamp);
  if (material) material->SetTexture("_MainTex", texture);
  if (isProgress && (_whiteProgressAction || _blackProgressAction)) {
    _blackCount = _whiteCount = 0;
    _length = w * h;
    for (int i = 0; i < _length; ++i) {
      const uint8_t* p = &px[size_t(i) * 4];
      // With _brightness 0.9, a value below 0.1 is black and one above 0.9 white; those between
      // count for neither, so the two shares need not add up to 1. The other branch accepts only a
      // red channel of exactly 0 or 255.
      if (_isShv) {
        // HSV value is the largest channel.
        float v = float(std::max({p[0], p[1], p[2]})) / 255.f;
        if (v < 1 - _brightness) ++_blackCount;
        if (v > _brightness) ++_whiteCount;
      } else {
        if (p[0] == 0) ++_blackCount;
        if (p[0] == 255) ++_whiteCount;
      }
    }
    if (_blackProgressAction) _blackProgressAction(_blackCount / float(_length));
    if (_whiteProgressAction) _whiteProgressAction(_whiteCount / float(_length));
  }
  if (isSave) {
    // A failed write is logged and the texture is still returned, so painting goes on without the
    // file.
    try {
      clay::render::WritePng(path, px, w, h);
    } catch (const std::exception& e) {
      clay::LogError("The painted mask could not be saved: {}", e.what());
    }
  }
  return texture;
}

}  // namespace Pantrovia
