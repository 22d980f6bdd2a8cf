/*
 * Tests two small controls of the cook assistants: a counter that shows the uses left as a number
 * and two rings, and a choice between cooking oneself and leaving it to an assistant. Both are
 * built in code with their parts assigned by hand, then driven through their public calls or
 * button events. Each test ends by checking that the engine recorded no fault.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cook/orders/assistants.h"
#include "kitchen_fixture.h"

using namespace Pantrovia;
using namespace Pantrovia::Cook;

TEST_F(KitchenTest, TheUsesLeftCounterEmptiesGreenThenRedAndTimesOutOnce) {
  clay::Object* root = clay::Object::Create("Counter");
  auto* counter = root->AddComponent<AssistantTimeCounter>();
  counter->NumberText = clay::Object::Create("Number")->AddComponent<clay::Text>();
  counter->_greenCircle = clay::Object::Create("Green")->AddComponent<clay::Image>();
  counter->_redCircle = clay::Object::Create("Red")->AddComponent<clay::Image>();
  int timeOuts = 0;
  counter->SetTimeOutCallback([&] { ++timeOuts; });
  counter->Reset(5);

  struct Seen {
    std::string text;
    float green, red;
  };
  // With a total of 5 a ring fills to uses left over total, so 4 left gives 4/5 = 0.8. At 3 left
  // the red ring takes over with 0.6 and the green one drops to nothing; the two are never filled
  // together.
  const std::vector<Seen> expected = {{"5", 1.f, 0.f}, {"4", .8f, 0.f}, {"3", 0.f, .6f},
                                      {"2", 0.f, .4f}, {"1", 0.f, .2f}, {"0", 0.f, 0.f}};
  for (size_t i = 0; i < expected.size(); ++i) {
    // The first row is the state right after Reset, so five uses lead from 5 to 0 and the time-out
    // is told on the fifth.
    if (i > 0) counter->UseOnce();
    SCOPED_TRACE(expected[i].text + " left");
    EXPECT_EQ(counter->NumberText->text, expected[i].text);
    EXPECT_NEAR(counter->_greenCircle->fillAmount, expected[i].green, 1e-5);
    EXPECT_NEAR(counter->_redCircle->fillAmount, expected[i].red, 1e-5);
    EXPECT_EQ(timeOuts, i + 1 == expected.size() ? 1 : 0);
  }
  counter->UseOnce();
  EXPECT_EQ(timeOuts, 2) << "every use past the end tells the time-out again";
  EXPECT_EQ(counter->NumberText->text, "-1");
  EXPECT_FLOAT_EQ(counter->_redCircle->fillAmount, 0.f) << "a ring never fills backwards";

  counter->SetLeftTime(4);
  EXPECT_EQ(counter->NumberText->text, "-1") << "storing the number alone shows nothing yet";
  // Switching the object off and on is what brings the stored 4 into view. The ring shows 4/5, so
  // the total from the earlier Reset is still in force.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(counter->NumberText->text, "4") << "enabling refreshes";
  EXPECT_NEAR(counter->_greenCircle->fillAmount, .8f, 1e-5);

  counter->Reset(0);
  EXPECT_FLOAT_EQ(counter->_greenCircle->fillAmount, 0.f) << "a total of nought divides nothing";
  EXPECT_FLOAT_EQ(counter->_redCircle->fillAmount, 0.f);
  EXPECT_EQ(clay::Faults::Count(), 0);
}

TEST_F(KitchenTest, TheTwoWayChoiceTellsItsSideFromTheButtonAndTheHeadAlike) {
  clay::Object* root = clay::Object::Create("Choice");
  auto* choice = root->AddComponent<ChooseCookWayControl>();
  auto button = [&](const char* name) {
    clay::Object* o = clay::Object::Create(name);
    o->SetParent(root, false);
    return o->AddComponent<CommonUIButtonBase>();
  };
  choice->CookBySelfBtn = button("Self");
  choice->CookBySelfHead = button("SelfHead");
  choice->CookByAssistantBtn = button("Assistant");
  choice->CookByAssistantHead = button("AssistantHead");
  std::vector<std::string> told;
  choice->SetCallback([&] { told.push_back("self"); }, [&] { told.push_back("assistant"); });
  // The buttons and callbacks are in place before the first frame, so the control finds them when
  // it starts.
  Frames(1);

  choice->CookBySelfBtn->onClick.Emit();
  choice->CookBySelfHead->onClick.Emit();
  choice->CookByAssistantBtn->onClick.Emit();
  choice->CookByAssistantHead->onClick.Emit();
  EXPECT_EQ(told, (std::vector<std::string>{"self", "self", "assistant", "assistant"}));

  // Replaces both callbacks, the first with none. The self click therefore adds nothing and the
  // assistant click adds one entry, taking the list from 4 to 5.
  choice->SetCallback(nullptr, [&] { told.push_back("later"); });
  choice->CookBySelfBtn->onClick.Emit();  // no callback: nothing happens
  choice->CookByAssistantHead->onClick.Emit();
  EXPECT_EQ(told.back(), "later") << "the stored callbacks are read at the click, not at the start";
  EXPECT_EQ(told.size(), 5u);
  EXPECT_EQ(clay::Faults::Count(), 0);
}
