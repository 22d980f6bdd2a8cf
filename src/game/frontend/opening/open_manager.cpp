/*
 * Plays the opening once, for a first entry, and otherwise shows the restaurant. OpenManager
 * chooses at Awake and dresses the chef through OpenContontrol; OpenMusic and OpenEnd act when
 * their objects are enabled, the latter leaving for the Western restaurant.
 */
#include "game/frontend/opening/open_manager.h"

#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

void OpenContontrol::InitData() {
  auto look = PlayerStorageData::PlayerCharacterData();
  bool girl = look->Sex == Configs::Character::CharacterSex::女;
  OpenCharacterControl* chef = girl ? GirlCharacterControl.Get() : CharacterControl.Get();
  if (!chef) return;
  // The chef gets its own copy of the saved look, so changes to it do not reach the record. The
  // qualified call runs CharacterBase's version without virtual dispatch.
  chef->CharacterBase::Init(std::make_shared<Data::Character::CharacterData>(*look), false);
  chef->Init();
}

void OpenManager::Awake() {
  if (!PlayerStorageData::IsFirstEnterGame()) {
    if (RestaurantObject) RestaurantObject->SetActive(true);
    return;
  }
  // Cleared first: an interrupted opening is not shown again.
  PlayerStorageData::SetIsFirstEnterGame(false);
  bool girl = PlayerStorageData::PlayerCharacterData()->Sex == Configs::Character::CharacterSex::女;
  if (auto& setUp = girl ? OpenObjectGirl : OpenObject) setUp->SetActive(true);
  if (OpenControl) OpenControl->InitData();
}

void OpenMusic::OnEnable() {
  if (!Music.empty()) AudioPlayManager::PlayBackGroundOnce(Music);
}

// The events go out before the scene change, closing the opening before the restaurant's begins.
void OpenEnd::OnEnable() {
  CollectingManager::SendEvent(EventCollectType::开场动画播放_完成);
  CollectingManager::SendEventEnd(EventCollectType::开场动画);
  CollectingManager::SendEventBegin(EventCollectType::西餐厅);
  RestaurantCommonData::ChangeSceneToWesternInside();
}

}  // namespace Pantrovia
