/*
 * Drives food with two sides from the dial's needles. InitSides connects the needles to
 * UpdateLooks, which writes the material values, and to OnSideColor, which keeps the flags for
 * green, past green and red. StartFrying then starts the dial and opens the gesture. A flip runs
 * from TryFlip through FlipMotion to AfterFlip, which swaps the side and the running needle, and
 * _isFlipping blocks drags and further flips in between. The hint methods read the same flags to
 * choose the hand and the voice. SetDone and DestroyStep both undo the gesture, the layers and the
 * sound loops before they hand over to the base class.
 */
#include "game/cook/steps/fry/two_sided_fry_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {

void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

// The point where the ray meets the plane through `point` facing world forward.
bool OnForwardPlane(const clay::render::Ray& ray, glm::vec3 point, glm::vec3& hit) {
  constexpr glm::vec3 kNormal{0, 0, 1};
  float d = glm::dot(ray.direction, kNormal);
  // A ray almost parallel to the plane has no usable meeting point, and the division below would
  // blow up.
  if (std::abs(d) < 1e-6f) return false;
  float t = glm::dot(point - ray.origin, kNormal) / d;
  // A negative distance means that the plane lies behind the start of the ray.
  if (t < 0) return false;
  hit = ray.origin + ray.direction * t;
  return true;
}

}  // namespace

// ---- set-up ----

void TwoSidedFryControl::PrepareMaterials() {
  // 1 is the unburnt value of "_A" and "_B"; UpdateLooks lowers it towards 0 in the red.
  _currentA = _currentB = 1;
  _aCurrentTransition = ASideRange.x;
  _bCurrentTransition = BSideRange.x;
  for (auto& m : _ingredientMatList) {
    m->SetFloat("_Transition", ASideRange.x);
    m->SetFloat("_Transition2", BSideRange.x);
    m->SetFloat("_A", 1);
    m->SetFloat("_B", 1);
    m->SetFloat("_BlendRange", BlendRange);
  }
}

// _eventCamera must be set before this call, since the gesture is handed the camera here. The
// cooker's whole subtree moves to the cooking layer and goes to layer 0 when the step is scored or
// destroyed, whatever layers it had before.
void TwoSidedFryControl::WireFlipGesture(clay::Object& cooker, float minSwipe) {
  _cooker = &cooker;
  _directionGesture = cooker.GetOrAddComponent<DirectionGesture>();
  SetLayerTree(cooker, kCookingLayer);
  DirectionGesture& g = *_directionGesture;
  g.SetEventCamera(_eventCamera.Get());
  g.DragDiretion = GestureEvent::DragDirection::Up;
  g.DragMinDistance = minSwipe;
  g.SetDirectionCallback(Gate([this] { TryFlip(); }));
  g.AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                Gate([this](clay::PointerEventData& e) { OnSideDrag(e); }),
                Gate([this](clay::PointerEventData& e) { OnBaseUp(&e); }));
  g.SetEnabled(false);
}

void TwoSidedFryControl::InitSides() {
  // The spans keep their sign: with the default ranges A gets 0.078 and B gets -0.085, so one
  // formula in UpdateLooks lets A rise and B fall.
  _aRange = ASideRange.y - ASideRange.x;
  _bRange = BSideRange.y - BSideRange.x;
  _hProgressBar = dynamic_cast<HorizontalProgressBar*>(Bar());
  _ironPlace = dynamic_cast<IronPlateFryCookPlace*>(Place());
  if (!_ironPlace)
    clay::LogError("步骤 '{}' needs an iron-plate station (IronPlateFryCookPlace)", StepName());
  else
    _ironPlace->InitBurnEffect();
  HorizontalProgressBar* bar = _hProgressBar.Get();
  // Without the bar no callback is attached and _hProgressBar stays null, which is why the touch
  // and flip methods test it before use.
  if (!bar) {
    clay::LogError("步骤 '{}' needs the dial bar with its up needle", StepName());
    return;
  }
  bar->SetStartColorCallback(Gate([this](BarBlockColor c) { OnSideColor(false, c); }));
  bar->SetUpPointerStartColorCallback(Gate([this](BarBlockColor c) { OnSideColor(true, c); }));
  // Both percentages end up in divisors in UpdateLooks, green as it is and red as 1 - red. The
  // limits keep either from being zero when a colour block starts at the very edge of the bar.
  _greenStartPercent = std::max(bar->GetColorStartPercent(BarBlockColor::绿), 1e-3f);
  _redStartPercent = std::min(bar->GetColorStartPercent(BarBlockColor::红), 0.999f);
  bar->AddUpdateCallback(this, Gate([this](float p) { UpdateLooks(p); }));
  if (HintsWanted()) {
    bar->SetPointHalfGreenCallback(Gate([this] { OnPointHalfGreen(); }), StepLessons::IsTutorialLesson());
  }
  _isBoy = KitchenGuide::ChefSex() != KitchenGuide::CharacterSex::女;
}

void TwoSidedFryControl::StartFryLoops() {
  StopLoop(AudioKeys::Effect::CTXS01018);
  PlayLoop(AudioKeys::Effect::CTXS01018, 1, 1);
  PlayLoop(AudioKeys::Effect::CTXS16008, 0.5f, 1);
}

void TwoSidedFryControl::StopFryLoops() {
  StopLoop(AudioKeys::Effect::CTXS01018);
  StopLoop(AudioKeys::Effect::CTXS16008);
}

void TwoSidedFryControl::StartFrying() {
  if (IsEnded()) return;
  // From here on flips and the hand are possible; TryFlip, ShowHand and GoOn all test this flag.
  _isStartFry = true;
  StopLoop(AudioKeys::Effect::CTXS01018);
  PlayLoop(AudioKeys::Effect::CTXS01018, 1, 1);
  StartProgress();
  if (_directionGesture) _directionGesture->SetEnabled(true);
  if (DragTransform) _hintWorldPos = DragTransform->Position();
  if (HintsWanted())
    ShowHint(true);
  else
    RestartHintTimer();
}

// ---- looks ----

void TwoSidedFryControl::UpdateLooks(float p) {
  // The percentage is applied to the side that lies on the plate, so _isCurrentSideA must change
  // together with the running needle, as AfterFlip does. A side that has burnt through is left
  // alone.
  bool a = _isCurrentSideA;
  if (a ? _isDoneA : _isDoneB) return;
  // _isABurn and _isBBurn mean that the browning is complete, not that the side is burning.
  bool browned = a ? _isABurn : _isBBurn;
  if (!browned) {
    const glm::vec2& range = a ? ASideRange : BSideRange;
    // With green starting at 0.5, side B at p = 0.25 gets 1 - 0.085 * 0.5 = 0.9575, and at p = 0.5
    // it arrives at 0.915.
    float value = range.x + (a ? _aRange : _bRange) * (p / _greenStartPercent);
    // The direction is fixed per side: A's range has to rise and B's has to fall. A range the
    // other way round would count as reached on the first update and skip the browning.
    bool reached = a ? value >= range.y : value <= range.y;
    if (reached) {
      value = range.y;
      (a ? _isABurn : _isBBurn) = true;
    }
    (a ? _aCurrentTransition : _bCurrentTransition) = value;
    for (auto& m : _ingredientMatList) m->SetFloat(a ? "_Transition" : "_Transition2", value);
    return;
  }
  // Between the end of browning and red nothing is written, which keeps the finished look through
  // green.
  if (!(a ? _isAPointRed : _isBPointRed)) return;
  // With red starting at 0.8, p = 0.9 gives 0.5 and p = 1 gives 0, where the side is marked done.
  // The final values are still written in that same call.
  float dark = 1 - (p - _redStartPercent) / (1 - _redStartPercent);
  if (dark <= 0) {
    dark = 0;
    (a ? _isDoneA : _isDoneB) = true;
  }
  dark = std::min(dark, 1.f);
  (a ? _currentA : _currentB) = dark;
  // As the side underneath chars, the char climbs the food's edge, so from above the burning shows as a
  // blackening rim round the face that is still up.
  const glm::vec2& range = a ? ASideRange : BSideRange;
  // The char moves on in the direction the browning took. At half dark the climb is 0.1, so by
  // default A goes from -0.022 to 0.078 and B from 0.915 to 0.815.
  float climb = (range.y > range.x ? 1.f : -1.f) * kCharClimb * (1 - dark);
  for (auto& m : _ingredientMatList) {
    m->SetFloat(a ? "_A" : "_B", dark);
    m->SetFloat(a ? "_Transition" : "_Transition2", range.y + climb);
  }
}

void TwoSidedFryControl::OnSideColor(bool sideA, BarBlockColor color) {
  bool& green = sideA ? _isAPointGreen : _isBPointGreen;
  bool& past = sideA ? _isAPastGreen : _isBPastGreen;
  switch (color) {
    case BarBlockColor::绿:
      green = true;
      _forbidFlip = false;
      HideHint();
      // Done is offered only when both sides have reached green, in whichever order they did.
      if (_isAPointGreen && _isBPointGreen && Bar()) Bar()->StartScaleButton();
      // The side that fries is done: the hand shows the turn at once, unless a finger is down.
      if (sideA == _isCurrentSideA && !_isTouching) ShowHand();
      break;
    case BarBlockColor::黄:
      // Yellow counts as past green only after this side has been green; a yellow met earlier
      // changes nothing. ShowHint picks its voice by this flag.
      if (green) past = true;
      break;
    case BarBlockColor::红:
      (sideA ? _isAPointRed : _isBPointRed) = true;
      if (_ironPlace) _ironPlace->StartBurnEffect();
      past = true;
      break;
    case BarBlockColor::蓝:
      break;
  }
}

// ---- touches ----

bool TwoSidedFryControl::TouchStartsOn(const clay::PointerEventData& e, const clay::Collider* target) const {
  if (!target || !_eventCamera) return false;
  clay::render::Ray r = _eventCamera->ScreenPointToRay(e.position);
  // Every collider along the ray is checked, so the food is found even when something else lies in
  // front of it.
  for (auto& hit : clay::Physics::RaycastAll(clay::Ray{r.origin, r.direction}))
    if (hit.collider == target) return true;
  return false;
}

void TwoSidedFryControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  // 0 means that the touch has not been claimed yet. A drag or a flip sets it to 1, and TryFlip
  // accepts only 0, so one touch cannot drag the food and then turn it.
  _currentGestureType = 0;
  _isDownDragObj = e && TouchStartsOn(*e, Collider.Get());
  _isTouching = true;
  HideHint();
  _hintTimer.Kill();
}

void TwoSidedFryControl::OnBaseUp(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseUp(e);
  _currentGestureType = 0;
  _isDownDragObj = false;
  _isTouching = false;
  // During a flip the needle is paused, and AfterFlip sets its pace, so releasing the finger must
  // not touch it.
  if (!_isFlipping && _hProgressBar) {
    _hProgressBar->MoveNormal();
    _isPointerMoveFaster = false;
  }
  RestartHintTimer();
}

void TwoSidedFryControl::OnSideDrag(clay::PointerEventData& e) {
  if (!_isDownDragObj || _isFlipping || !DragTransform || !_eventCamera) return;
  // A strongly rising move is left to the flip gesture; otherwise its first events would claim the
  // touch as a drag.
  if (e.delta.y > kDragMaxRise) return;
  glm::vec3 at;
  if (!OnForwardPlane(_eventCamera->ScreenPointToRay(e.position), _dragPlanePoint, at)) return;
  clay::Transform& t = *DragTransform;
  // The finger's point is set in world space first, to let the transform work out the local x.
  // Then x is clamped and the old local y and z are put back: with the default range a local x of
  // 0.11 becomes 0.08.
  t.SetPosition(at);
  glm::vec3 local = t.LocalPosition();
  t.SetLocalPosition({std::clamp(local.x, DragXRange.x, DragXRange.y), _dragTransformOriLocalPos.y,
                      _dragTransformOriLocalPos.z});
  // The needle is hurried once per touch, not on each drag event.
  if (!_isPointerMoveFaster && _hProgressBar) {
    _hProgressBar->MoveFaster();
    _isPointerMoveFaster = true;
    _islearnToDrag = true;
    _currentGestureType = 1;
  }
}

void TwoSidedFryControl::TryFlip() {
  if (_forbidFlip || _isFlipping || _currentGestureType != 0 || !_isStartFry) return;
  if (!FlipAllowedByGuide()) return;
  // In the guided lesson OnPointHalfGreen holds the camera at the first half-green; the flip it
  // waits for lets the camera go.
  if (StepLessons::WaitsForGuidedTurn() && _pointHalfGreenPointerCount == 1) {
    HideHint();
    StepLessons::ReleaseCamera();
    _waitToFlipInGuide = false;
  }
  _currentGestureType = 1;
  StepLessons::OnFoodTurned();
  // The flag must be set before FlipMotion, because the default motion calls back at once and
  // AfterFlip clears it.
  _isFlipping = _isFlipOnce = true;
  _isDownDragObj = false;
  if (_directionGesture) _directionGesture->SetEnabled(false);
  if (_hProgressBar) {
    _hProgressBar->MoveNormal();
    _hProgressBar->PauseProgress();
  }
  _isPointerMoveFaster = false;
  AudioPlayManager::PlayEffectSound(FlipSound());
  FlipMotion([this] { AfterFlip(); });
}

const char* TwoSidedFryControl::FlipSound() const {
  return GetObject().Name().find("豆腐") != std::string::npos ? AudioKeys::Effect::CTXS16007
                                                              : AudioKeys::Effect::CTXS01020;
}

void TwoSidedFryControl::AfterFlip() {
  // The step can end while the food is still turning; the late callback must then change nothing.
  if (IsEnded()) return;
  _isFlipping = false;
  // The new side may get its drag and flip voices again, but the mark of the last voice, 4, is
  // kept so that it is not started over itself.
  if (_currentHintVoiceType != 4) _currentHintVoiceType = 0;
  _isCurrentSideA = !_isCurrentSideA;
  if (_hProgressBar) {
    _hProgressBar->SwitchPointer(!IsSuspend);
    _hProgressBar->MoveNormal();
    if (_ironPlace) {
      if (_hProgressBar->GetPointColor() == BarBlockColor::红)
        _ironPlace->ShowSmoke();
      else
        _ironPlace->HideSmoke();
    }
  }
  // If the step was suspended in mid-turn the gesture stays off and GoOn enables it. If it was
  // resumed in mid-turn, GoOn leaves that to this line.
  if (_directionGesture) _directionGesture->SetEnabled(!IsSuspend);
  if (HintsWanted())
    ShowHint(true);
  else
    RestartHintTimer();
}

// ---- hints ----

void TwoSidedFryControl::PlayHintVoice(int type, const char* boy, const char* girl) {
  bool playing = AudioPlayManager::IsPlayingHumanVoice();
  // A voice gives way only while speech is playing. The drag advice (1) yields to any earlier
  // hint, the flip advice (2) to itself and to 4, and 4 only to itself. So 2 is let through while
  // 1 is speaking, but not the reverse.
  bool refused = (type == 1 && _currentHintVoiceType > 0 && playing) ||
                 (type == 2 && _currentHintVoiceType >= 2 && playing) ||
                 (type == 4 && _currentHintVoiceType == 4 && playing);
  if (refused) return;
  _currentHintVoiceType = type;
  AudioPlayManager::PlayHumanVoiceSound(_isBoy ? boy : girl);
}

// The idle timer passes false and brings back only the hand; the voices come with events such as a
// flip or a half-green.
void TwoSidedFryControl::ShowHint(bool withVoice) {
  _hintTimer.Kill();
  if (!_isFocused || _isDone || StopShowGestureHint) return;
  if (!_isTouching) ShowHand();
  if (!HintsWanted()) return;
  bool onGreen = _isCurrentSideA ? _isAPointGreen : _isBPointGreen;
  if (!onGreen) {
    if (!_islearnToDrag && withVoice) PlayHintVoice(1, AudioKeys::Voice::v03082, AudioKeys::Voice::v03091);
    return;
  }
  // Green has begun, but no needle has reached the middle of it yet, so there is nothing to say.
  if (_pointHalfGreenPointerCount == 0) return;
  bool bothGreen = _isAPointGreen && _isBPointGreen;
  // The count covers both needles. At 1 with one side green the food should be turned; if the
  // second side is green already, the code goes on to the closing voice even though the count is
  // still 1.
  if (_pointHalfGreenPointerCount == 1 && !bothGreen) {
    if (!withVoice) return;
    if (StepLessons::IsTutorialLesson() && !UsesFixedVoices()) {
      clay::LogError("播放提示翻面的语音");
      CharacterSoundControl::PlayFlipnGuide(KitchenGuide::ChefSex());
    } else {
      PlayHintVoice(2, AudioKeys::Voice::v01057, AudioKeys::Voice::v01078);
    }
    return;
  }
  if (!withVoice) return;
  bool anyPast = _isAPastGreen || _isBPastGreen;
  if (anyPast) {
    PlayHintVoice(4, AudioKeys::Voice::v03083, AudioKeys::Voice::v03092);
  } else if (StepLessons::IsTutorialLesson() && !UsesFixedVoices()) {
    clay::LogError("播放起锅语音");
    CharacterSoundControl::PlayPointGreenGuide2(KitchenGuide::ChefSex());
  } else {
    PlayHintVoice(4, AudioKeys::Voice::v01049, AudioKeys::Voice::v01070);
  }
}

bool TwoSidedFryControl::ShowIdleHint() {
  if (!_isTouching) ShowHand();
  return _handShown;
}

void TwoSidedFryControl::HideHint() {
  // The hint control is shared, so the hand is taken away only if this step has put it up.
  if (!_handShown) return;
  _handShown = false;
  if (auto* hints = GestureHintControl::Current()) hints->HideGestureHint(false);
}

void TwoSidedFryControl::ShowHand() {
  auto* hints = GestureHintControl::Current();
  clay::Camera* camera = KitchenCamera::Main();
  if (!hints || !camera || !_isFocused || _isDone || IsEnded() || IsSuspend || !_isStartFry || _isFlipping ||
      StopShowGestureHint)
    return;
  // The side on the plate decides: not green shows the sideways drag, even if the other side is
  // finished; green with the other side unfinished shows the upward swipe.
  bool sideGreen = _isCurrentSideA ? _isAPointGreen : _isBPointGreen;
  bool otherGreen = _isCurrentSideA ? _isBPointGreen : _isAPointGreen;
  if (sideGreen && otherGreen) {
    HideHint();
    return;
  }
  glm::vec3 food = DragTransform ? DragTransform->Position() : GetTransform().Position();
  hints->ShowPanel();
  if (sideGreen)
    hints->ShowDirectionGestureHintAndUpdate({0, 1, 0}, food, camera);
  else
    hints->ShowTwoDirArrawHintAndUpdate(food, camera);
  _handShown = true;
}

void TwoSidedFryControl::RestartHintTimer() {
  // Killing the old timer first leaves one pending hint at most, counted from the latest call.
  _hintTimer.Kill();
  _hintTimer = Later(kHintDelay, [this] { ShowHint(false); });
}

void TwoSidedFryControl::OnPointHalfGreen() {
  _isPointHalfGreen = true;
  ++_pointHalfGreenPointerCount;
  bool guided = StepLessons::WatchesHalfGreen();
  if (!guided) {
    ShowHint(true);
    return;
  }
  StepLessons::HoldCamera(*this);
  if (_pointHalfGreenPointerCount == 1) _waitToFlipInGuide = true;
}

// ---- the contract ----

void TwoSidedFryControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  // The lesson counts as learnt only if the child has both dragged and flipped the food.
  StepLessons::OnFlipLessonDone(_islearnToDrag && _isFlipOnce);
  StopFryLoops();
  if (_cooker) SetLayerTree(*_cooker, 0);
  if (_directionGesture) clay::Object::Destroy(_directionGesture.Get());
  if (_ironPlace) _ironPlace->HideSmoke();
  CookStepControlBase::SetDone(score);
}

void TwoSidedFryControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_directionGesture) _directionGesture->SetEnabled(false);
}

void TwoSidedFryControl::GoOn() {
  CookStepControlBase::GoOn();
  // Resuming must not open the gesture before frying has started or while the food is in the air.
  if (_directionGesture && _isStartFry && !_isFlipping) _directionGesture->SetEnabled(true);
}

void TwoSidedFryControl::DestroyStep() {
  // _isDone is not tested here, so a step that is scored but not yet ended can still be torn down.
  if (IsEnded()) return;
  if (_cooker) SetLayerTree(*_cooker, 0);
  if (_directionGesture) clay::Object::Destroy(_directionGesture.Get());
  StopFryLoops();
  CookStepControlBase::DestroyStep();
}

void TwoSidedFryControl::OnStepEnded() {
  // A hint still pending would otherwise come up after the step is over.
  _hintTimer.Kill();
  HideHint();
}

}  // namespace Pantrovia::Cook
