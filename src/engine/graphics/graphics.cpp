#include "engine/graphics/graphics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>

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

namespace clay {
namespace {

struct State {
  render::Device* device = nullptr;
  std::unique_ptr<render::Renderer> renderer;
  std::map<ListenerId, std::function<void(render::Frame&, bool)>> contributors;
  ListenerId nextId = 0;
  render::Frame frame;
  ListenerId renderPhase = 0;
  std::function<bool(const Component&)> claimed;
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
  if (auto* light = Object::FindObjectOfType<Light>()) light->Apply(frame.light);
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

}  // namespace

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
  // The drawn frame keeps nothing alive after it: its cameras hold their render textures, which go with
  // their cameras (a picture taken between steps must not keep a filmed texture for the next frames).
  s.frame.Clear();
  Drawn().Emit();
  if (screen) s.device->Finish();
  stats.drawCalls = r.drawCalls;
  stats.triangles = r.triangles;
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
  // copy only with a device to draw it on).
  for (const char* renderer : {"Clay.MeshRenderer", "Clay.SkinnedMeshRenderer"}) {
    RegisterNamedAssetField(renderer, "mesh", typeid(MeshData));
    RegisterNamedAssetField(renderer, "mesh", typeid(render::Mesh), {}, [] { return Graphics::Attached(); });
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
