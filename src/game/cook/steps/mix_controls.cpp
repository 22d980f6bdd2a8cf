/*
 * Turns finger gestures on a bowl or blender into cooking progress, and that progress into bar
 * position and looks. Awake prepares private materials and keeps models hidden or gestures
 * disabled; Init then runs the base setup, stops if the step has already ended, and opens the
 * input, in some steps after a short slide or delay. Circle mixing counts degrees, the egg counts
 * seconds of whisking, and the blender lets the bar run by time after one swipe. Suspend and GoOn
 * halt and resume whatever phase is active, while ReStart serves a start that fell due during a
 * pause. The flags for ready, finished and done decide which hints and gestures may come back.
 */
#include "game/cook/steps/mix_controls.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
/// One frame's time: the span of the tweens that follow the finger.
float FrameSeconds() { return std::max(clay::Clock::DeltaTime(), 1e-3f); }

/// A private copy of the renderer's first material, shared by every renderer under `parent`.
std::shared_ptr<clay::render::Material> ShareCopy(clay::MeshRenderer& from, clay::Transform* parent) {
  // One copy serves the whole group, so a single alpha change fades every piece together and
  // leaves the source material untouched. Only slot 0 is replaced.
  auto copy = std::make_shared<clay::render::Material>(from.GetMaterial(0));
  if (parent)
    for (auto* r : parent->GetObject().GetComponentsInChildren<clay::MeshRenderer>(true))
      r->SetSharedMaterial(copy, 0);
  return copy;
}
}  // namespace

// Clamps first, so callers may pass a share that has run slightly past 0 or 1. The tint is read
// back before it is written, which keeps its red, green and blue.
void SetFoodAlpha(clay::render::Material& material, float alpha) {
  alpha = std::clamp(alpha, 0.f, 1.f);
  material.SetFloat("_Alpha", alpha);
  glm::vec4 tint = material.GetColor("_Color");
  tint.w = alpha;
  material.SetColor("_Color", tint);
}

// ---- MixStepControl ----

void MixStepControl::Awake() {
  // The circle gesture stays disabled until Init has put its centre on the bowl; before that there
  // is no step to make progress in.
  if (InteractObj) {
    _circleGesture = InteractObj->GetOrAddComponent<CircleGesture>();
    Utility::ChangeLayer(InteractObj.Get(), kCookingLayer, true);
    _circleGesture->SetEventCamera(EventCamera());
    _circleGesture->SetCircleCallback(Gate([this](float delta) { OnDragCircle(delta); }));
    _circleGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                                Gate([this](clay::PointerEventData& e) { OnUp(e); }));
    _circleGesture->SetEnabled(false);
    _gestures.emplace_back(_circleGesture.Get());
  }
  // k from 2 to 4: an even number of turns, 360 degrees each.
  int k = clay::Random::Range(2, 5);
  // Overwrites whatever RoundCount held before. With k = 3 this gives 6 turns and 720 * 3 = 2160
  // degrees, which is 6 * 360. The two must stay in step, because ResetColorWeights works from
  // RoundCount while the sweeps are measured against _totalAngle.
  RoundCount = 2 * k;
  _totalAngle = 720 * k;
}

void MixStepControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                          CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  // The base Init can leave the step already ended; nothing below may then enable gestures or show
  // a hint.
  if (IsEnded()) return;
  _isFoodReady = true;
  if (_circleGesture && MixParent) _circleGesture->SetCenterOfCircle(ScreenPoint(MixParent->Position()));
  SetGesturesEnabled(true);
  // Reaching green tells OnPointGreen that the player has understood the gesture, so the hint is
  // no longer offered.
  if (auto* bar = Bar())
    bar->SetStartColorCallback(Gate([this](BarBlockColor color) { OnPointGreen(color); }));
  ShowGestureHint();
  // Time must not move this bar: OnDragCircle sets its position from the degrees turned.
  PauseProgress();
}

void MixStepControl::OnDragCircle(float delta) {
  // A step either reports the sweep through the callback here or just raises _isInteracting
  // further down, as ReportsSweeps decides.
  if (ReportsSweeps() && _interactingCallback) _interactingCallback(this);
  if (MixParent) {
    // The centre is taken again on each sweep, so the angle stays right if the bowl's place on the
    // screen changes.
    if (_circleGesture) _circleGesture->SetCenterOfCircle(ScreenPoint(MixParent->Position()));
    // A clockwise sweep has a negative delta, so the contents turn by a positive angle about y.
    // The blendable tween lets sweeps that overlap add up instead of replacing one another.
    clay::Tween::BlendableLocalRotate(*MixParent, {0, -delta, 0}, FrameSeconds()).SetOwner(this);
  }
  if (Effect && HasEffect() && !Effect->IsPlaying()) Effect->Play();
  if (!_isReady) {
    // The sweep that reaches the total still takes this branch, and the next one finishes the
    // mixing. With a total of 1440, a sweep of -20 from 1430 gives 1450 and r of about 1.007, or
    // exactly 1440 and 1 where CapsTurns holds. The following sweep goes to the else branch, which
    // sets _isReady and _isFinished. A counter-clockwise sweep takes degrees away again.
    if (_roundCount < float(_totalAngle)) {
      _roundCount -= delta;  // a clockwise sweep is negative
      if (CapsTurns()) _roundCount = std::min(_roundCount, float(_totalAngle));
      float r = _roundCount / float(_totalAngle);
      UpdateLooks(r);
      if (auto* bar = Bar()) bar->MoveToPercent(r, FrameSeconds(), true);
    } else {
      OnReady();
      if (auto* bar = Bar()) bar->MoveToPercent(1, FrameSeconds(), true);
      _isReady = true;
      _isFinished = true;
      HideGestureHint();
    }
  }
  if (!ReportsSweeps()) _isInteracting = true;
  PlayStirSound();
}

void MixStepControl::OnUp(clay::PointerEventData& e) {
  OnBaseUp(&e);
  if (Effect) Effect->Stop();
  // The flag passed is true only while the pointer has not reached green and turns are still left;
  // a press passes false.
  HideHint(!_isStepPointGreen && !_isReady);
}

void MixStepControl::OnPointGreen(BarBlockColor color) {
  // Other colours are ignored. Once green has been seen, _isStepPointGreen is not cleared here
  // again, and ShowGestureHint returns early from then on.
  if (color != BarBlockColor::绿) return;
  _isStepPointGreen = true;
  HideHint(false);
}

void MixStepControl::OnBaseDown(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseDown(eventData);
  HideHint(false);
}

void MixStepControl::SetDone(float score) {
  HideGestureHint();
  CookStepControlBase::SetDone(score);
}

void MixStepControl::Suspend() {
  CookStepControlBase::Suspend();
  SetGesturesEnabled(false);
}

void MixStepControl::GoOn() {
  CookStepControlBase::GoOn();
  SetGesturesEnabled(true);
}

void MixStepControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  // Focus can arrive before Init or after the last turn, and in neither case is there anything to
  // stir.
  if (_isInited && !_isDone && !_isReady) ShowGestureHint();
}

void MixStepControl::ShowGestureHint() {
  // Every condition here means that the hint would be useless or in the way: the step is out of
  // focus, the work is over, green has been reached, a finger is already stirring, or there is no
  // bowl to point at.
  if (!_isFocused || _isReady || _isDone || _isStepPointGreen || _isInteracting || !MixParent) return;
  ShowHint(HintKind::Rotate, MixParent->Position());
}

// ---- MixPasteControl ----

void MixPasteControl::Awake() {
  // The base Awake goes first, as it builds the gesture and draws the number of turns.
  MixStepControl::Awake();
  _rangeLength = PasteRange.y - PasteRange.x;
  if (Milk) {
    // The copy lets this step fade its own milk without changing the material the renderer came
    // with.
    _milkMat = std::make_shared<clay::render::Material>(Milk->GetMaterial(0));
    Milk->SetSharedMaterial(_milkMat, 0);
  }
}

void MixPasteControl::UpdateLooks(float r) {
  float dt = FrameSeconds();
  if (Flour) clay::Tween::Scale(*Flour, std::max(0.f, 1 - r), dt).SetOwner(this);
  if (Paste) {
    // With the default PasteRange and r = 0.5, v = -0.105 + 0.035 * 0.5 = -0.0875. The cap on r
    // matters because this mix may end a little above 1, which would carry the batter past
    // PasteRange.y.
    float v = PasteRange.x + _rangeLength * std::min(r, 1.f);
    // The rising form writes 0 to local x and z as well, so the batter has to sit on its parent's
    // vertical axis.
    if (IsDoScale)
      clay::Tween::Scale(*Paste, v, dt).SetOwner(this);
    else
      clay::Tween::LocalMove(*Paste, {0, v, 0}, dt).SetOwner(this);
  }
  if (_milkMat) {
    glm::vec4 white{1, 1, 1, std::max(0.f, 1 - r)};
    _milkMat->SetColor("_Color", white);
  }
}

// ---- MixMeatStuffingControl ----

void MixMeatStuffingControl::Awake() {
  MixStepControl::Awake();
  _range = MatRange.y - MatRange.x;
  if (MixedMeatStuffing) {
    _mixMat = std::make_shared<clay::render::Material>(MixedMeatStuffing->GetMaterial(0));
    MixedMeatStuffing->SetSharedMaterial(_mixMat, 0);
    // Starts the blend at the low end of MatRange, so the filling looks right before the first
    // sweep.
    _mixMat->SetFloat("_Transition", MatRange.x);
  }
}

void MixMeatStuffingControl::UpdateLooks(float r) {
  // The ingredients end at a quarter of their size, not at zero. CapsTurns keeps r from passing 1,
  // so no upper clamp is needed: at r = 0.5 the scale is 0.625 and the transition is 0.025 + 0.525
  // * 0.5 = 0.2875.
  if (MixMaterials) clay::Tween::Scale(*MixMaterials, 1 - 0.75f * r, FrameSeconds()).SetOwner(this);
  if (_mixMat) _mixMat->SetFloat("_Transition", MatRange.x + _range * r);
}

// ---- MixMashedPotatoControl ----

void MixMashedPotatoControl::Awake() {
  MixStepControl::Awake();
  clay::MeshRenderer* first = nullptr;
  if (BeforeMixParent)
    if (auto list = BeforeMixParent->GetObject().GetComponentsInChildren<clay::MeshRenderer>(true);
        !list.empty())
      first = list.front();
  if (!first) return;
  _beforeMaterial = ShareCopy(*first, BeforeMixParent.Get());
  SetFoodAlpha(*_beforeMaterial, 1);
  if (AfterMixParent) {
    // The scale must be stored before UpdateLooks(0) at the end of this method flattens the mash;
    // read later, it would be the flattened one.
    _afterScale = AfterMixParent->LocalScale();
    if (auto list = AfterMixParent->GetObject().GetComponentsInChildren<clay::MeshRenderer>(true);
        !list.empty()) {
      _afterMaterial = ShareCopy(*list.front(), AfterMixParent.Get());
      SetFoodAlpha(*_afterMaterial, 0);
    }
  }
  // Sets the opening picture: pieces solid, mash invisible and at 0.3 of its height.
  UpdateLooks(0);
}

// Without a material these two getters answer with the opening values, 1 for the pieces and 0 for
// the mash.
float MixMashedPotatoControl::BeforeAlpha() const {
  return _beforeMaterial ? _beforeMaterial->GetFloat("_Alpha", 1) : 1;
}

float MixMashedPotatoControl::AfterAlpha() const {
  return _afterMaterial ? _afterMaterial->GetFloat("_Alpha", 0) : 0;
}

void MixMashedPotatoControl::UpdateLooks(float r) {
  r = std::clamp(r, 0.f, 1.f);
  if (_beforeMaterial) SetFoodAlpha(*_beforeMaterial, 1 - r);
  // The mash fades in twice as fast as the pieces fade out. At r = 0.25 the pieces are at 0.75 and
  // the mash at 0.5; at r = 0.5 the pieces are at 0.5, the mash is solid and its height is 0.3 +
  // 0.35 = 0.65 of the full mound.
  if (_afterMaterial) SetFoodAlpha(*_afterMaterial, std::min(2 * r, 1.f));
  if (AfterMixParent) AfterMixParent->SetLocalScale(_afterScale * glm::vec3(1, .3f + .7f * r, 1));
}

void MixMashedPotatoControl::OnReady() { UpdateLooks(1); }

// The hint rule sits here and OnUp only forwards to it, so a release is handled the same way by
// either route. There is no particle effect to stop in this step.
void MixMashedPotatoControl::OnBaseUp(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseUp(eventData);
  HideHint(!_isStepPointGreen && !_isReady);
}

void MixMashedPotatoControl::OnUp(clay::PointerEventData& e) { OnBaseUp(&e); }

// ---- BeatEggControl ----

void BeatEggControl::Awake() {
  if (Whisk) {
    _dragGesture = Whisk->GetObject().GetComponent<DragObjectGesture>();
    if (_dragGesture) {
      _dragGesture->SetEventCamera(EventCamera());
      // Two sets of callbacks share the gesture: this one moves the whisk and counts the time, the
      // next feeds the common press handling and the stirring sound.
      _dragGesture->SetCallbacks(Gate([this] { OnDownWhisk(); }),
                                 Gate([this](clay::PointerEventData& e) { OnDragWhisk(e); }),
                                 Gate([this] { OnUpWhisk(); }));
      _dragGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                                Gate([this](clay::PointerEventData&) { PlayStirSound(); }),
                                Gate([this](clay::PointerEventData& e) { OnBaseUp(&e); }));
      _dragGesture->SetEnabled(false);
      Utility::ChangeLayer(&Whisk->GetObject(), kCookingLayer, true);
    }
    // Height and scale are read before the whisk is lifted by 0.5. Taken afterwards, _yLimit would
    // hold the raised height and CorrectWhiskPos would keep the whisk in the air.
    _yLimit = Whisk->LocalPosition().y;
    _oriScale = Whisk->LocalScale();
    Whisk->SetPosition(Whisk->Position() + glm::vec3(0, 0.5f, 0));
    Whisk->GetObject().SetActive(false);
  }
  // Local x and z, compared later with the whisk's own local position, so both transforms need the
  // same parent frame.
  if (CenterPoint) _centerP = {CenterPoint->LocalPosition().x, CenterPoint->LocalPosition().z};
  // The egg waits 0.5 higher, and the slide in Init brings it down by the same amount.
  if (ShakeEggPoint) ShakeEggPoint->SetPosition(ShakeEggPoint->Position() + glm::vec3(0, 0.5f, 0));
  if (RawEggRenderer) {
    _rawEggMat = std::make_shared<clay::render::Material>(RawEggRenderer->GetMaterial(0));
    RawEggRenderer->SetSharedMaterial(_rawEggMat, 0);
    RawEggRenderer->GetObject().SetActive(false);
  }
  if (EggJuiceRenderer) EggJuiceRenderer->SetEnabled(false);
  if (CircleEffect) CircleEffect->Stop(true);
}

void BeatEggControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                          CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  // The bar has no meaning before the egg is in the bowl; StartStir shows it.
  if (auto* bar = Bar()) bar->Hide();
  if (EggAnim) {
    _clickGesture = EggAnim->GetOrAddComponent<DirectionGesture>();
    Utility::ChangeLayer(EggAnim.Get(), kCookingLayer, true);
    _clickGesture->AddCallback({}, {}, {}, Gate([this](clay::PointerEventData&) { OnClickEgg(); }));
    _clickGesture->SetEnabled(false);
  }
  if (!ShakeEggPoint) return;
  // The tap is accepted only once the egg has landed, and the shake starts at that moment too. A
  // valid _shakeHint therefore also tells ShowIdleHint that the egg can be tapped.
  SlideBy(*ShakeEggPoint, {0, -0.5f, 0}, 0.3f, [this] {
    _shakeHint = ShakeEggPoint->GetObject().AddComponent<ShakeHint>();
    _shakeHint->Strength = 30;
    _shakeHint->Duration = 0.5f;
    _shakeHint->SetTween(true);
    _shakeHint->StartShakeLoop([] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01015); });
    if (_clickGesture) _clickGesture->SetEnabled(true);
  });
}

void BeatEggControl::OnClickEgg() {
  // A second tap would start PutEggOnBowl again while the first run is still moving the same
  // parts.
  if (_isClickEgg) return;
  _isClickEgg = true;
  if (EggCollider) EggCollider->SetEnabled(false);
  // The loop is stopped before its component is destroyed. Clearing the reference keeps GoOn and
  // Suspend from touching it later.
  if (_shakeHint) {
    _shakeHint->StopShakeLoop();
    clay::Object::Destroy(_shakeHint.Get());
    _shakeHint = {};
  }
  if (EggAnim)
    if (auto* animator = EggAnim->GetComponent<clay::Animator>()) animator->SetTrigger("OnHit");
  if (_clickGesture) {
    clay::Object::Destroy(_clickGesture.Get());
    _clickGesture = {};
  }
  StartCoroutine(PutEggOnBowl(), "PutEggOnBowl");
  if (_interactingCallback) _interactingCallback(this);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16023);
}

// Plays the cracking as a timeline: the shell opens at 0 s, egg and shell halves move from 0.6 s,
// the raw egg appears at 1.0 s, and at 1.6 s the egg model is hidden and the whisk comes down. The
// egg's 0.8 s move ends at 1.4 s, so it has arrived before it disappears. A new wait or a longer
// tween has to keep that order.
clay::Routine BeatEggControl::PutEggOnBowl() {
  // The shell cracks open at the top of the bowl.
  if (EggShell) {
    clay::Object& shell = EggShell->GetObject();
    for (size_t i = 0; i < shell.ChildCount(); ++i)
      clay::Tween::BlendableLocalRotate(shell.Child(i).GetTransform(), {0, 0, i == 0 ? 35.f : -35.f}, 0.3f)
          .SetOwner(this);
  }
  co_await clay::Seconds(0.6f);
  if (Egg && FryEggPoint) {
    Egg->GetObject().SetParent(&GetObject(), true);
    clay::Tween::Move(*Egg, FryEggPoint->Position() - glm::vec3(0, 0.1f, 0), 0.8f).SetOwner(this);
  }
  // The emptied shell stays on the board beside the bowl, so the cracked egg still shows while it is
  // beaten: the bottom half settles leaning on its foot, the top half tips over onto its crown in front
  // of it, its white inside up.
  if (EggShell) {
    clay::Object& shell = EggShell->GetObject();
    if (shell.ChildCount() >= 2) {
      clay::Transform& bottom = shell.Child(0).GetTransform();
      clay::Transform& top = shell.Child(1).GetTransform();
      clay::Tween::LocalRotate(bottom, {0, 0, 20}, 0.35f).SetOwner(this);
      clay::Tween::LocalMove(bottom, {0, 0.004f, 0}, 0.35f).SetOwner(this);
      clay::Tween::LocalRotate(top, {0, 0, -150}, 0.45f).SetEase(clay::Ease::OutBack).SetOwner(this);
      clay::Tween::LocalMove(top, kFallenShellTop, 0.45f).SetEase(clay::Ease::OutQuad).SetOwner(this);
    }
  }
  co_await clay::Seconds(0.4f);
  // The yolk and white lie in the bowl, ready to be beaten.
  if (RawEggRenderer) RawEggRenderer->GetObject().SetActive(true);
  co_await clay::Seconds(0.6f);
  if (EggAnim)
    if (auto* animator = EggAnim->GetComponent<clay::Animator>()) animator->SetEnabled(false);
  if (Egg && MixParent) {
    Egg->GetObject().SetParent(&MixParent->GetObject(), true);
    Egg->GetObject().SetActive(false);
  }
  // Without a whisk the step goes no further, since StartStir is reached only through this slide
  // or through ReStart.
  if (!Whisk) co_return;
  Whisk->GetObject().SetActive(true);
  SlideBy(*Whisk, {0, -0.5f, 0}, 0.3f, [this] {
    // A pause can fall within the slide. Stirring then waits for ReStart, which calls StartStir,
    // and the hint call below does nothing because _isReadyToStir is still false.
    if (IsSuspend) {
      _isWaitToStart = true;
    } else {
      StartStir();
    }
    ShowGestureHint();
  });
}

void BeatEggControl::StartStir() {
  ShowProgressBar();
  // The bar is visible but held still; OnDragWhisk moves it by the seconds of whisking.
  PauseProgress();
  if (_dragGesture && Whisk) {
    // The drag plane goes through the whisk at right angles to its up axis, so it can be set only
    // now that the whisk has come down to the bowl.
    _dragGesture->SetPlane({Whisk->Up(), Whisk->Position()});
    _dragGesture->SetEnabled(true);
  }
  if (StirEffect) StirEffect->SetActive(true);
  _isReadyToStir = true;
  _isFoodReady = true;
}

void BeatEggControl::ReStart() {
  CookStepControlBase::ReStart();
  StartStir();
}

void BeatEggControl::CorrectWhiskPos() {
  if (!Whisk) return;
  glm::vec3 p = Whisk->LocalPosition();
  glm::vec2 d = glm::vec2(p.x, p.z) - _centerP;
  if (glm::length(d) > Radius) {
    glm::vec2 on = _centerP + glm::normalize(d) * Radius;
    p = {on.x, _yLimit, on.y};
  }
  p.y = _yLimit;
  Whisk->SetLocalPosition(p);
  _pos = p;
}

void BeatEggControl::OnDownWhisk() {
  _isInteracting = true;
  _isWhiskHeld = true;
  if (Whisk) Whisk->SetLocalScale(_oriScale * 1.1f);
  CorrectWhiskPos();
  // Marks the spot of the press; OnDragWhisk measures the whisk's distance from it.
  _lastPos = _pos;
  if (_isEggJuiceEnoughToShowEffect && CircleEffect) CircleEffect->Play();
}

void BeatEggControl::OnDragWhisk(clay::PointerEventData& e) {
  CorrectWhiskPos();
  _currentPos = _pos;
  // The position is corrected even for an event without movement, but a finger held still earns no
  // time.
  if (e.delta == glm::vec2(0)) return;
  glm::vec2 moved = glm::vec2(_currentPos.x, _currentPos.z) - glm::vec2(_lastPos.x, _lastPos.z);
  // Compares squared lengths, so 0.0001 stands for 0.01 units from the spot of the press. Once the
  // full time is reached nothing further changes.
  if (_time >= kFullSeconds || glm::dot(moved, moved) <= 0.0001f) return;
  _time = std::min(_time + clay::Clock::DeltaTime(), kFullSeconds);
  // At 3 of 4 seconds p is 0.75, which is where the last bar block begins, as the weights before
  // it add up to 0.375 + 0.375. The step counts as finished from there, although whisking may go
  // on to 4.
  if (_time >= kDoneSeconds && !_isDoneStir) {
    _isDoneStir = true;
    _isFinished = true;
    HideGestureHint();
  }
  if (_time > 0.2f && EggJuiceRenderer) EggJuiceRenderer->SetEnabled(true);
  float p = _time / kFullSeconds;
  float dt = FrameSeconds();
  if (EggJuice)
    clay::Tween::LocalMove(*EggJuice, {0, JuiceRange.x + p * (JuiceRange.y - JuiceRange.x), 0}, dt)
        .SetOwner(this);
  // Passed just after 2 seconds, usually in the middle of a drag. The effect has to be started
  // here, because OnDownWhisk has already run for this press; later presses start it there.
  if (p > 0.5f && !_isEggJuiceEnoughToShowEffect) {
    _isEggJuiceEnoughToShowEffect = true;
    if (_isWhiskHeld && CircleEffect) CircleEffect->Play();
  }
  // Set directly from p rather than added up, so the contents make three full turns over the whole
  // whisking and always match the bar.
  if (MixParent) MixParent->SetLocalEulerAngles({0, 1080 * p, 0});
  if (_rawEggMat) SetFoodAlpha(*_rawEggMat, 1 - p);
  if (auto* bar = Bar()) bar->MoveToPercent(p, dt, true);
}

void BeatEggControl::OnUpWhisk() {
  _isWhiskHeld = false;
  if (Whisk) Whisk->SetLocalScale(_oriScale);
  // The whisk is corrected once more on release, so it does not stay outside the bowl.
  CorrectWhiskPos();
  _isInteracting = false;
  if (_isEggJuiceEnoughToShowEffect && CircleEffect) CircleEffect->Stop();
}

void BeatEggControl::OnBaseDown(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseDown(eventData);
  HideHint(false);
}

void BeatEggControl::OnBaseUp(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseUp(eventData);
  HideHint(!_isDoneStir);
}

bool BeatEggControl::ShowIdleHint() {
  if (_isClickEgg) {
    ShowGestureHint();
    // ShowGestureHint may refuse, for instance while the whisk is still coming down, so the answer
    // is what is really shown.
    return IsHintShown();
  }
  if (!_shakeHint || !EggAnim) return false;  // the egg is still on its way down
  ShowTapHintAt(EggAnim->GetTransform().Position());
  return true;
}

void BeatEggControl::ShowGestureHint() {
  if (!_isFocused || _isInteracting || _isDoneStir || _isDone || !_isReadyToStir || !MixParent) return;
  ShowHint(HintKind::Rotate, MixParent->Position());
}

void BeatEggControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_isReadyToStir) HideGestureHint();
  if (_dragGesture) _dragGesture->SetEnabled(false);
  // The loop stops but the component stays, so GoOn can start it again if the egg has not been
  // tapped.
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_isEggJuiceEnoughToShowEffect && CircleEffect) CircleEffect->Stop();
}

void BeatEggControl::GoOn() {
  CookStepControlBase::GoOn();
  // The whisk stays locked if the pause came before StartStir, which enables the gesture itself.
  if (_isReadyToStir && !_isDoneStir) {
    if (_dragGesture) _dragGesture->SetEnabled(true);
    ShowGestureHint();
  }
  // Before the tap the egg shakes again, now silently.
  if (_shakeHint) _shakeHint->StartShakeLoop({});
}

void BeatEggControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (_isReadyToStir && !_isDone) ShowGestureHint();
}

void BeatEggControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  if (_isReadyToStir) HideGestureHint();
}

void BeatEggControl::SetDone(float score) {
  HideGestureHint();
  CookStepControlBase::SetDone(score);
}

// ---- StirPotatoControl ----

void StirPotatoControl::Awake() {
  // The potato appears in Init. The mash starts at scale 0 and is grown by the sequence in
  // StartStir.
  if (PotatoParent) PotatoParent->GetObject().SetActive(false);
  if (MashedPotato) MashedPotato->SetLocalScale(glm::vec3(0));
}

void StirPotatoControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  PauseProgress();
  if (auto* bar = Bar()) bar->Hide();
  _isBarWaitForInteractToShow = false;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01021);
  if (PotatoParent) PotatoParent->GetObject().SetActive(true);
  _dirDragGesture = GetObject().GetOrAddComponent<DirectionGesture>();
  _dirDragGesture->SetEventCamera(EventCamera());
  _dirDragGesture->DragDiretion = GestureEvent::DragDirection::Down;
  _dirDragGesture->SetDirectionCallback(Gate([this] { OnDragDown(); }));
  _dirDragGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }));
  _dirDragGesture->SetEnabled(false);
  _gestures.emplace_back(_dirDragGesture.Get());
  Utility::ChangeLayer(&GetObject(), kCookingLayer, true);
  Later(
      0.8f,
      [this] {
        // Set even during a pause. The gesture is then left disabled, and GoOn enables it because
        // the food is ready and no swipe has been made.
        _isFoodReady = true;
        if (!IsSuspend && _dirDragGesture) _dirDragGesture->SetEnabled(true);
        ShowGestureHint();
      },
      true);
}

void StirPotatoControl::ShowGestureHint() {
  if (!_isFocused || _isDone || !_isFoodReady || _isDown) return;
  glm::vec3 at = GestureHintWorldPoint ? GestureHintWorldPoint->Position() : GetTransform().Position();
  // Down and to the screen's right (world -x).
  ShowHint(HintKind::Direction, at, {-1, -1, 0});
}

void StirPotatoControl::OnDragDown() {
  if (_isDown) return;
  // Only the first swipe counts.
  if (_dirDragGesture) _dirDragGesture->SetDirectionCallback({});
  _isDown = true;
  _isFinished = true;
  HideGestureHint();
  StartStirring();
}

void StirPotatoControl::StartStirring() {
  if (BlenderAnim) BlenderAnim->SetTrigger("Play");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01022);
  // The motor gets half a second to start up. If a pause is on when the time is up, ReStart begins
  // the stirring instead.
  Later(0.5f, [this] {
    if (IsSuspend)
      _isWaitToStart = true;
    else
      StartStir();
  });
}

// Starts everything that runs with the blender. The two endless spins turn the mash twice and the
// blade eight times a second, while the sequence lasts 4.5 s: the potato shrinks from 0.5 s to its
// end. SetAutoKill(false) keeps finished tweens alive, so Suspend, GoOn and SetDone can still use
// their handles.
void StirPotatoControl::StartStir() {
  _isStirring = true;
  PlayLoop(AudioKeys::Effect::CTXS01023, 0, 0.1f);
  StartProgress();
  if (StirEffect) StirEffect->Play();
  if (MashedPotato)
    _rotateTweem = clay::Tween::BlendableLocalRotate(*MashedPotato, {0, 360, 0}, 0.5f)
                       .SetEase(clay::Ease::Linear)
                       .SetLoops(-1)
                       .SetAutoKill(false)
                       .SetOwner(this);
  if (Blade)
    _bladeTween = clay::Tween::BlendableLocalRotate(*Blade, {0, 720, 0}, 0.25f)
                      .SetEase(clay::Ease::Linear)
                      .SetLoops(-1)
                      .SetAutoKill(false)
                      .SetOwner(this);
  _potatoTween = clay::Sequence::Create(this);
  if (PotatoParent) {
    _potatoTween.Insert(0, clay::Tween::BlendableLocalRotate(*PotatoParent, {0, 360, 0}, 0.5f)
                               .SetEase(clay::Ease::Linear)
                               .SetLoops(5));
    _potatoTween.Insert(0.5f, clay::Tween::Scale(*PotatoParent, 0.f, 4));
  }
  if (MashedPotato) {
    _potatoTween.Insert(0, clay::Tween::LocalMoveY(*MashedPotato, 0.1f, 2));
    // The mash's two scale tweens must not overlap: this one runs from 0.5 to 0.8 s, the next from
    // 1 to 4 s.
    _potatoTween.Insert(0.5f, clay::Tween::Scale(*MashedPotato, 0.8f, 0.3f));
    _potatoTween.Insert(1, clay::Tween::Scale(*MashedPotato, 1.f, 3));
  }
  _potatoTween.SetAutoKill(false);
}

void StirPotatoControl::ReStart() {
  CookStepControlBase::ReStart();
  StartStir();
}

void StirPotatoControl::SetDone(float score) {
  // Only the first call counts; a second would queue another report and another ending.
  if (_isDone || IsEnded()) return;
  StepScore = score;
  StopLoop(AudioKeys::Effect::CTXS01023);
  _isDone = true;
  HideGestureHint();
  // Cleared at once, so a pause during the last second leaves the blender parts alone and GoOn
  // does not start the bar or the sound again.
  _isStirring = false;
  Later(
      0.5f,
      [this] {
        _potatoTween.Kill();
        _rotateTweem.Kill();
        _bladeTween.Kill();
        if (StirEffect) StirEffect->Stop();
      },
      true);
  if (auto* kitchen = CookManager::Current()) {
    kitchen->OnCutStepDoneButNotGet(false);
    kitchen->OnCookStepClickDone(this);
  }
  if (BlenderAnim) BlenderAnim->SetTrigger("Stop");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01024);
  // The blender winds down before the step reports its score.
  Later(
      1,
      [this] {
        clay::LogInfo("步骤: {} 得分: {}", StepName(), StepScore);
        // The callback comes before EndStep and DestroyObjects, so its receiver still finds the
        // step and its objects in place.
        if (_doneCallback) _doneCallback(this);
        EndStep();
        DestroyObjects();
      },
      true);
}

void StirPotatoControl::Suspend() {
  CookStepControlBase::Suspend();
  SetGesturesEnabled(false);
  HideGestureHint();
  // Before the blender runs, or once Done is pressed, only the gestures and the hint have to be
  // stopped.
  if (!_isStirring) return;
  // Everything the blender runs holds still until the kitchen resumes.
  if (BlenderAnim) BlenderAnim->SetEnabled(false);
  _potatoTween.Pause();
  _rotateTweem.Pause();
  _bladeTween.Pause();
  if (StirEffect) StirEffect->Stop();
  StopLoop(AudioKeys::Effect::CTXS01023);
}

void StirPotatoControl::GoOn() {
  // Read before the base GoOn, which may clear IsSuspend. It is false for a GoOn without a pause,
  // so running tweens and the bar are not started twice.
  bool wasStirring = _isStirring && IsSuspend;
  CookStepControlBase::GoOn();
  // After the swipe the gesture stays off; the step needs no more input of this kind.
  if (_isFoodReady && !_isDown) SetGesturesEnabled(true);
  if (!wasStirring || _isDone) return;
  // The kitchen restarts the bars of heat steps only; this one runs by time too.
  StartProgress();
  if (BlenderAnim) BlenderAnim->SetEnabled(true);
  _potatoTween.Play();
  _rotateTweem.Play();
  _bladeTween.Play();
  if (StirEffect) StirEffect->Play();
  PlayLoop(AudioKeys::Effect::CTXS01023, 0, 0.1f);
}

void StirPotatoControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  ShowGestureHint();
}

void StirPotatoControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  HideGestureHint();
}

// Covers a step that ends without SetDone: the endless spins would otherwise go on, as they
// neither finish nor remove themselves.
void StirPotatoControl::OnStepEnded() {
  BoardStepControl::OnStepEnded();
  _potatoTween.Kill();
  _rotateTweem.Kill();
  _bladeTween.Kill();
}

}  // namespace Pantrovia::Cook
