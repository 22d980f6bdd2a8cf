/*
 * Holds back a boil until something has gone into the pot: a container that pours (cream or salt),
 * or a steamer lid that must be seated. Init lets the base set up, pauses the progress, hides the
 * bar and slides the object down from above; when it lands, it becomes draggable and shakes to
 * invite a touch. The pouring steps count time spent over the pot and start the boil once the
 * container has been dropped and lifted away. The rice step starts it when a lid dropped on the
 * seat settles. Flags such as _isLanded, _isDonePour and _isLidOn tell Suspend, GoOn and the hints
 * which phase is running.
 */
#include "game/cook/steps/heat/boil_filling_control.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kSlideSeconds = 0.4f;
constexpr float kBackSeconds = 0.3f;

void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}
}  // namespace

// ContainerRef is non-const because RemoveContainer clears the reference through it. This const
// reader casts only to fetch the pointer and changes nothing.
clay::Transform* BoilWithFillingControl::Container() const {
  return const_cast<BoilWithFillingControl*>(this)->ContainerRef().Get();
}

// Hints stay off until the container is gone; OnDropContainer turns _isNeedHint back on. The
// upright angles are recorded here, before any pour can tilt the container, because OnStopPour
// turns it back to them.
void BoilWithFillingControl::OnAwake() {
  BoilControl::OnAwake();
  _isNeedHint = false;
  if (clay::Transform* box = Container()) {
    _oriRot = box->LocalEulerAngles();
    // It waits out of sight above the pot until the step begins.
    box->SetPosition(box->Position() + glm::vec3(0, kRise, 0));
  }
}

void BoilWithFillingControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                                  CookStepItemBarControl* uiBar) {
  clay::Transform* box = Container();
  if (box) SetLayerTree(box->GetObject(), kCookingLayer);
  // Both flags are set ahead of the base Init so that it already runs with them. Stirring comes
  // back only after the container has been lifted away.
  IsNeedStir = false;
  IsNeedPourSomething = true;
  BoilControl::Init(std::move(cookStep), cookPlace, uiBar);
  // The base Init may end the step, and a step without a container has nothing to bring down, so
  // neither goes on to the pause and the slide.
  if (IsEnded() || !box) return;
  PauseProgress();
  if (auto* bar = Bar()) bar->Hide();
  // Undoes exactly the kRise added in OnAwake, so both must use the same distance or the container
  // lands at the wrong height.
  clay::Tween::Move(*box, box->Position() - glm::vec3(0, kRise, 0), kSlideSeconds)
      .SetOwner(this)
      .OnComplete([this] {
        if (IsEnded()) return;
        clay::Transform* c = Container();
        if (!c) return;
        _isLanded = true;
        clay::Object& o = c->GetObject();
        _dragObjGesture = o.GetComponent<DragObjectGesture>();
        if (!_dragObjGesture) _dragObjGesture = o.AddComponent<DragObjectGesture>();
        DragObjectGesture& g = *_dragObjGesture;
        g.SetDragObject(c, false);
        // It slides at its own height, so held over the pot on screen it is over the pot.
        g.SetPlane({glm::vec3(0, 1, 0), c->Position()});
        g.DragLayer = kDragLayer;
        g.SetIsChangeLayer(true);
        g.SetCallbacks(Gate([this] { OnDownContainer(); }),
                       Gate([this](clay::PointerEventData&) { OnDragContainer(); }),
                       Gate([this] { OnDropContainer(); }));
        // The landing spot is the home that a container dropped too early flies back to, so it is
        // read only once the slide is over.
        _oriPos = c->Position();
        StartShake(true);
        // If the step was suspended during the slide, the gesture stays off here, and GoOn enables
        // it because _isLanded is already set.
        g.SetEnabled(!IsSuspend);
        OnContainerLanded();
      });
}

// The shake component is found or added and configured on the first call, then reused.
// RemoveContainer clears the cached reference together with the container.
void BoilWithFillingControl::StartShake(bool withSound) {
  clay::Transform* box = Container();
  if (!box) return;
  if (!_shakeHint) {
    _shakeHint = box->GetObject().GetComponent<ShakeHint>();
    if (!_shakeHint) _shakeHint = box->GetObject().AddComponent<ShakeHint>();
    _shakeHint->Strength = 30;
    _shakeHint->Duration = 0.5f;
    _shakeHint->SetTween(true);
  }
  const char* sound = withSound ? ShakeSound() : nullptr;
  // The callback keeps the raw pointer for as long as the loop runs, so ShakeSound must return a
  // string that outlives it, such as a constant.
  _shakeHint->StartShakeLoop([sound] {
    if (sound) AudioPlayManager::PlayEffectSound(sound);
  });
}

void BoilWithFillingControl::OnDownContainer() {
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_interactingCallback) _interactingCallback(this);
}

// Runs on drag events and adds one frame's time for each event over the pot. _pourTime is not
// reset when the container leaves the circle or is dropped, so pours add up: half of kPourSeconds
// now and half after another pick-up complete it.
void BoilWithFillingControl::OnDragContainer() {
  clay::Transform* box = Container();
  if (!box || !CircleCenter || _isDonePour) return;
  glm::vec3 d = box->Position() - CircleCenter->Position();
  // Height is ignored, since the container is carried above the pot. With a Radius of 0.2, offsets
  // of 0.06 in x and 0.08 in z give 0.01 against 0.04, which counts as over.
  bool over = d.x * d.x + d.z * d.z <= Radius * Radius;
  if (over) {
    _pourTime += clay::Clock::DeltaTime();
    if (!_isPouring) {
      _isPouring = true;
      OnStartPour();
    }
    if (_pourTime >= kPourSeconds) {
      // Clamping makes the final progress exactly 1 even when the last frame overshoots.
      // _isDonePour is set before the hooks run and makes later drag events return early, so
      // OnPourDone runs once and the drop ends the pour.
      _pourTime = kPourSeconds;
      _isDonePour = true;
      OnPourProgress();
      OnPourDone();
    } else {
      OnPourProgress();
    }
  } else if (_isPouring) {
    _isPouring = false;
    OnStopPour(false);
  }
}

void BoilWithFillingControl::OnDropContainer() {
  clay::Transform* box = Container();
  // Disabled first so the container cannot be grabbed again while it flies back or lifts away.
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
  _isPouring = false;
  // Called on every drop, even if the container never reached the pot or already left the circle,
  // so overrides of OnStopPour must cope with a stop that had no matching start.
  OnStopPour(true);
  if (!box) return;
  if (_isDonePour) {
    Later(0.1f, [this] {
      clay::Transform* c = Container();
      if (!c) return;
      clay::Tween::Move(*c, c->Position() + glm::vec3(0, kRise, 0), kSlideSeconds)
          .SetOwner(this)
          .OnComplete([this] {
            if (IsEnded()) return;
            IsNeedStir = true;
            _isNeedHint = true;
            // The container goes before the boil and its hint start, because ShowGestureHint stays
            // silent while Container() still returns something.
            RemoveContainer();
            // The lift can finish while the step is suspended; the start is then only noted as
            // owed, so the needle does not run during the suspension.
            if (IsSuspend) {
              _isWaitToStart = true;
              return;
            }
            StartBoil();
            ShowGestureHint();
            // A finger may already be resting on the soup. Its press came before the boil began,
            // so the speed-up is applied here.
            if (_gesture && _gesture->IsDown()) SpeedUp();
          });
    });
    return;
  }
  clay::Tween::Move(*box, _oriPos, kBackSeconds).SetOwner(this).OnComplete([this] {
    if (IsEnded()) return;
    if (_dragObjGesture && !IsSuspend) _dragObjGesture->SetEnabled(true);
    StartShake(false);
  });
}

// Makes the start that the end of the lift skips when suspended. It calls CookStepControlBase
// directly, passing over the classes in between.
void BoilWithFillingControl::ReStart() {
  CookStepControlBase::ReStart();
  StartBoil();
  ShowGestureHint();
}

void BoilWithFillingControl::Suspend() {
  BoilControl::Suspend();
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
}

void BoilWithFillingControl::GoOn() {
  BoilControl::GoOn();
  // A container still sliding down is left to the landing callback, and one that has finished
  // pouring must not become draggable again.
  if (Container() && _isLanded && !_isDonePour) {
    if (_dragObjGesture) _dragObjGesture->SetEnabled(true);
    StartShake(false);
  }
}

// Safe to repeat, as the reference is cleared after the first call. The gesture and the shake hint
// are components of the container and go with it, so their references are cleared too. From then
// on Container() is null, which hands the idle hint back to the plain pot.
void BoilWithFillingControl::RemoveContainer() {
  if (clay::Transform* box = Container()) clay::Object::Destroy(&box->GetObject());
  ContainerRef() = nullptr;
  _dragObjGesture = nullptr;
  _shakeHint = nullptr;
}

void BoilWithFillingControl::SetDone(float score) {
  // The guard stands ahead of the clean-up so that a second call, or one after the step has ended,
  // destroys nothing again.
  if (_isDone || IsEnded()) return;
  RemoveContainer();
  if (CircleCenter) clay::Object::Destroy(&CircleCenter->GetObject());
  BoilControl::SetDone(score);
}

void BoilWithFillingControl::DestroyStep() {
  if (IsEnded()) return;
  RemoveContainer();
  if (CircleCenter) clay::Object::Destroy(&CircleCenter->GetObject());
  BoilControl::DestroyStep();
}

void BoilWithFillingControl::OnStepEnded() {
  BoilControl::OnStepEnded();
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
  // This is the loop the cream starts in OnStartPour. Stopping it here covers a step that ends in
  // the middle of a pour, when no drop follows.
  StopLoop(AudioKeys::Effect::CTXS16011);
}

void BoilWithFillingControl::GetInPot() {
  // The container and the pour's centre keep to the worktop while the pot wobbles.
  clay::Object* former = GetObject().Parent();
  // The former parent is read before the base call, which moves the step's object under the pot;
  // afterwards Parent() would give the pot's side instead.
  if (clay::Transform* box = Container()) box->GetObject().SetParent(former, true);
  if (CircleCenter) CircleCenter->GetObject().SetParent(former, true);
  BoilControl::GetInPot();
}

bool BoilWithFillingControl::ShowIdleHint() {
  clay::Transform* box = Container();
  if (!box) return BoilControl::ShowIdleHint();
  if (!_isLanded || _isDonePour || !CircleCenter || !_dragObjGesture || !_dragObjGesture->Enabled())
    return false;
  glm::vec3 d = box->Position() - CircleCenter->Position();
  // Over the pot the player only needs to keep holding. Elsewhere the hint points to the pot's
  // centre at the container's own height, matching the level plane it is dragged on.
  if (d.x * d.x + d.z * d.z <= Radius * Radius)
    ShowHoldHintAt(box->Position());
  else
    ShowDragHintAt(box->Position(),
                   {CircleCenter->Position().x, box->Position().y, CircleCenter->Position().z});
  return true;
}

void BoilWithFillingControl::ShowGestureHint() {
  if (!_isDonePour || Container()) return;
  BoilControl::ShowGestureHint();
}

// ---- cream ----

void BoilWithCreamControl::OnAwake() {
  BoilWithFillingControl::OnAwake();
  // The soup shows the cream as it pours: broth at 0, creamy at 1, on a working copy of its material.
  IsUpdateSoup = false;
  if (Soup)
    if (auto* r = Soup->GetObject().GetComponent<clay::MeshRenderer>()) {
      _currentMat = std::make_shared<clay::render::Material>(r->GetMaterial(0));
      _currentMat->SetFloat("_FactorRipe", 1);
      _currentMat->SetFloat("_Factor", 0);
      r->SetSharedMaterial(_currentMat, 0);
    }
}

const char* BoilWithCreamControl::ShakeSound() const { return AudioKeys::Effect::CTXS01044; }

void BoilWithCreamControl::OnStartPour() {
  if (CreamBox) {
    // A turn back upright may still be running when the container re-enters the circle. SetTarget
    // tags the new tween with the box, so the next Kill finds it and two tweens never fight over
    // the angle.
    clay::Tweens::Kill(CreamBox.Get());
    clay::Tween::LocalRotate(*CreamBox, PourAngles, 0.2f).SetOwner(this).SetTarget(CreamBox.Get());
  }
  PlayLoop(AudioKeys::Effect::CTXS16011, 0.8f, 0.8f);
  if (PourEffect) {
    PourEffect->GetObject().SetActive(true);
    PourEffect->Play();
  }
  OnDragProgress();
}

void BoilWithCreamControl::OnDragProgress() {
  // The poured share drives the blend: half of kPourSeconds gives 0.5. Once the burn stage begins
  // UpdateMat owns "_Factor", so a late pour call must not overwrite it.
  if (_currentMat && !_isBurnStage) _currentMat->SetFloat("_Factor", _pourTime / kPourSeconds);
}

void BoilWithCreamControl::OnStopPour(bool dropped) {
  if (PourEffect) PourEffect->Stop();
  StopLoop(AudioKeys::Effect::CTXS16011);
  OnDragProgress();
  if (!CreamBox) return;
  clay::Tweens::Kill(CreamBox.Get());
  // A container that merely leaves the circle straightens in 0.15 s, while a dropped one takes 0.3
  // s.
  clay::Tween::LocalRotate(*CreamBox, _oriRot, dropped ? 0.3f : 0.15f)
      .SetEase(clay::Ease::Linear)
      .SetOwner(this)
      .SetTarget(CreamBox.Get());
}

void BoilWithCreamControl::OnPourDone() {
  OnDragProgress();
  if (BoilEffectAnim) BoilEffectAnim->SetTrigger("Milk");
}

void BoilWithCreamControl::OnStartColor(BarBlockColor color) {
  // Only red counts here, and the plain pot's handling is not run: this soup has its own burn look.
  if (color != BarBlockColor::红 || _isBurn) return;
  // Set once and never cleared here, so a repeated red neither swaps the material again nor adds a
  // second bar callback.
  _isBurn = true;
  _isBurnStage = true;
  if (MilkPotatoToBurnMat && Soup)
    if (auto* r = Soup->GetObject().GetComponent<clay::MeshRenderer>()) {
      _currentMat = std::make_shared<clay::render::Material>(*MilkPotatoToBurnMat);
      if (!_currentMat->HasFloat("_FactorRipe")) _currentMat->SetFloat("_FactorRipe", 0);
      r->SetSharedMaterial(_currentMat, 0);
    }
  // Read after the swap, so the burn blend begins at the value of the material now on the soup and
  // does not jump.
  _matFactorStart = _currentMat ? _currentMat->GetFloat("_Factor") : 0;
  _currentFryState = 0;
  _isNeedUpdate = true;
  if (_cooker) _cooker->ShowBurnSmokeEffect(false);
  if (BoilEffectAnim) BoilEffectAnim->SetTrigger("Burn");
  if (auto* bar = Bar()) {
    bar->AddUpdateCallback(&_currentMat, Gate([this](float p) { UpdateMat(p); }));
  }
}

void BoilWithCreamControl::UpdateMat(float p) {
  // Runs beside the pot's own looks through the whole burn stage, its last frame included.
  if (!_isBurnStage || !_currentMat) return;
  float r = RedStart();
  // Maps the red stretch of the dial to 0 to 1. With red from 0.8, a start factor of 0.2 and p at
  // 0.9, t is 0.5 and "_Factor" becomes 0.6. A red start of 1 or more would divide by zero or
  // less, so t is simply 1.
  float t = r < 1 ? std::clamp((p - r) / (1 - r), 0.f, 1.f) : 1.f;
  _currentMat->SetFloat("_Factor", _matFactorStart + (1 - _matFactorStart) * t);
}

// ---- salt ----

void BoilWithSaltControl::OnStartPour() {
  if (SaltCanAnim) SaltCanAnim->SetTrigger("Pour");
  if (SaltCan) {
    clay::Tweens::Kill(SaltCan.Get());
    clay::Tween::LocalRotate(*SaltCan, PourAngles, 0.2f).SetOwner(this).SetTarget(SaltCan.Get());
  }
  if (SaltEffect) {
    SaltEffect->GetObject().SetActive(true);
    SaltEffect->Play();
  }
  PlaySaltSound();
}

// Repeats by scheduling itself: a 0.3 s wait, the sound, a wait for its length, then again while
// pouring. A 1.2 s clip thus repeats every 1.5 s, and a pour shorter than 0.3 s stays silent.
// Killing the pending timer first keeps a quick return to the pot from stacking two chains.
void BoilWithSaltControl::PlaySaltSound() {
  if (_saltSound.IsActive()) _saltSound.Kill();
  _saltSound = Later(0.3f, [this] {
    if (!_isPouring) return;
    float length = AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01032);
    _saltSound = Later(length, [this] {
      if (_isPouring) PlaySaltSound();
    });
  });
}

void BoilWithSaltControl::OnStopPour(bool) {
  if (SaltCanAnim) SaltCanAnim->SetTrigger("StopPour");
  if (_saltSound.IsActive()) _saltSound.Kill();
  if (SaltEffect) SaltEffect->Stop();
  if (!SaltCan) return;
  clay::Tweens::Kill(SaltCan.Get());
  clay::Tween::LocalRotate(*SaltCan, _oriRot, 0.15f).SetOwner(this).SetTarget(SaltCan.Get());
}

// ---- BoilRiceControl ----

void BoilRiceControl::OnAwake() {
  BoilControl::OnAwake();
  IsNeedStir = false;  // pressing the pot speeds nothing until the lid sits
  IsUpdateSoup = false;
  // The lid waits out of sight above the steamer until the step begins.
  if (SteamerLid) SteamerLid->SetPosition(SteamerLid->Position() + glm::vec3(0, kRise, 0));
  // The resting place is kept because ShakerSteamer offsets from it on each hop; offsetting from
  // the current position would make the steamer creep upwards.
  if (Steamer) _steamerRest = Steamer->LocalPosition();
}

void BoilRiceControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                           CookStepItemBarControl* uiBar) {
  IsNeedPourSomething = true;
  BoilControl::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (Pot()) Pot()->StopShakePot();
  PauseProgress();
  if (auto* bar = Bar()) bar->Hide();
  if (!SteamerLid) return;
  clay::Object& lid = SteamerLid->GetObject();
  SetLayerTree(lid, kCookingLayer);
  _dragObjGesture = lid.GetComponent<DragObjectGesture>();
  if (!_dragObjGesture) _dragObjGesture = lid.AddComponent<DragObjectGesture>();
  _dragObjGesture->SetEventCamera(clay::Camera::Main());
  _dragObjGesture->DragLayer = kDragLayer;
  _dragObjGesture->SetIsChangeLayer(true);
  _dragObjGesture->SetCallbacks(Gate([this] { OnDownLid(); }), {}, {});
  // The drop is registered separately because this callback receives the pointer event, whose
  // screen position OnDropSteamerLid needs for its ray.
  _dragObjGesture->AddCallback({}, {},
                               Gate([this](clay::PointerEventData& e) { OnDropSteamerLid(e.position); }));
  // The lid cannot be grabbed on its way down; the landing callback enables the gesture after
  // recording _oriPos, the place a missed drop returns to.
  _dragObjGesture->SetEnabled(false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13024);
  clay::Tween::Move(*SteamerLid, SteamerLid->Position() - glm::vec3(0, kRise, 0), kSlideSeconds)
      .SetOwner(this)
      .OnComplete(Gate([this] {
        if (!SteamerLid) return;
        _oriPos = SteamerLid->Position();
        _isLidReady = true;
        if (_dragObjGesture) {
          _dragObjGesture->SetDragObject(SteamerLid.Get(), false);
          // The lid is carried on a plane facing the camera, a little in front of it.
          if (clay::Camera* cam = clay::Camera::Main()) {
            glm::vec3 toward = -cam->GetTransform().Forward();
            _dragObjGesture->SetPlane({toward, _oriPos + toward * 0.1f});
          }
          _dragObjGesture->SetEnabled(!IsSuspend);
        }
        StartLidShake();
      }));
}

void BoilRiceControl::StartLidShake() {
  if (!_shakeHint || _isLidOn) return;
  _shakeHint->Strength = 30;
  _shakeHint->Duration = 0.5f;
  _shakeHint->SetTween(true);
  _shakeHint->StartShakeLoop({});
}

void BoilRiceControl::OnDownLid() {
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_interactingCallback) _interactingCallback(this);
}

// The release point on screen decides, not the lid's own position. All hits along the ray are
// checked, so the lid or anything else in front of the seat does not hide it.
void BoilRiceControl::OnDropSteamerLid(glm::vec2 screen) {
  if (_isLidOn || !SteamerLid) return;
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
  bool onSeat = false;
  if (clay::Camera* cam = clay::Camera::Main())
    if (auto ray = cam->PointerRay(screen))
      for (auto& hit : clay::Physics::RaycastAll(*ray, 50))
        if (hit.collider && hit.collider->GetObject().Layer() == kLidSeatLayer) onSeat = true;
  if (onSeat) {
    SeatLid();
    return;
  }
  // Beside the steamer: the lid flies back and waits again.
  ++_lidReturns;
  clay::Tween::Move(*SteamerLid, _oriPos, kBackSeconds).SetOwner(this).OnComplete(Gate([this] {
    if (_dragObjGesture && !IsSuspend) _dragObjGesture->SetEnabled(true);
    StartLidShake();
  }));
}

void BoilRiceControl::SeatLid() {
  // Set first because it marks the lid as no longer loose: StartLidShake, GoOn and further drops
  // all check it.
  _isLidOn = true;
  IsNeedStir = true;
  if (_shakeHint) {
    _shakeHint->StopShakeLoop();
    clay::Object::Destroy(_shakeHint.Get());
    _shakeHint = nullptr;
  }
  if (_dragObjGesture) {
    clay::Object::Destroy(_dragObjGesture.Get());
    _dragObjGesture = nullptr;
  }
  clay::Transform& lid = *SteamerLid;
  // Seated, the lid is part of the steamer: presses on it are presses on the steamer.
  if (auto* box = lid.GetObject().GetComponent<clay::Collider>()) box->SetEnabled(false);
  // The seat is used as a local position under the steamer, so the lid must be reparented before
  // the local tweens start.
  glm::vec3 seat = LidSeat ? LidSeat->LocalPosition() : glm::vec3(0, 0.098f, 0.002f);
  if (Steamer) lid.GetObject().SetParent(&Steamer->GetObject(), true);
  clay::Tween::LocalMove(lid, seat, kSeatSeconds).SetOwner(this);
  // Both tweens last kSeatSeconds, so the end of the turn also marks the end of the move, and the
  // steam, rattle and boil start from this one callback.
  clay::Tween::LocalRotate(lid, glm::vec3(0), kSeatSeconds).SetOwner(this).OnComplete(Gate([this] {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16012);
    if (SteamerLid) SetLayerTree(SteamerLid->GetObject(), kCookingLayer);
    PlayLoop(AudioKeys::Effect::CTXS16013, 0, 0.5f);
    if (SteamEffect) SteamEffect->Play();
    StartCoroutine(ShakerSteamer(), "ShakerSteamer");
    if (IsSuspend) {
      _isWaitToStart = true;
      return;
    }
    StartBoil();
    if (_gesture && _gesture->IsDown()) SpeedUp();
  }));
}

clay::Routine BoilRiceControl::ShakerSteamer() {
  // The steam lifts the steamer in little hops, each settling before the next.
  _isRattling = true;
  while (!IsEnded()) {
    if (Steamer)
      Steamer->SetLocalPosition(_steamerRest +
                                glm::vec3(0, clay::Random::Range(0.f, 1.f) * ShakeStrength * 0.01f, 0));
    co_await clay::Seconds(kRattleEvery);
  }
}

bool BoilRiceControl::ShowIdleHint() {
  if (_isLidOn) return BoilControl::ShowIdleHint();
  if (!_isLidReady || !SteamerLid || !LidSeat || !_isFocused) return false;
  // Until the lid is on, the hint shows the way from the lid to the seat; afterwards the plain
  // pot's hint takes over.
  ShowDirectionHint(LidSeat->Position() - SteamerLid->Position(), SteamerLid.Get());
  return true;
}

void BoilRiceControl::ReStart() {
  CookStepControlBase::ReStart();
  StartBoil();
}

void BoilRiceControl::Suspend() {
  BoilControl::Suspend();
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
}

void BoilRiceControl::GoOn() {
  BoilControl::GoOn();
  if (!_isLidOn && _isLidReady) {
    if (_dragObjGesture) _dragObjGesture->SetEnabled(true);
    StartLidShake();
  }
}

void BoilRiceControl::GetFocus() {
  CookStepControlBase::GetFocus();
  if (_isDone || IsEnded()) return;
  StartFocusLoop();
}

void BoilRiceControl::OnStepEnded() {
  BoilControl::OnStepEnded();
  _isRattling = false;
  // Steam and its loop start in SeatLid and are stopped here, while the rattle coroutine leaves
  // its own loop once IsEnded is true.
  if (SteamEffect) SteamEffect->Stop();
  if (_shakeHint) _shakeHint->StopShakeLoop();
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
  StopLoop(AudioKeys::Effect::CTXS16013);
}

}  // namespace Pantrovia::Cook
