/*
 * Turns the player's floor and wallpaper choices into textures on the room's renderers and
 * switches the scene's effects, door, bell and medal on request. A choice arrives as a name whose
 * digit becomes an index into picture lists. Materials named by the restaurant's profile are tried
 * first, and fixed material slots serve when none is found. On those slots a new wallpaper is
 * swept over the old one by a tween of "_length", so the picture shown last is remembered between
 * calls. Start has to run before the blur mask is moved, because it keeps the position that is
 * later restored.
 */
#include "game/decorate/decorate_scene_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"
#include "engine/render/material.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/flow/order_customer_manager.h"

namespace Pantrovia {

void DecorateSceneManager::Awake() { Singleton::Awake(); }

void DecorateSceneManager::Start() {
  // The flag makes the kept values a one-time snapshot: taking them again after the mask has moved
  // would make the moved place the one restored.
  if (!BlurryMask || _isBlurryMaskKept) return;
  _isBlurryMaskKept = true;
  _oriBlurryMaskPos = BlurryMask->GetTransform().LocalPosition();
  _oriBlurryMaskScale = BlurryMask->GetTransform().LocalScale();
}

void DecorateSceneManager::SetAll(const std::vector<clay::Ref<clay::Object>>& list, bool active) {
  // Null entries are skipped, so a list may have gaps.
  for (auto& o : list)
    if (o) o->SetActive(active);
}
void DecorateSceneManager::SetOne(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

void DecorateSceneManager::ShowCutFloorMeshrender() {
  if (CutFloorMeshrender) CutFloorMeshrender->GetObject().SetActive(true);
}
void DecorateSceneManager::HideCutFloorMeshrender() {
  if (CutFloorMeshrender) CutFloorMeshrender->GetObject().SetActive(false);
}

void DecorateSceneManager::SetBlurrymaskInSendCustomer() {
  if (!BlurryMask) return;
  auto& t = BlurryMask->GetTransform();
  const RestaurantProfile& profile = RestaurantProfile::Of(RestaurantType);
  t.SetLocalPosition(profile.SendGuestsMaskAt);
  // A scale of exactly zero in the profile means "leave the scale alone"; applied as it stands it
  // would shrink the mask to nothing.
  if (profile.SendGuestsMaskScale != glm::vec3(0)) t.SetLocalScale(profile.SendGuestsMaskScale);
}

void DecorateSceneManager::ResetBluurMaskAfterSendCustomer() {
  // Without a snapshot from Start the defaults (position 0, scale 1) would be written over the
  // mask's real placement, so nothing is done.
  if (!BlurryMask || !_isBlurryMaskKept) return;
  BlurryMask->GetTransform().SetLocalPosition(_oriBlurryMaskPos);
  BlurryMask->GetTransform().SetLocalScale(_oriBlurryMaskScale);
}

int DecorateSceneManager::OnJudgeWesternFloorIndex(const std::string& name) {
  // The digit may stand anywhere in the name, and the test order decides, not the position: a name
  // holding "21" gives 0, because '1' is looked for before '2'.
  for (int i = 0; i < 4; ++i)
    if (name.find(char('1' + i)) != std::string::npos) return i;
  // 4 lies past the end of a list of four, so callers compare the index with each list's size
  // before using it.
  return 4;
}

void DecorateSceneManager::OnSetFloorSuccess(const std::string& name) {
  if (RestaurantType == RestaurantType::日式)
    SetJapaneseFloor(name);
  else if (RestaurantType == RestaurantType::西式)
    SetWesternFloor(name);
}

// Matches on the shared material's name but writes through GetMaterial. The loop goes on after a
// hit, because several slots of one renderer may use the same material.
bool DecorateSceneManager::SetPatternTexture(clay::MeshRenderer& renderer, const std::string& material,
                                             const std::string& texture) {
  bool found = false;
  for (int k = 0; k < renderer.MaterialCount(); ++k) {
    auto shared = renderer.SharedMaterial(k);
    if (!shared || shared->Name() != material) continue;
    renderer.GetMaterial(k).SetTexture("_MainTex", clay::Resources::Load<clay::render::Texture>(texture));
    found = true;
  }
  return found;
}

// Offers one picture to the floor and wall renderers under each given material name. The result
// tells the caller whether the room uses these materials at all; on false it falls back to its
// fixed slots.
bool DecorateSceneManager::SetLookTexture(const std::vector<std::string>& materials,
                                          const std::string& texture) {
  // An empty picture name counts as "not found", which sends the caller to its fallback.
  if (texture.empty()) return false;
  std::vector<clay::MeshRenderer*> renderers{FloorMeshrender.Get()};
  // The floor renderer may also be listed among the walls; leaving it out here saves setting its
  // textures twice. Null renderers may enter the list and are skipped in the loop below.
  for (auto& wall : WallMeshrender)
    if (wall.Get() != FloorMeshrender.Get()) renderers.push_back(wall.Get());
  bool found = false;
  // No early exit on success: the pattern has to reach each matching slot, or parts of the room
  // would keep the old one.
  for (auto* r : renderers)
    for (const std::string& material : materials)
      if (r && SetPatternTexture(*r, material, texture)) found = true;
  return found;
}

// Works in two steps: swaps the floor object that goes with the choice, then the floor picture, by
// material name if possible and otherwise on slot 1 of the floor renderer.
void DecorateSceneManager::SetWesternFloor(const std::string& name) {
  size_t i = size_t(OnJudgeWesternFloorIndex(name));
  // The former floor object is hidden before the new one is shown, so choosing the same floor
  // again ends with it visible.
  if (_currentFloorObj) _currentFloorObj->SetActive(false);
  if (i < FloorTanObjs.size() && FloorTanObjs[i]) {
    _currentFloorObj = FloorTanObjs[i];
    _currentFloorObj->SetActive(true);
  }
  if (i < FloorTexture2Ds.size() &&
      SetLookTexture(RestaurantProfile::Of(RestaurantType).FloorLooks, FloorTexture2Ds[i]))
    return;
  if (FloorMeshrender && i < FloorTexture2Ds.size() && FloorMeshrender->MaterialCount() > 1)
    FloorMeshrender->GetMaterial(1).SetTexture(
        "_MainTex", clay::Resources::Load<clay::render::Texture>(FloorTexture2Ds[i]));
}

void DecorateSceneManager::OnSetWallPutSuccess(const std::string& name, bool isReset) {
  if (RestaurantType == RestaurantType::日式)
    SetJapaneseWall(name, isReset);
  else if (RestaurantType == RestaurantType::西式)
    SetWesternWall(name, isReset);
}

namespace {
// Gives null for an empty name, which callers take as "leave the slot's picture as it is".
std::shared_ptr<clay::render::Texture> Picture(const std::string& name) {
  return name.empty() ? nullptr : clay::Resources::Load<clay::render::Texture>(name);
}
// Sets the wallpaper sweep's pictures and position on one slot; a slot the renderer lacks is skipped.
void Paper(clay::MeshRenderer* r, int slot, const std::string& from, const std::string& to, float length) {
  // Slots count from 0, so slot 4 needs at least five materials.
  if (!r || r->MaterialCount() <= slot) return;
  auto& m = r->GetMaterial(slot);
  // "_MainTex" takes the picture shown until now and "_MainTex2" the new one; "_length" then sets
  // how far the sweep between them has gone.
  if (auto t = Picture(from)) m.SetTexture("_MainTex", t);
  if (auto t = Picture(to)) m.SetTexture("_MainTex2", t);
  m.SetFloat("_length", length);
}
}  // namespace

void DecorateSceneManager::OnSetWesternWallMeshrender(int index, float length) {
  if (index < 0 || size_t(index) >= WallTexture2Ds.size()) return;
  const std::string& to = WallTexture2Ds[size_t(index)];
  // The papered slot depends on the wall's place in the list: walls 0 and 2 use slot 4, the others
  // slot 1. The tween in SetWesternWall relies on the same slots.
  for (size_t k = 0; k < WallMeshrender.size(); ++k)
    Paper(WallMeshrender[k].Get(), (k == 0 || k == 2) ? 4 : 1, OldTexture2D, to, length);
  // Updated only after the loop, since each wall needs the former picture as its old one.
  OldTexture2D = to;
}

// One row per wallpaper set: its picture list, then the slots on wall 0 and on wall 1. The second
// row, for instance, papers slot 5 of wall 0 and slots 2 and 4 of wall 1, while the third has
// nothing on wall 1. The pointers refer to this object's own lists, so the rows must not outlive
// it. The row order is also the order of _oldWallTexture2D and of the profile's WallLooks.
std::array<DecorateSceneManager::JapaneseWallSet, 4> DecorateSceneManager::JapaneseWallSets() const {
  return {{{&WallATexture2D, {{4}, {3}}},
           {&WallBTexture2D, {{5}, {2, 4}}},
           {&WallCTexture2D, {{6}, {}}},
           {&WallWindowTexture2D, {{2, 3}, {1}}}}};
}

void DecorateSceneManager::OnSetWesternWallMeshrenderJapanese(int index, float length) {
  auto sets = JapaneseWallSets();
  for (size_t s = 0; s < sets.size(); ++s) {
    const auto& pictures = *sets[s].pictures;
    // A set with no picture for this choice is passed over and keeps both its slots and its
    // remembered picture.
    if (index < 0 || size_t(index) >= pictures.size()) continue;
    const std::string& to = pictures[size_t(index)];
    for (size_t k = 0; k < 2 && k < WallMeshrender.size(); ++k)
      for (int slot : sets[s].slots[k])
        Paper(WallMeshrender[k].Get(), slot, _oldWallTexture2D[s], to, length);
    // Stored after both walls are done, so that the slots of one set all start from the same old
    // picture.
    _oldWallTexture2D[s] = to;
  }
}

// Called for each tween step: it moves only "_length", as the pictures were put in place before
// the sweep began.
void DecorateSceneManager::SetJapaneseWallLength(float length) {
  auto sets = JapaneseWallSets();
  for (const auto& set : sets)
    for (size_t k = 0; k < 2 && k < WallMeshrender.size(); ++k)
      for (int slot : set.slots[k])
        if (auto& r = WallMeshrender[k]; r && r->MaterialCount() > slot)
          r->GetMaterial(slot).SetFloat("_length", length);
}

void DecorateSceneManager::SetJapaneseFloor(const std::string& name) {
  size_t i = size_t(OnJudgeWesternFloorIndex(name));
  // A room on the clay look takes the floor's and the carpet's pictures at once.
  const auto& profile = RestaurantProfile::Of(RestaurantType);
  // Floor and carpet are tried in separate statements so that success with the floor doesn't keep
  // the carpet from being set. One hit in either is enough to skip the slots below.
  bool laid = i < FloorTexture2D.size() && SetLookTexture(profile.FloorLooks, FloorTexture2D[i]);
  if (i < FloorCarpetTexture2D.size() && SetLookTexture(profile.CarpetLooks, FloorCarpetTexture2D[i]))
    laid = true;
  if (laid) return;
  auto floor = i < FloorTexture2D.size() ? Picture(FloorTexture2D[i]) : nullptr;
  auto carpet = i < FloorCarpetTexture2D.size() ? Picture(FloorCarpetTexture2D[i]) : nullptr;
  // On the fixed slots the floor picture goes to slot 0 and the carpet to slot 1, both as
  // "_MainTex2". The cut floor has the carpet on its slot 0.
  if (FloorMeshrender) {
    if (floor && FloorMeshrender->MaterialCount() > 0)
      FloorMeshrender->GetMaterial(0).SetTexture("_MainTex2", floor);
    if (carpet && FloorMeshrender->MaterialCount() > 1)
      FloorMeshrender->GetMaterial(1).SetTexture("_MainTex2", carpet);
  }
  if (CutFloorMeshrender && carpet && CutFloorMeshrender->MaterialCount() > 0)
    CutFloorMeshrender->GetMaterial(0).SetTexture("_MainTex2", carpet);
}

void DecorateSceneManager::SetJapaneseWall(const std::string& name, bool isReset) {
  // A sweep still running would go on writing "_length" over the new one, so it is stopped first.
  wallTween.Kill();
  int i = OnJudgeWesternFloorIndex(name);
  // A room on the clay look takes each of the wallpaper's pictures at once, where its profile says.
  const auto& looks = RestaurantProfile::Of(RestaurantType).WallLooks;
  auto sets = JapaneseWallSets();
  bool papered = false;
  // The sets pair with the profile's looks by position; a profile with fewer looks leaves the
  // remaining sets untried.
  for (size_t s = 0; s < sets.size() && s < looks.size(); ++s)
    if (size_t(i) < sets[s].pictures->size() && SetLookTexture(looks[s], (*sets[s].pictures)[size_t(i)]))
      papered = true;
  if (papered) {
    _isJapanInit = true;
    return;
  }
  // The sweep runs from -3.3 to 0.45 in half a second after a 0.4 s delay; a reset jumps to the
  // end without either.
  float target = 0.45f, duration = isReset ? 0.f : 0.5f;
  if (!_isJapanInit) {
    // The first wall of the room shows at once: each set's shown picture is already the chosen one.
    _isJapanInit = true;
    auto sets = JapaneseWallSets();
    for (size_t s = 0; s < sets.size(); ++s)
      if (size_t(i) < sets[s].pictures->size()) _oldWallTexture2D[s] = (*sets[s].pictures)[size_t(i)];
    // The target now equals the start value, so this first sweep has no distance to cover.
    target = -3.3f;
    duration = 0;
  }
  // Pictures go in at the start value before the tween exists; the tween itself changes the length
  // alone.
  OnSetWesternWallMeshrenderJapanese(i, -3.3f);
  // The value is held by a shared pointer because both tween callbacks use it after this function
  // has returned.
  auto v = std::make_shared<float>(-3.3f);
  wallTween = clay::Tween::To<float>(
                  this, [v] { return *v; },
                  [this, v](float x) {
                    *v = x;
                    SetJapaneseWallLength(x);
                  },
                  target, duration)
                  .SetDelay(isReset ? 0.f : 0.4f);
}

void DecorateSceneManager::SetWesternWall(const std::string& name, bool isReset) {
  wallTween.Kill();
  size_t i = size_t(OnJudgeWesternFloorIndex(name));
  // This also covers the index 4 of a name without a digit when there are four or fewer
  // wallpapers.
  if (i >= WallTexture2Ds.size()) return;
  // A room papered on the clay look takes the new pattern at once.
  const auto& looks = RestaurantProfile::Of(RestaurantType).WallLooks;
  if (!looks.empty() && SetLookTexture(looks[0], WallTexture2Ds[i])) {
    // The shown picture is recorded on this path too, so CurrentWallTexture stays right without a
    // sweep.
    OldTexture2D = WallTexture2Ds[i];
    return;
  }
  float target = 2, duration = isReset ? 0.f : 1.f;
  // An empty old picture marks the first wallpaper of the room. Old and new are then the same
  // picture and the length stays at -2, so nothing is seen to sweep.
  if (OldTexture2D.empty()) {
    OldTexture2D = WallTexture2Ds[i];
    target = -2;
    duration = 0;
  }
  OnSetWesternWallMeshrender(int(i), -2);
  auto v = std::make_shared<float>(-2.f);
  wallTween = clay::Tween::To<float>(
                  this, [v] { return *v; },
                  [this, v](float x) {
                    *v = x;
                    for (size_t k = 0; k < WallMeshrender.size() && k < 3; ++k) {
                      int slot = (k == 1) ? 1 : 4;
                      if (WallMeshrender[k] && WallMeshrender[k]->MaterialCount() > slot)
                        WallMeshrender[k]->GetMaterial(slot).SetFloat("_length", x);
                    }
                  },
                  target, duration)
                  .SetDelay(isReset ? 0.f : 0.35f);
}

// The flag lets this be called repeatedly during a drag while the effect is switched on once;
// ShowPutWallSuccessEffect clears it for the next drag, whether or not the drop worked.
void DecorateSceneManager::ShowDragWallEffect() {
  if (_isDragWall) return;
  _isDragWall = true;
  SetOne(WallDragEffect, true);
}
void DecorateSceneManager::ShowDragFloorEffect() {
  if (_isDragFloor) return;
  _isDragFloor = true;
  SetOne(FloorDragEffect, true);
}
void DecorateSceneManager::ShowPutWallSuccessEffect(bool isSuccess) {
  _isDragWall = false;
  SetOne(WallDragEffect, false);
  if (!isSuccess) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17004);
  // Switched off and on again because the effect may still be active from an earlier drop, and
  // activating an active object changes nothing.
  SetOne(WallSuccessEffect, false);
  SetOne(WallSuccessEffect, true);
}
void DecorateSceneManager::ShowPutFloorSuccessEffect(bool isSuccess) {
  _isDragFloor = false;
  SetOne(FloorDragEffect, false);
  if (!isSuccess) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17003);
  SetOne(FloorSuccessEffect, false);
  SetOne(FloorSuccessEffect, true);
  // Without this, the timer of a drop made less than 1.383 s ago would cut the new effect short.
  _t.Kill();
  _t = clay::DelayedCall(
      this, 1.383f, [this] { SetOne(FloorSuccessEffect, false); }, true);
}
void DecorateSceneManager::ShowConpleteDecorateEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17010);
  SetOne(CompleteDecorateEffect, true);
}
void DecorateSceneManager::HideConpleteDecorateEffect() {
  SetOne(CompleteDecorateEffect, false);
  SetOne(WallSuccessEffect, false);
  SetOne(FloorSuccessEffect, false);
}
void DecorateSceneManager::HideAllDecorateEffect() {
  // The pending timer has nothing left to switch off once the effects are hidden.
  _t.Kill();
  HideConpleteDecorateEffect();
}

void DecorateSceneManager::OpenDoor(bool, std::function<void()>) {
  clay::LogInfo("开门！");
  if (_isDoorOpen) return;
  _isDoorOpen = true;
  if (DoorAnima) DoorAnima->SetTrigger("开门");
}

void DecorateSceneManager::CloseDoor(bool, std::function<void()>) {
  // A refused close leaves _isDoorOpen true, so a later call can still shut the door once nobody
  // stands in it and it is no longer forced open.
  if (!_isDoorOpen || IsCustomerInDoor || IsFoeceOpen) return;
  _isDoorOpen = false;
  if (DoorAnima) DoorAnima->SetTrigger("关门");
}

void DecorateSceneManager::CustomerForceRunCount() {
  if (!IsFoeceOpen) return;
  ++CurrentCustomerCount;
  // Equality makes the end fire once: with RunCsutomerCount at 3, the third call reports it and a
  // fourth does not.
  if (CurrentCustomerCount == RunCsutomerCount)
    if (auto* flow = OrderCustomerManager::Instance()) flow->SetCustomerForceEnd();
}

void DecorateSceneManager::OpenDoorCurtain() {
  clay::LogInfo("掀起！");
  if (DoorAnimaCurtain) DoorAnimaCurtain->SetTrigger("掀起");
}

void DecorateSceneManager::SetRingRing(std::function<void()> action) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13015);
  if (RingAnima) RingAnima->SetTrigger("响铃");
  // The action hangs on the timer and not on the animation, so it runs even where no bell animator
  // is set.
  clay::DelayedCall(
      this, 0.8f,
      [action = std::move(action)] {
        if (action) action();
      },
      true);
}

void DecorateSceneManager::StartSettltmentDesk() {
  if (CountDeskAnima) CountDeskAnima->SetTrigger("开始收银");
}

// Medal indices start at 0, so a level of value 1 loads medal 0. Gives null when there is no
// template or no point to hang it on.
clay::Object* DecorateSceneManager::MakeMedal(RestaurantLevel level) {
  auto tpl = ResourcesLoader::LoadMedal(RestaurantType, int(level) - 1);
  if (!tpl || !MedalPoint) return nullptr;
  clay::Object* medal = Utility::InstantiateGO(tpl.get(), MedalPoint.Get(), glm::vec3(0), true, false);
  if (medal) medal->SetActive(true);
  return medal;
}

void DecorateSceneManager::ShowMedal(RestaurantLevel level) {
  if (!MedalPoint) return;
  if (level == RestaurantLevel::零星) {
    MedalPoint->GetObject().SetActive(false);
    return;
  }
  _currentMedal = MakeMedal(level);
  _currentLevelIndex = int(level) - 1;
  MedalPoint->GetObject().SetActive(true);
}

// Keeps the former medal alive in _oldMedal beside the new one, so both exist during the change;
// ResetMedal ends it by destroying the old one.
clay::Object* DecorateSceneManager::OnChangeMedal(RestaurantLevel level) {
  if (_currentMedal) {
    _oldMedal = _currentMedal;
    if (MedalPoint) MedalPoint->GetObject().SetActive(true);
  }
  _currentMedal = MakeMedal(level);
  _currentLevelIndex = int(level) - 1;
  return _currentMedal.Get();
}

void DecorateSceneManager::ResetMedal() {
  if (_oldMedal) clay::Object::Destroy(_oldMedal.Get());
  _oldMedal = nullptr;
  if (!MedalPoint) return;
  MedalPoint->GetObject().SetActive(true);
  if (_currentMedal) {
    // Brings the new medal back under its point with neutral position, rotation, scale and layer,
    // whatever was done to it during the change.
    _currentMedal->SetParent(&MedalPoint->GetObject(), false);
    auto& t = _currentMedal->GetTransform();
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalEulerAngles(glm::vec3(0));
    t.SetLocalScale(glm::vec3(1));
    Utility::ChangeLayer(_currentMedal.Get(), 0, false);
  }
  SetOne(MedalMoveEndEffect, true);
  SetOne(MedalEffect, true);
}

void DecorateSceneManager::ShowMedalEffect() {
  if (_currentMedal) SetOne(MedalEffect, true);
}
void DecorateSceneManager::HideMedalEffect() {
  if (_currentMedal) SetOne(MedalEffect, false);
}

}  // namespace Pantrovia
