// The drawing states a frame meets for the first time: counted, so a long frame names its cause.
#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

namespace clay::render::testing {
namespace {

class DrawingStates : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    _box = Mesh::Upload(RoundedBox({1, 1, 1}, 0.1f, PaintOf("E0C090")));
  }
  Frame FrameOf(const Material& material) {
    Frame frame;
    frame.cameras = {LookingAt({2, 3, -4})};
    DrawItem item;
    item.mesh = _box.get();
    item.material = &material;
    frame.items = {item};
    return frame;
  }
  static std::shared_ptr<Texture> Picture(int width, int height, TextureFilter filter, TextureWrap wrap) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 200);
    auto texture = Texture::FromPixels(rgba, width, height, filter, wrap);
    texture->SetName("picture");
    return texture;
  }
  std::shared_ptr<Mesh> _box;
};

TEST_F(DrawingStates, AreCountedTheFirstTimeAFrameMeetsThemAndNamed) {
  Material clay(shader::kClayLit, "clay");
  Frame frame = FrameOf(clay);
  FrameStats first = Draw(frame);
  EXPECT_GE(first.statesMet, 2) << "the shadow map's depth and the camera's clay";
  EXPECT_GE(first.statesMetMs, first.slowestStateMs);
  EXPECT_NE(first.slowestState.find("mesh"), std::string::npos) << first.slowestState;
  FrameStats again = Draw(frame);
  EXPECT_EQ(again.statesMet, 0) << again.slowestState;
  EXPECT_TRUE(again.slowestState.empty());

  // Each of these changes what the graphics library builds for a draw: a textured variant, a texture of
  // another kind, blending. Drawn twice, only the first drawing meets it.
  Material textured(shader::kClayLit, "textured");
  textured.SetTexture("_MainTex", Picture(4, 4, TextureFilter::Nearest, TextureWrap::Clamp));
  Material otherKind(shader::kClayLit, "other kind");
  otherKind.SetTexture("_MainTex", Picture(3, 5, TextureFilter::Mipmapped, TextureWrap::Repeat));
  Material glass = otherKind;
  glass.SetName("glass");
  glass.SetBlend(BlendMode::Alpha);
  for (const Material* material : {&textured, &otherKind, &glass}) {
    Frame changed = FrameOf(*material);
    FrameStats met = Draw(changed);
    EXPECT_GE(met.statesMet, 1) << material->Name();
    EXPECT_NE(met.slowestState.find("'" + material->Name() + "'"), std::string::npos) << met.slowestState;
    EXPECT_EQ(Draw(changed).statesMet, 0) << material->Name();
  }
}

}  // namespace
}  // namespace clay::render::testing
