// What a child can touch while the dining room is busy by itself, and what shows the next touch: the
// corner's pause while a served table eats and pays behind the panel that holds every other touch, and
// the cleaning's choice, which waits for the child as long as it takes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>
#include "driven_scene.h"

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_step_control_base.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

using nlohmann::json;
using Pantrovia::DeskIndex;
using Pantrovia::OrderCustomerInDesk;
using Pantrovia::RestaurantManager;

namespace {

class DayTouch : public DrivenScene {
 protected:
  void SetUp() override {
    Start(kRestaurant, "day-touch");
    WaitForTitle();
  }
  void TearDown() override {
    clay::Clock::SetTimeScale(1);
    Stop();
  }
  /// A rectangle's corners in screen pixels, through the canvas it is drawn on.
  struct ScreenBox {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool Holds(const ScreenBox& o) const {
      const float slack = 2;
      return o.lo.x >= lo.x - slack && o.lo.y >= lo.y - slack && o.hi.x <= hi.x + slack &&
             o.hi.y <= hi.y + slack;
    }
  };
  static ScreenBox BoxOf(clay::Transform& t) {
    ScreenBox b;
    auto* rect = dynamic_cast<clay::RectTransform*>(&t);
    auto* canvas = rect ? clay::Canvas::Of(rect->GetObject()) : nullptr;
    if (!canvas) return b;
    for (glm::vec3 c : rect->WorldCorners()) {
      glm::vec2 p = canvas->WorldToScreen(c);
      b.lo = glm::min(b.lo, p);
      b.hi = glm::max(b.hi, p);
    }
    return b;
  }
  std::vector<std::string> Touchable() {
    std::vector<std::string> paths;
    json targets = Run("targets")["targets"];
    for (auto& t : targets) paths.push_back(t["path"]);
    return paths;
  }
};

// While a served table eats and pays, the shell's panel holds every touch on the room (the table, the
// bubbles) for the dozen seconds of the meal, but the corner button, which shows the pause icon all
// service long, still pauses: the meal stands still behind the pause panel until the child resumes, and
// then goes on to its payment.
TEST_F(DayTouch, ThePauseButtonPausesWhileAServedTableEatsAndPays) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  auto* day = OpenTheDay();
  ASSERT_TRUE(day);
  auto* flow = day->OrderCustomerManager.Get();
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* a = flow->DeskOf(DeskIndex::第一桌);
        return a && a->Deskcontrol->IsColliderOpen();
      },
      1200));
  clay::Ref<OrderCustomerInDesk> group = flow->DeskOf(DeskIndex::第一桌);
  TakeOrder(flow, DeskIndex::第一桌);
  Run("step 120");
  HandBackDishes(day, flow, DeskIndex::第一桌, 9, false);
  auto* shell = day->RestaurantUIManager.Get();
  ASSERT_TRUE(StepUntil([&] { return group->HasReacted(); }, 60 * 10)) << "the table eats";
  ASSERT_TRUE(shell->IsUnclickPanelShown()) << "the room's touches are held while the table eats";
  for (const std::string& path : Touchable())
    if (path.starts_with("西式餐厅内景/")) {
      EXPECT_TRUE(path.ends_with("Pause/Corner")) << path << " takes a touch while the table is served";
    }
  const int coins = Pantrovia::Data::StorageData::PlayerStorageData::CoinCount();
  const int rounds = flow->RoundEnds();
  auto corner = Target("Pause/Corner");
  ASSERT_TRUE(corner) << "the pause button can be touched: " << json(Touchable()).dump();
  Tap(*corner, 2);
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
  ASSERT_TRUE(pause && pause->IsPaused()) << "the pause panel opens";
  EXPECT_EQ(clay::Clock::TimeScale(), 0);
  // Half a second on, its buttons are on the board: it never stands as an empty box.
  Run("step 30");
  ASSERT_TRUE(pause->PanelBackButton && pause->PanelPlayButton);
  for (auto* button : {pause->PanelBackButton.Get(), pause->PanelPlayButton.Get()})
    EXPECT_GT(button->GetTransform().LocalScale().x,
              0.6f * Pantrovia::RestaurantPauseControl::kPanelButtonScale)
        << button->GetObject().Name() << " has not come";
  Shot("paused_at_once");
  Run("step 900");  // fifteen seconds: longer than the rest of the meal
  Shot("paused_while_served");
  EXPECT_EQ(Pantrovia::Data::StorageData::PlayerStorageData::CoinCount(), coins)
      << "nobody pays while paused";
  EXPECT_EQ(flow->RoundEnds(), rounds);
  EXPECT_TRUE(shell->IsUnclickPanelShown());
  auto resume = Target("Board/Resume");
  ASSERT_TRUE(resume);
  Tap(*resume, 2);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  EXPECT_TRUE(StepUntil([&] { return flow->RoundEnds() > rounds; }, 60 * 20))
      << "the meal goes on to its end";
  EXPECT_GT(Pantrovia::Data::StorageData::PlayerStorageData::CoinCount(), coins) << "and the table pays";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The cleaning's choice has no clock: after a few still seconds its two buttons wiggle in turn, a finger
// on the screen starts the wait again, and the built-in player takes the choice and cleans to the
// settlement.
TEST_F(DayTouch, TheCleaningChoiceWigglesItsButtonsForAChildWhoWaits) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  auto* day = OpenTheDay();
  ASSERT_TRUE(day);
  day->OrderCustomerManager->MaxCustomerNum = 0;
  day->StartCloseRestaurant();  // the day's last guests have gone
  ASSERT_TRUE(StepToStage("打扫", 60 * 30));
  auto* clean = Pantrovia::Clean::CleanManager::Instance();
  ASSERT_TRUE(clean);
  ASSERT_TRUE(StepUntil([&] { return Target("Choose/Self") && Target("Choose/Cleaner"); }, 300));
  std::vector<clay::Transform*> buttons = {&clean->CleanBySelfBtn->GetTransform(),
                                           &clean->CleanByCleanerFreeBtn->GetTransform()};
  // The largest turn of each button over `frames` frames, in degrees.
  auto swings = [&](int frames) {
    std::vector<float> most(buttons.size(), 0);
    for (int f = 0; f < frames; ++f) {
      Run("step 1");
      for (size_t i = 0; i < buttons.size(); ++i) {
        float z = buttons[i]->LocalEulerAngles().z;
        most[i] = std::max(most[i], std::min(std::abs(z), std::abs(360 - z)));
      }
    }
    return most;
  };
  auto still = [](const std::vector<float>& most) {
    return std::all_of(most.begin(), most.end(), [](float m) { return m < 1; });
  };
  auto wiggled = [](const std::vector<float>& most) {
    return std::all_of(most.begin(), most.end(), [](float m) { return m > 5; });
  };
  EXPECT_TRUE(still(swings(200))) << "the first seconds are the child's own";
  EXPECT_TRUE(wiggled(swings(300))) << "then each button wiggles in its turn";
  Shot("cleaning_choice");
  Run("down 1 20 700");  // a finger on the shade, away from both buttons
  Run("step 10");
  Run("up 1 20 700");
  EXPECT_TRUE(still(swings(200))) << "a touch starts the wait again";
  EXPECT_TRUE(wiggled(swings(300)));
  EXPECT_EQ(day->Stage(), "打扫") << "the choice still waits";
  Run("play 1800");
  EXPECT_FALSE(Target("Choose/Self")) << "the player takes the choice";
  EXPECT_TRUE(StepUntil(
      [&] {
        Run("play 600");
        return Run("step 0")["scene"] != "西式餐厅内景" || day->Stage() == "结算";
      },
      60 * 30))
      << "and cleans to the settlement";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The first day's cleaning opens with the task list under the lesson's spotlight, at every screen shape,
// while the chef names the tasks: the hole stands over the list's five rows, the tool cannot be taken
// meanwhile, and when the chef has spoken the spotlight goes and the plates' tool can be taken.
TEST_F(DayTouch, TheFirstDaysCleaningShowsItsTaskListInTheSpotlight) {
  for (auto [w, h] : {std::pair{1280, 720}, {960, 720}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    Run(fmt::format("size {} {}", w, h));
    clay::SceneManager::LoadScene("西式餐厅内景");
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == "西式餐厅内景"; }, 240));
    ASSERT_TRUE(StepToStage("菜单", 60 * 60));
    auto* day = RestaurantManager::Instance();
    ASSERT_EQ(day->RestaurantData->DayCount, 1) << "the first tutorial day";
    day->RestaurantUIManager->FoodMenuObj->SetActive(false);
    day->StartCloseRestaurant();  // the first day's guests have gone
    ASSERT_TRUE(StepToStage("打扫", 60 * 30));
    auto* clean = Pantrovia::Clean::CleanManager::Instance();
    ASSERT_TRUE(clean && clean->IsGuideCleanCout) << "no choice on the first day: the list's lesson";
    auto* mask = Pantrovia::GuideManager::Current();
    ASSERT_TRUE(StepUntil([&] { return mask && mask->MaskObj && mask->MaskObj->ActiveInHierarchy(); }, 120));
    // The chef starts naming the tasks as the spotlight opens; its hole shrinks from big to its size.
    ASSERT_TRUE(StepUntil([] { return Pantrovia::AudioPlayManager::IsPlayingHumanVoice(); }, 120));
    ScreenBox hole;  // no box yet: the first look is never still
    ASSERT_TRUE(StepUntil(
        [&] {
          ScreenBox now = BoxOf(*mask->MaskImgRect);
          bool still = glm::distance(now.lo, hole.lo) + glm::distance(now.hi, hole.hi) < 0.5f;
          hole = now;
          return still;
        },
        120));
    Shot(fmt::format("cleaning_lesson_{}x{}", w, h));
    EXPECT_LT(hole.hi.x - hole.lo.x, w / 3.f) << "a spotlight over the list, not over the screen";
    for (auto& row : clean->_cleanItemControl->_cleanItemList) {
      ScreenBox r = BoxOf(*row);
      EXPECT_TRUE(hole.Holds(r)) << row->GetObject().Name() << " lies outside the spotlight";
    }
    for (const std::string& path : Touchable()) EXPECT_EQ(path.find("海绵"), std::string::npos) << path;
    ASSERT_TRUE(StepUntil([&] { return !clean->IsGuideCleanCout; }, 60 * 20)) << "the chef names the tasks";
    EXPECT_FALSE(mask->MaskObj->ActiveInHierarchy()) << "and the spotlight goes";
    EXPECT_TRUE(StepUntil([&] { return TargetHolding("擦盘子(Clone)/海绵").has_value(); }, 120))
        << "the plates' sponge can be taken";
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
