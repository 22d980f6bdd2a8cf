// The day's settlement played in the Western interior: a first day whose counts reach both targets of
// no star (three customers served, one cleaned day) rises to one star, with the presenter chef, both
// bars, the star row and the medal's flight, then leaves for the street; a day that falls short closes
// for the night. Either way the day's end is reported once as a level record: "completed" with a star,
// "failed" without. With PANTROVIA_SHOTS set, its stages are photographed there.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>

#include "driven_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/character/character_parts.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/settlement/settlement_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class SettlementPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start("结算/结算界面.tpl", "settlement");
    // The day's level records, as the native side would receive them; every other call keeps its slot.
    Pantrovia::AnalyticsCalls calls;
    calls.Invoke = [this, product = Pantrovia::AnalyticsCalls::Product().Invoke](
                       const std::string& path, const std::string& record) -> std::optional<std::string> {
      if (path == "analysis/uGameLevel") levels.push_back(json::parse(record));
      return product ? product(path, record) : std::nullopt;
    };
    Pantrovia::CollectingManager::SetCalls(std::move(calls));
  }
  void TearDown() override {
    Pantrovia::CollectingManager::SetCalls({});
    DrivenScene::TearDown();
  }
  std::vector<json> levels;
  Pantrovia::SettlementManager* Settlement() {
    return clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
  }
  bool StepToSettlementStage(const std::string& stage, float seconds) {
    for (int i = 0; i < int(seconds * 6); ++i) {
      if (Settlement() && Settlement()->Stage() == stage) return true;
      Run("step 10");
    }
    return Settlement() && Settlement()->Stage() == stage;
  }
  /// Steps until the room is left, at most `seconds`; gives every log line meanwhile.
  std::vector<std::string> LeaveRoom(float seconds) {
    std::vector<std::string> lines;
    for (int i = 0; i < int(seconds * 6); ++i) {
      json a = Run("step 10");
      json events = Run("events")["events"];
      for (auto& e : events)
        if (e["kind"] == "log") lines.push_back(e["text"]);
      if (a["scene"] != "西式餐厅内景") break;
    }
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  /// The highest screen row (from the bottom) of a posed renderer's vertices, as the main camera sees them.
  static float ScreenTop(clay::SkinnedMeshRenderer& r) {
    const auto& data = r.GetMeshData();
    float top = -1e9f;
    if (!data) return top;
    glm::mat4 world = r.GetTransform().LocalToWorld();
    for (size_t v = 0; v < data->positions.size(); ++v) {
      glm::vec4 p(data->positions[v], 1), posed(0);
      if (data->Skinned() && v < data->boneIndices.size()) {
        for (int k = 0; k < 4; ++k) {
          size_t b = data->boneIndices[v][k];
          float w = data->boneWeights[v][k];
          if (w <= 0 || b >= r.bones.size() || !r.bones[b]) continue;
          posed += w * (r.bones[b]->LocalToWorld() * data->inverseBindPoses.at(b) * p);
        }
      } else {
        posed = world * p;
      }
      top = std::max(top, clay::Camera::Main()->WorldToScreenPoint(glm::vec3(posed)).y);
    }
    return top;
  }
  /// The lowest screen row (from the bottom) of a widget.
  static float ScreenBottom(clay::Object& widget) {
    auto* r = dynamic_cast<clay::RectTransform*>(&widget.GetTransform());
    auto* canvas = r ? clay::Canvas::Of(widget) : nullptr;
    float bottom = 1e9f;
    if (canvas)
      for (glm::vec3 c : r->WorldCorners()) bottom = std::min(bottom, canvas->WorldToScreen(c).y);
    return bottom;
  }
  /// The highest screen row (from the bottom) of a widget.
  static float ScreenTopOf(clay::Object& widget) {
    auto* r = dynamic_cast<clay::RectTransform*>(&widget.GetTransform());
    auto* canvas = r ? clay::Canvas::Of(widget) : nullptr;
    float top = -1e9f;
    if (canvas)
      for (glm::vec3 c : r->WorldCorners()) top = std::max(top, canvas->WorldToScreen(c).y);
    return top;
  }
  /// A widget's box on the screen, lowest corner then highest.
  static std::pair<glm::vec2, glm::vec2> ScreenBoxOf(clay::Object& widget) {
    auto* r = dynamic_cast<clay::RectTransform*>(&widget.GetTransform());
    auto* canvas = r ? clay::Canvas::Of(widget) : nullptr;
    glm::vec2 lo(1e9f), hi(-1e9f);
    if (canvas)
      for (glm::vec3 c : r->WorldCorners()) {
        lo = glm::min(lo, canvas->WorldToScreen(c));
        hi = glm::max(hi, canvas->WorldToScreen(c));
      }
    return {lo, hi};
  }
  /// Opens the interior on a new save and waits for the day's menu, the service's start.
  void OpenDay() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    // A player past the tutorial: no guide covers the settlement.
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
            Pantrovia::Data::Guid::GuideEnded{}));
    clay::SceneManager::LoadScene("西式餐厅内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
    for (int i = 0; i < 3600; i += 10) {
      auto* day = Pantrovia::RestaurantManager::Instance();
      // The menu is put away, as the day does once it is chosen.
      if (day && day->Stage() == "菜单") {
        if (day->RestaurantUIManager && day->RestaurantUIManager->FoodMenuObj)
          day->RestaurantUIManager->FoodMenuObj->SetActive(false);
        return;
      }
      Run("step 10");
    }
    FAIL() << "the day never reached its menu";
  }
};

TEST_F(SettlementPlay, BothTargetsReachedRaiseAStarAndLeaveForTheStreet) {
  OpenDay();
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day && day->RestaurantData);
  day->RestaurantData->TempCustomerCount = 3;  // three customers served today
  day->RestaurantData->UnClearningDataCount = 2;
  day->StartSettlement(true, false);  // and the room cleaned
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->UnClearningDataCount, 0)
      << "a cleaned day ends the run of days without cleaning";
  ASSERT_TRUE(StepToSettlementStage("展示", 5)) << "the settlement never started";
  Run("step 200");
  Shot("0_cleaning");
  // The bar shown large stands above the presenter's picture, so it covers no part of the chef.
  ASSERT_TRUE(Settlement()->ClearningProgressCtrl && Settlement()->PresenterView);
  EXPECT_LE(ScreenTopOf(Settlement()->PresenterView->GetObject()),
            ScreenBottom(Settlement()->ClearningProgressCtrl->GetObject()));
  Run("step 240");
  Shot("1_customers");
  ASSERT_TRUE(StepToSettlementStage("星星", 30));
  EXPECT_EQ(Settlement()->CompleteCount(), 2);
  auto record = PlayerStorageData::WesternRestaurantData();
  EXPECT_EQ(record->CustomerCount, 3) << "the counts are committed and saved as the bars show";
  EXPECT_EQ(record->ClearningDataCount, 1);
  EXPECT_EQ(record->TempCustomerCount, 0);
  Run("step 40");
  Shot("2_stars");
  {
    // The star row and the bars stand above the counter chef's hat, not over it.
    auto* settlement = Settlement();
    ASSERT_TRUE(settlement->CustomerProgressCtrl && settlement->ClearningProgressCtrl);
    float bars = std::min(ScreenBottom(settlement->CustomerProgressCtrl->GetObject()),
                          ScreenBottom(settlement->ClearningProgressCtrl->GetObject()));
    int hats = 0;
    for (auto* hat : clay::Object::FindObjectsOfType<Pantrovia::Character::CharacterHat>()) {
      auto* r = hat->GetObject().GetComponent<clay::SkinnedMeshRenderer>();
      if (!r || !r->IsActiveAndEnabled()) continue;
      ++hats;
      EXPECT_LT(ScreenTop(*r), bars) << hat->GetObject().Name();
    }
    EXPECT_GE(hats, 1) << "the chef wears a hat at the counter";
    // The cleaning bar's full star (shown when it fills) stays clear of the customers bar's icon beside it.
    auto* full = settlement->ClearningProgressCtrl->ShowEffect.Get();
    auto* icon = settlement->CustomerProgressCtrl->GetObject().FindChild("Icon");
    ASSERT_TRUE(full && icon);
    auto [starLo, starHi] = ScreenBoxOf(*full);
    auto [iconLo, iconHi] = ScreenBoxOf(*icon);
    EXPECT_LE(starHi.x, iconLo.x) << "the full star covers the next bar's icon";
  }
  ASSERT_TRUE(StepToSettlementStage("升星", 10));
  {
    // The day's first star flies into the first slot and is lit there; the flown one goes.
    clay::Object& panel = Settlement()->GetObject();
    clay::Object* slot = panel.FindChild("Stars/Slot1");
    ASSERT_TRUE(slot);
    clay::Object* lit = nullptr;
    for (int i = 0; i < 120 && !lit; ++i) {
      Run("step 1");
      if (auto* star = slot->FindChild("Star1"); star && star->ActiveInHierarchy()) lit = star;
    }
    ASSERT_TRUE(lit) << "no star was lit in the first slot";
    Run("step 30");
    Shot("3_star_lit");
    auto [slotLo, slotHi] = ScreenBoxOf(*slot);
    auto [starLo, starHi] = ScreenBoxOf(*lit);
    EXPECT_NEAR((starLo.x + starHi.x) / 2, (slotLo.x + slotHi.x) / 2, 2)
        << "the lit star stands off its slot";
    EXPECT_NEAR((starLo.y + starHi.y) / 2, (slotLo.y + slotHi.y) / 2, 2)
        << "the lit star stands off its slot";
    clay::Object* flown = panel.FindChild("FlyingStar");
    EXPECT_TRUE(flown && !flown->ActiveSelf()) << "the flown star stays over the row";

    // While the room is dimmed the new medal is shown whole and bright in the middle: its pale star
    // face, not the dark mask, is what the screen shows there.
    clay::Object* mask = panel.FindChild("Mask");
    ASSERT_TRUE(mask);
    for (int i = 0; i < 300 && !mask->ActiveSelf(); ++i) Run("step 1");
    ASSERT_TRUE(mask->ActiveSelf()) << "the medal was never shown";
    Run("step 10");
    Shot("3_medal_shown");
    clay::Graphics::Draw(true);
    std::vector<uint8_t> rgba = clay::Graphics::GetDevice()->ReadScreen();
    auto [lo, hi] = ScreenBoxOf(*panel.FindChild("MedalShow"));
    int w = clay::Screen::Width(), h = clay::Screen::Height();
    int x = int(lo.x), y = h - 1 - int(lo.y);
    ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h);
    const uint8_t* px = &rgba[(size_t(y) * w + x) * 4];
    EXPECT_GT(std::min({px[0], px[1], px[2]}), 180)
        << "the medal's face is not seen in the middle: " << int(px[0]) << " " << int(px[1]) << " "
        << int(px[2]);
  }
  for (int i = 0; i < 6; ++i) {
    Run("step 30");
    Shot("3_medal_" + std::to_string(i));
  }
  auto lines = LeaveRoom(40);
  EXPECT_TRUE(Has(lines, "结算: 离开")) << "the settlement never left";
  EXPECT_TRUE(Has(lines, "西式餐厅外景白天")) << "it leaves for the street";
  EXPECT_EQ(int(PlayerStorageData::WesternRestaurantData()->RestaurantLevel), 1);
  EXPECT_TRUE(PlayerStorageData::WesternRestaurantData()->isAscendStar);
  ASSERT_EQ(levels.size(), 2u) << "the day is reported as entered and once as ended";
  EXPECT_EQ(levels[0]["game_status"], "0");
  EXPECT_EQ(levels[1]["game_status"], "1") << "a day that raised a star is completed";
  EXPECT_EQ(levels[1]["game_level"], "stageA-0") << "at the level the day was played at";
}

TEST_F(SettlementPlay, ADayShortOfItsTargetsClosesForTheNight) {
  OpenDay();
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day && day->RestaurantData);
  day->RestaurantData->TempCustomerCount = 1;  // one customer, and no cleaning
  const int uncleaned = day->RestaurantData->UnClearningDataCount;
  day->StartSettlement(false, false);
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->UnClearningDataCount, uncleaned + 1)
      << "one more day closed without cleaning, saved at once";
  ASSERT_TRUE(StepToSettlementStage("歇业", 40));
  EXPECT_EQ(Settlement()->CompleteCount(), 0);
  Shot("4_night");
  auto lines = LeaveRoom(40);
  EXPECT_TRUE(Has(lines, "结算: 离开"));
  EXPECT_EQ(int(PlayerStorageData::WesternRestaurantData()->RestaurantLevel), 0);
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CustomerCount, 1);
  ASSERT_EQ(levels.size(), 2u) << "the day is reported as entered and once as ended";
  EXPECT_EQ(levels[0]["game_status"], "0");
  EXPECT_EQ(levels[1]["game_status"], "-1") << "a day without a star is reported as failed";
}

}  // namespace
