/*
 * Cooks beans to a paste by blending three materials and one position from the heat's progress.
 * Awake makes the step's own materials and records the starting colours and height; Init then
 * hooks up the pot, the gesture and the heat bar before starting the heat. CookLook computes each
 * look from those recorded values, and BurnLook takes over the paste's scorching. Presses change
 * the bar's speed, while drags affect just the sound and the hint.
 */
#include "game/cook/steps/heat/bean_paste_control.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/audio/audio_keys.h"

namespace Pantrovia::Cook {
namespace {

void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

}  // namespace

void BoilRedBeanPasteControl::Awake() {
  // Each of the three is the step's own copy, bound to the renderer it stands for.
  auto own = [this](clay::Transform* t) -> std::shared_ptr<clay::render::Material> {
    // A missing transform and an object without a renderer both end as a null material, which
    // later code checks for.
    auto* r = t ? t->GetObject().GetComponent<clay::MeshRenderer>() : nullptr;
    return r ? Drive(*r) : nullptr;
  };
  _redBeanPasteMat = own(RedBeanPasteTransform.Get());
  _redBeanMat = own(RedBeansTransform.Get());
  _waterMat = own(WaterTransform.Get());
  if (_redBeanPasteMat) _redBeanPasteMat->SetFloat("_Factor", 0);
  if (_redBeanMat) {
    glm::vec4 c = _redBeanMat->GetColor("_Color");
    _redBeanMat->SetColor("_Color", {c.x, c.y, c.z, 1});
  }
  if (_waterMat) {
    _startColor1 = _waterMat->GetColor("_Color");
    _startColor2 = _waterMat->GetColor("_Color2");
  }
  // Target minus start, so CookLook needs one multiply and add: a channel going from 0.2 to 0.8
  // has a delta of 0.6 and stands at 0.5 when half cooked.
  _colorDelta1 = RedBeanSoupColor1 - _startColor1;
  _colorDelta2 = RedBeanSoupColor2 - _startColor2;
  // The height is kept so that the rise is always measured from the same point.
  if (RedBeanPasteTransform) _pasteRest = RedBeanPasteTransform->LocalPosition();
  SetFocusLoop(AudioKeys::Effect::CTXS01033, 0, 0.5f);
  PlayLoop(AudioKeys::Effect::CTXS01033, 0, 0.5f);
}

void BoilRedBeanPasteControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                                   CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  // Null when the station's cooker is not a pot; the step still runs then, without the shaking and
  // smoke.
  _cooker = dynamic_cast<PotCooker*>(cookPlace->Cooker.Get());
  if (Soup) {
    clay::Object& soup = Soup->GetObject();
    SetLayerTree(soup, kCookingLayer);
    _gesture = soup.GetOrAddComponent<GestureEvent>();
    _gesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                          Gate([this](clay::PointerEventData& e) { OnDrag(e); }),
                          Gate([this](clay::PointerEventData& e) { OnUp(e); }));
  }
  if (!WireHeatBar()) return;
  if (_cooker) GetObject().SetParent(&_cooker->GetObject(), true);
  if (_cooker) {
    _cooker->ShakePot();
    _cooker->ShowWhiteSmoke(false);
  }
  StartHeat();
  ShowGestureHint();
}

void BoilRedBeanPasteControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  // A press always hurries the pot, the lesson's half-green stop included.
  if (auto* bar = HBar()) bar->MoveFaster();
  _isSpeeding = true;
  _isNeedHint = false;
  _isDragging = false;
  HideGestureHint();
  CancelHintWait();
}

void BoilRedBeanPasteControl::OnDrag(clay::PointerEventData&) {
  PlayInTurn(AudioKeys::Effect::CTXS16020, AudioKeys::Effect::CTXS16019);
  // The flag lets the hint be hidden once per drag and not on each drag event; a press or a
  // release resets it.
  if (!_isDragging) {
    _isDragging = true;
    HideGestureHint();
  }
}

// Undoes the press: normal speed again, and a fresh wait for the hint as long as the beans are not
// ripe.
void BoilRedBeanPasteControl::OnUp(clay::PointerEventData& e) {
  CookStepControlBase::OnBaseUp(&e);
  if (auto* bar = HBar()) bar->MoveNormal();
  _isSpeeding = false;
  _isDragging = false;
  if (!IsRipe) {
    WaitToShowHint();
    _isNeedHint = true;
  }
}

bool BoilRedBeanPasteControl::CookLook(float cook) {
  // Clamped so that the looks stop at their targets when cook runs past 1.
  float q = std::clamp(cook, 0.f, 1.f);
  if (_waterMat) {
    _waterMat->SetColor("_Color", _startColor1 + _colorDelta1 * q);
    _waterMat->SetColor("_Color2", _startColor2 + _colorDelta2 * q);
  }
  if (_redBeanMat) {
    glm::vec4 c = _redBeanMat->GetColor("_Color");
    _redBeanMat->SetColor("_Color", {c.x, c.y, c.z, 1 - q});
  }
  if (RedBeanPasteTransform)
    RedBeanPasteTransform->SetLocalPosition(_pasteRest + glm::vec3(0, PasteRise * q, 0));
  // The flag makes this a single trigger, although CookLook may be called many times past the
  // threshold.
  if (q >= kRipeEffectAt && !_isShowRipeEffect) {
    _isShowRipeEffect = true;
    if (EffectAnim) EffectAnim->SetTrigger("Ripe");
  }
  return cook >= 1;
}

// Turns what is left unburnt into a burn amount: 0.7 unburnt gives a "_Factor" of 0.3. The floor
// at 0 covers values above 1.
void BoilRedBeanPasteControl::BurnLook(float unburnt) {
  if (_redBeanPasteMat) _redBeanPasteMat->SetFloat("_Factor", std::max(1 - unburnt, 0.f));
}

void BoilRedBeanPasteControl::OnStartColor(BarBlockColor color) {
  HeatStepControl::OnStartColor(color);
  if (color == BarBlockColor::绿) HideGestureHint();
}

void BoilRedBeanPasteControl::OnBurnStart() {
  if (EffectAnim) EffectAnim->SetTrigger("Burn");
  if (_cooker) _cooker->ShowBurnSmokeEffect(false);
}

float BoilRedBeanPasteControl::BeanAlpha() const {
  return _redBeanMat ? _redBeanMat->GetColor("_Color").w : 0.f;
}
float BoilRedBeanPasteControl::PasteFactor() const {
  return _redBeanPasteMat ? _redBeanPasteMat->GetFloat("_Factor") : 0.f;
}

// Any pending wait is dropped first. The hint then needs focus and a soup surface, and is refused
// once the food is ripe or the step done.
void BoilRedBeanPasteControl::ShowGestureHint() {
  CancelHintWait();
  if (!_isFocused || IsRipe || _isDone || StopShowGestureHint || !Soup) return;
  ShowRotateHint(Soup.Get());
}

void BoilRedBeanPasteControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  CookStepControlBase::SetDone(score);
}

void BoilRedBeanPasteControl::DestroyStep() { CookStepControlBase::DestroyStep(); }

// Stops what Awake and Init set going: the pot's shaking, the boiling loop and the gesture on the
// soup.
void BoilRedBeanPasteControl::OnStepEnded() {
  HeatStepControl::OnStepEnded();
  if (_cooker) _cooker->StopShakePot();
  StopLoop(AudioKeys::Effect::CTXS01033);
  if (_gesture) _gesture->SetEnabled(false);
}

// The gesture is switched off too, so presses and stirring do not reach a suspended step. GoOn
// turns it back on but does not bring the hint back itself.
void BoilRedBeanPasteControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_gesture) _gesture->SetEnabled(false);
  HideGestureHint();
}

void BoilRedBeanPasteControl::GoOn() {
  CookStepControlBase::GoOn();
  if (_gesture) _gesture->SetEnabled(true);
}

}  // namespace Pantrovia::Cook
