/*
 * Runs a restaurant's street scene, either as the ceremony for a new star or as a plain opening.
 * OnEnable reads the level and the star flag from the player's record, and OnJudegeIsAscendStar
 * picks the branch. The ceremony goes through the growing building, the applause, the near shot
 * and the reward, then night and morning; the plain opening starts at the morning or falls into a
 * rest. The steps hand over through timed coroutines, delayed calls and tween endings, and share
 * the level, trigger and animator set at the start. AscendBuildingManagerJap has its own form of
 * several steps.
 */
#include "game/progression/ascend/ascend_satr_manager.h"

#include <fmt/format.h>

#include "engine/flow/owned_callback.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/log/ulog.h"
#include "framework/core/util/animation_helpers.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/common/world_anchor.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/progression/rest/ascend_star_rest_manager.h"
#include "game/progression/restaurant_record.h"

namespace Pantrovia::Ascend {

using Data::StorageData::PlayerStorageData;

namespace {

// Tolerates an empty reference, so a scene may leave out an optional object without stopping the
// sequence.
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

// Gives null for an index outside the list, and for an empty reference inside it. Callers pass
// level - 1, so level 0 asks for -1 and gets null.
template <typename T>
T* At(const std::vector<clay::Ref<T>>& list, int index) {
  return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].Get() : nullptr;
}

// The material's show: how far along the sight line from the eye to the chef's hands it comes forward,
// how much it grows, and how far below that line it sits, in its grown heights (it stands on its base,
// so it is lowered until its top is under the chef's chin).
constexpr float kMaterialShowNearness = .75f;
constexpr float kMaterialShowGrowth = 1.6f;
constexpr float kMaterialShowDrop = .55f;
// Seconds from nightfall over the street to the rest's night scene.
constexpr float kRestNightFall = 3.f;

// Pins an effect of the interface on `target`, `lift` above its foot (the effect's WorldAnchor).
void Follow(const clay::Ref<clay::Object>& effect, clay::Transform& target, float lift) {
  // An effect without a WorldAnchor is left where it stands.
  if (!effect) return;
  if (auto* anchor = effect->GetComponent<WorldAnchor>()) {
    anchor->Target = clay::Ref<clay::Transform>(&target);
    anchor->offset = {0, lift, 0};
  }
}

// Falls back to the male chef when there is no character data, so the voice lines and the
// hand-over timing have a value to go by.
Configs::Character::CharacterSex ChefSex() {
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

}  // namespace

namespace {
// A profile's ceremony cut at `level`, none to five (a level past the end takes the last).
float AtLevel(const std::vector<float>& seconds, RestaurantLevel level) {
  // With four entries, level 5 is cut to index 3. The empty list must be caught first, because its
  // upper bound would be -1.
  if (seconds.empty()) return 0;
  return seconds[size_t(std::clamp(int(level), 0, int(seconds.size()) - 1))];
}
}  // namespace

float AscendSatrManager::CrowdTime(Pantrovia::RestaurantType type, RestaurantLevel level) {
  return AtLevel(RestaurantProfile::Of(type).AscendCrowdSeconds, level);
}

// Includes the profile's extra seconds, which BuildingAnimaTimeDic leaves out; the result equals
// the wait StartAscendStar builds from the table and the extra.
float AscendSatrManager::ApplauseTime(Pantrovia::RestaurantType type, RestaurantLevel level) {
  const RestaurantProfile& profile = RestaurantProfile::Of(type);
  return AtLevel(profile.AscendApplauseSeconds, level) + profile.AscendApplauseExtraSeconds;
}

// Hooks both callbacks into each AnimationStateMachine behaviour of the building's animator, again
// at every enable.
void AscendBuildingAnimator::OnEnable() {
  if (!CurrentBuildingAnimator) return;
  for (auto* b : CurrentBuildingAnimator->GetBehaviours<Tovaro::Orn::AnimationStateMachine>()) {
    b->EnterStateCallback = {this, &AscendBuildingAnimator::SetCurrentAnimationState};
    b->ExitStateCallback = {this, &AscendBuildingAnimator::SetExitAnimationState};
  }
}

// The state number is ignored: leaving any of the hooked states runs the end callback, if one is
// set.
void AscendBuildingAnimator::SetExitAnimationState(int) {
  if (_playEndCallback) _playEndCallback();
}

// Covers every level from none to five stars, so the at() lookups in StartAscendStar find their
// key. The tables are cleared first, and filled again at each enable for the RestaurantType of
// that moment.
void AscendSatrManager::FillTimeTables() {
  CharacterShowTimeDic.clear();
  BuildingAnimaTimeDic.clear();
  const RestaurantProfile& profile = RestaurantProfile::Of(RestaurantType);
  for (int i = 0; i <= int(RestaurantLevel::五星); ++i) {
    auto level = RestaurantLevel(i);
    std::string key = Utility::EnumName(RestaurantType) + Utility::EnumName(level);
    CharacterShowTimeDic[key] = AtLevel(profile.AscendCrowdSeconds, level);
    // The tables hold the scene's own cuts; the profile's extra seconds are added where the camera waits.
    BuildingAnimaTimeDic[key] = AtLevel(profile.AscendApplauseSeconds, level);
  }
}

// Must join the type and level names in the same order as FillTimeTables does, or the lookups
// throw.
std::string AscendSatrManager::TimeKey() const {
  return Utility::EnumName(RestaurantType) + Utility::EnumName(_restaurantLevel);
}

void AscendBuildingManagerJap::HideObstacles() {
  for (auto& o : ObstacleObjects)
    if (o) o->SetActive(false);
}

// The order matters: the tables, level and star flag have to stand before OnJudegeIsAscendStar,
// which may start the ceremony straight away.
void AscendSatrManager::OnEnable() {
  FillTimeTables();
  const RestaurantProfile& profile = RestaurantProfile::Of(RestaurantType);
  CustomerAllInPos = profile.AscendCrowdIn;
  CustomerAllOutPos = profile.AscendCrowdOut;
  if (RestaurantType == OwnRestaurant()) {
    auto record = PlayerStorageData::RestaurantRecord(RestaurantType);
    _restaurantLevel = record->RestaurantLevel;
    // A ceremony needs at least one star, since animators, effects and sounds are picked by level
    // - 1.
    _isAscendStar = record->isAscendStar && int(_restaurantLevel) >= 1;
  } else {
    ReportWrongRestaurant();
  }
  _materialGuidData = PlayerStorageData::MaterialGuidData();
  CreateChef();
  if (UIControl) UIControl->InitData(_isAscendStar, RestaurantType, _restaurantLevel);
  // A plain opening is shown by the opening camera, so the cameras are swapped before the mask
  // clears. The ceremony sets the opposite pair in its own branch.
  if (!_isAscendStar && CameraControl) {
    if (CameraControl->MainCamera) CameraControl->MainCamera->GetObject().SetActive(false);
    if (CameraControl->OpenCameraAanima) CameraControl->OpenCameraAanima->GetObject().SetActive(true);
  }
  OnJudegeIsAscendStar();
}

// Stops the pending move to the next day or scene, so that it can't fire once the manager is
// disabled.
void AscendSatrManager::OnDisable() { _changeSceneTween.Kill(); }

// Does nothing when a chef is already there, so the later steps can call it freely to make sure of
// one. Without character data or a template, CharacterControl stays empty and the callers skip the
// chef's part.
void AscendSatrManager::CreateChef() {
  if (CharacterControl) return;
  auto look = PlayerStorageData::PlayerCharacterData();
  if (!look) return;
  auto tpl = ResourcesLoader::LoadCharacter(look->Sex);
  if (!tpl) return;
  clay::Object* chef = Utility::InstantiateGO(
      tpl.get(), GetObject().Parent() ? &GetObject().Parent()->GetTransform() : nullptr, glm::vec3(0), true,
      false);
  CharacterControl = chef ? chef->GetComponent<Character::CharacterControl>() : nullptr;
  if (CharacterControl) {
    // The chef gets a copy of the saved look, not the stored object itself.
    CharacterControl->Init(std::make_shared<Data::Character::CharacterData>(*look), false);
    RestaurantProfile::Of(RestaurantType).DressChef(*CharacterControl);
  }
}

// Takes over both position and rotation of the point in world space; with no chef or no point,
// nothing moves.
void AscendSatrManager::PlaceChef(clay::Transform* point) {
  if (!CharacterControl || !point) return;
  auto& t = CharacterControl->GetObject().GetTransform();
  t.SetPosition(point->Position());
  t.SetRotation(point->Rotation());
}

// The chef turns towards the wake point while the wake-up animation plays: the turn starts after
// 0.4 s and ends at 1.4 s.
void AscendSatrManager::WakeChef() {
  if (!CharacterControl) return;
  CharacterControl->PlayWakeUp();
  if (CharacterWakePoint)
    clay::Tween::Rotate(CharacterControl->GetObject().GetTransform(), CharacterWakePoint->EulerAngles(), 1.f)
        .SetDelay(.4f)
        .SetEase(clay::Ease::InOutSine);
}

void AscendSatrManager::OnJudegeIsAscendStar() {
  auto step3 = [this] {
    if (!_isAscendStar) {
      SetBuildingStateInNormal();
      NormalOpenRestaurant();
      return;
    }
    _stage = "仪式";
    if (const char* tune = RestaurantProfile::MusicKey(RestaurantProfile::Of(RestaurantType).AscendMusic))
      AudioPlayManager::PlayBackGround(tune);
    if (CameraControl && CameraControl->MainCamera) CameraControl->MainCamera->GetObject().SetActive(true);
    if (CameraControl && CameraControl->OpenCameraAanima)
      CameraControl->OpenCameraAanima->GetObject().SetActive(false);
    // Has to come before StartAscendStar, which uses the animator and the trigger name chosen
    // here.
    SetBuildingStateInAscendStar();
    // The ceremony's own start (behind the black) and its fade out.
    if (CameraControl) CameraControl->SetNormalCameraState(_restaurantLevel);
    StartAscendStar();
  };
  // The loading screen hid the switch: the street clears from black at once.
  if (UIControl)
    UIControl->OnMaskPass(clay::Owned(this, step3), 0, 0);
  else
    step3();
}

// Buildings is indexed by the level itself, with the starless look at 0, whereas the ceremony's
// animators and effects start at one star.
void AscendSatrManager::SetBuildingStateInNormal() {
  for (size_t i = 0; i < Buildings.size(); ++i) SetActive(Buildings[i], int(i) == int(_restaurantLevel));
}

void AscendSatrManager::SetBuildingStateInAscendStar() {
  int level = int(_restaurantLevel);
  // For level 3 the trigger is "升3星" and the animator is the one at index 2. The camera's animator
  // later gets the same trigger name.
  _animaTrigger = fmt::format("升{}星", level);
  _currentBuildingAnima = At(BuildingAnimator, level - 1);
  SetActive(AscendFloor, true);
  if (auto* effect = At(AscendEffect, level - 1)) effect->SetActive(true);
  // The growing building holds the old look and the new one; the standing buildings step aside for it.
  for (size_t i = 0; i < Buildings.size(); ++i)
    SetActive(Buildings[i], !_currentBuildingAnima && int(i) == level);
  // Only the third star runs the material sweeps; they go on as a coroutine beside the building's
  // animation.
  if (level == 3) StartCoroutine(SetMaterial(), "SetMaterial");
  if (_currentBuildingAnima) {
    _currentBuildingAnima->GetObject().SetActive(true);
    _currentBuildingAnima->SetTrigger(_animaTrigger);
  }
}

// Level 1 plays the first sound of the profile's list. A level beyond the list, or an entry
// without a key, stays silent.
void AscendSatrManager::PlayAscendEffect() {
  const auto& sounds = RestaurantProfile::Of(RestaurantType).AscendStarSounds;
  int level = int(_restaurantLevel);
  if (level >= 1 && level <= int(sounds.size()))
    if (const char* sound = RestaurantProfile::EffectKey(sounds[size_t(level - 1)]))
      AudioPlayManager::PlayEffectSound(sound);
}

// The results of GetMaterial are dropped on purpose: the calls fetch the renderer's own materials
// ahead of the sweeps, which write through the same accessor.
void AscendSatrManager::OwnMaterials(clay::MeshRenderer* renderer) {
  if (renderer)
    for (int i = 0; i < renderer->MaterialCount(); ++i) renderer->GetMaterial(i);
}

// Sweeps the "_Degree" value of several materials together. The current value lives in a shared
// float held by the callbacks, so it outlasts this call. Empty renderers and material indices past
// the end are skipped, while an index must not be negative. When done is given, it runs after the
// sweep.
void AscendSatrManager::TweenDegree(float from, float to, float duration, float delay,
                                    std::vector<DegreeTarget> targets, std::function<void()> done) {
  auto degree = std::make_shared<float>(from);
  auto write = [degree, targets] {
    for (const auto& t : targets)
      if (t.renderer && t.material < t.renderer->MaterialCount())
        t.renderer->GetMaterial(t.material).SetFloat("_Degree", *degree);
  };
  // Writes the start value at once, so that the pieces already show it during the delay and not
  // their old value.
  write();
  clay::Tween::To<float>(
      this, [degree] { return *degree; }, [degree](float v) { *degree = v; }, to, duration)
      .SetDelay(delay)
      .SetEase(clay::Ease::Linear)
      .OnUpdate(write)
      .OnComplete([done] {
        if (done) done();
      });
}

clay::Routine AscendSatrManager::SetMaterial() {
  // The roof draws through its second material from now on; every other piece through its own.
  if (Roof && Roof->MaterialCount() >= 2)
    Roof->SetSharedMaterial(std::make_shared<clay::render::Material>(*Roof->SharedMaterial(1)), 0);
  for (auto* list : {&plants_1, &plants_2, &BackTree})
    for (auto& r : *list) OwnMaterials(r.Get());
  OwnMaterials(RoofTake.Get());

  // A list shorter than expected gives an empty renderer, which TweenDegree skips; the timing of
  // the other pieces stays the same.
  auto at = [](const std::vector<clay::Ref<clay::MeshRenderer>>& list, size_t i, int material) {
    return DegreeTarget{i < list.size() ? list[i] : clay::Ref<clay::MeshRenderer>(), material};
  };
  std::vector<DegreeTarget> hedges;
  for (auto& r : plants_2) hedges.push_back({r, 0});

  // The waits below run from the start of one sweep to the next, not from its end. The roof moves
  // from 1.5 s to 3.5 s; the first plant follows at 4 s, the second at about 7.3 s, RoofTake at
  // 9.2 s, the hedges at 11.7 s and the back trees at 14 s.
  TweenDegree(-1.2f, -6.8f, 2, 1.5f, {{Roof, 0}});
  co_await clay::Seconds(4);
  TweenDegree(-1.47f, 1.26f, 1, 0, {at(plants_1, 0, 1)});
  co_await clay::Seconds(3.3333f);
  TweenDegree(-1.47f, 1.26f, 1, 0, {at(plants_1, 1, 1)});
  co_await clay::Seconds(1.8333f);
  // A hundredth of a second makes this a jump rather than a visible sweep.
  TweenDegree(1.07f, 0.3f, 0.01f, 0, {{RoofTake, 0}});
  co_await clay::Seconds(2.5f);
  TweenDegree(0.2f, 1.08f, 1, 0, hedges);
  co_await clay::Seconds(2.3333f);
  TweenDegree(-1.47f, 1.04f, 1, 0, {at(BackTree, 0, 0)});
  TweenDegree(-7.4f, 1, 1, 0, {at(BackTree, 1, 0)});
}

clay::Routine AscendBuildingManagerJap::SetMaterial() {
  constexpr float kFrame = 1.f / 30;
  OwnMaterials(MainMeshrender.Get());
  for (auto* r : {RoofLantern.Get(), LeftButtomRoof.Get(), LeftTree.Get()}) OwnMaterials(r);
  auto frames = [](float n) { return clay::Seconds(n * kFrame); };

  co_await frames(32);
  TweenDegree(-1.15f, 0.1f, 28 * kFrame, 0, {{MainMeshrender, 1}});
  co_await frames(28);
  // Three sweeps over materials 2, 3 and 4 in turn, 16 frames apart, each from the start value again.
  for (int i = 0; i < 3; ++i)
    clay::DelayedCall(this, 16 * i * kFrame, [this, i] {
      TweenDegree(-0.7f, 0.1f, 15 * kFrame, 0, {{MainMeshrender, 2 + i}});
    });
  co_await frames(110);
  TweenDegree(-3.1f, 0, 60 * kFrame, 0, {{MainMeshrender, 5}});
  co_await frames(90);
  TweenDegree(-0.6f, 1, 20 * kFrame, 0, {{RoofLantern, 0}});
  co_await frames(30);
  TweenDegree(-2.1f, 0, 25 * kFrame, 0, {{MainMeshrender, 6}});
  co_await frames(30);
  TweenDegree(-1.7f, -0.5f, 15 * kFrame, 0, {{LeftButtomRoof, 0}});
  co_await frames(15);
  TweenDegree(-0.8f, 1.2f, 40 * kFrame, 0, {{LeftTree, 0}});
  co_await frames(40);
  TweenDegree(-2.7f, 1.23f, 40 * kFrame, 0, {{MainMeshrender, 0}});
}

// Starts the building and camera animations and two independent timers. Both count from this
// moment, so the applause time is not added to the crowd time: with 8 and 12 seconds, the camera
// changes 4 seconds after the crowd appears.
void AscendSatrManager::StartAscendStar() {
  PlayAscendEffect();
  if (_currentBuildingAnima) _currentBuildingAnima->SetTrigger("开始升星");
  if (CameraControl && CameraControl->CameraAnimator)
    CameraControl->CameraAnimator->SetTrigger(_animaTrigger);
  const std::string key = TimeKey();
  StartCoroutine(WaitSomeTimeToDoSomething(CharacterShowTimeDic.at(key), [this] { ShowCharacter(); }),
                 "Crowd");
  StartCoroutine(
      WaitSomeTimeToDoSomething(
          BuildingAnimaTimeDic.at(key) + RestaurantProfile::Of(RestaurantType).AscendApplauseExtraSeconds,
          [this] { ChangeCameraToPaiShou(); }),
      "Applause");
}

// Moves the crowd in as one group, then sets the chef on his spot before he claps. The customers'
// clapping is a flag that stays on until ChanegeToPaiShowNear clears it.
void AscendSatrManager::ShowCharacter() {
  HideObstacles();
  if (CustomersAll) CustomersAll->SetLocalPosition(CustomerAllInPos);
  for (auto& a : CustomerAnima)
    if (a) a->SetBool("拍手", true);
  PlaceChef(CharacterBornPoint.Get());
  if (CharacterControl) CharacterControl->PlaySlapHand();
}

void AscendSatrManager::ChangeCameraToPaiShou() {
  // The animator has driven the camera up to now; it is switched off before MoveToPoint takes the
  // camera over.
  if (CameraControl && CameraControl->CameraAnimator) CameraControl->CameraAnimator->SetEnabled(false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21016);
  SetActive(EndEffect, true);
  if (CameraControl) CameraControl->MoveToPoint("升级鼓掌", 0, nullptr, 2);
  StartCoroutine(WaitSomeTimeToDoSomething(3.5f, [this] { ChanegeToPaiShowNear(); }), "Near");
}

// Ends the applause and moves in on the chef. The reward follows as the camera move's callback, or
// directly when there is no camera control, so the ceremony goes on either way.
void AscendSatrManager::ChanegeToPaiShowNear() {
  for (auto& a : CustomerAnima)
    if (a) a->SetBool("拍手", false);
  if (CharacterControl) CharacterControl->StopSlapHand();
  auto arrived = [this] {
    if (CharacterControl) CharacterControl->PlaySpeakHappy();
    AfterTheReward();
  };
  if (CameraControl)
    CameraControl->MoveToPoint("升级奖励镜头", 0.5f, clay::Owned(this, arrived), 0);
  else
    arrived();
}

// The first star also brings a building material, so the guide step is set and the flight follows
// the voice line. The other levels go straight on to the next day. In both cases the value
// returned by the sound call is the wait.
void AscendSatrManager::AfterTheReward() {
  if (_restaurantLevel == RestaurantLevel::一星) {
    if (_materialGuidData) _materialGuidData->GuidStep = MaterialGuidStep::日式餐厅解锁引导;
    float d = CharacterSoundControl::PlayAscendStarMaterial(ChefSex());
    StartCoroutine(WaitSomeTimeToDoSomething(d,
                                             [this] {
                                               if (CharacterControl) CharacterControl->PlayIdle();
                                               OnSetMaterialFly();
                                             }),
                   "Material");
    return;
  }
  float d = CharacterSoundControl::PlayRestauranEnd(ChefSex());
  _changeSceneTween = clay::DelayedCall(this, d, [this] { ChangeToAnotherDay(); });
}

// Leaves out the material at every level: after the voice line the chef goes idle and the next day
// begins.
void AscendBuildingManagerJap::AfterTheReward() {
  float d = CharacterSoundControl::PlayRestauranEnd(ChefSex());
  StartCoroutine(WaitSomeTimeToDoSomething(d,
                                           [this] {
                                             if (CharacterControl) CharacterControl->PlayIdle();
                                             ChangeToAnotherDay();
                                           }),
                 "NextDay");
}

void AscendBuildingManagerJap::ReportWrongRestaurant() { Tovaro::ULog::Error("餐厅类型出错！！！"); }

// Hands over the material: it is made hidden at the chef's hands, shown when his gesture reaches
// that point, and half a second later flies off. The flight is one second forward, three of
// spinning, then half a second of rest and one second into the counter, 5.5 seconds in all.
void AscendSatrManager::OnSetMaterialFly() {
  auto tpl = ResourcesLoader::LoadBuildingMaterial();
  clay::Transform* hands =
      CharacterControl && CharacterControl->MaterialPoint ? CharacterControl->MaterialPoint.Get() : nullptr;
  clay::Object* material =
      tpl ? Utility::InstantiateGO(tpl.get(), hands, glm::vec3(0), true, false) : nullptr;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21014);
  if (CharacterControl) CharacterControl->PlaySendMaterial();
  if (material) material->SetActive(false);
  float wait = ChefSex() == Configs::Character::CharacterSex::男 ? 1.41f : 1.37f;
  // Each later stage tests this reference again before using the material, as it may be gone by
  // then.
  clay::Ref<clay::Object> item = material;
  clay::DelayedCall(this, wait, [this, item] {
    if (item) item->SetActive(true);
    clay::DelayedCall(this, 0.5f, [this, item] {
      // Every way out of the flight ends here, including the ones with a missing material or
      // counter. It clears the show's camera, effects and mask, and it is what schedules the next
      // scene, so a path that skipped it would leave the street standing.
      auto finish = [this, item] {
        if (CameraControl) CameraControl->SetShowCamera(false);
        if (UIControl) SetActive(UIControl->MoveEffect, false);  // it goes with the material
        if (item) clay::Object::Destroy(item.Get());
        if (UIControl) {
          SetActive(UIControl->MoveEndEffect, true);
          UIControl->SetMaterialCountAdd();
          UIControl->HideBgMask();
        }
        if (CharacterControl) CharacterControl->PlaySpeakHappy();
        bool inGuide = _materialGuidData && _materialGuidData->IsInMaterialGuid;
        auto japanese = PlayerStorageData::JapaneseRestaurantData();
        int poured = japanese ? japanese->MaterialCount : 0;
        // Material already put into the Japanese restaurant counts too: 3 in hand and 2 poured
        // make 5. Once the target is reached during the guide, the choice scene follows instead of
        // the next day, and the return keeps both from being scheduled.
        if (inGuide &&
            PlayerStorageData::MaterialCount() + poured >= RestaurantCommonData::TarggetJapanMatCount) {
          float d =
              CharacterSoundControl::PlayStarMaterialGuid(ChefSex(), MaterialGuidStep::足够解锁日式餐厅);
          _changeSceneTween = clay::DelayedCall(this, d, [] {
            CollectingManager::SendEventEnd(EventCollectType::西餐厅);
            RestaurantCommonData::ChangeSceneToMaoChoice();
          });
          return;
        }
        float d = CharacterSoundControl::PlayRestauranEnd(ChefSex());
        _changeSceneTween = clay::DelayedCall(this, d, [this] { ChangeToAnotherDay(); });
      };
      if (!item || !UIControl || !UIControl->MaterialShowPoint || !UIControl->MaterialPoint) {
        finish();
        return;
      }
      // The street dims and the material, drawn over the dimming as the interface is, comes forward out
      // of the chef's hands and grows there, in front of him and below his face; it spins, then
      // shrinks into the material counter.
      UIControl->ShowBgMask();
      auto& t = item->GetTransform();
      clay::Camera* cam =
          CameraControl && CameraControl->MainCamera ? CameraControl->MainCamera.Get() : nullptr;
      // The material goes to the show layer and the show camera is turned on for it; finish turns
      // that camera off again.
      if (CameraControl) {
        Utility::ChangeLayer(item.Get(), AscendSatrCameraControl::kShowLayer, true);
        CameraControl->SetShowCamera(true);
      }
      // The position is read while the material is still in the hands. It is then detached, so the
      // chef's movements no longer carry it while the tweens do.
      glm::vec3 hands = t.Position();
      item->SetParent(nullptr, true);
      glm::vec3 front = hands;
      if (cam) {
        float height = 0;
        if (auto* look = item->GetComponentInChildren<clay::MeshRenderer>())
          height = look->LocalBounds().Extents().y * 2 * t.LossyScale().y * kMaterialShowGrowth;
        // With the hands 4 units from the eye, the material stops at 3. A grown height of 0.8
        // lowers it by a further 0.44.
        glm::vec3 eye = cam->GetTransform().Position();
        front = eye + (hands - eye) * kMaterialShowNearness - glm::vec3(0, height * kMaterialShowDrop, 0);
        // The rays behind it while it spins and the light that follows it into the counter.
        Follow(UIControl->ShowEffect, t, height / 2);
        Follow(UIControl->MoveEffect, t, height / 2);
      }
      // Three tweens of one second run together; only the scaling carries the callback that starts
      // the next stage.
      clay::Tween::Rotate(t, {0, 0, 0}, 1.f);
      clay::Tween::Move(t, front, 1.f);
      clay::Tween::Scale(t, t.LocalScale() * kMaterialShowGrowth, 1.f).OnComplete([this, item, finish, cam] {
        if (!item) return finish();
        SetActive(UIControl->ShowEffect, true);
        auto& t = item->GetTransform();
        // Two full turns in three seconds. FastBeyond360 is needed because -720 degrees is
        // otherwise the same orientation as 0, with nothing to turn.
        clay::Tween::LocalRotate(t, {0, -720, 0}, 3.f, clay::RotateMode::FastBeyond360)
            .SetEase(clay::Ease::Linear)
            .OnComplete([this, item, finish, cam] {
              if (!item) return finish();
              SetActive(UIControl->ShowEffect, false);
              SetActive(UIControl->MoveEffect, true);
              auto& t = item->GetTransform();
              // Into the counter: the point of the screen where its icon is, at the material's depth.
              glm::vec3 target = t.Position();
              if (cam)
                if (auto* canvas = clay::Canvas::Of(UIControl->MaterialPoint->GetObject())) {
                  glm::vec2 s = canvas->WorldToScreen(UIControl->MaterialPoint->Position());
                  // Depth is measured along the camera's forward axis, not as the straight
                  // distance. Without a camera or canvas the target stays at the material's own
                  // place, and it shrinks there.
                  float depth =
                      glm::dot(t.Position() - cam->GetTransform().Position(), cam->GetTransform().Forward());
                  target = cam->ScreenToWorldPoint({s.x, s.y, depth});
                }
              // Both tweens share the delay and the length, so the material vanishes just as it
              // arrives; finish hangs on the scaling.
              clay::Tween::Move(t, target, 1.f).SetDelay(0.5f);
              clay::Tween::Scale(t, 0.f, 1.f).SetDelay(0.5f).OnComplete(finish);
            });
      });
    });
  });
}

// Plays a night and the next morning on the same street. The night starts at the mask's callback,
// or directly without an interface. Morning comes 6 s later and the interior loads 11 s after
// that, 17 s in all.
void AscendSatrManager::ChangeToAnotherDay() {
  auto night = [this] {
    _stage = "夜晚";
    CreateChef();
    if (CharacterControl) CharacterControl->PlayIdle();
    if (UIControl) UIControl->HideBgMask();
    // The counter's burst of light over the landed material is done once night falls over the street.
    if (UIControl) SetActive(UIControl->MoveEndEffect, false);
    if (CameraControl && CameraControl->MainCamera) CameraControl->MainCamera->GetObject().SetActive(false);
    if (CameraControl && CameraControl->OpenCameraAanima)
      CameraControl->OpenCameraAanima->GetObject().SetActive(true);
    SetActive(DayPass, true);
    if (DayPassAnimator) DayPassAnimator->SetTrigger("白黑白");
    if (CustomersAll) CustomersAll->SetLocalPosition(CustomerAllOutPos);
    PlaceChef(CharacterLiePoint.Get());
    if (CharacterControl) CharacterControl->PlayLyingDownForce();
    // The ceremony's music was started only for a new star, so only then is it stopped.
    if (_isAscendStar)
      if (const char* tune = RestaurantProfile::MusicKey(RestaurantProfile::Of(RestaurantType).AscendMusic))
        AudioPlayManager::StopBackGround(tune, true);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21002);
    StartCoroutine(WaitSomeTimeToDoSomething(6,
                                             [this] {
                                               _stage = "早晨";
                                               AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM23);
                                               SetActive(DayPass, false);
                                               // The opening camera's object has been active since
                                               // nightfall; its animation is enabled only now,
                                               // together with the chef's waking.
                                               if (CameraControl && CameraControl->OpenCameraAanima)
                                                 CameraControl->OpenCameraAanima->SetEnabled(true);
                                               WakeChef();
                                               StartCoroutine(
                                                   WaitSomeTimeToDoSomething(11, [this] { LoadInterior(); }),
                                                   "Interior");
                                             }),
                   "Morning");
  };
  if (UIControl)
    UIControl->OnMaskPass(clay::Owned(this, night), 0, 0.3f);
  else
    night();
}

// The rest is checked first, as it replaces the whole morning. Otherwise the chef is laid down
// before the mask passes, so he is already lying there when the morning begins.
void AscendSatrManager::NormalOpenRestaurant() {
  auto record = Progression::RestaurantRecord(RestaurantType);
  if (AscendStarRestManager::ShowsRestNight(*record,
                                            Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()))) {
    FallIntoRest();
    return;
  }
  _stage = "早晨";
  CreateChef();
  PlaceChef(CharacterLiePoint.Get());
  if (CharacterControl) CharacterControl->PlayLyingDownForce();
  auto morning = [this] {
    if (UIControl) UIControl->HideBgMask();
    if (CameraControl && CameraControl->MainCamera) CameraControl->MainCamera->GetObject().SetActive(false);
    if (CameraControl && CameraControl->OpenCameraAanima) {
      CameraControl->OpenCameraAanima->GetObject().SetActive(true);
      CameraControl->OpenCameraAanima->SetEnabled(true);
    }
    AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM23);
    WakeChef();
    StartCoroutine(WaitSomeTimeToDoSomething(11, [this] { LoadInterior(); }), "Interior");
  };
  if (UIControl)
    UIControl->OnMaskPass(clay::Owned(this, morning), 0, 0.3f);
  else
    morning();
}

// Begins like the night of ChangeToAnotherDay but has no morning: after three seconds the rest's
// night scene is loaded and this street ends.
void AscendSatrManager::FallIntoRest() {
  _stage = "夜晚";
  CreateChef();
  PlaceChef(CharacterLiePoint.Get());
  if (CharacterControl) CharacterControl->PlayLyingDownForce();
  auto night = [this] {
    if (UIControl) UIControl->HideBgMask();
    if (CameraControl && CameraControl->MainCamera) CameraControl->MainCamera->GetObject().SetActive(false);
    if (CameraControl && CameraControl->OpenCameraAanima)
      CameraControl->OpenCameraAanima->GetObject().SetActive(true);
    SetActive(DayPass, true);
    if (DayPassAnimator) DayPassAnimator->SetTrigger("白黑白");
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21002);
    // The night stays: the rest's own night scene takes over while it is at its darkest.
    StartCoroutine(
        WaitSomeTimeToDoSomething(
            kRestNightFall,
            [this] { SceneLoadingManager::LoadScene(AscendStarRestManager::NightScene(RestaurantType)); }),
        "Rest");
  };
  if (UIControl)
    UIControl->OnMaskPass(clay::Owned(this, night), 0, 0.3f);
  else
    night();
}

// The last step of both mornings; the Japanese form below differs only in the interior it opens.
void AscendSatrManager::LoadInterior() { RestaurantCommonData::ChangeSceneToWesternInside(); }

void AscendBuildingManagerJap::LoadInterior() { RestaurantCommonData::ChangeSceneToJapternInside(); }

// The action is taken by value so that it lives in the coroutine while it waits; a reference to
// the caller's lambda would be dead by then. An empty action just lets the time pass.
clay::Routine AscendSatrManager::WaitSomeTimeToDoSomething(float time, std::function<void()> action) {
  co_await clay::Seconds(time);
  if (action) action();
}

}  // namespace Pantrovia::Ascend
