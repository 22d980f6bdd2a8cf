/*
 * Defines the texture job: it runs the script as data, checks the result field by field, and only
 * then draws the SVG and writes the PNG, so a script that fails a check gets no file written.
 */
#include "jobs/texture_job.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "jobs/data_job.h"
#include "lua/lua_read.h"
#include "ui/svg_raster.h"

namespace bake {

namespace {

constexpr int kMaxSide = 2048;

}  // namespace

JobKind TextureJobKind() {
  JobKind k;
  k.name = "texture";
  k.suffix = ".tex.lua";
  k.run = [](JobContext& job) {
    const std::string where = job.Source().string();
    auto j = nlohmann::json::parse(RunDataScript(job.ContentRoot(), job.Source(), &job));
    for (auto& [key, value] : j.items())
      if (key != "size" && key != "svg")
        throw ContentError(fmt::format("{}: a texture has no field '{}' (size, svg)", where, key));
    if (!j.contains("svg") || !j["svg"].is_string())
      throw ContentError(fmt::format("{}: a texture needs its drawing as `svg`", where));
    // The tests rely on their order: `size` must be known to be an array of two before its items
    // are looked at. Integers only, so 256.5 is refused.
    if (!j.contains("size") || !j["size"].is_array() || j["size"].size() != 2 ||
        !j["size"][0].is_number_integer() || !j["size"][1].is_number_integer())
      throw ContentError(fmt::format("{}: a texture needs `size = {{ width, height }}` in pixels", where));
    int w = j["size"][0].get<int>(), h = j["size"][1].get<int>();
    // Both limits are inclusive: 1 and 2048 pass, 0 and 2049 do not.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
      throw ContentError(
          fmt::format("{}: a texture is 1 to {} pixels a side, not {}x{}", where, kMaxSide, w, h));
    clay::render::Image image = RasterizeSvg(j["svg"].get<std::string>(), w, h, where);
    job.Write(job.AssetPath() + ".png", EncodePng(image));
    job.Note(fmt::format("{}x{}", w, h));
  };
  return k;
}

}  // namespace bake
