// Particles, post effects, anti-aliasing and what happens to bad input.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/render/image_effect.h"
#include "engine/render/render_fixture.h"

namespace clay::render::testing {
namespace {

// Draws small frames on the shared headless device and checks the pixels read back and the
// counters Draw returns. SetUp copies one camera into `_frame` and uploads the card; a test then
// adds items, particles or effects, calls Draw, which refills `_pixels`, and samples the result.
// PixelAt projects through `_camera`, not the frame's cameras, so both must share a view, and the
// point must land on the screen. Items hold plain pointers, so their materials and meshes have to
// outlive the Draw.
class Passes : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    _camera = LookingAt({0, 0, -5});
    _frame.cameras = {_camera};
    MeshData card;
    card.name = "card";
    // Stands the plane up: its z axis becomes y and its y axis becomes -z, towards the camera at z
    // = -5. The corner (0.5, 0, 0.5) ends at (0.5, 0.5, 0).
    Append(card, Plane({1, 1}, 0.5f, Paint{}),
           glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0),
                     glm::vec4(0, 0, 0, 1)));
    _card = Mesh::Upload(card);
  }
  glm::u8vec4 PixelAt(glm::vec3 world) const {
    glm::vec3 s = WorldToScreen(_camera, {kWidth, kHeight}, world);
    return Pixel(int(s.x), int(s.y));
  }
  DrawItem Card(const Material& material, glm::mat4 world = glm::mat4(1)) {
    DrawItem item;
    item.mesh = _card.get();
    // Only the address is kept, so the material must live until the last Draw that uses the item.
    item.material = &material;
    item.world = world;
    return item;
  }
  // Pixels that are neither the background nor the shape: the softened edge.
  int InBetweenPixels() const {
    int count = 0;
    // Looks at the red byte of each RGBA pixel alone, which suits a white shape on black. Values
    // from 13 to 242 count, so rounding near either end does not.
    for (size_t i = 0; i < _pixels.size(); i += 4)
      if (_pixels[i] > 12 && _pixels[i] < 243) ++count;
    return count;
  }
  Camera _camera;
  Frame _frame;
  std::shared_ptr<Mesh> _card;
};

TEST_F(Passes, ParticlesDrawWhereTheyAreInTheirColours) {
  Material soft(shader::kUnlit);
  ParticleBatch batch;
  batch.particles = {{{-1, 0, 0}, 0.4f, {1, 0, 0, 1}, 0},
                     {{0, 0.8f, 0}, 0.4f, {0, 1, 0, 1}, 45},
                     {{1, -0.5f, 0}, 0.4f, {0, 0, 1, 1}, 10}};
  _frame.particles = {{&batch, &soft, 0, 0}};
  FrameStats stats = Draw(_frame);
  EXPECT_EQ(stats.drawCalls, 1) << "one batch, one draw";
  for (const Particle& p : batch.particles) {
    glm::u8vec4 got = PixelAt(p.position);
    EXPECT_EQ(glm::ivec3(got), glm::ivec3(glm::vec3(p.color) * 255.f)) << p.position.x;
    // A quad 0.4 wide ends 0.2 from its centre, its corners 0.28, so 0.35 to the side is
    // background however it is turned. Were 0.4 the half width, this sample would hit the quad.
    EXPECT_EQ(glm::ivec3(PixelAt(p.position + glm::vec3(0.35f, 0, 0))), glm::ivec3(0))
        << "a quad is its size";
  }
  // Particles need the unlit shader; a clay one is refused and nothing else is lost.
  Material clay(shader::kClayLit);
  // The good batch stays in the frame beside the refused one, so the red particle must still show.
  _frame.particles.push_back({&batch, &clay, 0, 1});
  EXPECT_EQ(Draw(_frame).itemsRejected, 1);
  EXPECT_EQ(glm::ivec3(PixelAt({-1, 0, 0})), glm::ivec3(255, 0, 0));
}

TEST_F(Passes, PostEffectsRunOverTheFinishedPictureInOrder) {
  GetRenderer().RegisterPostShader("Test/Invert", R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Amount;
out vec4 oColor;
void main() {
  vec3 c = texture(_MainTex, vUv).rgb;
  oColor = vec4(mix(c, 1.0 - c, _Amount), 1.0);
})");
  auto invert = std::make_shared<Material>("Test/Invert");
  invert->SetFloat("_Amount", 1);
  auto half = std::make_shared<Material>("Test/Invert");
  half->SetFloat("_Amount", 0.5f);
  _frame.cameras[0].background = {0.2f, 0.4f, 0.6f, 1};
  _frame.cameras[0].postEffects = {invert};
  Draw(_frame);
  // The background is (51, 102, 153) in bytes, and 255 minus each gives these values.
  EXPECT_EQ(glm::ivec3(Pixel(5, 5)), glm::ivec3(204, 153, 102));
  // Inverting, then halfway back, lands on grey.
  _frame.cameras[0].postEffects = {invert, half};
  Draw(_frame);
  // An amount of 0.5 averages c with 1 - c, which is 0.5 for any colour coming in: 127.5, stored
  // as 128.
  EXPECT_EQ(glm::ivec3(Pixel(5, 5)), glm::ivec3(128, 128, 128));
  // An effect nobody registered is skipped with an error; the picture still arrives.
  _frame.cameras[0].postEffects = {std::make_shared<Material>("Test/Missing")};
  EXPECT_EQ(Draw(_frame).itemsRejected, 1);
  EXPECT_EQ(glm::ivec3(Pixel(5, 5)), glm::ivec3(51, 102, 153));
}

// An effect that halves the picture into a temporary, inverts it back into the destination through the
// second pass of a two-pass shader, and counts what it borrowed; or fails half-way.
class InvertThroughHalf : public ImageEffect {
 public:
  std::shared_ptr<Material> material = std::make_shared<Material>("Test/Steps");
  bool fail = false;
  // Render is const, so it can note the size for the test only in a mutable field.
  mutable glm::ivec2 seen{0};
  void Render(ImageEffectContext& context, Image source, Image destination) const override {
    seen = source.size;
    // For the 160 x 120 screen this is 80 x 60. Flat areas keep their colour through the halving,
    // so the test samples well away from edges.
    Image half = context.GetTemporary(source.size / 2);
    context.Blit(source, half);
    // Thrown while `half` is still borrowed and before anything is written to the destination, so
    // the test covers an effect that stops between the two.
    if (fail) throw std::runtime_error("the effect broke");
    // Passes count from 0, so 1 is the inverting one.
    context.Blit(half, destination, material.get(), 1);
    context.Release(half);
  }
};

TEST_F(Passes, ImageEffectsChangeTheirCamerasPictureBeforeLaterCamerasDraw) {
  // Pass 0 paints plain green, a colour no check below expects, so running the wrong pass shows at
  // once.
  GetRenderer().RegisterPostShader("Test/Steps", std::vector<std::string>{R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 oColor;
void main() { oColor = vec4(0.0, 1.0, 0.0, 1.0); })",
                                                                          R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 oColor;
void main() { oColor = vec4(1.0 - texture(_MainTex, vUv).rgb, 1.0); })"});
  auto white = Flat(glm::vec4(1));
  // The room camera sees a white card on blue; the one drawn after it, a small white card in the middle.
  _frame.cameras[0].background = {0, 0, 1, 1};
  Camera later = _camera;
  later.depth = 1;
  // Clearing depth alone keeps the first camera's finished picture under what this camera draws.
  later.clear = ClearMode::Depth;
  // The masks split the items: bit 0 admits the room card to the first camera only, bit 1 the
  // front card to the later one. The effect therefore never sees the front card, which must come
  // out white, not black.
  later.layerMask = 1u << 1;
  _frame.cameras[0].layerMask = 1u << 0;
  _frame.cameras.push_back(later);
  DrawItem room = Card(*white, glm::translate(glm::mat4(1), glm::vec3(-1.2f, 0, 0)));
  DrawItem front = Card(*white, glm::scale(glm::mat4(1), glm::vec3(0.3f)));
  front.layer = 1;
  _frame.items = {room, front};
  auto effect = std::make_shared<InvertThroughHalf>();
  _frame.cameras[0].imageEffects = {effect};
  FrameStats stats = Draw(_frame);
  EXPECT_EQ(effect->seen, glm::ivec2(kWidth, kHeight)) << "the effect works on the whole target";
  EXPECT_EQ(glm::ivec3(PixelAt({1.5f, 1.2f, 0})), glm::ivec3(255, 255, 0)) << "the blue room, inverted";
  EXPECT_EQ(glm::ivec3(PixelAt({-1.2f, 0, 0})), glm::ivec3(0)) << "its white card, inverted";
  EXPECT_EQ(glm::ivec3(PixelAt({0, 0, 0})), glm::ivec3(255)) << "the later camera draws over it untouched";
  EXPECT_EQ(stats.itemsRejected, 0);
  // Temporaries are lent again, not made anew, frame after frame.
  for (int i = 0; i < 3; ++i) Draw(_frame);
  EXPECT_EQ(glm::ivec3(PixelAt({1.5f, 1.2f, 0})), glm::ivec3(255, 255, 0));
  // A failing effect is skipped with an error and leaves the picture as the camera drew it.
  effect->fail = true;
  EXPECT_EQ(Draw(_frame).itemsRejected, 1);
  EXPECT_EQ(glm::ivec3(PixelAt({1.5f, 1.2f, 0})), glm::ivec3(0, 0, 255));
  EXPECT_EQ(glm::ivec3(PixelAt({0, 0, 0})), glm::ivec3(255));
  // A pass the shader lacks is refused the same way.
  effect->fail = false;
  GetRenderer().RegisterPostShader("Test/OnePass", R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 oColor;
void main() { oColor = texture(_MainTex, vUv); })");
  // Render still asks for pass 1, but this shader has only pass 0.
  effect->material = std::make_shared<Material>("Test/OnePass");
  EXPECT_EQ(Draw(_frame).itemsRejected, 1);
  EXPECT_EQ(glm::ivec3(PixelAt({1.5f, 1.2f, 0})), glm::ivec3(0, 0, 255));
}

TEST_F(Passes, BadItemsAreSkippedAndTheRestIsDrawn) {
  auto white = Flat(glm::vec4(1));
  Material unknown("Clay/NoSuchShader");
  MeshData skinned;
  skinned.name = "skinned";
  skinned.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  skinned.indices = {0, 1, 2};
  skinned.boneNames = {"root"};
  // Every vertex hangs wholly on bone 0, so the data is complete; what the item lacks is the bones
  // to pose it with.
  skinned.boneIndices.assign(3, glm::u8vec4(0));
  skinned.boneWeights.assign(3, glm::vec4(1, 0, 0, 0));
  auto noBones = Mesh::Upload(skinned);
  DrawItem empty;
  empty.material = white.get();
  DrawItem wrongShader = Card(unknown);
  DrawItem bonesMissing = Card(*white);
  bonesMissing.mesh = noBones.get();
  DrawItem badLayer = Card(*white);
  // A layer picks a bit of the camera's 32-bit mask, so 40 has no bit to match.
  badLayer.layer = 40;
  DrawItem badSubMesh = Card(*white);
  badSubMesh.subMesh = 3;
  // The good card comes last, so it shows only if drawing goes on past all five bad ones.
  _frame.items = {empty, wrongShader, bonesMissing, badLayer, badSubMesh, Card(*white)};
  FrameStats stats = Draw(_frame);
  EXPECT_EQ(stats.itemsRejected, 5);
  EXPECT_EQ(glm::ivec3(PixelAt({0, 0, 0})), glm::ivec3(255));
}

TEST_F(Passes, EachAntiAliasingModeSoftensEdges) {
  auto white = Flat(glm::vec4(1));
  // A card turned 30 degrees: long slanted edges.
  glm::mat4 turned(glm::vec4(0.866f, 0.5f, 0, 0), glm::vec4(-0.5f, 0.866f, 0, 0), glm::vec4(0, 0, 1, 0),
                   glm::vec4(0, 0, 0, 1));
  // The scaling stands on the right and so applies first: the card grows to 1.5 units a side, then
  // turns.
  _frame.items = {Card(*white, turned * glm::mat4(glm::vec4(1.5f, 0, 0, 0), glm::vec4(0, 1.5f, 0, 0),
                                                  glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)))};
  struct Case {
    const char* name;
    int samples;
    bool fxaa;
    bool softened;
  };
  for (auto c :
       {Case{"none", 0, false, false}, Case{"FXAA", 0, true, true}, Case{"4x MSAA", 4, false, true}}) {
    // Starts from the current settings so that only the anti-aliasing changes. They stay on the
    // shared device until the next SetUp replaces them.
    Quality q = GetDevice().GetQuality();
    q.msaaSamples = c.samples;
    q.fxaa = c.fxaa;
    GetDevice().SetQuality(q);
    FrameStats stats = Draw(_frame);
    if (c.softened)
      EXPECT_GT(InBetweenPixels(), 40) << c.name;
    else
      EXPECT_EQ(InBetweenPixels(), 0) << c.name;
    // One draw for the card and one for FXAA make 2; with MSAA the count stays at 1.
    EXPECT_EQ(stats.drawCalls, c.fxaa ? 2 : 1) << c.name << ": FXAA is one full-screen pass";
    EXPECT_EQ(glm::ivec3(PixelAt({0, 0, 0})), glm::ivec3(255)) << c.name;
  }
}

// The smoothing worked out in memory (the software device's) gives the pass's picture: cards turned every
// way in three colours over a background of another, two of them across the screen's edges.
TEST_F(Passes, SmoothingInMemoryGivesThePassesPicture) {
  auto red = Flat(glm::vec4(0.9f, 0.2f, 0.1f, 1));
  auto green = Flat(glm::vec4(0.2f, 0.8f, 0.3f, 1));
  auto blue = Flat(glm::vec4(0.1f, 0.3f, 0.9f, 1));
  auto card = [](float degrees, glm::vec3 at, float size) {
    // Read from the right: scale, turn about z, then move, so neither size nor angle shifts the
    // card's centre.
    return glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(degrees), glm::vec3(0, 0, 1)) *
           glm::scale(glm::mat4(1), glm::vec3(size, size, 1));
  };
  _camera.background = {0.95f, 0.9f, 0.7f, 1};
  // The frame holds a copy of the camera made in SetUp, so the new background has to be copied in
  // again.
  _frame.cameras = {_camera};
  _frame.items = {
      Card(*red, card(30, {-1.2f, 0.4f, 0}, 1.4f)),     Card(*green, card(-55, {1, -0.3f, 0.5f}, 1.6f)),
      Card(*blue, card(12, {0.2f, 1.6f, -0.5f}, 1.8f)), Card(*red, card(71, {-2.2f, -1.4f, 0}, 1.2f)),
      Card(*blue, card(20, {2.6f, -0.6f, 0}, 1.2f)),    Card(*green, card(-35, {-0.4f, -2.1f, 0}, 1.2f))};
  struct Way {
    bool fxaa, inMemory;
  };
  const Way ways[3] = {{false, false}, {true, false}, {true, true}};  // plain, the pass, in memory
  std::vector<uint8_t> picture[3];
  FrameStats stats[3];
  for (int w = 0; w < 3; ++w) {
    Quality q = GetDevice().GetQuality();
    q.msaaSamples = 0;
    q.fxaa = ways[w].fxaa;
    q.imageEffectsInMemory = ways[w].inMemory;
    GetDevice().SetQuality(q);
    stats[w] = Draw(_frame);
    // The next Draw overwrites `_pixels`, so each picture is kept as a copy.
    picture[w] = _pixels;
  }
  EXPECT_EQ(stats[2].drawCalls, stats[0].drawCalls) << "in memory the smoothing is no pass";
  // `smoothed` counts whole pixels that differ between the plain and in-memory pictures; `apart`
  // counts single channels where the pass and the in-memory result differ by more than 2.
  int smoothed = 0, apart = 0;
  for (size_t i = 0; i < picture[0].size(); i += 4) {
    if (std::memcmp(&picture[0][i], &picture[2][i], 4) != 0) ++smoothed;
    // The pass's bilinear reads weigh in steps of a 256th; beyond that the two differ nowhere.
    for (size_t c = i; c < i + 4; ++c)
      if (std::abs(int(picture[1][c]) - int(picture[2][c])) > 2) ++apart;
  }
  // Without this check the comparison below would also pass if neither way smoothed anything.
  EXPECT_GT(smoothed, 200) << "the edges are smoothed";
  EXPECT_EQ(apart, 0);
}

TEST(RenderDevice, PicksQualityForTheRendererItFinds) {
  auto device = Device::CreateHeadless(32, 32);
  const std::string& name = device->RendererName();
  // Mesa's software rasterisers give these names, so the test expects different settings depending
  // on the machine it runs on.
  bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  EXPECT_EQ(device->Software(), software) << name;
  const Quality& q = device->GetQuality();
  if (software) {
    EXPECT_TRUE(q.fxaa);
    EXPECT_EQ(q.msaaSamples, 0);
    EXPECT_EQ(q.shadowMapSize, 1024);
    EXPECT_EQ(q.shadowTaps, 2);
    EXPECT_TRUE(q.filteredShadowTaps);
    EXPECT_TRUE(q.deformOnCpu);
  } else {
    EXPECT_FALSE(q.fxaa);
    EXPECT_GT(q.msaaSamples, 1);
    EXPECT_EQ(q.shadowMapSize, 2048);
    EXPECT_EQ(q.shadowTaps, 12);
    EXPECT_TRUE(q.filteredShadowTaps);
    EXPECT_FALSE(q.deformOnCpu);
  }
  EXPECT_EQ(device->ScreenSize(), glm::ivec2(32, 32));
  device->ResizeHeadless(48, 16);
  // Four bytes a pixel: 48 * 16 * 4 = 3072, which shows that the read-back follows the new size.
  EXPECT_EQ(device->ReadScreen().size(), 48u * 16 * 4);
  EXPECT_THROW(device->ResizeHeadless(0, 16), std::invalid_argument);
  EXPECT_THROW(Device::CreateHeadless(-1, 5), std::invalid_argument);
  EXPECT_THROW(Device::CreateForWindow(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace clay::render::testing
