/*
 * Runs the omelette step from the pour to the score. Init gives the sheet its starting values and
 * wires the swipe area, then Pour plays the bowl's animation, and its last callback leads to
 * ReadyToCook, which enables the swipe and starts the heat. From then on CookLook turns the
 * cooking value into material values, while OnDragDirection turns the cake half over for each
 * accepted swipe. _isReady and _isFlipping are the shared gates: no toss is taken before the pour
 * is over or while another toss is in the air.
 */
#include "game/cook/steps/fry/make_omelette_control.h"

#include <algorithm>

#include "engine/flow/sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {

constexpr float kBowlDrop = 1, kBowlDropSeconds = 0.3f;
constexpr float kTiltDelay = 0.1f, kTilt = 40, kTiltSeconds = 0.4f, kTiltBackSeconds = 0.3f;
constexpr float kEggShrinkDelay = 0.2f, kSheetGrowDelay = 0.4f, kPourSeconds = 0.6f;
constexpr float kStreamDelay = 0.3f, kStreamStopAfter = 0.5f, kTiltBackDelay = 0.8f;
constexpr float kBowlRise = 0.8f, kBowlRiseSeconds = 0.3f;
// Without a pot cooker of its own the pan itself jolts up on a toss.
constexpr float kPanJolt = 0.012f, kPanJoltSeconds = 0.12f;

// Walks the whole subtree because a layer is set on one object at a time here.
void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

// Gives the renderer a copy of its material, so that the floats written later change this piece
// and not others that use the same material. The renderer may sit on the object or on its first
// child; with neither, the result is null and callers must test it.
std::shared_ptr<clay::render::Material> OwnMaterial(clay::Transform& t) {
  auto* r = t.GetObject().GetComponent<clay::MeshRenderer>();
  if (!r && t.GetObject().ChildCount() > 0) r = t.GetObject().Child(0).GetComponent<clay::MeshRenderer>();
  if (!r) return nullptr;
  auto own = std::make_shared<clay::render::Material>(r->GetMaterial());
  r->SetSharedMaterial(own);
  return own;
}

}  // namespace

void MakeOmeletteControl::Awake() {
  if (Omelette) {
    _omeletteMat = OwnMaterial(*Omelette);
    Omelette->GetObject().SetActive(false);
  }
  if (EggWash) EggWash->GetObject().SetActive(false);
  if (IngredientParent) {
    clay::Object& filling = IngredientParent->GetObject();
    for (size_t i = 0; i < filling.ChildCount(); ++i)
      if (auto m = OwnMaterial(filling.Child(i).GetTransform())) {
        m->SetFloat("_Transition", 0);
        _ingredientMatList.push_back(m);
        Drive(m);
      }
  }
  Drive(_omeletteMat);
}

void MakeOmeletteControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                               CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  _cooker = cookPlace->Cooker.As<PotCooker>();
  if (cookPlace->Cooker) {
    _pan = &cookPlace->Cooker->GetTransform();
    if (Oil) Oil->GetObject().SetParent(&cookPlace->Cooker->GetObject(), true);
  }
  if (auto* bar = Bar()) bar->Hide();
  if (InteractiveAreaObj) {
    _directionGesture = InteractiveAreaObj->GetOrAddComponent<DirectionGesture>();
    SetLayerTree(*InteractiveAreaObj, kCookingLayer);
    _directionGesture->SetEventCamera(clay::Camera::Main());
    _directionGesture->DragDiretion = GestureEvent::DragDirection::Up;
    _directionGesture->SetDirectionCallback(Gate([this] { OnDragDirection(); }));
    _directionGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }));
    // The swipe stays off during the pour; ReadyToCook turns it on.
    _directionGesture->SetEnabled(false);
  }
  WireHeatBar();
  _currentFryState = 0;
  _currentFryOmeletteState = SideRange.x;
  if (_omeletteMat) {
    _omeletteMat->SetFloat("_BlendRange", Blend);
    _omeletteMat->SetFloat("_Transition", SideRange.x);
    _omeletteMat->SetFloat("_A", 1);
  }
  if (_cooker) {
    _cooker->ShowOilEffect();
    _cooker->ShowWhiteSmoke(false);
  }
  Pour();
}

void MakeOmeletteControl::Pour() {
  if (!EggWash) {
    ReadyToCook();
    return;
  }
  clay::Transform& bowl = *EggWash;
  bowl.GetObject().SetActive(true);
  // The bowl's placed position is where it ends its fall, so it must be read before the bowl is
  // lifted to its starting height.
  glm::vec3 rest = bowl.Position();
  bowl.SetPosition(rest + glm::vec3(0, kBowlDrop, 0));
  clay::Ref<clay::Transform> egg(bowl.GetObject().ChildCount() > 0 ? &bowl.GetObject().Child(0).GetTransform()
                                                                   : nullptr);
  auto startPour = Gate([this, egg] {
    if (egg) clay::Tween::Scale(*egg, 0, kPourSeconds).SetDelay(kEggShrinkDelay).SetOwner(this);
    if (Omelette) {
      Omelette->GetObject().SetActive(true);
      // The full size has to be read before the sheet is scaled to zero, as it is the target of
      // the growth.
      glm::vec3 full = Omelette->LocalScale();
      Omelette->SetLocalScale(glm::vec3(0));
      clay::Tween::Scale(*Omelette, full, kPourSeconds).SetDelay(kSheetGrowDelay).SetOwner(this);
    }
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01046);
    Later(kStreamDelay, [this] {
      if (PourEffect) {
        PourEffect->GetObject().SetActive(true);
        PourEffect->Play();
      }
    });
  });
  auto endPour = Gate([this] {
    Later(kStreamStopAfter, [this] {
      if (PourEffect) PourEffect->Stop();
    });
  });
  // Counted from the start, the bowl lands at 0.3 s and startPour runs at 0.4 s. The stream starts
  // at 0.7 s, and the sheet grows from 0.8 s to 1.4 s. The tilt ends at 0.8 s, so endPour stops
  // the stream at 1.3 s. The bowl tips back from 1.6 s, after the sheet has its full size, and is
  // gone at 2.2 s. Changing one delay shifts this overlap.
  clay::Sequence::Create(this)
      .Append(clay::Tween::Move(bowl, rest, kBowlDropSeconds).SetEase(clay::Ease::OutBack))
      .AppendInterval(kTiltDelay)
      .AppendCallback(startPour)
      .Append(clay::Tween::LocalRotate(bowl, {0, 0, -kTilt}, kTiltSeconds, clay::RotateMode::LocalAxisAdd)
                  .SetEase(clay::Ease::InBack))
      .AppendCallback(endPour)
      .AppendInterval(kTiltBackDelay)
      .Append(clay::Tween::LocalRotate(bowl, {0, 0, kTilt}, kTiltBackSeconds, clay::RotateMode::LocalAxisAdd)
                  .SetEase(clay::Ease::InBack))
      .Append(clay::Tween::MoveY(bowl, kBowlRise, kBowlRiseSeconds).SetRelative())
      .AppendCallback(Gate([this] {
        if (EggWash) EggWash->GetObject().SetActive(false);
        // If the step is suspended as the pour ends, the heat must not start; only the wish to
        // start is noted.
        if (IsSuspend)
          _isWaitToStart = true;
        else
          ReadyToCook();
      }));
}

void MakeOmeletteControl::ReadyToCook() {
  _isReady = true;
  if (_directionGesture) _directionGesture->SetEnabled(true);
  StartHeat();
}

void MakeOmeletteControl::ShowGestureHint() {
  if (!_isFocused || !_isReady || _isFlipping || _isDone || IsSuspend || StopShowGestureHint || DoneWaits() ||
      !InteractiveAreaObj)
    return;
  ShowDirectionHint({0, 1, 0}, &InteractiveAreaObj->GetTransform());
}

void MakeOmeletteControl::ReStart() {
  CookStepControlBase::ReStart();
  ReadyToCook();
}

void MakeOmeletteControl::OnDragDirection() {
  // The cake's moves are relative, so a second toss begun in mid-air would add to the first and
  // leave the cake at a wrong angle.
  if (_isFlipping || !_isReady) return;
  _isFlipping = true;
  ++_tosses;
  if (_cooker) {
    _cooker->PlayPot();
  } else if (_pan) {
    clay::Tween::MoveY(*_pan, kPanJolt, kPanJoltSeconds)
        .SetRelative()
        .SetLoops(2, clay::LoopType::Yoyo)
        .SetOwner(this);
  }
  if (auto* bar = HBar()) bar->MoveFaster();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01047);
  if (!PotatoEggCake) {
    _isFlipping = false;
    return;
  }
  // Up, half a turn and down take 0.3 s each, 0.9 s in all. The two lifts cancel out, so the cake
  // lands at its old height, and a second toss brings the first face up again.
  clay::Transform& cake = *PotatoEggCake;
  clay::Sequence::Create(this)
      .Append(clay::Tween::MoveY(cake, kLift, kLiftSeconds).SetRelative())
      .Append(clay::Tween::LocalRotate(cake, {-180, 0, 0}, kLiftSeconds, clay::RotateMode::LocalAxisAdd))
      .Append(clay::Tween::MoveY(cake, -kLift, kLiftSeconds).SetRelative())
      .AppendCallback(Gate([this] {
        _isFlipping = false;
        if (auto* bar = HBar()) bar->MoveNormal();
      }));
}

// The filling takes the cooking value capped at 1, the sheet maps it onto SideRange. With the
// default range, cook 0.5 gives the filling 0.5 and the sheet -0.0097 + 0.0197 * 0.5 = 0.00015.
// The result turns true once the filling has reached 1.
bool MakeOmeletteControl::CookLook(float cook) {
  float fill = std::min(cook, 1.f);
  _currentFryState = fill;
  for (auto& m : _ingredientMatList) m->SetFloat("_Transition", fill);
  _currentFryOmeletteState = SideRange.x + (SideRange.y - SideRange.x) * cook;
  if (_omeletteMat) _omeletteMat->SetFloat("_Transition", _currentFryOmeletteState);
  return fill >= 1;
}

void MakeOmeletteControl::OnBurnStart() {
  if (_cooker) _cooker->ShowBurnSmokeEffect(false);
}

void MakeOmeletteControl::RemoveOil() {
  if (Oil) clay::Object::Destroy(&Oil->GetObject());
}

// Init moved the oil under the cooker, outside this step's own objects, so it is destroyed
// explicitly here and in DestroyStep. The guard keeps a second call from scoring again.
void MakeOmeletteControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  RemoveOil();
  CookStepControlBase::SetDone(score);
}

void MakeOmeletteControl::DestroyStep() {
  if (IsEnded()) return;
  RemoveOil();
  CookStepControlBase::DestroyStep();
}

void MakeOmeletteControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_directionGesture) _directionGesture->SetEnabled(false);
}

void MakeOmeletteControl::GoOn() {
  CookStepControlBase::GoOn();
  // A pause during the pour must not open the swipe early, hence the test of _isReady.
  if (_directionGesture && _isReady) _directionGesture->SetEnabled(true);
}

}  // namespace Pantrovia::Cook
