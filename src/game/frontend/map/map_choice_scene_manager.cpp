/*
 * Runs the tutorial lessons, the idle pointer and the airship's arrival on the map. SetGuidStart
 * arms a building tap, lights the spotlight and starts the voice; the tap lands in
 * OnClickBuildingCallback, which reads the step from the saved record to choose what follows. The
 * lessons, the airship and the idle hint share one pointer, GuidEffect, so Update uses _isInGuid,
 * _idlePointing and _shipPointing to tell who holds it. The scene references are checked for null
 * before use, so a scene lacking some of them still runs.
 */
#include "game/frontend/map/map_choice_scene_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/map/map_choice_manager.h"
#include "game/littlegame/little_game_start_manager.h"

namespace Pantrovia::MapChoice {

using Data::StorageData::PlayerStorageData;

namespace {

constexpr float kVoicePause = 3;
constexpr const char* kVoiceLoop = "GuidVoiceLoop";

// Activation comes before Play, and the particle systems of the children are started too. Hiding
// just deactivates the object.
void Show(const clay::Ref<clay::Object>& o, bool shown = true) {
  if (!o) return;
  o->SetActive(shown);
  if (shown)
    for (auto* p : o->GetComponentsInChildren<clay::ParticleSystem>()) p->Play();
}

Configs::Character::CharacterSex ChefSex() { return PlayerStorageData::PlayerCharacterData()->Sex; }

// Writes the step into the record, saves it and hands the same record to the map manager, so that
// its MaterialGuidData agrees with the save.
void SaveStep(MaterialGuidStep step) {
  auto guide = PlayerStorageData::MaterialGuidData();
  guide->GuidStep = step;
  PlayerStorageData::SetMaterialGuidData(guide);
  if (auto* map = MapChoiceManager::Instance()) map->MaterialGuidData = guide;
}

}  // namespace

void MapChoiceSceneManager::OnDisable() { StopAllCoroutines(); }

void MapChoiceSceneManager::InitSceneBuildingData() {
  for (auto& b : BuildingControls)
    if (b) b->InitBuildingData();
}

void MapChoiceSceneManager::SetAllBuiildingIsCanClick(bool value) {
  for (auto& b : BuildingControls)
    if (b) b->SetIsCanClick(value);
}

void MapChoiceSceneManager::SetNormalStart(std::function<void()> callback) {
  SetAllBuiildingIsCanClick(true);
  if (callback) callback();
}

void MapChoiceSceneManager::Update() {
  if (_shipPointing) FollowShip();
  MapChoiceBuildingControl* western = Building(0);
  // The mini-game panel covers the buildings while it is open: what to touch next is on it.
  auto* panel = LittleGameStartManager::Instance();
  bool panelOpen = panel && panel->EntryPanel && panel->EntryPanel->ActiveInHierarchy();
  // The Western building must be tappable as well, so the idle pointer never starts on a building
  // that would ignore the tap.
  bool quiet = clay::Input::TouchCount() == 0 && !_isInGuid && !(GuidControl && GuidControl->IsShown()) &&
               western && western->_isCanClick && !panelOpen;
  if (!quiet) {
    // A touch or a lesson restarts the full wait: after 4 s idle and one tap, another 5 s must
    // pass.
    _idle = 0;
    // A lesson that has begun meanwhile owns the pointer now; only the idle pointing is taken back.
    bool lesson = _isInGuid || (GuidControl && GuidControl->IsShown());
    if (_idlePointing && !lesson && GuidEffect) GuidEffect->GetObject().SetActive(false);
    _idlePointing = false;
    return;
  }
  _idle += clay::Clock::DeltaTime();
  // A pointer that is already active belongs to a lesson or to the airship and is left where it
  // is.
  if (_idlePointing || _idle < kIdlePointSeconds || !GuidEffect || GuidEffect->GetObject().ActiveSelf())
    return;
  PointAt(0);
  // Read back from the object, because PointAt does nothing when the building has no
  // GuidEffectPoint.
  _idlePointing = GuidEffect->GetObject().ActiveSelf();
}

void MapChoiceSceneManager::PointAtShip() {
  if (!GuidEffect || !GuidControl || !GuidControl->LittlegamePoint) return;
  _shipPointing = true;
  GuidEffect->GetObject().SetActive(true);
  FollowShip();
}

void MapChoiceSceneManager::FollowShip() {
  // Hiding the pointer is what ends the following: the next Update finds it inactive and clears
  // the flag, so whoever hides it needs no extra call.
  _shipPointing =
      GuidEffect && GuidEffect->GetObject().ActiveSelf() && GuidControl && GuidControl->LittlegamePoint;
  if (!_shipPointing) return;
  // The drop is in canvas units and is scaled to world units: with a vertical scale of 0.01, 70
  // becomes 0.7 below the spotlight point.
  GuidEffect->SetPosition(GuidControl->LittlegamePoint->Position() -
                          glm::vec3(0, kShipPointerDrop * GuidEffect->LossyScale().y, 0));
}

void MapChoiceSceneManager::PointAt(int building) {
  MapChoiceBuildingControl* b = Building(building);
  if (!GuidEffect || !b || !b->GuidEffectPoint) return;
  GuidEffect->SetPosition(b->GuidEffectPoint->Position());
  GuidEffect->GetObject().SetActive(true);
}

// Just two steps have a lesson here; for the others both buildings become tappable and nothing is
// shown. In a lesson the Western building is locked first, leaving the Japanese one to tap.
void MapChoiceSceneManager::SetGuidStart(MaterialGuidStep step) {
  MapChoiceBuildingControl* western = Building(0);
  MapChoiceBuildingControl* japanese = Building(1);
  if (step != MaterialGuidStep::日式第一次材料消耗引导 && step != MaterialGuidStep::日式餐厅解锁引导) {
    if (western) western->SetIsCanClick(true);
    if (japanese) japanese->SetIsCanClick(true);
    return;
  }
  if (western) western->SetIsCanClick(false);
  PointAt(1);
  if (japanese) {
    japanese->SetIsCanClick(true);
    japanese->SetClickCallback(clay::Owned(this, [this] { OnClickBuildingCallback(); }));
    // The first pouring keeps the building untappable afterwards: the tutorial goes on elsewhere.
    if (step == MaterialGuidStep::日式第一次材料消耗引导) japanese->_isForceCancleClick = true;
  }
  if (GuidControl) GuidControl->ShowMask(GuidPointType::日式);
  _isInGuid = true;
  // The first playing happens here, and its length is the loop's opening wait, so the repeat does
  // not talk over it.
  float length = CharacterSoundControl::PlayStarMaterialGuid(ChefSex(), step);
  LoopVoice(length, {}, step);
}

// Stops the running loop before starting the next, so two voices never repeat side by side.
void MapChoiceSceneManager::LoopVoice(float seconds, std::function<void()> callback, MaterialGuidStep step) {
  _voiceLoop.Stop();
  _voiceLoop = StartCoroutine(VoiceLoop(seconds, std::move(callback), step), kVoiceLoop);
}

// The callback runs once, when the voice already playing has ended, and the repeats follow. With a
// 4 s voice the callback and the first repeat come at 4 s, the next repeat at 11 s (4 + 4 + 3).
clay::Routine MapChoiceSceneManager::VoiceLoop(float seconds, std::function<void()> callback,
                                               MaterialGuidStep step) {
  co_await clay::Seconds(seconds);
  if (callback) callback();
  while (true) {
    float length = CharacterSoundControl::PlayStarMaterialGuid(ChefSex(), step);
    co_await clay::Seconds(length + kVoicePause);
  }
}

// Does nothing outside a lesson, so it cannot take away the idle pointer.
void MapChoiceSceneManager::HideGuid() {
  if (!_isInGuid) return;
  if (GuidEffect) GuidEffect->GetObject().SetActive(false);
  if (GuidControl) GuidControl->HideMask();
  _isInGuid = false;
}

void MapChoiceSceneManager::OnClickBuildingCallback() {
  // The tap callbacks are dropped before the step is handled; a case that needs another tap binds
  // it again, as the Western building does below.
  for (auto& b : BuildingControls)
    if (b) b->RemoveClickCallback();
  _voiceLoop.Stop();
  auto guide = PlayerStorageData::MaterialGuidData();
  MapChoiceBuildingControl* japanese = Building(1);
  switch (guide->GuidStep) {
    case MaterialGuidStep::日式第一次材料消耗引导: {
      if (japanese) japanese->SetIsCanClick(false);
      // Saved before the delay, so the next building tap reads this step and goes to the second
      // case.
      SaveStep(MaterialGuidStep::日式第一次材料消耗完成);
      // Keeps the lesson open through the one-second delay; otherwise Update could count idle time
      // while the pointer is hidden.
      _isInGuid = true;
      if (GuidEffect) GuidEffect->GetObject().SetActive(false);
      clay::DelayedCall(this, 1, [this] {
        // With the network check passed, the spotlight moves to the airship and the map manager
        // takes over. Otherwise the lesson leads back to the Western building, once the voice has
        // finished.
        if (RestaurantCommonData::CheckNetwork()) {
          if (GuidControl)
            GuidControl->ShowMaskDomove(GuidPointType::小游戏, [] {
              if (auto* map = MapChoiceManager::Instance()) map->SetLittlegameGuid();
            });
          return;
        }
        float length =
            CharacterSoundControl::PlayStarMaterialGuid(ChefSex(), MaterialGuidStep::日式第一次材料消耗完成);
        LoopVoice(
            length,
            clay::Owned(this,
                        [this] {
                          // Runs after the spotlight has moved, or at once without a GuidControl,
                          // so the Western building becomes tappable together with its pointer.
                          auto lead = clay::Owned(this, [this] {
                            if (auto* w = Building(0)) {
                              w->SetClickCallback(clay::Owned(this, [this] { OnClickBuildingCallback(); }));
                              w->SetIsCanClick(true);
                            }
                            PointAt(0);
                          });
                          if (GuidControl)
                            GuidControl->ShowMaskDomove(GuidPointType::西式, lead);
                          else
                            lead();
                        }),
            MaterialGuidStep::日式第一次材料消耗完成);
      });
      break;
    }
    case MaterialGuidStep::日式第一次材料消耗完成:
      HideGuid();
      SaveStep(MaterialGuidStep::第一次消耗完成点击西式完成);
      break;
    case MaterialGuidStep::日式餐厅解锁引导: {
      HideGuid();
      clay::LogError("日式解锁引导_点击");
      CollectingManager::SendEvent(EventCollectType::日式解锁引导_点击);
      // The last lesson changes the record directly; the save after the switch stores it.
      guide->GuidStep = MaterialGuidStep::结束;
      guide->IsInMaterialGuid = false;
      SetAllBuiildingIsCanClick(true);
      if (auto* map = MapChoiceManager::Instance()) map->SetIsCanClickFly(true);
      break;
    }
    default:
      break;
  }
  // The one shared record, saved once more as it stands now.
  PlayerStorageData::SetMaterialGuidData(guide);
  if (auto* map = MapChoiceManager::Instance()) map->MaterialGuidData = guide;
}

// Uses the animator if there is one, else the path if it has at least two nodes, else a straight
// glide. The caller gets the same 2.833 s for each, and 0 on a repeated call, which starts
// nothing.
float MapChoiceSceneManager::SetFlyingShipShowWithFly() {
  if (_isFlyingShipShow) return 0;
  _isFlyingShipShow = true;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18006);
  if (ShipTrans) ShipTrans->GetObject().SetActive(true);
  if (FlyingShipAnima) {
    FlyingShipAnima->SetTrigger("出现");
  } else if (ShipTrans && ArrivalPath && ArrivalPath->NodeCount() >= 2) {
    // Without its own animation the airship sails in along its path, slowing as it comes to its place.
    ShipTrans->SetPosition(ArrivalPath->GetVectorLinearMode(0));
    FollowPath(this, ArrivalPath, ShipTrans, kShipArrival).SetEase(clay::Ease::OutCubic).SetOwner(this);
  } else if (ShipTrans) {
    // Or, without a path, it glides in from over the sea on the right.
    glm::vec3 home = ShipTrans->LocalPosition();
    // The resting place is remembered before the airship is moved out: a home of (1, 0, 0) starts
    // at (-8, 2, 2) and glides back.
    ShipTrans->SetLocalPosition(home + kArrivalFrom);
    clay::Tween::LocalMove(*ShipTrans, home, kShipArrival).SetEase(clay::Ease::OutCubic);
  }
  Show(ShipMoveEffect);
  clay::DelayedCall(this, kShipArrival, [this] {
    for (auto& e : BackEffect) Show(e, false);
    // The animator is switched off before SetShipFlow begins to move the airship by tween.
    if (FlyingShipAnima) FlyingShipAnima->SetEnabled(false);
    Show(LittlegameSowEffect);
    SetShipFlow();
  });
  return kShipArrival;
}

// Shows the airship in place with no flight, hence no seconds to wait.
float MapChoiceSceneManager::SetFlyingShipShowWithNormal() {
  if (FlyingShipAnima) FlyingShipAnima->SetTrigger("待机");
  if (ShipTrans) ShipTrans->GetObject().SetActive(true);
  Show(LittlegameSowEffect);
  return 0;
}

// Sinks 0.03 and rises again, one second each way, without end. The offset is relative to where
// the airship stands at the call, so the arrival must have finished.
void MapChoiceSceneManager::SetShipFlow() {
  if (!ShipTrans) return;
  clay::Tween::LocalMoveY(*ShipTrans, -0.03f, 1)
      .SetRelative()
      .SetEase(clay::Ease::InOutQuad)
      .SetLoops(-1, clay::LoopType::Yoyo);
}

}  // namespace Pantrovia::MapChoice
