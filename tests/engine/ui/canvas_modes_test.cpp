/*
 * Checks where a canvas stands and how touches reach it when it is tied to a camera or to a place
 * in the world, and what a clone of a widget keeps. The two camera tests change the fixture's
 * canvas or its camera, let an update or a whole frame pass, and then read the root's pose and ask
 * the event system what lies under a screen point. The clone test needs no update, as it compares
 * stored values only.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

/// Stands for the scene's camera component.
class TestCamera : public Component, public ICanvasCamera {
 public:
  // Public so that a test can change the pose or projection midway; CanvasCamera() returns
  // whatever it holds at the time of the call.
  render::Camera camera;
  render::Camera CanvasCamera() const override { return camera; }
};

}  // namespace

using CanvasModeTest = UITest;

// Under an orthographic UI camera of size 384, a camera canvas is exactly one world unit a canvas unit.
TEST_F(CanvasModeTest, CameraCanvasFillsTheViewOfItsCamera) {
  auto* cameraObject = Object::Create("UI Camera");
  auto* cam = cameraObject->AddComponent<TestCamera>();
  cam->camera.cameraToWorld = render::CameraLookAt({10, 0, -500}, {10, 0, 0});
  cam->camera.orthographic = true;
  // Half the height of the view: 2 * 384 = 768 world units for a canvas 768 units high, hence the
  // scale of 1 expected below.
  cam->camera.orthographicSize = 384;
  cam->camera.nearClip = 1;
  cam->camera.farClip = 1000;
  cam->camera.depth = 5;
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = Ref<Component>(cam);
  canvas->planeDistance = 100;
  auto* button = Picture("Button", canvasObject, {110, 110}, {100, 50});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->Mode(), RenderMode::ScreenSpaceCamera);
  // The camera stands at z -500 and looks along +z, so a plane 100 away puts the root at z -400.
  // The root also takes the camera's x of 10, which is why the button at canvas x 100 is expected
  // at world x 110.
  EXPECT_EQ(glm::vec3(canvas->Root().Position()), glm::vec3(10, 0, -400));
  EXPECT_NEAR(canvas->Root().LossyScale().x, 1, 1e-5f);
  EXPECT_EQ(glm::vec2(button->GetTransform().Position()), glm::vec2(110, 50));
  // 40 right of and 40 below the button's centre, inside its half size of 55.
  auto hits = EventSystem::RaycastAll(ScreenOf({100 + 40, 50 - 40}));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().object->Name(), "Button");
  EXPECT_EQ(hits.front().cameraDepth, 5);
  // The plane is 100 from the camera and the near plane 1, which leaves 99.
  EXPECT_NEAR(hits.front().distance, 99, 1e-3f) << "from the near plane, where the touch's ray starts";

  // A perspective camera: the canvas still fills its view at the plane's distance.
  cam->camera.orthographic = false;
  cam->camera.fieldOfView = 60;
  Canvas::ForceUpdateCanvases();
  // Half of the 60 degree angle spans 100 * tan 30 = 57.7 world units, so the view is about 115.5
  // high at the plane and a canvas unit shrinks to about 0.15.
  float viewHeight = 2 * 100 * std::tan(glm::radians(30.f));
  EXPECT_NEAR(canvas->Root().LossyScale().y, viewHeight / 768, 1e-5f);
  EXPECT_EQ(TopAt({100, 50}), "Button");
  EXPECT_EQ(TopAt({0, -200}), "");

  // A template names the camera's object, which the reference holds as that object's first component.
  canvas->worldCamera = Ref<Component>(&cameraObject->GetTransform());
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->Mode(), RenderMode::ScreenSpaceCamera) << "the object's camera is taken";
  EXPECT_EQ(TopAt({100, 50}), "Button");

  // Without its camera a camera canvas is an overlay.
  Object::Destroy(cameraObject);
  Frames(1);
  EXPECT_EQ(canvas->Mode(), RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(TopAt({100, 50}), "Button");
}

// A sign on a tilted board in the room takes touches through the camera that sees it.
TEST_F(CanvasModeTest, WorldCanvasTakesTouchesThroughItsCamera) {
  auto* cameraObject = Object::Create("Main Camera");
  auto* cam = cameraObject->AddComponent<TestCamera>();
  cam->camera.cameraToWorld = render::CameraLookAt({0, 1, -6}, {0, 1, 0});
  cam->camera.fieldOfView = 40;
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->worldCamera = Ref<Component>(cam);
  auto& root = canvas->Root();
  root.SetSizeDelta({400, 300});
  root.SetLocalPosition({0.5f, 1, 2});
  root.SetLocalEulerAngles({0, 35, 0});
  // 400 x 300 units at this scale make a board of 2 x 1.5 world units.
  root.SetLocalScale(glm::vec3(0.005f));
  auto* sign = Picture("Sign", canvasObject, {120, 80}, {-100, 40});
  int clicks = 0;
  sign->GetObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(root.Position(), glm::vec3(0.5f, 1, 2)) << "a world canvas keeps its own pose";

  glm::ivec2 screen(1366, 768);
  glm::vec3 centre = sign->GetTransform().Position();
  glm::vec2 onSign(render::WorldToScreen(cam->camera, screen, centre));
  // On the board, whose half size is 200 x 150, but off the sign, which covers x -160 to -40 and y
  // 0 to 80. Bare canvas must give no hit.
  glm::vec2 offSign(render::WorldToScreen(cam->camera, screen, root.TransformPoint({100, -100, 0})));
  auto hits = EventSystem::RaycastAll(onSign);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().object->Name(), "Sign");
  render::Ray ray = render::ScreenPointToRay(cam->camera, screen, onSign);
  // onSign is the projection of the sign's centre, so the ray through it meets the sign there and
  // the two distances agree.
  EXPECT_NEAR(hits.front().distance, glm::distance(centre, ray.origin), 1e-3f);
  EXPECT_EQ(EventSystem::RaycastAll(offSign).size(), 0u);
  // Press and release each get a frame of their own, and together they must count as one click.
  Input::QueueTouch(0, TouchPhase::Began, onSign.x, onSign.y);
  Frames(1);
  Input::QueueTouch(0, TouchPhase::Ended, onSign.x, onSign.y);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasModeTest, ClonesKeepTheirRectanglesAndPictures) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "star";
  auto* original = Picture("Star", canvasObject, {48, 48}, {10, 20});
  original->GetRectTransform().SetAnchors({1, 1}, {1, 1});
  original->sprite = sprite;
  original->type = ImageType::Filled;
  original->fillAmount = 0.25f;
  Object* copy = Object::Instantiate(original->GetObject(), canvasObject);
  auto* rt = RectOf(*copy);
  ASSERT_NE(rt, nullptr) << "the clone's transform is a RectTransform";
  EXPECT_EQ(rt->AnchorMin(), glm::vec2(1, 1));
  EXPECT_EQ(rt->SizeDelta(), glm::vec2(48, 48));
  EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(10, 20));
  auto* image = copy->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // The same pointer is expected: the clone shares the sprite instead of getting its own.
  EXPECT_EQ(image->sprite, sprite);
  EXPECT_EQ(image->fillAmount, 0.25f);
  EXPECT_EQ(copy->SiblingIndex(), 1) << "the clone goes last, drawn over the original";
}
