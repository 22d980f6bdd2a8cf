/*
 * Plays the end of a restaurant day, from the first closing words to loading the scene outside.
 * StartSettlement picks the course by star level; the usual one is the Presentation coroutine,
 * which shows the cleaning and customer bars and counts the full ones. OnSettlementCallback
 * compares that count with the target: a match leads through StarRise and MedalFlight, anything
 * else through NightClose, and both end in ChangeScene. Steps are paced by the lengths that the
 * voice calls return. The star level is a shared field that changes midway, in StarRise, so later
 * steps see the new level.
 */
#include "game/restaurant/settlement/settlement_manager.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "framework/core/time/date_time.h"
#include "game/clean/cleaner_split_screen_control.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/progression/rest/ascend_star_rest_manager.h"
#include "game/progression/restaurant_record.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;
using Sound = CharacterSoundControl;

namespace {
constexpr int kUILayer = 5;
// How far in front of the canvas the flying medal stands, in the medal's own units: more than its
// disc's radius (.4), which is as far as any of it reaches from the middle as it spins.
constexpr float kMedalDepth = .5f;
// The stage stands 300 units below the origin and 200 along z. Its camera sees no further than 10
// units, so it films only what is near the stage.
constexpr glm::vec3 kStageAt{0, -300, 200};
constexpr int kStagePixels = 440;
constexpr const char* kStarRise = AudioKeys::Effect::CTXS13037;
constexpr const char* kMedalLands = AudioKeys::Effect::CTXS13038;
}  // namespace

// Builds the small filmed stage for the presenter. Without a PresenterView nothing is made, and if
// CharacterShowPoint is unset too, Presentation runs with no presenter.
void SettlementManager::Awake() {
  if (!PresenterView) return;
  // Under a canvas a model would be drawn as a widget; on a stage of its own it is filmed like a scene.
  clay::Object* stage = clay::Object::Create("PresenterStage");
  stage->GetTransform().SetPosition(kStageAt);
  clay::Object* point = clay::Object::Create("ChefPoint", stage);
  point->GetTransform().SetLocalEulerAngles({0, 10, 0});
  // A show point already set is kept; the one made here only fills the gap.
  if (!CharacterShowPoint) CharacterShowPoint = &point->GetTransform();
  clay::Object* eye = clay::Object::Create("Camera", stage);
  // The camera stands 3.6 units in front on +z and is turned 180 degrees to look back at the chef.
  // With a 24 degree view on a square target it covers about 2 × 3.6 × tan 12° = 1.53 units at
  // that distance, so moving it or changing the angle alters how much of the figure fits.
  eye->GetTransform().SetLocalPosition({0, .8f, 3.6f});
  eye->GetTransform().SetLocalEulerAngles({3, 180, 0});
  auto* camera = eye->AddComponent<clay::Camera>();
  camera->fieldOfView = 24;
  camera->nearClip = .5f;
  camera->farClip = 10;
  camera->depth = -5;
  // The background's alpha is 0, so the picture is clear around the figure instead of showing a
  // white square.
  camera->background = glm::vec4(1, 1, 1, 0);
  auto target = clay::render::RenderTexture::Create(kStagePixels, kStagePixels, true);
  camera->targetTexture = target;
  camera->shownOnly = true;
  PresenterView->texture = target;
  // Shown through a material of its own, as the cleaning tiles show theirs.
  auto material = std::make_shared<clay::render::Material>(clay::render::shader::kUnlit);
  material->SetTexture("_MainTex", target);
  PresenterView->material = material;
  _stage = stage;
}

// The stage is created without a parent, so it would not go away with this object. Destroying its
// root takes the show point and camera made under it along.
void SettlementManager::OnDestroy() {
  if (_stage) clay::Object::Destroy(_stage.Get());
}

// The stage name marks progress. A usual run goes 开始, 展示, 星星, then 升星 or 歇业, then 离开; at five
// stars it goes from 开始 straight to 离开.
void SettlementManager::SetStage(const char* stage) {
  _stageName = stage;
  clay::LogInfo("结算: {}", stage);
}

Configs::Character::CharacterSex SettlementManager::Sex() const {
  return PlayerStorageData::PlayerCharacterData()->Sex;
}

// Fetched anew at each use, since the callers are coroutines and delayed calls with long waits
// between uses. Null means there is no day or no chef, and the callers then skip the gesture.
Character::CharacterControl* SettlementManager::SceneChef() const {
  auto* day = RestaurantManager::Instance();
  return day ? day->CharacterControl.Get() : nullptr;
}

void SettlementManager::StartSettlement(bool isForceEnd) {
  SetStage("开始");
  AudioPlayManager::PlayBackGround(kMusic);
  _isForceEnd = isForceEnd;
  if (auto* cam = RestaurantCameraControl::Instance()) cam->OnChangeToCountCamera();
  if (auto* bar = EconomyManager::Instance()) bar->HideEconomy(true);
  auto* day = RestaurantManager::Instance();
  if (day) {
    _restaurantType = day->RestaurantType;
    _currentRestaurantLevel = day->RestaurantLevel;
  }
  int dayCount = day && day->RestaurantData ? day->RestaurantData->DayCount : 0;
  CollectingManager::SendEvent(EventCollectType::餐厅单天营业结算,
                               CollectingManager::GetRestaurantLabel1(_restaurantType) +
                                   CollectingManager::GetRestaurantLevelLabel1(_currentRestaurantLevel),
                               std::to_string(dayCount));
  // Gives both bars their standing from the day's record before the presentation begins; without a
  // record they are left as they are.
  if (day && day->RestaurantData)
    for (auto* bar : {CustomerProgressCtrl.Get(), ClearningProgressCtrl.Get()})
      if (bar) bar->ShowStanding(*day->RestaurantData, _currentRestaurantLevel);
  // At zero stars the target is set to 2, so both bars must be full to rise. Levels one to four
  // keep the target the field already holds. At five stars there is no presentation and no star
  // check, just the closing words.
  if (_currentRestaurantLevel == RestaurantLevel::零星) {
    _currentTarget = 2;
    ShowUI();
  } else if (_currentRestaurantLevel == RestaurantLevel::五星) {
    PlayNormalEnd();
  } else {
    ShowUI();
  }
  // Set after the coroutine is started, which is in time because Presentation reads it only for
  // the camera push near its end, after its waits.
  _endCameraMoveDeltaZ = RestaurantProfile::Of(_restaurantType).SettlementCameraPushZ;
}

void SettlementManager::ShowUI() { StartCoroutine(Presentation(), "Presentation"); }

// Runs as a coroutine. The voice calls start a line and return its length, and waiting for that
// length keeps the next pose or camera change from cutting the line short.
clay::Routine SettlementManager::Presentation() {
  SetStage("展示");
  auto sex = Sex();
  auto* day = RestaurantManager::Instance();
  auto* cam = RestaurantCameraControl::Instance();

  // The presenter: a copy of the player's chef standing on the panel.
  if (auto tpl = ResourcesLoader::LoadCharacter(sex); tpl && CharacterShowPoint) {
    clay::Object* chef = Utility::InstantiateGO(tpl.get(), CharacterShowPoint.Get(), true, false);
    _presenter = chef->GetComponent<Character::CharacterControl>();
    if (_presenter) {
      _presenter->Init(PlayerStorageData::PlayerCharacterData(), false);
      RestaurantProfile::Of(_restaurantType).DressChef(*_presenter);
    }
    chef->GetTransform().SetLocalPosition(glm::vec3(0));
    chef->GetTransform().SetLocalEulerAngles(glm::vec3(0));
    Utility::ChangeLayer(chef, 0, true);  // filmed by the stage's camera, not drawn among the widgets
    // The copy stays hidden while the chef in the scene speaks the opening words. Then the two are
    // swapped, and swapped back once both bars are done.
    chef->SetActive(false);
  }
  if (auto* chef = SceneChef()) chef->PlaySpeakHappy();
  co_await clay::Seconds(Sound::PlaySettlementEnd(sex, _isForceEnd));

  if (auto* chef = SceneChef()) {
    chef->PlayIdle();
    chef->GetObject().SetActive(false);
  }
  if (day && day->OrderCustomerManager)
    if (auto* waiter = day->OrderCustomerManager->Waiter()) waiter->GetObject().SetActive(false);
  if (day && day->DecoratePosControl) day->DecoratePosControl->GetObject().SetActive(false);
  if (_presenter) {
    _presenter->GetObject().SetActive(true);
    _presenter->PlayIdle();
  }
  // Only the Western restaurant changes its window material for the cleaning view. It is put back
  // when the customers' turn starts, so the two calls must stay paired.
  bool western = _restaurantType == RestaurantType::西式;
  if (western && day) day->ChangeWindowMat();
  if (CleanSettlementPanel) CleanSettlementPanel->Show(kCleanTasks, day ? day->FinishCleanCount : 0);
  if (cam) cam->OnChangeToSettlementCamera("打扫展示区域");

  // The cleaning bar, then the customers' bar: each shown large, commented on, put away.
  for (auto [bar, clean] :
       {std::pair{ClearningProgressCtrl.Get(), true}, {CustomerProgressCtrl.Get(), false}}) {
    // The change over to the customers' view comes before the test for a missing bar, so the
    // window, the cleaning panel, the show area and the camera are switched even when there is no
    // customers' bar to show.
    if (!clean) {
      if (western && day) day->ReturnWindowMat();
      if (ClearningProgressCtrl) ClearningProgressCtrl->SetNormanHide();
      if (CleanSettlementPanel) CleanSettlementPanel->Hide();
      if (day && day->OrderCustomerManager && day->OrderCustomerManager->CustomerShowPointAll)
        day->OrderCustomerManager->CustomerShowPointAll->GetObject().SetActive(true);
      if (cam) cam->OnChangeToSettlementCamera("客人展示区域");
    }
    // A missing bar gets no comment from the presenter and adds nothing to the count of full bars.
    if (!bar) continue;
    // The customers' bar waits out of sight while the cleaning's is shown large just below its row,
    // and comes back as its own turn begins.
    if (clean && CustomerProgressCtrl) CustomerProgressCtrl->GetObject().SetActive(false);
    bar->GetObject().SetActive(true);
    bool full = false, added = false;
    // Show returns how long its display takes and reports through the two flags whether the bar is
    // full and whether it gained anything. They start as false for each bar, so nothing carries
    // over from the cleaning turn.
    co_await clay::Seconds(bar->Show(ProgreeeShowPoint.Get(), full, added));
    if (_presenter) _presenter->PlaySpeakHappy();
    // A full bar raises the count and an unfilled one is remembered. With cleaning full and
    // customers not, the count is 1 and the customers' bar is kept. If both fall short the later
    // one replaces the earlier, but NightClose uses it only when exactly one is missing.
    if (full)
      ++_CompleteCount;
    else
      _tempSettlementProgressControl = bar;
    co_await clay::Seconds(clean ? Sound::PlaySettlementClean(sex, added)
                                 : Sound::PlaySettlementCustomer(sex, added));
    if (_presenter) _presenter->PlayIdle();
    co_await clay::Seconds(.5f);
  }

  if (CustomerProgressCtrl) CustomerProgressCtrl->SetNormanHide();
  if (day && day->OrderCustomerManager && day->OrderCustomerManager->CustomerShowPointAll)
    day->OrderCustomerManager->CustomerShowPointAll->GetObject().SetActive(false);
  if (_presenter) _presenter->GetObject().SetActive(false);
  if (auto* chef = SceneChef()) chef->GetObject().SetActive(true);
  if (cam) {
    cam->OnChangeToCountCamera();
    // The move is relative, so the profile's value is a distance from the count camera's place and
    // not a position.
    clay::Tween::LocalMoveZ(cam->GetObject().GetTransform(), _endCameraMoveDeltaZ, .5f).SetRelative();
  }
  co_await clay::Seconds(.5f);
  if (CustomerProgressCtrl) CustomerProgressCtrl->SetNormalEndShow();
  if (ClearningProgressCtrl) ClearningProgressCtrl->SetNormalEndShow();
  co_await clay::Seconds(.3f);
  SetStage("星星");
  // Without a StarControl the result is decided at once, so the day still reaches one of its
  // endings.
  if (StarControl)
    StarControl->ShowStar(_currentRestaurantLevel, clay::Owned(this, [this] { OnSettlementCallback(); }));
  else
    OnSettlementCallback();
}

void SettlementManager::OnSettlementCallback() {
  clay::LogInfo("结算完成！");
  // The test is for equality. With a target of 2, a count of 1 closes for the night and a count of
  // 2 goes on to the star.
  if (_CompleteCount != _currentTarget) {
    StartCoroutine(NightClose(), "NightClose");
    return;
  }
  AudioPlayManager::PlayEffectSound(kStarRise);
  clay::LogInfo("进行升星表现");
  // Each bar swells to 1.2 and shrinks back, .3 seconds each way, then adds one to _tempCount.
  // With a target of 2 the first bar to finish makes it 1 and the second makes it 2, which starts
  // StarRise. A missing bar is counted at once, since no tween will report for it.
  for (auto* bar : {ClearningProgressCtrl.Get(), CustomerProgressCtrl.Get()}) {
    if (!bar) {
      ++_tempCount;
      continue;
    }
    clay::Ref<SettlementProgressControl> b(bar);
    clay::Transform& t = bar->GetObject().GetTransform();
    clay::Tween::Scale(t, 1.2f, .3f).SetOwner(this).OnComplete([this, b] {
      if (!b) return;
      clay::Tween::Scale(b->GetObject().GetTransform(), 1, .3f).SetOwner(this).OnComplete([this, b] {
        if (b && b->ShowEffect) b->ShowEffect->SetActive(true);
        if (++_tempCount == _currentTarget) StarRise();
      });
    });
  }
  // Covers the case where the missing bars alone reach the target, so that no tween's end is left
  // to start the rise.
  if (_tempCount == _currentTarget) StarRise();
}

// Flies the star to its slot and then books the new level. The booking sits in afterFlight, so it
// can run at the flight's end or directly when there is nothing to fly.
void SettlementManager::StarRise() {
  SetStage("升星");
  auto afterFlight = [this] {
    // The flown star hands over to the lit one in its slot.
    if (StarMoveEffect) StarMoveEffect->SetActive(false);
    auto* day = RestaurantManager::Instance();
    auto record = day ? day->RestaurantData : nullptr;
    // Read before the level goes up, so the event further down reports the days as they stood at
    // the level just finished.
    int daysAtLevel = record ? record->CurrentLevelDayCount : 0;
    // The star, its medal, the Japanese plot's material and the end of the lessons reach the disk in one
    // save: a game closed between them came back to the second lesson day with its star already earned,
    // played that day again and earned a second star for it.
    std::optional<Data::StorageData::StorageDataTool::SaveHold> oneSave(std::in_place);
    RestaurantCommonData::AddRestaurantLevel();
    // The level is read back after the rise, and the record's value wins over the day's when both
    // exist. From here on the field holds the new level, which the medal, the closing voice and
    // ChangeScene depend on.
    if (day) _currentRestaurantLevel = day->RestaurantLevel;
    if (record) _currentRestaurantLevel = record->RestaurantLevel;

    // A Western restaurant's first star brings the building material for the Japanese one.
    auto japanese = PlayerStorageData::JapaneseRestaurantData();
    // The level is already the new one here, so 一星 means the first star has just been earned.
    // Material in hand and material already put into the Japanese plot are added up, and a sum at
    // or above the target gives nothing. Otherwise the count in hand is set to the target, not
    // increased by it.
    if (_restaurantType == RestaurantType::西式 && record &&
        japanese->BuildingState != BuildingState::已解锁 &&
        PlayerStorageData::MaterialCount() + japanese->MaterialCount <
            RestaurantCommonData::TarggetJapanMatCount &&
        _currentRestaurantLevel == RestaurantLevel::一星) {
      record->TempAddMaterialCount = RestaurantCommonData::TarggetJapanMatCount;
      if (day) day->SaveData(false);
      PlayerStorageData::SetMaterialCount(RestaurantCommonData::TarggetJapanMatCount);
    }
    if (day) day->SendCollection("结算完成");
    if (_restaurantType == RestaurantType::西式 || _restaurantType == RestaurantType::日式) {
      CollectingManager::SendEvent(
          _restaurantType == RestaurantType::西式 ? EventCollectType::西餐升级所需天数
                                                  : EventCollectType::日式升级所需天数,
          CollectingManager::GetRestaurantLevelLabel1(_currentRestaurantLevel), std::to_string(daysAtLevel));
      if (_restaurantType == RestaurantType::西式 && _currentRestaurantLevel == RestaurantLevel::二星)
        PlayerStorageData::SetIsNeedToGuidInLevel2(true);
    }
    auto guide = PlayerStorageData::RestaurantProgressGuidData();
    // Only a guide standing at the second day's step is ended; other steps are left alone. It has
    // to stay before the hold is released to be part of the same save.
    if (guide->GuidStep == RestaurantGuidStep::第二天引导) {
      guide->GuidStep = RestaurantGuidStep::结束引导;
      guide->IsInProgressGuid = false;
      PlayerStorageData::SetRestaurantProgressGuidData(guide);
    }
    // The hold lives in an optional so that it can be ended here, before the effects start, and
    // not at the end of the function.
    oneSave.reset();
    if (StarControl) StarControl->ShowStarEffect();
    clay::DelayedCall(this, 0, [this] { StartCoroutine(MedalFlight(), "MedalFlight"); });
  };
  // With no star to fly or no slot to fly to, only the flight is dropped; the level still rises
  // and the medal still follows.
  if (!StarMoveEffect || !StarControl) {
    afterFlight();
    return;
  }
  // The level has not been raised yet at this point, so this sets the starting place for the
  // flight of the very first star.
  if (_currentRestaurantLevel == RestaurantLevel::零星)
    if (auto* rect = StarMoveEffect->GetComponent<clay::RectTransform>())
      rect->SetAnchoredPosition({300, 500});
  StarMoveEffect->SetActive(true);
  clay::Tween::Move(StarMoveEffect->GetTransform(), StarControl->OnGetAddStarPos(), 1)
      .SetOwner(this)
      .OnComplete(afterFlight);
}

// Takes the new level's medal out of the room, shows it large over the panel, then flies it to its
// place in the room and leaves the scene. A missing medal, effect or move point skips its own
// part, while the voice lines and the exit still run.
clay::Routine SettlementManager::MedalFlight() {
  auto sex = Sex();
  auto* scene = DecorateSceneManager::Instance();
  clay::Object* medal = scene ? scene->OnChangeMedal(_currentRestaurantLevel) : nullptr;
  auto* cam = RestaurantCameraControl::Instance();
  clay::Camera* main = cam && cam->MainCamera ? cam->MainCamera.Get() : clay::Camera::Main();
  clay::Camera* ui = cam ? cam->UICamera.Get() : nullptr;
  glm::vec3 landing(0);
  // Finds where the medal's place in the room appears on screen and turns that into a point for
  // the UI camera. It must happen before the medal is moved under the canvas, because its position
  // then no longer tells where it hangs.
  if (medal && main && ui) {
    glm::vec3 screen = main->WorldToScreenPoint(medal->GetTransform().Position());
    landing = ui->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
  }
  if (medal && MedalMovePoint) {
    Utility::ChangeLayer(medal, kUILayer, true);
    medal->SetParent(&MedalMovePoint->GetObject(), false);
    // Shown large and spinning, the medal is hundreds of canvas units deep: it stands in front of the
    // canvas by more than its own radius, so no turn takes any of it behind what the canvas drew before
    // (the mask, the stars), and the UI camera sees that far in front of it.
    medal->GetTransform().SetLocalPosition({0, 0, -kMedalDepth});
    // The medal models face the room (+z); the UI camera looks the other way.
    medal->GetTransform().SetLocalEulerAngles({0, 180, 0});
    // With the medal's own scale at 1 its size comes from the move point, which goes from 200 to
    // 1500 and lands at 850, each times MedalScale.
    medal->GetTransform().SetLocalScale(glm::vec3(1));
    landing.z = medal->GetTransform().Position().z;
  }
  if (MedalMoveEffect && MedalMovePoint) {
    MedalMoveEffect->SetParent(&MedalMovePoint->GetObject(), false);
    MedalMoveEffect->GetTransform().SetLocalPosition({0, 0, -.08f});
    MedalMoveEffect->SetActive(true);
  }
  if (auto* chef = SceneChef()) chef->PlayIdle();
  if (MedalMovePoint && StarControl) {
    // The flight is laid out in the panel's units (the canvas's), from just below the star.
    clay::Transform& point = MedalMovePoint->GetObject().GetTransform();
    clay::Transform* panel = point.Parent();
    // Without a parent panel the world position is used as it is.
    auto local = [panel](glm::vec3 world) { return panel ? panel->InverseTransformPoint(world) : world; };
    point.SetLocalScale(glm::vec3(200 * MedalScale));
    glm::vec3 p0 = local(StarControl->OnGetAddStarPos()) + glm::vec3(0, -20, 0);
    // With no show point the flight ends where it began, and the medal only grows and turns.
    glm::vec3 p2 = MedalShowPoint ? local(MedalShowPoint->Position()) : p0;
    point.SetLocalPosition(p0);
    auto ease = [this](float t) { return Curve.Evaluate(t); };
    // A turn of -1080 degrees is three full rounds, added to the 180 it already has, so it ends
    // facing the same way as it started.
    if (medal)
      clay::Tween::LocalRotate(medal->GetTransform(), {0, -1080, 0}, 1.5f, clay::RotateMode::LocalAxisAdd)
          .SetEase(ease);
    clay::Tween::Scale(point, 1500 * MedalScale, 1.5f).SetEase(ease);
    // The middle point lies halfway across at 1.6 times the starting height, all in panel units.
    // From (0, 100) to (200, 0) it is (100, 160), so the path arcs up before it comes down.
    clay::Tween::Path(point, {p0, {(p0.x + p2.x) / 2, p0.y * 1.6f, p0.z}, p2}, 1.5f,
                      clay::PathType::CatmullRom, true)
        .SetEase(ease);
    co_await clay::Seconds(1.5f);
  }
  if (MaskImage) MaskImage->SetActive(true);
  co_await clay::Seconds(Sound::PlayStarEndAndShowMedal(sex));
  AudioPlayManager::PlayEffectSound(kMedalLands);
  if (MaskImage) MaskImage->SetActive(false);
  if (MedalMovePoint) {
    clay::Transform& point = MedalMovePoint->GetObject().GetTransform();
    clay::Tween::Scale(point, 850 * MedalScale, .5f);
    // The medal is handed back to the room only when the flight has landed. The 1.5 second wait
    // that follows outlasts this half second, so the chef speaks again about a second after the
    // landing.
    clay::Tween::Move(point, landing, .5f).SetOwner(this).OnComplete([this, scene] {
      if (scene) scene->ResetMedal();
      if (MedalMoveEffect) MedalMoveEffect->SetActive(false);
    });
  }
  co_await clay::Seconds(1.5f);
  if (auto* chef = SceneChef()) chef->PlaySpeakHappy();
  co_await clay::Seconds(Sound::PlayStartEnd(sex, _currentRestaurantLevel, true));
  // The last line's length delays the chef's return to idle, and the scene changes .8 seconds
  // after that.
  float last = Sound::PlayStarEndAndChangeScene(sex);
  clay::DelayedCall(
      this, last,
      [this] {
        if (auto* chef = SceneChef()) chef->PlayIdle();
        clay::DelayedCall(
            this, .8f, [this] { ChangeScene(true); }, true);
      },
      true);
}

clay::Routine SettlementManager::NightClose() {
  SetStage("歇业");
  clay::LogInfo("不够升星！夜晚歇业！");
  if (auto* day = RestaurantManager::Instance()) day->SendCollection("结算完成");
  auto sex = Sex();
  if (auto* chef = SceneChef()) chef->PlaySpeakHappy();
  co_await clay::Seconds(Sound::PlayStartEnd(sex, _currentRestaurantLevel, false));
  // True when the day fell short by exactly one bar, such as 1 full of a target of 2. That bar
  // then pulses while the chef names what was missing.
  if (_currentTarget == _CompleteCount + 1 && _tempSettlementProgressControl) {
    clay::LogInfo("特殊  仅剩下一个条件未满足!!!{}", Utility::EnumName(_tempSettlementProgressControl->Type));
    _tempSettlementProgressControl->SetProgressBreath(0);
    co_await clay::Seconds(Sound::PlayStartEnd_OneProgress(sex, _tempSettlementProgressControl->Type));
    // Tested again because the wait lies in between and the bar may be gone by then.
    if (_tempSettlementProgressControl) _tempSettlementProgressControl->StoptProgressBreath();
  }
  co_await clay::Seconds(Sound::PlayRestauranEnd(sex));
  // The rest is recorded before the scene change is asked for, so it does not depend on this
  // object outliving the load.
  BeginRest();
  ChangeScene(false);
}

// Starts the night's rest on the restaurant's record from the present time and saves it. Without a
// day or a record there is nothing to rest, and nothing is written.
void SettlementManager::BeginRest() {
  // A lesson day goes on to the next lesson without a night's rest.
  if (PlayerStorageData::RestaurantProgressGuidData()->IsInProgressGuid) return;
  auto* day = RestaurantManager::Instance();
  auto record = day ? day->RestaurantData : nullptr;
  if (!record) return;
  Ascend::AscendStarRestManager::BeginRest(*record, _restaurantType,
                                           Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()));
  // Saved after the rest has been entered, so that the stored record includes it.
  Progression::SaveRestaurantRecord(_restaurantType);
}

void SettlementManager::PlayNormalEnd() {
  float length = Sound::PlayRestauranEnd(Sex());
  clay::DelayedCall(this, length, [this] { ChangeScene(false); });
}

// The common exit: reports how the day went, then loads the scene outside. isAscend tells whether
// a star was earned, which decides both the level and the result reported.
void SettlementManager::ChangeScene(bool isAscend) {
  SetStage("离开");
  auto* day = RestaurantManager::Instance();
  // After a rise the field already holds the new level, so one is taken off to report the level
  // that was played: a day that earned the first star counts as level 0. The lower bound keeps the
  // value from going below zero.
  RestaurantLevel level =
      isAscend ? RestaurantLevel(std::max(0, int(_currentRestaurantLevel) - 1)) : _currentRestaurantLevel;
  // Measured from the day's own start time to now, and 0 when there is no day.
  float duration =
      day ? float(RestaurantCommonData::GetTimeDelta(day->CurrentDateTime, Tovaro::DateTime::Now())) : 0.f;
  CollectingManager::SendLevelEvent(_restaurantType, level,
                                    PlayerStorageData::LittleGameData()->TempCharacterLevel,
                                    isAscend ? LevelStatus::完成 : LevelStatus::失败, duration);
  // An empty scene name in the profile means no load is started.
  _leftFor = RestaurantProfile::Of(_restaurantType).OutsideScene;
  if (!_leftFor.empty()) SceneLoadingManager::LoadScene(_leftFor);
}

}  // namespace Pantrovia
