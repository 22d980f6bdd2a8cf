/*
 * Turns a script's list of icons into one picture atlas. For each icon the job gathers placed
 * meshes, either one model or every mesh a template's object tree draws, and RenderIcon frames and
 * draws them in a headless device. The pictures are then packed onto one page, and the PNG is
 * queued with a JSON description of its sprites. Meshes come from the output of an earlier phase,
 * so the kind has to run after the models. Drawing is serialised by one mutex, while the rest of a
 * job may overlap with others.
 */
#include "jobs/icon_job.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "jobs/data_job.h"
#include "lua/lua_read.h"
#include "lua/script_host.h"
#include "ui/atlas_pack.h"
#include "ui/svg_raster.h"

namespace bake {

namespace {

using nlohmann::json;

// Degrees, and the full angle: the distance formula in RenderIcon halves it.
constexpr float kFieldOfView = 22;
constexpr float kFill = 0.94f;  // the part of the picture the things' bounding sphere spans
constexpr int kPadding = 2;
// Largest side of one picture. The script's size may be only half of this, because a dish is drawn
// at twice the size.
constexpr int kMaxSize = 1024;

// One drawing context at a time: the pictures are small, and a context per job would share the driver.
std::mutex& DrawingMutex() {
  static std::mutex m;
  return m;
}

// Builds translation * rotation * scale, so a point is scaled first, then turned, then moved. A
// key that is missing, or is not an array of three, falls back to the identity's value.
glm::mat4 Place(const json& transform) {
  auto vec = [&](const char* key, glm::vec3 fallback) {
    if (!transform.contains(key) || !transform[key].is_array() || transform[key].size() != 3) return fallback;
    return glm::vec3(transform[key][0].get<float>(), transform[key][1].get<float>(),
                     transform[key][2].get<float>());
  };
  glm::mat4 m = glm::translate(glm::mat4(1), vec("position", glm::vec3(0)));
  m *= glm::mat4_cast(clay::EulerToQuat(vec("rotation", glm::vec3(0))));
  return glm::scale(m, vec("scale", glm::vec3(1)));
}

// Component types are accepted both bare and with the "Clay." prefix.
bool IsRenderer(const std::string& type) {
  for (const char* name :
       {"MeshRenderer", "SkinnedMeshRenderer", "Clay.MeshRenderer", "Clay.SkinnedMeshRenderer"})
    if (type == name) return true;
  return false;
}

// The models a template's renderers draw, placed through its object tree.
void CollectTemplate(const json& object, const glm::mat4& parent,
                     std::vector<std::pair<std::string, glm::mat4>>& out) {
  // An inactive object takes its whole subtree with it, since the return comes before the children
  // are visited.
  if (object.contains("active") && object["active"].is_boolean() && !object["active"].get<bool>()) return;
  glm::mat4 world = parent * Place(object.value("transform", json::object()));
  for (const auto& c : object.value("components", json::array()))
    if (IsRenderer(c.value("type", std::string())) && c.contains("fields") && c["fields"].contains("mesh") &&
        c["fields"]["mesh"].is_string())
      out.emplace_back(c["fields"]["mesh"].get<std::string>(), world);
  for (const auto& child : object.value("children", json::array())) CollectTemplate(child, world, out);
}

}  // namespace

// Boxes the placed parts, backs the camera off until that box fits, draws once and reads the
// pixels back as straight alpha. The mesh pointers in the parts are borrowed and must stay valid
// for the whole call.
clay::render::Image RenderIcon(const std::vector<IconPart>& parts, int size, const IconView& view) {
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const IconPart& p : parts)
    for (int i = 0; i < 8; ++i) {
      // Bits 0, 1 and 2 of i choose max or min for x, y and z: i = 5 gives max x, min y, max z.
      // All eight corners are transformed because a rotation can make any of them the outermost.
      glm::vec3 c(i & 1 ? p.mesh->boundsMax.x : p.mesh->boundsMin.x,
                  i & 2 ? p.mesh->boundsMax.y : p.mesh->boundsMin.y,
                  i & 4 ? p.mesh->boundsMax.z : p.mesh->boundsMin.z);
      glm::vec3 w = glm::vec3(p.place * glm::vec4(c, 1));
      lo = glm::min(lo, w), hi = glm::max(hi, w);
    }
  // A portrait frames the top of the thing alone, by its front's width and the height kept: the rest of
  // the thing runs out of the picture's bottom.
  const bool portrait = view.top < 1;
  // Raises the floor of the box: with y from 0 to 10 and top 0.4, lo.y becomes 6. The lower clamp
  // keeps a twentieth of the height.
  lo.y = hi.y - (hi.y - lo.y) * std::clamp(view.top, 0.05f, 1.f);
  const glm::vec3 centre = (lo + hi) * 0.5f;
  // A portrait ignores depth; otherwise half the box's diagonal is used, which holds from whatever
  // side the camera looks. The floor of 1e-3 keeps the distance above zero for a box with no
  // extent.
  const float radius =
      std::max(portrait ? std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f : glm::length(hi - lo) * 0.5f, 1e-3f);
  const float az = glm::radians(view.azimuth), el = glm::radians(view.elevation);
  // A unit vector from the centre towards the camera; azimuth 0 with elevation 0 gives +z, the
  // front.
  const glm::vec3 dir(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
  // A sphere touches the edge of the view cone when radius = distance * sin(half angle). At 22
  // degrees, radius 1 needs about 5.24, and dividing by kFill moves the camera back to about 5.58.
  const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f)) / kFill;

  // Held until the function returns, so it covers the device, the renderer, the read-back and the
  // static flag below.
  std::lock_guard lock(DrawingMutex());
  // The renderer is named once a bake, not once a picture.
  static bool rendererSaid = false;
  auto device = clay::render::Device::CreateHeadless(size, size, !rendererSaid);
  rendererSaid = true;
  clay::render::Renderer renderer(*device);
  device->MakeCurrent();
  // Owns the uploaded meshes until after Render, because the draw items hold raw pointers to them.
  // Growing this vector moves the shared pointers, not the meshes.
  std::vector<std::shared_ptr<clay::render::Mesh>> uploaded;
  clay::render::Material clay(clay::render::shader::kClayLit, "clay");
  clay::render::Frame frame;
  clay::render::Camera camera;
  camera.cameraToWorld = clay::render::CameraLookAt(centre + dir * distance, centre);
  camera.fieldOfView = kFieldOfView;
  camera.nearClip = std::max(distance - radius * 2, distance * 0.05f);
  camera.farClip = distance + radius * 2;
  camera.background = {0, 0, 0, 0};  // clear, and black so edge pixels come out premultiplied
  frame.cameras.push_back(camera);
  // Things face +z and the camera looks at their front, so the key comes from the front, above, right.
  frame.light.direction = glm::normalize(glm::vec3(0.42f, 0.84f, 0.42f));
  frame.light.shadowCenter = centre;
  frame.light.shadowRadius = radius * 1.2f;
  std::vector<std::vector<float>> weights(parts.size());
  std::vector<std::vector<glm::mat4>> bones(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const clay::MeshData& data = *parts[i].mesh;
    uploaded.push_back(clay::render::Mesh::Upload(data));
    weights[i].assign(data.blendShapes.size(), 0.f);
    // Weights run to 100. A name the mesh does not have leaves every weight at 0, so the part is
    // drawn in its base shape.
    for (size_t b = 0; b < data.blendShapes.size(); ++b)
      if (data.blendShapes[b].name == parts[i].blend) weights[i][b] = 100;
    bones[i].assign(data.boneNames.size(), glm::mat4(1));
    for (int s = 0; s < uploaded.back()->SubMeshCount(); ++s) {
      clay::render::DrawItem item;
      item.mesh = uploaded.back().get();
      item.subMesh = s;
      item.material = &clay;
      item.world = parts[i].place;
      item.blendWeights = weights[i];
      item.bones = bones[i];
      frame.items.push_back(item);
    }
  }
  renderer.Render(frame);
  clay::render::Image image;
  image.width = image.height = size;
  image.rgba = device->ReadScreen();
  // Undo the premultiplication the black clear left at the edges, then spread edge colours outwards.
  for (size_t p = 0; p < image.rgba.size(); p += 4) {
    // Alpha 0 would divide by zero and 255 would change nothing. In between, a stored 64 at alpha
    // 128 becomes 64 * 255 / 128 = 127; the min stops a colour larger than its alpha from wrapping
    // round in a byte.
    int a = image.rgba[p + 3];
    if (a == 0 || a == 255) continue;
    for (int k = 0; k < 3; ++k)
      image.rgba[p + size_t(k)] = uint8_t(std::min(255, image.rgba[p + size_t(k)] * 255 / a));
  }
  BleedColour(image, kPadding);
  return image;
}

JobKind IconJobKind() {
  JobKind k;
  k.name = "icons";
  k.suffix = ".icons.lua";
  k.phase = phase::kPictures;
  k.version = 2;  // 2: pages packed along a skyline
  k.run = [](JobContext& job) {
    const std::string what = job.Source().string();
    json spec = json::parse(RunDataScript(job.ContentRoot(), job.Source(), &job));
    const int size = spec.value("size", 96);
    if (size < 16 || size > kMaxSize / 2)
      throw ContentError(fmt::format("{}: icon size {} is not 16 to {}", what, size, kMaxSize / 2));
    // The icon's width in canvas units, when the picture is drawn sharper than its place on screen.
    const double units = spec.value("units", double(size));
    // Together with the size this bounds pixelsPerUnit: 96 pixels over 384 units gives the lowest
    // value, 0.25.
    if (units < 1 || units > size * 4)
      throw ContentError(
          fmt::format("{}: {} units for an icon of {} pixels is not 1 to {}", what, units, size, size * 4));
    if (!spec.contains("icons") || !spec["icons"].is_array() || spec["icons"].empty())
      throw ContentError(
          fmt::format("{}: an icon atlas lists its icons: icons.atlas {{ icons.thing {{ ... }} }}", what));

    // Models by path, so icons that share one decode it once. The map also owns the data that
    // IconPart points to and must outlive the drawing loop.
    std::map<std::string, std::shared_ptr<clay::MeshData>> meshes;
    auto mesh = [&](const std::string& icon, const std::string& path) -> const clay::MeshData* {
      auto& m = meshes[path];
      if (!m) {
        std::string bytes = job.ReadOutput(path + ".mesh");
        if (bytes.empty())
          throw ContentError(
              fmt::format("{}: icon '{}' draws '{}', which is not a model of the content", what, icon, path));
        m = std::make_shared<clay::MeshData>(
            clay::DecodeMesh(std::vector<uint8_t>(bytes.begin(), bytes.end())));
      }
      return m.get();
    };

    // These three lists run in step, and the layout's positions follow the same index.
    std::vector<clay::render::Image> pictures;
    std::vector<glm::ivec2> sizes;
    std::vector<std::string> names;
    for (const json& icon : spec["icons"]) {
      const std::string name = icon.value("name", std::string());
      const std::string source = icon.value("model", std::string());
      if (name.empty() || source.empty())
        throw ContentError(fmt::format("{}: every icon has a name and a model (or template)", what));
      // Sprites are looked up by name within the atlas, so a name can stand for only one picture.
      if (std::find(names.begin(), names.end(), name) != names.end())
        throw ContentError(fmt::format("{}: two icons are called '{}'", what, name));
      std::vector<IconPart> parts;
      if (icon.value("template", false)) {
        std::filesystem::path script = job.ContentRoot() / (source + ".tpl.lua");
        if (!ScriptHost::Exists(script))
          throw ContentError(fmt::format("{}: icon '{}' draws the template '{}', but {} is missing", what,
                                         name, source, script.string()));
        std::vector<std::pair<std::string, glm::mat4>> placed;
        // The template's script is run here instead of reading its baked file, because templates
        // bake in a later phase than pictures.
        CollectTemplate(json::parse(RunDataScript(job.ContentRoot(), script, &job)), glm::mat4(1), placed);
        if (placed.empty())
          throw ContentError(
              fmt::format("{}: icon '{}': the template '{}' draws no model", what, name, source));
        // The blend goes to every part; meshes without a shape of that name are unaffected.
        for (auto& [path, place] : placed)
          parts.push_back({mesh(name, path), place, icon.value("blend", std::string())});
      } else {
        parts.push_back({mesh(name, source), glm::mat4(1), icon.value("blend", std::string())});
      }
      IconView view;
      view.azimuth = icon.value("azimuth", view.azimuth);
      view.elevation = icon.value("elevation", view.elevation);
      view.top = icon.value("top", view.top);
      // pixelsPerUnit is shared by the page, so a dish also covers twice the canvas units: at size
      // 96 and 48 units it is 192 pixels and 96 units wide.
      const int pixels = icon.value("dish", false) ? size * 2 : size;
      pictures.push_back(RenderIcon(parts, pixels, view));
      sizes.push_back({pixels, pixels});
      names.push_back(name);
    }

    AtlasLayout layout = PackAtlas(sizes, kPadding);
    clay::render::Image page;
    page.width = layout.pageSize.x;
    page.height = layout.pageSize.y;
    page.rgba.assign(size_t(page.width) * size_t(page.height) * 4, 0);
    json atlas;
    const std::string base = job.AssetPath();
    // Only the file name is kept: "ui/food" gives "food.png". Without a slash, rfind returns npos,
    // and adding 1 wraps to 0, which keeps the whole name.
    atlas["image"] = base.substr(base.rfind('/') + 1) + ".png";
    atlas["width"] = page.width;
    atlas["height"] = page.height;
    atlas["pixelsPerUnit"] = double(size) / units;
    atlas["sprites"] = json::array();
    for (size_t i = 0; i < pictures.size(); ++i) {
      const clay::render::Image& p = pictures[i];
      glm::ivec2 at = layout.positions[i];
      // Copies row by row because the page's rows are longer than the picture's: at (10, 20) on a
      // page 256 wide, row 3 starts at byte (23 * 256 + 10) * 4 = 23592.
      for (int y = 0; y < p.height; ++y)
        std::copy_n(&p.rgba[size_t(y) * size_t(p.width) * 4], size_t(p.width) * 4,
                    &page.rgba[(size_t(at.y + y) * size_t(page.width) + size_t(at.x)) * 4]);
      atlas["sprites"].push_back({{"name", names[i]}, {"rect", {at.x, at.y, p.width, p.height}}});
    }
    // The earlier pass stayed inside each picture; this one can reach the empty gaps between them.
    BleedColour(page, kPadding);
    std::string text = atlas.dump(1);
    job.Write(base + ".png", EncodePng(page));
    job.Write(base + ".atlas", std::vector<uint8_t>(text.begin(), text.end()));
    job.Note(fmt::format("{} icons on a {} x {} page", names.size(), page.width, page.height));
  };
  return k;
}

}  // namespace bake
