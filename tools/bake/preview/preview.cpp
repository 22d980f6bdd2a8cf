/*
 * Bakes model scripts and draws the results into a PNG, either one model, optionally with a blend
 * shape at full strength, or a grid of all models whose asset path starts with a prefix. Both end
 * in DrawInto, which frames a mesh in a square of the image, darkens the floor under it and draws
 * the model on top.
 */
#include "preview/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "jobs/model_job.h"
#include "preview/raster.h"

namespace bake {

namespace {

constexpr const char* kModelSuffix = ".model.lua";
constexpr int kCell = 320;

// A soft contact shadow on the floor, as the game's blob shadows will give.
void DrawBlob(Image& image, const clay::MeshData& mesh, const View& view, int x0, int y0, int size) {
  // Only a model whose lowest point is within 2% of its bounding diagonal from y = 0 gets a
  // shadow; with a diagonal of 2 that is 0.04 either way.
  if (std::abs(mesh.boundsMin.y) > 0.02f * glm::length(mesh.boundsMax - mesh.boundsMin)) return;
  const glm::vec3 centre((mesh.boundsMin.x + mesh.boundsMax.x) * 0.5f, 0,
                         (mesh.boundsMin.z + mesh.boundsMax.z) * 0.5f);
  // 0.6 of the full width is a little more than half, so a model 1 wide gets a shadow reaching 0.1
  // past each side.
  const glm::vec2 radius =
      glm::vec2(mesh.boundsMax.x - mesh.boundsMin.x, mesh.boundsMax.z - mesh.boundsMin.z) * 0.6f;
  // The disc is drawn on a white cell of its own, because its brightness is used as a multiplier
  // afterwards and white leaves the floor as it is.
  Image cell{size, size, std::vector<glm::vec3>(size_t(size) * size_t(size), glm::vec3(1))};
  clay::MeshData disc;
  const int n = 48;
  for (int ring = 0; ring <= 6; ++ring) {
    for (int i = 0; i < n; ++i) {
      float a = 6.2831853f * float(i) / float(n), r = float(ring) / 6.f;
      disc.positions.push_back(centre + glm::vec3(std::cos(a) * radius.x * r, 0, std::sin(a) * radius.y * r));
      disc.normals.push_back({0, 1, 0});
      // The shade runs from 185 at the centre through 202 halfway out to 255 at the rim, so the
      // edge fades away.
      uint8_t shade = uint8_t(255 - 70 * (1 - r * r));
      disc.colors.push_back({shade, shade, shade, 255});
      disc.surface.push_back({255, 0, 255, 0});
    }
  }
  // Seven rings make six bands, and the modulo joins the last segment to the first. Ring 0 is 48
  // vertices on one point, so one triangle of each innermost pair has no area.
  for (int ring = 0; ring < 6; ++ring) {
    for (int i = 0; i < n; ++i) {
      uint32_t a = uint32_t(ring * n + i), b = uint32_t(ring * n + (i + 1) % n), c = a + n, d = b + n;
      disc.indices.insert(disc.indices.end(), {a, c, d, a, d, b});
    }
  }
  DrawClay(cell, disc, view, 1);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Red alone stands for brightness. At 1 the pixel is unchanged, at 0.5 it is multiplied by
      // (0.9, 0.86, 0.85), which keeps the shadow warm.
      float shade = cell.At(x, y).x;
      image.At(x0 + x, y0 + y) *=
          glm::mix(glm::vec3(0.80f, 0.72f, 0.70f), glm::vec3(1), glm::clamp(shade, 0.f, 1.f));
    }
  }
}

// DrawClay takes no offset, so the model is drawn on a copy of its square and pasted back. The
// whole square must lie inside the image.
void DrawInto(Image& image, const clay::MeshData& mesh, int x0, int y0, int size) {
  View view = FramedView(mesh, 1);
  Image cell{size, size, std::vector<glm::vec3>(size_t(size) * size_t(size))};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) cell.At(x, y) = image.At(x0 + x, y0 + y);
  }
  DrawBlob(image, mesh, view, x0, y0, size);
  // Copied after DrawBlob has darkened the image, so the model covers its own shadow.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) cell.At(x, y) = image.At(x0 + x, y0 + y);
  }
  DrawClay(cell, mesh, view, 2);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) image.At(x0 + x, y0 + y) = cell.At(x, y);
  }
}

}  // namespace

int Preview(const BakeOptions& options, const std::string& asset, const std::string& image,
            const std::string& blend) {
  const std::filesystem::path source = options.content / (asset + kModelSuffix);
  if (!std::filesystem::exists(source)) {
    throw std::runtime_error(fmt::format("no model {}: expected {}", asset, source.string()));
  }
  // Zero or fewer threads means one per hardware thread; the standard library may report 0 for
  // those, hence the floor of 1.
  WorkerPool pool(options.threads > 0 ? options.threads
                                      : int(std::max(1u, std::thread::hardware_concurrency())));
  const double start = clay::Clock::WallClock();
  clay::MeshData mesh = BakeModelScript(options.content, source, asset, pool);
  fmt::print("{}: {} triangles, {} vertices, baked in {:.2f} s\n", asset, mesh.indices.size() / 3,
             mesh.positions.size(), clay::Clock::WallClock() - start);
  if (!blend.empty()) {
    auto it = std::find_if(mesh.blendShapes.begin(), mesh.blendShapes.end(),
                           [&](const clay::BlendShape& b) { return b.name == blend; });
    if (it == mesh.blendShapes.end())
      throw std::runtime_error(fmt::format("{} has no blend shape '{}'", asset, blend));
    // The deltas run parallel to the positions, with zeros for parts the shape does not move, so
    // adding them whole gives the shape at weight 1.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      mesh.positions[i] += it->positionDeltas[i];
      if (!it->normalDeltas.empty()) mesh.normals[i] += it->normalDeltas[i];
    }
  }
  Image img = Backdrop(640, 640);
  DrawInto(img, mesh, 0, 0, 640);
  WritePng(img, image);
  return 0;
}

int PreviewSheet(const BakeOptions& options, const std::string& prefix, const std::string& image) {
  std::vector<std::pair<std::string, std::filesystem::path>> models;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.content)) {
    std::string rel = std::filesystem::relative(entry.path(), options.content).generic_string();
    // The length test comes first because the subtraction in the comparison would wrap around on a
    // path shorter than the suffix.
    if (!entry.is_regular_file() || rel.size() <= std::string(kModelSuffix).size() ||
        rel.compare(rel.size() - std::string(kModelSuffix).size(), std::string::npos, kModelSuffix) != 0) {
      continue;
    }
    std::string asset = rel.substr(0, rel.size() - std::string(kModelSuffix).size());
    // A plain match on the start of the path, not on whole folders: "cast/be" takes both cast/bear
    // and cast/bed/frame, and an empty prefix takes everything.
    if (asset.rfind(prefix, 0) == 0) models.emplace_back(asset, entry.path());
  }
  // Directory order is unspecified, so sorting keeps each model in the same cell from run to run.
  std::sort(models.begin(), models.end());
  if (models.empty()) throw std::runtime_error(fmt::format("no models under '{}'", prefix));
  WorkerPool pool(options.threads > 0 ? options.threads
                                      : int(std::max(1u, std::thread::hardware_concurrency())));
  std::vector<clay::MeshData> meshes(models.size());
  std::vector<std::string> errors(models.size());
  // Each task writes only its own slots and keeps its error there, so one broken model does not
  // stop the others. The same pool is handed on to the bakes, so ParallelFor has to cope with
  // nested use.
  pool.ParallelFor(models.size(), [&](size_t i) {
    try {
      meshes[i] = BakeModelScript(options.content, models[i].second, models[i].first, pool);
    } catch (const std::exception& e) {
      errors[i] = e.what();
    }
  });
  // Aims for about three columns to two rows: 10 models give ceil(3.87) = 4 columns and 3 rows, a
  // sheet of 1280 by 960.
  const int columns = int(std::ceil(std::sqrt(double(models.size()) * 1.5)));
  const int rows = int((models.size() + size_t(columns) - 1) / size_t(columns));
  Image img = Backdrop(columns * kCell, rows * kCell);
  for (size_t i = 0; i < models.size(); ++i) {
    // A failed model leaves its cell as bare backdrop, and the others keep their places.
    if (!errors[i].empty()) {
      fmt::print(stderr, "error: {}\n", errors[i]);
      continue;
    }
    fmt::print("{}: {} triangles\n", models[i].first, meshes[i].indices.size() / 3);
    DrawInto(img, meshes[i], int(i % size_t(columns)) * kCell, int(i / size_t(columns)) * kCell, kCell);
  }
  WritePng(img, image);
  // The sheet is written even when some models failed; the result of 1 reports it.
  return std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); }) ? 1 : 0;
}

}  // namespace bake
