/*
 * Keeps the food's looks in step with the dial and holds the hint, sound and speed helpers that
 * heat steps share. WireHeatBar must come before StartHeat: it reads where green and red begin and
 * routes the dial's reports to OnStartColor and UpdateMaterial. UpdateMaterial works only while
 * _isNeedUpdate is set; it turns the needle's position into a ripening or burning amount, which
 * CookLook and BurnLook write to the driven materials. Ripeness clears that flag and entering red
 * sets it again.
 */
#include "game/cook/steps/heat/heat_step_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {

HorizontalProgressBar* HeatStepControl::HBar() const { return dynamic_cast<HorizontalProgressBar*>(Bar()); }

bool HeatStepControl::WireHeatBar() {
  HorizontalProgressBar* bar = HBar();
  if (!bar) {
    clay::LogError("步骤 '{}' needs the dial: a heat step's bar must be horizontal", StepName());
    return false;
  }
  bar->SetStartColorCallback(Gate([this](BarBlockColor color) { OnStartColor(color); }));
  _greenStartPercent = bar->GetColorStartPercent(BarBlockColor::绿);
  _redStartPercent = bar->GetColorStartPercent(BarBlockColor::红);
  bar->AddUpdateCallback(this, Gate([this](float p) { UpdateMaterial(p); }));
  return true;
}

void HeatStepControl::StartHeat() {
  _isNeedUpdate = true;
  StartProgress();
}

// With green at 0.4 and red at 0.8, p = 0.2 gives CookLook 0.5, and p = 0.9 gives BurnLook 0.5.
// Ripening has to finish before any burning is shown, even if red has been reported already.
void HeatStepControl::UpdateMaterial(float p) {
  if (!_isNeedUpdate) return;
  if (!IsRipe) {
    // Keeps the division valid when green begins at 0; the food is then ripe on the first
    // movement.
    float g = std::max(_greenStartPercent, 1e-4f);
    if (!CookLook(p / g)) return;
    IsRipe = true;
    _isNeedUpdate = false;
    OnRipe();
    // A frame long enough to carry the needle past both G and R leaves it burning already.
    if (!_isBurn) return;
    // Here red was reported before the food was ripe, and OnStartColor acts only once, so
    // following has to be switched back on by hand.
    _isNeedUpdate = true;
  }
  float r = _redStartPercent;
  // A red block starting at 1 leaves no stretch to burn over and would divide by zero, so the food
  // stays unburnt. A needle still before red gives more than 1 and is capped below.
  float unburnt = r < 1 ? 1 - (p - r) / (1 - r) : 1;
  unburnt = std::min(unburnt, 1.f);
  if (unburnt <= 0) unburnt = 0;
  _currentFryState = unburnt;
  BurnLook(unburnt);
  if (unburnt == 0) {
    _isBurning = true;
    _isNeedUpdate = false;
    OnBurnt();
  }
}

void HeatStepControl::OnStartColor(BarBlockColor color) {
  // The burn stage starts once; later red reports change nothing.
  if (color != BarBlockColor::红 || _isBurn) return;
  _isBurn = true;
  if (!_isBurning) _isNeedUpdate = true;
  OnBurnStart();
}

bool HeatStepControl::CookLook(float cook) {
  float change = TransitionEnd - TransitionStart;
  // The cap makes a late frame land exactly on TransitionEnd: with the defaults, a cook of 1.2
  // would give 1.3 and is held at 1. This relies on TransitionEnd being the larger value.
  float fry = std::min(TransitionStart + change * cook, TransitionEnd);
  // _currentFryState has two scales: the transition value while ripening, then the unburnt share
  // from 1 down to 0 once burning.
  _currentFryState = fry;
  SetDriven("_Transition", fry);
  return fry >= TransitionEnd;
}

void HeatStepControl::BurnLook(float unburnt) { SetDriven("_A", unburnt); }

bool HeatStepControl::MaySpeedUp() const { return !_isPointHalfGreen || StepLessons::HurriesPastHalfGreen(); }

void HeatStepControl::SpeedUp() {
  if (!MaySpeedUp()) return;
  if (auto* bar = HBar()) bar->MoveFaster();
  _isSpeeding = true;
}

void HeatStepControl::SlowDown() {
  // Without an earlier SpeedUp the dial's speed is left as it is.
  if (!_isSpeeding) return;
  _isSpeeding = false;
  if (auto* bar = HBar()) bar->MoveNormal();
}

void HeatStepControl::WaitToShowHint() {
  // Restarts the wait: letting go at 0 and again at 1 second shows the hint at 3 seconds, not at
  // 2.
  CancelHintWait();
  _hintWait = Later(kHintDelay, clay::Owned(this, [this] { ShowGestureHint(); }));
}

bool HeatStepControl::ShowIdleHint() {
  ShowGestureHint();
  // ShowGestureHint returns nothing and may be empty in a step, so the flag set by the Show
  // functions tells whether there is a hint.
  return _hintShown;
}

void HeatStepControl::ShowRotateHint(clay::Transform* at) {
  if (!at) return;
  _hintShown = true;
  // The kitchen's hand circles over the point as the main camera sees it.
  auto* hand = GestureHintControl::Current();
  clay::Camera* camera = KitchenCamera::Main();
  if (hand && camera) hand->ShowRoteteGestureHint(glm::vec2(camera->WorldToScreenPoint(at->Position())));
}

void HeatStepControl::ShowDirectionHint(glm::vec3 direction, clay::Transform* at) {
  if (!at) return;
  _hintShown = true;
  auto* hand = GestureHintControl::Current();
  clay::Camera* camera = KitchenCamera::Main();
  if (!hand || !camera) return;
  // The swipe's direction on the screen, and the hand kept over the point while the camera moves.
  glm::vec3 from = camera->WorldToScreenPoint(at->Position());
  // Projects a second point 0.1 along the world direction; the difference between the two screen
  // points is the swipe as the player sees it.
  glm::vec3 to = camera->WorldToScreenPoint(at->Position() + direction * 0.1f);
  hand->ShowDirectionGestureHintAndUpdate({to.x - from.x, to.y - from.y, 0}, at->Position(), camera);
}

void HeatStepControl::HideHint() {
  // The hand is shared, so it is hidden only if this step has shown a hint.
  if (_hintShown)
    if (auto* hand = GestureHintControl::Current()) hand->HideGestureHint(false);
  _hintShown = false;
}

void HeatStepControl::CancelHintWait() {
  if (_hintWait.IsActive()) _hintWait.Kill();
}

bool HeatStepControl::PlayInTurn(const std::string& first, const std::string& second) {
  if (_isPlayingSound || IsEnded()) return false;
  float length = AudioPlayManager::PlayEffectSound(_soundIndex == 1 ? first : second);
  _soundIndex = _soundIndex == 1 ? 2 : 1;
  _isPlayingSound = true;
  // The flag blocks further clips until this one's length has passed. The minimum of 0.05 seconds
  // keeps a short delay even when the reported length is 0.
  Later(std::max(length, 0.05f), clay::Owned(this, [this] { _isPlayingSound = false; }));
  return true;
}

// Only stores the settings; the loop starts with GetFocus or StartFocusLoop. An empty key means no
// loop.
void HeatStepControl::SetFocusLoop(std::string key, float fadeIn, float fadeOut) {
  _focusLoop = std::move(key);
  _focusLoopIn = fadeIn;
  _focusLoopOut = fadeOut;
}

void HeatStepControl::StartFocusLoop() {
  if (!_focusLoop.empty() && !_isDone) PlayLoop(_focusLoop, _focusLoopIn, _focusLoopOut);
}

void HeatStepControl::StopFocusLoop() {
  if (!_focusLoop.empty()) StopLoop(_focusLoop);
}

void HeatStepControl::GetFocus() {
  CookStepControlBase::GetFocus();
  if (_isDone || IsEnded()) return;
  StartFocusLoop();
  if (_isInited && _isNeedHint) ShowGestureHint();
}

void HeatStepControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  HideGestureHint();
  if (!_isDone) StopFocusLoop();
}

std::shared_ptr<clay::render::Material> HeatStepControl::Drive(clay::MeshRenderer& renderer, int index) {
  // Copying first means that driving this food does not change other renderers using the same
  // material.
  auto own = std::make_shared<clay::render::Material>(renderer.GetMaterial(index));
  renderer.SetSharedMaterial(own, index);
  Drive(own);
  return own;
}

void HeatStepControl::Drive(std::shared_ptr<clay::render::Material> material) {
  if (!material) return;
  // Compared by pointer, so a material driven twice is still listed and written once.
  if (std::find(_drivenMaterials.begin(), _drivenMaterials.end(), material) == _drivenMaterials.end())
    _drivenMaterials.push_back(std::move(material));
}

void HeatStepControl::SetDriven(const std::string& property, float value) {
  for (auto& m : _drivenMaterials) m->SetFloat(property, value);
}

// Reaches only materials already in the list, so call it after the Drive calls.
void HeatStepControl::SetRawLooks() {
  _currentFryState = TransitionStart;
  SetDriven("_Transition", TransitionStart);
  SetDriven("_Transition2", 1.5f);
}

void HeatStepControl::OnStepEnded() {
  CancelHintWait();
  HideGestureHint();
  _isSpeeding = false;
}

}  // namespace Pantrovia::Cook
