/*
 * Turns a Lua script that describes sprites into one packed picture and a JSON file that says
 * where each sprite lies. The job runs the script, converts its table to JSON text and passes that
 * to BakeAtlas, which checks the whole description before it draws anything. The sprites are then
 * rasterised, packed and copied to the page, with their edges spread into the gaps. Sources,
 * pictures, sizes and positions are parallel lists in the script's order, so one index means the
 * same sprite in all of them.
 */
#include "ui/ui_job.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "jobs/data_job.h"
#include "lua/lua_read.h"
#include "lua/script_host.h"
#include "ui/atlas_pack.h"
#include "ui/svg_raster.h"

namespace bake {

namespace {

using nlohmann::json;

// Makes a misspelt field an error instead of a silently ignored one: 'boder' stops the bake rather
// than leaving a sprite without borders.
void CheckKeys(const json& object, std::initializer_list<const char*> known, const std::string& what) {
  for (auto& [key, value] : object.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) throw ContentError(fmt::format("{}: unknown field '{}'", what, key));
  }
}

// The count must match exactly. A null value is not an array, so a missing field passed as json()
// fails with the same message.
std::vector<float> NumberList(const json& j, size_t count, const std::string& what) {
  if (!j.is_array() || j.size() != count)
    throw ContentError(fmt::format("{} must be a list of {} numbers", what, count));
  std::vector<float> out;
  for (auto& v : j) {
    if (!v.is_number()) throw ContentError(fmt::format("{} must be a list of {} numbers", what, count));
    out.push_back(v.get<float>());
  }
  return out;
}

// One checked sprite. Size and border are in the script's units, before density is applied; border
// holds left, bottom, right and top in x, y, z and w.
struct SpriteSource {
  std::string name, svg;
  glm::vec2 size{0};
  glm::vec4 border{0};
  glm::vec2 pivot{0.5f};
};

}  // namespace

namespace {

/// Copies the outermost pixels of the rectangle at `at` of `size` one pixel outwards, corners included.
void ExtrudeEdges(clay::render::Image& page, glm::ivec2 at, glm::ivec2 size) {
  auto px = [&](int x, int y) { return &page.rgba[(size_t(y) * page.width + x) * 4]; };
  int x0 = at.x, y0 = at.y, x1 = at.x + size.x - 1, y1 = at.y + size.y - 1;
  // Does nothing unless the whole ring lies on the page, so the copies below need no bounds
  // checks.
  if (size.x <= 0 || size.y <= 0 || x0 < 1 || y0 < 1 || x1 + 1 >= page.width || y1 + 1 >= page.height) return;
  for (int x = x0; x <= x1; ++x) {
    std::copy_n(px(x, y0), 4, px(x, y0 - 1));
    std::copy_n(px(x, y1), 4, px(x, y1 + 1));
  }
  // Starts one row above and ends one row below the sprite, so it also copies the pixels the first
  // loop has just written; that fills the corners, and the loops cannot be swapped. A 3 x 3 sprite
  // at (2, 2) gets a ring from (1, 1) to (5, 5).
  for (int y = y0 - 1; y <= y1 + 1; ++y) {
    std::copy_n(px(x0, y), 4, px(x0 - 1, y));
    std::copy_n(px(x1, y), 4, px(x1 + 1, y));
  }
}

}  // namespace

BakedAtlas BakeAtlas(const std::string& descriptionJson, const std::string& imageName,
                     const std::string& what) {
  json description = json::parse(descriptionJson);
  if (!description.is_object()) throw ContentError(what + ": the script must return ui.atlas { ... }");
  CheckKeys(description, {"density", "padding", "sprites"}, what);
  float density = description.value("density", 2.f);
  int padding = description.value("padding", 2);
  // 0 is refused and 8 is allowed.
  if (density <= 0 || density > 8)
    throw ContentError(fmt::format("{}: density {} is not 0 to 8", what, density));
  if (!description.contains("sprites") || !description["sprites"].is_array() ||
      description["sprites"].empty())
    throw ContentError(what + ": an atlas needs a list of sprites");

  std::vector<SpriteSource> sources;
  std::set<std::string> names;
  for (const json& s : description["sprites"]) {
    if (!s.is_object()) throw ContentError(what + ": every sprite is a table");
    std::string name = s.value("name", "");
    std::string label = fmt::format("{}: sprite '{}'", what, name);
    if (name.empty()) throw ContentError(what + ": a sprite has no name");
    // insert reports false for a name already in the set, so names are unique within one atlas.
    if (!names.insert(name).second) throw ContentError(label + " is named twice");
    CheckKeys(s, {"name", "svg", "size", "border", "pivot"}, label);
    SpriteSource src;
    src.name = name;
    if (!s.contains("svg") || !s["svg"].is_string()) throw ContentError(label + " has no svg drawing");
    src.svg = s["svg"].get<std::string>();
    // A missing size becomes null here and is refused by NumberList, so size is required while
    // border and pivot are optional.
    auto size = NumberList(s.value("size", json()), 2, label + ": size");
    src.size = {size[0], size[1]};
    if (src.size.x <= 0 || src.size.y <= 0) throw ContentError(label + ": size must be positive");
    if (s.contains("border")) {
      auto b = NumberList(s["border"], 4, label + ": border {left, bottom, right, top}");
      src.border = {b[0], b[1], b[2], b[3]};
      // Opposite borders may meet but not overlap: on a sprite 20 wide, left 12 with right 8
      // passes and left 12 with right 10 does not.
      if (b[0] + b[2] > src.size.x || b[1] + b[3] > src.size.y)
        throw ContentError(label + ": its borders are wider than the sprite");
    }
    if (s.contains("pivot")) {
      auto p = NumberList(s["pivot"], 2, label + ": pivot");
      src.pivot = {p[0], p[1]};
    }
    sources.push_back(std::move(src));
  }

  std::vector<clay::render::Image> pictures;
  std::vector<glm::ivec2> sizes;
  for (const SpriteSource& src : sources) {
    // Rounded to whole pixels: 10.3 units at density 2 are 20.6, so 21 pixels. A side that rounds
    // to 0, such as 0.2 units at density 2, makes RasterizeSvg throw.
    glm::ivec2 pixels(int(std::lround(src.size.x * density)), int(std::lround(src.size.y * density)));
    pictures.push_back(
        RasterizeSvg(src.svg, pixels.x, pixels.y, fmt::format("{}: sprite '{}'", what, src.name)));
    sizes.push_back(pixels);
  }
  // Packing needs every size at once, so it waits until all sprites are drawn. The default width
  // limit applies, and positions come back in input order.
  AtlasLayout layout = PackAtlas(sizes, padding);

  BakedAtlas out;
  out.page.width = layout.pageSize.x;
  out.page.height = layout.pageSize.y;
  // The page starts fully clear; alpha 0 is what later marks the gaps for BleedColour.
  out.page.rgba.assign(size_t(out.page.width) * out.page.height * 4, 0);
  json atlas;
  atlas["image"] = imageName;
  atlas["width"] = out.page.width;
  atlas["height"] = out.page.height;
  atlas["pixelsPerUnit"] = density;
  atlas["sprites"] = json::array();
  for (size_t i = 0; i < sources.size(); ++i) {
    const clay::render::Image& p = pictures[i];
    glm::ivec2 at = layout.positions[i];
    for (int y = 0; y < p.height; ++y)
      std::copy_n(&p.rgba[size_t(y) * p.width * 4], size_t(p.width) * 4,
                  &out.page.rgba[(size_t(at.y + y) * out.page.width + at.x) * 4]);
    // A ring of the sprite's own edge pixels, alpha too, so a sprite stretched far past its size (a
    // backdrop over the screen) keeps its edges as solid as its middle instead of fading into the gap.
    // Two sprites' rings meet only where the gap is narrower than two pixels.
    if (padding >= 2) ExtrudeEdges(out.page, at, glm::ivec2(p.width, p.height));
    const SpriteSource& src = sources[i];
    json entry;
    entry["name"] = src.name;
    // In page pixels from the upper left corner, without the padding or the extruded ring.
    entry["rect"] = {at.x, at.y, p.width, p.height};
    // Scaled to pixels like the size, but each side is rounded by itself: 2.3 units at density 2
    // become 5 pixels.
    entry["border"] = {std::lround(src.border.x * density), std::lround(src.border.y * density),
                       std::lround(src.border.z * density), std::lround(src.border.w * density)};
    entry["pivot"] = {src.pivot.x, src.pivot.y};
    atlas["sprites"].push_back(entry);
  }
  // The padding between sprites takes their edge colours too, so filtering across a gap stays clean.
  BleedColour(out.page, padding);
  // Indented by one space. The json type keeps object keys sorted, so the order in which fields
  // are set above does not affect the text.
  out.json = atlas.dump(1);
  return out;
}

// Describes the job that handles `.ui.lua` scripts. Its run function writes two outputs under one
// base path, the picture and its description.
JobKind UiJobKind() {
  JobKind kind;
  kind.name = "ui";
  kind.suffix = ".ui.lua";
  kind.version = 3;  // 3: pages packed along a skyline
  kind.run = [](JobContext& job) {
    ScriptHost host(job.ContentRoot());
    std::string description;
    // The Lua value is turned into text inside the callback, so nothing after this call touches
    // the Lua stack.
    host.RunValue(job.Source(), [&](lua_State* L, int index) {
      if (!lua_istable(L, index)) throw ContentError("the script must return ui.atlas { ... }");
      description = LuaToJson(L, index);
    });
    for (auto& f : host.Required()) job.Depend(f.path, f.text);
    std::string base = job.AssetPath();
    // The atlas names its picture by file name alone: a base of "menus/main" gives "main.png".
    // Without a slash rfind returns npos, and npos + 1 is 0, so the whole path is kept.
    std::string imageName = base.substr(base.rfind('/') + 1) + ".png";
    // The script's path goes in as the prefix of BakeAtlas's error messages.
    BakedAtlas baked = BakeAtlas(description, imageName, job.Source().string());
    job.Write(base + ".png", EncodePng(baked.page));
    job.Write(base + ".atlas", std::vector<uint8_t>(baked.json.begin(), baked.json.end()));
    job.Note(fmt::format("{} sprites on a {} x {} page", nlohmann::json::parse(baked.json)["sprites"].size(),
                         baked.page.width, baked.page.height));
  };
  return kind;
}

}  // namespace bake
