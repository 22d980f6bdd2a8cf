// The drawing states a frame meets for the first time: counted, so a long frame names its cause, and met
// ahead by a warm-up.
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

namespace clay::render::testing {
namespace {

class DrawingStates : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Earlier tests in this process have met states with the shared renderer; these count from none.
    RenewRenderer();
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

// Warming up draws what a frame will draw into targets nothing shows: the frame then meets nothing new
// (a posed body with and without its blend shapes, a textured and a see-through card, particles), and the
// screen keeps its picture.
TEST_F(DrawingStates, AWarmUpMeetsAFramesStatesAheadAndChangesNoPicture) {
  MeshData body = RoundedBox({1, 1, 1}, 0.1f, PaintOf("E0C090"));
  body.name = "body";
  body.boneNames = {"hips"};
  body.inverseBindPoses = {glm::mat4(1)};
  body.boneIndices.assign(body.positions.size(), {0, 0, 0, 0});
  body.boneWeights.assign(body.positions.size(), {1, 0, 0, 0});
  body.blendShapes = {{"puff", std::vector<glm::vec3>(body.positions.size(), glm::vec3(0, 0.1f, 0)), {}}};
  auto mesh = Mesh::Upload(body);
  Material clay(shader::kClayLit, "clay");
  Material textured(shader::kClayLit, "textured");
  textured.SetTexture("_MainTex", Picture(6, 5, TextureFilter::Linear, TextureWrap::Clamp));
  Material glass = textured;
  glass.SetBlend(BlendMode::Alpha);
  Material dots(shader::kUnlit, "dots");
  dots.SetTexture("_MainTex", Picture(8, 8, TextureFilter::Mipmapped, TextureWrap::Repeat));
  std::vector<glm::mat4> bones = {glm::mat4(1)};
  std::vector<float> puffed = {40};

  Frame frame = FrameOf(clay);
  DrawItem posed = frame.items[0];
  posed.mesh = mesh.get();
  posed.bones = bones;
  DrawItem morphing = posed;
  morphing.blendWeights = puffed;
  morphing.material = &textured;
  DrawItem card = frame.items[0];
  card.material = &glass;
  frame.items = {posed, morphing, card};
  ParticleBatch batch;
  batch.particles.push_back({glm::vec3(0, 1, 0), 0.5f});
  frame.particles = {{&batch, &dots, 0, 0}};

  // A picture of something else is on the screen while the warm-up draws.
  Material other(shader::kClayLit, "other");
  FrameStats before = Draw(FrameOf(other));
  std::vector<uint8_t> shown = GetDevice().ReadScreen();
  int warmed = GetRenderer().WarmUp(frame.items, frame.particles);
  EXPECT_GE(warmed, 5) << "the body's shadow and colour, posed and morphing, the card and the particles";
  EXPECT_EQ(GetDevice().ReadScreen(), shown) << "the screen keeps its picture";
  EXPECT_EQ(GetRenderer().WarmUp(frame.items, frame.particles), 0) << "each state is met once";

  FrameStats drawn = Draw(frame);
  EXPECT_EQ(drawn.statesMet, 0) << drawn.slowestState;
  EXPECT_GT(drawn.drawCalls, 3);
  (void)before;
}

}  // namespace
}  // namespace clay::render::testing
