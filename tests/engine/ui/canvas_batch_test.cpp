#include "engine/ui/canvas_batch.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

/// Stands for a model among the widgets: one item whose bounds reach 30 units towards the camera.
class FakeModel : public Component, public ICanvasRenderable {
 public:
  void AppendCanvasDraws(std::vector<render::DrawItem>& items, std::vector<render::ParticleDraw>&) override {
    render::DrawItem item;
    item.world = GetTransform().LocalToWorld();
    item.bounds = render::Bounds{{-10, -10, -30}, {10, 10, 10}};
    items.push_back(item);
  }
};

}  // namespace

using CanvasBatchTest = UITest;

TEST_F(CanvasBatchTest, NeighboursSharingATextureBecomeOneRun) {
  auto pageA = TexturePage::Placeholder({64, 64}, "a");
  auto pageB = TexturePage::Placeholder({64, 64}, "b");
  auto sprite = [](std::shared_ptr<TexturePage> page) {
    auto s = std::make_shared<Sprite>();
    s->page = page;
    s->rect = {0, 0, 64, 64};
    return s;
  };
  auto glow = std::make_shared<render::Material>(render::shader::kUnlit, "glow");
  // pattern of pages: a a b a(own material) a ; a hidden one and a transparent one draw nothing
  const std::vector<std::pair<std::shared_ptr<TexturePage>, bool>> layout = {
      {pageA, false}, {pageA, false}, {pageB, false}, {pageA, true}, {pageA, false}};
  for (size_t i = 0; i < layout.size(); ++i) {
    auto* image = Picture("I" + std::to_string(i), canvasObject, {10, 10});
    image->sprite = sprite(layout[i].first);
    if (layout[i].second) image->material = glow;
  }
  Picture("Off", canvasObject, {10, 10})->GetObject().SetActive(false);
  Picture("Clear", canvasObject, {10, 10})->color.w = 0;
  Canvas::ForceUpdateCanvases();
  auto steps = BuildCanvasSteps(*canvas);
  std::vector<int> graphicsPerRun;
  for (auto& s : steps) graphicsPerRun.push_back(s.graphics);
  EXPECT_EQ(graphicsPerRun, (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(steps[0].page, pageA);
  EXPECT_EQ(steps[1].page, pageB);
  EXPECT_EQ(steps[2].material, glow);
  EXPECT_EQ(steps[0].mesh.indices.size(), 12u);
}

TEST_F(CanvasBatchTest, MasksCutAndGroupsFade) {
  auto* viewport = Picture("Viewport", canvasObject, {100, 100});
  viewport->GetObject().AddComponent<Mask>()->showMaskGraphic = false;
  auto* group = viewport->GetObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  auto* inner = Box("Inner", &viewport->GetObject(), {200, 200});
  inner->SetLocalEulerAngles({0, 0, 45});  // a rotated mask clips exactly
  inner->GetObject().AddComponent<Mask>();
  auto* item = Picture("Item", &inner->GetObject(), {400, 20});
  item->color = {1, 1, 1, 0.8f};
  Canvas::ForceUpdateCanvases();
  auto steps = BuildCanvasSteps(*canvas);
  ASSERT_EQ(steps.size(), 1u) << "the hidden mask graphic draws nothing";
  // The bar lies along the outer square's diagonal, 20 wide: the square cuts off its ends, leaving the
  // square less the two corner triangles outside the band (legs of 100 - 10 * sqrt 2).
  const UIMesh& mesh = steps[0].mesh;
  for (auto& v : mesh.vertices) {
    EXPECT_LE(std::abs(v.position.x), 50.001f);
    EXPECT_LE(std::abs(v.position.y), 50.001f);
    EXPECT_NEAR(v.color.w, 0.4f, 1e-5f) << "graphic alpha times the group's";
  }
  float leg = 100 - 10 * std::sqrt(2.f);
  EXPECT_NEAR(mesh.Area(), 100 * 100 - leg * leg, 1.f);

  group->ignoreParentGroups = true;  // no effect at the top; a group below that ignores ours restarts
  auto* restart = item->GetObject().AddComponent<CanvasGroup>();
  restart->ignoreParentGroups = true;
  restart->alpha = 1;
  steps = BuildCanvasSteps(*canvas);
  EXPECT_NEAR(steps[0].mesh.vertices[0].color.w, 0.8f, 1e-5f);
  group->alpha = 0;
  restart->ignoreParentGroups = false;
  EXPECT_TRUE(BuildCanvasSteps(*canvas).empty()) << "a group at alpha 0 draws nothing";
}

TEST_F(CanvasBatchTest, ModelsStandBetweenTheWidgetsBeforeAndAfterThem) {
  Picture("Before", canvasObject, {50, 50});
  Box("Model", canvasObject, {10, 10})->GetObject().AddComponent<FakeModel>();
  Picture("After", canvasObject, {50, 50});
  Canvas::ForceUpdateCanvases();
  auto steps = BuildCanvasSteps(*canvas);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps[0].IsRun());
  EXPECT_EQ(steps[1].items.size(), 1u);
  EXPECT_TRUE(steps[2].IsRun());
  EXPECT_EQ(steps[0].mesh.vertices[0].position.z, 0);
  // The camera looks along +z: what comes after the model is nearer than the model's nearest point.
  EXPECT_LT(steps[2].mesh.vertices[0].position.z, -30);
}
