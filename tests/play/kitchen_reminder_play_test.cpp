// The kitchen's reminder during a restaurant day: an order left uncooked past its time brings the day's
// own waiter into the reminder's window, urging the chef, and gives him back to the dining room after.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/reminder_control.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"
#include "hands/hands.h"

namespace {

using Pantrovia::RestaurantManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

class KitchenReminderPlay : public DrivenScene {
 protected:
  struct FixtureHands : Pantrovia::Drive::Hands {
    KitchenReminderPlay* play = nullptr;
    json Run(const std::string& line) override { return play->Run(line); }
  };
  /// Taps the first target whose path holds `part`, once it has appeared and come to rest.
  bool TapPart(const std::string& part) {
    if (!hands.StepUntil([&] { return bool(hands.TargetWith(part)); }, 300)) return false;
    hands.Step(30);
    auto at = hands.TargetWith(part);
    if (!at) return false;
    hands.Tap(*at);
    return true;
  }
  void TearDown() override {
    clay::Clock::SetTimeScale(1);
    DrivenScene::TearDown();
  }
  FixtureHands hands;
};

TEST_F(KitchenReminderPlay, AnOrderLeftUncookedBringsTheDaysWaiterIntoTheReminder) {
  Start("restaurant/西式餐厅内景.scene", "reminder");
  if (HasFatalFailure()) return;
  hands.play = this;
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  // A player past the tutorial: the kitchen counts the order's time.
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  LoadScene("西式餐厅内景");
  ASSERT_TRUE(hands.StepUntil([] { return RestaurantManager::Instance(); }, 240));
  auto* day = RestaurantManager::Instance();
  ASSERT_TRUE(hands.StepUntil([&] { return day->Stage() == "开场"; }, 240));
  TapPart("Canvas/Skip");  // the opening talk
  ASSERT_TRUE(hands.StepUntil([&] { return day->Stage() == "菜单"; }, 600));
  ASSERT_TRUE(TapPart("Cards/Dish1"));
  ASSERT_TRUE(TapPart("Show/Confirm"));
  ASSERT_TRUE(hands.StepUntil([&] { return day->Stage() == "营业"; }, 300)) << "stage " << day->Stage();
  auto* flow = day->OrderCustomerManager.Get();
  ASSERT_TRUE(flow && flow->Waiter());
  auto* group = flow->DeskOf(Pantrovia::DeskIndex::第一桌);
  ASSERT_TRUE(hands.StepUntil(
      [&] {
        group = flow->DeskOf(Pantrovia::DeskIndex::第一桌);
        return group && group->Deskcontrol->IsColliderOpen();
      },
      1800))
      << "the first group sits down";
  ASSERT_TRUE(TapPart(group->Deskcontrol->GetObject().Name()));
  ASSERT_TRUE(TapPart("Canvas/Skip"));
  ASSERT_TRUE(hands.StepUntil([&] { return group->GetCurrentDeskState(); }, 300)) << "the order is taken";
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(
      hands.StepUntil([&] { return (board = Pantrovia::Cook::AllOrderManager::Current()) != nullptr; }, 600));
  ASSERT_TRUE(hands.StepUntil([&] { return !board->OrderItemList.empty(); }, 600))
      << "the slip reaches the board";
  const std::string dish = group->CurrentCustomerLists[0]->CurrentFoodItem->ItemName;
  hands.Step(120);
  Shot("board");
  // The slip's countdown is liquid on its own wave material, still until the slip is taken.
  clay::Ref<Pantrovia::Cook::OrderItem> slip = board->OrderItemList.front();
  ASSERT_TRUE(slip && slip->WaveImg && slip->WaveImg->material);
  EXPECT_EQ(slip->WaveImg->material->ShaderName(), clay::render::shader::kUIWave);
  ASSERT_TRUE(board->CurentOrder || Pantrovia::Drive::TakeSlip(hands, dish)) << Run("targets").dump();
  hands.Step(30);
  EXPECT_EQ(slip->WaveSpeed(), 80) << "its ripples run with the clock";
  EXPECT_LT(slip->WaveFill(), slip->WaveRange.y) << "draining";

  // Nothing is cooked: past the dish's time the waiter comes to urge the chef.
  clay::Transform& waiter = flow->Waiter()->GetTransform();
  clay::Object* home = waiter.GetObject().Parent();
  auto* reminder = Pantrovia::Cook::ReminderControl::Instance();
  ASSERT_TRUE(reminder);
  clay::Clock::SetTimeScale(20);
  ASSERT_TRUE(hands.StepUntil([&] { return reminder->IsShowing && reminder->Reminder(); }, 60 * 60))
      << "no reminder came";
  clay::Clock::SetTimeScale(1);
  EXPECT_EQ(reminder->Reminder(), &waiter) << "the day's waiter speaks in the reminder";
  EXPECT_EQ(waiter.GetObject().Parent(), &reminder->ReminderPoint->GetObject()) << "on the reminder's stage";
  hands.Step(40);
  ShotAlways("waiter");  // the screen's picture must not keep the reminder's picture alive
  EXPECT_TRUE(slip->IsShineRed()) << "the slip past its time blinks red";
  EXPECT_LT(slip->WaveFill(), slip->WaveRange.y - (slip->WaveRange.y - slip->WaveRange.x) * 2 / 3);
  ASSERT_TRUE(reminder->RawImg);
  std::weak_ptr<clay::render::Texture> filmed = reminder->RawImg->texture;
  EXPECT_FALSE(filmed.expired()) << "the waiter is filmed into the reminder's picture";
  ASSERT_TRUE(hands.StepUntil([&] { return !reminder->IsShowing; }, 60 * 20)) << "the reminder never ended";
  EXPECT_EQ(waiter.GetObject().Parent(), home) << "the waiter is given back to the dining room";
  EXPECT_EQ(Run("events")["faults"], 0);
  // The day ends; its kitchen's reminder lets its picture go.
  clay::SceneManager::LoadScene("欢迎场景");
  ASSERT_TRUE(hands.StepUntil([&] { return Run("step 0")["scene"] == "欢迎场景"; }, 600));
  hands.Step(10);
  EXPECT_TRUE(filmed.expired()) << "the reminder's picture is released";
}

}  // namespace
