/*
 * Turns a tap into one chop and locks the knife while the chop's animation plays. Update reads the
 * player's touch and calls Chop, which asks the cutting zone what was met and picks the sound,
 * effect and animation from the answer. The animation's length then sets how long Unlock waits
 * before taps count again. The lock starts closed, so no tap chops until SetIsCanClick(true) is
 * called, and Stop shuts it for good.
 */
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

namespace Fx = AudioKeys::Effect;
using Data::StorageData::PlayerStorageData;

void ChuanSongDaiCharacterControl::InitCharacter() {
  auto look = PlayerStorageData::PlayerCharacterData();
  bool two = CookGameStartManager::Instance() &&
             CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式;
  // Must come before the input control is built at the end, which takes its code from here:
  // outside two-player mode a code of 2 set on the component becomes 0.
  if (!two) PlayerCode = 0;
  auto sex = two && PlayerCode == 2 ? Configs::Character::CharacterSex::女 : look->Sex;
  if (auto made = ResourcesLoader::LoadLittleGameCharacter(sex)) {
    clay::Object* chef = Utility::InstantiateGO(made.get(), &GetTransform(), true, true);
    _characterControl = chef ? chef->GetComponent<LittleGameCharacterControl>() : nullptr;
    if (_characterControl) {
      _characterControl->Init(look, false, LittleGameLevel::一阶);
      if (CharacterPoint)
        _characterControl->InitCharacterData(*CharacterPoint);
      else
        _characterControl->InitCharacterData();
      _characterControl->InitToolData(Pantrovia::LittleGameType::传送带切东西);
    }
    if (chef) chef->SetActive(true);
  }
  _input = TwoPlayerInputControl(PlayerCode);
}

LittleGameCharacterControl* ChuanSongDaiCharacterControl::Character() const {
  return _characterControl.Get();
}

void ChuanSongDaiCharacterControl::Stop() {
  _isCanClick = false;
  _isStop = true;
}

void ChuanSongDaiCharacterControl::Update() {
  if (_isStop) return;
  // Runs while the knife is locked too, so the touch is followed without a gap. A finger put down
  // during the lock is past its Began phase when the lock ends and does not chop late.
  _input.SetPlayerTouch();
  if (!_isCanClick || !_input.HasFingerTouch()) return;
  if (_input.PlayerTouch().phase != clay::TouchPhase::Began || Utility::IsPointerOverUIObject()) return;
  Chop();
}

// Does not check the lock itself; that is Update's part, so a direct call chops even while taps
// are refused. Without a zone the chop counts as a miss, and without a chef the length is 0.
CutType ChuanSongDaiCharacterControl::Chop() {
  _isCanClick = false;
  static const char* const kSwings[] = {Fx::CTXS05002, Fx::CTXS05003, Fx::CTXS05004};
  AudioPlayManager::PlayEffectSound(kSwings[clay::Random::Range(0, 3)]);
  CutType result = ChuanSongDaiTrigger ? ChuanSongDaiTrigger->Cut() : CutType::反弹;
  float length = 0;
  auto* chef = _characterControl.Get();
  switch (result) {
    case CutType::反弹:
      ShowEffect("传送带切空");
      AudioPlayManager::PlayEffectSound(Fx::CTXS05008);
      length = chef ? chef->PlayCutFail() : 0;
      break;
    case CutType::眩晕:
      ShowEffect("传送带炸弹");
      AudioPlayManager::PlayEffectSound(Fx::CTXS05007);
      length = chef ? chef->PlayCutBoom() : 0;
      break;
    // The item's own Cut plays the sound and shows the effect for this case.
    case CutType::切:
      length = chef ? chef->PlayCutSuccess() : 0;
      break;
  }
  // An older wait would end this chop's lock early: with one-second animations and chops at 0 and
  // 0.6 s, the first wait would unlock at 1.0 s instead of 1.6 s.
  if (_unlock) StopCoroutine(_unlock);
  _unlock = StartCoroutine(Unlock(length), "Unlock");
  return result;
}

clay::Routine ChuanSongDaiCharacterControl::Unlock(float seconds) {
  co_await clay::Seconds(seconds);
  // A Stop during the wait must hold, so the lock stays shut then.
  if (!_isStop) _isCanClick = true;
}

void ChuanSongDaiCharacterControl::ShowEffect(const char* name) {
  if (!PoolManager || !EffctPoint) return;
  clay::Object* effect = PoolManager->GetPooledObject(name, &EffctPoint->GetObject());
  if (!effect) return;
  // A pooled effect may still carry an earlier pose, so it is put back onto the effect point
  // before it shows.
  clay::Transform& t = effect->GetTransform();
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  effect->SetActive(true);
  clay::Ref<clay::Object> shown(effect);
  clay::DelayedCall(this, kEffectSeconds, [shown] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace Pantrovia::LittleGame::ChuanSongDai
