#include "engine/ui/canvas_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/log.h"
#include "engine/graphics/graphics.h"
#include "engine/input/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace clay {

namespace {

MeshData ToMeshData(const UIMesh& mesh) {
  MeshData data;
  data.name = "canvas run";
  data.positions.reserve(mesh.vertices.size());
  data.uvs.reserve(mesh.vertices.size());
  data.colors.reserve(mesh.vertices.size());
  for (const UIVertex& v : mesh.vertices) {
    data.positions.push_back(v.position);
    data.uvs.push_back(v.uv);
    glm::vec4 c = glm::clamp(v.color, 0.f, 1.f) * 255.f + 0.5f;
    data.colors.emplace_back(c);
  }
  // Flat quads facing the camera; giving the normals spares the upload computing them.
  data.normals.assign(mesh.vertices.size(), glm::vec3(0, 0, -1));
  data.indices = mesh.indices;
  return data;
}

// Graphics after a model or particles on a canvas come nearer the camera than it (see kCanvasModelGap),
// which must neither carry them past the camera's near plane nor, through a perspective camera, move
// them on the screen. Keeps each such vertex on its sight line through the canvas plane, short of the
// near plane. Only for a camera looking straight at the canvas, as screen canvases' cameras do.
void KeepInView(UIMesh& mesh, const render::Camera& camera, const glm::mat4& rootToWorld) {
  glm::mat4 toRoot = glm::inverse(rootToWorld);
  glm::vec3 eye(toRoot * camera.cameraToWorld[3]);
  glm::vec3 forward = glm::normalize(glm::vec3(toRoot * camera.cameraToWorld[2]));
  float scale = glm::length(glm::vec3(rootToWorld[0]));
  if (eye.z >= 0 || forward.z < 0.9999f || scale <= 0) return;
  // Half the near distance again in front of the near plane, and never behind the canvas.
  float nearest = std::min(0.f, eye.z + 1.5f * camera.nearClip / scale);
  for (UIVertex& v : mesh.vertices) {
    if (v.position.z >= 0) continue;
    float z = std::max(v.position.z, nearest);
    if (camera.orthographic) {
      v.position.z = z;
      continue;
    }
    float t = (z - eye.z) / -eye.z;  // how far along the sight line from the eye to the canvas plane
    glm::vec2 onPlane(v.position);
    v.position = glm::vec3(glm::vec2(eye) + (onPlane - glm::vec2(eye)) * t, z);
  }
}

}  // namespace

namespace {

// What warm-up draws stand for canvas runs with: a quad, and stand-ins for the pictures a raw image
// shows that are made as the game plays (render textures; pictures copied or read from files, such as a
// chef's photo), clamped and repeating, with sides a power of two and not. The device's, dropped as the
// device goes.
struct WarmUpDrawing {
  std::shared_ptr<render::Mesh> quad;
  std::vector<std::shared_ptr<render::Texture>> runTimePictures;
  // The kinds of UI drawing already given to a warm-up on this device: shader, blending, and the
  // picture's filtering, wrapping and sides' powers of two.
  std::set<std::tuple<std::string, int, int>> kinds;
};

WarmUpDrawing& Warm() {
  static WarmUpDrawing warm;
  static bool freed = [] {
    Graphics::Detaching().Add([] { Warm() = WarmUpDrawing{}; });
    return true;
  }();
  (void)freed;
  return warm;
}

int KindOf(const render::Texture* texture) {
  if (texture == nullptr) return -1;
  auto pot = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
  return int(texture->Filter()) | int(texture->Wrap()) << 4 | int(pot(texture->Width())) << 8 |
         int(pot(texture->Height())) << 9;
}

const std::vector<std::shared_ptr<render::Texture>>& RunTimePictures() {
  auto& pictures = Warm().runTimePictures;
  if (pictures.empty())
    for (auto wrap : {render::TextureWrap::Clamp, render::TextureWrap::Repeat})
      for (int side : {4, 3})
        pictures.push_back(render::Texture::FromPixels(std::vector<uint8_t>(size_t(side * side) * 4, 255),
                                                       side, side, render::TextureFilter::Linear, wrap));
  return pictures;
}

/// A quad drawn as `own` (or the canvas's default material) draws it, with `picture` where the material
/// has none of its own; nothing when a drawing of that kind is already warmed up on this device.
void AddQuadToWarmUp(std::shared_ptr<render::Material> own, std::shared_ptr<render::Texture> picture,
                     WarmUpSet& out) {
  auto material = std::make_shared<render::Material>(render::shader::kUnlit, "UI/Default");
  if (own) *material = *own;
  material->SetDoubleSided(true);
  if (picture && !material->HasTexture("_MainTex")) material->SetTexture("_MainTex", picture);
  auto texture = material->GetTexture("_MainTex");
  WarmUpDrawing& warm = Warm();
  if (!warm.kinds.emplace(material->ShaderName(), int(material->Blend()), KindOf(texture.get())).second)
    return;
  if (!warm.quad) {
    UIMesh mesh;
    for (int i = 0; i < 4; ++i) {
      UIVertex v;
      v.position = glm::vec3(float(i & 1), float(i >> 1), 0);
      v.uv = glm::vec2(v.position);
      mesh.vertices.push_back(v);
    }
    mesh.indices = {0, 1, 2, 2, 1, 3};
    warm.quad = render::Mesh::Upload(ToMeshData(mesh));
  }
  render::DrawItem item;
  item.mesh = warm.quad.get();
  item.material = material.get();
  item.castShadows = item.receiveShadows = false;
  out.items.push_back(item);
  out.keep.push_back(warm.quad);
  out.keep.push_back(std::move(material));
}

}  // namespace

void AddCanvasToWarmUp(const Object& object, WarmUpSet& out) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic == nullptr) continue;
    // A text filled in as the game plays draws with its font's page; a raw image given its picture as
    // the game plays shows one of the kinds made then.
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      auto page = text->PageOnceFilled();
      AddQuadToWarmUp(text->MaterialOnceFilled(), page ? page->Texture() : nullptr, out);
      continue;
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(graphic); raw && !raw->texture) {
      for (const auto& picture : RunTimePictures()) AddQuadToWarmUp(raw->DrawMaterial(), picture, out);
      continue;
    }
    auto page = graphic->Page();
    AddQuadToWarmUp(graphic->DrawMaterial(), page ? page->Texture() : nullptr, out);
  }
}

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

CanvasRenderer::Slot& CanvasRenderer::NextSlot() {
  if (_used == int(_slots.size()))
    _slots.push_back({nullptr, std::make_shared<render::Material>(render::shader::kUnlit)});
  return _slots[_used++];
}

void CanvasRenderer::Forget() {
  for (Slot& slot : _slots)
    if (!slot.material->Textures().empty()) *slot.material = render::Material(render::shader::kUnlit);
}

void CanvasRenderer::Collect(render::Frame& frame, bool screen) {
  _used = 0;
  _graphics = 0;
  _copiesUsed = 0;
  Canvas::ForceUpdateCanvases();
  int overlaySlab = 0;
  // With no scene camera on the screen (a menu of UI alone) the first overlay clears it, so no earlier
  // frame shows through.
  bool screenCleared = std::any_of(frame.cameras.begin(), frame.cameras.end(),
                                   [](const render::Camera& c) { return !c.target; });
  for (Canvas* canvas : Canvas::Sorted()) {
    RenderMode mode = canvas->Mode();
    if (!screen && mode == RenderMode::ScreenSpaceOverlay) continue;
    int layer = canvas->GetObject().Layer();
    glm::mat4 world = canvas->Root().LocalToWorld();
    int sortBase = mode == RenderMode::ScreenSpaceOverlay ? 0 : canvas->sortingOrder * kSortStride;
    if (mode == RenderMode::ScreenSpaceOverlay) {
      float slab = kOverlaySpacing * float(++overlaySlab);
      world = glm::translate(glm::mat4(1), glm::vec3(0, 0, slab)) * world;
      render::Camera camera;
      // Centred on the outer canvas (a nested one may sit anywhere on it), looking along +z.
      camera.cameraToWorld = glm::translate(glm::mat4(1), glm::vec3(0, 0, slab - kOverlayReach));
      camera.orthographic = true;
      camera.orthographicSize = canvas->RootCanvas().Root().Size().y * 0.5f;
      camera.nearClip = 1;
      camera.farClip = 2 * kOverlayReach;
      camera.clear = screenCleared ? render::ClearMode::Depth : render::ClearMode::Color;
      camera.background = {0, 0, 0, 1};
      screenCleared = true;
      camera.depth = kOverlayDepth + float(canvas->sortingOrder);
      camera.layerMask = 1u << layer;
      frame.cameras.push_back(camera);
    }
    glm::mat4 slabShift = world * canvas->Root().WorldToLocal();
    std::optional<render::Camera> viewer;
    if (mode == RenderMode::ScreenSpaceOverlay)
      viewer = frame.cameras.back();
    else if (mode == RenderMode::ScreenSpaceCamera)
      viewer = canvas->EventCamera();
    int order = 0;
    try {
      for (CanvasStep& step : BuildCanvasSteps(*canvas)) {
        if (step.IsRun()) {
          if (viewer) KeepInView(step.mesh, *viewer, world);
          Slot& slot = NextSlot();
          if (!slot.mesh)
            slot.mesh = render::Mesh::Upload(ToMeshData(step.mesh));
          else
            slot.mesh->Update(ToMeshData(step.mesh));
          if (step.material)
            *slot.material = *step.material;
          else
            *slot.material = render::Material(render::shader::kUnlit, "UI/Default");
          slot.material->SetDoubleSided(true);
          if (step.page && !slot.material->HasTexture("_MainTex"))
            slot.material->SetTexture("_MainTex", step.page->Texture());
          render::DrawItem item;
          item.mesh = slot.mesh.get();
          item.material = slot.material.get();
          item.world = world;
          item.layer = layer;
          item.castShadows = false;
          item.receiveShadows = false;
          item.sortOrder = sortBase + order++;
          frame.items.push_back(item);
          _graphics += step.graphics;
          continue;
        }
        for (render::DrawItem item : step.items) {
          item.world = slabShift * item.world;
          item.layer = layer;
          // The light's shadow map covers the scene; a model on a canvas neither casts into it nor takes it.
          item.castShadows = item.receiveShadows = false;
          item.sortOrder = sortBase + order++;
          frame.items.push_back(item);
        }
        for (render::ParticleDraw particles : step.particles) {
          if (mode == RenderMode::ScreenSpaceOverlay && particles.batch) {
            // The batch is in world space; an overlay draws in its own slab, so draw a moved copy.
            if (_particleCopies.size() <= size_t(_copiesUsed))
              _particleCopies.push_back(std::make_unique<render::ParticleBatch>());
            render::ParticleBatch& copy = *_particleCopies[_copiesUsed++];
            copy = *particles.batch;
            for (auto& p : copy.particles) p.position = glm::vec3(slabShift * glm::vec4(p.position, 1));
            particles.batch = &copy;
          }
          particles.layer = layer;
          particles.sortOrder = sortBase + order++;
          frame.particles.push_back(particles);
        }
      }
    } catch (const std::exception& e) {
      LogError("canvas '{}' not drawn: {}", canvas->GetObject().Path(), e.what());
    }
  }
  if (screen) AddDebugLabels(frame, overlaySlab + 1);
}

void CanvasRenderer::AddDebugLabels(render::Frame& frame, int slabIndex) {
  if (DebugGui::ShownCount() == 0) return;
  const auto& runs = DebugGui::ShownRuns();
  if (DebugGui::ShownMesh().Empty()) return;
  float slab = kOverlaySpacing * float(slabIndex);
  // Labels are in screen pixels: this camera's world units are pixels with the origin at the lower left.
  glm::vec2 screen(Screen::Width(), Screen::Height());
  render::Camera camera;
  camera.cameraToWorld = glm::translate(glm::mat4(1), glm::vec3(screen * 0.5f, slab - kOverlayReach));
  camera.orthographic = true;
  camera.orthographicSize = screen.y * 0.5f;
  camera.nearClip = 1;
  camera.farClip = 2 * kOverlayReach;
  camera.clear = render::ClearMode::Depth;
  camera.depth = kDebugDepth;
  camera.layerMask = 1u << kDebugLayer;
  frame.cameras.push_back(camera);
  int order = 0;
  for (const DebugGui::Run& run : runs) {
    if (run.mesh.Empty() || !run.page) continue;
    Slot& slot = NextSlot();
    if (!slot.mesh)
      slot.mesh = render::Mesh::Upload(ToMeshData(run.mesh));
    else
      slot.mesh->Update(ToMeshData(run.mesh));
    if (run.material)
      *slot.material = *run.material;
    else
      *slot.material = render::Material(render::shader::kUnlit, "UI/Debug");
    slot.material->SetDoubleSided(true);
    slot.material->SetTexture("_MainTex", run.page->Texture());
    render::DrawItem item;
    item.mesh = slot.mesh.get();
    item.material = slot.material.get();
    item.world = glm::translate(glm::mat4(1), glm::vec3(0, 0, slab));
    item.layer = kDebugLayer;
    item.castShadows = item.receiveShadows = false;
    item.sortOrder = order++;
    frame.items.push_back(item);
  }
}

}  // namespace clay
