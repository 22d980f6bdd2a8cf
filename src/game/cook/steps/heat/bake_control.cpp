/*
 * Runs one baking step at an oven. Init ties the step to the station's oven, shows the tray and
 * arms an upward swipe once the oven reports that it is ready. The swipe starts a timeline that
 * slides the tray in, shuts the door and begins the heat; SetDone starts a second one that brings
 * the tray out and finishes in DoneStep. Update is the clock of both and stands still during a
 * suspension. The flags for the awaited swipe, the moving oven and the running bake tell the hint,
 * focus and suspend methods which phase they are in.
 */
#include "game/cook/steps/heat/bake_control.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Cook {
namespace {
// Walks the whole subtree, because setting an object's layer here is done one object at a time.
// Init moves the oven to the cooking layer with it, and each way out of the step puts layer 0
// back.
void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

// Collects in walk order, an object's own renderer before those of its children, and appends
// without clearing the list. OnAwake depends on that order to tell the tray from the food.
void Renderers(clay::Object& o, std::vector<clay::MeshRenderer*>& out) {
  if (auto* r = o.GetComponent<clay::MeshRenderer>()) out.push_back(r);
  for (size_t i = 0; i < o.ChildCount(); ++i) Renderers(o.Child(i), out);
}

// The colour comes in by value, so replacing its alpha leaves the caller's copy alone. A null
// material is skipped.
void SetAlpha(clay::render::Material* m, float a, glm::vec4 color) {
  if (!m) return;
  color.w = a;
  m->SetColor("_Color", color);
}
}  // namespace

void BakeControl::Awake() { OnAwake(); }

void BakeControl::OnAwake() {
  TransitionEnd = 1;
  if (!BakingTray) return;
  clay::Object& tray = BakingTray->GetObject();
  if (_isMultiMaterial) {
    // Looks at direct children alone: each one's renderer is driven separately, while renderers
    // nested deeper are not picked up.
    for (size_t i = 0; i < tray.ChildCount(); ++i)
      if (auto* r = tray.Child(i).GetComponent<clay::MeshRenderer>()) Drive(*r);
  } else if (_ingredientMat) {
    // The template's food material, shown by every food renderer on the tray (the tray's own stays).
    auto own = std::make_shared<clay::render::Material>(*_ingredientMat);
    std::vector<clay::MeshRenderer*> all;
    Renderers(tray, all);
    // Entry 0 is the first renderer met in the walk and is taken as the tray's own, so the food
    // starts at 1. With three renderers, entries 1 and 2 share the one copy, and driving that copy
    // changes both.
    for (size_t i = 1; i < all.size(); ++i) all[i]->SetSharedMaterial(own, 0);
    Drive(own);
  } else {
    std::vector<clay::MeshRenderer*> all;
    Renderers(tray, all);
    // One renderer for the tray and at least one for food are needed. The check also keeps back()
    // away from an empty list.
    if (all.size() < 2) {
      clay::LogError("怎么没有Renderer呢????");
    } else {
      // Copied from the last renderer found, so all the food takes on that piece's look, and
      // driving the copy leaves the source material unchanged.
      auto own = std::make_shared<clay::render::Material>(all.back()->GetMaterial(0));
      for (size_t i = 1; i < all.size(); ++i) all[i]->SetSharedMaterial(own, 0);
      Drive(own);
    }
  }
  SetRawLooks();
  // Stays hidden until Init has found an oven to offer it to.
  tray.SetActive(false);
}

void BakeControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                       CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !Place()) return;
  if (auto* bar = Bar()) bar->Hide();
  if (!WireHeatBar()) return;
  // The cast gives null both for a station with no cooker and for one with another kind of cooker;
  // either way the step stops here with its swipe unarmed.
  _oven = dynamic_cast<OvenCooker*>(Place()->Cooker.Get());
  if (!_oven) {
    clay::LogError("步骤 '{}' bakes in an oven: the station '{}' has none", StepName(),
                   Place()->GetObject().Name());
    return;
  }
  if (BakingTray) {
    BakingTray->GetObject().SetActive(true);
    _oven->SetBakingTray(*BakingTray);
    // Inside, the food is lit by the oven's glow: the oven's roof casts no shadow over it, or it would
    // stand dull and flat behind the window.
    std::vector<clay::MeshRenderer*> food;
    Renderers(BakingTray->GetObject(), food);
    for (auto* r : food) r->receiveShadows = false;
  }
  Place()->SetCollider(false, true);
  // A second bake must be able to start: the oven's colliders went off with the last swipe.
  _oven->UseCollider(true);
  clay::Object& ovenObject = _oven->GetObject();
  // The gesture lives on the oven, not on the step, and OnStepEnded merely disables it. Looking
  // for an existing one first keeps repeated bakes from stacking gestures on the same oven.
  _dragGesture = ovenObject.GetComponent<DirectionGesture>();
  if (!_dragGesture) _dragGesture = ovenObject.AddComponent<DirectionGesture>();
  _dragGesture->DragDiretion = GestureEvent::DragDirection::Up;
  _dragGesture->DragMinDistance = 40;
  // The empty middle slot is where the pot steps put their drag handler; this step needs just the
  // press, the release and the recognised direction.
  _dragGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                            Gate([this](clay::PointerEventData& e) { OnBaseUp(&e); }));
  _dragGesture->SetDirectionCallback(Gate([this] { OnDragUp(); }));
  // Off until the oven has finished getting ready, so a swipe cannot send the tray in while the
  // oven is still moving.
  _dragGesture->SetEnabled(false);
  if (auto data = Data::StorageData::PlayerStorageData::PlayerCharacterData())
    _isBoy = data->Sex == Configs::Character::CharacterSex::男;
  SetLayerTree(ovenObject, kCookingLayer);
  _currentFryState = TransitionStart;
  _oven->SetButtonEventCallback(Gate([this] { OnPressButton(); }), Gate([this] { OnUpButton(); }));
  // Raised before the call because the callback lowers it. The other order would leave it stuck on
  // if the callback ran at once.
  _isOvenPlaying = true;
  _oven->GetReadyToBake(Gate([this] {
    _isOvenPlaying = false;
    if (_dragGesture) _dragGesture->SetEnabled(true);
    _isNeedShowGestureHint = true;
    ShowGestureHint();
  }));
}

// Each delay counts from the action before it, not from the start: delays of 0.8 and 0.8 fire at
// 0.8 s and 1.6 s. A new run replaces whatever was left of the old one.
void BakeControl::RunTimeline(std::vector<std::pair<float, std::function<void()>>> steps) {
  _timeline = std::move(steps);
  _timelineClock = 0;
}

void BakeControl::Update() {
  if (_timeline.empty() || IsSuspend || IsEnded()) return;
  _timelineClock += clay::Clock::DeltaTime();
  // Subtracting the delay instead of zeroing the clock carries the overshoot on: firing a 0.8 s
  // action at 0.85 s leaves 0.05 s towards the next. A long frame can therefore fire several
  // actions in order.
  while (!_timeline.empty() && _timelineClock >= _timeline.front().first) {
    _timelineClock -= _timeline.front().first;
    // The action is moved out and its entry erased before it runs, since it may end the step, and
    // OnStepEnded clears this very list.
    auto action = std::move(_timeline.front().second);
    _timeline.erase(_timeline.begin());
    action();
    if (IsEnded()) return;
  }
}

// A pending hint wait is cancelled even when the hint is then refused. The upward arrow matches
// the swipe and sits at the oven's hint point, or at the oven itself if it has none.
void BakeControl::ShowGestureHint() {
  CancelHintWait();
  if (!_isFocused || !_isNeedShowGestureHint || !_oven || StopShowGestureHint) return;
  ShowDirectionHint({0, 1, 0},
                    _oven->GestureHintPoint ? _oven->GestureHintPoint.Get() : &_oven->GetTransform());
}

void BakeControl::HideGestureHint() { HideHint(); }

// Serves two phases: the awaited swipe goes to the base class, and a running, unripe bake gets a
// hold hint over the button. In between, as while the tray is travelling, it returns false.
bool BakeControl::ShowIdleHint() {
  if (_isNeedShowGestureHint) return HeatStepControl::ShowIdleHint();
  if (!_isStartBaking || IsRipe || _isOvenPlaying || !_oven || !_oven->Button) return false;
  ShowHoldHintAt((_oven->ButtonCap ? _oven->ButtonCap.Get() : &_oven->Button->GetTransform())->Position());
  return true;
}

void BakeControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  HideGestureHint();
  CancelHintWait();
}

// A press that did not become a valid swipe starts the wait again, so the hint can come back.
void BakeControl::OnBaseUp(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseUp(e);
  if (_isNeedShowGestureHint) WaitToShowHint();
}

void BakeControl::OnDragUp() {
  if (!_isNeedShowGestureHint || !_oven) return;  // one swipe only
  if (_dragGesture) _dragGesture->SetDirectionCallback({});
  _isNeedShowGestureHint = false;
  HideGestureHint();
  _oven->UseCollider(false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01008);
  _isOvenPlaying = true;
  _oven->PutBakingTrayIn();
  // The door starts to shut 0.8 s after the tray sets off and baking begins at 1.6 s. If the step
  // is suspended at that moment, _isGoOnStart leaves the start to GoOn.
  RunTimeline({
      {0.8f, [this] { _oven->CloseOven(false); }},
      {0.8f,
       [this] {
         if (IsSuspend)
           _isGoOnStart = true;
         else
           StartBaking();
         _isOvenPlaying = false;
       }},
  });
}

void BakeControl::StartBaking() {
  _isGoOnStart = false;
  _isStartBaking = true;
  StartHeat();
  if (!_oven) return;
  if (_oven->WorkEffect) _oven->WorkEffect->SetActive(true);
  _oven->SetWorkState(true);
  _oven->ShowButtonHint();
  if (StepLessons::TeachesOvenButton())
    AudioPlayManager::PlayHumanVoiceSound(_isBoy ? AudioKeys::Voice::v01095 : AudioKeys::Voice::v01096);
}

// SlowDown matters when the button is still held: SetDone has already removed the button
// callbacks, so the release would not reach OnUpButton.
void BakeControl::StopBaking() {
  _isNeedUpdate = false;
  SlowDown();
  if (!_oven) return;
  if (_oven->WorkEffect) _oven->WorkEffect->SetActive(false);
  if (_oven->BurnEffect) _oven->BurnEffect->SetActive(false);
  _oven->SetWorkState(false);
}

void BakeControl::OnPressButton() {
  if (_oven) _oven->HideButtonHint();
  SpeedUp();
  StepLessons::OnOvenButtonPressed();
}

void BakeControl::OnUpButton() {
  SlowDown();
  if (_oven && !IsRipe && _isStartBaking) _oven->ShowButtonHint();
}

void BakeControl::OnRipe() {
  if (_oven) _oven->HideButtonHint();
}

void BakeControl::OnStartColor(BarBlockColor color) {
  HeatStepControl::OnStartColor(color);
  if (color == BarBlockColor::红 && _oven && _oven->BurnEffect) _oven->BurnEffect->SetActive(true);
}

// Finishes in two stages. The kitchen hears of the click at once, while _doneCallback waits for
// DoneStep, after the tray is out and the door shut. Clearing _isStartBaking first keeps a later
// GoOn from switching the oven's work effect back on.
void BakeControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  _isStartBaking = false;
  auto* kitchen = CookManager::Current();
  StepLessons::OnDone();
  if (_oven) {
    SetLayerTree(_oven->GetObject(), 0);
    _oven->SetButtonEventCallback({}, {});
  }
  _isDone = true;
  StopBaking();
  if (_interactingCallback) _interactingCallback(this);
  StepScore = score;
  clay::LogInfo("步骤: {} 得分: {}", StepName(), score);
  if (kitchen) kitchen->OnCookStepClickDone(this);
  if (auto* bar = Bar()) clay::Object::Destroy(&bar->GetObject());
  _isFinishing = true;
  if (!_oven) {
    DoneStep();
    return;
  }
  _oven->HideButtonHint();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01008);
  _isOvenPlaying = true;
  if (_oven->BurnEffect) _oven->BurnEffect->SetActive(false);
  _oven->OpenOven();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01012);
  if (auto& puff = _isBurn ? _oven->BurnOpenEffect : _oven->NormalOpenEffect) puff->SetActive(true);
  // The tray comes out at 0.8 s, is destroyed as the door begins to shut at 2.0 s, and the step
  // ends at 2.8 s.
  RunTimeline({
      {0.8f, [this] { _oven->GetBakingTrayOut(); }},
      {1.2f,
       [this] {
         if (BakingTray) clay::Object::Destroy(&BakingTray->GetObject());
         _oven->CloseOven(true);
       }},
      {0.8f,
       [this] {
         _isOvenPlaying = false;
         DoneStep();
       }},
  });
}

void BakeControl::DoneStep() {
  _isStartBaking = false;
  if (_oven) {
    for (auto* fx : {&_oven->NormalOpenEffect, &_oven->BurnOpenEffect})
      if (*fx) (*fx)->SetActive(false);
    SetLayerTree(_oven->GetObject(), 0);
  }
  if (_doneCallback) _doneCallback(this);
  EndStep();
  clay::Object::Destroy(&GetObject());
}

// _isStartBaking is left as it is, so GoOn knows whether to relight the oven. The oven's motion is
// paused along with the timeline, which Update holds, so the two stay in step.
void BakeControl::Suspend() {
  CookStepControlBase::Suspend();
  if (!_oven) return;
  if (_oven->WorkEffect) _oven->WorkEffect->SetActive(false);
  _oven->SetWorkState(false);
  SlowDown();
  if (_isOvenPlaying) _oven->PauseMove();
}

void BakeControl::GoOn() {
  CookStepControlBase::GoOn();
  if (!_oven) return;
  // Runs first because StartBaking raises _isStartBaking, which the next test reads.
  if (_isGoOnStart) StartBaking();
  if (_isStartBaking) {
    if (_oven->WorkEffect) _oven->WorkEffect->SetActive(true);
    _oven->SetWorkState(true);
  }
  if (_isOvenPlaying) _oven->PlayMove();
}

// The way out for a step that is dropped midway: unlike a normal finish, it removes the gesture
// from the oven and resets the oven instead of playing the tray's return.
void BakeControl::DestroyStep() {
  if (IsEnded()) return;
  if (_dragGesture) clay::Object::Destroy(_dragGesture.Get());
  if (BakingTray) clay::Object::Destroy(&BakingTray->GetObject());
  if (_oven) {
    _oven->ResetOven();
    _oven->SetWorkState(false);
    _oven->HideButtonHint();
    _oven->SetButtonEventCallback({}, {});
    SetLayerTree(_oven->GetObject(), 0);
  }
  CookStepControlBase::DestroyStep();
}

void BakeControl::OnStepEnded() {
  HeatStepControl::OnStepEnded();
  // The queued actions and the callbacks below capture this step, while the oven belongs to the
  // station and stays, so they are all let go here.
  _timeline.clear();
  if (_dragGesture) {
    _dragGesture->SetDirectionCallback({});
    _dragGesture->SetEnabled(false);
  }
  if (_oven) _oven->SetButtonEventCallback({}, {});
}

void BakeControl::GetFocus() {
  CookStepControlBase::GetFocus();
  if (!_isInited || _isDone) return;
  if (_isNeedShowGestureHint)
    ShowGestureHint();
  else if (_isStartBaking && !IsRipe && _oven)
    _oven->ShowButtonHint();
}

void BakeControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  if (!_isInited) return;
  HideGestureHint();
  if (_oven) _oven->HideButtonHint();
}

// ---- baked pasta ----

void BakePastaControl::OnAwake() {
  TransitionEnd = 1;
  std::vector<clay::MeshRenderer*> ripe;
  if (RipeIngredientParent) Renderers(RipeIngredientParent->GetObject(), ripe);
  if (!ripe.empty()) {
    // All renderers of the baked top share one copy of the first one's material, so a single alpha
    // fades them together. It starts at 0, fully hidden.
    _ripeMat = std::make_shared<clay::render::Material>(ripe.front()->GetMaterial(0));
    for (auto* r : ripe) r->SetSharedMaterial(_ripeMat, 0);
    SetAlpha(_ripeMat.get(), 0, _ripeMat->GetColor("_Color"));
  }
  auto own = [](clay::MeshRenderer* r, int index) -> std::shared_ptr<clay::render::Material> {
    // A missing renderer or material slot gives null, which the look methods test for before use.
    if (!r || index >= r->MaterialCount()) return nullptr;
    auto m = std::make_shared<clay::render::Material>(r->GetMaterial(index));
    r->SetSharedMaterial(m, index);
    return m;
  };
  _rawCheeseMat = own(Cheese.Get(), 0);
  _rawMeatPasteMat = own(MeatPaste.Get(), 0);
  if (BurnMat) {
    _burnMat = std::make_shared<clay::render::Material>(*BurnMat);
    _burnMat->SetFloat("_A", 1);
  }
  // The charring look is taken from the second material slot when the pasta has one, otherwise
  // from the first.
  if (Pasta) _pastaBurnMat = own(Pasta.Get(), Pasta->MaterialCount() > 1 ? 1 : 0);
  _ornamentBurnMat = own(Ornament.Get(), 0);
  for (auto& m : {_burnMat, _pastaBurnMat, _ornamentBurnMat}) Drive(m);
}

// Raw and baked alphas cross over: at cook 0.25 the toppings stand at 0.75 and the baked top at
// 0.25. Both are capped for cook above 1, and the food counts as ripe once raw reaches 0.
bool BakePastaControl::CookLook(float cook) {
  float raw = std::max(1 - cook, 0.f);
  // The raw toppings melt away, each keeping its own colour, as the baked top comes through.
  if (_rawCheeseMat) SetAlpha(_rawCheeseMat.get(), raw, _rawCheeseMat->GetColor("_Color"));
  if (_rawMeatPasteMat) SetAlpha(_rawMeatPasteMat.get(), raw, _rawMeatPasteMat->GetColor("_Color"));
  if (_ripeMat) SetAlpha(_ripeMat.get(), std::min(cook, 1.f), _ripeMat->GetColor("_Color"));
  return raw == 0;
}

void BakePastaControl::OnRipe() {
  // Unlike the other bakes, the button's hint stays until the player next presses it.
  _currentFryState = 1;
  // The baked top changes to the burn material here because BurnLook drives "_A" on that one;
  // _ripeMat can no longer affect these renderers afterwards.
  if (_burnMat && RipeIngredientParent) {
    std::vector<clay::MeshRenderer*> ripe;
    Renderers(RipeIngredientParent->GetObject(), ripe);
    for (auto* r : ripe) r->SetSharedMaterial(_burnMat, 0);
  }
}

void BakePastaControl::BurnLook(float unburnt) { SetDriven("_A", unburnt); }

}  // namespace Pantrovia::Cook
