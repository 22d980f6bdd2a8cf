// The dining room's screen blur through a day's first order, by touches: the room softens behind the
// order slips through the order mask, the kitchen's wall and row ends through the cooking mask, the
// middle of each view and the interface stay sharp, and the blur goes off when the order is cooked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "driven_scene.h"
#include "engine/graphics/graphics.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/order_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "hands/hands.h"

namespace {

using Pantrovia::RestaurantCameraControl;

class ScreenBlur : public DrivenScene {
 protected:
  struct FixtureHands : Pantrovia::Drive::Hands {
    ScreenBlur* play = nullptr;
    json Run(const std::string& line) override { return play->Run(line); }
    void Complain(const std::string& what) override { ADD_FAILURE() << what; }
  };
  void SetUp() override {
    hands.play = this;
    Start(kRestaurant, "blur");
  }

  /// A part of the screen in fractions of its width and height from the top left.
  struct Area {
    float x0, y0, x1, y1;
  };
  /// How much the picture changes from pixel to pixel in `area`: high where it is sharp.
  static double Detail(const std::vector<uint8_t>& rgba, Area area) {
    int w = clay::Screen::Width(), h = clay::Screen::Height();
    int x0 = int(area.x0 * w), x1 = int(area.x1 * w) - 1, y0 = int(area.y0 * h), y1 = int(area.y1 * h) - 1;
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        for (int c = 0; c < 3; ++c) {
          int p = rgba[(size_t(y) * w + x) * 4 + c];
          sum += std::abs(p - rgba[(size_t(y) * w + x + 1) * 4 + c]) +
                 std::abs(p - rgba[(size_t(y + 1) * w + x) * 4 + c]);
        }
    return sum / double(std::max(1, (x1 - x0) * (y1 - y0)));
  }
  /// The screen as it is drawn now (the game does not move on).
  static std::vector<uint8_t> Picture() {
    clay::Graphics::Draw(true);
    return clay::Graphics::GetDevice()->ReadScreen();
  }
  /// The same moment drawn with the blur on and off: the soft area loses detail, the sharp one keeps all.
  void ExpectBlurred(RestaurantCameraControl& rig, Area soft, Area sharp, const std::string& picture) {
    ASSERT_TRUE(rig.BlurEffect && rig.BlurEffect->Enabled());
    std::vector<uint8_t> on = Picture();
    Shot(picture + "_on");
    rig.BlurEffect->SetEnabled(false);
    std::vector<uint8_t> off = Picture();
    Shot(picture + "_off");
    rig.BlurEffect->SetEnabled(true);
    EXPECT_LT(Detail(on, soft), Detail(off, soft) * 0.7) << picture << ": the masked part softens";
    EXPECT_GT(Detail(off, soft), 1.0) << picture << ": there is something to soften";
    EXPECT_NEAR(Detail(on, sharp), Detail(off, sharp), 0.02 * Detail(off, sharp) + 0.01)
        << picture << ": the middle stays sharp";
  }

  FixtureHands hands;
};

TEST_F(ScreenBlur, TheRoomSoftensBehindTheOrderAndTheKitchenAndSharpensWhenTheOrderIsCooked) {
  namespace Hand = Pantrovia::Drive;
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  Pantrovia::Data::StorageData::PlayerStorageData::SetCoinCount(100);
  Pantrovia::RestaurantManager* day = OpenTheDay();
  ASSERT_TRUE(day && day->OrderCustomerManager);
  auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  ASSERT_TRUE(rig && rig->BlurEffect);
  EXPECT_FALSE(rig->BlurEffect->Enabled()) << "the room is sharp while the guests come in";
  Pantrovia::OrderCustomerInDesk* desk = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        desk = day->OrderCustomerManager->DeskOf(Pantrovia::DeskIndex::第一桌);
        return desk && desk->Deskcontrol->IsColliderOpen();
      },
      1200));
  ASSERT_TRUE(TapWhenStill(desk->Deskcontrol->GetObject().Name())) << "a tap on the table takes the order";
  TapWhenStill("Canvas/Skip");
  ASSERT_TRUE(StepUntil([&] { return rig->BlurEffect->Enabled(); }, 900)) << "the order's slips are up";
  EXPECT_EQ(rig->BlurEffect->MaskTex, rig->OrderMaskTex);
  Run("step 40");
  ExpectBlurred(*rig, {0, .25f, .12f, .9f}, {.42f, .5f, .58f, .66f}, "order");

  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());
  std::vector<std::string> dishes;
  for (auto& slip : board->OrderItemList) dishes.push_back(slip->DishName());
  ASSERT_TRUE(Hand::TakeSlip(hands, dishes[0]));
  Run("step 60");
  EXPECT_EQ(rig->BlurEffect->MaskTex, rig->CookMaskTex) << "the kitchen blurs through its own mask";
  // The wall at the row's left end: the slips hang lower down the screen on a narrow one (the canvas
  // matches on width there), so a band across the top would measure their sharp cards instead.
  ExpectBlurred(*rig, {0, .02f, .22f, .2f}, {.3f, .45f, .7f, .75f}, "kitchen");

  ASSERT_TRUE(Hand::CookOpenSlip(hands)) << dishes[0];
  for (size_t i = 1; i < dishes.size(); ++i) {
    ASSERT_TRUE(Hand::TakeSlip(hands, dishes[i]));
    ASSERT_TRUE(Hand::CookOpenSlip(hands)) << dishes[i];
  }
  EXPECT_TRUE(StepUntil([&] { return !rig->BlurEffect->Enabled(); }, 600))
      << "the cooked order leaves the room sharp again";
  Run("step 120");
  Shot("after_cooking");
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
