/*
 * Boils pieces in a pot and shows their progress through materials. OnAwake gathers the pieces'
 * materials and a private copy of the soup's; Init attaches the gestures, starts the effects and,
 * unless something must be poured first, the heat. CookLook and BurnLook then move the material
 * values from raw to ripe and from ripe to burnt. Stirring pushes floating bodies by impulses, and
 * LateUpdate holds them within reach of the soup's centre. The red bean soup adds a colour blend
 * on top of the same path.
 */
#include "game/cook/steps/heat/boil_control.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/ui/fading_effects.h"

namespace Pantrovia::Cook {
namespace {
bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Searches depth first, an object before its children, and gives null when the whole subtree has
// no renderer.
clay::MeshRenderer* FirstRenderer(clay::Object& o) {
  if (auto* r = o.GetComponent<clay::MeshRenderer>()) return r;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (auto* r = FirstRenderer(o.Child(i))) return r;
  return nullptr;
}

void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}
}  // namespace

void BoilControl::Awake() { OnAwake(); }

void BoilControl::OnAwake() {
  _currentFryState = TransitionStart;
  // The span from raw to ripe, which CookLook scales by its progress.
  _transitionChangeCount = TransitionEnd - TransitionStart;
  auto driveObject = [&](clay::Object& piece, bool keepRipe) {
    clay::MeshRenderer* r = piece.GetComponent<clay::MeshRenderer>();
    // Pieces named this way are represented by their first child's renderer. If that finds
    // nothing, the first renderer anywhere in the piece is used, and a piece with none is left
    // out.
    if (Contains(piece.Name(), "葱花") && piece.ChildCount() > 0)
      r = piece.Child(0).GetComponent<clay::MeshRenderer>();
    if (!r) r = FirstRenderer(piece);
    if (!r) return;
    auto m = Drive(*r);
    // A piece kept ripe starts at 1 and is passed over by CookLook, so it does not change while
    // the rest cooks.
    m->SetFloat("_Transition", keepRipe ? 1 : TransitionStart);
    m->SetFloat("_Transition2", 1.5f);
    // _keepsRipe runs parallel to _drivenMaterials. It is grown right after Drive, so its last
    // entry belongs to the material just added; calling Drive without this could misalign later
    // entries.
    _keepsRipe.resize(_drivenMaterials.size(), false);
    _keepsRipe.back() = keepRipe;
  };
  if (IngredientParent) {
    clay::Object& parent = IngredientParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      clay::Object& piece = parent.Child(i);
      driveObject(piece, Contains(piece.Name(), "牛排") || Contains(piece.Name(), "豆腐片"));
    }
  }
  if (DoCircleIngredientParent) {
    clay::Object& parent = DoCircleIngredientParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i) driveObject(parent.Child(i), false);
  }
  for (auto& r : OtherRenderers) {
    if (!r) continue;
    auto m = Drive(*r);
    m->SetFloat("_Transition", _currentFryState);
    m->SetFloat("_Transition2", 1.5f);
    _keepsRipe.resize(_drivenMaterials.size(), false);
  }
  // The soup's own copy, bound to its surface.
  if (Soup)
    if (auto* r = Soup->GetObject().GetComponent<clay::MeshRenderer>()) {
      _soupMaterial = std::make_shared<clay::render::Material>(r->GetMaterial(0));
      r->SetSharedMaterial(_soupMaterial, 0);
      SetSoupFactor(0);
    }
  SetFocusLoop(LoopKey(), 0, 0.5f);
  PlayLoop(LoopKey(), 0, 0.5f);
}

// The first match wins, so a name holding both 肉酱 and 饭 gets the first sound. OnStepEnded works
// the key out again to stop the loop, so the object's name must not change while the step runs.
std::string BoilControl::LoopKey() const {
  const std::string& name = GetObject().Name();
  if (Contains(name, "肉酱")) return AudioKeys::Effect::CTXS01042;
  if (Contains(name, "饭")) return AudioKeys::Effect::CTXS01031;
  return AudioKeys::Effect::CTXS01033;
}

void BoilControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                       CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !Place()) return;
  _cooker = dynamic_cast<PotCooker*>(Place()->Cooker.Get());
  if (Soup) {
    clay::Object& soup = Soup->GetObject();
    SetLayerTree(soup, kCookingLayer);
    _gesture = soup.GetComponent<GestureEvent>();
    if (!_gesture) _gesture = soup.AddComponent<GestureEvent>();
    _gesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                          Gate([this](clay::PointerEventData& e) { OnDrag(e); }),
                          Gate([this](clay::PointerEventData& e) { OnUp(e); }));
    // The circle gesture is added just when there are pieces for it to turn.
    if (DoCircleIngredientParent && DoCircleIngredientParent->GetObject().ChildCount() > 0) {
      _circleGesture = soup.AddComponent<CircleGesture>();
      if (auto* cam = _gesture->EventCamera()) {
        _circleGesture->SetEventCamera(cam);
        // The circle's centre is in screen coordinates, so it goes stale if the camera or the soup
        // moves; OnDragCircle works it out afresh.
        _circleGesture->SetCenterOfCircle(glm::vec2(cam->WorldToScreenPoint(Soup->Position())));
      }
      _circleGesture->SetCircleCallback(Gate([this](float delta) { OnDragCircle(delta); }));
    }
  }
  if (!WireHeatBar()) return;
  // With a separate ripe material, "_Factor" runs its full range twice: 0 to 1 while cooking, then
  // again from 0 on the new material while burning. Without one, a single run passes ripe at
  // MiddleFactor.
  if (RipeSoupMaterial) MiddleFactor = 1;
  if (BoilEffect) {
    BoilEffect->GetObject().SetActive(true);
    BoilEffect->Play();
    if (BoilEffectAnim) BoilEffectAnim->SetTrigger("Boil");
  }
  if (_cooker) _cooker->ShowWhiteSmoke(IsUseRiceEffect);
  GetInPot();
  // When something has to be poured in first, neither the heat nor the hint starts here; StartBoil
  // is the separate entry for that.
  if (!IsNeedPourSomething) {
    StepLessons::GuideStirring(*this, StepLessons::Stirring::Pot);
    StartBoil();
    ShowGestureHint();
  }
  if (_cooker) _cooker->ShakePot();
}

void BoilControl::StartBoil() { StartHeat(); }

void BoilControl::GetInPot() {
  if (_cooker) GetObject().SetParent(&_cooker->GetObject(), true);
}

void BoilControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  if (IsNeedStir) SpeedUp();
  HideGestureHint();
  CancelHintWait();
  _isNeedHint = false;
  _isDragging = false;
  // Both points start at the press, so the first stir is measured from there and not from where
  // the last stroke ended.
  if (e) _lastPos = _currentPos = e->position;
  StepLessons::OnActedWhileHeld(*this);
}

void BoilControl::OnDrag(clay::PointerEventData& e) {
  _currentPos = e.position;
  glm::vec2 d = _currentPos - _lastPos;
  // Compares squared lengths, which saves a square root. _lastPos moves on just when the threshold
  // is reached, so slow, tiny movements add up instead of being lost.
  if (glm::dot(d, d) >= kStirSlop2) {
    clay::Camera* cam = _gesture ? _gesture->EventCamera() : clay::Camera::Main();
    if (cam) {
      // Both screen points are projected at the near plane, which turns the stroke into a world
      // direction. Its height is dropped below, so stirring pushes sideways and neither lifts nor
      // sinks a piece.
      glm::vec3 a = cam->ScreenToWorldPoint({_lastPos, cam->nearClip});
      glm::vec3 b = cam->ScreenToWorldPoint({_currentPos, cam->nearClip});
      glm::vec3 offset = b - a;
      auto ray = cam->PointerRay(_currentPos);
      if (ray)
        for (auto& hit : clay::Physics::RaycastAll(*ray, 100)) {
          if (!hit.collider || !hit.rigidbody) continue;
          // Other bodies under the pointer are passed over; the push is meant for those marked as
          // moving with the water.
          if (!hit.collider->GetObject().GetComponent<Pantrovia::MoveWithWater>()) continue;
          hit.rigidbody->AddForce(glm::vec3(offset.x, 0, offset.z) * kStirImpulse, clay::ForceMode::Impulse);
        }
    }
    _lastPos = _currentPos;
  }
  if (PlayInTurn(AudioKeys::Effect::CTXS16020, AudioKeys::Effect::CTXS16019)) ++_stirSounds;
  if (!_isDragging) {
    _isDragging = true;
    // While this is set ShowGestureHint refuses, so a player who has begun to stir is not shown
    // how.
    _isInteracting = true;
    HideGestureHint();
  }
}

// Keeps the pieces inside a circle around the soup's centre, measured on the horizontal plane; a
// piece's height is left alone.
void BoilControl::LateUpdate() {
  if (!IngredientParent || !Soup) return;
  glm::vec3 middle = Soup->Position();
  clay::Object& parent = IngredientParent->GetObject();
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    clay::Object& piece = parent.Child(i);
    glm::vec3 at = piece.GetTransform().Position();
    glm::vec2 out(at.x - middle.x, at.z - middle.z);
    float d = glm::length(out);
    if (d <= kPieceReach) continue;
    // Safe to divide, as a piece at the very centre has already been skipped. An offset of (3, 4)
    // has length 5 and becomes (0.6, 0.8), which is then scaled to the allowed reach.
    out /= d;
    piece.GetTransform().SetPosition({middle.x + out.x * kPieceReach, at.y, middle.z + out.y * kPieceReach});
    if (auto* body = piece.GetComponent<clay::Rigidbody>()) {
      glm::vec3 v = body->Velocity();
      float outward = v.x * out.x + v.z * out.y;
      // Takes away just the outward part of the motion, so a piece can still slide along the edge
      // or drift inwards. Moving (2, 1) with outward direction (1, 0), it keeps (0, 1).
      if (outward > 0) body->SetVelocity(v - glm::vec3(out.x, 0, out.y) * outward);
    }
  }
}

void BoilControl::OnUp(clay::PointerEventData& e) {
  CookStepControlBase::OnBaseUp(&e);
  SlowDown();
  _isDragging = false;
  if (!IsRipe) {
    WaitToShowHint();
    _isNeedHint = true;
  }
}

void BoilControl::OnDragCircle(float delta) {
  if (!DoCircleIngredientParent) return;
  if (_circleGesture && Soup)
    if (auto* cam = _circleGesture->EventCamera())
      _circleGesture->SetCenterOfCircle(glm::vec2(cam->WorldToScreenPoint(Soup->Position())));
  clay::Transform& t = *DoCircleIngredientParent.Get();
  glm::vec3 e = t.LocalEulerAngles();
  // Turns the pieces about the vertical axis against the sign of delta, spread over a sixtieth of
  // a second so that it does not jump.
  clay::Tween::LocalRotate(t, e + glm::vec3(0, -delta, 0), 1.f / 60).SetOwner(this);
}

// The value is remembered even without a soup material. "_FactorRipe" is filled in just when the
// material lacks it, so a value already set is respected.
void BoilControl::SetSoupFactor(float f) {
  _currentSoupState = f;
  if (!_soupMaterial) return;
  _soupMaterial->SetFloat("_Factor", f);
  if (!_soupMaterial->HasFloat("_FactorRipe")) _soupMaterial->SetFloat("_FactorRipe", MiddleFactor);
}

// An index past the end of the list counts as not kept, so a material without an entry cooks
// normally.
bool BoilControl::IsKeptRipe(size_t i) const { return i < _keepsRipe.size() && _keepsRipe[i]; }

bool BoilControl::CookLook(float cook) {
  // Were the range 0 to 1.5, cook 0.5 would give 0.75. The cap makes the ripe test below hold
  // exactly from cook 1 onwards.
  float fry = std::min(TransitionStart + _transitionChangeCount * cook, TransitionEnd);
  _currentFryState = fry;
  for (size_t i = 0; i < _drivenMaterials.size(); ++i)
    if (!IsKeptRipe(i)) _drivenMaterials[i]->SetFloat("_Transition", fry);
  if (IsUpdateSoup) SetSoupFactor(MiddleFactor * std::min(cook, 1.f));
  return fry >= TransitionEnd;
}

void BoilControl::OnRipe() {
  HideGestureHint();
  if (IsUpdateSoup && RipeSoupMaterial && Soup)
    if (auto* r = Soup->GetObject().GetComponent<clay::MeshRenderer>()) {
      // The soup now shows its ripe-to-burnt look, starting ripe.
      _soupMaterial = std::make_shared<clay::render::Material>(*RipeSoupMaterial);
      // Set before SetSoupFactor, which would otherwise fill in MiddleFactor if the material had
      // no value of its own.
      _soupMaterial->SetFloat("_FactorRipe", 0);
      r->SetSharedMaterial(_soupMaterial, 0);
      SetSoupFactor(0);
    }
}

void BoilControl::BurnLook(float unburnt) {
  SetDriven("_A", unburnt);
  if (!IsUpdateSoup) return;
  float burnt = 1 - unburnt;
  // With the ripe material, burning starts from 0 again. Without it, the factor covers what
  // remains above MiddleFactor: at 0.5 and 60 % burnt it is 0.5 + 0.5 * 0.6 = 0.8.
  SetSoupFactor(RipeSoupMaterial ? MiddleFactor * burnt : MiddleFactor + (1 - MiddleFactor) * burnt);
}

void BoilControl::OnStartColor(BarBlockColor color) {
  HeatStepControl::OnStartColor(color);
  if (color != BarBlockColor::红) return;
  if (BoilEffect && BoilEffectAnim) BoilEffectAnim->SetTrigger("Burn");
  if (_cooker) _cooker->ShowBurnSmokeEffect(IsUseRiceEffect);
}

void BoilControl::ShowGestureHint() {
  CancelHintWait();
  if (!_isFocused || _isInteracting || IsRipe || _isDone || StopShowGestureHint) return;
  ShowRotateHint(Soup.Get());
}

void BoilControl::HideGestureHint() { HideHint(); }

void BoilControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  // Comes after the guard, so a repeated call does nothing, and before the base class finishes the
  // step.
  StepLessons::ReleaseHeldCamera();
  CookStepControlBase::SetDone(score);
}

void BoilControl::DestroyStep() { CookStepControlBase::DestroyStep(); }

// Undoes what the step set going on the pot, the sound and the soup's gestures. Both gestures may
// be null, since Init can return before adding them.
void BoilControl::OnStepEnded() {
  HeatStepControl::OnStepEnded();
  if (_cooker) _cooker->StopShakePot();
  StopLoop(LoopKey());
  if (Contains(GetObject().Name(), "饭")) StopLoop(AudioKeys::Effect::CTXS16013);
  if (_gesture) _gesture->SetEnabled(false);
  if (_circleGesture) _circleGesture->SetEnabled(false);
}

void BoilControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_gesture) _gesture->SetEnabled(false);
  if (_circleGesture) _circleGesture->SetEnabled(false);
}

void BoilControl::GoOn() {
  CookStepControlBase::GoOn();
  if (_gesture) _gesture->SetEnabled(true);
  if (_circleGesture) _circleGesture->SetEnabled(true);
}

// ---- BoilRedBeanSoupControl ----

void BoilRedBeanSoupControl::OnAwake() {
  // Must come first, as it creates the soup material whose starting colours are read below.
  BoilControl::OnAwake();
  if (!_soupMaterial) return;
  _startColor1 = _soupMaterial->GetColor("_Color");
  _startColor2 = _soupMaterial->GetColor("_Color2");
  _colorDelta1 = RipeSoupColor1 - _startColor1;
  _colorDelta2 = RipeSoupColor2 - _startColor2;
}

void BoilRedBeanSoupControl::SetColors(glm::vec4 water, glm::vec4 body) {
  if (!_soupMaterial) return;
  _soupMaterial->SetColor("_Color", water);
  _soupMaterial->SetColor("_Color2", body);
}

glm::vec4 BoilRedBeanSoupControl::WaterColor() const {
  return _soupMaterial ? _soupMaterial->GetColor("_Color") : glm::vec4(1);
}
glm::vec4 BoilRedBeanSoupControl::BodyColor() const {
  return _soupMaterial ? _soupMaterial->GetColor("_Color2") : glm::vec4(1);
}

bool BoilRedBeanSoupControl::CookLook(float cook) {
  bool ripe = BoilControl::CookLook(cook);
  // The base class caps its own value, but the colours need their own clamp or they would run past
  // the ripe shade.
  float k = std::clamp(cook, 0.f, 1.f);
  SetColors(_startColor1 + _colorDelta1 * k, _startColor2 + _colorDelta2 * k);
  return ripe;
}

void BoilRedBeanSoupControl::BurnLook(float unburnt) {
  BoilControl::BurnLook(unburnt);
  float burnt = std::clamp(1 - unburnt, 0.f, 1.f);
  // Starts from the ripe colours, so at 1 unburnt nothing is added and the blend carries on from
  // where CookLook ended.
  SetColors(RipeSoupColor1 + _colorDelta1 * burnt, RipeSoupColor2 + _colorDelta2 * burnt);
}

// The same two deltas serve both halves and are turned towards the burnt colours in red. CookLook
// must not run after that, as it would add the burnt deltas to the raw colours.
void BoilRedBeanSoupControl::OnStartColor(BarBlockColor color) {
  BoilControl::OnStartColor(color);
  if (color == BarBlockColor::绿) {
    if (EffectAnim) EffectAnim->SetTrigger("Ripe");
  } else if (color == BarBlockColor::红) {
    // From here the colours run on towards their burnt shades.
    _colorDelta1 = BurnedSoupColor1 - RipeSoupColor1;
    _colorDelta2 = BurnedSoupColor2 - RipeSoupColor2;
    if (EffectAnim) EffectAnim->SetTrigger("Burn");
  }
}

}  // namespace Pantrovia::Cook
