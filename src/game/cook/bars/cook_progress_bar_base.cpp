/*
 * Runs the life of a progress bar, from set-up to the delivered score. Init lays out the blocks
 * and connects the pointer, whose movement reports reach UpdatePointerGrade; a change of block
 * there recolours the pointer, and the score then decides the bar's colour, face and button pulse.
 * OnDone stops the pointer, reads GetScore and hands the result to the listeners. LateUpdate
 * places the bar afresh while it is shown, and does nothing until Init has found a point to look
 * at. Shapes join in through the virtual methods, many of which are called from Init itself.
 */
#include "game/cook/bars/cook_progress_bar_base.h"

#include <glm/geometric.hpp>

#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/cook/bars/bar_screen_fit.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/cook_step_item_bar_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {
// A release this close to its press counts as a Done press, even off the button.
constexpr float kDoneReleaseRadius = 45;
constexpr float kPulseScale = 0.9f, kPulseHalf = 0.3f, kPulseHold = 0.1f, kButtonShow = 0.3f;
}  // namespace

void CookProgressBarBase::Awake() {
  // A provisional length; Init replaces the whole layout. The pointer stays hidden until Init has
  // given it a duration and a colour.
  _layout.rangeLength = Range.y - Range.x;
  if (RegularPoinoter) RegularPoinoter->GetObject().SetActive(false);
  OnAwake();
}

void CookProgressBarBase::Start() {
  if (DoneButton) {
    // A press can reach OnDone twice, as a click and as a release near its start; _doneAccepted
    // drops the second.
    DoneButton->onClick.Add(clay::Owned(this, [this] { OnDone(); }));
    DoneButton->SetDownCallback(clay::Owned(this, [this](glm::vec2 p) { OnDownBtn(p); }));
    DoneButton->SetUpCallback(clay::Owned(this, [this](glm::vec2 p) { OnUpBtn(p); }));
  }
  OnStart();
  Show();
}

void CookProgressBarBase::LateUpdate() {
  if (!IsShow || !_lookAtCameraPoint) return;
  // Back at its station's point and size first: the fit below sizes and places it afresh each frame.
  GetTransform().SetLocalPosition(_homeLocalPosition);
  GetTransform().SetLocalScale(_homeLocalScale);
  // Read after the reset, so the tilt is measured from the station's place and not from where the
  // last fit moved the bar.
  glm::vec3 own = GetTransform().Position(), cam = _lookAtCameraPoint->Position();
  // Only tilts about its horizontal axis, so it never turns sideways.
  GetTransform().LookAt({own.x, cam.y, cam.z});
  FitToScreen();
}

void CookProgressBarBase::FitToScreen() {
  clay::Camera* camera = clay::Camera::Main();
  if (!camera || !DoneButton || !FitsTheScreen()) return;
  std::vector<const clay::RectTransform*> parts;
  for (auto* image : GetObject().GetComponentsInChildren<clay::Image>(false))
    parts.push_back(&image->GetRectTransform());
  auto* done = dynamic_cast<const clay::RectTransform*>(&DoneButton->GetTransform());
  // A button whose transform is not a RectTransform skips the fit, but the turn below still runs.
  if (done) BarScreenFit::Apply(GetTransform(), *done, parts, *camera);
  TurnDoneOutward(*camera);
}

// Mirrors the button body and the face when the button lies on the inner side. On a screen 1920
// wide, a bar at x = 500 is in the left half; a button at 600 is on its right, so the two tests
// differ and an anchored x of 8 becomes -8. Once the button is on the outer side the tests agree
// and nothing moves, which keeps this steady when run frame after frame.
void CookProgressBarBase::TurnDoneOutward(const clay::Camera& camera) {
  auto* body = dynamic_cast<clay::RectTransform*>(DoneButton->GetTransform().Parent());
  if (!body) return;
  float bar = camera.WorldToScreenPoint(GetTransform().Position()).x;
  float done = camera.WorldToScreenPoint(body->Position()).x;
  bool leftHalf = bar < float(clay::Screen::Width()) / 2;
  if ((done < bar) == leftHalf) return;  // already on the outer end
  // A missing face gives a null entry, which the cast below passes through as null and so skips.
  for (clay::Transform* end :
       {static_cast<clay::Transform*>(body), FaceImg ? &FaceImg->GetTransform() : nullptr})
    if (auto* rect = dynamic_cast<clay::RectTransform*>(end)) {
      glm::vec2 at = rect->AnchoredPosition();
      rect->SetAnchoredPosition({-at.x, at.y});
    }
}

void CookProgressBarBase::OnDestroy() {
  _scaleBtnTween.Kill();
  if (DoneButton) DoneButton->SetInteractable(false);
}

CookStepItemBarControl* CookProgressBarBase::UiBar() const { return _uiBar.Get(); }

// The order matters: the layout comes before the separators and the half-green threshold that read
// it, and the starting colour before the face and pointer that show it.
void CookProgressBarBase::Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar,
                               clay::Transform* lookAtCamera, glm::vec4 resetColorWeights) {
  OptimumDuration = data.OptimumDuration;
  _colorType = data.ColorType;
  if (_colorBlockControl) _colorBlockControl->SetColorTpye(_colorType);
  _layout = MakeBarLayout(ChooseWeights(resetColorWeights, data.ColorWeights), Range);
  if (_colorBlockControl) _colorBlockControl->SetColorBlocks(_layout.cumulative, _layout.rangeLength);
  _currentColor = ScoringColor(_colorType, 0);
  UpdateFace();
  SetWhiteLines();
  if (RegularPoinoter) {
    RegularPoinoter->GetObject().SetActive(true);
    RegularPoinoter->SetMoveDuration(data.Time);
    RegularPoinoter->SetMovingCallback(
        clay::Owned(this, [this](ProgressBarPointer* p, float percent) { UpdatePointerGrade(p, percent); }));
    RegularPoinoter->SetPointColor(_currentColor);
  }
  _uiBar = uiBar;
  // Set before SetListenToPointHalfGreen below, because an override may choose its pointers by bar
  // type.
  _barType = data.BarType;
  // The bar must already stand at its station here. LateUpdate returns it to this position and
  // scale, so a local move made after Init is lost while the bar is shown.
  _homeLocalPosition = GetTransform().LocalPosition();
  _homeLocalScale = GetTransform().LocalScale();
  if (lookAtCamera) {
    _lookAtCameraPoint = lookAtCamera;
  } else if (auto* cam = clay::Camera::Main()) {
    _lookAtCameraPoint = &cam->GetTransform();
  }
  // The bar's world canvas takes its Done press through the kitchen's camera.
  if (auto* cam = clay::Camera::Main())
    for (auto* canvas : GetObject().GetComponentsInChildren<clay::Canvas>(true))
      if (!canvas->worldCamera) canvas->worldCamera = cam;
  // Two separate times: a shape with a second pointer may add to TotalTime, while PointerTime
  // stays the base for GetColorStartTime.
  TotalTime = PointerTime = data.Time;
  ShineColor(1);
  SetListenToPointHalfGreen();
}

void CookProgressBarBase::OnPointHalfGreen(ProgressBarPointer* pointer) {
  // The stop comes before the callback, so the listener finds the pointer at rest. The flag then
  // keeps StartProgerss from setting it off again.
  if (_isPointHalfGreenPointerStop && pointer) {
    pointer->StopMove();
    _isHeldAtHalfGreen = true;
  }
  if (_pointHalfGreenCallback) _pointHalfGreenCallback();
}

void CookProgressBarBase::SetSpeedUp() {
  // The mask keeps the index within the vector's four entries: 0 to 3 pass unchanged and 4 would
  // wrap to 0.
  if (RegularPoinoter) RegularPoinoter->SetSpeedUpTimes(SpeedUpTimes[int(_cookerLevel) & 3]);
}

// Needs the finished layout and colour type, since the threshold is worked out from where green
// starts and is not updated later.
void CookProgressBarBase::SetListenToPointHalfGreen() {
  if (!RegularPoinoter) return;
  RegularPoinoter->SetMoveToHalfGreenCallback(
      HalfGreenRate(_colorType, GetColorStartPercent(BarBlockColor::绿)),
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointHalfGreen(p); }));
}

void CookProgressBarBase::SetCanCauseFire(std::function<void()> moveToEnd,
                                          std::function<void()> almostMoveToEnd,
                                          std::function<void()> allClear) {
  // The callbacks are stored even without a pointer. The pointer itself gets small lambdas that go
  // through the virtual handlers, so an override is honoured and the stored callbacks are looked
  // up when the event happens.
  _pointerMoveToEndCallback = std::move(moveToEnd);
  _pointerAlmostMoveToEndCallback = std::move(almostMoveToEnd);
  _pointerAllClearCallback = std::move(allClear);
  if (!RegularPoinoter) return;
  RegularPoinoter->SetMoveToEndCallback(
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointerMoveToEnd(p); }),
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointerAlmostMoveToEnd(p); }),
      clay::Owned(this, [this](ProgressBarPointer* p) { OnAllClear(p); }));
}

void CookProgressBarBase::OnPointerMoveToEnd(ProgressBarPointer*) {
  // Two listeners share this event, the general one first and then the fire one. The base connects
  // the pointer's end in SetCanCauseFire, so the general listener depends on that call as well.
  if (_moveToEndCallback) _moveToEndCallback();
  if (_pointerMoveToEndCallback) _pointerMoveToEndCallback();
}

void CookProgressBarBase::OnPointerAlmostMoveToEnd(ProgressBarPointer*) {
  if (_pointerAlmostMoveToEndCallback) _pointerAlmostMoveToEndCallback();
}

void CookProgressBarBase::OnAllClear(ProgressBarPointer*) {
  if (_pointerAllClearCallback) _pointerAllClearCallback();
}

void CookProgressBarBase::SetStartColorCallback(std::function<void(BarBlockColor)> callback) {
  // Handed straight to the pointer and not kept here; without a pointer the callback is dropped.
  if (RegularPoinoter) RegularPoinoter->SetStartPointColorCallback(std::move(callback));
}

void CookProgressBarBase::StartProgerss() {
  Show();
  // A pointer the tutorial held at half green stays there: run on, it would reach red, where the
  // tutorial refuses Done.
  if (RegularPoinoter && !_isHeldAtHalfGreen) RegularPoinoter->StartMove();
}

void CookProgressBarBase::PauseProgress() {
  if (RegularPoinoter) RegularPoinoter->StopMove();
}

void CookProgressBarBase::MoveToPercent(float percent, float duration, bool isSerious) {
  if (!RegularPoinoter) return;
  if (isSerious)
    RegularPoinoter->MoveToPercent(percent, duration);
  else
    RegularPoinoter->JustMoveToPercent(percent, duration);
}

// Block changes are handled once, when the grade differs from the one stored on the pointer, while
// the strip and the listeners are served on each report. This keeps the flash from restarting with
// every small movement inside a block.
void CookProgressBarBase::UpdatePointerGrade(ProgressBarPointer* pointer, float) {
  if (!pointer) return;
  int grade = NextGrade(_layout, pointer->Grade, pointer->GetPointerPlace());
  if (grade != pointer->Grade) {
    pointer->Grade = grade;
    BarBlockColor color = ScoringColor(_colorType, grade);
    // The pointer's colour has to change before UpdateColor, because a shape's GetScore may read
    // it from there.
    pointer->SetPointColor(color);
    // On the dial a yellow-green-red bar crosses its red zone in one second, whatever the player does.
    if (color == BarBlockColor::红 && _colorType == CookProgressBarColorType::黄绿红 &&
        GetObject().Name().find("横") != std::string::npos)
      pointer->SetRedMoveSpeed(1 - GetColorStartPercent(BarBlockColor::红));
    ShineColor(grade);
    UpdateColor();
  }
  UpdataUIBar();
  // Iterates over a copy, so a listener may call AddUpdateCallback for itself or others without
  // breaking the loop.
  auto listeners = _updateCallback;
  for (auto& [key, l] : listeners) l(pointer->CurrentPercent);
}

void CookProgressBarBase::UpdataUIBar() {
  if (auto* bar = UiBar(); bar && RegularPoinoter) bar->UpdateBar(RegularPoinoter->CurrentPercent);
}

void CookProgressBarBase::ShineColor(int index) {
  if (_colorBlockControl) _colorBlockControl->ShineColor(index);
}

void CookProgressBarBase::StopShineColor() {
  if (_colorBlockControl) _colorBlockControl->StopShineColor();
}

void CookProgressBarBase::UpdateUIBarColor() {
  if (auto* bar = UiBar()) bar->RecountScore(_currentColor);
}

// Gives the block's start as a fraction of the bar. If red starts at 0.8, UpdatePointerGrade
// passes the remaining 0.2 as the red speed, which is how the crossing comes to one second.
float CookProgressBarBase::GetColorStartPercent(BarBlockColor color) const {
  return _layout.colorStartWeights[size_t(ColorStartIndex(_colorType, color))];
}

// A start at 0.4 with a PointerTime of 10 gives 4 seconds; a speed-up or pause of the pointer is
// not counted.
float CookProgressBarBase::GetColorStartTime(BarBlockColor color) const {
  return GetColorStartPercent(color) * PointerTime;
}

void CookProgressBarBase::ScalePointer() {
  if (RegularPoinoter) RegularPoinoter->Scale();
}

void CookProgressBarBase::StopScalePointer() {
  if (RegularPoinoter) RegularPoinoter->StopScale();
}

// Asks the pointer's own colour, not _currentColor, which is derived from the score.
bool CookProgressBarBase::CheckDoneButtonCanCallback() const {
  return RegularPoinoter && RegularPoinoter->PointColor() == BarBlockColor::绿;
}

void CookProgressBarBase::PlayWaitToPointGreenVoice() {
  const char* key = KitchenGuide::ChefSex() == KitchenGuide::CharacterSex::女 ? AudioKeys::Voice::v01069
                                                                              : AudioKeys::Voice::v01048;
  // A line that is already playing is left alone, so repeated early presses do not start it over.
  if (!AudioPlayManager::IsPlayingHumanVoice(key)) AudioPlayManager::PlayHumanVoiceSound(key, true);
}

void CookProgressBarBase::OnDone() {
  if (_doneAccepted) return;
  if (KitchenGuide::IsNeedGuide() && !CheckDoneButtonCanCallback()) {
    // The first dish waits for green: the button stays usable.
    PlayWaitToPointGreenVoice();
    return;
  }
  // Set after the guide's refusal above, so a refused press leaves the bar open to a later one.
  // From here on the score cannot be delivered a second time.
  _doneAccepted = true;
  if (DoneButton) {
    DoneButton->SetUpCallback(nullptr);
    DoneButton->SetInteractable(false);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01011);
  // Stopped before the score is read, so the score matches the place where the player sees the
  // pointer halt.
  if (RegularPoinoter) RegularPoinoter->StopMove();
  DeliverScore(GetScore());
  if (KitchenGuide::IsNeedGuide() || KitchenGuide::IsGuideSecondDayFirstDish()) {
    KitchenGuide::StopWaitToOperate();
    CharacterSoundControl::StopHumanVoiceLoop();
  }
}

void CookProgressBarBase::DeliverScore(float score) {
  // A copy again: a listener may add another one while being called, and the new one is not told
  // this score.
  auto listeners = _doneCallback;
  for (auto& l : listeners) l(score);
}

void CookProgressBarBase::OnDownBtn(glm::vec2 position) {
  _downBtnMousePos = position;
  if (_downCallback) _downCallback();
}

void CookProgressBarBase::OnUpBtn(glm::vec2 position) {
  // Press at (100, 100) and release at (130, 130): the distance is about 42.4, under 45, so it
  // counts. A release at (130, 140) is 50 away and does not.
  if (glm::distance(position, _downBtnMousePos) < kDoneReleaseRadius) OnDone();
}

void CookProgressBarBase::Show() {
  if (auto* bar = UiBar()) bar->Show();
  GetObject().SetActive(true);
  // LateUpdate tests this flag, so Show and Hide also switch the facing and fitting on and off.
  IsShow = true;
}

void CookProgressBarBase::Hide() {
  if (auto* bar = UiBar()) bar->Hide();
  GetObject().SetActive(false);
  IsShow = false;
}

void CookProgressBarBase::SetPointHalfGreenCallback(std::function<void()> callback, bool isStop) {
  _pointHalfGreenCallback = std::move(callback);
  _isPointHalfGreenPointerStop = isStop;
}

void CookProgressBarBase::AddUpdateCallback(const void* key, std::function<void(float)> callback) {
  // The old entry goes first, even when the new callback is empty, so passing an empty one removes
  // the listener.
  std::erase_if(_updateCallback, [key](auto& e) { return e.first == key; });
  if (callback) _updateCallback.emplace_back(key, std::move(callback));
}

void CookProgressBarBase::SetDoneCallback(std::function<void(float)> callback) {
  if (callback) _doneCallback.push_back(std::move(callback));
}

void CookProgressBarBase::InitUIBar(float time) {
  if (auto* bar = UiBar()) bar->Init(time, _currentColor);
}

void CookProgressBarBase::UpdateFace() { SetFace(int(_currentColor)); }

void CookProgressBarBase::SetFace(int index) {
  // An index without a matching face keeps the sprite that is already there.
  if (!FaceImg || index < 0 || index >= int(Faces.size())) return;
  // The face keeps the size its template gives it: the bar's canvas units are far smaller than pixels.
  FaceImg->sprite = Faces[size_t(index)];
}

// Turns the score back into a colour, so a shape that scores two pointers gets one combined
// colour. IsPointGreen is set before the green callback, which may read it. Reaching green again
// while the button already pulses has no effect on the pulse.
void CookProgressBarBase::UpdateColor() {
  float s = GetScore();
  _currentColor = BarColorForScore(s);
  IsPointGreen = _currentColor == BarBlockColor::绿;
  if (IsPointGreen) {
    StartScaleButton();
    if (_pointGreenCallback) _pointGreenCallback();
  }
  UpdateUIBarColor();
  UpdateFace();
}

void CookProgressBarBase::HideDoneButton() {
  if (!DoneButton) return;
  // Being uninteractable also makes StartScaleButton refuse, so a hidden button is not set
  // pulsing.
  DoneButton->SetInteractable(false);
  if (auto* body = DoneButton->GetObject().Parent()) body->SetActive(false);
}

void CookProgressBarBase::ShowDoneButton() {
  if (!DoneButton) return;
  clay::Object* body = DoneButton->GetObject().Parent();
  if (!body) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01010);
  body->SetActive(true);
  // The full size is noted before the body is set to zero, as it is the target of the growth.
  glm::vec3 scale = body->GetTransform().LocalScale();
  body->GetTransform().SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(body->GetTransform(), scale, kButtonShow).SetOwner(this).OnComplete([this] {
    if (!DoneButton) return;
    // Enabled once the body is full size, so the pulse does not start while the growth is still
    // writing the same scale. A pulse asked for in the meantime was refused, hence the colour
    // check that follows.
    DoneButton->SetInteractable(true);
    if (_currentColor == BarBlockColor::红 || _currentColor == BarBlockColor::绿) StartScaleButton();
  });
}

void CookProgressBarBase::StartScaleButton() {
  if (!DoneButton || !DoneButton->IsInteractable() || _isBtnScaling) return;
  clay::Object* body = DoneButton->GetObject().Parent();
  if (!body) return;
  // The sequence is built once and kept by SetAutoKill(false), so a later start reuses it. One
  // pass takes 0.3 + 0.1 + 0.3 = 0.7 s and reads the same backwards, so the Yoyo loop shows no
  // jump.
  if (!_scaleBtnTween.IsActive()) {
    clay::Transform& t = body->GetTransform();
    _scaleBtnTween = clay::Sequence::Create(this);
    _scaleBtnTween.Append(clay::Tween::Scale(t, kPulseScale, kPulseHalf).SetEase(clay::Ease::Linear))
        .AppendInterval(kPulseHold)
        .Append(clay::Tween::Scale(t, 1, kPulseHalf).SetEase(clay::Ease::Linear));
    _scaleBtnTween.SetLoops(-1, clay::LoopType::Yoyo).SetAutoKill(false);
  }
  _scaleBtnTween.Play();
  _isBtnScaling = true;
}

void CookProgressBarBase::StopScaleButton() {
  if (!_isBtnScaling) return;
  _scaleBtnTween.Pause();
  // Returns the body to the scale it had when the pulse began, whatever point of the pulse was
  // reached.
  _scaleBtnTween.Rewind();
  _isBtnScaling = false;
}

void CookProgressBarBase::ResetBar() {
  if (auto* bar = UiBar()) bar->ResetBar();
  // With the reference cleared, UiBar gives null and later colour or movement updates pass the
  // strip by.
  _uiBar = nullptr;
}

}  // namespace Pantrovia::Cook
