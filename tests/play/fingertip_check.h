#pragma once
// The check every screen a child touches must pass: each touch target stands wholly on the screen and is
// at least a fingertip across. A widget of a screen canvas is measured in its canvas's units (72 of the
// 768 the canvas is high); one on a canvas in the world (a kitchen bar's Done button) by its share of the
// screen's height, 9% at the least, since its size on the screen follows the camera.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace FingertipCheck {

/// The smallest thing a child's finger is given to touch, in canvas units (the canvas is 768 high).
constexpr float kFingertip = 72;
/// The same for a widget standing in the world, as a share of the screen's height.
constexpr float kWorldShare = 0.09f;

/// Checks the driver's `targets` (its answer's array) on a `width` x `height` screen, and that a target
/// whose path holds each of `expected` is among them. Objects of the world are as large as they look and
/// only need to be on the screen.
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
