/*
 * Fries pieces or whole skewers on the iron plate, turning all of them over together. Awake
 * collects the materials and hides the food; Init wires the flip gesture, drops the food in and,
 * after a short delay, starts frying. In the first lesson a coroutine explains the dial before
 * frying starts, with the kitchen's work stopped meanwhile. The skewer variant changes what is
 * hidden, dropped and turned, and keeps the same flow.
 */
#include "game/cook/steps/fry/iron_plate_fry_control.h"

#include "engine/base/log.h"
#include "engine/flow/sequence.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia::Cook {
namespace {

constexpr float kStartDelay = 0.4f;
// The first lesson moves the needles to just inside green and back while the chef explains.
constexpr float kShowGreenPast = 0.05f, kShowMoveSeconds = 0.3f;
constexpr float kMaskRaise = 0.02f, kMaskWidth = 560, kMaskHeight = 165;

// The first child's renderer wins over the piece's own. The result is null when neither has one,
// and Awake then leaves that piece out of the material list.
clay::MeshRenderer* PieceRenderer(clay::Transform& piece) {
  clay::Object& o = piece.GetObject();
  if (o.ChildCount() > 0)
    if (auto* r = o.Child(0).GetComponent<clay::MeshRenderer>()) return r;
  return o.GetComponent<clay::MeshRenderer>();
}

void DropIn(clay::Transform& t, float height, float seconds) {
  t.GetObject().SetActive(true);
  // The resting place is read before the lift, so the piece must be at rest when this is called. A
  // call in mid-fall would take a point in the air as the place to land.
  glm::vec3 rest = t.Position();
  t.SetPosition(rest + glm::vec3(0, height, 0));
  clay::Tween::Move(t, rest, seconds).SetEase(clay::Ease::OutBounce).SetOwner(&t.GetObject());
}

}  // namespace

// ---- IronPlateFryControl ----

void IronPlateFryControl::Awake() {
  _ingredientMatList.clear();
  for (auto& piece : IngredientList)
    if (piece)
      if (auto* r = PieceRenderer(*piece)) {
        r->GetMaterial();  // the piece's own copy, so two steps never share their looks
        // Read after GetMaterial, so the list holds the piece's own copy and not the one it shared
        // before.
        _ingredientMatList.push_back(std::const_pointer_cast<clay::render::Material>(r->SharedMaterial()));
      }
  PrepareMaterials();
  _eventCamera = clay::Camera::Main();
  if (DragTransform) {
    _dragTransformOriLocalPos = DragTransform->LocalPosition();
    _dragPlanePoint = DragTransform->Position();
  }
  HideIngredients();
}

bool IronPlateFryControl::FirstLesson() const { return StepLessons::WalksThroughTheBar(); }

void IronPlateFryControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                               CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  IsSaveMaterial = true;
  if (cookPlace->Cooker)
    WireFlipGesture(cookPlace->Cooker->GetObject(), kMinSwipe);
  else
    clay::LogError("步骤 '{}' needs the iron plate on its station", StepName());
  InitSides();
  // The step now stands on the plate: the drag plane goes through where the food lies.
  if (DragTransform) {
    _dragTransformOriLocalPos = DragTransform->LocalPosition();
    _dragPlanePoint = DragTransform->Position();
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01016);
  DropIngredients();
  // Asked once and captured, so the delayed callback takes the same branch as the StopWork below.
  // IntroduceBar makes the matching StartWork call; skipping it would leave the work stopped.
  bool lesson = FirstLesson();
  if (lesson)
    if (auto* area = CookAreaController::Instance()) area->StopWork(false);
  Later(
      kStartDelay,
      [this, lesson] {
        if (lesson) {
          StartCoroutine(IntroduceBar(), "IntroduceBar");
          return;
        }
        // The step can be suspended during the delay. Frying is then only marked as waiting, while
        // the sizzling loop starts either way.
        if (IsSuspend)
          _isWaitToStart = true;
        else
          StartFrying();
        PlayLoop(AudioKeys::Effect::CTXS16008, 0.5f, 1);
      },
      true);
}

// The delayed start, the end of the first lesson and ReStart all come through here, so in a
// tutorial lesson each of them begins with flips forbidden.
void IronPlateFryControl::StartFrying() {
  TwoSidedFryControl::StartFrying();
  if (StepLessons::IsTutorialLesson()) _forbidFlip = true;
}

// The voice lines set the pace: playing one returns a length, and the coroutine waits that many
// seconds before the next step. Without a bar the lines still play and frying still starts.
clay::Routine IronPlateFryControl::IntroduceBar() {
  // The first lesson: both needles pulse while the chef explains them, step into green and back.
  HorizontalProgressBar* bar = _hProgressBar.Get();
  if (bar) {
    bar->PauseProgress();
    bar->StopShineColor();
    // The lesson's mask opens over the dial and lets no touch through.
    if (clay::Camera* camera = clay::Camera::Main()) {
      glm::vec3 at = camera->WorldToScreenPoint(bar->GetTransform().Position() + glm::vec3(0, kMaskRaise, 0));
      GuideManager::SetMask({at.x, at.y}, kMaskWidth, kMaskHeight, GuideMaskScaleType::中间, true,
                            GuideMaskType::实边);
      GuideManager::SetMaskClickable(false);
    }
    bar->ScalePointer();
  }
  _isPointerMoveFaster = false;
  auto say = [this](const char* boy, const char* girl) {
    return AudioPlayManager::PlayHumanVoiceSound(_isBoy ? boy : girl, true);
  };
  co_await clay::Seconds(say(AudioKeys::Voice::v01056_1, AudioKeys::Voice::v01077_1));
  if (bar) {
    bar->StopScalePointer();
    // Just past the edge of green: a green start of 0.5 sends the needles to 0.55.
    bar->MoveToPercent(_greenStartPercent + kShowGreenPast, kShowMoveSeconds, false);
    bar->ShineColor(2);
    bar->SetFace(0);
  }
  co_await clay::Seconds(say(AudioKeys::Voice::v01056_2, AudioKeys::Voice::v01077_2));
  if (bar) {
    bar->MoveToPercent(0, kShowMoveSeconds, false);
    bar->SetFace(1);
  }
  // As long as the move back to 0, so the needles are home before StartFrying takes over.
  co_await clay::Seconds(kShowMoveSeconds);
  if (bar) bar->ShineColor(1);
  GuideManager::HideMask();
  if (auto* area = CookAreaController::Instance()) area->StartWork(false);
  StartFrying();
  PlayLoop(AudioKeys::Effect::CTXS16008, 0.5f, 1);
}

void IronPlateFryControl::HideIngredients() {
  for (auto& piece : IngredientList)
    if (piece) piece->GetObject().SetActive(false);
}

void IronPlateFryControl::DropIngredients() {
  for (auto& piece : IngredientList)
    if (piece) DropIn(*piece, kDropHeight, kDropSeconds);
}

// Each piece rises, makes a half turn about its own x axis and comes down. The moves are relative
// and equal, so it ends at the height it started from, and a second flip completes the full 360
// degrees. The callback runs once for all the pieces, even with an empty list. It follows its own
// timer, so kFlipSeconds has to stay in step with the three legs of kLiftSeconds.
void IronPlateFryControl::FlipMotion(std::function<void()> callback) {
  for (auto& piece : IngredientList) {
    if (!piece) continue;
    clay::Transform& t = *piece;
    clay::Sequence::Create(&t.GetObject())
        .Append(clay::Tween::MoveY(t, kLiftHeight, kLiftSeconds).SetRelative())
        .Append(clay::Tween::LocalRotate(t, {-180, 0, 0}, kLiftSeconds, clay::RotateMode::LocalAxisAdd))
        .Append(clay::Tween::MoveY(t, -kLiftHeight, kLiftSeconds).SetRelative());
  }
  Later(kFlipSeconds, std::move(callback));
}

// Asking has side effects in a tutorial lesson: it can end the flip hint or play a voice line, so
// call it only for a real flip attempt.
bool IronPlateFryControl::FlipAllowedByGuide() {
  if (!StepLessons::IsTutorialLesson()) return true;
  if (_isAPointGreen && _isBPointGreen) return false;
  // The player has answered the flip hint, so the hint, the camera hold and the voice end here.
  // This comes before the side check, so they end even if that check then refuses the flip.
  if (_pointHalfGreenPointerCount >= 1 && _waitToFlipInGuide) {
    HideHint();
    StepLessons::ReleaseCamera();
    clay::LogError("停止播放人声");
    AudioPlayManager::StopHuamnVoice();
    _waitToFlipInGuide = false;
  }
  // Side A is current and B is already green, so a flip is refused and a voice line is played
  // instead. With B not yet green the flip goes ahead.
  if (_isCurrentSideA && _isBPointGreen) {
    _currentHintVoiceType = 3;
    AudioPlayManager::PlayHumanVoiceSound(_isBoy ? AudioKeys::Voice::v01058 : AudioKeys::Voice::v01079);
    return false;
  }
  return true;
}

std::shared_ptr<clay::render::Material> IronPlateFryControl::GetFinalMaterial() {
  // The first piece's material stands for the whole food; it is null when no piece had a renderer.
  return _ingredientMatList.empty() ? nullptr : _ingredientMatList.front();
}

void IronPlateFryControl::ReStart() {
  CookStepControlBase::ReStart();
  StartFrying();
}

void IronPlateFryControl::GetFocus() {
  CookStepControlBase::GetFocus();
  // Focus can arrive before Init has finished or after the step is done; neither may start the
  // loops or show a hint.
  if (!_isInited || _isDone) return;
  StartFryLoops();
  ShowHint(true);
}

void IronPlateFryControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  if (_isDone) return;
  StopFryLoops();
  HideHint();
}

void IronPlateFryControl::DestroyStep() {
  if (IsEnded()) return;
  // The step can end while the flip hint still holds the camera, and FlipAllowedByGuide would then
  // never release it.
  if (HintsWanted()) StepLessons::ReleaseCamera();
  TwoSidedFryControl::DestroyStep();
}

void IronPlateFryControl::OnPointHalfGreen() { TwoSidedFryControl::OnPointHalfGreen(); }

// ---- IronPlateFrySkewerControl ----

void IronPlateFrySkewerControl::HideIngredients() {
  for (auto& skewer : SkewerList)
    if (skewer) skewer->GetObject().SetActive(false);
}

void IronPlateFrySkewerControl::DropIngredients() {
  for (auto& skewer : SkewerList)
    if (skewer) DropIn(*skewer, kDropHeight, kDropSeconds);
}

// A skewer turns where it lies, without the lift. The callback waits exactly as long as the turn,
// and runs once however many skewers there are.
void IronPlateFrySkewerControl::FlipMotion(std::function<void()> callback) {
  for (auto& skewer : SkewerList)
    if (skewer)
      clay::Tween::LocalRotate(*skewer, {-180, 0, 0}, kSkewerTurnSeconds, clay::RotateMode::LocalAxisAdd)
          .SetOwner(&skewer->GetObject());
  Later(kSkewerTurnSeconds, std::move(callback));
}

const char* IronPlateFrySkewerControl::FlipSound() const { return AudioKeys::Effect::CTXS16007; }

}  // namespace Pantrovia::Cook
