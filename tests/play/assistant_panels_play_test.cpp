// The assistant's two stand-alone panels, each put on the title's screen from its template and played by
// touches: the two-way choice tells its side from a button and from the head above it alike, and the
// uses-left counter's ring empties green and then red. With PANTROVIA_SHOTS set, both are photographed.
#include <gtest/gtest.h>

#include "driven_scene.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cook/orders/assistants.h"

namespace {

class AssistantPanels : public DrivenScene {
 protected:
  void SetUp() override { Start("做菜/订单UI/助手/做法选择.tpl", "assistant-panels"); }
  /// Puts the template at `path` on the title's screen, `at` from its middle.
  clay::Object* Show(const std::string& path, glm::vec2 at) {
    auto* canvas = clay::Object::FindObjectOfType<clay::Canvas>();
    EXPECT_TRUE(canvas) << "the title has a screen";
    auto tmpl = clay::Resources::Load<clay::Object>(path);
    EXPECT_TRUE(tmpl) << path;
    if (!canvas || !tmpl) return nullptr;
    clay::Object* o = clay::Object::Instantiate(*tmpl, &canvas->GetObject());
    if (auto* rect = dynamic_cast<clay::RectTransform*>(&o->GetTransform())) rect->SetAnchoredPosition(at);
    return o;
  }
};

TEST_F(AssistantPanels, TheChoiceAndTheCounterArePlayedByTouches) {
  WaitForTitle();
  clay::Object* choice = Show("做菜/订单UI/助手/做法选择", {-220, 0});
  clay::Object* counterObject = Show("做菜/订单UI/助手/次数", {260, 0});
  ASSERT_TRUE(choice && counterObject);
  auto* way = choice->GetComponent<Pantrovia::Cook::ChooseCookWayControl>();
  auto* counter = counterObject->GetComponent<Pantrovia::Cook::AssistantTimeCounter>();
  ASSERT_TRUE(way && counter);
  std::vector<std::string> told;
  way->SetCallback([&] { told.push_back("self"); }, [&] { told.push_back("assistant"); });
  int timeOuts = 0;
  counter->SetTimeOutCallback([&] { ++timeOuts; });
  counter->Reset(counter->_totalTime);
  Run("step 10");
  Shot("full");

  for (const char* part : {"做法选择(Clone)/Self/Button", "做法选择(Clone)/Assistant/Head",
                           "做法选择(Clone)/Self/Head", "做法选择(Clone)/Assistant/Button"}) {
    auto at = TargetHolding(part);
    ASSERT_TRUE(at) << part << " takes touches; the screen's targets: " << Run("targets").dump();
    Tap(*at);
    if (told.size() == 2) counter->UseOnce();  // a screen counts a use when the assistant is chosen
  }
  EXPECT_EQ(told, (std::vector<std::string>{"self", "assistant", "self", "assistant"}));

  for (int i = 0; i < 3; ++i) counter->UseOnce();
  Run("step 5");
  Shot("two_left");
  EXPECT_EQ(counter->NumberText->text, "1");
  EXPECT_FLOAT_EQ(counter->_greenCircle->fillAmount, 0.f) << "the last three are counted in red";
  EXPECT_NEAR(counter->_redCircle->fillAmount, 0.2f, 1e-5);
  counter->UseOnce();
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

}  // namespace
