/*
 * Walks a stand-alone step list through a dish whose step C holds the sub-steps A and B, from the
 * first rows shown to the completion callback. The card template is written under the path the
 * list is given, so it has to exist before SetDish builds rows from it.
 */
#include <gtest/gtest.h>

#include "game/cook/orders/show_cook_step_control.h"
#include "kitchen_fixture.h"

using namespace Pantrovia::Cook;

TEST_F(KitchenTest, AStandAloneStepListOpensAStepOnceItsSubStepsAreDone) {
  clay::Object* card = clay::Object::Create("Card");
  auto* button = card->AddComponent<clay::Button>();
  card->AddComponent<CookStepItem>()->_clickBtn = button;
  Write("做菜/订单UI/卡片.tpl", TemplateText(*card));
  clay::Object::Destroy(card);
  Frames(1);

  auto dish = std::make_shared<DishData>();
  CookStep c, a, b;
  c.StepName = "C";
  a.StepName = "A";
  b.StepName = "B";
  c.StepList = {a, b};
  dish->StepList = {c};
  auto* list = clay::Object::Create("List")->AddComponent<ShowCookStepControl>();
  list->CookStepItemOriginalObj = "做菜/订单UI/卡片";
  std::vector<std::string> tapped;
  bool complete = false;
  list->SetCallback([&](const CookStep& s) { tapped.push_back(s.StepName); }, [&] { complete = true; });
  list->SetDish(dish);
  ASSERT_EQ(list->Items().size(), 2u) << "A and B first";
  // The count covers C as well as A and B, although C has no row yet.
  EXPECT_EQ(list->StepCount, 3);
  list->Items()[1]->OnClick();
  EXPECT_EQ(tapped, std::vector<std::string>{"B"});

  // A step is marked done by the pointer its row holds, not by the local a or b. Both pointers are
  // fetched now because B's row moves from index 1 to 0 once A is gone.
  const CookStep* stepA = list->Items()[0]->Step().get();
  const CookStep* stepB = list->Items()[1]->Step().get();
  list->SetDoneStep(stepA);
  EXPECT_EQ(list->Items().size(), 1u) << "C waits for B";
  list->SetDoneStep(stepB);
  ASSERT_EQ(list->Items().size(), 1u);
  EXPECT_EQ(list->Items()[0]->Step()->StepName, "C");
  EXPECT_FALSE(complete);
  list->SetDoneStep(list->Items()[0]->Step().get());
  EXPECT_TRUE(complete);
  list->SetDoneStep(stepA);  // not shown any more: refused with a message, nothing breaks

  list->SetDish(dish);
  EXPECT_EQ(list->StepCount, 6) << "a second dish adds its steps";
  EXPECT_EQ(clay::Faults::Count(), 0);
}
