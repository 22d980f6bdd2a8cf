/*
 * Opens the world map and decides how it starts. Start sets up the buildings and launches
 * ShowScreenPanel, which shows the panel, frees the airship and calls InitMaterialGuid; that
 * begins a tutorial step or falls back to OnJudgeNormalStar. A tap on the airship runs the handler
 * last passed to BindAirship, so the download's progress is tracked by rebinding: first request,
 * running or queued, ready to play. _isCanClickFly and _isClickGuid block repeated taps, and
 * _isAutoEnterLittlegame settles with the buildings who leads the player away after a download.
 */
#include "game/frontend/map/map_choice_manager.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "ui/math_validation/math_validation.h"

namespace Pantrovia::MapChoice {

using Data::StorageData::PlayerStorageData;

namespace {

// Extra wait in seconds after a mini-game, before the airship reacts and the tutorial is judged.
constexpr float kBackFromLittleGame = 0.4f;

Configs::Character::CharacterSex ChefSex() { return PlayerStorageData::PlayerCharacterData()->Sex; }
bool WesternHasStars() {
  return PlayerStorageData::WesternRestaurantData()->RestaurantLevel > RestaurantLevel::零星;
}
// A return from a mini-game is recognised by this word anywhere in the last scene's name.
bool FromLittleGame() { return PlayerStorageData::LastProjectSceneName().find("副本") != std::string::npos; }

std::string StepNumber(MaterialGuidStep step) { return std::to_string(int(step)); }

}  // namespace

// With multi-touch off, two fingers cannot tap a building and the airship at the same moment.
void MapChoiceManager::OnEnable() { clay::Input::SetMultiTouchEnabled(false); }

void MapChoiceManager::OnDestroy() {
  // The callbacks given to StartDownload capture this manager, so the downloader is told to drop
  // its actions before the singleton is torn down.
  if (auto* downloader = YumbriaDownloader::Instance()) downloader->RemoveAllAcitons();
  Singleton<MapChoiceManager>::OnDestroy();
}

void MapChoiceManager::AllBuildingsTappable(bool value) {
  if (SceneManager) SceneManager->SetAllBuiildingIsCanClick(value);
}

// The click item holds one action, so binding a handler replaces the one before. The order of the
// calls therefore decides what the next tap does.
void MapChoiceManager::BindAirship(void (MapChoiceManager::*handler)()) {
  if (!LittleGameClickItem) return;
  LittleGameClickItem->SetClickCallback(clay::Owned(this, [this, handler] { (this->*handler)(); }));
}

void MapChoiceManager::Start() {
  // The map opens its own panel after a mini-game; the select screen's carousel is opened only by a
  // return that goes to the select screen, so the flag every return sets is spent here.
  RestaurantCommonData::isClickBackToSelectScene = false;
  RestaurantCommonData::IsLittlegameTest = false;
  // InitMaterialGuid uses this record without a null check, so it is loaded before the routine
  // that leads there starts.
  MaterialGuidData = PlayerStorageData::MaterialGuidData();
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM10);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18005);
  // For a player who has already met the airship it flies in right away. The first meeting is left
  // to OnJudgeNormalStar, which tests the opposite guide flag, so the two do not both bring it in.
  if (WesternHasStars() && PlayerStorageData::IsGetLittlegameClickGuide() && SceneManager) {
    float arrival = SceneManager->SetFlyingShipShowWithFly();
    clay::DelayedCall(this, arrival, [this] { EntranceAtStart(); });
  }
  if (SceneManager) {
    SceneManager->InitSceneBuildingData();
    // Locked after the set-up: a building that takes up a running download calls
    // StartBuildingDownload, which frees all taps, so the reverse order could undo the lock.
    SceneManager->SetAllBuiildingIsCanClick(false);
  }
  StartCoroutine(ShowScreenPanel(), "ShowScreenPanel");
}

clay::Routine MapChoiceManager::ShowScreenPanel() {
  co_await clay::Seconds(0);
  float extra = FromLittleGame() ? kBackFromLittleGame : 0;
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS18007);
  if (StartUIManamer) {
    StartUIManamer->GetObject().SetActive(true);
    StartUIManamer->InitNormalUIData();
  }
  if (extra > 0) co_await clay::Seconds(extra);
  // Raised before InitMaterialGuid, because a tutorial step may lower it again at once.
  _isCanClickFly = true;
  InitMaterialGuid();
}

void MapChoiceManager::InitMaterialGuid() {
  if (!MaterialGuidData->IsInMaterialGuid) {
    OnJudgeNormalStar();
    return;
  }
  auto japanese = PlayerStorageData::JapaneseRestaurantData();
  // A finished building contradicts a running tutorial, so the error is logged and the map starts
  // normally.
  if (japanese->BuildingState == BuildingState::已解锁) {
    clay::LogError("当前数据存储出错！！！{}", StepNumber(MaterialGuidData->GuidStep));
    OnJudgeNormalStar();
    return;
  }
  // Is there enough in hand to finish the building? With a target of 50 and 30 poured, 20 are
  // needed, and exactly 20 is enough. The guide then jumps to the unlocking step, with the airship
  // closed to taps.
  if (PlayerStorageData::MaterialCount() >=
      RestaurantCommonData::TarggetJapanMatCount - japanese->MaterialCount) {
    _isCanClickFly = false;
    MaterialGuidData->GuidStep = MaterialGuidStep::日式餐厅解锁引导;
    PlayerStorageData::SetMaterialGuidData(MaterialGuidData);
    if (SceneManager) SceneManager->SetGuidStart(MaterialGuidStep::日式餐厅解锁引导);
    return;
  }
  MaterialGuidStep step = MaterialGuidData->GuidStep;
  // There is not enough to finish, but the first pour is still to come. Both early steps are
  // stored as the second one, so the guide resumes there if the map is left and opened again.
  if (step == MaterialGuidStep::开始建设材料引导 || step == MaterialGuidStep::日式第一次材料消耗引导) {
    MaterialGuidData->GuidStep = MaterialGuidStep::日式第一次材料消耗引导;
    PlayerStorageData::SetMaterialGuidData(MaterialGuidData);
    // The airship flies in as part of the scene but stays closed, leaving the building as the
    // thing to tap.
    if (SceneManager) SceneManager->SetFlyingShipShowWithFly();
    _isCanClickFly = false;
    if (SceneManager) SceneManager->SetGuidStart(MaterialGuidStep::日式第一次材料消耗引导);
    return;
  }
  clay::LogError("特殊情况未设定{}", StepNumber(step));
  // An unexpected step is logged, and the normal start still runs, so the map is not left without
  // one.
  OnJudgeNormalStar();
}

void MapChoiceManager::OnJudgeNormalStar() {
  if (SceneManager) SceneManager->SetNormalStart(clay::Owned(this, [this] { AutoShowLittlegameEnter(); }));
  // The airship's first appearance needs a Western restaurant with at least one star. Its tap
  // leads to a download, so without a network it comes in with no spotlight or voice.
  if (!PlayerStorageData::IsGetLittlegameClickGuide() && WesternHasStars()) {
    if (clay::Network::Reachability() != clay::Reachability::None)
      SetLittlegameGuid();
    else
      SetLittlegameEnterWithNoGuid();
  }
}

void MapChoiceManager::AutoShowLittlegameEnter() {
  // The panel opens by itself only on a return from a mini-game.
  if (!FromLittleGame()) return;
  _isCanClickFly = false;
  if (StartUIManamer) StartUIManamer->InitDataAndShow(true);
}

void MapChoiceManager::InitVerificationData() {
  // Buildings and airship both call this before a download, and the set-up is done once. If the
  // gate is missing the flag stays down, so a later call tries again.
  if (_isInitVerication) return;
  auto* gate = Tovaro::Orn::MathValidation::Ins();
  if (!gate) return;
  _isInitVerication = true;
  // The reference is kept in the function and tested when it runs, which may be long after this
  // set-up.
  clay::Ref<Tovaro::Orn::MathValidation> held(gate);
  Verification = [held](std::function<void()> success, std::function<void()> failed) {
    if (held) held->Show(std::move(success), std::move(failed));
  };
  gate->InitTitle(Tovaro::Orn::ValidationType::下载);
}

// ---- the airship's entrance ----

void MapChoiceManager::EntranceAtStart() {
  auto* downloader = YumbriaDownloader::Instance();
  // Without a downloader no handler is bound here.
  if (!downloader) return;
  if (downloader->IsDownSuccess(DownloadItemType::小游戏)) {
    BindAirship(&MapChoiceManager::OnClickLittleGameItemNormal);
    return;
  }
  bool current = downloader->GetCurrentDownloadType() == DownloadItemType::小游戏;
  bool waiting = downloader->GetWaitDownloadType() == DownloadItemType::小游戏;
  if (current || waiting) {
    if (littlegameDownLoadControl) {
      if (current)
        littlegameDownLoadControl->InitDownloadingState();
      else
        littlegameDownLoadControl->InitWaitDownloadingState();
    }
    // Bound before the download is taken up, because the callbacks passed there bind handlers of
    // their own; the other way round, this line could overwrite a newer one.
    BindAirship(&MapChoiceManager::OnClickLittlegameItemInDownloading);
    StartLittlegameDownLoad();
    return;
  }
  if (littlegameDownLoadControl) littlegameDownLoadControl->InitUndownloadState();
  BindAirship(&MapChoiceManager::OnClickLittlegameItemInGuid);
}

void MapChoiceManager::OnClickLittleGameItemNormal() {
  // The flag is lowered as the panel opens, so further taps do nothing until it is raised again.
  if (!_isCanClickFly) return;
  _isCanClickFly = false;
  clay::LogInfo("点击小飞艇,进入副本");
  if (StartUIManamer) StartUIManamer->InitDataAndShow(false);
}

void MapChoiceManager::OnClickLittlegameItemInGuid() {
  // Stays set while the request or download is going on. A refusal, a failed download or a badge
  // that shows neither loading nor waiting clears it.
  if (_isClickGuid) return;
  _isClickGuid = true;
  InitVerificationData();
  // The tap answers the tutorial, so its voice, hand and mask go before anything else happens.
  CharacterSoundControl::StopHumanVoiceLoop();
  if (SceneManager) {
    if (SceneManager->GuidEffect) SceneManager->GuidEffect->GetObject().SetActive(false);
    if (SceneManager->GuidControl) SceneManager->GuidControl->HideMask();
  }
  auto* downloader = YumbriaDownloader::Instance();
  // The package is already there: the buildings are locked, the guide is marked as done, and a
  // staged run on the badge leads to the usual completion.
  if (downloader && downloader->IsDownSuccess(DownloadItemType::小游戏)) {
    AllBuildingsTappable(false);
    PlayerStorageData::SetIsGetLittlegameClickGuide(true);
    if (littlegameDownLoadControl)
      littlegameDownLoadControl->StartFakeDownload(
          clay::Owned(this, [this] { CompleteLittlegameDownload(); }));
    else
      CompleteLittlegameDownload();
    return;
  }
  // Frees the buildings that SetLittlegameGuid locked while the spotlight was on.
  AllBuildingsTappable(true);
  // Only a carrier connection with a verification at hand asks first; any other state goes
  // straight to the downloader.
  if (clay::Network::Reachability() != clay::Reachability::Carrier || !Verification) {
    StartLittlegameDownLoad();
    return;
  }
  clay::LogInfo("进行流量验证");
  if (auto* gate = Tovaro::Orn::MathValidation::Ins()) gate->SetIsCanClickFromOut(false);
  Verification(clay::Owned(this, [this] { StartLittlegameDownLoad(); }), clay::Owned(this, [this] {
                 clay::LogInfo("验证失败啊");
                 AllBuildingsTappable(true);
                 // Without this the airship would ignore the next tap after a refusal.
                 _isClickGuid = false;
               }));
}

void MapChoiceManager::StartLittlegameDownLoad() {
  AllBuildingsTappable(true);
  // Stored as soon as a download is asked for, even if it fails later; from the next visit on,
  // Start brings the airship in without the spotlight.
  PlayerStorageData::SetIsGetLittlegameClickGuide(true);
  auto* downloader = YumbriaDownloader::Instance();
  if (!downloader) return;
  // The callbacks are, in order, progress, completion, the fall back after a failure, and the
  // actual start. The last two rebind the airship, so a tap fits the state of the download.
  bool started =
      downloader->StartDownload(DownloadItemType::小游戏,
                                clay::Owned(this,
                                            [this](float amount) {
                                              if (littlegameDownLoadControl)
                                                littlegameDownLoadControl->FillProgress(amount);
                                            }),
                                clay::Owned(this, [this] { CompleteLittlegameDownload(); }),
                                clay::Owned(this,
                                            [this] {
                                              BindAirship(&MapChoiceManager::OnClickLittlegameItemInGuid);
                                              if (littlegameDownLoadControl)
                                                littlegameDownLoadControl->InitUndownloadState();
                                              _isClickGuid = false;
                                              AllBuildingsTappable(true);
                                            }),
                                clay::Owned(this, [this] {
                                  BindAirship(&MapChoiceManager::OnClickLittlegameItemInDownloading);
                                  if (littlegameDownLoadControl)
                                    littlegameDownLoadControl->InitDownloadingState();
                                }));
  // The request was not started at once, so it is shown as waiting, and taps get the spoken
  // answer.
  if (!started) {
    if (littlegameDownLoadControl) littlegameDownLoadControl->InitWaitDownloadingState();
    BindAirship(&MapChoiceManager::OnClickLittlegameItemInDownloading);
  }
}

void MapChoiceManager::OnClickLittlegameItemInDownloading() {
  DownloadState state =
      littlegameDownLoadControl ? littlegameDownLoadControl->CurrentState : DownloadState::未下载;
  if (state == DownloadState::正在下载 || state == DownloadState::等待下载) {
    AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v03108);
    return;
  }
  // The badge shows neither loading nor waiting, so the request is made again; the flag must go
  // first, or the handler would return at once.
  _isClickGuid = false;
  OnClickLittlegameItemInGuid();
  BindAirship(&MapChoiceManager::OnClickLittlegameItemInGuid);
}

void MapChoiceManager::CompleteLittlegameDownload() {
  if (auto* downloader = YumbriaDownloader::Instance()) downloader->SetPlayComplete(DownloadItemType::小游戏);
  // A building that has claimed the entry keeps it. The mini-game is then ready, but its panel
  // does not open by itself.
  bool buildingEnters = false;
  if (SceneManager)
    for (auto& b : SceneManager->BuildingControls)
      if (b && b->_isAutoEnter) buildingEnters = true;
  _isAutoEnterLittlegame = !buildingEnters;
  if (littlegameDownLoadControl) littlegameDownLoadControl->InitCompleteDownload();
  // From now on the airship opens the panel, also after the child has closed the one that opens by itself.
  BindAirship(&MapChoiceManager::OnClickLittleGameItemNormal);
  if (!_isAutoEnterLittlegame) return;
  AllBuildingsTappable(false);
  if (StartUIManamer) StartUIManamer->isInGuid = true;
  // The panel opens by itself next, so a tap on the airship must not open it a second time.
  _isCanClickFly = false;
  if (StartUIManamer) StartUIManamer->InitDataAndShow(false);
}

// ---- the entrance's first appearance ----

void MapChoiceManager::SetLittlegameGuid() {
  clay::LogInfo("普通 开始进行小游戏点击引导判断");
  // The buildings stay locked until the airship is tapped, which leaves the spotlight's target as
  // the one way on.
  AllBuildingsTappable(false);
  float arrival = SceneManager ? SceneManager->SetFlyingShipShowWithFly() : 0;
  // Voice, mask and handler wait until the airship has arrived, so the hole lies over it and no
  // tap counts during the flight.
  clay::DelayedCall(this, arrival, [this] {
    if (littlegameDownLoadControl) littlegameDownLoadControl->InitUndownloadState();
    CharacterSoundControl::PlayLittlegameGuidClickVoice(ChefSex());
    if (SceneManager && SceneManager->GuidControl) {
      SceneManager->GuidControl->ShowMask(GuidPointType::小游戏);
      // Without the voice and without reading, a hand shows what the spotlight is for.
      SceneManager->PointAtShip();
    }
    BindAirship(&MapChoiceManager::OnClickLittlegameItemInGuid);
  });
}

void MapChoiceManager::SetLittlegameEnterWithNoGuid() {
  clay::LogInfo("无网络 开始进行无引导入场");
  // The buildings are not locked here, since no spotlight asks for a tap. The handler is the same
  // as with the guide, so a later tap can still begin the download.
  float arrival = SceneManager ? SceneManager->SetFlyingShipShowWithFly() : 0;
  clay::DelayedCall(this, arrival, [this] {
    if (littlegameDownLoadControl) littlegameDownLoadControl->InitUndownloadState();
    BindAirship(&MapChoiceManager::OnClickLittlegameItemInGuid);
  });
}

}  // namespace Pantrovia::MapChoice
