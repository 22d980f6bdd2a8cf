/*
 * Keeps one device and one renderer for all suites built on the fixture, resets size and quality
 * before each test, and turns screen coordinates into offsets in the read-back.
 */
#include "engine/render/render_fixture.h"

namespace clay::render::testing {

std::unique_ptr<Device> RenderTest::_device;
// Defined after the device, so it is destroyed before the device it was built on.
std::unique_ptr<Renderer> RenderTest::_renderer;

void RenderTest::SetUpTestSuite() {
  // GoogleTest calls this once for each suite, and later suites reuse the first one's device.
  if (_device) return;
  _device = Device::CreateHeadless(kWidth, kHeight);
  _renderer = std::make_unique<Renderer>(*_device);
}

void RenderTest::RenewRenderer() {
  _renderer.reset();
  _renderer = std::make_unique<Renderer>(*_device);
}

void RenderTest::SetUp() {
  _device->MakeCurrent();
  _device->ResizeHeadless(kWidth, kHeight);
  Quality q;
  q.msaaSamples = 0;
  q.fxaa = false;
  q.shadowMapSize = 512;
  q.shadowTaps = 4;
  _device->SetQuality(q);
}

FrameStats RenderTest::Draw(const Frame& frame) {
  FrameStats stats = _renderer->Render(frame);
  _pixels = _device->ReadScreen();
  return stats;
}

glm::u8vec4 RenderTest::Pixel(int x, int y) const {
  glm::ivec2 size = _device->ScreenSize();
  // Rows are stored from the top: at height 120, y = 0 reads row 119.
  size_t row = size_t(size.y - 1 - y);
  const uint8_t* p = _pixels.data() + (row * size.x + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

Camera RenderTest::LookingAt(glm::vec3 eye, glm::vec3 target) {
  Camera camera;
  camera.cameraToWorld = CameraLookAt(eye, target);
  camera.fieldOfView = 40;
  camera.background = {0, 0, 0, 1};
  return camera;
}

std::shared_ptr<Material> RenderTest::Flat(glm::vec4 color) {
  auto material = std::make_shared<Material>(shader::kUnlit);
  material->SetColor("_Color", color);
  material->SetBlend(BlendMode::Opaque);
  return material;
}

}  // namespace clay::render::testing
