// The masked screen blur's values are shared: every instance takes those of the one that started or was
// edited last, and the effect it hands its camera carries them. Worked out in memory it draws what its
// passes draw.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include "../../engine/scene/scene_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/frame.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "ui/components/mask_blur_effect.h"
#include "ui/components/mask_blur_pass.h"

namespace {

class MaskBlur : public SceneTest {
 protected:
  static MaskBlurEffect* Blur(const char* name, int down, float spread, int iterations) {
    auto* blur = clay::Object::Create(name)->AddComponent<MaskBlurEffect>();
    blur->DownSampleNum = down;
    blur->BlurSpreadSize = spread;
    blur->BlurIterations = iterations;
    return blur;
  }
  static void Expect(const MaskBlurEffect& blur, int down, float spread, int iterations, const char* why) {
    EXPECT_EQ(blur.DownSampleNum, down) << why;
    EXPECT_EQ(blur.BlurSpreadSize, spread) << why;
    EXPECT_EQ(blur.BlurIterations, iterations) << why;
  }
};

TEST_F(MaskBlur, EveryInstanceTakesTheValuesLastStartedOrEdited) {
  clay::ModuleInfo& m = clay::TypeRegistry::Module("mask-blur-test");
  RegisterMaskBlurTypes(m);
  MaskBlurEffect* a = Blur("A", 1, 1, 1);
  Frames(1);
  MaskBlurEffect* b = Blur("B", 2, 3, 4);
  Frames(2);
  Expect(*a, 2, 3, 4, "the later start wins");
  Expect(*b, 2, 3, 4, "");
  a->DownSampleNum = 3;
  a->BlurIterations = 2;
  a->OnValidate();
  Frames(1);
  Expect(*b, 3, 3, 2, "an edit is shared too");
  EXPECT_EQ(a->BlurShader, MaskBlurEffect::kShader) << "its shader is there on every device";
  EXPECT_TRUE(a->CameraImageEffect());
  EXPECT_TRUE(a->BlurMaterial()) << "made on first use";
  a->SetEnabled(false);
  EXPECT_FALSE(a->BlurMaterial()) << "and dropped when disabled";
}

}  // namespace

namespace {

using clay::render::Device;
using clay::render::Renderer;

// The blur drawn through its passes and worked out in memory gives one picture: a fine pattern filling the
// screen, softened through a mask that is soft at the top left only (so a mask turned upside down or a
// picture offset by a texel shows), or softened all over; sizes that do and do not halve evenly.
TEST(MaskBlurInMemory, DrawsWhatThePassesDraw) {
  std::unique_ptr<Device> device;
  try {
    device = Device::CreateHeadless(64, 64);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no headless drawing here: " << e.what();
  }
  RegisterMaskBlurTypes(clay::TypeRegistry::Module("mask-blur-memory-test"));
  Renderer renderer(*device);

  // A 32x32 pattern of every colour, drawn crisp over a card that fills the view.
  std::vector<uint8_t> pattern(32 * 32 * 4);
  for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = uint8_t((i * 2654435761u >> 13) & 255);
  for (size_t i = 3; i < pattern.size(); i += 4) pattern[i] = 255;
  auto texture = clay::render::Texture::FromPixels(pattern, 32, 32, clay::render::TextureFilter::Nearest);
  clay::MeshData card;
  card.name = "card";
  clay::render::Append(
      card, clay::render::Plane({6, 6}, 1, clay::render::Paint{}),
      glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 0, 1)));
  auto mesh = clay::render::Mesh::Upload(card);
  clay::render::Material material(clay::render::shader::kUnlit);
  material.SetTexture("_MainTex", texture);
  material.SetBlend(clay::render::BlendMode::Opaque);
  clay::render::Frame frame;
  clay::render::Camera camera;
  camera.cameraToWorld = clay::render::CameraLookAt({0, 0, -5}, {0, 0, 0});
  camera.fieldOfView = 40;
  frame.cameras = {camera};
  clay::render::DrawItem item;
  item.mesh = mesh.get();
  item.material = &material;
  frame.items = {item};

  // White (soft) over the left half of the top three rows, fading to the right.
  std::vector<uint8_t> maskPixels(8 * 8 * 4, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 4; ++c) maskPixels[size_t(y * 8 + x) * 4 + c] = uint8_t(255 - x * 60);
  auto mask = clay::render::Texture::FromPixels(maskPixels, 8, 8, clay::render::TextureFilter::Linear,
                                                clay::render::TextureWrap::Clamp);

  struct Case {
    glm::ivec2 screen;
    int down;
    float spread;
    int iterations;
    bool masked;
  } cases[] = {
      {{256, 144}, 2, 3, 3, true},  // as the restaurant has it
      {{250, 142}, 2, 3, 3, true},  // a screen that does not divide by four
      {{256, 144}, 1, 1, 1, false},
      {{161, 97}, 0, 2, 2, false},
  };
  auto memory = std::make_shared<MaskBlurPixels::Memory>();
  for (const Case& c : cases) {
    std::string what = fmt::format("{}x{} down {} spread {} rounds {}{}", c.screen.x, c.screen.y, c.down,
                                   c.spread, c.iterations, c.masked ? " masked" : "");
    device->ResizeHeadless(c.screen.x, c.screen.y);
    auto pass = std::make_shared<MaskBlurPass>();
    pass->material = std::make_shared<clay::render::Material>(MaskBlurEffect::kShader);
    pass->mask = c.masked ? mask : nullptr;
    pass->memory = memory;
    pass->downSample = c.down;
    pass->spread = c.spread;
    pass->iterations = c.iterations;
    pass->masked = c.masked;
    auto draw = [&](bool effect, bool inMemory) {
      clay::render::Quality q;
      q.msaaSamples = 0;
      q.shadowTaps = 0;
      q.imageEffectsInMemory = inMemory;
      device->SetQuality(q);
      frame.cameras[0].imageEffects.clear();
      if (effect) frame.cameras[0].imageEffects = {pass};
      renderer.Render(frame);
      return device->ReadScreen();
    };
    std::vector<uint8_t> sharp = draw(false, false), passes = draw(true, false), inMemory = draw(true, true);
    ASSERT_EQ(passes.size(), inMemory.size());
    int worst = 0;
    double sum = 0;
    for (size_t i = 0; i < passes.size(); ++i) {
      int d = std::abs(int(passes[i]) - int(inMemory[i]));
      worst = std::max(worst, d);
      sum += d;
    }
    EXPECT_LE(worst, 4) << what;
    EXPECT_LT(sum / double(passes.size()), 0.75) << what;
    // Top left soft, bottom right sharp, in both.
    auto changed = [&](const std::vector<uint8_t>& picture, float x, float y) {
      size_t at = (size_t(y * float(c.screen.y)) * size_t(c.screen.x) + size_t(x * float(c.screen.x))) * 4;
      return std::abs(int(picture[at]) - int(sharp[at])) +
             std::abs(int(picture[at + 1]) - int(sharp[at + 1]));
    };
    int softened = 0;
    for (float x = .02f; x < .2f; x += .01f) softened += changed(inMemory, x, .1f) > 8;
    EXPECT_GT(softened, 10) << what << ": the soft part is blurred";
    if (c.masked) {
      for (float x = .55f; x < .95f; x += .05f)
        EXPECT_EQ(changed(inMemory, x, .8f) + changed(passes, x, .8f), 0)
            << what << ": the sharp part is kept";
    }
  }
}

}  // namespace
