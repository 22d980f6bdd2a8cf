/*
 * Poses a skinned mesh at several moments of one clip and gathers the pictures into a sheet of two
 * rows, one per camera angle. DrawClipStrip loads the clip, builds a small scene on a headless
 * device, then for each cell sets the animator, draws, reads the screen back and copies it into
 * place. The engine, graphics and screen are global state: any scene already live is reset at the
 * start, and both ways out tear this one down.
 */
#include "preview/clip_strip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/template_io.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/render/mesh.h"
#include "engine/render/png.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "jobs/data_job.h"

namespace bake {

namespace {

constexpr int kCellWidth = 280, kCellHeight = 360;
// Two rows: from the front right as a contact sheet looks at a model, and from the character's right
// side, where steps and leans read best. Low, so hops read against the floor.
constexpr float kAzimuths[2] = {30, 90};
constexpr float kElevation = 8, kFieldOfView = 24;
constexpr float kBackdrop[4] = {0.86f, 0.94f, 0.95f, 1};
constexpr const char* kClipSuffix = ".asset.lua";
constexpr const char* kStateName = "Clip";

// The clip's asset path: as given, or a name among the cast's shared clips.
std::filesystem::path ClipSource(const std::filesystem::path& content, const std::string& clip) {
  // The path as given wins over a shared clip of the same name: "walk" is looked for as
  // walk.asset.lua in the content folder first, then as cast/clips/walk.asset.lua.
  std::filesystem::path direct = content / (clip + kClipSuffix);
  if (std::filesystem::exists(direct)) return direct;
  std::filesystem::path shared = content / ("cast/clips/" + clip + kClipSuffix);
  if (std::filesystem::exists(shared)) return shared;
  throw std::runtime_error(
      fmt::format("--clip: no clip '{}': expected {} or {}", clip, direct.string(), shared.string()));
}

std::shared_ptr<clay::AnimationClip> LoadClip(const std::filesystem::path& content, const std::string& clip) {
  EnsureGameTypes();
  std::filesystem::path source = ClipSource(content, clip);
  clay::BoxObject o = clay::ReadDataAsset(RunDataScript(content, source), source.string());
  // The static cast below checks nothing itself, so this comparison is what makes it valid.
  if (o.type != &clay::TypeOf<clay::AnimationClip>())
    throw std::runtime_error(
        fmt::format("--clip: {} holds a {}, not a clip", source.string(), o.type ? o.type->fullName : "?"));
  return std::static_pointer_cast<clay::AnimationClip>(o.ptr);
}

// A controller of one state playing the clip, so the strip goes through the game's own animator.
std::shared_ptr<clay::AnimatorController> OneState(const std::string& clip) {
  auto c = std::make_shared<clay::AnimatorController>();
  clay::AnimatorLayer layer;
  clay::AnimatorState state;
  state.name = kStateName;
  state.clip = clip;
  layer.states.push_back(state);
  c->layers.push_back(layer);
  return c;
}

}  // namespace

std::vector<uint8_t> DrawClipStrip(const clay::MeshData& mesh, const std::filesystem::path& content,
                                   const std::string& clipName, int frames, int& width, int& height) {
  // Loaded before the engine is touched, so a missing or mistyped clip throws with nothing to tear
  // down.
  auto clip = LoadClip(content, clipName);
  // A one-shot clip divides by frames - 1, which one frame would make zero. The width handed back
  // counts the raised number.
  frames = std::max(frames, 2);
  width = kCellWidth * frames;
  height = kCellHeight * 2;

  clay::Engine::Reset();
  auto device = clay::render::Device::CreateHeadless(kCellWidth, kCellHeight);
  clay::Graphics::Attach(*device);
  clay::Screen::SetSize(kCellWidth, kCellHeight);
  std::vector<uint8_t> strip;
  try {
    // The character stands at the origin on a pale floor; the camera frames its height and reach.
    const glm::vec3 size = mesh.boundsMax - mesh.boundsMin;
    // Only the extent of the bounds is used, so the framing expects feet on y = 0 and a body
    // centred on the origin. A mesh 1.8 tall and 1.5 wide is aimed at 1.01 up with a reach of
    // 1.19, which at half of 24 degrees puts the camera about 5.6 away.
    const glm::vec3 centre(0, size.y * 0.56f, 0);
    const float reach = std::max(size.y * 0.66f, size.x * 0.7f);
    const float distance = reach / std::tan(glm::radians(kFieldOfView * 0.5f));

    clay::Object* cam = clay::Object::Create("Camera");
    auto* camera = cam->AddComponent<clay::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->background = {kBackdrop[0], kBackdrop[1], kBackdrop[2], kBackdrop[3]};
    // Both clip planes follow the distance, so tiny and huge models are framed with the same depth
    // proportions.
    camera->nearClip = distance * 0.3f;
    camera->farClip = distance * 3;

    clay::Object* sun = clay::Object::Create("Sun");
    sun->AddComponent<clay::Light>();
    sun->GetTransform().LookAt(-glm::vec3(0.42f, 0.84f, 0.42f));

    clay::Object* floor = clay::Object::Create("Floor");
    floor->AddComponent<clay::MeshRenderer>()->SetMesh(clay::render::Mesh::Upload(
        clay::render::Plane({distance * 4, distance * 4}, distance, clay::render::PaintOf("fff0d2"))));

    clay::Object* body = clay::Object::Create("Character");
    auto* renderer = body->AddComponent<clay::SkinnedMeshRenderer>();
    renderer->SetMesh(clay::render::Mesh::Upload(mesh), std::make_shared<clay::MeshData>(mesh));
    renderer->RebindBones(*body);
    auto* animator = body->AddComponent<clay::Animator>();
    // The state's clip name is only a label here: the loader ignores the name it is asked for and
    // returns the clip already in memory.
    animator->SetController(OneState(clipName), [&](const std::string&) { return clip; });

    strip.assign(size_t(width) * size_t(height) * 4, 0);
    for (int row = 0; row < 2; ++row) {
      const float az = glm::radians(kAzimuths[row]), el = glm::radians(kElevation);
      // Azimuth 0 looks from +z and 90 from +x, so the second row's direction is about (0.99,
      // 0.14, 0).
      const glm::vec3 dir(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
      cam->GetTransform().SetPosition(centre + dir * distance);
      cam->GetTransform().LookAt(centre);
      for (int f = 0; f < frames; ++f) {
        // Looping clips show one whole cycle without repeating its first pose; one-shots end on the last.
        float t = clip->loop ? float(f) / float(frames) : float(f) / float(frames - 1);
        // t is a share of the clip's length: five frames give 0, 0.2, 0.4, 0.6, 0.8 when it loops
        // and 0, 0.25, 0.5, 0.75, 1 when it does not. The step of zero follows so that no time is
        // added to the chosen moment.
        animator->Play(kStateName, 0, t);
        animator->Step(0);
        clay::Graphics::Draw(true);
        std::vector<uint8_t> cell = device->ReadScreen();
        for (int y = 0; y < kCellHeight; ++y)
          std::copy_n(
              cell.begin() + ptrdiff_t(y) * kCellWidth * 4, kCellWidth * 4,
              strip.begin() + (ptrdiff_t(row * kCellHeight + y) * width + ptrdiff_t(f) * kCellWidth) * 4);
      }
    }
  } catch (...) {
    // The device is declared outside the try, so it is still alive while the scene and its
    // resources are released, and it is detached only after them.
    clay::Engine::Reset();
    clay::Resources::UnloadUnusedAssets();
    clay::Graphics::Detach();
    throw;
  }
  clay::Engine::Reset();
  clay::Resources::UnloadUnusedAssets();
  clay::Graphics::Detach();
  return strip;
}

}  // namespace bake
