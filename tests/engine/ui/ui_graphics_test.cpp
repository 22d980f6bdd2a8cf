// The UI inside the scene's drawing: canvases join every drawn frame, a model standing on a canvas is
// drawn by the canvas in sibling order (and not by the scene), the scene's Camera serves camera
// canvases, and the driver's target list holds what a touch on the UI would reach.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/input/touch_targets.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

class UIGraphicsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    try {
      device = render::Device::CreateHeadless(1366, 768);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no headless drawing here: " << e.what();
    }
    Graphics::Attach(*device);
    RegisterGraphicsTypes();
    auto* cameraObject = Object::Create("Main Camera");
    camera = cameraObject->AddComponent<Camera>();
    camera->background = {1, 1, 1, 1};
    cameraObject->GetTransform().SetPosition({0, 0, -5});
  }
  void TearDown() override {
    UITest::TearDown();
    Graphics::Detach();
    device.reset();
  }
  glm::u8vec4 At(glm::vec2 canvasPoint) const {
    glm::ivec2 p(canvasPoint + glm::vec2(683, 384));
    const uint8_t* q = &pixels[(size_t(767 - p.y) * 1366 + p.x) * 4];
    return {q[0], q[1], q[2], q[3]};
  }
  void Draw() {
    Graphics::Draw(true);
    pixels = device->ReadScreen();
  }
  std::unique_ptr<render::Device> device;
  Camera* camera = nullptr;
  std::vector<uint8_t> pixels;
};

}  // namespace

TEST_F(UIGraphicsTest, ModelsOnACanvasDrawInSiblingOrder) {
  Picture("Before", canvasObject, {300, 300}, {-100, 0})->color = {0, 0, 1, 1};
  auto* holder = Box("Model", canvasObject, {10, 10}, {0, 0});
  holder->SetLocalScale(glm::vec3(200));  // a unit cube 200 canvas units across
  auto* model = holder->GetObject().AddComponent<MeshRenderer>();
  model->SetMesh(render::Mesh::Upload(render::RoundedBox({1, 1, 1}, 0.01f, render::PaintOf("f0483e"))));
  auto flat = std::make_shared<render::Material>(render::shader::kUnlit, "flat red");
  flat->SetBlend(render::BlendMode::Opaque);
  model->SetSharedMaterial(flat);
  Picture("After", canvasObject, {300, 300}, {100, 0})->color = {0, 1, 0, 1};
  EXPECT_TRUE(DrawnByCanvas(*model));
  Draw();
  EXPECT_EQ(At({-200, 0}), glm::u8vec4(0, 0, 255, 255)) << "the first quad alone";
  EXPECT_EQ(At({-60, 0}), glm::u8vec4(240, 72, 62, 255)) << "the model covers what comes before it";
  EXPECT_EQ(At({60, 0}), glm::u8vec4(0, 255, 0, 255)) << "and what comes after covers it";
  EXPECT_EQ(At({0, 300}), glm::u8vec4(255, 255, 255, 255)) << "the scene's camera clears the screen";

  // Off the canvas the same renderer is the scene's again, drawn by its camera in the world.
  holder->GetObject().SetParent(nullptr, false);
  EXPECT_FALSE(DrawnByCanvas(*model));
}

TEST_F(UIGraphicsTest, ParticlesOnAnOverlayDrawWhereTheCanvasPutsThem) {
  Picture("Panel", canvasObject, {400, 400}, {200, 0})->color = {0, 0, 1, 1};
  auto* sparks = Box("Sparks", canvasObject, {10, 10}, {200, 0})->GetObject().AddComponent<ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->speed = {0, 0};
  sparks->size = {120, 120};
  sparks->endSize = 1;
  sparks->lifetime = {10, 10};
  sparks->startColor = sparks->endColor = {1, 0, 0, 1};
  sparks->radius = 0;
  sparks->Emit(1);
  Frames(1);
  EXPECT_TRUE(DrawnByCanvas(*sparks));
  Draw();
  glm::u8vec4 centre = At({200, 0});
  EXPECT_GT(centre.x, 200) << "the spark, over the panel before it";
  EXPECT_LT(centre.z, 100);
  EXPECT_EQ(At({200, 150}), glm::u8vec4(0, 0, 255, 255)) << "the panel around it";
}

TEST_F(UIGraphicsTest, TheScenesCameraServesCameraCanvases) {
  camera->orthographic = true;
  camera->orthographicSize = 384;
  camera->farClip = 1000;
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = Ref<Component>(camera);
  Picture("Sign", canvasObject, {200, 100}, {300, 0})->color = {1, 0, 0, 1};
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->Mode(), RenderMode::ScreenSpaceCamera);
  EXPECT_NEAR(canvas->Root().LossyScale().x, 1, 1e-5f) << "one world unit a canvas unit";
  Draw();
  EXPECT_EQ(At({300, 0}), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(TopAt({300, 0}), "Sign");
}

TEST_F(UIGraphicsTest, TargetsListWhatATouchWouldReach) {
  Picture("Play", canvasObject, {110, 110}, {-200, 0})->GetObject().AddComponent<Button>();
  Picture("Covered", canvasObject, {110, 110}, {200, 0})->GetObject().AddComponent<Button>();
  Picture("Cover", canvasObject, {300, 300}, {200, 0});
  Picture("Backdrop", canvasObject, {50, 50}, {0, 300});  // takes touches but nothing handles them
  Canvas::ForceUpdateCanvases();
  auto targets = TouchTargets::Collect();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].object->Name(), "Play");
  EXPECT_NEAR(targets[0].x, 683 - 200 - 55, 1e-3f);
  EXPECT_NEAR(targets[0].width, 110, 1e-3f);
}

TEST_F(UIGraphicsTest, AnEffectSwitchedOnInAPanelLeavesThePanelInView) {
  // A bar on a camera canvas close in front of its camera, with a sparkle effect (sized for the room,
  // standing in front of the canvas) as a plain-transform child switched on when the bar fills. What is
  // drawn after the effect comes in front of it, yet must stay where it was on the screen.
  struct Case {
    const char* name;
    bool orthographic;
  };
  for (Case c : {Case{"orthographic", true}, Case{"perspective", false}}) {
    SCOPED_TRACE(c.name);
    auto* cameraObject = Object::Create("UI Camera");
    auto* ui = cameraObject->AddComponent<Camera>();
    ui->orthographic = c.orthographic;
    ui->orthographicSize = 384;
    ui->nearClip = 0.1f;
    ui->farClip = 10;
    ui->depth = 1;
    ui->background = {1, 1, 1, 1};
    cameraObject->GetTransform().SetPosition({0, -50, -1});
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 1;
    canvas->worldCamera = Ref<Component>(ui);

    auto* bar = Picture("Bar", canvasObject, {380, 60}, {-200, 0});
    bar->color = {0, 0, 1, 1};
    auto* full = Object::Create("Full", &bar->GetObject());
    full->GetTransform().SetLocalPosition({0, 0, -10});
    full->GetTransform().SetLocalScale(glm::vec3(200));
    auto* sparks = full->AddComponent<ParticleSystem>();
    sparks->rate = 30;
    sparks->shape = EmitShape::Sphere;
    sparks->radius = 0.9f;
    sparks->startColor = sparks->endColor = {1, 1, 1, 0};  // unseen: only where they stand counts here
    full->SetActive(false);
    Picture("Icon", &bar->GetObject(), {60, 60}, {0, 0})->color = {1, 1, 0, 1};
    auto* neighbour = Picture("Neighbour", canvasObject, {200, 200}, {300, 0});
    neighbour->color = {0, 1, 0, 1};
    Frames(1);
    Draw();
    EXPECT_EQ(At({-350, 0}), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(At({-200, 0}), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(At({300, 0}), glm::u8vec4(0, 255, 0, 255));

    full->SetActive(true);
    Frames(10);
    EXPECT_GT(sparks->ParticleCount(), 0);
    Draw();
    EXPECT_EQ(At({-350, 0}), glm::u8vec4(0, 0, 255, 255)) << "the bar stays where it was";
    EXPECT_EQ(At({-200, 0}), glm::u8vec4(255, 255, 0, 255)) << "and so does what comes after the effect";
    EXPECT_EQ(At({300, 0}), glm::u8vec4(0, 255, 0, 255)) << "and the bar's neighbour";
    EXPECT_EQ(At({300, 150}), glm::u8vec4(255, 255, 255, 255)) << "which has not grown";

    Object::Destroy(&bar->GetObject());
    Object::Destroy(&neighbour->GetObject());
    Object::Destroy(cameraObject);
    Frames(1);
  }
}

// A panel's text is filled in and its photo given as the game plays; drawn ahead from the panel as it
// stands in its template, neither is a drawing state the screen meets for the first time later.
TEST_F(UIGraphicsTest, ACanvasDrawnAheadCoversTextFilledInAndPicturesGivenLater) {
  Draw();  // the screen's own states
  auto* panel = Box("Panel", canvasObject, {600, 400});
  auto* question =
      Box("Question", &panel->GetObject(), {400, 80}, {0, 100})->GetObject().AddComponent<Text>();
  question->fontSize = 48;
  std::vector<RawImage*> photos;
  for (int i = 0; i < 4; ++i)
    photos.push_back(Box("Photo", &panel->GetObject(), {90, 90}, {float(i) * 100 - 150, -80})
                         ->GetObject()
                         .AddComponent<RawImage>());
  EXPECT_GT(Graphics::DrawAhead(Graphics::WarmUpSetOf(panel->GetObject())), 0);

  question->text = "3 x 4";
  // Pictures made as the game plays: read from a file, copied, drawn into by a camera.
  auto picture = [](int side, render::TextureWrap wrap) {
    return render::Texture::FromPixels(std::vector<uint8_t>(size_t(side * side) * 4, 180), side, side,
                                       render::TextureFilter::Linear, wrap);
  };
  photos[0]->texture = picture(256, render::TextureWrap::Repeat);
  photos[1]->texture = picture(90, render::TextureWrap::Repeat);
  photos[2]->texture = render::RenderTexture::Create(384, 384);
  photos[3]->texture = render::RenderTexture::Create(256, 256);
  GraphicsStats drawn = Graphics::Draw(true);
  EXPECT_EQ(drawn.statesMet, 0) << drawn.slowestState;

  // A kind nothing stood for is still met, and named.
  auto* other = Box("Other", canvasObject, {90, 90}, {400, 0})->GetObject().AddComponent<RawImage>();
  other->texture = render::Texture::FromPixels(std::vector<uint8_t>(64 * 4, 90), 8, 8,
                                               render::TextureFilter::Nearest, render::TextureWrap::Clamp);
  drawn = Graphics::Draw(true);
  EXPECT_EQ(drawn.statesMet, 1);
  EXPECT_NE(drawn.slowestState.find("8x8"), std::string::npos) << drawn.slowestState;
}
