/*
 * Runs the two pouring steps, the cup filled at the drink machine and the cup filled from the sake
 * pot. Init binds the step to its cooker and takes the pour speed from the dial; cooker callbacks
 * then drive StartPour and StopPour, and Update lowers the emptiness _currentHight from 100
 * towards 0, one portion at a time. The sake step shares that portion logic and replaces what
 * decides when the player is pouring. Three flags must stay apart: _isPressing is the player's
 * hold, _isPouring a portion still under way, _isProgressing the dial running. Both endings hand
 * the cooker back with its callbacks cleared.
 */
#include "game/cook/steps/heat/get_drink_control.h"

#include <glm/glm.hpp>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/cook/kitchen/cook_place_base.h"

namespace Pantrovia::Cook {
namespace {
// Sets the layer on the object and all its descendants. Earlier layers are not remembered: the
// steps move the cooker to kCookingLayer in Init and put the whole tree on layer 0 when they end.
void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}
}  // namespace

void GetDrinkControl::Awake() {
  if (Cup) Cup->GetObject().SetActive(false);
  if (PourEffect) PourEffect->GetObject().SetActive(false);
  // Must be read before the first SetLiquid, which moves the ice; the authored height counts as
  // the height on a full cup.
  if (IceCubeParent) _iceTop = IceCubeParent->LocalPosition().y;
}

// Stores the emptiness unclamped and shows it. An emptiness of 25 gives fill 0.75, so the drink
// has three quarters of its height and the ice sits at 0.75 of _iceTop. A last frame may carry the
// value below 0; only the fill is clamped, and the callers test for <= 0.
void GetDrinkControl::SetLiquid(float emptiness) {
  _currentHight = emptiness;
  if (!LiquidRenderer) return;
  clay::Transform& t = LiquidRenderer->GetTransform();
  glm::vec3 s = t.LocalScale();
  float fill = std::clamp(1 - emptiness / 100, 0.f, 1.f);
  // The floor keeps the vertical scale from becoming zero; an empty cup is shown by switching the
  // drink off below.
  t.SetLocalScale({s.x, std::max(fill, 0.001f), s.z});
  LiquidRenderer->GetObject().SetActive(fill > 0);
  // The ice floats on the drink.
  if (IceCubeParent) {
    glm::vec3 p = IceCubeParent->LocalPosition();
    IceCubeParent->SetLocalPosition({p.x, _iceTop * fill, p.z});
  }
}

void GetDrinkControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                           CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !Place()) return;
  // Ice by the cup size: the step's id ends in a digit after its "L".
  size_t l = _id.find('L');
  if (l != std::string::npos && IceCubeParent) {
    // The digits after the first L are a 1-based index: an id with "L2" takes IceCubesList[1].
    // Without digits atoi gives 0, and that or a number past the list leaves the cup without ice.
    int k = std::atoi(_id.c_str() + l + 1);
    if (k >= 1 && size_t(k) <= IceCubesList.size())
      if (auto tmpl = clay::Resources::Load<clay::Object>(IceCubesList[size_t(k - 1)]))
        clay::Object::Instantiate(*tmpl, &IceCubeParent->GetObject());
  }
  if (auto* bar = Bar()) bar->SetStartColorCallback(Gate([this](BarBlockColor c) { OnPointColor(c); }));
  // One portion, in units of emptiness: a PressCount of 10 makes portions of 10. The lower bound
  // of 1 prevents a division by zero.
  _riseFactor = float(100 / std::max(PressCount, 1));
  _dmCooker = dynamic_cast<DrinkMachineCooker*>(Place()->Cooker.Get());
  if (!_dmCooker) {
    clay::LogError("步骤 '{}' pours at a drink machine: the station '{}' has none", StepName(),
                   Place()->GetObject().Name());
    return;
  }
  _dmCooker->SetCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                         Gate([this] { StartPour(); }), Gate([this] { StopPour(); }));
  _dmCooker->SetWorkable(true);
  _cupPoint = _dmCooker->UseCupPoint();
  if (Cup) {
    // From here the cup hangs under the machine rather than the step, so SetDone and DestroyStep
    // each have to destroy it themselves.
    if (_cupPoint) Cup->GetObject().SetParent(&_cupPoint->GetObject(), false);
    Cup->GetObject().SetActive(true);
  }
  if (PourEffect) {
    PourEffect->GetObject().SetActive(true);
    PourEffect->Stop();
  }
  Place()->SetCollider(false, true);
  // Emptiness falls from 100 to 0 in the time the needle takes to reach red: with red at 8
  // seconds, _speed is 12.5 per second. The floor of 0.1 keeps the division finite when red starts
  // at once.
  if (auto* bar = Bar()) _totalTime = std::max(bar->GetColorStartTime(BarBlockColor::红), 0.1f);
  _speed = 100 / _totalTime;
  SetLiquid(100);
  SetLayerTree(_dmCooker->GetObject(), kCookingLayer);
  _dmCooker->PlayClickHintEffect();
}

void GetDrinkControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  if (_dmCooker) _dmCooker->StopClickHintEffect();
}

bool GetDrinkControl::ShowIdleHint() {
  if (!_dmCooker || _isPointGreen || _isPressing) return false;
  clay::Transform* lever = _dmCooker->Lever ? _dmCooker->Lever.Get() : &_dmCooker->GetTransform();
  ShowHoldHintAt(lever->Position());
  return true;
}

// Called when the player starts pouring, and again by Update to chain the next portion while the
// hold lasts. Pressing again during a portion keeps its target. On a full cup no portion starts,
// but the dial still runs, so holding on carries the needle towards red.
void GetDrinkControl::StartPour() {
  _isPressing = true;
  if (PourEffect) PourEffect->Play();
  if (_isOverflow) {
    if (OverflowEffect) OverflowEffect->SetActive(true);
  } else if (!_isPouring && _currentHight > 0) {
    // A portion never starts from a full cup.
    _isPouring = true;
    // Counted from the level actually reached: from 100 the target is 90, and if the frame ends at
    // 89.6 the next target is 79.6.
    _target = _currentHight - _riseFactor;
  }
  if (!_isProgressing) {
    StartProgress();
    _isProgressing = true;
  }
}

void GetDrinkControl::Update() {
  if (!_isPouring || IsEnded() || IsSuspend) return;
  SetLiquid(_currentHight - _speed * clay::Clock::DeltaTime());
  if (_currentHight > _target) return;
  _isPouring = false;
  // Still held with drink to pour, the next portion follows without the dial stopping. Released
  // during the portion, the dial stops only now, which is why StopPour leaves it running.
  if (_isPressing && !_isOverflow && _currentHight > 0) {
    StartPour();
  } else if (!_isPressing) {
    PauseProgress();
    _isProgressing = false;
  }
}

void GetDrinkControl::StopPour() {
  _isPressing = false;
  if (PourEffect) PourEffect->Stop();
  // With the cup overflowing or full there is no portion whose end should stop the dial, so it
  // stops at once. Otherwise Update does it when the portion is finished.
  if (_isOverflow || (!_isPouring && _currentHight <= 0)) {
    if (OverflowEffect) OverflowEffect->SetActive(false);
    PauseProgress();
    _isProgressing = false;
  }
  if (!_isPointGreen && _dmCooker) _dmCooker->PlayClickHintEffect();
}

void GetDrinkControl::OnPointColor(BarBlockColor color) {
  if (color == BarBlockColor::红) {
    _isOverflow = true;
    // Red can arrive in the middle of a press, when no new StartPour would come to show the
    // overflow. If nobody is pressing, the next StartPour shows it.
    if (_isPressing && OverflowEffect) OverflowEffect->SetActive(true);
  } else if (color == BarBlockColor::绿) {
    _isPointGreen = true;
  }
}

void GetDrinkControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  if (_dmCooker) SetLayerTree(_dmCooker->GetObject(), 0);
  if (Cup) clay::Object::Destroy(&Cup->GetObject());
  CookStepControlBase::SetDone(score);
}

void GetDrinkControl::Suspend() {
  CookStepControlBase::Suspend();
  if (PourEffect) PourEffect->Stop();
  if (OverflowEffect) OverflowEffect->SetActive(false);
  if (_dmCooker) {
    _dmCooker->StopClickHintEffect();
    _dmCooker->SetWorkable(false);
  }
}

void GetDrinkControl::GoOn() {
  if (_dmCooker && !_isPointGreen) _dmCooker->PlayClickHintEffect();
  CookStepControlBase::GoOn();
  if (_dmCooker) _dmCooker->SetWorkable(true);
}

void GetDrinkControl::DestroyStep() {
  if (IsEnded()) return;
  if (Cup) clay::Object::Destroy(&Cup->GetObject());
  if (_dmCooker) SetLayerTree(_dmCooker->GetObject(), 0);
  CookStepControlBase::DestroyStep();
}

void GetDrinkControl::OnStepEnded() {
  // The machine's lever no longer reaches this step, nor its hint.
  if (_dmCooker) {
    _dmCooker->ClearCallback();
    _dmCooker->StopClickHintEffect();
  }
  _isPouring = false;
}

// ---- GetSakeControl ----

void GetSakeControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                          CookStepItemBarControl* uiBar) {
  // Calls the common base directly, not GetDrinkControl::Init, which would look for a drink
  // machine. _dmCooker therefore stays null here, and the inherited StopPour skips the machine's
  // hint.
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !Place()) return;
  _sakePot = dynamic_cast<SakePotCooker*>(Place()->Cooker.Get());
  if (!_sakePot) {
    clay::LogError("步骤 '{}' pours from the sake pot: the station '{}' has none", StepName(),
                   Place()->GetObject().Name());
    return;
  }
  if (auto* bar = Bar()) bar->SetStartColorCallback(Gate([this](BarBlockColor c) { OnPointColor(c); }));
  _riseFactor = 100.f / float(std::max(PressCount, 1));
  SetLayerTree(_sakePot->GetObject(), kCookingLayer);
  _cupPoint = _sakePot->UseCupPoint();
  if (Cup) {
    if (_cupPoint) Cup->GetObject().SetParent(&_cupPoint->GetObject(), false);
    Cup->GetObject().SetActive(true);
  }
  Place()->SetCollider(false, true);
  if (auto* bar = Bar()) _totalTime = std::max(bar->GetColorStartTime(BarBlockColor::红), 0.1f);
  _speed = 100 / _totalTime;
  SetLiquid(100);
  _sakePot->SetCallbacks(Gate([this] { OnDownSakePot(); }), Gate([this](glm::vec3 at) { OnDragSakePot(at); }),
                         Gate([this] { OnUpSakePot(); }), Gate([this] { OnBackToPlace(); }));
  // The plane goes through the cup's world position, so this has to follow the cup's move to its
  // cup point.
  _sakePot->SetPlane(Cup ? Cup->Position() : _sakePot->GetTransform().Position());
  _sakePot->StartWork();
  _sakePot->StartShake();
}

void GetSakeControl::OnDownSakePot() { CookStepControlBase::OnBaseDown(nullptr); }

// Turns the spout's position into press and release. With the default limits, a spout 0.1 above
// and 0.02 beside the cup is over it, while 0.04 beside is not. StartPour and StopPour are called
// only on a change, since this runs repeatedly during a drag.
void GetSakeControl::OnDragSakePot(glm::vec3 spout) {
  glm::vec3 d = spout - (Cup ? Cup->Position() : spout);
  bool over = glm::all(glm::greaterThanEqual(d, MinLimit)) && glm::all(glm::lessThanEqual(d, MaxLimit));
  // The pot pours from the press on; only what falls into the cup fills it.
  if (over && _sakePot && _sakePot->IsPouring()) {
    _isPourRight = true;
    if (!_isPressing) StartPour();
  } else if (_isPressing) {
    _isPourRight = false;
    StopPour();
  }
}

void GetSakeControl::OnUpSakePot() {
  _isPourRight = false;
  // Leaving the cup may already have stopped the pour, hence the test.
  if (_isPressing) StopPour();
}

void GetSakeControl::OnBackToPlace() {
  if (_sakePot && !_isDone && !_isPointGreen && !IsSuspend) _sakePot->StartShake();
}

bool GetSakeControl::ShowIdleHint() {
  if (!_sakePot || _isPointGreen || _sakePot->IsHeld() || !Cup || !_sakePot->Pot) return false;
  // The hint ends 0.12 above the cup, inside the default height range of 0.01 to 0.3, so following
  // it does pour.
  ShowDragHintAt(_sakePot->Pot->Position(), Cup->Position() + glm::vec3(0, 0.12f, 0));
  return true;
}

void GetSakeControl::LeavePot() {
  if (!_sakePot) return;
  // The callbacks go first, so that stopping the pot cannot call back into a step that has ended.
  _sakePot->ClearCallbacks();
  _sakePot->StopShake();
  _sakePot->StopWork();
  SetLayerTree(_sakePot->GetObject(), 0);
}

void GetSakeControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  if (Cup) clay::Object::Destroy(&Cup->GetObject());
  CookStepControlBase::SetDone(score);
}

void GetSakeControl::DestroyStep() {
  if (IsEnded()) return;
  if (Cup) clay::Object::Destroy(&Cup->GetObject());
  CookStepControlBase::DestroyStep();
}

void GetSakeControl::OnStepEnded() {
  // Done or taken away alike: the pot stands at home, still and silent, and answers this step no more.
  LeavePot();
  _isPouring = false;
  _isPressing = false;
}

void GetSakeControl::Suspend() {
  CookStepControlBase::Suspend();
  if (PourEffect) PourEffect->Stop();
  if (OverflowEffect) OverflowEffect->SetActive(false);
  if (_sakePot) {
    _sakePot->StopShake();
    _sakePot->StopWork();
  }
  // Ends the hold as well, so after GoOn the spout must be found over the cup again before a new
  // press begins.
  if (_isPressing) StopPour();
}

void GetSakeControl::GoOn() {
  CookStepControlBase::GoOn();
  if (!_sakePot) return;
  _sakePot->StartWork();
  if (!_isPointGreen) _sakePot->StartShake();
}

}  // namespace Pantrovia::Cook
