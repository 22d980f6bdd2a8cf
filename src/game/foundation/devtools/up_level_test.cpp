/*
 * Drives a debug panel that changes star levels, dishes, materials, coins and game speed. Start
 * binds the buttons and loads the two restaurant records; the star handlers then edit those held
 * records and save them through PlayerStorageData, so they depend on Start having run to its end.
 * Where a running scene object keeps the live value, the change goes through that object instead:
 * RestaurantManager for dishes, EconomyManager for coins and the pause control for speed.
 */
#include "game/foundation/devtools/up_level_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/oldmenu/food_menu_manager.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {

// The log line of a star change past either end.
constexpr const char* kOutOfRange = "超出！！！！！！";

// Gives the pause control only while it holds the game paused. Null covers both a scene without
// one and a game that is running, so callers need a single test.
RestaurantPauseControl* HoldingPause() {
  auto* pause = clay::Object::FindObjectOfType<RestaurantPauseControl>();
  return pause && pause->IsPaused() ? pause : nullptr;
}

std::string LevelName(RestaurantLevel level) { return Utility::EnumName(level); }

}  // namespace

void UpLevelTest::Start() {
  // Outside a debug build the panel hides itself and returns before a button is bound or a record
  // loaded.
  if (!clay::Platform::IsDebugBuild()) {
    GetObject().SetActive(false);
    return;
  }
  // A button left unassigned in the scene is skipped, so a panel may carry just some of them.
  auto bind = [this](const clay::Ref<CommonUIButtonBase>& button, void (UpLevelTest::*handler)()) {
    if (button) button->onClick.Add(clay::Owned(this, [this, handler] { (this->*handler)(); }));
  };
  bind(ControlButton, &UpLevelTest::OnClickControl);
  bind(WesButtonUp, &UpLevelTest::OnClickWesUp);
  bind(WesButtonDown, &UpLevelTest::OnClickWesDown);
  bind(WesAllUnlock, &UpLevelTest::OnClickWesAllUnlcok);
  bind(JapButtonUp, &UpLevelTest::OnClickJapUp);
  bind(JapButtonDown, &UpLevelTest::OnClickJapDown);
  bind(JapAllUnlock, &UpLevelTest::OnClickJapAllUnlcok);
  bind(LittlegameTest, &UpLevelTest::OnClickLittlegameTest);
  bind(AddMat, &UpLevelTest::OnClickAddMat);
  bind(DesMat, &UpLevelTest::OnClickDescountMat);
  bind(TestDownload, &UpLevelTest::OnClickTestLittlegameDownLoad);
  bind(AddCoin, &UpLevelTest::OnClickAddCoin);
  bind(DesCoin, &UpLevelTest::OnClickDesCoin);
  bind(AddTimeScale, &UpLevelTest::OnClickAddTimescale);
  bind(DesTimeScale, &UpLevelTest::OnClickDesTimescale);
  bind(OlderMenuButton, &UpLevelTest::OnClickOlderMenu);

  // Loaded once and kept: the star handlers change these same records click after click instead of
  // fetching them again.
  wesData = PlayerStorageData::WesternRestaurantData();
  japData = PlayerStorageData::JapaneseRestaurantData();
  isOpen = false;
  SetText(ControlText.Get(), "关闭");
  if (Container) Container->SetActive(false);
  SetText(WesText.Get(), "西式  " + LevelName(wesData->RestaurantLevel));
  SetText(JapText.Get(), "日式" + LevelName(japData->RestaurantLevel));
  // The first frame's texts use the plain colon, the handlers' the full-width one.
  SetText(MatCount.Get(), fmt::format("材料:{}", PlayerStorageData::MaterialCount()));
  SetText(CoinCount.Get(), fmt::format("金币:{}", PlayerStorageData::CoinCount()));
  ShowSpeed();
}

void UpLevelTest::SetText(clay::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void UpLevelTest::ShowSpeed() { SetText(TimeScale.Get(), fmt::format("速度：{}", GameSpeed())); }

// During a pause the speed that counts is the one the game will resume with, not the clock's
// present scale. Reading and writing take the same branch, so a step up or down starts from the
// value it replaces.
float UpLevelTest::GameSpeed() {
  if (auto* pause = HoldingPause()) return pause->ResumeTimeScale();
  return clay::Clock::TimeScale();
}

void UpLevelTest::SetGameSpeed(float speed) {
  // During a pause only the resume speed changes and the clock is left alone, so the speed buttons
  // don't set a paused game going.
  if (auto* pause = HoldingPause())
    pause->SetResumeTimeScale(speed);
  else
    clay::Clock::SetTimeScale(speed);
}

void UpLevelTest::OnClickControl() {
  isOpen = !isOpen;
  SetText(ControlText.Get(), isOpen ? "打开" : "关闭");
  if (Container) Container->SetActive(isOpen);
}

// Replaces both tutorial records with finished ones and clears the first-entry flag. The two
// star-up handlers call it before their range check, so the tutorials end even when the restaurant
// already has five stars; the star-down handlers don't call it.
void UpLevelTest::EndGuid() {
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Data::Guid::MaterialGuidData>(Data::Guid::GuideEnded{}));
  PlayerStorageData::SetIsFirstEnterGame(false);
}

void UpLevelTest::OnClickWesUp() {
  EndGuid();
  // Levels run from 0 to 5 and the cast below checks nothing, so the top is tested first: 4
  // becomes 5, while 5 would become 6, a level without a name.
  if (wesData->RestaurantLevel == RestaurantLevel::五星) {
    clay::LogError(kOutOfRange);
    return;
  }
  wesData->RestaurantLevel = RestaurantLevel(int(wesData->RestaurantLevel) + 1);
  SetText(WesText.Get(), "西式  " + LevelName(wesData->RestaurantLevel));
  PlayerStorageData::SetWesternRestaurantData(wesData);
}

void UpLevelTest::OnClickWesDown() {
  if (wesData->RestaurantLevel == RestaurantLevel::零星) {
    clay::LogError(kOutOfRange);
    return;
  }
  wesData->RestaurantLevel = RestaurantLevel(int(wesData->RestaurantLevel) - 1);
  SetText(WesText.Get(), "西式" + LevelName(wesData->RestaurantLevel));
  PlayerStorageData::SetWesternRestaurantData(wesData);
}

void UpLevelTest::OnClickJapUp() {
  EndGuid();
  if (japData->RestaurantLevel == RestaurantLevel::五星) {
    clay::LogError(kOutOfRange);
    return;
  }
  // The Japanese building is marked unlocked along with the star change, in both directions; a
  // click refused by the range check above leaves its state as it was.
  japData->BuildingState = BuildingState::已解锁;
  japData->RestaurantLevel = RestaurantLevel(int(japData->RestaurantLevel) + 1);
  SetText(JapText.Get(), "日式" + LevelName(japData->RestaurantLevel));
  PlayerStorageData::SetJapaneseRestaurantData(japData);
}

void UpLevelTest::OnClickJapDown() {
  if (japData->RestaurantLevel == RestaurantLevel::零星) {
    clay::LogError(kOutOfRange);
    return;
  }
  japData->BuildingState = BuildingState::已解锁;
  japData->RestaurantLevel = RestaurantLevel(int(japData->RestaurantLevel) - 1);
  SetText(JapText.Get(), "日式" + LevelName(japData->RestaurantLevel));
  PlayerStorageData::SetJapaneseRestaurantData(japData);
}

void UpLevelTest::UnlockAllDishes(RestaurantType type) {
  clay::LogError("{}食谱全解锁", Utility::EnumName(type));
  // The whole dish record is replaced, not merged: the locked list and the dishes chosen free
  // start empty, and the first-init flag is false.
  Data::Restaurant::RestaurantFoodData dishes{Data::Restaurant::AllUnlocked{}};
  if (auto catalogue = ResourcesLoader::LoadFoodScriptsObject(type))
    dishes.UnlockFoodLists = catalogue->Items;
  // The running day holds its own record and saves it its way; any other restaurant is saved directly.
  auto* day = clay::Object::FindObjectOfType<RestaurantManager>();
  if (day && day->RestaurantType == type && day->RestaurantData) {
    day->RestaurantData->FoodData = std::move(dishes);
    day->SaveData(false);
    // The dishes have been moved into the day's record by now, so the direct save below must not
    // run as well.
    return;
  }
  auto record = PlayerStorageData::RestaurantRecord(type);
  record->FoodData = std::move(dishes);
  PlayerStorageData::SetRestaurantRecord(type, record);
}

void UpLevelTest::OnClickWesAllUnlcok() { UnlockAllDishes(RestaurantType::西式); }
void UpLevelTest::OnClickJapAllUnlcok() { UnlockAllDishes(RestaurantType::日式); }

void UpLevelTest::OnClickLittlegameTest() {
  // Set before the scene load is asked for, so the flag already stands when the next scene starts.
  RestaurantCommonData::IsLittlegameTest = true;
  SetGameSpeed(1);
  SceneLoadingManager::LoadScene(ProjectSceneNames::副本选择场景);
}

void UpLevelTest::OnClickAddMat() {
  PlayerStorageData::SetMaterialCount(PlayerStorageData::MaterialCount() + kMaterialStep);
  // The count is read back from storage, so the label shows what is held there and not a sum
  // worked out here.
  SetText(MatCount.Get(), fmt::format("材料：{}", PlayerStorageData::MaterialCount()));
}

void UpLevelTest::OnClickDescountMat() {
  PlayerStorageData::SetMaterialCount(PlayerStorageData::MaterialCount() - kMaterialStep);
  SetText(MatCount.Get(), fmt::format("材料：{}", PlayerStorageData::MaterialCount()));
}

// Puts the Western restaurant at exactly one star, whatever its level was, and saves it.
void UpLevelTest::OnClickTestLittlegameDownLoad() {
  wesData->RestaurantLevel = RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(wesData);
}

// A restaurant's coin bar keeps the balance it shows and saves: the coins go through it when it runs.
void UpLevelTest::OnClickAddCoin() {
  if (auto* bar = clay::Object::FindObjectOfType<EconomyManager>())
    bar->SetAddCoin(kCoinStep);
  else
    PlayerStorageData::SetCoinCount(PlayerStorageData::CoinCount() + kCoinStep);
  SetText(CoinCount.Get(), fmt::format("金币：{}", PlayerStorageData::CoinCount()));
}

void UpLevelTest::OnClickDesCoin() {
  // The bar is asked for no more than the stored balance: with a step of 100 and 30 coins it is
  // asked for 30.
  const int take = std::min(kCoinStep, PlayerStorageData::CoinCount());
  auto* bar = clay::Object::FindObjectOfType<EconomyManager>();
  // Storage is written directly when there is no bar or when the bar turns the request down. The
  // floor at zero matters here: 30 coins less a step of 100 gives 0, not -70.
  if (!bar || !bar->SetReduceCoin(take, false))
    PlayerStorageData::SetCoinCount(std::max(0, PlayerStorageData::CoinCount() - kCoinStep));
  SetText(CoinCount.Get(), fmt::format("金币：{}", PlayerStorageData::CoinCount()));
}

void UpLevelTest::OnClickAddTimescale() {
  // Speed moves in whole steps of 1 and stops at the upper limit; the label is then refreshed
  // through the same pause-aware reading.
  SetGameSpeed(std::min(kMaxSpeed, GameSpeed() + 1));
  ShowSpeed();
}

void UpLevelTest::OnClickDesTimescale() {
  SetGameSpeed(std::max(kMinSpeed, GameSpeed() - 1));
  ShowSpeed();
}

void UpLevelTest::OnClickOlderMenu() {
  // One older menu at a time: a click while one is current does nothing.
  if (Menu::FoodMenuManager::Current()) return;
  auto tpl = OlderMenu.empty() ? nullptr : clay::Resources::Load<clay::Object>(OlderMenu);
  auto* shell = clay::Object::FindObjectOfType<RestaurantCommonUIManager>();
  // The template, the shell and a running day are all checked before anything changes, so a
  // refused click leaves the pause and the panel as they were.
  if (!tpl || !shell || !clay::Object::FindObjectOfType<RestaurantManager>()) {
    clay::LogError("旧菜单: the older menu '{}' opens in a restaurant day with its template baked",
                   OlderMenu);
    return;
  }
  // The screen's tweens and the draw run on the game's clock: it opens on a game that runs again.
  if (auto* pause = HoldingPause()) pause->OnClickPlayButtonCallback();
  // This is the control button's own toggle, so an open panel closes and its label follows before
  // the menu appears.
  OnClickControl();
  clay::Object* screen = Utility::InstantiateGO(tpl.get(), &shell->GetTransform(), glm::vec3(0), true, true);
  // The menu gets its data only after it has been placed under the shell, and only if the new
  // object carries the menu component.
  if (auto* menu = screen ? screen->GetComponent<Menu::FoodMenuManager>() : nullptr) menu->OnInitData();
}

}  // namespace Pantrovia
