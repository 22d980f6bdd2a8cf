/*
 * Runs the rest night between two restaurant days: it works out how much rest is left, sets the
 * scene and leaves it again when time is up or a mini-game is accepted. Start reads the saved
 * record, makes the chef, fixes the time left and may send for the flyer rider before the board
 * begins to count. The board then reports each whole second back, so the time held here follows
 * its countdown. The record stores a start stamp and a target, not the time left, and every way
 * out of the scene has to bring those into line before saving.
 */
#include "game/progression/rest/ascend_star_rest_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/progression/rest/ascend_star_littlegame_panel.h"
#include "game/progression/rest/ascend_star_sender.h"
#include "game/progression/restaurant_record.h"

namespace Pantrovia::Ascend {

using Data::StorageData::PlayerStorageData;

namespace {

bool CameFromInterior() {
  // True when the last scene's name contains the word for interior, meaning the player has just
  // come out of the restaurant. It decides both how the chef lies down and whether the full rest
  // is counted.
  return PlayerStorageData::LastProjectSceneName().find("内景") != std::string::npos;
}

Configs::Character::CharacterSex ChefSex() {
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

}  // namespace

// ---- the clock ----

int AscendStarRestManager::RestLeft(int target, int64_t start, int64_t now) {
  // With a target of 300 and a start of 1000, a now of 1120 leaves 180 and a now of 1400 leaves 0.
  // A start later than now counts as no time passed and leaves the full target. The upper bound is
  // held at 0 or more because std::clamp needs its bounds in order.
  int64_t elapsed = std::max<int64_t>(now - start, 0);
  return int(std::clamp<int64_t>(int64_t(target) - elapsed, 0, std::max(target, 0)));
}

// Changes the record in memory only; saving it is up to the caller. The target is looked up by the
// level the record holds at this moment.
void AscendStarRestManager::BeginRest(Data::Restaurant::RestaurantData& record,
                                      Pantrovia::RestaurantType type, int64_t now) {
  record.IsResting = true;
  record.TargetRestTime = RestaurantCommonData::GetTargetRestTime(type, record.RestaurantLevel);
  record.StartRestTime = int32_t(now);
}

bool AscendStarRestManager::ShowsRestNight(const Data::Restaurant::RestaurantData& record, int64_t now) {
  // The comparison is strict, so a rest with exactly the slack left no longer shows the night.
  return record.IsResting && RestLeft(record.TargetRestTime, record.StartRestTime, now) > kRestSlack;
}

const std::string& AscendStarRestManager::NightScene(Pantrovia::RestaurantType type) {
  return RestaurantProfile::Of(type).NightScene;
}

int64_t AscendStarRestManager::Now() { return Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()); }

// ---- the visit ----

void AscendStarRestManager::Start() {
  CollectingManager::SendEvent(EventCollectType::休业_进入);
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM25);
  // Loaded first, because the level, the resting flag and the rest times below are all read from
  // it.
  _currentRestraurantData = Progression::RestaurantRecord(RestaurantType);
  const int* opened = RestaurantCommonData::OpenDayCount(RestaurantType);
  _dayCount = opened ? *opened : 0;
  RestaurantLevel = _currentRestraurantData->RestaurantLevel;

  CreateChef();
  auto sex = ChefSex();
  if (CameFromInterior()) {
    if (BlackMask) BlackMask->SetActive(false);
    AudioPlayManager::PlayEffectSound(sex == Configs::Character::CharacterSex::女
                                          ? AudioKeys::Effect::CTXS20114
                                          : AudioKeys::Effect::CTXS20113);
    if (CharacterControl) CharacterControl->PlayLyingDown();
  } else {
    // Coming from elsewhere, the chef is put straight into the lying pose and the black mask stays
    // on for another 0.3 seconds.
    if (CharacterControl) CharacterControl->PlayLyingDownForce();
    clay::DelayedCall(this, .3f, [this] {
      if (BlackMask) BlackMask->SetActive(false);
    });
  }

  // The level is the index: level 2 shows Buildings[2] and hides the others. A level past the end
  // of the list shows none.
  for (size_t i = 0; i < Buildings.size(); ++i)
    if (Buildings[i]) Buildings[i]->SetActive(int(i) == int(RestaurantLevel));
  _isResting = _currentRestraurantData->IsResting;
  // Must follow the line that sets the resting flag and come before the rider check, which needs
  // the time left.
  InitRestTime();
  if (SenderComes(_currentTime)) StartSender();
  CharacterSoundControl::PlayRestVoice(sex, false);
  // The board comes last since it reports the time during this very call, and by then the fields
  // its callbacks use are set.
  if (BoardControl)
    BoardControl->InitData(_currentTargetTime, _currentTime,
                           clay::Owned(this, [this](int t) { CountTimeCallback(t); }),
                           clay::Owned(this, [this] { CompleteRest(); }));
}

void AscendStarRestManager::CreateChef() {
  auto look = PlayerStorageData::PlayerCharacterData();
  if (!look) return;
  auto tpl = ResourcesLoader::LoadCharacter(look->Sex);
  if (!tpl) return;
  clay::Transform* parent = GetObject().Parent() ? &GetObject().Parent()->GetTransform() : nullptr;
  clay::Object* chef = Utility::InstantiateGO(tpl.get(), parent, glm::vec3(0), true, false);
  CharacterControl = chef ? chef->GetComponent<Character::CharacterControl>() : nullptr;
  if (!CharacterControl) return;
  CharacterControl->Init(std::make_shared<Data::Character::CharacterData>(*look), false);
  RestaurantProfile::Of(RestaurantType).DressChef(*CharacterControl);
  clay::Transform* point =
      look->Sex == Configs::Character::CharacterSex::女 ? GirlCharacterPoint.Get() : ManCharacterPoint.Get();
  // Without a point for this sex the chef stays where it was made, already dressed.
  if (!point) return;
  CharacterControl->GetObject().GetTransform().SetPosition(point->Position());
  CharacterControl->SetCharacterDir(point->LocalEulerAngles(), false);
}

void AscendStarRestManager::InitRestTime() {
  if (!_isResting) {
    clay::LogError("结算界面IsResting存储出错！！！！");
    // A record that is not resting should not lead here; a stand-by rest of 100 seconds keeps the
    // scene going.
    _currentTargetTime = _currentTime = 100;
    return;
  }
  _currentTargetTime = _currentRestraurantData->TargetRestTime;
  if (CameFromInterior()) {
    // Straight from the interior the rest counts as just begun, so the stored start stamp is not
    // consulted.
    _currentTime = _currentTargetTime;
    return;
  }
  _currentTime = RestLeft(_currentTargetTime, _currentRestraurantData->StartRestTime, Now());
  if (_currentTime <= 0) {
    clay::LogError("选择界面进入判定出错！");
    // A rest already over still gets a short count, so the scene ends through the board's normal
    // time-out.
    _currentTime = kRestSlack;
  }
}

void AscendStarRestManager::CountTimeCallback(int currentTime) {
  _currentTime = currentTime;
  // Once the flag is down, OutRestSceneCallback no longer moves the start stamp or saves.
  if (currentTime == 0) _isResting = false;
}

// The start stamp is not touched here; a caller that wants it moved must do so first.
void AscendStarRestManager::SaveData() {
  _currentRestraurantData->IsResting = _isResting;
  _currentRestraurantData->TargetRestTime = _currentTargetTime;
  Progression::SaveRestaurantRecord(RestaurantType);
}

void AscendStarRestManager::CompleteRest() {
  // The player is already on the way to a mini-game, and loading the restaurant now would cut
  // across that.
  if (_isEnterLittlegame) return;
  if (RestaurantType == Pantrovia::RestaurantType::西式 && _currentRestraurantData->DayCount == 1)
    CollectingManager::SendEvent(EventCollectType::西餐厅第一天休业_完成);
  CollectingManager::SendEvent(EventCollectType::休业时间到后自动进入餐厅);
  _isResting = false;
  _currentTargetTime = _currentTime = 0;
  // Saved before the scene change, so the record no longer says resting when the next scene loads.
  SaveData();
  SceneLoadingManager::LoadScene(RestaurantProfile::Of(RestaurantType).OutsideScene);
}

void AscendStarRestManager::OutRestSceneCallback() {
  _isEnterLittlegame = true;
  if (!_isResting) return;
  // The start moves so that what is left keeps running down while the child is away.
  _currentRestraurantData->StartRestTime = int32_t(Now() + _currentTime - _currentTargetTime);
  SaveData();
}

bool AscendStarRestManager::SenderComes(int secondsLeft) {
  // The rider comes only if enough rest is left, mini-games are unlocked and their package has
  // been downloaded. With no downloader the answer is no.
  if (secondsLeft < kSenderLeast || !PlayerStorageData::IsUnlockLittleGame()) return false;
  auto* downloader = YumbriaDownloader::Instance();
  return downloader && downloader->IsDownSuccess(DownloadItemType::小游戏);
}

void AscendStarRestManager::StartSender() {
  if (PanelControl) PanelControl->InitPanel();
  auto tpl = ResourcesLoader::LoadSenderTemplate();
  if (!tpl || !SenderInitPoint) {
    clay::LogError("发单员 is missing from the mini-game package: the long rest goes without its rider");
    return;
  }
  clay::Object* rider = Utility::InstantiateGO(tpl.get(), SenderInitPoint.Get(), glm::vec3(0), true, false);
  if (!rider) return;
  rider->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  rider->GetTransform().SetLocalScale(glm::vec3(1));
  rider->SetActive(true);
  SenderControl = rider->GetComponent<AscendStarSenderControl>();
  if (!SenderControl) return;
  // The callback and the three points are handed over before StartMove sets the rider going.
  SenderControl->SetFlyerClickCallback(clay::Owned(this, [this] { OnClickFlyerCallback(); }));
  SenderControl->SendFlyerPoint = SendFlyerPoint;
  SenderControl->MoveEndPoint = MoveEndPoint;
  SenderControl->FlyerFallPoint = FlyerFallPoint;
  SenderControl->StartMove(kSenderDelay);
}

void AscendStarRestManager::OnClickFlyerCallback() {
  CollectingManager::SendEvent(EventCollectType::休业传单_点击);
  clay::LogInfo("点击传单");
  // The panel runs this callback only on a yes, so opening or cancelling the invitation leaves the
  // saved rest as it is.
  if (PanelControl) PanelControl->ShowPanel(clay::Owned(this, [this] { OutRestSceneCallback(); }));
}

void AscendStarRestManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    // A second loss of focus in a row must not move the out time, or the first part of the absence
    // would be lost.
    if (_isForceOut) return;
    _isForceOut = true;
    _outTime = Now();
    return;
  }
  // Gaining focus without an earlier loss has no out time to measure from.
  if (!_isForceOut) return;
  _isForceOut = false;
  // A clock set back while away counts as no time away.
  int away = int(std::max<int64_t>(Now() - _outTime, 0));
  // With 120 left and 45 seconds away, 75 remain. After 200 seconds away the value is -80, which
  // ForceTimeChange raises to 0, so the rest completes at once.
  _currentTime -= away;
  if (BoardControl && BoardControl->timeControl) BoardControl->timeControl->ForceTimeChange(_currentTime);
}

}  // namespace Pantrovia::Ascend
