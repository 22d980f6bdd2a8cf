#pragma once
// One headless device for the whole test program (a context is slow to make on the software renderer),
// with helpers to read pixels of the screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"

namespace clay::render::testing {

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  static void SetUpTestSuite();
  void SetUp() override;

  static Device& GetDevice() { return *_device; }
  static Renderer& GetRenderer() { return *_renderer; }
  /// A new renderer in place of the shared one, for a test that needs one that has drawn nothing yet (the
  /// drawing states it has met are its own).
  static void RenewRenderer();

  /// Renders and reads the screen back (top row first).
  FrameStats Draw(const Frame& frame);
  /// The pixel at x, y counted from the bottom left, as the helpers of the camera count.
  glm::u8vec4 Pixel(int x, int y) const;
  /// A camera at `eye` looking at the origin.
  static Camera LookingAt(glm::vec3 eye, glm::vec3 target = glm::vec3(0));
  /// An unlit material of one colour (opaque).
  static std::shared_ptr<Material> Flat(glm::vec4 color);

  std::vector<uint8_t> _pixels;

 private:
  static std::unique_ptr<Device> _device;
  static std::unique_ptr<Renderer> _renderer;
};

}  // namespace clay::render::testing
