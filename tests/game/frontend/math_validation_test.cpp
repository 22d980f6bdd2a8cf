// The parental gate: only the right product opens it, a wrong digit asks anew, closing it fails once,
// and a gate held by its owner stays shut after a solve until released.
#include "ui/math_validation/math_validation.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_types.h"
#include "frontend_fixture.h"

namespace {

using Tovaro::Orn::MathValidation;

class MathValidationTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    clay::RegisterUITypes();
    Tovaro::Orn::RegisterMathValidationTypes(clay::TypeRegistry::Module("app-main"));
    clay::SceneManager::RegisterScene("Gate", -1, [](clay::Scene&) { clay::Object::Create("Gate"); });
    Enter("Gate");
    gate = clay::Object::Find("Gate")->AddComponent<MathValidation>();
    gate->InitTitle(Tovaro::Orn::ValidationType::下载);
  }
  void Answer(int value) {
    for (char c : std::to_string(value)) gate->InputDigit(c - '0');
  }
  MathValidation* gate = nullptr;
  int solved = 0, failed = 0;
  std::function<void()> Solved() {
    return [this] { ++solved; };
  }
  std::function<void()> Failed() {
    return [this] { ++failed; };
  }
};

TEST_F(MathValidationTest, OnlyTheRightProductOpensTheGate) {
  gate->Show(Solved(), Failed());
  ASSERT_TRUE(gate->IsOpen());
  int product = gate->Left() * gate->Right();
  // A wrong first digit brings another question, and nothing is run.
  gate->InputDigit((product / 10 + 1) % 10);
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_EQ(solved + failed, 0);
  Answer(gate->Left() * gate->Right());
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(failed, 0);
  gate->Close();
  EXPECT_EQ(failed, 0) << "a closed gate has nothing to fail";
}

TEST_F(MathValidationTest, ClosingFailsOnceAndAHeldGateWaitsForItsOwner) {
  gate->Show(Solved(), Failed());
  gate->Show([] { FAIL() << "a second show while open replaces nothing"; }, {});
  gate->Close();
  gate->Close();
  EXPECT_EQ(failed, 1);

  gate->SetIsCanClickFromOut(true);
  gate->Show(Solved(), Failed());
  Answer(gate->Left() * gate->Right());
  EXPECT_EQ(solved, 1);
  gate->Show(Solved(), Failed());
  EXPECT_FALSE(gate->IsOpen()) << "held shut after its solve";
  gate->SetIsCanClickFromOut(false);
  gate->Show(Solved(), Failed());
  EXPECT_TRUE(gate->IsOpen());
}

}  // namespace
