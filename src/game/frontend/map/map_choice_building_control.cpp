/*
 * Runs one restaurant on the map, from its saved record to the scene change. InitBuildingData
 * copies the record into the public fields and Init shows the objects for its state; after that,
 * taps from the click item and the badge buttons meet in OnClickItemCallback. That pours material
 * through SetFillProgress, fetches the Japanese package through the download methods, or glides
 * the camera and enters. _isCanClick is the latch between them: a tap closes it, and the path
 * taken decides when it opens again. _isInDownloadState means the package is still needed,
 * _isInDwonloadingState that fetching it has been asked for.
 */
#include "game/frontend/map/map_choice_building_control.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/net/network.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/frontend/map/map_choice_manager.h"
#include "game/littlegame/little_game_start_manager.h"
#include "ui/math_validation/math_validation.h"

namespace Pantrovia::MapChoice {

using Data::StorageData::PlayerStorageData;
namespace Effect = AudioKeys::Effect;

namespace {

constexpr float kBadgeDelay = 0.5f;
// A rest with this little left counts as over.
constexpr int kRestSlack = 10;

// Scene references may be unset, so a missing object is skipped and callers need no check of their
// own.
void Show(const clay::Ref<clay::Object>& o, bool shown = true) {
  if (o) o->SetActive(shown);
}

// The object is switched off and on again, so an effect left active by an earlier pour starts
// afresh; then each particle system found under it is played.
void Burst(const clay::Ref<clay::Object>& o) {
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
  for (auto* p : o->GetComponentsInChildren<clay::ParticleSystem>()) p->Play();
}

Configs::Character::CharacterSex ChefSex() { return PlayerStorageData::PlayerCharacterData()->Sex; }

MapChoiceManager* Map() { return MapChoiceManager::Instance(); }

void AllBuildingsTappable(bool tappable) {
  if (auto* map = Map())
    if (map->SceneManager) map->SceneManager->SetAllBuiildingIsCanClick(tappable);
}

// Sets the flag that MapChoiceManager::OnClickLittleGameItemNormal checks. The airship's two
// download handlers do not read it.
void AirshipTappable(bool tappable) {
  if (auto* map = Map()) map->_isCanClickFly = tappable;
}

}  // namespace

void MapChoiceBuildingControl::OnDestroy() {
  // The actions handed over in StartBuildingDownload capture this control, so the downloader is
  // told to drop its actions when the control goes.
  if (auto* downloader = YumbriaDownloader::Instance()) downloader->RemoveAllAcitons();
}

// ---- showing the building ----

void MapChoiceBuildingControl::InitBuildingData() {
  // The Western restaurant has no package to fetch, so its download flag is cleared here. For the
  // Japanese one the flag keeps its value until Init has asked the downloader.
  if (RestaurantType == Pantrovia::RestaurantType::西式) {
    _restaurantData = PlayerStorageData::WesternRestaurantData();
    _isInDownloadState = false;
  } else {
    _restaurantData = PlayerStorageData::JapaneseRestaurantData();
  }
  // Init and the pouring code work on these copies, not on the record, so they must be filled
  // before Init runs. SetBuildingData later writes the state and the count back.
  BuildingState = _restaurantData->BuildingState;
  RestaurantLevel = _restaurantData->RestaurantLevel;
  _currentCount = _restaurantData->MaterialCount;
  Init();
}

// Binds a badge button to the common tap handler. The old listener is removed first, because
// MatButton is bound again after each partial pour and would otherwise call the handler once per
// binding. An id of 0 means nothing is bound yet.
void MapChoiceBuildingControl::BindButton(const clay::Ref<clay::Button>& button, clay::ListenerId& id) {
  if (!button) return;
  if (id) button->onClick.Remove(id);
  id = button->onClick.Add(clay::Owned(this, [this] { OnClickItemCallback(); }));
}

// Switches on the objects that belong to BuildingState. Nothing is switched off here, so whoever
// changes the state later has to hide the old objects, as SetFillProgress does.
void MapChoiceBuildingControl::Init() {
  if (ClickItem) ClickItem->SetClickCallback(clay::Owned(this, [this] { OnClickItemCallback(); }));
  // The level is used as an index and is cut to the images there are: with three images, level 5
  // gives index 2.
  int level = std::clamp(int(RestaurantLevel), 0, int(BuildingImageObj.size()) - 1);
  switch (BuildingState) {
    case BuildingState::未解锁:
      Show(LockBuildingObj);
      // The badge appears half a second after the plot, and its button is bound in the same step,
      // so it does not react before it can be seen.
      clay::DelayedCall(this, kBadgeDelay, [this] {
        Show(LockObj);
        BindButton(LockButton, _lockListener);
      });
      break;
    case BuildingState::建造中:
      AudioPlayManager::PlayEffectSound(Effect::CTXS18010);
      Show(BuildingObj);
      clay::DelayedCall(this, kBadgeDelay, [this] {
        Show(MatObj);
        InitFillProgress();
        BindButton(MatButton, _matListener);
      });
      break;
    case BuildingState::已解锁:
      Show(UnLockBuildingObj);
      // The Western building has no download state to sort out, so stars and building image simply
      // come up together after the delay.
      if (RestaurantType == Pantrovia::RestaurantType::西式) {
        clay::DelayedCall(this, kBadgeDelay, [this, level] {
          Show(StarObj);
          SetStarState(RestaurantLevel);
          if (level >= 0) Show(BuildingImageObj.at(level));
        });
        break;
      }
      if (level >= 0) Show(BuildingImageObj.at(level));
      // Without a downloader the condition fails and the package counts as present: the stars are
      // shown and a tap enters.
      if (auto* downloader = YumbriaDownloader::Instance();
          downloader && !downloader->IsPlayerDownloadSucceses(DownloadItemType::日式餐厅)) {
        _isInDownloadState = true;
        // The package may already be loading or queued when the map opens. The badge is then put
        // into the matching state before the download is taken up again.
        bool current = downloader->GetCurrentDownloadType() == DownloadItemType::日式餐厅;
        bool waiting = downloader->GetWaitDownloadType() == DownloadItemType::日式餐厅;
        if ((current || waiting) && BuildingDownloadControl) {
          if (current)
            BuildingDownloadControl->InitDownloadingState();
          else
            BuildingDownloadControl->InitWaitDownloadingState();
          // The flag sends further taps to OnClickDownloading. StartBuildingDownload then hands
          // the downloader this control's own callbacks for the download already under way.
          _isInDwonloadingState = true;
          StartBuildingDownload();
        } else if (BuildingDownloadControl) {
          BuildingDownloadControl->InitUndownloadState();
        }
      } else {
        _isInDownloadState = false;
        clay::DelayedCall(this, kBadgeDelay, [this] {
          Show(StarObj);
          SetStarState(RestaurantLevel);
        });
      }
      break;
  }
}

// Greys the stars above the level: at level 3, indices 3 and 4 turn grey, at level 0 all five.
// Stars within the level are left untouched, so a star greyed once does not get its colour back
// here.
void MapChoiceBuildingControl::SetStarState(Pantrovia::RestaurantLevel level) {
  for (int i = 0; i < 5 && i < int(StarImages.size()); ++i)
    if (StarImages[i] && i + 1 > int(level)) StarImages[i]->material = GrayMat;
}

// Replaces TargetCount with the shared rule value before drawing the bar, so a number set in the
// scene does not last. SetFillProgress relies on the value left here.
void MapChoiceBuildingControl::InitFillProgress() {
  TargetCount = RestaurantCommonData::TarggetJapanMatCount;
  // The casts keep the fraction: 20 of 50 gives 0.4, where integer division would give 0.
  if (FillProgress) FillProgress->fillAmount = float(_currentCount) / float(TargetCount);
  if (FillText) FillText->text = std::to_string(_currentCount) + "/" + std::to_string(TargetCount);
}

// ---- a tap ----

void MapChoiceBuildingControl::OnClickItemCallback() {
  // The latch is closed before anything else, so a second tap during an animation does nothing.
  // Each branch below either opens it again itself, leaves that to the landing of the material, or
  // keeps it closed because the scene is about to change.
  if (!_isCanClick) return;
  _isCanClick = false;
  clay::LogInfo("点击建筑");
  switch (BuildingState) {
    case BuildingState::已解锁: {
      if (_isInDownloadState) {
        // The download handlers guard themselves with _isInDwonloadingState, so the latch can open
        // again at once.
        _isCanClick = true;
        if (_isInDwonloadingState)
          OnClickDownloading();
        else
          OnClickBuildingDownLoad();
        return;
      }
      // Once the glide has begun every tap is ignored: a second one would switch scenes twice.
      if (auto callback = _clickCallback) callback();
      AllBuildingsTappable(false);
      AirshipTappable(false);
      if (auto* map = Map())
        if (map->StartUIManamer) map->StartUIManamer->GetObject().SetActive(false);
      GlideAndEnter(0.5f, false, clay::Owned(this, [this] { EnterRestaurant(true); }));
      return;
    }
    case BuildingState::建造中:
      // One unit of material is enough to pour; the site need not be finished in one go.
      if (PlayerStorageData::MaterialCount() > 0) {
        SetFillProgress();
      } else {
        CharacterSoundControl::PlayMatOutNumber(ChefSex(), false);
        _isCanClick = true;
      }
      return;
    case BuildingState::未解锁: {
      // With nothing in hand the plot stays locked: the chef's voice line plays and the latch
      // opens again.
      if (PlayerStorageData::MaterialCount() <= 0) {
        _isCanClick = true;
        CharacterSoundControl::PlayMatOutNumber(ChefSex(), false);
        return;
      }
      Show(LockObj, false);
      if (!MatObj) {
        SetFillProgress();
        return;
      }
      // The scale is set to zero before the bar is shown, otherwise it would appear at its old
      // size before growing.
      MatObj->GetTransform().SetLocalScale(glm::vec3(0));
      Show(MatObj);
      InitFillProgress();
      // The bar grows to 1.2 in 0.3 s, and pouring starts when that ends. The latch stays closed
      // in between.
      clay::Tween::Scale(MatObj->GetTransform(), 1.2f, 0.3f)
          .SetEase(clay::Ease::OutBounce)
          .SetOwner(this)
          .OnComplete(clay::Owned(this, [this] { SetFillProgress(); }));
      return;
    }
  }
}

// ---- pouring material ----

void MapChoiceBuildingControl::SetFillProgress() {
  // Both numbers are taken at the start and captured by the landing step. With a target of 50, 20
  // poured and 40 in hand, 30 are missing: the building is finished and 10 stay in hand. With 25
  // in hand the count rises to 45 and the hand is empty.
  int missing = TargetCount - _currentCount;
  int inHand = PlayerStorageData::MaterialCount();
  // Checked again although the tap handler has done so: from a locked plot this runs only after
  // the bar's animation, and the method is public.
  if (inHand <= 0) {
    _isCanClick = true;
    clay::LogInfo("建设材料不足！");
    CharacterSoundControl::PlayMatOutNumber(ChefSex(), false);
    return;
  }
  auto guide = PlayerStorageData::MaterialGuidData();
  // Only the opening tutorial step is moved on by a pour; a guide at another step keeps its value.
  if (guide->GuidStep == MaterialGuidStep::开始建设材料引导) {
    guide->GuidStep = MaterialGuidStep::材料消耗过;
    PlayerStorageData::SetMaterialGuidData(guide);
  }
  // Set before the icon flies, but stored only when SetBuildingData runs at the landing, together
  // with the new count.
  BuildingState = BuildingState::建造中;
  // Everything the pour changes in stock, count and building happens in this callback, when the
  // icon has landed. Until then the stored material is untouched.
  auto landed = clay::Owned(this, [this, missing, inHand] {
    MapChoiceBuildingControl& b = *this;
    // With _isForceCancleClick set from outside, the landing leaves the latch closed.
    if (!b._isForceCancleClick) b._isCanClick = true;
    // The action is copied before it runs, as it may call RemoveClickCallback or SetClickCallback
    // on this control.
    if (auto callback = b._clickCallback) callback();
    Burst(b.MaterialDoneEffect);
    // Strictly less: material that exactly covers the gap takes the other branch, finishes the
    // building and leaves 0 in hand.
    if (inHand < missing) {
      PlayerStorageData::SetMaterialCount(0);
      b._currentCount += inHand;
      b.InitFillProgress();
      AudioPlayManager::PlayEffectSound(Effect::CTXS18009);
      Burst(b.ToBuildingEffect);
      AudioPlayManager::PlayEffectSound(Effect::CTXS18010);
      // Turns the plot into a building site on the first pour. On later partial pours the same two
      // calls change nothing.
      Show(b.LockBuildingObj, false);
      Show(b.BuildingObj);
      b.BindButton(b.MatButton, b._matListener);
    } else {
      PlayerStorageData::SetMaterialCount(inHand - missing);
      b._currentCount += missing;
      b.InitFillProgress();
      Show(b.LockObj, false);
      Show(b.MatObj, false);
      // BuildingState already reads 建造中 by now, so the plot object still being active is what
      // tells that no site was ever shown.
      if (b.LockBuildingObj && b.LockBuildingObj->ActiveSelf()) {
        // The whole target was poured at once: from the plot straight to the finished building.
        b.BuildingState = BuildingState::已解锁;
        Show(b.LockBuildingObj, false);
        AudioPlayManager::PlayEffectSound(Effect::CTXS18009);
        Burst(b.ToCompleteEffect);
      } else {
        AudioPlayManager::PlayEffectSound(Effect::CTXS18009);
        Burst(b.ToCompleteEffect);
        b.BuildingState = BuildingState::已解锁;
        Show(b.BuildingObj, false);
        Show(b.LockBuildingObj, false);
      }
      Show(b.UnLockBuildingObj);
      // A restaurant just built has no stars yet, so the first image, the one for level 0, is
      // shown.
      if (!b.BuildingImageObj.empty()) Show(b.BuildingImageObj.front());
      b.SetDownStateAfterUnlockBuilding();
    }
    // The counter is read back from storage, so this has to come after SetMaterialCount in either
    // branch.
    if (auto* map = Map())
      if (map->StartUIManamer && map->StartUIManamer->MatCountText)
        map->StartUIManamer->MatCountText->text = std::to_string(PlayerStorageData::MaterialCount());
    // Comes last, because both branches are still changing the state and the count; saved earlier,
    // the record would miss the finished building.
    b.SetBuildingData();
  });
  // Without a landing point the icon flies to the building itself.
  glm::vec3 target = MatIconMoveTarget ? MatIconMoveTarget->Position() : GetTransform().Position();
  auto* map = Map();
  // Without the panel there is no icon to wait for, so the landing runs at once. Skipping it would
  // leave the latch closed and the material unspent.
  if (map && map->StartUIManamer)
    map->StartUIManamer->SetMatIconMove(target, landed);
  else
    landed();
}

void MapChoiceBuildingControl::SetDownStateAfterUnlockBuilding() {
  auto guide = PlayerStorageData::MaterialGuidData();
  // Finishing the building ends the material tutorial, so InitMaterialGuid takes the normal start
  // the next time the map opens.
  if (guide->IsInMaterialGuid) {
    guide->IsInMaterialGuid = false;
    PlayerStorageData::SetMaterialGuidData(guide);
  }
  // Overrides the latch the landing has just opened, so no tap gets through before the download
  // badge is up.
  _isCanClick = false;
  // The control is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures would die with the temporary lambda at the first suspension.
  StartCoroutine(
      [](MapChoiceBuildingControl* self) -> clay::Routine {
        // The routine is this control's own: it ends with it.
        co_await clay::Seconds(kBadgeDelay);
        self->_isInDownloadState = true;
        self->_isCanClick = true;
        if (self->BuildingDownloadControl) self->BuildingDownloadControl->InitUndownloadState();
      }(this),
      "AfterUnlock");
}

void MapChoiceBuildingControl::SetBuildingData() {
  clay::LogInfo("{} {} {}", boost::describe::enum_to_string(RestaurantType, ""),
                boost::describe::enum_to_string(BuildingState, ""), _currentCount);
  // Only the state and the count go back; the star level is not changed by this control.
  _restaurantData->BuildingState = BuildingState;
  _restaurantData->MaterialCount = _currentCount;
  PlayerStorageData::SetRestaurantRecord(RestaurantType, _restaurantData);
}

// ---- entering ----

void MapChoiceBuildingControl::GlideAndEnter(float duration, bool linear, std::function<void()> then) {
  // Without a main camera the glide is skipped but the follow-up still runs, so the restaurant can
  // be entered anyway.
  clay::Camera* camera = clay::Camera::Main();
  if (!camera) {
    if (then) then();
    return;
  }
  auto glide = clay::Tween::Move(camera->GetTransform(), CameraTargetPoint, duration).SetOwner(this);
  // Entering by tap keeps the tween's default easing; the longer glide after a download asks for a
  // linear one.
  if (linear) glide.SetEase(clay::Ease::Linear);
  glide.OnComplete([then] {
    if (then) then();
  });
}

// Closes the map page's analytics event, opens the restaurant's, and loads the scene. A resting
// restaurant leads to its night exterior, otherwise the inside is loaded. After a download
// checkRest is false, so a fresh package opens straight inside.
void MapChoiceBuildingControl::EnterRestaurant(bool checkRest) {
  CollectingManager::SendEventEnd(EventCollectType::模块选择页面);
  bool resting = checkRest && _restaurantData && OnJudgeIsInResting(*_restaurantData);
  if (RestaurantType == Pantrovia::RestaurantType::西式) {
    CollectingManager::SendEvent(EventCollectType::西式餐厅_进入);
    CollectingManager::SendEventBegin(EventCollectType::西餐厅);
    if (resting)
      SceneLoadingManager::LoadScene(ProjectSceneNames::西式餐厅外景夜晚);
    else
      RestaurantCommonData::ChangeSceneToWesternInside();
  } else {
    CollectingManager::SendEvent(EventCollectType::日式餐厅_进入);
    CollectingManager::SendEventBegin(EventCollectType::日料馆);
    if (resting)
      SceneLoadingManager::LoadScene(ProjectSceneNames::日式餐厅外景夜晚);
    else
      RestaurantCommonData::ChangeSceneToJapternInside();
  }
}

bool MapChoiceBuildingControl::OnJudgeIsInResting(const Data::Restaurant::RestaurantData& record) {
  if (!record.IsResting) return false;
  int elapsed =
      GetDeltaTime(Utility::ConvertTimeStampToDataTime(record.StartRestTime), Tovaro::DateTime::Now());
  // With 300 s of rest, 285 s elapsed leaves 15 and it still rests; 290 s leaves 10, which counts
  // as over. An elapsed time of -1 means a later day, and the rest has ended whatever was left.
  return elapsed != -1 && record.TargetRestTime - elapsed > kRestSlack;
}

int MapChoiceBuildingControl::GetDeltaTime(const Tovaro::DateTime& old, const Tovaro::DateTime& now) {
  // Three tests are needed because the day number falls at a month's end: from 31 January 23:59 to
  // 1 February 00:01 the day is smaller, but the month is larger, so the result is -1 after two
  // minutes.
  if (now.Day() > old.Day() || now.Month() > old.Month() || now.Year() > old.Year()) return -1;
  return Utility::ConvertDateTimeStamp(now) - Utility::ConvertDateTimeStamp(old);
}

// ---- the Japanese restaurant's package ----

void MapChoiceBuildingControl::OnClickBuildingDownLoad() {
  // A second request while one is pending ends here. OnClickDownloading clears the flag first when
  // it wants to get past this.
  if (_isInDwonloadingState) {
    clay::LogInfo("处于下载状态===_isInDwonloadingState=true！！返回");
    return;
  }
  auto* map = Map();
  // Must come before the test of map->Verification below, since this call is what fills it.
  if (map) map->InitVerificationData();
  _isInDwonloadingState = true;
  if (RestaurantType == Pantrovia::RestaurantType::西式) {
    clay::LogError("西式出错！！！");
    return;
  }
  auto* downloader = YumbriaDownloader::Instance();
  // The package is already there, so the badge runs through a staged download and ends in the same
  // completion as a real one.
  if (downloader && downloader->IsDownSuccess(DownloadItemType::日式餐厅)) {
    AllBuildingsTappable(false);
    AirshipTappable(false);
    // Set before the staged run starts: a mini-game download finishing meanwhile sees it and does
    // not open its own panel.
    _isAutoEnter = true;
    if (BuildingDownloadControl)
      BuildingDownloadControl->StartFakeDownload(clay::Owned(this, [this] { CompleteBuildingDownload(); }));
    else
      CompleteBuildingDownload();
    return;
  }
  // Only a carrier connection with a verification at hand asks first. Every other case, having no
  // network included, goes straight to the downloader.
  if (clay::Network::Reachability() != clay::Reachability::Carrier || !map || !map->Verification) {
    StartBuildingDownload();
    return;
  }
  // On mobile data a parent agrees first.
  if (auto* gate = Tovaro::Orn::MathValidation::Ins()) gate->SetIsCanClickFromOut(false);
  // Consent goes on to StartBuildingDownload, which frees the taps itself. A refusal has to free
  // them here and clear the flag, or the next tap would not ask again.
  map->Verification(clay::Owned(this, [this] { StartBuildingDownload(); }), clay::Owned(this, [this] {
                      AllBuildingsTappable(true);
                      AirshipTappable(true);
                      _isInDwonloadingState = false;
                    }));
}

void MapChoiceBuildingControl::OnClickDownloading() {
  _isCanClick = true;
  // The badge, not the flag, tells what is really going on; a missing badge counts as not
  // downloaded.
  DownloadState state =
      BuildingDownloadControl ? BuildingDownloadControl->CurrentState : DownloadState::未下载;
  if (state == DownloadState::正在下载 || state == DownloadState::等待下载) {
    AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v03108);
    return;
  }
  clay::LogInfo("{}不存在响应此方法却不在限定状态啊 ！！！保护", boost::describe::enum_to_string(state, ""));
  // Flag and badge disagree, so the request is started anew. The flag has to be cleared first, or
  // OnClickBuildingDownLoad would return at once.
  _isInDwonloadingState = false;
  OnClickBuildingDownLoad();
}

void MapChoiceBuildingControl::StartBuildingDownload() {
  // The download runs in the background, so the other buildings and the airship can be used
  // meanwhile.
  AllBuildingsTappable(true);
  AirshipTappable(true);
  _isCanClick = true;
  auto* downloader = YumbriaDownloader::Instance();
  if (!downloader) return;
  // The callbacks are, in order, progress, completion, a fall back to the undownloaded badge, and
  // the actual start. A false result means the package has to wait its turn, and the badge says
  // so.
  bool started = downloader->StartDownload(DownloadItemType::日式餐厅,
                                           clay::Owned(this,
                                                       [this](float amount) {
                                                         if (BuildingDownloadControl)
                                                           BuildingDownloadControl->FillProgress(amount);
                                                       }),
                                           clay::Owned(this, [this] { CompleteBuildingDownload(); }),
                                           clay::Owned(this,
                                                       [this] {
                                                         _isCanClick = true;
                                                         // Cleared so that the next tap goes to
                                                         // OnClickBuildingDownLoad and tries again.
                                                         _isInDwonloadingState = false;
                                                         if (BuildingDownloadControl)
                                                           BuildingDownloadControl->InitUndownloadState();
                                                       }),
                                           clay::Owned(this, [this] {
                                             _isInDwonloadingState = true;
                                             if (BuildingDownloadControl)
                                               BuildingDownloadControl->InitDownloadingState();
                                           }));
  if (!started && BuildingDownloadControl) BuildingDownloadControl->InitWaitDownloadingState();
}

void MapChoiceBuildingControl::CompleteBuildingDownload() {
  if (auto* downloader = YumbriaDownloader::Instance())
    downloader->SetPlayComplete(DownloadItemType::日式餐厅);
  auto* map = Map();
  // Restaurant and mini-game may both finish loading on this map, but only one may take the player
  // away. If the mini-game has claimed that, _isAutoEnter is not raised here; otherwise this
  // restaurant claims it, and CompleteLittlegameDownload holds back.
  if (!(map && map->_isAutoEnterLittlegame)) _isAutoEnter = true;
  AllBuildingsTappable(false);
  AirshipTappable(false);
  if (BuildingDownloadControl) BuildingDownloadControl->InitCompleteDownload();
  // With both flags down, the next tap on the building enters it instead of asking for the
  // package.
  _isInDwonloadingState = false;
  _isInDownloadState = false;
  // The player stays on the map: the taps locked above are freed and the stars take the place they
  // have on a finished restaurant.
  if (!_isAutoEnter) {
    AllBuildingsTappable(true);
    AirshipTappable(true);
    Show(StarObj);
    SetStarState(RestaurantLevel);
    return;
  }
  if (map && map->StartUIManamer) map->StartUIManamer->GetObject().SetActive(false);
  GlideAndEnter(1, true, clay::Owned(this, [this] {
                  // The voice call returns the delay to wait, so the scene changes after the line
                  // about the new restaurant has had its time.
                  float voice = CharacterSoundControl::PlayUnlockNewRestaurant(RestaurantType, ChefSex());
                  clay::DelayedCall(this, voice, [this] { EnterRestaurant(false); });
                }));
}

}  // namespace Pantrovia::MapChoice
