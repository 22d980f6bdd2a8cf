#include "game/littlegame/little_game_start_manager.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"

#include <algorithm>
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/frontend/map/map_choice_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/select/game_select_scroll.h"
#include "game/restaurant/economy/economy_coin_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {
/// The developer's chooser, a scene of development builds.
constexpr const char* kDeveloperChooserScene = "小游戏开发选择";
/// Seconds from a paid start to the game's loading, while the coins fly.
constexpr float kPaidStartDelay = 0.8f;
}  // namespace

LittleGameType LittleGameStartManager::DrawGame(std::vector<std::string>& recent) {
  std::vector<LittleGameType> fresh;
  for (const auto& game : LittleGame::LittleGames())
    if (std::find(recent.begin(), recent.end(), LittleGame::LittleGameMemberName(game.Type)) == recent.end())
      fresh.push_back(game.Type);
  if (fresh.empty()) {
    recent.clear();
    for (const auto& game : LittleGame::LittleGames()) fresh.push_back(game.Type);
  }
  LittleGameType chosen = fresh.at(size_t(clay::Random::Range(0, int(fresh.size()))));
  recent.push_back(LittleGame::LittleGameMemberName(chosen));
  if (recent.size() > CookGameStartManager::kMaxRecentGames) recent.clear();
  return chosen;
}

void LittleGameStartManager::EnsureCoinBar() {
  if (clay::Object::FindObjectOfType<EconomyManager>()) return;
  auto bar = ResourcesLoader::LoadEconomyBar();
  if (!bar) return;
  clay::Object* made = clay::Object::Instantiate(*bar);
  if (auto* economy = made->GetComponentInChildren<EconomyManager>(true)) {
    economy->InitEconomyData(PlayerStorageData::CoinCount(), false);
    economy->HideEconomy(true);
  }
  // The restaurant's pause control travels with its interface; the map has none.
  if (auto* common = clay::Object::FindObjectOfType<RestaurantCommonUIManager>()) common->HidePauseControl();
}

void LittleGameStartManager::OnClickStartGameCallback() {
  if (!_isCanClick) return;
  _isCanClick = false;
  auto record = PlayerStorageData::LittleGameData();
  std::vector<std::string> recent = record->UsedLittleGameTypeName;
  LittleGameType game = DrawGame(recent);
  bool first = PlayerStorageData::IsFirstEnterLittleGame();
  // A game this build cannot load comes straight back through the loading screen: it costs nothing.
  int price = first || !LittleGame::GameSelectScroll::IsGameReady(game) ? 0 : _currentPrice;
  auto* economy = clay::Object::FindObjectOfType<EconomyManager>();
  if (price > 0 && !(economy && economy->CoinControl && economy->CoinControl->OnReduceCoin(price, true))) {
    _isCanClick = true;
    return;
  }
  for (auto* b : {ReturnButton.Get(), StartButton.Get(), StartCoinButton.Get()})
    if (b) b->interactable = false;
  PlayerStorageData::SetIsUnlockLittleGame(true);
  CollectingManager::SendEventEnd(EventCollectType::模块选择页面);
  CollectingManager::SendEventBegin(EventCollectType::小游戏);
  RestaurantCommonData::IsLittleGameFromSelectScene = false;
  auto start = [game] {
    AudioPlayManager::StopHuamnVoice();
    CookGameStartManager::Instance()->StartLittleGame(game, CookGameStartManager::Instance()->CurrentMode);
  };
  if (first) {
    PlayerStorageData::SetIsFirstEnterLittleGame(false);
    if (StartButton) StartButton->GetObject().GetTransform().SetLocalScale(glm::vec3(1));
    start();
    return;
  }
  if (price > 0) {
    auto western = PlayerStorageData::WesternRestaurantData();
    CollectingManager::SendUseEvent("小游戏", 1, RestaurantType::西式, western->RestaurantLevel, price);
    if (CoinEffect) CoinEffect->SetActive(true);
  }
  clay::DelayedCall(this, kPaidStartDelay, start);
}

void LittleGameStartManager::OnDisable() {
  for (auto [button, id] : {std::pair{HomeButton, &_home},
                            {ChefButton, &_chef},
                            {StartButton, &_start},
                            {StartCoinButton, &_coinStart},
                            {SelectButton, &_select},
                            {DevChooseButton, &_dev},
                            {ReturnButton, &_return}})
    if (button && *id) button->onClick.Remove(*id), *id = 0;
}

void LittleGameStartManager::Bind(const clay::Ref<clay::Button>& button, clay::ListenerId& id,
                                  std::function<void()> action) {
  if (!button) return;
  if (id) button->onClick.Remove(id);
  id = button->onClick.Add(std::move(action));
}

void LittleGameStartManager::InitNormalUIData() {
  Bind(ReturnButton, _return, clay::Owned(this, [this] {
         HideEntryPanel();
         if (auto* map = MapChoice::MapChoiceManager::Instance()) {
           map->SetIsCanClickFly(true);
           // The panel that opened by itself once its package had come held the buildings still: they take
           // touches again, or the map would have nothing left to enter.
           if (map->SceneManager) map->SceneManager->SetAllBuiildingIsCanClick(true);
         }
       }));
  Bind(HomeButton, _home, [] {
    CollectingManager::SendEventEnd(EventCollectType::模块选择页面);
    RestaurantCommonData::OnClickHomeButton();
  });
  Bind(ChefButton, _chef, [] {
    CollectingManager::SendEvent(EventCollectType::编辑角色_进入);
    RestaurantCommonData::ChangeSceneToCharacterChooseScene();
  });
  for (auto [button, id] : {std::pair{StartButton, &_start}, {StartCoinButton, &_coinStart}})
    Bind(button, *id, clay::Owned(this, [this] { OnClickStartGameCallback(); }));
  Bind(SelectButton, _select, [] {
    // A fresh visit: the mode panel first, whatever a return left behind.
    RestaurantCommonData::isClickBackToSelectScene = false;
    SceneLoadingManager::LoadScene(ProjectSceneNames::副本选择场景);
  });
  if (DevChooseButton) {
    DevChooseButton->GetObject().SetActive(Tovaro::Orn::BasicEntry::Ins().IsDebugBuild());
    Bind(DevChooseButton, _dev, [] { SceneLoadingManager::LoadScene(kDeveloperChooserScene); });
  }
  if (MatCountText) MatCountText->text = std::to_string(PlayerStorageData::MaterialCount());
  if (MatBox)
    MatBox->SetActive(PlayerStorageData::JapaneseRestaurantData()->BuildingState != BuildingState::已解锁);
  ShowChefPhoto();
}

void LittleGameStartManager::ShowChefPhoto() {
  if (!ChefPhoto) return;
  auto photo = ResourcesLoader::LoadPlayerHead();
  // An empty photo file gives a texture without an image: the button keeps its drawn face.
  ChefPhoto->GetObject().SetActive(photo && photo->Width() > 0);
  ChefPhoto->texture = photo;
}

void LittleGameStartManager::InitDataAndShow(bool isAutoShow) {
  clay::LogInfo("小游戏面板打开{}", isAutoShow ? "（自动）" : "");
  if (!EntryPanel) return;
  EntryPanel->SetActive(true);
  // The panel's own return is the way back; home waits until it is closed, and the coin bar takes the
  // material counter's corner meanwhile.
  if (HomeButton) HomeButton->GetObject().SetActive(false);
  if (MatBox) MatBox->SetActive(false);
  EnsureCoinBar();
  bool first = PlayerStorageData::IsFirstEnterLittleGame();
  _currentPrice =
      first
          ? 0
          : RestaurantCommonData::GetLittlegamePrice(PlayerStorageData::LittleGameData()->TempCharacterLevel);
  if (StartButton) StartButton->GetObject().SetActive(first);
  if (StartCoinButton) StartCoinButton->GetObject().SetActive(!first);
  if (CoinButtonPriceText) CoinButtonPriceText->text = std::to_string(_currentPrice);
  if (CoinEffect) CoinEffect->SetActive(false);
  for (auto* b : {ReturnButton.Get(), StartButton.Get(), StartCoinButton.Get()})
    if (b) b->interactable = true;
  // The guided opening keeps the child on the panel only while its start is free: once it costs
  // coins, a child without enough must be able to close it.
  if (ReturnButton) ReturnButton->GetObject().SetActive(!(isInGuid && first));
  _isCanClick = false;
  if (!_panelChef && CharacterPoint) {
    // The first opening in this visit of the map builds the player's chef on the panel's stage.
    if (CharacterStage) CharacterStage->SetActive(true);
    _panelChef =
        LittleGameUIManager::ReplaceWithChef(*CharacterPoint, *PlayerStorageData::PlayerCharacterData());
  }
  LayOutRanks();
  clay::Transform& t = EntryPanel->GetTransform();
  t.SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(t, 1, 0.35f).SetEase(clay::Ease::OutBack).OnComplete(clay::Owned(this, [this] {
    // The chef cheers once the board has grown; the start takes taps from then.
    if (_panelChef) _panelChef->PlayWin(false);
    _isCanClick = true;
    if (auto* economy = clay::Object::FindObjectOfType<EconomyManager>()) economy->ShowEconomy();
  }));
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18001);
}

void LittleGameStartManager::LayOutRanks() {
  auto record = PlayerStorageData::LittleGameData();
  int rank = int(record->TempCharacterLevel);
  for (int i = 0; i < int(Items.size()); ++i) {
    LittleGameStartItem* item = Items[i].Get();
    if (!item) continue;
    if (i < rank) {
      item->SetUnLockState(UnLockStar);
    } else if (i == rank) {
      item->SetStarState(record->CharacterStar, UnLockStar, GreyMat);
      item->ShowStarImage();
    } else {
      item->SetLockState(GreyMat);
    }
  }
}

void LittleGameStartManager::HideEntryPanel() {
  isInGuid = false;
  _isCanClick = false;
  if (auto* economy = clay::Object::FindObjectOfType<EconomyManager>()) economy->HideEconomy(false);
  if (EntryPanel) EntryPanel->SetActive(false);
  if (HomeButton) HomeButton->GetObject().SetActive(true);
  if (MatBox)
    MatBox->SetActive(PlayerStorageData::JapaneseRestaurantData()->BuildingState != BuildingState::已解锁);
}

void LittleGameStartManager::SetMatIconMove(glm::vec3 target, std::function<void()> action) {
  clay::Camera* camera = clay::Camera::Main();
  clay::Canvas* canvas = MatIcon ? clay::Canvas::Of(MatIcon->GetObject()) : nullptr;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18008);
  if (!camera || !canvas) {
    if (action) action();
    return;
  }
  if (!_iconHomeKnown) _iconHome = MatIcon->AnchoredPosition(), _iconHomeKnown = true;
  glm::vec2 screen(camera->WorldToScreenPoint(target));
  // The icon lives in the counter's corner: its anchored position is from there.
  glm::vec2 from = MatIcon->AnchoredPosition();
  glm::vec2 to = from + (screen - canvas->WorldToScreen(MatIcon->Position())) / canvas->ScaleFactor();
  clay::Tween::AnchorPos(*MatIcon, to, 0.5f).SetOwner(this).OnComplete([this, action] {
    if (MatIcon) MatIcon->SetAnchoredPosition(_iconHome);
    if (action) action();
  });
}

}  // namespace Pantrovia
