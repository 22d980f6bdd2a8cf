#pragma once
// The check every screen a child touches must pass: each touch target stands wholly on the screen and is
// at least a fingertip across. A widget of a screen canvas is measured in its canvas's units (72 of the
// 768 the canvas is high); one on a canvas in the world (a kitchen bar's Done button) by its share of the
// screen's height, 9% at the least, since its size on the screen follows the camera; and what is drawn of
// such a button (its sprite's opaque part, not the margin kept for the shadow) is as large as its touch
// area, so the disc a child sees reads as a button, not only the rectangle a finger may hit.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/render/png.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace FingertipCheck {

/// The smallest thing a child's finger is given to touch, in canvas units (the canvas is 768 high).
constexpr float kFingertip = 72;
/// The same for a widget standing in the world, as a share of the screen's height.
constexpr float kWorldShare = 0.09f;

/// The shares of a baked sprite's width and height its opaque columns and rows span (alpha of at least a
/// half), read from its atlas's page; 1 for a sprite not read from an atlas.
inline glm::vec2 OpaqueShare(const clay::Sprite& sprite) {
  static std::map<std::string, glm::vec2> known;
  if (auto it = known.find(sprite.path); it != known.end()) return it->second;
  glm::vec2 share(1);
  std::string atlas = sprite.path.substr(0, sprite.path.rfind('/'));
  auto bytes = clay::Resources::ReadBuiltinFile(atlas + ".atlas");
  auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!sprite.path.empty() && json.is_object() && json.contains("image")) {
    std::string folder = atlas.substr(0, atlas.rfind('/') + 1);
    clay::render::Image page =
        clay::render::DecodePng(clay::Resources::ReadBuiltinFile(folder + json["image"].get<std::string>()));
    int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y), w = int(sprite.rect.width),
        h = int(sprite.rect.height);
    std::vector<bool> columns(size_t(std::max(w, 0)), false);
    int rows = 0;
    for (int y = y0; y < y0 + h && y < page.height; ++y) {
      bool any = false;
      for (int x = x0; x < x0 + w && x < page.width; ++x)
        if (page.rgba[(size_t(y) * size_t(page.width) + size_t(x)) * 4 + 3] >= 128)
          any = columns[size_t(x - x0)] = true;
      rows += any;
    }
    if (w > 0 && h > 0)
      share = {float(std::count(columns.begin(), columns.end(), true)) / float(w), float(rows) / float(h)};
  }
  return known[sprite.path] = share;
}

/// The share of a baked sprite's height its opaque rows span.
inline float OpaqueHeightShare(const clay::Sprite& sprite) { return OpaqueShare(sprite).y; }

/// The height in pixels of the tallest picture drawn for `target` (its own image or one below it) on a
/// world canvas seen by `camera`, counting only the sprite's opaque rows; negative when it draws none.
inline float DrawnHeight(const clay::Object& target, const clay::Camera& camera) {
  float tallest = -1;
  for (auto* image : target.GetComponentsInChildren<clay::Image>(false)) {
    if (!image->sprite || image->color.w <= 0) continue;
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& corner : image->GetRectTransform().WorldCorners()) {
      float y = camera.WorldToScreenPoint(corner).y;
      lo = std::min(lo, y), hi = std::max(hi, y);
    }
    tallest = std::max(tallest, (hi - lo) * OpaqueHeightShare(*image->sprite));
  }
  return tallest;
}

/// Adds to each target on a world canvas of the driver's `targets` the height drawn of it now ("drawn",
/// see DrawnHeight): a button pulses, so it is measured in the frame its touch area was.
inline void AddDrawn(nlohmann::json& targets) {
  for (auto& t : targets) {
    clay::Object* o = clay::Object::Find(t["path"].get<std::string>());
    clay::Canvas* canvas = o ? clay::Canvas::Of(*o) : nullptr;
    if (!canvas || canvas->RootCanvas().Mode() != clay::RenderMode::WorldSpace) continue;
    if (auto* camera = dynamic_cast<clay::Camera*>(canvas->RootCanvas().worldCamera.Get()))
      t["drawn"] = DrawnHeight(*o, *camera);
  }
}

/// Checks the driver's `targets` (its answer's array, with AddDrawn's heights where it was called) on a
/// `width` x `height` screen, and that a target whose path holds each of `expected` is among them.
/// Objects of the world are as large as they look and only need to be on the screen.
inline void Expect(const nlohmann::json& targets, int width, int height,
                   const std::vector<std::string>& expected = {}) {
  EXPECT_FALSE(targets.empty()) << "nothing to touch";
  for (auto& t : targets) {
    std::string path = t["path"];
    double x = t["x"], y = t["y"], w = t["w"], h = t["h"];
    clay::Object* o = clay::Object::Find(path);
    clay::Canvas* canvas = o ? clay::Canvas::Of(*o) : nullptr;
    if (!canvas) continue;
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= width && y + h <= height)
        << path << " runs off the screen: " << t.dump();
    // Every target is at least the world's share of the screen's height too: on a 4:3 screen the
    // canvas is matched on its width, and a fingertip of canvas units is only 7% of the height there.
    EXPECT_GE(std::min(w, h) / height, kWorldShare) << path << " is too small for a finger: " << t.dump();
    if (canvas->RootCanvas().Mode() != clay::RenderMode::WorldSpace) {
      EXPECT_GE(std::min(w, h) / canvas->ScaleFactor(), kFingertip)
          << path << " is too small for a finger: " << t.dump();
    } else if (t.contains("drawn")) {
      // A little under the touch area is allowed for the rim's soft edge.
      float drawn = t["drawn"];
      if (drawn < 0) continue;
      EXPECT_GE(drawn, 0.95 * std::min(w, h))
          << path << " is drawn smaller than its touch area: " << t.dump();
      EXPECT_GE(drawn / height, kWorldShare)
          << path << " is drawn too small to read as a button: " << t.dump();
    }
  }
  for (const std::string& part : expected)
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                            [&](const nlohmann::json& t) {
                              return t["path"].get<std::string>().find(part) != std::string::npos;
                            }))
        << "no " << part << " to touch";
}

}  // namespace FingertipCheck
