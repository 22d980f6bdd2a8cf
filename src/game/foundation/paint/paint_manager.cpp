#include "game/foundation/paint/paint_manager.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/mesh_data.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Pantrovia {

namespace {

/// What every painter draws with: a renderer of its own (the scene's draws the scene) and a unit quad
/// with the brush's texture coordinates at its corners. Both go when the device does.
struct Stamper {
  std::unique_ptr<clay::render::Renderer> renderer;
  std::shared_ptr<clay::render::Mesh> quad;
  clay::ListenerId detaching = 0;

  static Stamper& Get() {
    static Stamper s;
    if (!s.renderer) {
      auto* device = clay::Graphics::GetDevice();
      if (!device) throw std::runtime_error("Painting needs a drawing device; attach one before painting");
      s.renderer = std::make_unique<clay::render::Renderer>(*device);
      clay::MeshData m;
      m.name = "PaintStamp";
      // The corners in the order the brush is laid down: (-1,-1) (-1,1) (1,1) (1,-1) with uvs 00 01 11 10.
      const glm::vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (auto c : corners) {
        m.positions.push_back({c.x, c.y, 0});
        m.normals.push_back({0, 0, -1});
        m.colors.push_back({255, 255, 255, 255});
        m.surface.push_back({255, 0, 0, 0});
        m.uvs.push_back((c + 1.f) * 0.5f);
      }
      m.indices = {0, 1, 2, 0, 2, 3};
      m.subMeshes.push_back({0, 6, ""});
      m.ComputeBounds();
      s.quad = clay::render::Mesh::Upload(m);
      s.detaching = clay::Graphics::Detaching().Add([] {
        auto& me = Get();
        clay::Graphics::Detaching().Remove(me.detaching);
        me.quad.reset();
        me.renderer.reset();
      });
    }
    return s;
  }

  /// A camera over the unit square of texture coordinates, drawing into `target`.
  static clay::render::Camera MaskCamera(std::shared_ptr<clay::render::RenderTexture> target,
                                         clay::render::ClearMode clear, glm::vec4 background) {
    clay::render::Camera c;
    c.orthographic = true;
    c.orthographicSize = 0.5f;
    c.nearClip = 0.5f;
    c.farClip = 1.5f;
    c.cameraToWorld = glm::translate(glm::mat4(1), glm::vec3(0.5f, 0.5f, -1));
    c.clear = clear;
    c.background = background;
    c.target = std::move(target);
    return c;
  }
};

}  // namespace

std::unique_ptr<PaintManager>& PaintManager::Shared() {
  static std::unique_ptr<PaintManager> shared;
  return shared;
}

PaintManager& PaintManager::Instance() {
  if (!Shared()) Shared() = std::make_unique<PaintManager>();
  return *Shared();
}

PaintManager::PaintManager() {
  _brushScale = 0.08f;
  _uvIndex = 1;
}

void PaintManager::Init(const std::string& modelName, std::shared_ptr<clay::render::Texture> brushTexutre,
                        glm::vec4 color, int renderTextureSize, clay::Camera* camera) {
  _camera = camera ? camera : clay::Camera::Main();
  _modelName = modelName;
  _renderTextureSize = renderTextureSize;
  // A second Init lets go of the previous mask and brush.
  _renderTexture = CreateRenderTexture(renderTextureSize);
  InitRenderTexture(color);
  // Unlit and alpha-blended: the brush picture tinted by the brush colour.
  _material = std::make_shared<clay::render::Material>(clay::render::shader::kUnlit, "PaintBrush");
  _material->SetBlend(clay::render::BlendMode::Alpha);
  _material->SetDoubleSided(true);
  _brushScale = 1;
  SetBrushTexture(std::move(brushTexutre));
  _isShv = true;
  _brightness = 0.95f;
  _paintSuccessAction = nullptr;
}

void PaintManager::InitRenderTexture(glm::vec4 color) {
  if (!_renderTexture) return;
  clay::render::Frame frame;
  frame.light.shadows = false;
  frame.cameras.push_back(Stamper::MaskCamera(_renderTexture, clay::render::ClearMode::Color, color));
  Stamper::Get().renderer->Render(frame);
}

void PaintManager::SetBrushTexture(std::shared_ptr<clay::render::Texture> texture) {
  _brushSize = texture ? texture->Width() : 0;
  if (_material) _material->SetTexture("_MainTex", std::move(texture));
}

void PaintManager::SetBrushColor(glm::vec4 color) {
  if (_material) _material->SetColor("_Color", color);
}

float PaintManager::StampHalfSize() const {
  return _renderTextureSize > 0 ? _brushScale * float(_brushSize) * 0.5f / float(_renderTextureSize) : 0;
}

void PaintManager::Painting(glm::vec2 screenPosition) {
  _screenPosition = screenPosition;
  if (!HitUVPosition()) return;
  OnDrawEachCoord(_textureCoord.x, _textureCoord.y);
}

void PaintManager::OnDrawEachCoord(float x, float y) {
  if (!_renderTexture || !_material) {
    clay::LogError("The painter has no mask to paint on; call Init first");
    return;
  }
  auto& stamper = Stamper::Get();
  float h = StampHalfSize();
  clay::render::Frame frame;
  frame.light.shadows = false;
  // Depth only: the mask keeps what was painted before.
  frame.cameras.push_back(Stamper::MaskCamera(_renderTexture, clay::render::ClearMode::Depth, glm::vec4(0)));
  clay::render::DrawItem item;
  item.mesh = stamper.quad.get();
  item.material = _material.get();
  item.world = glm::scale(glm::translate(glm::mat4(1), glm::vec3(x, y, 0)), glm::vec3(h, h, 1));
  item.castShadows = item.receiveShadows = false;
  frame.items.push_back(item);
  stamper.renderer->Render(frame);
}

void PaintManager::Destroy() {
  _renderTexture.reset();
  _material.reset();
  // The shared painter may be this one: it is released last, when nothing of it is used any more.
  auto released = std::move(Shared());
}

}  // namespace Pantrovia
