/*
 * Implements plate-frying steps whose food first has to arrive on the plate: an egg that is
 * cracked, batter shot from a gun, and an omelette poured and rolled in layers. Each class plays
 * its own opening with tweens and coroutines and ends it by calling Landed, which starts the
 * shared two-sided frying, or leaves it to ReStart when the step is suspended. Init must call the
 * base Init and then InitLanding, which sets the camera and the flip gesture. Until the food has
 * landed, hints, focus and suspension are handled by each opening's own flags; afterwards the
 * shared code takes over.
 */
#include "game/cook/steps/fry/egg_muffin_controls.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/sequence.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {

// kSettle runs from the moment the egg leaves its shell, so it has to exceed both kEggFlight and
// kShellSeconds (1 against 0.8 and 0.5). With a shorter value frying would begin while the egg is
// in the air.
constexpr float kOpenWait = 0.6f, kEggFlight = 0.8f, kShellRise = 0.35f, kShellSeconds = 0.5f, kSettle = 1;
constexpr float kEggShakeStrength = 30, kEggShakeSeconds = 0.5f;
constexpr float kShotSeconds = 0.6f, kGunRise = 0.5f, kGunSeconds = 0.3f;
constexpr float kBatterStart = 0.02f;

}  // namespace

// ---- LandedFryControl ----

void LandedFryControl::Start() {
  // The piece's own material, set up on the first frame.
  if (auto* r = PieceRenderer()) {
    // Copying the material keeps changes made to this piece's look from showing on other objects
    // that share it.
    auto own = std::make_shared<clay::render::Material>(r->GetMaterial());
    r->SetSharedMaterial(own);
    _ingredientMatList = {own};
  }
  PrepareMaterials();
}

// Comes after the base Init in each step. The egg's tap gesture uses _eventCamera, so that step
// must call this before wiring it.
void LandedFryControl::InitLanding(CookPlaceBase& place) {
  _eventCamera = clay::Camera::Main();
  if (place.Cooker)
    WireFlipGesture(place.Cooker->GetObject(), kMinSwipe);
  else
    clay::LogError("步骤 '{}' needs the iron plate on its station", StepName());
  InitSides();
  if (auto* bar = Bar()) bar->Hide();
}

// The common end of every opening. A suspended step only notes that it is waiting, and ReStart
// then does the frying part.
void LandedFryControl::Landed() {
  if (IsEnded()) return;
  if (IsSuspend)
    _isWaitToStart = true;
  else
    StartFrying();
  // The omelette already started this loop in its Init, so it is stopped first and begun again
  // with the settings used for frying.
  StopLoop(AudioKeys::Effect::CTXS01018);
  PlayLoop(AudioKeys::Effect::CTXS01018, 1, 1);
  PlayLoop(AudioKeys::Effect::CTXS16008, 0.5f, 1);
}

void LandedFryControl::StartFrying() {
  // The place is read here and not in Init, because an opening may still have been moving the
  // piece until now.
  if (DragTransform) {
    _dragTransformOriLocalPos = DragTransform->LocalPosition();
    _dragPlanePoint = DragTransform->Position();
  }
  TwoSidedFryControl::StartFrying();
}

void LandedFryControl::ReStart() {
  CookStepControlBase::ReStart();
  StartFrying();
}

// Lifts, turns half a circle about the piece's own x axis and comes down, one after another, so it
// takes three times kLiftSeconds. Both moves are relative and cancel out, leaving the piece at its
// starting height.
void LandedFryControl::FlipMotion(std::function<void()> callback) {
  clay::Transform* piece = Piece();
  if (!piece) {
    // The caller waits for this callback to carry on with the flip, so it is called even when
    // there is nothing to move.
    callback();
    return;
  }
  clay::Transform& t = *piece;
  clay::Sequence::Create(this)
      .Append(clay::Tween::MoveY(t, kLiftHeight, kLiftSeconds).SetRelative())
      .Append(clay::Tween::LocalRotate(t, {-180, 0, 0}, kLiftSeconds, clay::RotateMode::LocalAxisAdd))
      .Append(clay::Tween::MoveY(t, -kLiftHeight, kLiftSeconds).SetRelative())
      .AppendCallback(Gate(std::move(callback)));
}

const char* LandedFryControl::FlipSound() const { return AudioKeys::Effect::CTXS01020; }

void LandedFryControl::GetFocus() {
  CookStepControlBase::GetFocus();
  // Before frying there are no loops or side hints to bring back; the openings show their own.
  if (!_isInited || _isDone || !_isStartFry) return;
  StartFryLoops();
  ShowHint(true);
}

void LandedFryControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  // Leaves a hint on screen if frying has not begun. A step that shows one earlier has to hide it
  // itself, as the omelette does.
  if (!_isStartFry) return;
  StopFryLoops();
  HideHint();
}

void LandedFryControl::DestroyStep() {
  // Unlike the plain plate, no tutorial wait is ended here.
  TwoSidedFryControl::DestroyStep();
}

// ---- IronPlateFryEggControl ----

void IronPlateFryEggControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                                  CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  InitLanding(*cookPlace);
  // The egg takes the tap on its animated object, or on its shell when it has no animation.
  clay::Object* whole = EggAnim ? &EggAnim->GetObject() : EggShell ? &EggShell->GetObject() : nullptr;
  if (whole) {
    // A downward swipe and a plain tap both open the egg. One touch may raise both, and OpenEgg
    // lets only the first through.
    _clickGesture = whole->GetOrAddComponent<DirectionGesture>();
    _clickGesture->SetEventCamera(_eventCamera.Get());
    _clickGesture->DragDiretion = GestureEvent::DragDirection::Down;
    _clickGesture->SetDirectionCallback(Gate([this] { OpenEgg(); }));
    _clickGesture->AddCallback({}, {}, {}, Gate([this](clay::PointerEventData&) { OpenEgg(); }));
    whole->SetLayer(kCookingLayer);
    _clickGesture->SetEnabled(false);
  }
  if (!ShakeEggPoint) return;
  clay::Transform& holder = *ShakeEggPoint;
  // The resting place is saved before the holder is shifted, so the tween brings it back to
  // exactly where it was set up.
  glm::vec3 rest = holder.Position();
  holder.SetPosition(rest + glm::vec3(0, kHolderDrop, 0));
  if (FryEggPoint) FryEggPoint->GetObject().SetActive(true);
  clay::Tween::Move(holder, rest, kHolderSeconds).SetOwner(this).OnComplete(Gate([this] {
    _isHolderDown = true;
    StartShaking(true);
    // A suspended step leaves the egg untouchable; _isHolderDown is already set, which lets GoOn
    // enable the gesture for an egg with a shell.
    if (_clickGesture) _clickGesture->SetEnabled(!IsSuspend);
  }));
}

bool IronPlateFryEggControl::ShowIdleHint() {
  if (_isClickEgg) return LandedFryControl::ShowIdleHint();
  clay::Transform* egg = EggAnim ? &EggAnim->GetTransform() : EggShell ? EggShell.Get() : nullptr;
  // Returns false while the holder is still coming down, as the egg cannot be opened yet.
  if (!_isHolderDown || !egg) return false;
  ShowTapHintAt(egg->Position());
  return true;
}

// The hint component is made on the first call and reused after a suspension. Once the egg is open
// the method does nothing, so the destroyed component is not made again.
void IronPlateFryEggControl::StartShaking(bool withSound) {
  if (_isClickEgg || !ShakeEggPoint) return;
  if (!_shakeHint) {
    _shakeHint = ShakeEggPoint->GetObject().AddComponent<ShakeHint>();
    _shakeHint->Strength = kEggShakeStrength;
    _shakeHint->Duration = kEggShakeSeconds;
    _shakeHint->SetTween(true);
  }
  _shakeHint->StartShakeLoop(withSound ? std::function<void()>([] {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01015);
  })
                                       : std::function<void()>());
}

void IronPlateFryEggControl::OpenEgg() {
  if (_isClickEgg) return;
  // Set before anything else, because suspension, hints and shaking all use it to tell a whole egg
  // from an opened one.
  _isClickEgg = true;
  ++_cracks;
  if (_shakeHint) {
    _shakeHint->StopShakeLoop();
    clay::Object::Destroy(_shakeHint.Get());
  }
  if (EggAnim) EggAnim->SetTrigger("OnHit");
  if (_clickGesture) clay::Object::Destroy(_clickGesture.Get());
  StartCoroutine(PutOnPlate(), "PutOnPlate");
  if (_interactingCallback) _interactingCallback(this);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01019);
}

// Timed from the tap: the egg leaves the shell at 0.6 s, reaches the plate at 1.4 s and frying
// starts at 1.6 s. The waits are fixed, so the timing is the same when the egg or the shell is not
// set.
clay::Routine IronPlateFryEggControl::PutOnPlate() {
  co_await clay::Seconds(kOpenWait);
  if (Egg && FryEggPoint) {
    Egg->GetObject().SetActive(true);
    clay::Tween::Move(*Egg, FryEggPoint->Position(), kEggFlight).SetOwner(this);
  }
  if (EggShell) {
    // The callback uses only this checked reference and not the step, so it can run after the
    // shell has been destroyed.
    clay::Ref<clay::Transform> shell(EggShell.Get());
    clay::Tween::MoveY(*EggShell, kShellRise, kShellSeconds)
        .SetRelative()
        .SetEase(clay::Ease::InBack)
        .SetOwner(this)
        .OnComplete([shell] {
          if (shell) shell->GetObject().SetActive(false);
        });
  }
  co_await clay::Seconds(kSettle);
  Landed();
}

void IronPlateFryEggControl::Suspend() {
  TwoSidedFryControl::Suspend();
  // Only an unopened egg is hidden. Once it is cracked, PutOnPlate controls the shell.
  if (!_isClickEgg && EggShell) {
    EggShell->GetObject().SetActive(false);
    if (_shakeHint) _shakeHint->StopShakeLoop();
  }
}

void IronPlateFryEggControl::GoOn() {
  TwoSidedFryControl::GoOn();
  if (!_isClickEgg && EggShell) {
    EggShell->GetObject().SetActive(true);
    if (_isHolderDown) {
      // Resumes without the sound, which belongs to the first shaking. If the holder is still on
      // its way, its own completion starts the shaking.
      StartShaking(false);
      if (_clickGesture) _clickGesture->SetEnabled(true);
    }
  }
}

// ---- IronPlateFryMuffinControl ----

void IronPlateFryMuffinControl::Awake() {
  // Init lowers the piece by the same kRaise, so it ends where it was set up. Awake has to come
  // first, or the drop would go below that place.
  if (DragTransform) DragTransform->SetPosition(DragTransform->Position() + glm::vec3(0, kRaise, 0));
  // Not quite zero: its collider keeps a shape.
  if (Muffin) Muffin->SetLocalScale(glm::vec3(kBatterStart));
}

void IronPlateFryMuffinControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                                     CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  InitLanding(*cookPlace);
  if (cookPlace->Cooker)
    _hintWorldPos = cookPlace->Cooker->GetTransform().Position() + glm::vec3(0, 0, -0.07f);
  // With nothing to lower, the batter is shot straight away.
  if (!DragTransform) {
    StartCoroutine(Pour(), "Pour");
    return;
  }
  clay::Tween::MoveY(*DragTransform, -kRaise, kDropSeconds)
      .SetRelative()
      .SetOwner(this)
      .OnComplete(Gate([this] { StartCoroutine(Pour(), "Pour"); }));
}

// The batter takes 0.6 s and the gun another 0.3 s to rise, so frying starts after 0.9 s, or after
// 0.6 s when there is no gun to move away.
clay::Routine IronPlateFryMuffinControl::Pour() {
  if (MuffinGunAnim) MuffinGunAnim->SetTrigger("Shoot");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01043);
  _isShot = true;
  // The batter lands and spreads while the gun shoots.
  if (Muffin) clay::Tween::Scale(*Muffin, 1, kShotSeconds).SetEase(clay::Ease::OutBack).SetOwner(this);
  co_await clay::Seconds(kShotSeconds);
  // The animator is switched off before the tween lifts the gun, so the two cannot both drive it.
  if (MuffinGunAnim) MuffinGunAnim->SetEnabled(false);
  if (Gun) {
    clay::Tween::MoveY(*Gun, kGunRise, kGunSeconds).SetRelative().SetEase(clay::Ease::InBack).SetOwner(this);
    co_await clay::Seconds(kGunSeconds);
    Gun->GetObject().SetActive(false);
  }
  Landed();
}

// ---- TamagoyakiControl ----

void TamagoyakiControl::Awake() {
  if (PourEggJuice) {
    PourEggJuice->SetPosition(PourEggJuice->Position() + glm::vec3(0, kPourerRaise, 0));
    // Read after the raise, so _pourerRest is the raised place. The pouring place is found by
    // taking kPourerRaise off its y.
    _pourerRest = PourEggJuice->LocalPosition();
  }
  if (EggSpread) {
    EggSpread->SetLocalScale({1, 1, 0.01f});
    EggSpread->GetObject().SetActive(false);
  }
  if (EggRollUp) {
    // The roll runs from where the sheet's near edge lies to its far edge, where the omelette ends.
    _rollFar = EggRollUp->LocalPosition();
    _rollScale = EggRollUp->LocalScale();
    _rollNear = _rollFar + glm::vec3(0, 0, SheetLength);
    EggRollUp->GetObject().SetActive(false);
  }
  if (Tamagoyaki) Tamagoyaki->SetActive(false);
  if (PourEffect) PourEffect->GetObject().SetActive(false);
}

void TamagoyakiControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  InitLanding(*cookPlace);
  if (FlipParent) _hintWorldPos = FlipParent->Position();
  if (RollTouch) {
    _rollGesture = RollTouch->GetOrAddComponent<DirectionGesture>();
    _rollGesture->SetEventCamera(clay::Camera::Main());
    _rollGesture->DragDiretion = GestureEvent::DragDirection::Up;
    _rollGesture->DragMinDistance = kRollSwipe;
    _rollGesture->SetDirectionCallback(Gate([this] { Roll(); }));
    _rollGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                              Gate([this](clay::PointerEventData& e) { OnBaseUp(&e); }));
    _rollGesture->SetEnabled(false);
    RollTouch->SetLayer(kCookingLayer);
  }
  PlayLoop(AudioKeys::Effect::CTXS01018, 1, 1);
  // ReStart begins the pour later, as _isPourStarted is still false.
  if (IsSuspend) {
    _isWaitToStart = true;
    return;
  }
  StartCoroutine(Pour(), "Pour");
}

// Runs once per layer and ends by waiting for the player's swipe.
clay::Routine TamagoyakiControl::Pour() {
  _isPourStarted = true;
  _isPouring = true;
  // The pourer comes down over the pan and pours; the egg spreads into a sheet round the roll.
  if (PourEggJuice) {
    clay::Tween::LocalMove(*PourEggJuice, _pourerRest - glm::vec3(0, kPourerRaise, 0), kPourerSeconds)
        .SetOwner(this);
    co_await clay::Seconds(kPourerSeconds);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16024);
  co_await clay::Seconds(0.2f);
  if (PourEffect) {
    PourEffect->GetObject().SetActive(true);
    PourEffect->Play();
  }
  if (EggSpread) {
    EggSpread->GetObject().SetActive(true);
    EggSpread->SetLocalScale({1, 1, 0.01f});
    clay::Tween::Scale(*EggSpread, glm::vec3(1), kSpreadSeconds).SetEase(clay::Ease::OutQuad).SetOwner(this);
  }
  co_await clay::Seconds(kSpreadSeconds);
  // The frying loop starts with the first sheet and keeps running, so later layers must not start
  // it again.
  if (_layersRolled == 0) PlayLoop(AudioKeys::Effect::CTXS16008, 0.5f, 1);
  if (PourEffect) PourEffect->Stop();
  co_await clay::Seconds(0.4f);
  // Goes back up only to 0.5 above the pouring place, not to its first height, so it stays close
  // for the next layer.
  if (PourEggJuice)
    clay::Tween::LocalMove(*PourEggJuice, _pourerRest - glm::vec3(0, kPourerRaise - 0.5f, 0), kPourerSeconds)
        .SetOwner(this);
  _isPouring = false;
  WaitForRoll();
}

void TamagoyakiControl::WaitForRoll() {
  // Set before the suspension check: when the step is suspended here, GoOn finds the flag and
  // enables the swipe.
  _isWaitingForRoll = true;
  if (_rollGesture && !IsSuspend) _rollGesture->SetEnabled(true);
  ShowRollHint();
}

void TamagoyakiControl::ShowRollHint() {
  auto* hints = GestureHintControl::Current();
  clay::Camera* camera = KitchenCamera::Main();
  if (!hints || !camera || !_isFocused || _isDone || !_isWaitingForRoll || IsSuspend || !EggSpread) return;
  hints->ShowPanel();
  hints->ShowDirectionGestureHintAndUpdate({0, 0, -1}, EggSpread->Position() + glm::vec3(0, 0, 0.05f),
                                           camera);
  _handShown = true;
}

bool TamagoyakiControl::ShowIdleHint() {
  if (_isRolledUp) return LandedFryControl::ShowIdleHint();
  if (!_isWaitingForRoll) return false;
  ShowRollHint();
  // ShowRollHint may decline, for example without focus or a camera, so the answer comes from
  // _handShown.
  return _handShown;
}

// Here k runs from 0 at the near edge to 1 at the far edge. The size changes only y and z, so the
// roll gets thicker but keeps its length along x.
void TamagoyakiControl::PoseRoll(float k, float size, float turn) {
  if (!EggRollUp) return;
  EggRollUp->SetLocalPosition(glm::mix(_rollNear, _rollFar, k));
  EggRollUp->SetLocalScale(_rollScale * glm::vec3(1, size, size));
  EggRollUp->SetLocalEulerAngles({-turn, 0, 0});
}

void TamagoyakiControl::Roll() {
  if (!_isWaitingForRoll || _isDone) return;
  // Cleared first, so a second swipe during the rolling is ignored.
  _isWaitingForRoll = false;
  HideHint();
  if (_rollGesture) _rollGesture->SetEnabled(false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16025);
  int layer = _layersRolled;
  // The first layer grows from 0.25 to FirstRollScale and the next goes on from there to full
  // size, with FirstRollScale capped at 1 as an end size. When one roll is enough, it grows from
  // 0.25 to 1 in one go.
  float from = layer == 0 ? 0.25f : FirstRollScale, to = layer == 0 ? FirstRollScale : 1.f;
  if (to > 1) to = 1;
  if (RollCount <= 1) from = 0.25f, to = 1;
  if (EggRollUp) {
    EggRollUp->GetObject().SetActive(true);
    PoseRoll(0, from, 0);
  }
  // The roll takes up the sheet as it goes: what is left of the sheet lies beyond it.
  clay::Tween::To<float>(
      this, [] { return 0.f; },
      clay::Owned(this,
                  [this, from, to](float k) {
                    // Over the whole way the roll makes one and a half turns. Halfway, at k = 0.5,
                    // it has turned 270 degrees, half of the sheet is left, and a single roll has
                    // size 0.625. The sheet stops at 0.01 and so never gets a zero scale.
                    PoseRoll(k, glm::mix(from, to, k), 540 * k);
                    if (EggSpread) EggSpread->SetLocalScale({1, 1, std::max(1 - k, 0.01f)});
                  }),
      1.f, kRollSeconds)
      .SetEase(clay::Ease::InOutQuad)
      .OnComplete(Gate([this, to] {
        // Counted before the test: with RollCount 2 the first roll gives 1 and another layer is
        // poured, and the second gives 2 and completes the omelette.
        ++_layersRolled;
        if (EggSpread) EggSpread->GetObject().SetActive(false);
        if (_layersRolled < RollCount) {
          // The roll goes back to the near edge and the next layer is poured round it.
          clay::Tween::To<float>(
              this, [] { return 1.f; }, clay::Owned(this, [this, to](float k) { PoseRoll(k, to, 540 * k); }),
              0.f, kSlideBackSeconds)
              .OnComplete(Gate([this] { StartCoroutine(Pour(), "Pour"); }));
          return;
        }
        // Whole: the omelette lies where the roll ended and fries side by side.
        _isRolledUp = true;
        if (EggRollUp) EggRollUp->GetObject().SetActive(false);
        if (Tamagoyaki) Tamagoyaki->SetActive(true);
        // The swipe area is no longer needed and would still take touches over the pan.
        if (RollTouch) RollTouch->SetActive(false);
        Landed();
      }));
}

// A suspension can hold the step at two points, before the first pour and at landing.
// _isPourStarted tells which one to resume.
void TamagoyakiControl::ReStart() {
  if (!_isPourStarted) {
    CookStepControlBase::ReStart();
    StartCoroutine(Pour(), "Pour");
    return;
  }
  LandedFryControl::ReStart();
}

void TamagoyakiControl::Suspend() {
  TwoSidedFryControl::Suspend();
  if (_rollGesture) _rollGesture->SetEnabled(false);
}

void TamagoyakiControl::GoOn() {
  TwoSidedFryControl::GoOn();
  // The swipe comes back only if a sheet is waiting; during a pour or a roll it stays off until
  // WaitForRoll.
  if (_rollGesture && _isWaitingForRoll) _rollGesture->SetEnabled(true);
}

void TamagoyakiControl::GetFocus() {
  if (_isRolledUp) return LandedFryControl::GetFocus();
  CookStepControlBase::GetFocus();
  if (_isDone || IsEnded()) return;
  ShowRollHint();
}

void TamagoyakiControl::LoseFocus() {
  LandedFryControl::LoseFocus();
  // The base hides hints only after frying has begun, so the rolling hint is taken down here.
  HideHint();
}

void TamagoyakiControl::SetDone(float score) {
  HideHint();
  LandedFryControl::SetDone(score);
}

// The step can end in the middle of a pour, so the swipe and the pouring effect are stopped here
// too.
void TamagoyakiControl::OnStepEnded() {
  LandedFryControl::OnStepEnded();
  if (_rollGesture) _rollGesture->SetEnabled(false);
  if (PourEffect) PourEffect->Stop();
}

}  // namespace Pantrovia::Cook
