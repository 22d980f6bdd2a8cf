/*
 * Runs a kitchen fire from the first alarm to either normal work again or the day's settlement.
 * Stations report in through StartFireAlarm, AllClear and GetOnFire; the first fire sets
 * _isCaughtFire and, after a pause, opens a panel whose buttons lead to the chef's routine or to
 * the extinguisher. In hand mode _fireDic pairs the burning stations with their bars. When it is
 * empty as the finger lifts, the chef's talk leads to FinishPuttingOutFire; when it reaches the
 * kitchen's station count, a chain of routines brings the firemen and ends in AfterFireMan. Long
 * scenes are timed by coroutines and delayed calls, so the order of their steps matters.
 */
#include "game/cook/fire/fire_control.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/fire/fire_extinguisher.h"
#include "game/cook/fire/fire_man_control.h"
#include "game/cook/fire/fire_progress_bar.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_coin_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "ui/components/visual_components.h"

namespace Pantrovia::Cook {

using Data::StorageData::PlayerStorageData;

namespace {

constexpr float kScaleInSeconds = 0.5f;
// How far before the camera the extinguisher is held, and how far it stays before a burning station's
// middle when that is nearer: clear of what sticks out of the station towards the camera (the fryer's
// basket handle), which would take the touch meant for the extinguisher.
constexpr float kExtinguisherAhead = 1.5f, kExtinguisherClear = 0.45f;
// A first fire whose point lies closer than this to the left or right screen edge, or beyond it,
// makes the kitchen look at it before the panel opens.
constexpr float kEdgePixels = 100;
// World units of camera travel for each pixel the finger is inside an edge strip: with Left = 200,
// a finger at x = 50 gives 150 * 0.0018 = 0.27.
constexpr float kScrollPerPixel = 0.0018f;
// The chef's scenes are laid out for a kitchen whose worktop front stands at z = 2.1 with the chef's
// feet at y = -0.207; our kitchen stands wherever its room puts it, with its floor 0.9 below the
// worktop, so the places are taken relative to the kitchen and the cameras keep their height.
constexpr float kChefFeetY = -0.207f;
constexpr float kKitchenFrontZ = 2.1f;
constexpr float kKitchenFloorY = -0.9f;

// Without a kitchen the answer is (0, 0, 2.1), so that subtracting kKitchenFrontZ in
// PutOutFireCookTalk cancels out and the profile's z is used as it stands.
glm::vec3 KitchenOrigin() {
  auto* kitchen = CookManager::Current();
  return kitchen ? kitchen->GetObject().GetTransform().Position() : glm::vec3(0, 0, kKitchenFrontZ);
}

/// The profile of the restaurant whose kitchen burns (the Western one outside a restaurant day).
const RestaurantProfile& Profile() {
  auto* restaurant = RestaurantManager::Instance();
  return RestaurantProfile::Of(restaurant ? restaurant->RestaurantType : RestaurantType::西式);
}

Character::CharacterControl* Chef() {
  auto* restaurant = RestaurantManager::Instance();
  return restaurant ? restaurant->CharacterControl.Get() : nullptr;
}

// Goes by the chef object's name and picks the effect, sound and voice of CookPutOutFire.
// ChefSexIsFemale goes by the Sex field and picks the voices of the guided panel and of the
// closing talk.
bool ChefIsFemale() {
  auto* chef = Chef();
  return chef && chef->GetObject().Name().find("女") != std::string::npos;
}

bool ChefSexIsFemale() {
  auto* chef = Chef();
  return chef && int(chef->Sex) != 0;
}

void SetActive(const clay::Ref<clay::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void ShowButton(const clay::Ref<CommonUIButtonBase>& b, bool on) {
  if (b) b->GetObject().SetActive(on);
}

// Gives null, after logging, when the template is missing; with a null parent the object is made
// without one. Results therefore need a null check before use.
clay::Object* Make(const ResourcesLoader::Template& tpl, clay::Transform* parent, const char* what) {
  if (!tpl) {
    clay::LogError("FireControl: the template of {} is missing from the content", what);
    return nullptr;
  }
  clay::Object* made = clay::Object::Instantiate(*tpl);
  if (parent) made->SetParent(&parent->GetObject(), false);
  return made;
}

}  // namespace

void FireControl::Start() {
  // The rig's main camera comes first; the kitchen camera steps in when there is no rig or its
  // MainCamera is unset.
  if (auto* rig = RestaurantCameraControl::Instance()) _worldCamera = rig->MainCamera;
  if (!_worldCamera) _worldCamera = KitchenCamera::Main();
  if (auto* kitchen = CookManager::Current())
    if (auto range = kitchen->CameraRange()) _cameraRange = *range;
  HideCaughtFireHintPanel();
}

FireExtinguisher* FireControl::Extinguisher() const { return _fireExtinguisher.Get(); }

void FireControl::OnDestroy() {
  // The mute set in GetOnFire is held by AudioPlayManager and not by this object, so it is lifted
  // here in case the object goes away in the middle of a fire.
  AudioPlayManager::StopMuteLoopEffectSound();
  Singleton<FireControl>::OnDestroy();
}

// ---- alarm ----

void FireControl::StartFireAlarm(CookPlaceBase* cookPlace) {
  if (!cookPlace) return;
  // Removing the station before adding it keeps it in the list once, so a repeated alarm does not
  // raise FireHintCount. The same pass drops references that have become null.
  std::erase_if(_almostGetFirePlaceList, [&](auto& r) { return !r || r.Get() == cookPlace; });
  _almostGetFirePlaceList.emplace_back(cookPlace);
  if (auto* kitchen = CookManager::Current()) kitchen->CookPlaceFireAlarm(cookPlace);
  SetActive(ShineRedEffect, true);
  AudioPlayManager::PlayLoopEffectSound(kAlarmLoop);
}

void FireControl::AllClear(CookPlaceBase* cookPlace) {
  std::erase_if(_almostGetFirePlaceList, [&](auto& r) { return !r || r.Get() == cookPlace; });
  // The shine and the siren are shared by all alarmed stations, so they stop only with the last
  // one: with two in alarm, clearing one leaves both running.
  if (_almostGetFirePlaceList.empty()) {
    SetActive(ShineRedEffect, false);
    AudioPlayManager::StopLoopEffectSound(kAlarmLoop);
  }
  if (auto* kitchen = CookManager::Current()) kitchen->CookPlaceStopFireAlarm(cookPlace);
}

// Only takes the station off the list. Unlike AllClear it leaves the shine, the siren and the
// kitchen's own alarm state as they are.
void FireControl::StopCheckCookPlace(CookPlaceBase* cp) {
  std::erase_if(_almostGetFirePlaceList, [&](auto& r) { return !r || r.Get() == cp; });
}

// ---- fire ----

void FireControl::GetOnFire(CookPlaceBase* cookPlace) {
  if (!cookPlace) return;
  // A burning station no longer counts as alarmed; if it stayed listed, FinishPuttingOutFire would
  // turn the red shine on again for it.
  std::erase_if(_almostGetFirePlaceList, [&](auto& r) { return !r || r.Get() == cookPlace; });
  auto* kitchen = CookManager::Current();
  // Once per blaze: a station that catches fire while _isCaughtFire is set skips the event, the
  // sounds, the music and the panel, and goes straight to the part below.
  if (!_isCaughtFire) {
    _isCaughtFire = true;
    CollectingManager::SendEvent(EventCollectType::自己做菜_着火);
    AudioPlayManager::MuteLoopEffectSound();
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS14002);
    SetActive(ShineRedEffect, false);
    AudioPlayManager::StopLoopEffectSound(kAlarmLoop);
    clay::DelayedCall(this, 1.5f, [] { AudioPlayManager::PlayLoopEffectSound2(kBurningLoop, 0, 0.5f); });
    SetActive(BlockBoard, true);
    AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM04);
    if (kitchen) kitchen->FireBreaksOut();
    // The panel waits 0.8 s when the fire is in view and 1.5 s when the kitchen has to look at it
    // first. On a screen 1920 wide, x below 100 or above 1820 counts as out of view; only the
    // horizontal position is tested.
    float pause = 0.8f;
    if (_worldCamera && cookPlace->FirePoint) {
      float x = _worldCamera->WorldToScreenPoint(cookPlace->FirePoint->Position()).x;
      if (x < kEdgePixels || x > float(clay::Screen::Width()) - kEdgePixels) {
        if (kitchen) kitchen->LookAtFire(cookPlace);
        pause = 1.5f;
      }
    }
    clay::DelayedCall(this, pause, [this] { ShowPanelAfterPause(); });
  }
  // This part runs for the first station and for later ones alike. InitFireBar reads both
  // _currentGetOnFirePlace and _currentFire, so they have to be set before it is called.
  _currentGetOnFirePlace = cookPlace;
  _currentFire = Make(ResourcesLoader::LoadFireEffect(), cookPlace->FirePoint.Get(), "the fire");
  if (kitchen) kitchen->CookPlaceGetFire(cookPlace);
  // True only after the player has chosen to fight by hand, so this station is one the fire spread
  // to; the first station gets its bar from PutFireBySelf.
  if (_isPutOutBySelf) {
    InitFireBar(false);
    // The -1 keeps the test false without a kitchen. With four stations, the firemen are called
    // when the fourth burns while the other three still do; a station already put out has left
    // _fireDic and does not count.
    if (int stations = kitchen ? kitchen->StationCount() : -1;
        stations >= 0 && int(_fireDic.size()) >= stations)
      StartCoroutine(WaitForFireMan(), "WaitForFireMan");
  }
}

void FireControl::ShowPanelAfterPause() {
  if (auto* kitchen = CookManager::Current()) kitchen->BeforeVeryGetFire();
  if (auto* rig = RestaurantCameraControl::Instance()) rig->OnChangeToFireAndCustomerRunCamera();
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  // The guided panel comes up until a free rescue is recorded in the player's progress. Without
  // progress data the ordinary panel is shown.
  if (guide && !guide->IsUseFirstFreeFirePutOut) {
    _isPutOutFreeGuide = true;
    ShowCaughtFireHintPanelWithGuid();
  } else {
    ShowCaughtFireHintPanel();
  }
}

void FireControl::ShowCaughtFireHintPanel() {
  ShowButton(PutOutFireForFreeGuideBtn, false);
  ShowButton(SkipFreeBtn, true);
  if (PutOutFireForFreeBtn) {
    clay::Object& free = PutOutFireForFreeBtn->GetObject();
    free.SetActive(true);
    PutOutFireForFreeBtn->SetEnabled(true);
    // Needs two children to swap the first for the second; a button with fewer is left as it is,
    // since Child(1) would not exist.
    if (free.ChildCount() > 1) {
      free.Child(0).SetActive(false);
      free.Child(1).SetActive(true);
    }
  }
  CollectingManager::SendEvent(EventCollectType::免费灭火按钮_展示);
  if (BackPanelImg) BackPanelImg->SetEnabled(true);
  if (!CaughtFireHintPanel) return;
  CaughtFireHintPanel->SetActive(true);
  clay::Transform& t = CaughtFireHintPanel->GetTransform();
  t.SetLocalScale(glm::vec3(0));
  // The handlers are attached only when the panel has reached full size, so a tap during the half
  // second of growth does nothing. Clearing the old handlers first keeps a panel shown again from
  // running a click twice.
  clay::Tween::Scale(t, 1, kScaleInSeconds).SetEase(clay::Ease::OutBack).OnComplete(clay::Owned(this, [this] {
    RemoveAllbuttonClick();
    if (SkipFreeBtn)
      _listeners.push_back(SkipFreeBtn->onClick.Add(clay::Owned(this, [this] { OnClickSkipBtn(); })));
    if (PutOutFireForFreeBtn)
      _listeners.push_back(
          PutOutFireForFreeBtn->onClick.Add(clay::Owned(this, [this] { OnClickPutOutFireForFreeBtn(); })));
  }));
}

// The guided form offers the chef alone: the skip button is hidden, so the player cannot turn to
// the extinguisher from here.
void FireControl::ShowCaughtFireHintPanelWithGuid() {
  if (PutOutFireForFreeGuideBtn)
    PutOutFireForFreeGuideBtn->GetObject().GetTransform().SetLocalScale(glm::vec3(1));
  if (BackPanelImg) BackPanelImg->SetEnabled(true);
  if (CaughtFireHintPanel) {
    CaughtFireHintPanel->SetActive(true);
    CaughtFireHintPanel->GetTransform().SetLocalScale(glm::vec3(0));
  }
  // The component is added only if absent, so showing the guided panel again does not stack a
  // second one.
  if (PutOutFireForFreeGuideBtn && !PutOutFireForFreeGuideBtn->GetObject().GetComponent<ScaleButton>())
    PutOutFireForFreeGuideBtn->GetObject().AddComponent<ScaleButton>();
  SetActive(BlockBoard, true);
  float voice = AudioPlayManager::PlayHumanVoiceSound(ChefSexIsFemale() ? AudioKeys::Voice::v03057_2
                                                                        : AudioKeys::Voice::v03055_2);
  // The returned voice length serves as the delay, so the screen stays blocked for as long as the
  // line is spoken.
  clay::DelayedCall(this, voice, [this] { SetActive(BlockBoard, false); });
  ShowButton(PutOutFireForFreeBtn, false);
  ShowButton(SkipFreeBtn, false);
  ShowButton(PutOutFireForFreeGuideBtn, true);
  // Stays disabled until the scaling ends, where it is enabled and gets its handler in one step.
  if (PutOutFireForFreeGuideBtn) PutOutFireForFreeGuideBtn->SetEnabled(false);
  if (!CaughtFireHintPanel) return;
  clay::Tween::Scale(CaughtFireHintPanel->GetTransform(), 1, kScaleInSeconds)
      .SetEase(clay::Ease::OutBack)
      .OnComplete(clay::Owned(this, [this] {
        if (!PutOutFireForFreeGuideBtn) return;
        RemoveAllbuttonClick();
        PutOutFireForFreeGuideBtn->SetEnabled(true);
        _listeners.push_back(PutOutFireForFreeGuideBtn->onClick.Add(
            clay::Owned(this, [this] { OnClickPutOutFireForFreeBtn(); })));
      }));
}

void FireControl::HideCaughtFireHintPanel() {
  if (BackPanelImg) BackPanelImg->SetEnabled(false);
  if (CaughtFireHintPanel) {
    // A scale tween left running would reach its OnComplete and attach button handlers to a hidden
    // panel.
    clay::Tweens::Kill(&CaughtFireHintPanel->GetTransform());
    CaughtFireHintPanel->SetActive(false);
  }
  if (PutOutFireForFreeBtn) {
    clay::Tweens::Kill(&PutOutFireForFreeBtn->GetObject().GetTransform());
    PutOutFireForFreeBtn->SetEnabled(false);
  }
}

// _listeners does not record which button an id came from, so each id is tried on all three
// buttons. A further button that gets handlers here has to join this list too.
void FireControl::RemoveAllbuttonClick() {
  // Every handler this control attached; each button's own listeners stay.
  for (auto* button : {PutOutFireForFreeBtn.Get(), SkipFreeBtn.Get(), PutOutFireForFreeGuideBtn.Get()})
    if (button)
      for (auto id : _listeners) button->onClick.Remove(id);
  _listeners.clear();
}

// ---- the chef puts it out ----

void FireControl::OnClickPutOutFireForFreeBtn() {
  // The guided rescue is saved as used before the scene starts, so the next fire shows the
  // ordinary panel. The click event is sent only for the ordinary button.
  if (_isPutOutFreeGuide) {
    if (auto guide = PlayerStorageData::RestaurantProgressGuidData()) {
      guide->IsUseFirstFreeFirePutOut = true;
      PlayerStorageData::SetRestaurantProgressGuidData(guide);
    }
    _isPutOutFreeGuide = false;
  } else {
    CollectingManager::SendEvent(EventCollectType::免费灭火按钮_点击);
  }
  StartCoroutine(CookPutOutFire(), "CookPutOutFire");
}

// Plays the chef's rescue as a timed scene. For a female chef with a voice line of 2 s the waits
// add up to 6.6 + 0.5 + 2.5 + 2.1 = 11.7 s before FinishPuttingOutFire gives the kitchen back.
clay::Routine FireControl::CookPutOutFire() {
  if (auto* economy = EconomyManager::Instance(); economy && economy->CoinControl)
    economy->CoinControl->HideCoinContainer();
  RemoveAllbuttonClick();
  HideCaughtFireHintPanel();
  AudioPlayManager::StopHuamnVoice();
  // The old flames go before _currentFire is reused for the chef's effect; afterwards nothing here
  // would refer to them any more.
  if (_currentFire) clay::Object::Destroy(_currentFire.Get());
  bool female = ChefIsFemale();
  AudioPlayManager::PlayEffectSound(female ? AudioKeys::Effect::CTXS14006 : AudioKeys::Effect::CTXS14005);
  CookPlaceBase* station = _currentGetOnFirePlace.Get();
  if (station)
    _currentFire = Make(ResourcesLoader::LoadCharacterFireEffect(female ? 1 : 0), station->FirePoint.Get(),
                        "the chef's fire fighting");
  auto* rig = RestaurantCameraControl::Instance();
  if (rig) rig->SetCameraInfo("厨师灭火");
  auto* chef = Chef();
  if (chef && station && station->CookPutOutFirePoint) {
    clay::Transform& c = chef->GetObject().GetTransform();
    c.SetPosition(station->CookPutOutFirePoint->Position());
    c.SetRotation(station->CookPutOutFirePoint->Rotation());
    if (_worldCamera) {
      // Taken from the chef's new position, so the chef has to be placed first. Only x and z
      // follow him: at x = 2 the camera stands at 0.922, while its height is fixed at -0.207 +
      // 0.955 = 0.748.
      glm::vec3 p = c.Position();
      _worldCamera->GetTransform().SetPosition({p.x - 1.078f, kChefFeetY + 0.955f, p.z + 2.17f});
    }
    chef->PlayFirePull();
  }
  co_await clay::Seconds(6.6f);
  if (auto* kitchen = CookManager::Current(); kitchen && station) kitchen->PutOutFireOnePlace(station, true);
  if (_currentFire)
    if (auto* anim = _currentFire->GetComponentInChildren<clay::Animator>()) anim->SetTrigger("PutOut");
  AudioPlayManager::StopLoopEffectSound2(kBurningLoop);
  co_await clay::Seconds(0.5f);
  if (chef) {
    chef->PlayFireSpeak();
    co_await clay::Seconds(female ? 2.5f : 1.5f);
    clay::Tween::Rotate(chef->GetObject().GetTransform(), {0, 100, 0}, 0.3f, clay::RotateMode::LocalAxisAdd);
  }
  float voice =
      AudioPlayManager::PlayHumanVoiceSound(female ? AudioKeys::Voice::v05005 : AudioKeys::Voice::v05001);
  co_await clay::Seconds(voice + 0.1f);
  if (_currentFire) clay::Object::Destroy(_currentFire.Get());
  if (chef) {
    // The chef is parked far below the scene and not deactivated, so the object stays active for
    // its next use.
    chef->GetObject().GetTransform().SetPosition({0, -100, 0});
    chef->PlayIdle();
  }
  FinishPuttingOutFire();
}

// ---- the player fights it ----

void FireControl::OnClickSkipBtn() {
  CollectingManager::SendEvent(EventCollectType::有免费灭火关闭按钮_点击);
  PutFireBySelf();
}

void FireControl::PutFireBySelf() {
  if (auto* economy = EconomyManager::Instance(); economy && economy->CoinControl)
    economy->CoinControl->HideCoinContainer();
  RemoveAllbuttonClick();
  HideCaughtFireHintPanel();
  if (auto* economy = EconomyManager::Instance()) economy->HideEconomy(false);
  AudioPlayManager::StopHuamnVoice();
  // From here on GetOnFire gives each newly burning station a bar. The flag and the first bar come
  // before GetFireExtinguisher, which goes through _fireDic to decide how near to hold the tool.
  _isPutOutBySelf = true;
  InitFireBar(true);
  if (auto* rig = RestaurantCameraControl::Instance()) rig->OpenPropCamera(false);
  SetActive(BlockBoard, false);
  // The prop camera is open: hand the extinguisher over now, so the player can spray at once.
  GetFireExtinguisher();
}

// A null station gives end(). Without that check it would match an entry whose reference has
// become null.
std::vector<FireControl::BurningStation>::iterator FireControl::FindBurning(CookPlaceBase* station) {
  return std::find_if(_fireDic.begin(), _fireDic.end(),
                      [station](const BurningStation& b) { return station && b.first.Get() == station; });
}

// Makes the bar for _currentGetOnFirePlace and ties it to _currentFire. If the bar cannot be made,
// _fireDic stays unchanged.
void FireControl::InitFireBar(bool isFirst) {
  CookPlaceBase* station = _currentGetOnFirePlace.Get();
  if (!station) return;
  clay::Object* made = Make(ResourcesLoader::LoadFireBar(), station->FirePoint.Get(), "the fire-out bar");
  auto* bar = made ? made->GetComponent<FireProgressBar>() : nullptr;
  if (!bar) return;
  // The bar keeps the x it got from the fire point, while y and z come from the profile, so the
  // bars of all stations stand in one row.
  glm::vec3 p = made->GetTransform().Position();
  glm::vec2 yz = Profile().FireBarYZ;
  made->GetTransform().SetPosition({p.x, yz.x, yz.y});
  bar->Init(_currentFire.Get(), clay::Owned(this, [this](FireProgressBar* b) { OnPutOutFire(b); }), !isFirst);
  // A listed station gets its bar replaced and no second entry, because GetOnFire compares the
  // size of _fireDic with the number of stations.
  if (auto it = FindBurning(station); it != _fireDic.end())
    it->second = bar;
  else
    _fireDic.emplace_back(station, bar);
  if (auto* kitchen = CookManager::Current()) kitchen->CookPlaceStartToInfect(station);
}

void FireControl::GetFireExtinguisher() {
  // One extinguisher at a time: a call while one is out changes nothing. OnFireExtinguisherUp
  // clears the reference, which lets the next fire hand out a new one.
  if (_fireExtinguisher) return;
  auto* rig = RestaurantCameraControl::Instance();
  // The prop camera becomes the parent if the rig has one, yet the place is worked out below from
  // the world camera, against which the stations are measured.
  clay::Camera* prop = rig && rig->PropCamera ? rig->PropCamera.Get() : _worldCamera.Get();
  clay::Object* made = Make(ResourcesLoader::LoadFireExtinguisher(), prop ? &prop->GetTransform() : nullptr,
                            "the extinguisher");
  if (!made) return;
  _fireExtinguisher = made->GetComponent<FireExtinguisher>();
  if (!_fireExtinguisher) return;
  _fireExtinguisher->SetDragDirectionCallback(
      clay::Owned(this, [this](float x, float dx) { OnFireExtinguisherDrag(x, dx); }));
  _fireExtinguisher->SetSprayOnCookPlaceCallback(
      clay::Owned(this, [this](CookPlaceBase* cp) { OnFireExtinguisherSprayOnCookPlace(cp); }));
  _fireExtinguisher->SetCallbacks(nullptr, nullptr, clay::Owned(this, [this] { OnFireExtinguisherUp(); }));
  if (_worldCamera) {
    // The extinguisher comes 1.5 before the camera, or nearer when a burning station in sight stands
    // closer, so that it is held in front of the station and its nozzle's ray meets it; a nearer one is
    // smaller by as much, so it looks the same.
    clay::Transform& cam = _worldCamera->GetTransform();
    float ahead = kExtinguisherAhead;
    for (auto& [station, bar] : _fireDic) {
      if (!station || !station->FirePoint) continue;
      glm::vec3 p = station->FirePoint->Position();
      glm::vec3 s = _worldCamera->WorldToScreenPoint(p);
      // A point with s.z <= 0 lies behind the camera, where its screen x and y mean nothing.
      // Stations out of sight must not pull the extinguisher closer.
      if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > float(clay::Screen::Width()) ||
          s.y > float(clay::Screen::Height()))
        continue;
      // The dot product is the depth along the view direction, not the straight distance. A
      // station 1.6 deep gives 1.6 - 0.45 = 1.15, and the tool is then scaled by 1.15 / 1.5, about
      // 0.77.
      ahead = std::min(ahead, glm::dot(p - cam.Position(), cam.Forward()) - kExtinguisherClear);
    }
    // Never nearer than 0.75: a station 1.0 deep would give 0.55 and is raised to that.
    ahead = std::max(ahead, kExtinguisherAhead / 2);
    glm::vec3 at = cam.Position() + ahead * cam.Forward();
    made->GetTransform().SetPosition(at);
    // The plane goes through the holding point and faces along z, so a drag moves the tool
    // sideways and up or down without changing its depth.
    _fireExtinguisher->SetDragPlane({{0, 0, -1}, at});
    made->GetTransform().SetLocalScale(made->GetTransform().LocalScale() * (ahead / kExtinguisherAhead));
  }
  _fireExtinguisher->In(nullptr);
}

// Gets the station under the nozzle, or null, on every press and drag step, and keeps one bar at a
// time being put out: going from one station to another stops the old bar before the new one
// starts.
void FireControl::OnFireExtinguisherSprayOnCookPlace(CookPlaceBase* cp) {
  auto bar = [&](CookPlaceBase* station) -> FireProgressBar* {
    auto it = FindBurning(station);
    return it == _fireDic.end() ? nullptr : it->second.Get();
  };
  if (cp) {
    if (_currentPuttingOutPlace && _currentPuttingOutPlace.Get() != cp)
      if (auto* old = bar(_currentPuttingOutPlace.Get())) old->StopPuttingOut();
    // Remembered even if cp is not burning; it then has no bar and nothing starts. While the
    // nozzle stays on one burning station, StartPuttingOut is called again at each step.
    _currentPuttingOutPlace = cp;
    if (auto* now = bar(cp)) now->StartPuttingOut();
  } else if (auto* old = bar(_currentPuttingOutPlace.Get())) {
    old->StopPuttingOut();
  }
}

// Scrolls while the finger is in an edge strip and not moving back out of it; a resting finger
// with deltaX = 0 counts too. World x grows towards the left of the screen, so _cameraRange.x is
// the upper limit and _cameraRange.y the lower. At width 1920, a finger at 1870 is 100 pixels into
// the right strip and lowers the target by 0.18.
void FireControl::OnFireExtinguisherDrag(float screenPosX, float deltaX) {
  if (!_worldCamera) return;
  clay::Transform& cam = _worldCamera->GetTransform();
  float x = cam.Position().x, target;
  float width = float(clay::Screen::Width());
  if (screenPosX < Left && deltaX <= 0)
    target = std::min(x + (Left - screenPosX) * kScrollPerPixel, _cameraRange.x);
  else if (deltaX >= 0 && screenPosX > width - Right)
    target = std::max(x - (screenPosX - (width - Right)) * kScrollPerPixel, _cameraRange.y);
  else
    return;
  clay::Tween::MoveX(cam, target, 0.5f).SetEase(clay::Ease::Linear);
}

void FireControl::OnFireExtinguisherUp() {
  auto it = FindBurning(_currentPuttingOutPlace.Get());
  if (it != _fireDic.end() && it->second) it->second->StopPuttingOut();
  // The end of the hand fight is tested only here, as the finger lifts; putting out the last
  // station with the finger still down just empties _fireDic. While stations burn, the
  // extinguisher stays for another press.
  if (!_fireDic.empty()) return;
  clay::LogInfo("全部扑灭!!!!");
  AudioPlayManager::StopLoopEffectSound2(kBurningLoop);
  if (_fireExtinguisher) {
    // The callback needs a reference of its own, because _fireExtinguisher is cleared right below
    // and may be null by the time the tool has gone out.
    clay::Ref<clay::Object> tool(&_fireExtinguisher->GetObject());
    _fireExtinguisher->Out([tool] {
      if (tool) clay::Object::Destroy(tool.Get());
    });
  }
  _fireExtinguisher = nullptr;
  PutOutFireCookTalk(clay::Owned(this, [this] { FinishPuttingOutFire(); }));
}

void FireControl::OnPutOutFire(FireProgressBar* bar) {
  for (auto it = _fireDic.begin(); it != _fireDic.end(); ++it) {
    if (it->second.Get() != bar) continue;
    if (auto* kitchen = CookManager::Current()) kitchen->PutOutFireOnePlace(it->first.Get(), true);
    // Erasing invalidates the iterator, so the loop has to end right after it.
    _fireDic.erase(it);
    break;
  }
  if (bar) bar->PutOut();
  // With one station out, not all of them burn any more, so firemen still in their short wait are
  // called off. Once CustomerRunAway has started, this no longer stops them.
  StopCoroutine("WaitForFireMan");
}

// Common end of the chef's rescue and of the hand fight; the firemen's way ends in AfterFireMan
// instead.
void FireControl::FinishPuttingOutFire() {
  SetActive(BlockBoard, false);
  AudioPlayManager::StopMuteLoopEffectSound();
  auto* kitchen = CookManager::Current();
  if (kitchen) kitchen->StationsWorkAfterFire();
  // The coin bar comes back first; the kitchen then slides its counter away for the board.
  if (auto* economy = EconomyManager::Instance()) economy->ShowEconomy();
  if (kitchen) kitchen->PutOutAllFire();
  std::erase_if(_almostGetFirePlaceList, [](auto& r) { return !r; });
  // Stations still in alarm are waiting in the list, and GetOnFire had switched the shine off, so
  // it comes back for them.
  if (!_almostGetFirePlaceList.empty()) SetActive(ShineRedEffect, true);
  // The flags fall last, so IsCaughtFire and IsPutOutBySelf still answer as during the fire while
  // the kitchen is being set going again.
  _isPutOutBySelf = false;
  _isCaughtFire = false;
}

void FireControl::PutOutFireCookTalk(std::function<void()> callback) {
  auto* chef = Chef();
  if (chef) {
    clay::Transform& c = chef->GetObject().GetTransform();
    glm::vec3 spot = Profile().FireChefSpot;
    glm::vec3 origin = KitchenOrigin();
    // Moves the profile's spot into this kitchen: with the origin at z = 5 and a spot at z = 1.5,
    // the chef stands at 5 + 1.5 - 2.1 = 4.4. The height is the kitchen's floor; spot.y is not
    // used.
    c.SetPosition({origin.x + spot.x, origin.y + kKitchenFloorY, origin.z + spot.z - kKitchenFrontZ});
    c.SetEulerAngles({0, -63.93f, 0});
    chef->PlaySpeakHappy();
  }
  float voice = AudioPlayManager::PlayHumanVoiceSound(ChefSexIsFemale() ? AudioKeys::Voice::v05005
                                                                        : AudioKeys::Voice::v05001);
  if (auto* rig = RestaurantCameraControl::Instance()) rig->SetCameraInfo("着火结束");
  // The chef turns idle when the line ends and is parked half a second later, and only then does
  // the callback run. The reference is tested at each step because the chef may be gone after a
  // wait.
  clay::Ref<Character::CharacterControl> chefRef(chef);
  clay::DelayedCall(
      this, voice,
      [this, chefRef, callback = std::move(callback)] {
        if (chefRef) chefRef->PlayIdle();
        clay::DelayedCall(this, 0.5f, [chefRef, callback] {
          if (chefRef) chefRef->GetObject().GetTransform().SetPosition({0, -100, 0});
          if (callback) callback();
        });
      },
      true);
}

// ---- the firemen ----

clay::Routine FireControl::WaitForFireMan() {
  // The grace time in which OnPutOutFire can still cancel by name. The flight runs as a coroutine
  // with another name, so that call cannot break it off halfway.
  co_await clay::Seconds(0.2f);
  StartCoroutine(CustomerRunAway(), "CustomerRunAway");
}

clay::Routine FireControl::CustomerRunAway() {
  CollectingManager::SendEvent(EventCollectType::自己灭火_消防员触发);
  auto* kitchen = CookManager::Current();
  // The bars are hidden but the entries stay, since FireManPutOutFire goes through them once more;
  // AfterFireMan clears the list.
  for (auto& [station, bar] : _fireDic) {
    if (bar) {
      bar->StopPuttingOut();
      bar->Hide();
    }
    if (kitchen) kitchen->PutOutFireOnePlace(station.Get(), false);
  }
  co_await clay::Seconds(0.3f);
  // The blaze stands in the kitchen's own space, wherever the room has put the kitchen.
  if (!BigFireAtmosphere.empty())
    if (auto tpl = clay::Resources::Load<clay::Object>(BigFireAtmosphere)) {
      _atmosphere = clay::Object::Instantiate(*tpl);
      if (kitchen) _atmosphere->SetParent(&kitchen->GetObject(), false);
    }
  if (auto* rig = RestaurantCameraControl::Instance()) rig->ShutPropCamera();
  // The firemen start when the customer manager calls back, or at once if there is none, so the
  // scene goes on either way.
  if (auto* customers = OrderCustomerManager::Instance())
    customers->SetAllCustomerRunAway(
        clay::Owned(this, [this] { StartCoroutine(FireManPutOutFire(), "FireManPutOutFire"); }));
  else
    StartCoroutine(FireManPutOutFire(), "FireManPutOutFire");
}

clay::Routine FireControl::FireManPutOutFire() {
  for (auto& [station, bar] : _fireDic)
    if (bar) bar->PutOut();
  auto* dressing = DecorateSceneManager::Instance();
  auto* restaurant = RestaurantManager::Instance();
  if (dressing) dressing->OnHideInDecorateDecoration();
  const RestaurantProfile& profile = Profile();
  if (restaurant && profile.FireHidesBookList)
    for (auto& o : restaurant->HideWhenShowBookList) SetActive(o, false);
  auto* kitchen = CookManager::Current();
  clay::Object* crew = kitchen ? kitchen->FireManControlObj.Get() : nullptr;
  FireManControl* show = nullptr;
  if (crew) {
    // The pose is set before the crew is activated, so that it appears in the place meant for this
    // restaurant.
    if (auto* poses = crew->GetComponent<ObjectPosition>()) poses->SetLocalInformation(profile.FireCrewPose);
    crew->SetActive(true);
    show = crew->GetComponent<FireManControl>();
  }
  // Switched on again after the last wait below. An early exit added in between would have to do
  // that too, or the world camera stays off.
  if (_worldCamera) _worldCamera->SetEnabled(false);
  if (show) show->StartShow();
  // The fixed waits add up to 3 + 0.16 + 2.5 + 1.3 = 6.96 s before the closing voice line, whose
  // own length then sets the last wait.
  co_await clay::Seconds(3);
  if (show) show->ShowFireExtinguisherSmoke();
  co_await clay::Seconds(0.16f);
  if (show) show->ReturnSeats();
  if (dressing) dressing->HideBlurryMask();
  co_await clay::Seconds(2.5f);
  if (show) show->StopEffect();
  AudioPlayManager::StopLoopEffectSound2(kBurningLoop);
  co_await clay::Seconds(1.3f);
  if (show) show->ShowPutOffAtmosphere();
  float voice = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v05009);
  co_await clay::Seconds(voice + 0.3f);
  if (_worldCamera) _worldCamera->SetEnabled(true);
  if (show) show->Destroy();
  AfterFireMan();
}

// Takes back what the firemen's scene changed: the blurry mask, the decoration, the book list
// objects, the block board and the big blaze.
void FireControl::AfterFireMan() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowBlurryMask();
  _fireDic.clear();
  DoneRepair();
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->OnShowInDecorateDecoration();
  if (auto* restaurant = RestaurantManager::Instance(); restaurant && Profile().FireHidesBookList)
    for (auto& o : restaurant->HideWhenShowBookList) SetActive(o, true);
  SetActive(BlockBoard, false);
  if (_atmosphere) clay::Object::Destroy(_atmosphere.Get());
}

void FireControl::DoneRepair() {
  if (BackPanelImg) BackPanelImg->SetEnabled(false);
  AudioPlayManager::StopHuamnVoice();
  // Cooking is finished before the settlement starts; this way ends the day, so the stations are
  // not sent back to work as in FinishPuttingOutFire.
  if (auto* kitchen = CookManager::Current()) kitchen->FinishCook();
  if (auto* restaurant = RestaurantManager::Instance()) restaurant->StartSettlement(false, true);
}

}  // namespace Pantrovia::Cook
