/*
 * Bakes models in memory, draws them through the game's renderer on a headless device and writes
 * PNGs. Show and ShowClip each handle one model and throw when it or a requested part is missing,
 * while Sheet gathers many, bakes them in parallel and then draws them one by one. A model may
 * exist on disk or only among the made sources, so the lookups consider both. Show and Sheet share
 * Stage, which picks the camera from the mesh's bounds and reads its blend shape and pose from
 * public fields that are set before Draw.
 */
#include "preview/show.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include "engine/base/clock.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_layout.h"
#include "jobs/made_sources.h"
#include "jobs/model_job.h"
#include "preview/clip_strip.h"

namespace bake {

namespace {

constexpr const char* kModelSuffix = ".model.lua";
constexpr int kShowSize = 720;
// The side of a sheet cell in pixels. Sheet creates its Stage at this size, so a drawing can be
// copied into a cell row for row.
constexpr int kCell = 360;
// The 3/4 view: from the front right and above.
constexpr float kAzimuth = 28, kElevation = 24, kFieldOfView = 22;
constexpr float kFill = 0.9f;  // the part of the frame the model's bounding sphere fills
constexpr float kBackdrop[3] = {0.86f, 0.94f, 0.95f};  // sRGB, the look sheet's pale sky

struct Found {
  std::string asset;
  std::filesystem::path source;
};

// Collects the models under `content` and among the made sources, sorted by asset path because
// directory iteration has no fixed order.
std::vector<Found> FindModels(const std::filesystem::path& content, const MadeSources& made,
                              const std::string& prefix) {
  std::vector<Found> found;
  const std::string suffix = kModelSuffix;
  auto take = [&](const std::filesystem::path& path) {
    // Works on the path text alone, so a made source needs no file on disk. With content "data",
    // "data/props/jar.model.lua" gives the asset "props/jar".
    std::string rel = path.lexically_relative(content.lexically_normal()).generic_string();
    // The size test comes first so that the subtraction cannot wrap, and it also rejects a file
    // named with nothing but the suffix.
    if (rel.size() <= suffix.size() || rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) != 0)
      return;
    std::string asset = rel.substr(0, rel.size() - suffix.size());
    // The prefix is compared as text, not by folder: "props/ja" matches "props/jar".
    if (asset.rfind(prefix, 0) == 0) found.push_back({asset, path});
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
    if (entry.is_regular_file()) take(entry.path().lexically_normal());
  for (const auto& [path, source] : made.sources) take(path);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.asset < b.asset; });
  return found;
}

int Threads(const BakeOptions& o) {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
  return o.threads > 0 ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
}

// Renders one mesh into the device's screen and returns its pixels (RGBA, top row first).
class Stage {
 public:
  explicit Stage(int size) : _device(clay::render::Device::CreateHeadless(size, size)), _renderer(*_device) {
    clay::render::Quality q = _device->GetQuality();
    q.shadowMapSize = 1024;
    _device->SetQuality(q);
  }

  // Reads `blend` and `pose` afresh on each call. The pose's keys index this mesh's bones, so it
  // has to be parsed against the same mesh. With both left unset, as in Sheet, the model is drawn
  // at rest.
  std::vector<uint8_t> Draw(const clay::MeshData& data) {
    _device->MakeCurrent();
    // `mesh` and `clay` are held by the draw item as plain pointers, so both must live until
    // Render returns.
    auto mesh = clay::render::Mesh::Upload(data);
    clay::render::Material clay(clay::render::shader::kClayLit, "clay");
    const glm::vec3 centre = (data.boundsMin + data.boundsMax) * 0.5f;
    const float radius = std::max(glm::length(data.boundsMax - data.boundsMin) * 0.5f, 1e-3f);
    const float az = glm::radians(kAzimuth), el = glm::radians(kElevation);
    const glm::vec3 dir(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
    // The distance at which a sphere of this radius touches the edge of the view cone, divided by
    // the fill to leave a margin: radius 1 gives 1 / sin(11°) / 0.9, about 5.8.
    const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f)) / kFill;

    clay::render::Frame frame;
    clay::render::Camera camera;
    camera.cameraToWorld = clay::render::CameraLookAt(centre + dir * distance, centre);
    camera.fieldOfView = kFieldOfView;
    // Near and far sit two radii either side of the centre, which keeps depth precision on the
    // model: for radius 1, about 3.8 to 7.8. The 5% floor only matters if the field of view or
    // fill changes enough to bring the camera close.
    camera.nearClip = std::max(distance - radius * 2, distance * 0.05f);
    camera.farClip = distance + radius * 2;
    camera.background = {kBackdrop[0], kBackdrop[1], kBackdrop[2], 1};
    frame.cameras.push_back(camera);
    // Models face +z, so the key light comes from the front, above and to the right.
    frame.light.direction = glm::normalize(glm::vec3(0.42f, 0.84f, 0.42f));
    frame.light.shadowCenter = centre;
    frame.light.shadowRadius = radius * 1.2f;
    clay::render::DrawItem item;
    item.mesh = mesh.get();
    item.material = &clay;
    std::vector<float> weights(data.blendShapes.size(), 0.f);
    for (size_t i = 0; i < data.blendShapes.size(); ++i) {
      // Weights run to 100, not 1, and there is one for each blend shape, in mesh order.
      if (data.blendShapes[i].name == blend) weights[i] = 100;
    }
    item.blendWeights = weights;
    // The rest pose, with any bones the pose turns.
    std::vector<glm::mat4> bones(data.boneNames.size(), glm::mat4(1));
    for (const auto& [bone, turn] : pose) bones[bone] = turn;
    item.bones = bones;
    frame.items.push_back(item);
    _renderer.Render(frame);
    return _device->ReadScreen();
  }

  std::string blend;
  std::map<size_t, glm::mat4> pose;

 private:
  // Declared before the renderer because members are built in this order and destroyed in reverse,
  // and the renderer is constructed from the device.
  std::unique_ptr<clay::render::Device> _device;
  clay::render::Renderer _renderer;
};

// "armR:0,0,120;armL:0,0,-120": each bone turns about its bound pivot (the translation of its inverse
// bind pose). Bones are turned on their own; children do not follow.
std::map<size_t, glm::mat4> ParsePose(const std::string& text, const clay::MeshData& mesh) {
  std::map<size_t, glm::mat4> pose;
  std::stringstream all(text);
  std::string item;
  // Empty items are skipped, so a trailing ';' does no harm. A bone named twice keeps its last
  // turn.
  while (std::getline(all, item, ';')) {
    if (item.empty()) continue;
    size_t colon = item.find(':');
    std::string name = item.substr(0, colon);
    auto it = std::find(mesh.boneNames.begin(), mesh.boneNames.end(), name);
    glm::vec3 angles(0);
    // The missing colon is tested first, so sscanf is never given a pointer computed from npos.
    if (colon == std::string::npos || it == mesh.boneNames.end() ||
        std::sscanf(item.c_str() + colon + 1, "%f,%f,%f", &angles.x, &angles.y, &angles.z) != 3) {
      throw std::runtime_error(
          fmt::format("--pose: '{}' is not BONE:RX,RY,RZ with a bone of the model", item));
    }
    const size_t bone = size_t(it - mesh.boneNames.begin());
    // An inverse bind pose without rotation or scale just subtracts the bone's position, so
    // negating its translation gives the pivot: (-0.2, -1, 0) means a pivot at (0.2, 1, 0).
    const glm::vec3 pivot = -glm::vec3(mesh.inverseBindPoses[bone][3]);
    glm::mat4 m = glm::translate(glm::mat4(1), pivot);
    m = glm::rotate(m, glm::radians(angles.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(angles.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(angles.z), {0, 0, 1});
    // Moves the pivot to the origin, turns, then moves back, so the pivot itself stays still. With
    // the pivot at (1, 0, 0) and 90 degrees about z, the point (2, 0, 0) lands on (1, 1, 0).
    pose[bone] = glm::translate(m, -pivot);
  }
  return pose;
}

}  // namespace

int Show(const BakeOptions& options, const std::string& asset, const std::string& image,
         const std::string& blend, const std::string& pose) {
  const std::filesystem::path source = options.content / (asset + kModelSuffix);
  const MadeSources made = MakeSources(options.content);
  const ProvidedSources provided(made);
  if (!std::filesystem::exists(source) && !made.Find(source)) {
    throw std::runtime_error(fmt::format("no model {}: expected {}", asset, source.string()));
  }
  WorkerPool pool(Threads(options));
  const double start = clay::Clock::WallClock();
  clay::MeshData mesh = BakeModelScript(options.content, source, asset, pool);
  fmt::print("{}: {} triangles, {} vertices, baked in {:.2f} s\n", asset, mesh.indices.size() / 3,
             mesh.positions.size(), clay::Clock::WallClock() - start);
  // Checked here because Draw ignores a name it does not find, and would quietly show the model
  // without the shape. The names are known only after the bake.
  if (!blend.empty() && std::none_of(mesh.blendShapes.begin(), mesh.blendShapes.end(),
                                     [&](const clay::BlendShape& b) { return b.name == blend; })) {
    throw std::runtime_error(fmt::format("{} has no blend shape '{}'", asset, blend));
  }
  Stage stage(kShowSize);
  stage.blend = blend;
  stage.pose = ParsePose(pose, mesh);
  clay::render::WritePng(image, stage.Draw(mesh), kShowSize, kShowSize);
  return 0;
}

// Finds and bakes the model as Show does, then leaves the drawing and the size of the strip to
// DrawClipStrip.
int ShowClip(const BakeOptions& options, const std::string& asset, const std::string& image,
             const std::string& clip, int frames) {
  const std::filesystem::path source = options.content / (asset + kModelSuffix);
  const MadeSources made = MakeSources(options.content);
  const ProvidedSources provided(made);
  if (!std::filesystem::exists(source) && !made.Find(source)) {
    throw std::runtime_error(fmt::format("no model {}: expected {}", asset, source.string()));
  }
  WorkerPool pool(Threads(options));
  clay::MeshData mesh = BakeModelScript(options.content, source, asset, pool);
  if (!mesh.Skinned()) throw std::runtime_error(fmt::format("{} has no skeleton for a clip to move", asset));
  int width = 0, height = 0;
  std::vector<uint8_t> strip = DrawClipStrip(mesh, options.content, clip, frames, width, height);
  clay::render::WritePng(image, strip, width, height);
  fmt::print("{}: {} frames of {}\n", asset, frames, clip);
  return 0;
}

int Sheet(const BakeOptions& options, const std::string& prefix, const std::string& image) {
  const MadeSources made = MakeSources(options.content);
  const ProvidedSources provided(made);
  const std::vector<Found> models = FindModels(options.content, made, prefix);
  if (models.empty())
    throw std::runtime_error(fmt::format("no models under '{}' in {}", prefix, options.content.string()));
  WorkerPool pool(Threads(options));
  std::vector<clay::MeshData> meshes(models.size());
  std::vector<std::string> errors(models.size());
  // Each task writes only its own slots in vectors already at full size, so no lock is needed.
  // Failures are kept as text so that one bad model does not stop the others.
  pool.ParallelFor(models.size(), [&](size_t i) {
    try {
      meshes[i] = BakeModelScript(options.content, models[i].source, models[i].asset, pool);
    } catch (const std::exception& e) {
      errors[i] = e.what();
    }
  });
  // Aims for a sheet wider than tall: 10 models give ceil(sqrt(15)) = 4 columns, and rounding up
  // gives 3 rows with two cells spare.
  const int columns = int(std::ceil(std::sqrt(double(models.size()) * 1.5)));
  const int rows = int((models.size() + size_t(columns) - 1) / size_t(columns));
  const int width = columns * kCell, height = rows * kCell;
  // Empty cells take the backdrop's colour.
  std::vector<uint8_t> sheet(size_t(width) * size_t(height) * 4, 255);
  // Steps a whole RGBA pixel at a time and leaves alpha at 255.
  for (size_t p = 0; p < sheet.size(); p += 4) {
    for (int k = 0; k < 3; ++k) sheet[p + size_t(k)] = uint8_t(std::lround(kBackdrop[k] * 255));
  }
  Stage stage(kCell);
  for (size_t i = 0; i < models.size(); ++i) {
    if (!errors[i].empty()) {
      fmt::print(stderr, "error: {}\n", errors[i]);
      // A failed model keeps its place in the grid as a blank cell without a label.
      continue;
    }
    fmt::print("{}: {} triangles\n", models[i].asset, meshes[i].indices.size() / 3);
    std::vector<uint8_t> cell = stage.Draw(meshes[i]);
    // With 4 columns, model 5 goes to column 1, row 1, so its corner is at (360, 360).
    const int x0 = int(i % size_t(columns)) * kCell, y0 = int(i / size_t(columns)) * kCell;
    for (int y = 0; y < kCell; ++y) {
      std::copy_n(cell.begin() + ptrdiff_t(y) * kCell * 4, kCell * 4,
                  sheet.begin() + (ptrdiff_t(y0 + y) * width + x0) * 4);
    }
    // The asset path under each picture, in ink, so a sheet says what it shows.
    constexpr int kLabelScale = 2, kLabelMargin = 10;
    // Drawn after the cell is copied, which would otherwise cover it. The text starts 360 - 10 -
    // 14 = 336 pixels below the cell's top.
    clay::DrawPixelText(sheet, width, height, x0 + kLabelMargin, y0 + kCell - kLabelMargin - 7 * kLabelScale,
                        models[i].asset, kLabelScale, {0x3a, 0x22, 0x26, 255});
  }
  clay::render::WritePng(image, sheet, width, height);
  // The sheet is written even when some models failed; the return value of 1 still reports them.
  return std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); }) ? 1 : 0;
}

}  // namespace bake
