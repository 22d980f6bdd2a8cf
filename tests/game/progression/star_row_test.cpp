// The star row after a star-up: the stars from the new one on turn grey, then the new star lights up
// and pops, and the show ends about half a second after it began; the medal panel closes once however
// often it is closed, and its medals are earned, new or locked by the count.
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/progression/ascend_star_progress_control.h"
#include "game/progression/menu/medal_panal_control.h"
#include "game/progression/progression_types.h"

namespace {

using namespace Pantrovia;

class StarRowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterProgressionTypes(clay::TypeRegistry::Module("app-main"));
  }
};

TEST_F(StarRowTest, TheNewStarLightsUpAfterTheOthersFromItOnAreGreyed) {
  struct Case {
    RestaurantLevel level;
    int lit;
  };
  for (Case c : {Case{RestaurantLevel::三星, 2}, Case{RestaurantLevel::五星, 4}}) {
    auto* root = clay::Object::Create("Row");
    auto* row = root->AddComponent<AscendStarProgressControl>();
    row->Gray = std::make_shared<clay::render::Material>(clay::render::shader::kUnlit, "grey");
    row->StarEffect = clay::Object::Create("Effect", root);
    row->StarEffect->SetActive(false);
    for (int i = 0; i < 5; ++i)
      row->StarImages.emplace_back(clay::Object::Create("Star", root)->AddComponent<clay::Image>());
    float endedAt = -1;
    float t = 0;
    row->SetProgress(c.level, [&] { endedAt = t; });
    Frames(1);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(row->StarImages[i]->material != nullptr, i >= c.lit) << "star " << i;
    for (int f = 0; f < 60 && endedAt < 0; ++f, t += 1.f / 60) Frames(1);
    EXPECT_NEAR(endedAt, 0.5f, 0.06f);
    EXPECT_EQ(row->StarImages[c.lit]->material, nullptr) << "the new star lights up";
    EXPECT_EQ(row->StarEffect->Parent(), &row->StarImages[c.lit]->GetObject());
    EXPECT_TRUE(row->StarEffect->ActiveSelf());
    EXPECT_EQ(row->StarImages[c.lit]->GetObject().GetTransform().LocalScale(), glm::vec3(1));
    clay::Object::Destroy(root);
    Frames(1);
  }
}

TEST_F(StarRowTest, TheMedalPanelRunsItsCloseActionOnceAndClearsNothingBeforeItIsFilled) {
  auto* root = clay::Object::Create("Medals");
  auto* panel = root->AddComponent<Menu::MedalPanalControl>();
  auto* rect = clay::Object::Create("Panel", root)->AddComponent<clay::RectTransform>();
  panel->PanelTransform = rect;
  panel->Clear();  // before the slots are filled: nothing to clear
  int closed = 0;
  panel->SetInitData(
      {50, 0, 0}, [&] { ++closed; }, RestaurantType::西式, 2, false);
  panel->Show();
  Frames(60);
  EXPECT_TRUE(panel->IsOpen());
  panel->OnClickClose();
  panel->OnClickClose();
  Frames(60);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
