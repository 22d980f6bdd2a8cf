#include "game/littlegame/little_game_start_manager.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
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

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

void LittleGameStartManager::OnDisable() {
  for (auto [button, id] : {std::pair{HomeButton, &_home},
                            {ChefButton, &_chef},
                            {StartButton, &_start},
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
  clay::Ref<LittleGameStartManager> self(this);
  Bind(ReturnButton, _return, [self] {
    if (!self) return;
    self->HideEntryPanel();
    if (auto* map = MapChoice::MapChoiceManager::Instance()) {
      map->SetIsCanClickFly(true);
      // The panel that opened by itself once its package had come held the buildings still: they take
      // touches again, or the map would have nothing left to enter.
      if (map->SceneManager) map->SceneManager->SetAllBuiildingIsCanClick(true);
    }
  });
  Bind(HomeButton, _home, [] {
    CollectingManager::SendEventEnd(EventCollectType::模块选择页面);
    RestaurantCommonData::OnClickHomeButton();
  });
  Bind(ChefButton, _chef, [] {
    CollectingManager::SendEvent(EventCollectType::编辑角色_进入);
    RestaurantCommonData::ChangeSceneToCharacterChooseScene();
  });
  Bind(StartButton, _start, [] {
    // Pull radishes, in the held mode; a game whose scene its package does not bring yet comes back to
    // the map, and nothing has been paid.
    CookGameStartManager::Instance()->StartLittleGame(LittleGameType::拔萝卜大赛,
                                                      CookGameStartManager::Instance()->CurrentMode);
  });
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
  // The panel's own return is the way back; home waits until it is closed.
  if (HomeButton) HomeButton->GetObject().SetActive(false);
  if (!_panelChef && CharacterPoint) {
    // The first opening in this visit of the map builds the player's chef on the panel's stage.
    if (CharacterStage) CharacterStage->SetActive(true);
    _panelChef =
        LittleGameUIManager::ReplaceWithChef(*CharacterPoint, *PlayerStorageData::PlayerCharacterData());
  }
  LayOutRanks();
  clay::Transform& t = EntryPanel->GetTransform();
  t.SetLocalScale(glm::vec3(0));
  clay::Ref<LittleGameStartManager> self(this);
  clay::Tween::Scale(t, 1, 0.35f).SetEase(clay::Ease::OutBack).OnComplete([self] {
    // The chef cheers once the board has grown.
    if (self && self->_panelChef) self->_panelChef->PlayWin(false);
  });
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
  if (EntryPanel) EntryPanel->SetActive(false);
  if (HomeButton) HomeButton->GetObject().SetActive(true);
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
  clay::Ref<LittleGameStartManager> self(this);
  clay::Tween::AnchorPos(*MatIcon, to, 0.5f).SetOwner(this).OnComplete([self, action] {
    if (self && self->MatIcon) self->MatIcon->SetAnchoredPosition(self->_iconHome);
    if (action) action();
  });
}

}  // namespace Pantrovia
