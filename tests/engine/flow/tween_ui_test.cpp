/*
 * Runs tweens on one Image, its rect and a material at the same time and checks that each lands on
 * its exact end value. The stages share the same objects: tweens that finish, tweens cut off when
 * their owner is destroyed, and one refused for want of a material.
 */
#include "engine/flow/tween.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

TEST_F(FlowTest, UiAndMaterialTweensReachTheirEndsAndDieWithTheirComponent) {
  Object* o = Object::Create("button");
  auto* image = o->AddComponent<Image>();
  auto& rect = image->GetRectTransform();
  auto material = std::make_shared<render::Material>();
  material->SetFloat("_Transition", 0.25f);
  Tween::AnchorPos(rect, {-24, 10}, 0.1f);
  // Runs from 0.1 s to 0.3 s, so y is still 10 at the first check. It writes y alone, so x stays
  // -24 when y reaches 40.
  Tween::AnchorPosAxis(rect, 1, 40, 0.2f).SetDelay(0.1f);
  Tween::SizeDelta(rect, {110, 72}, 0.1f);
  Tween::ToColor(*image, Color::Hex("ffc83a"), 0.1f);
  Tween::Fade(*image, 0.5f, 0.2f);
  Tween::Fill(*image, 0.3f, 0.1f);
  Tween::MaterialFloat(image, material, "_Transition", 1, 0.1f);
  Tween::MaterialColor(image, material, "_Color", Color::Hex("2fb9b0"), 0.1f);
  Frames(6);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-24, 10));
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(110, 72));
  EXPECT_EQ(image->fillAmount, 0.3f);
  EXPECT_EQ(Color(image->color).WithAlpha(1), Color::Hex("ffc83a")) << "the fade keeps to the alpha";
  EXPECT_EQ(material->GetFloat("_Transition"), 1);
  EXPECT_EQ(Color(material->GetColor("_Color")), Color::Hex("2fb9b0"));
  Frames(13);  // the delayed one ends at 0.3 s
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-24, 40));
  EXPECT_EQ(image->color.w, 0.5f);

  Tween::Fill(*image, 1, 1);
  Tween::MaterialFloat(image, material, "_Transition", 0, 1);
  // Destruction does not take effect at once: the one-second tween still moves the float a little
  // below 1 before it dies.
  Object::Destroy(o);
  Frames(2);
  EXPECT_EQ(Tweens::Count(), 0u);
  EXPECT_LT(material->GetFloat("_Transition"), 1) << "it ran until its owner went";
  EXPECT_GT(material->GetFloat("_Transition"), 0.9f);

  EXPECT_FALSE(Tween::MaterialFloat(FlowOwner::Application(), nullptr, "_Alpha", 1, 1).IsActive());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no material"), std::string::npos) << errors[0];
}

}  // namespace
