/*
 * Runs one station of the cook row: it holds a cooker, takes taps, shows the put hints, spends the
 * cooker's uses and burns. CurrentState goes from 缺少厨具 through PutCooker to 可用 and through
 * SetUsing to 正在工作; SetDone leads back to 可用 or, when the last use is spent, to 缺少厨具. The collider
 * depends on that state, so the state changes before SetCollider is called. Fire runs beside it in
 * flags of its own and is reported to the fire control of the kitchen's mode. The iron plate, deep
 * fry, pot and oven stations add their own effects to this flow.
 */
#include "game/cook/kitchen/cook_place_base.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "game/cook/challenge/challenge_fire.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/fire/fire_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cooker_card.h"
#include "game/cook/kitchen/cooker_progress_control.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/put_cooker_mark.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
// How long the use display holds a station before it is usable again.
constexpr float kUseShownSeconds = 1;
// A used-up cooker vanishes, and the station lacks its cooker a moment later.
constexpr float kUsedUpVanish = 0.8f, kUsedUpEmpty = 0.2f;
// Seconds from the first alarm until IsFireUrgent is set.
constexpr float kFireUrgentAfter = 2.5f;
// Shorter than the second for which the station is held, so the bar begins to leave before the
// station is usable again.
constexpr float kUseBarShown = 0.8f;
// The sound comes just before the cooker vanishes at 0.8 s. The puff outlives the cooker and is
// removed by its own timer.
constexpr float kVanishSoundAfter = 0.75f, kVanishEffectLife = 5;
// Counted from the moment the station is marked empty, which is 0.8 + 0.2 = 1 s after the use is
// shown. The mark comes up at 1.4 s, or at 2 s after an order's last step.
constexpr float kMarkAfter = 0.4f, kMarkAfterLastStep = 1;
// Seconds during which a station just put out cannot catch fire again.
constexpr float kFireFreeSeconds = 3;
// The count is started and stopped by this name, so both sides have to use the same one.
constexpr const char* kCountFireUrgent = "CountFireUrgent";
}  // namespace

void CookPlaceBase::Awake() {
  _collider = GetComponent<clay::Collider>();
  // The cutting station (切) works without a cooker, so it is not marked as lacking one.
  if (CookPlaceCookType != Pantrovia::CookType::切 && !Cooker) CurrentState = CookPlaceState::缺少厨具;
  if (CookerPoint) {
    clay::Object& point = CookerPoint->GetObject();
    for (size_t i = 0; i < point.ChildCount(); ++i) {
      clay::Object& child = point.Child(i);
      // "不可放置" holds "可放置", so it is asked first.
      if (child.Name().find("不可放置") != std::string::npos)
        InputableEffect = &child;
      else if (child.Name().find("可放置") != std::string::npos)
        PutableEffect = &child;
      else
        continue;
      // Reached for the two hint effects alone; other children of the point keep their state.
      child.SetActive(false);
    }
    // World angles as the scene has them, taken before FixCookerPointRot can zero the point.
    // ResetCookerPointRot puts them back.
    _oriCookerPointRot = CookerPoint->EulerAngles();
  }
  _currentCookStepControl = nullptr;
}

void CookPlaceBase::Start() {
  if (!PutMark) return;
  PutMark->SetClickCallback({this, &CookPlaceBase::OnClickPutCookerMark});
  HidePutMark();
}

// The mark goes away when the drawer opens. If the drawer refuses, the mark stays up for another
// tap.
void CookPlaceBase::OnClickPutCookerMark() {
  auto* kitchen = CookManager::Current();
  if (kitchen && kitchen->TryOpenCookerChooser(CookPlaceCookType, false)) HidePutMark();
}

void CookPlaceBase::ShowPutMark() {
  if (!PutMark) return;
  // Taps are allowed again even when the mark is already up, because ShowCookerUseOnce can leave
  // it visible but not clickable. The flag below keeps Show from running twice.
  PutMark->SetIsCanClick(true);
  if (!_isPutMarkShowing && CurrentState == CookPlaceState::缺少厨具) {
    PutMark->Show();
    _isPutMarkShowing = true;
  }
}

void CookPlaceBase::HidePutMark() {
  if (!PutMark) return;
  PutMark->Hide();
  _isPutMarkShowing = false;
}

// Hints for an offered cooker of kind ct. A station of another kind clears its hints, a working
// one turns red, and a free one shows a green ghost of the cooker. With no cooker given, a free
// station is left as it is.
void CookPlaceBase::CheckAndShowPutEffect(clay::Object* cooker, Pantrovia::CookType ct) {
  if (ct != CookPlaceCookType) {
    HideHintCooker();
  } else if (CurrentState == CookPlaceState::正在工作) {
    ShowRed();
  } else if (cooker) {
    ShowGreen(cooker);
  }
}

namespace {
// Gives `hint` the look of `model`'s first mesh, placed as that model's first child is.
void Ghost(clay::Object& hint, clay::Object& model) {
  auto* from = model.GetComponentInChildren<clay::MeshRenderer>();
  auto* to = hint.GetComponent<clay::MeshRenderer>();
  if (!from || !to) return;
  to->SetMesh(from->GetMesh(), from->GetMeshData());
  // A cooker put on the station sits at the cooker point and carries its shape as first child. The
  // ghost hangs under the same point, so the child's local pose places it where the shape would
  // be. A model without children lends its own pose.
  clay::Transform& shape = model.ChildCount() > 0 ? model.Child(0).GetTransform() : model.GetTransform();
  hint.GetTransform().SetLocalPosition(shape.LocalPosition());
  hint.GetTransform().SetLocalEulerAngles(shape.LocalEulerAngles());
  hint.GetTransform().SetLocalScale(shape.LocalScale());
  hint.SetActive(true);
}
}  // namespace

void CookPlaceBase::ShowGreen(clay::Object* cooker) {
  if (!PutableEffect || !cooker) return;
  // Hides the standing cooker so that the ghost does not overlap it. HideHintCooker brings it
  // back, so a green hint has to end there.
  if (Cooker) Cooker->GetObject().SetActive(false);
  Ghost(*PutableEffect, *cooker);
}

// The station's own cooker gives the red ghost its shape, so without a cooker nothing is shown.
void CookPlaceBase::ShowRed() {
  if (!InputableEffect || !Cooker) return;
  Ghost(*InputableEffect, Cooker->GetObject());
}

void CookPlaceBase::HideHintCooker() {
  if (PutableEffect) PutableEffect->SetActive(false);
  if (InputableEffect) InputableEffect->SetActive(false);
  if (Cooker) Cooker->GetObject().SetActive(true);
}

void CookPlaceBase::OnPointerDown(clay::PointerEventData&) {
  _isPointerDown = true;
  _delta = {0, 0};
}

void CookPlaceBase::OnDrag(clay::PointerEventData& e) {
  // The sum is signed: a drag of 40 to the right and 40 back ends at 0 and still counts as a tap
  // on release.
  if (_isPointerDown) _delta += e.delta;
}

void CookPlaceBase::OnPointerUp(clay::PointerEventData&) {
  // A release whose press did not begin on this station is not a tap.
  if (!_isPointerDown) return;
  _isPointerDown = false;
  // Only sideways movement counts: that is how the camera row is dragged.
  if (std::abs(_delta.x) <= kTapSlop && _clickCallback) _clickCallback(this);
}

void CookPlaceBase::SetCameraFocus(bool focus) {
  _isCameraFocus = focus;
  if (auto* step = _currentCookStepControl.Get()) {
    if (focus)
      step->GetFocus();
    else
      step->LoseFocus();
  }
}

void CookPlaceBase::SetUsing() {
  CurrentState = CookPlaceState::正在工作;
  // A working station takes no taps through its own collider. BecomeUsable turns it on again, and
  // so does a fire.
  if (_collider) _collider->SetEnabled(false);
  if (CookEffect) {
    CookEffect->SetActive(true);
    // On an iron plate the effect moves to the plate's own point, with its local pose cleared so
    // that it sits exactly there. IronPlateFryCookPlace::SetDone takes it back to the station.
    if (auto* plate = Cooker.As<IronPlateCooker>().Get(); plate && plate->EffectPoint) {
      CookEffect->SetParent(&plate->EffectPoint->GetObject(), false);
      CookEffect->GetTransform().SetLocalPosition({0, 0, 0});
      CookEffect->GetTransform().SetLocalEulerAngles({0, 0, 0});
      CookEffect->GetTransform().SetLocalScale({1, 1, 1});
    }
  }
}

// Switching off is obeyed in any state. Switching on is refused while the station works, unless it
// burns or the caller forces it.
void CookPlaceBase::SetCollider(bool isCollider, bool isForce) {
  if (!_collider) return;
  if (isCollider && CurrentState == CookPlaceState::正在工作 && !IsOnFire && !isForce) return;
  _collider->SetEnabled(isCollider);
}

bool CookPlaceBase::ColliderEnabled() const { return _collider && _collider->Enabled(); }

void CookPlaceBase::ShowCooker() {
  if (Cooker) Cooker->GetObject().SetActive(true);
}

void CookPlaceBase::HideCooker() {
  if (Cooker) Cooker->GetObject().SetActive(false);
}

void CookPlaceBase::FixCookerPointRot() {
  if (!CookerPoint) return;
  CookerPoint->SetLocalEulerAngles({0, 0, 0});
  // The cola machine (可乐) is also lowered to height 0, and the height it had is kept in _oriSelfY
  // for ResetCookerPointRot.
  if (Cooker && Cooker->GetObject().Name().find("可乐") != std::string::npos) {
    glm::vec3 p = CookerPoint->LocalPosition();
    _oriSelfY = p.y;
    CookerPoint->SetLocalPosition({p.x, 0, p.z});
  }
}

void CookPlaceBase::ResetCookerPointRot() {
  if (!CookerPoint) return;
  CookerPoint->SetEulerAngles(_oriCookerPointRot);
  if (Cooker && Cooker->GetObject().Name().find("可乐") != std::string::npos) {
    glm::vec3 p = CookerPoint->LocalPosition();
    CookerPoint->SetLocalPosition({p.x, _oriSelfY, p.z});
  }
}

clay::Transform& CookPlaceBase::CookStepPoint() const {
  if (auto* plate = Cooker.As<IronPlateCooker>().Get(); plate && plate->StepPoint) return *plate->StepPoint;
  return GetTransform();
}

void CookPlaceBase::SetCookStepControl(CookStepControlBase* step) { _currentCookStepControl = step; }

CookStepControlBase* CookPlaceBase::CurrentStep() const { return _currentCookStepControl.Get(); }

clay::Transform& CookPlaceBase::GetCookerPoint() const { return CookerPoint ? *CookerPoint : GetTransform(); }

clay::Transform& CookPlaceBase::GetProgressBarPoint(ProgressBarDirection direction) const {
  const bool vertical = direction == ProgressBarDirection::竖;
  if (const clay::Ref<clay::Transform>& narrow =
          vertical ? NarrowVProgressBarPoint : NarrowHProgressBarPoint) {
    // The narrow point serves when width divided by height is below kNarrowScreenAspect; 2048 by
    // 1536, for example, is compared as 1.33. A zero size skips the division and falls through to
    // the usual point.
    int w = clay::Screen::Width(), h = clay::Screen::Height();
    if (w > 0 && h > 0 && float(w) / float(h) < kNarrowScreenAspect) return *narrow;
  }
  const clay::Ref<clay::Transform>& point = vertical ? VProgressBarPoint : HProgressBarPoint;
  return point ? *point : GetTransform();
}

std::shared_ptr<clay::Object> CookPlaceBase::LoadCooker(const std::string& cookerName) const {
  // The drink appliances are the kitchen's own; the other cookers are the restaurant's, as its profile
  // keeps them.
  auto* kitchen = CookManager::Current();
  // Without a kitchen there is no restaurant type to ask for, so the general template is taken.
  if (CookPlaceCookType == Pantrovia::CookType::饮料机 || !kitchen)
    return CookResources::LoadCookerTemplate(cookerName);
  return CookResources::LoadCookerTemplate(kitchen->RestaurantType, cookerName);
}

// Installs a cooker by name, with no card involved, which is how the drink station gets its
// machine. A given object is adopted; otherwise one is made from the template.
void CookPlaceBase::PutCooker(const std::string& cookerName, clay::Object* cooker) {
  if (Cooker) clay::Object::Destroy(&Cooker->GetObject());
  clay::Object* parent = CookerPoint ? &CookerPoint->GetObject() : &GetObject();
  if (cooker) {
    cooker->SetParent(parent, false);
    cooker->GetTransform().SetLocalPosition({0, 0, 0});
    cooker->GetTransform().SetLocalEulerAngles({0, 0, 0});
    cooker->GetTransform().SetLocalScale({1, 1, 1});
  } else if (auto tmpl = LoadCooker(cookerName)) {
    cooker = clay::Object::Instantiate(*tmpl, parent);
  }
  Cooker = cooker ? cooker->GetComponent<CookerBase>() : nullptr;
  if (!Cooker) {
    clay::LogError("厨具不存在: station '{}' cannot put the cooker '{}'; add its template under 厨具/",
                   GetObject().Name(), cookerName);
    return;
  }
  // The drink station's points are placed for the drink appliance it holds: each carries a snapshot a
  // drink's name (the cola machine stands tall, the sake pot low on its tray).
  if (CookPlaceCookType == Pantrovia::CookType::饮料机)
    for (clay::Transform* point : {CameraPoint.Get(), CookerPoint.Get(), VProgressBarPoint.Get()})
      if (auto* poses = point ? point->GetObject().GetComponent<ObjectPosition>() : nullptr)
        if (poses->HasDesc(cookerName)) poses->SetLocalInformation(cookerName);
  // A drink machine bought by uses counts them in the record.
  if (CookPlaceCookType == Pantrovia::CookType::饮料机 && !IsChallengeKitchen())
    if (auto* kitchen = CookManager::Current())
      if (auto record = CookerScrollItemBase::Record(kitchen->RestaurantType))
        for (const auto& c : record->CookerData.UnlockSeniorCookerList)
          if (c.name.find(Data::Restaurant::RestaurantCookerData::kDrinkMachine) != std::string::npos) {
            // The entry's own number tells whether uses are counted at all; if they are, the
            // record's running count replaces it. An entry of 5 with 2 uses left gives 2, while an
            // entry of -1 stays -1 and is unlimited.
            Cooker->LifeTime = c.lifeTime;
            if (Cooker->LifeTime >= 0) Cooker->LifeTime = record->CookerData.CurrentDrinkMachineLifeTime;
            break;
          }
  CurrentState = CookPlaceState::可用;
  if (_putCookerCallback) _putCookerCallback(this);
}

void CookPlaceBase::SpendDrinkMachineUse() {
  // A negative life is unlimited and 0 is already spent, so neither is counted down.
  if (!Cooker || Cooker->LifeTime <= 0) return;
  auto* kitchen = CookManager::Current();
  if (!kitchen) return;
  --Cooker->LifeTime;
  auto record = CookerScrollItemBase::Record(kitchen->RestaurantType);
  if (!record) return;
  auto& cookers = record->CookerData;
  // Going from 3 to 2 just stores the 2. Going from 1 to 0 strikes the machine from the unlocked
  // list.
  if (Cooker->LifeTime != 0) {
    cookers.CurrentDrinkMachineLifeTime = Cooker->LifeTime;
  } else {
    // Its last cup: the restaurant has no drink machine until it gets a new one.
    std::erase_if(cookers.UnlockSeniorCookerList, [](const Data::Restaurant::CookerInfo& c) {
      return c.name.find(Data::Restaurant::RestaurantCookerData::kDrinkMachine) != std::string::npos;
    });
    // The running count goes back to 5, because PutCooker reads it for the next counted machine.
    cookers.CurrentDrinkMachineLifeTime = 5;
    kitchen->DrinkMachineUsedUp();
  }
  CookerScrollItemBase::Store(kitchen->RestaurantType, record);
}

CookerScrollItemBase* CookPlaceBase::CurrentCard() const { return _currentItemBase.Get(); }

bool CookPlaceBase::PutCooker(CookerScrollItemBase* itemBase, clay::Object* cooker, bool isChangeCooker) {
  if (CurrentState == CookPlaceState::正在工作) {
    // The station owns the object it is handed even when it refuses it, so the refused cooker is
    // destroyed here rather than left in the scene.
    if (cooker) clay::Object::Destroy(cooker);
    auto* kitchen = CookManager::Current();
    bool female = kitchen && kitchen->ChefSex == Configs::Character::CharacterSex::女;
    if (!AudioPlayManager::IsPlayingHumanVoice())
      AudioPlayManager::PlayHumanVoiceSound(female ? AudioKeys::Voice::v01036 : AudioKeys::Voice::v01018);
    return false;
  }
  if (Cooker) {
    clay::Object::Destroy(&Cooker->GetObject());
    Cooker = nullptr;
    // The outgoing card is told before _currentItemBase is overwritten below; afterwards it could
    // no longer be reached from here.
    if (_currentItemBase) _currentItemBase->OnPutReplace();
  }
  // A call without a card keeps the earlier card, whose level and life are then given to the new
  // cooker.
  if (itemBase) _currentItemBase = itemBase;
  clay::Object* parent = CookerPoint ? &CookerPoint->GetObject() : &GetObject();
  // A new object is made when none was handed in and the caller asks for a change. One handed in
  // is adopted by the other branch.
  if (!cooker && isChangeCooker && itemBase) {
    if (auto tmpl = LoadCooker(itemBase->CurrentCookerItem.ItemName)) {
      cooker = clay::Object::Instantiate(*tmpl, parent);
      cooker->GetTransform().SetLocalPosition({0, 0, 0});
    } else {
      clay::LogError("厨具不存在: no cooker template '厨具/{}' for station '{}'",
                     itemBase->CurrentCookerItem.ItemName, GetObject().Name());
    }
    if (cooker && cooker->GetComponent<CookerBase>())
      cooker->GetComponent<CookerBase>()->SetRustLevel(itemBase->GetCurrentLifeTime(), true);
  } else if (cooker) {
    cooker->SetParent(parent, false);
    cooker->GetTransform().SetLocalPosition({0, 0, 0});
    cooker->GetTransform().SetLocalEulerAngles({0, 0, 0});
    cooker->GetTransform().SetLocalScale({1, 1, 1});
    Utility::ChangeLayer(cooker, 0, false);
  }
  Cooker = cooker ? cooker->GetComponent<CookerBase>() : nullptr;
  // The cooker carries a copy of its card's level and remaining uses, which SetDone and
  // ShowCookerUseOnce read.
  if (Cooker && _currentItemBase) {
    Cooker->CookerLevel = _currentItemBase->CurrentCookerItem.ItemLevel;
    Cooker->LifeTime = _currentItemBase->GetCurrentLifeTime();
  }
  if (!Cooker) {
    // Nothing stands here now; the station waits for a cooker rather than pretend to have one.
    CurrentState = CookPlaceState::缺少厨具;
    return cooker != nullptr;
  }
  CurrentState = CookPlaceState::可用;
  if (_putCookerCallback) _putCookerCallback(this);
  HidePutMark();
  return true;
}

void CookPlaceBase::BecomeUsable() {
  // The state has to change first, since SetCollider refuses to switch on a station that is still
  // working.
  CurrentState = CookPlaceState::可用;
  SetCollider(true, false);
}

void CookPlaceBase::SetDone() {
  if (CookEffect) CookEffect->SetActive(false);
  // The watch for a fire ends with the step. A challenge kitchen does not use FireControl, so it
  // is skipped there.
  if (auto* fire = IsChallengeKitchen() ? nullptr : FireControl::Instance()) fire->StopCheckCookPlace(this);
  // The card counts the use in the restaurant's record; a drink machine counts its own.
  if (!IsChallengeKitchen() && Cooker && _currentItemBase)
    Cooker->LifeTime = _currentItemBase->OnSetUseOnce();
  else if (!IsChallengeKitchen() && CookPlaceCookType == Pantrovia::CookType::饮料机)
    SpendDrinkMachineUse();
  switch (CookPlaceCookType) {
    case Pantrovia::CookType::切:
      BecomeUsable();
      break;
    case Pantrovia::CookType::饮料机:
      // Uses were spent just above, so a life of 0 here means the machine poured its last cup. It
      // goes on to ShowCookerUseOnce, as does a machine with uses left; a negative life skips the
      // display.
      if (IsChallengeKitchen() || !Cooker || Cooker->LifeTime < 0)
        BecomeUsable();
      else
        ShowCookerUseOnce(true);
      break;
    default:
      // A level A cooker with a negative life is unlimited and is free at once. Other levels, and
      // a level A cooker with counted uses, show the use first.
      if (Cooker && (Cooker->CookerLevel != Pantrovia::CookerLevel::A || Cooker->LifeTime >= 0))
        ShowCookerUseOnce(false);
      else
        BecomeUsable();
  }
  _currentCookStepControl = nullptr;
}

// Expects the use to be counted already, so LifeTime is the new number. With 2 left the bar drops
// from 3 to 2 and the station is usable a second later; with 0 left it drops from 1 to 0 and the
// cooker vanishes. Until then the station stays 正在工作 with its collider off, so no tap reaches it
// in between.
void CookPlaceBase::ShowCookerUseOnce(bool isDrinkMachine) {
  if (IsChallengeKitchen() || !Cooker) {
    CurrentState = CookPlaceState::可用;
    return;
  }
  int r = Cooker->LifeTime;
  auto* kitchen = CookManager::Current();
  if (kitchen) kitchen->ShowingCookerLifeTimeCircle(r == 0);
  // The bar counts down from the old number of uses to the new one.
  if (CookerProgressControl* bar = kitchen ? kitchen->ShowCookerUseReduceCircle(this) : nullptr) {
    bool unlimitedKind = isDrinkMachine || Cooker->CookerLevel == Pantrovia::CookerLevel::A;
    int most = unlimitedKind || !_currentItemBase ? 5 : _currentItemBase->CurrentCookerItem.ItemLifeTime;
    // The bar's maximum is at least the number it starts from: 6 uses left against a usual 5 gives
    // a bar of 7.
    bar->InitLifeTime(std::max(most, r + 1), 0);
    bar->SetCurrentLifeTime(r + 1);
    bar->OnDeduceLifeTime();
    if (clay::Camera* cam = KitchenCamera::Main()) bar->ShowOnWorld(&cam->GetTransform());
    // Held by reference because the bar may be gone before the delay ends; the check inside then
    // skips it.
    clay::Ref<CookerProgressControl> barRef(bar);
    clay::DelayedCall(this, kUseBarShown, [barRef] {
      if (barRef) barRef->ScaleDestroy();
    });
  }
  Cooker->SetRustLevel(r, false);
  // Effects hang on the cooker's first child when it has one, otherwise on the cooker itself.
  clay::Object* shape =
      Cooker->GetObject().ChildCount() > 0 ? &Cooker->GetObject().Child(0) : &Cooker->GetObject();
  if (r != 0) {
    // Few uses left: the cooker glows a warning for the moment the use is shown.
    clay::Ref<clay::Object> hint;
    if (r <= 3 && !UseTimeHintEffectTemplate.empty())
      if (auto tmpl = clay::Resources::Load<clay::Object>(UseTimeHintEffectTemplate))
        hint = clay::Object::Instantiate(*tmpl, shape);
    clay::DelayedCall(this, kUseShownSeconds, [this, hint] {
      BecomeUsable();
      if (hint) clay::Object::Destroy(hint.Get());
    });
    return;
  }
  // Used up: the cooker vanishes in a puff and the station waits for a new one.
  if (!DispearEffect.empty())
    if (auto tmpl = clay::Resources::Load<clay::Object>(DispearEffect)) {
      clay::Object* puff = clay::Object::Instantiate(*tmpl, shape);
      // Moved from the cooker to the station with its place in the world kept, because the cooker
      // is destroyed after 0.8 s and the puff lives for 5 s.
      puff->SetParent(&GetObject(), true);
      clay::Ref<clay::Object> puffRef(puff);
      clay::DelayedCall(this, kVanishSoundAfter,
                        [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13039); });
      clay::DelayedCall(this, kVanishEffectLife, [puffRef] {
        if (puffRef) clay::Object::Destroy(puffRef.Get());
      });
    }
  // Remembers this very cooker, so the delayed call destroys it and not whatever the station may
  // hold by then.
  clay::Ref<CookerBase> cooker = Cooker;
  clay::DelayedCall(this, kUsedUpVanish, [this, cooker] {
    if (cooker) clay::Object::Destroy(&cooker->GetObject());
    clay::DelayedCall(this, kUsedUpEmpty, [this] {
      auto* kitchen = CookManager::Current();
      // During the cooker lesson the card is kept past this point and learns that its cooker is
      // used up when the mark comes up below.
      bool guided = kitchen && kitchen->Lessons().IsNeedChooseCookerGuide;
      if (_currentItemBase && !guided && CookPlaceCookType != Pantrovia::CookType::饮料机)
        _currentItemBase->OnSetUesdOut();
      if (!guided) _currentItemBase = nullptr;
      Cooker = nullptr;
      CurrentState = CookPlaceState::缺少厨具;
      // The put mark comes up a moment later, later still while the dish's last step is on its way out.
      bool lastStep = kitchen && kitchen->IsThisOrderLastStepDone;
      clay::DelayedCall(this, lastStep ? kMarkAfterLastStep : kMarkAfter, [this, lastStep] {
        auto* kitchen = CookManager::Current();
        // The drawer's tabs come up so that the empty station can be given another cooker; a card kept
        // through the cooker lesson learns now that its cooker is used out.
        if (kitchen && kitchen->Lessons().IsNeedChooseCookerGuide) clay::LogError("显示选择厨具按钮");
        if (auto* drawer = kitchen ? kitchen->CookerDrawer() : nullptr) drawer->ShowContainerInGuid();
        if (clay::Ref<CookerScrollItemBase> card = _currentItemBase) {
          // The field is cleared before the card is told, so a card that reaches back into the
          // station does not find itself still installed.
          _currentItemBase = nullptr;
          card->OnSetUesdOut();
        }
        // A burning station shows no put mark, but its collider still comes on below.
        if (!IsOnFire) {
          ShowPutMark();
          // Has to follow ShowPutMark, which makes the mark clickable. After the last step the
          // mark is seen but takes no taps until ShowPutMark runs again.
          if (lastStep && PutMark) PutMark->SetIsCanClick(false);
          if (kitchen && kitchen->Lessons().IsWaitForFlipOrDone) HidePutMark();
        }
        SetCollider(true, false);
      });
    });
  });
}

clay::Routine CookPlaceBase::CountFireUrgent() {
  co_await clay::Seconds(kFireUrgentAfter);
  IsFireUrgent = true;
}

void CookPlaceBase::AlmostGetOnFire() {
  // Stopping first makes a repeated alarm start the 2.5 s afresh instead of leaving two counts
  // running.
  StopCoroutine(kCountFireUrgent);
  StartCoroutine(CountFireUrgent(), kCountFireUrgent);
  if (IsChallengeKitchen()) {
    if (auto* fire = CookChallengeFireControl::Current()) fire->StartFireAlarm(this);
  } else if (auto* fire = FireControl::Instance()) {
    fire->StartFireAlarm(this);
  }
}

// Takes back AlmostGetOnFire: the pending count ends and the fire control of the same mode is
// told.
void CookPlaceBase::AllClear() {
  StopCoroutine(kCountFireUrgent);
  IsFireUrgent = false;
  if (IsChallengeKitchen()) {
    if (auto* fire = CookChallengeFireControl::Current()) fire->AllClear(this);
  } else if (auto* fire = FireControl::Instance()) {
    fire->AllClear(this);
  }
}

void CookPlaceBase::GetOnFire() {
  // While the fire lesson is pending the kitchen takes over and the station does not burn, so none
  // of the fire flags change.
  if (auto* kitchen = CookManager::Current(); kitchen && kitchen->Lessons().IsNeedGuideFire) {
    kitchen->GuideFireHint(this);
    return;
  }
  // A second call during the same fire is ignored, and so is one within the 3 s after the fire was
  // put out.
  if (IsOnFire || IsFireFree) return;
  // Set before SetCollider below, which switches on a working station's collider only because it
  // burns.
  IsOnFire = true;
  StopCoroutine(kCountFireUrgent);
  IsFireUrgent = false;
  clay::LogInfo("着火: station '{}' is on fire", GetObject().Name());
  SetCollider(true, false);
  // This collider is enabled only for as long as the fire burns; PutOutFire disables it.
  if (FireTestColl) FireTestColl->SetEnabled(true);
  if (IsChallengeKitchen()) {
    if (auto* fire = CookChallengeFireControl::Current()) fire->GetOnFire(this);
  } else if (auto* fire = FireControl::Instance()) {
    fire->GetOnFire(this);
  }
}

// Starts the wait after which the kitchen hears that this fire has lasted too long, with the
// station chosen as its target. A station put out in the meantime ignores the call.
void CookPlaceBase::SetInfectTarget(int target) {
  if (!IsOnFire) return;
  StartCoroutine(CountOnFireTime(target), "CountOnFireTime");
}

clay::Routine CookPlaceBase::CountOnFireTime(int target) {
  co_await clay::Seconds(_overTime);
  if (auto* kitchen = CookManager::Current()) kitchen->GetOnFireOverTime(this, target);
}

void CookPlaceBase::PutOutFire(bool isSetFireFree) {
  IsOnFire = false;
  // Ends the wait begun by SetInfectTarget, so a fire put out before _overTime has passed does not
  // reach GetOnFireOverTime.
  StopCoroutine("CountOnFireTime");
  if (isSetFireFree) {
    // The grace lasts kFireFreeSeconds, and GetOnFire does nothing during it.
    IsFireFree = true;
    clay::DelayedCall(this, kFireFreeSeconds, [this] { IsFireFree = false; });
  }
  if (FireTestColl) FireTestColl->SetEnabled(false);
}

}  // namespace Pantrovia::Cook

namespace Pantrovia::Cook {

// ---- the stations with effects of their own ----

void IronPlateFryCookPlace::SetDone() {
  CookPlaceBase::SetDone();
  // Both effects may hang on the plate, and the base call may have set a used-up plate to vanish
  // 0.8 s later. Moving them to the station now keeps them from staying under a destroyed cooker.
  for (auto* effect : {BurnEffect.Get(), CookEffect.Get()})
    if (effect) effect->SetParent(&GetObject(), true);
  if (BurnEffect) BurnEffect->SetActive(false);
}

// Hangs the burn effect on the plate's effect point. SetDone takes it off again, so it has to be
// called anew before a later burn is to show on the plate.
void IronPlateFryCookPlace::InitBurnEffect() {
  auto* plate = Cooker.As<IronPlateCooker>().Get();
  if (!BurnEffect || !plate || !plate->EffectPoint) return;
  BurnEffect->SetParent(&plate->EffectPoint->GetObject(), false);
  BurnEffect->GetTransform().SetLocalPosition({0, 0, 0});
  BurnEffect->GetTransform().SetLocalEulerAngles({0, 0, 0});
  BurnEffect->GetTransform().SetLocalScale({1, 1, 1});
}

void IronPlateFryCookPlace::StartBurnEffect() {
  if (BurnEffect) BurnEffect->SetActive(true);
  ShowSmoke();
}

void IronPlateFryCookPlace::ShowSmoke() {
  for (auto& smoke : SmokeParticlesList)
    if (smoke) smoke->Play();
}

void IronPlateFryCookPlace::HideSmoke() {
  for (auto& smoke : SmokeParticlesList)
    if (smoke) smoke->Stop();
}

void DeepFryCookPlace::Start() {
  CookPlaceBase::Start();
  // The fryer begins quiet, whatever its particles were set to do in the scene.
  StopBubbleAndSmoke();
}

void DeepFryCookPlace::SetDone() {
  CookPlaceBase::SetDone();
  if (OilFlowerEffect) OilFlowerEffect->SetActive(false);
  if (OilBurnEffect) OilBurnEffect->SetActive(false);
  StopBubbleAndSmoke();
}

void DeepFryCookPlace::ShowOilFlower() {
  if (OilFlowerEffect) OilFlowerEffect->SetActive(true);
}

void DeepFryCookPlace::ShowBurnEffect() {
  if (OilBurnEffect) OilBurnEffect->SetActive(true);
}

void DeepFryCookPlace::ShowBubbleAndSmoeke() {
  if (BubbleEffect) BubbleEffect->Play();
  if (SmokeEffect) SmokeEffect->Play();
}

void DeepFryCookPlace::StopBubbleAndSmoke() {
  if (BubbleEffect) BubbleEffect->Stop();
  if (SmokeEffect) SmokeEffect->Stop();
}

void PotCookPlace::ShowRed() {
  if (!InputableEffect || !Cooker || Cooker->GetObject().ChildCount() == 0) return;
  // The red ghost sits in the pot itself, so it follows the pot's swing.
  clay::Object& pot = Cooker->GetObject().Child(0);
  // The base gives the ghost the mesh and the pot's own local pose. Once the ghost hangs under the
  // pot that pose would count twice, so it is cleared afterwards.
  CookPlaceBase::ShowRed();
  InputableEffect->SetParent(&pot, false);
  InputableEffect->GetTransform().SetLocalPosition({0, 0, 0});
  InputableEffect->GetTransform().SetLocalEulerAngles({0, 0, 0});
  InputableEffect->GetTransform().SetLocalScale({1, 1, 1});
}

void PotCookPlace::HideHintCooker() {
  CookPlaceBase::HideHintCooker();
  // Back under the cooker point, where the base's placing fits again and the ghost no longer
  // depends on a pot that may be replaced.
  if (InputableEffect && CookerPoint) InputableEffect->SetParent(&CookerPoint->GetObject(), false);
}

void OvenCookPlace::ShowRed() {
  // One red copy at a time: repeated calls while the hint shows add nothing.
  if (_redOven || !Cooker || !InputableEffect) return;
  // A red copy of the whole oven, door and all, in the red hint's look.
  clay::Object& oven = Cooker->GetObject();
  _redOven = clay::Object::Instantiate(oven, oven.Parent());
  _redOven->GetTransform().SetLocalPosition(oven.GetTransform().LocalPosition());
  auto* red = InputableEffect->GetComponent<clay::MeshRenderer>();
  if (!red) return;
  // An oven has several meshes, more than the single-mesh ghost can copy, so every renderer of the
  // copy gets its own red material in slot 0. The real oven keeps its materials.
  for (auto* r : _redOven->GetComponentsInChildren<clay::MeshRenderer>())
    if (r) r->SetSharedMaterial(std::make_shared<clay::render::Material>(red->GetMaterial(0)), 0);
}

void OvenCookPlace::HideHintCooker() {
  CookPlaceBase::HideHintCooker();
  if (_redOven) clay::Object::Destroy(_redOven.Get());
  // Cleared so that the next ShowRed makes a new copy.
  _redOven = nullptr;
}

}  // namespace Pantrovia::Cook
