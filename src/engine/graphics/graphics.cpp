#include "engine/graphics/graphics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace clay {
namespace {

// What a load behind a loading screen will draw, drawn ahead a few milliseconds a frame.
struct WarmUpState {
  std::set<const Object*> seen;  // templates gathered, held by the load's preparation
  WarmUpSet pending;
  size_t nextItem = 0, nextParticle = 0;
  std::set<std::tuple<const void*, int, const void*, bool>> items;  // mesh, sub-mesh, material, morphing
  std::set<const void*> particleMaterials;
};

struct State {
  render::Device* device = nullptr;
  std::unique_ptr<render::Renderer> renderer;
  std::map<ListenerId, std::function<void(render::Frame&, bool)>> contributors;
  ListenerId nextId = 0;
  render::Frame frame;
  ListenerId renderPhase = 0;
  std::function<bool(const Component&)> claimed;
  std::vector<std::function<void(const Object&, WarmUpSet&)>> warmUpSources;
  WarmUpState warm;
};

State& S() {
  static State s;
  return s;
}

void Collect(render::Frame& frame, bool screen) {
  frame.Clear();
  frame.light = render::Light{};
  frame.time = Clock::Time();
  for (Camera* c : Camera::All()) {
    if (!screen && (!c->targetTexture || c->shownOnly)) continue;
    frame.cameras.push_back(c->ToRender());
    c->CollectImageEffects(frame.cameras.back());
  }
  if (auto* light = Light::Current()) light->Apply(frame.light);
  const auto& claimed = S().claimed;
  for (MeshRenderer* r : LiveRenderers())
    if (!claimed || !claimed(*r)) r->Collect(frame);
  for (ParticleSystem* p : LiveParticleSystems())
    if (!claimed || !claimed(*p)) p->Collect(frame);
  auto contributors = S().contributors;
  for (auto& [id, c] : contributors) c(frame, screen);
}

std::shared_ptr<render::Material> ReadMaterial(std::span<const uint8_t> bytes, const std::string& path) {
  auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
  auto m = std::make_shared<render::Material>(j.value("shader", std::string(render::shader::kClayLit)), path);
  if (j.contains("floats"))
    for (auto& [k, v] : j["floats"].items()) m->SetFloat(k, v.get<float>());
  auto vec4 = [](const nlohmann::json& v) {
    glm::vec4 out(1);
    for (size_t i = 0; i < 4 && i < v.size(); ++i) out[int(i)] = v[i].get<float>();
    return out;
  };
  if (j.contains("colors"))
    for (auto& [k, v] : j["colors"].items()) m->SetColor(k, vec4(v));
  if (j.contains("vectors"))
    for (auto& [k, v] : j["vectors"].items()) m->SetVector(k, vec4(v));
  if (j.contains("textures"))
    for (auto& [k, v] : j["textures"].items())
      if (auto t = Resources::Load<render::Texture>(v.get<std::string>())) m->SetTexture(k, t);
  std::string blend = j.value("blend", std::string("opaque"));
  if (blend == "alpha") m->SetBlend(render::BlendMode::Alpha);
  if (blend == "additive") m->SetBlend(render::BlendMode::Additive);
  m->SetDoubleSided(j.value("doubleSided", false));
  return m;
}

// A warm-up draw's deformation: bones at rest, and one blend shape at half weight.
constexpr int kMostRestingBones = 256;
std::span<const glm::mat4> RestingBones(int count) {
  static const std::vector<glm::mat4> bones(kMostRestingBones, glm::mat4(1));
  return {bones.data(), size_t(std::min(count, kMostRestingBones))};
}

std::span<const float> OneShapeWeight() {
  static const float weight = 50;
  return {&weight, 1};
}

// The scene's renderers and particle systems: each sub-mesh with the material the renderer resolves for
// it (see MeshRenderer::EnsureLoaded), posed, and once more morphing where the mesh has blend shapes.
void AddRenderersToWarmUp(const Object& object, WarmUpSet& out) {
  static const auto clay = std::make_shared<render::Material>();
  for (const auto& component : object.Components()) {
    if (const auto* p = dynamic_cast<const ParticleSystem*>(component.get())) {
      if (auto material = p->DrawnMaterial()) {
        out.particles.push_back({nullptr, material.get(), 0, 0});
        out.keep.push_back(std::move(material));
      }
      continue;
    }
    const auto* r = dynamic_cast<const MeshRenderer*>(component.get());
    if (r == nullptr || r->mesh.empty()) continue;
    auto mesh = Resources::Load<render::Mesh>(r->mesh);
    if (!mesh) continue;
    auto data = Resources::Load<MeshData>(r->mesh);
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
      std::string path;
      if (size_t(s) < r->materials.size() && !r->materials[size_t(s)].empty())
        path = r->materials[size_t(s)];
      else if (data && size_t(s) < data->subMeshes.size())
        path = data->subMeshes[size_t(s)].material;
      std::shared_ptr<render::Material> material =
          path.empty() ? nullptr : Resources::Load<render::Material>(path);
      if (!material) material = clay;
      render::DrawItem item;
      item.mesh = mesh.get();
      item.subMesh = s;
      item.material = material.get();
      item.castShadows = r->castShadows;
      if (mesh->Skinned()) item.bones = RestingBones(mesh->BoneCount());
      out.items.push_back(item);
      if (mesh->BlendShapeCount() > 0) {
        item.blendWeights = OneShapeWeight();
        out.items.push_back(item);
      }
      out.keep.push_back(std::move(material));
    }
    out.keep.push_back(std::move(mesh));
  }
}

void GatherWarmUp(const Object& object, WarmUpSet& out) {
  AddRenderersToWarmUp(object, out);
  for (const auto& source : S().warmUpSources) source(object, out);
  for (size_t i = 0; i < object.ChildCount(); ++i) GatherWarmUp(object.Child(i), out);
}

// How long a frame behind a loading screen spends drawing ahead, once its own drawing is done. A state
// the graphics library builds code for may take longer on its own; it is never split.
constexpr double kWarmUpMsPerFrame = 8;
constexpr size_t kWarmUpItemsPerCall = 8;

// Draws ahead what the scenes being read behind a loading screen will draw; forgets it all once no load
// is in progress.
void WarmUpAhead(GraphicsStats& stats) {
  auto& s = S();
  auto templates = SceneManager::TemplatesReadAhead();
  WarmUpState& w = s.warm;
  if (templates.empty()) {
    if (!w.seen.empty()) w = WarmUpState{};
    return;
  }
  for (const Object* tmpl : templates) {
    if (!w.seen.insert(tmpl).second) continue;
    WarmUpSet set;
    try {
      GatherWarmUp(*tmpl, set);
    } catch (const std::exception& e) {
      // Drawing ahead is a saving, never a need: what cannot be gathered is drawn when it shows.
      LogWarning("graphics: '{}' is not drawn ahead: {}", tmpl->Name(), e.what());
    }
    for (const auto& item : set.items)
      if (w.items.emplace(item.mesh, item.subMesh, item.material, !item.blendWeights.empty()).second)
        w.pending.items.push_back(item);
    for (const auto& particles : set.particles)
      if (w.particleMaterials.insert(particles.material).second) w.pending.particles.push_back(particles);
    for (auto& kept : set.keep) w.pending.keep.push_back(std::move(kept));
  }
  auto start = std::chrono::steady_clock::now();
  auto spent = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  std::span<const render::DrawItem> items = w.pending.items;
  std::span<const render::ParticleDraw> particles = w.pending.particles;
  while ((w.nextItem < items.size() || w.nextParticle < particles.size()) && spent() < kWarmUpMsPerFrame) {
    size_t n = std::min(kWarmUpItemsPerCall, items.size() - w.nextItem);
    size_t m = std::min(kWarmUpItemsPerCall, particles.size() - w.nextParticle);
    stats.statesWarmedUp +=
        s.renderer->WarmUp(items.subspan(w.nextItem, n), particles.subspan(w.nextParticle, m));
    w.nextItem += n;
    w.nextParticle += m;
  }
  stats.warmUpMs = spent();
}

}  // namespace

void Graphics::AddWarmUpSource(std::function<void(const Object& object, WarmUpSet& out)> source) {
  S().warmUpSources.push_back(std::move(source));
}

WarmUpSet Graphics::WarmUpSetOf(const Object& tree) {
  WarmUpSet set;
  GatherWarmUp(tree, set);
  return set;
}

int Graphics::DrawAhead(const WarmUpSet& set) {
  auto& s = S();
  if (!s.device) return 0;
  s.device->MakeCurrent();
  return s.renderer->WarmUp(set.items, set.particles);
}

void Graphics::Attach(render::Device& device) {
  auto& s = S();
  s.device = &device;
  device.MakeCurrent();
  s.renderer = std::make_unique<render::Renderer>(device);
}

void Graphics::Detach() {
  auto& s = S();
  if (s.device) {
    s.device->MakeCurrent();
    Detaching().Emit();
    // The last frame gathered may still hold render textures; they are freed on their own device, never
    // later on another one whose objects reuse their names.
    s.frame.Clear();
    s.warm = WarmUpState{};
  }
  s.renderer.reset();
  s.device = nullptr;
}

Signal<>& Graphics::Detaching() {
  static Signal<> detaching;
  return detaching;
}

Signal<>& Graphics::Drawn() {
  static Signal<> drawn;
  return drawn;
}

bool Graphics::Attached() { return S().device != nullptr; }
render::Device* Graphics::GetDevice() { return S().device; }

ListenerId Graphics::AddContributor(std::function<void(render::Frame&, bool)> contribute) {
  auto& s = S();
  s.contributors[++s.nextId] = std::move(contribute);
  return s.nextId;
}

void Graphics::RemoveContributor(ListenerId id) { S().contributors.erase(id); }

void Graphics::SetClaimFilter(std::function<bool(const Component&)> claimed) {
  S().claimed = std::move(claimed);
}

GraphicsStats Graphics::Draw(bool screen) {
  auto& s = S();
  GraphicsStats stats;
  if (!s.device) return stats;
  auto start = std::chrono::steady_clock::now();
  // Off screen only the texture cameras whose pictures are read draw; with none, gathering the scene's
  // renderers would be wasted.
  if (!screen) {
    auto cameras = Camera::All();
    if (std::none_of(cameras.begin(), cameras.end(),
                     [](const Camera* c) { return c->targetTexture && !c->shownOnly; }))
      return stats;
  }
  // Gathering uploads the meshes and textures it meets for the first time: to this device's context.
  s.device->MakeCurrent();
  const uint64_t uploadedBefore = render::Texture::UploadedBytes();
  Collect(s.frame, screen);
  stats.gatherMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (s.frame.cameras.empty()) {
    s.frame.Clear();
    return stats;
  }
  auto r = s.renderer->Render(s.frame);
  stats.uploadedBytes = render::Texture::UploadedBytes() - uploadedBefore;
  stats.programsBuilt = r.programsBuilt;
  stats.buffersMade = r.buffersMade;
  stats.statesMet = r.statesMet;
  stats.statesMetMs = r.statesMetMs;
  stats.slowestState = r.slowestState;
  stats.slowestStateMs = r.slowestStateMs;
  stats.slowestDraw = r.slowestDraw;
  stats.slowestDrawMs = r.slowestDrawMs;
  if (screen) WarmUpAhead(stats);
  // The drawn frame keeps nothing alive after it: its cameras hold their render textures, which go with
  // their cameras (a picture taken between steps must not keep a filmed texture for the next frames).
  s.frame.Clear();
  Drawn().Emit();
  if (screen) s.device->Finish();
  stats.drawCalls = r.drawCalls;
  stats.triangles = r.triangles;
  stats.shadowTexel = r.shadowTexel;
  stats.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return stats;
}

GraphicsStats Graphics::Screenshot(const std::filesystem::path& file) {
  auto& s = S();
  if (!s.device) throw std::runtime_error("no drawing device: the game runs without a picture");
  auto stats = Draw(true);
  auto size = s.device->ScreenSize();
  render::WritePng(file.string(), s.device->ReadScreen(), size.x, size.y);
  return stats;
}

void Graphics::InstallRenderPhase(bool drawScreenEveryFrame) {
  auto& s = S();
  if (s.renderPhase) Engine::RemoveSystem(FramePhase::Render, s.renderPhase);
  s.renderPhase = Engine::AddSystem(FramePhase::Render, [drawScreenEveryFrame] {
    if (!S().device) return;
    Draw(drawScreenEveryFrame);
    if (drawScreenEveryFrame) S().device->Present();
  });
}

void RegisterGraphicsTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<CameraClear>(m, "Clay.CameraClear");
  RegisterComponent<Camera>(m, "Clay.Camera");
  RegisterComponent<MeshRenderer>(m, "Clay.MeshRenderer");
  RegisterComponent<SkinnedMeshRenderer>(m, "Clay.SkinnedMeshRenderer");
  RegisterComponent<Light>(m, "Clay.Light");
  RegisterParticleTypes(m);
  Resources::RegisterLoader<MeshData>({".mesh"}, [](std::span<const uint8_t> b, const std::string&) {
    return std::make_shared<MeshData>(DecodeMesh(b));
  });
  Resources::RegisterLoader<render::Mesh>({".mesh"}, [](std::span<const uint8_t> b, const std::string& path) {
    if (!Graphics::Attached()) return std::shared_ptr<render::Mesh>();
    auto data = DecodeMesh(b);
    if (data.name.empty()) data.name = path;
    return render::Mesh::Upload(data);
  });
  // A renderer's mesh is read ahead with the templates that hold it, drawn copy and data alike (the drawn
  // copy only with a device to draw it on), and its materials with their pictures.
  // A model's sub-meshes name their own materials, which a renderer without its own list loads.
  auto subMeshMaterials = [](const void* asset) {
    std::vector<NamedAsset> out;
    if (!Graphics::Attached()) return out;
    for (const auto& sub : static_cast<const MeshData*>(asset)->subMeshes)
      if (!sub.material.empty()) out.push_back({typeid(render::Material), sub.material});
    return out;
  };
  for (const char* renderer : {"Clay.MeshRenderer", "Clay.SkinnedMeshRenderer"}) {
    RegisterNamedAssetField(renderer, "mesh", typeid(MeshData), subMeshMaterials);
    RegisterNamedAssetField(renderer, "mesh", typeid(render::Mesh), {}, [] { return Graphics::Attached(); });
    RegisterNamedAssetField(renderer, "materials", typeid(render::Material), {},
                            [] { return Graphics::Attached(); });
  }
  Resources::RegisterLoader<render::Material>({".mat"}, ReadMaterial);
  Resources::RegisterLoader<render::Texture>({".png"},
                                             [](std::span<const uint8_t> b, const std::string& path) {
                                               if (!Graphics::Attached())
                                                 return std::shared_ptr<render::Texture>();
                                               return render::Texture::FromPng(b, path);
                                             });
}

}  // namespace clay
