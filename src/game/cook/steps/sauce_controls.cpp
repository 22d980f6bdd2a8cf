/*
 * Lets the player brush sauce onto pieces of food and turns the painted area into progress on the
 * bar. BrushControl carries the brush, keeps one paint mask for each food and reports which food
 * was hit; ApplySauceControl shows the masks through the sauce coats and measures how much is
 * painted. Brush->Init has to run before GetRenderTexture, because it creates the masks. Food i,
 * mask i and percentage i share one index throughout. A press and its drags paint, and a release
 * sends the brush back to its resting place.
 */
#include "game/cook/steps/sauce_controls.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
constexpr int kDragLayer = 4;

// Searches depth first, starting with the object itself, and returns the first exact match or
// null.
clay::Object* FindNamed(clay::Object& o, const std::string& name) {
  if (o.Name() == name) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (auto* found = FindNamed(o.Child(i), name)) return found;
  return nullptr;
}
}  // namespace

// ---- BrushControl ----

void BrushControl::Awake() {
  Utility::ChangeLayer(&GetObject(), BoardStepControl::kCookingLayer, true);
  if (_dragGestrue) {
    _dragGestrue->SetEventCamera(BoardStepControl::EventCamera());
    _dragGestrue->DragLayer = kDragLayer;
    _dragGestrue->SetIsChangeLayer(true);
    _dragGestrue->Edge = 50;
    _dragGestrue->SetDragObject(&GetTransform(), false);
    _dragGestrue->SetCallbacks({}, clay::Owned(this, [this](clay::PointerEventData&) { OnDrag(); }), {});
    _dragGestrue->AddCallback(clay::Owned(this, &BrushControl::OnDown), {},
                              clay::Owned(this, &BrushControl::OnUp));
    _dragGestrue->SetEnabled(false);
  }
  // The resting place is stored before the brush is lifted. Init lowers the brush to it, and every
  // release returns there.
  _oriPos = GetTransform().Position();
  GetTransform().SetPosition(_oriPos + glm::vec3(0, kRise, 0));
}

void BrushControl::OnDestroy() { _paintList.clear(); }

void BrushControl::Init(const std::string& targetName, int count, std::function<void(int)> hit) {
  _hitCallback = std::move(hit);
  clay::Camera* cam = BoardStepControl::EventCamera();
  auto stamp = BrushTex.empty() ? nullptr : clay::Resources::Load<clay::render::Texture>(BrushTex);
  // Old painters are dropped first, so a repeated call starts again with blank masks.
  _paintList.clear();
  for (int i = 0; i < count; ++i) {
    auto painter = std::make_unique<PaintManager>();
    // Each mask starts white, which hides the food's sauce coat; the brush paints it black, showing it.
    painter->Init(fmt::format("{}{}", targetName, i), stamp, {1, 1, 1, 1}, kMaskSize, cam);
    painter->SetBrushColor({0, 0, 0, 1});
    painter->SetBrushScale(BrushSize);
    // The index is captured by value, so each painter reports its own food.
    painter->SetPaintSuccessAction([this, i](PaintBase&) {
      if (_hitCallback) _hitCallback(i);
    });
    _paintList.push_back(std::move(painter));
  }
  // The plane is set from _oriPos and not from the present position, since the brush is still
  // raised here. It faces the camera and lies 0.15 nearer to it than the resting place.
  if (_dragGestrue && cam) {
    glm::vec3 forward = cam->GetTransform().Forward();
    _dragGestrue->SetPlane({forward, _oriPos - forward * 0.15f});
  }
  clay::Tween::Move(GetTransform(), _oriPos, kMoveSeconds).SetOwner(this).OnComplete([this] {
    _isReady = true;
    _isNeedShowHint = true;
    // SetWorkable may have been called during the descent, when it could only store the wish; it
    // is applied now that the brush is down.
    if (_dragGestrue) _dragGestrue->SetEnabled(_isWorkable);
    if (_shakeHint) {
      _shakeHint->Strength = 30;
      _shakeHint->Duration = 0.5f;
      _shakeHint->SetTween(true);
    }
    StartShake();
  });
}

void BrushControl::SetCallbacks(std::function<void(clay::PointerEventData&)> down,
                                std::function<void(clay::PointerEventData&)> up) {
  _downCallback = std::move(down);
  _upCallback = std::move(up);
}

std::shared_ptr<clay::render::RenderTexture> BrushControl::GetRenderTexture(int index) const {
  return index >= 0 && index < int(_paintList.size()) ? _paintList[size_t(index)]->GetRenderTexture()
                                                      : nullptr;
}

void BrushControl::SetWorkable(bool isWork) {
  _isWorkable = isWork;
  // The wish is stored in any case, but the drag opens only if the brush has landed and is not
  // being held.
  if (_dragGestrue) _dragGestrue->SetEnabled(isWork && _isReady && !_isHeld);
}

void BrushControl::StartShake() {
  if (!_isNeedShowHint || !_shakeHint || _isHeld) return;
  _shakeHint->StartShakeLoop({});
  _isShaking = true;
  if (BrushEffectObj) BrushEffectObj->SetActive(false);
}

void BrushControl::StopShake() {
  if (_shakeHint) _shakeHint->StopShakeLoop();
  _isShaking = false;
  if (BrushEffectObj) BrushEffectObj->SetActive(true);
}

void BrushControl::StopHint() {
  _isNeedShowHint = false;
  StopShake();
}

// The brush must be marked as held before anything else, because OnDrag, OnUp and StartShake all
// test it. From index 1 the press plays CTXS16006 and moves on to 2; from any other value it plays
// CTXS16005 and moves to 1.
void BrushControl::OnDown(clay::PointerEventData& e) {
  _isHeld = true;
  ++_strokes;
  StopShake();
  if (_downCallback) _downCallback(e);
  // One brush sound a press, the two in turn.
  AudioPlayManager::PlayEffectSound(CurrentSoundIndex == 1 ? AudioKeys::Effect::CTXS16006
                                                           : AudioKeys::Effect::CTXS16005);
  CurrentSoundIndex = CurrentSoundIndex == 1 ? 2 : 1;
}

void BrushControl::OnDrag() {
  if (!_isHeld || !BrushPoint) return;
  clay::Camera* cam = BoardStepControl::EventCamera();
  if (!cam) return;
  // The brush tip is projected to the screen, so paint lands under the bristles and not under the
  // finger. Every painter is given the same point, and the success actions set in Init tell which
  // food was met.
  glm::vec2 at(cam->WorldToScreenPoint(BrushPoint->Position()));
  for (auto& painter : _paintList) painter->Painting(at);
}

void BrushControl::OnUp(clay::PointerEventData& e) {
  // A release without a press before it is ignored. The drag is closed for the flight home and
  // then takes the latest _isWorkable, so a suspension that comes during the flight still holds on
  // arrival.
  if (!_isHeld) return;
  _isHeld = false;
  if (_dragGestrue) _dragGestrue->SetEnabled(false);
  clay::Tween::Move(GetTransform(), _oriPos, kMoveSeconds).SetOwner(this).OnComplete([this] {
    if (_dragGestrue) _dragGestrue->SetEnabled(_isWorkable);
    StartShake();
  });
  if (_upCallback) _upCallback(e);
}

// ---- ApplySauceControl ----

void ApplySauceControl::Start() {
  if (!Brush) return;
  int count = int(ApplyFoodList.size());
  Brush->Init(TargetName, count, clay::Owned(this, [this](int i) { OnHitTarget(i); }));
  Brush->SetCallbacks(clay::Owned(this, [this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                      clay::Owned(this, [this](clay::PointerEventData& e) { OnBaseUp(&e); }));
  for (int i = 0; i < count; ++i) {
    // Both lists grow before the search for a coat can skip the rest of the loop, so their indices
    // keep matching the foods even when one has no coat.
    _foodApplyRTList.push_back(Brush->GetRenderTexture(i));
    _foodPercentList.push_back(0);
    // The food's sauce coat, its own material, shows where its mask has been painted.
    clay::Object* coat = ApplyFoodList[size_t(i)] ? FindNamed(ApplyFoodList[size_t(i)]->GetObject(),
                                                              fmt::format("{}{}", TargetName, i))
                                                  : nullptr;
    auto* r = coat ? coat->GetComponent<clay::MeshRenderer>() : nullptr;
    if (!r) continue;
    // Each coat gets its own copy of the material. On a shared one, every food would show the mask
    // that was set last.
    auto own = std::make_shared<clay::render::Material>(r->GetMaterial(0));
    own->SetTexture("_MaskTex", _foodApplyRTList.back());
    r->SetSharedMaterial(own, 0);
    _coats.push_back(own);
  }
}

void ApplySauceControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (auto* bar = Bar()) {
    bar->SetStartColorCallback(Gate([this](BarBlockColor c) { OnPointerColor(c); }));
  }
  StartProgress();
  PauseProgress();
  _isFoodReady = true;
}

void ApplySauceControl::OnHitTarget(int index) {
  if (_isDone || IsEnded()) return;
  // When the brush moves to another food, the one just left is measured first, while
  // _currentHitFoodIndex still names it; otherwise its last strokes would be missed.
  if (index != _currentHitFoodIndex) CountPercent();
  _time += clay::Clock::DeltaTime();
  _currentHitFoodIndex = index;
  // Reading a whole mask back is slow, so it is done only after enough brushing time has gathered.
  // With an interval of 0.2 and frames of 0.05 seconds that is about every fourth hit.
  if (_time >= UpdateInterval) CountPercent();
}

void ApplySauceControl::CountPercent() {
  _time = 0;
  if (_currentHitFoodIndex < 0 || _currentHitFoodIndex >= int(_foodApplyRTList.size())) return;
  auto& rt = _foodApplyRTList[size_t(_currentHitFoodIndex)];
  if (!rt) return;
  std::vector<uint8_t> pixels = rt->ReadPixels();
  // A pixel takes four bytes and only the first is compared. With TargetAlpha 0.5 the limit is
  // 127, so a value of 127 counts as painted and 128 does not.
  size_t n = pixels.size() / 4, painted = 0;
  // Painted pixels are dark: the mask starts white.
  auto limit = uint8_t(std::clamp(1 - TargetAlpha, 0.f, 1.f) * 255);
  for (size_t i = 0; i < n; ++i)
    if (pixels[i * 4] <= limit) ++painted;
  _foodPercentList[size_t(_currentHitFoodIndex)] = n ? float(painted) / float(n) : 0.f;
  float sum = 0;
  for (float p : _foodPercentList) sum += p;
  // The shares of all foods are added and held against TargetPercent: 0.5 and 0.25 with a target
  // of 1.5 give 0.75 / 1.5 = 0.5. The small lower bound prevents division by zero, and the result
  // is capped at 1.
  float total = std::min(sum / std::max(TargetPercent, 1e-3f), 1.f);
  // Progress only rises; an equal or lower reading leaves the bar alone.
  if (total <= _totalPercent) return;
  _totalPercent = total;
  if (auto* bar = Bar()) bar->MoveToPercent(total, 0.1f, true);
  if (total >= 1) _isFinished = true;
}

void ApplySauceControl::OnPointerColor(BarBlockColor color) {
  if (color != BarBlockColor::绿) return;
  // Once the pointer reaches green the player has understood the gesture, so the flag also stops
  // GoOn, GetFocus and ShowIdleHint from prompting again.
  _isStepPointGreen = true;
  if (Brush) Brush->StopHint();
}

bool ApplySauceControl::ShowIdleHint() {
  if (!Brush || !Brush->IsReady() || _isStepPointGreen || !_isFocused || ApplyFoodList.empty() ||
      !ApplyFoodList.front())
    return false;
  ShowDragHintAt(Brush->GetTransform().Position(), ApplyFoodList.front()->Position());
  return true;
}

void ApplySauceControl::Suspend() {
  CookStepControlBase::Suspend();
  if (Brush) {
    // Closing the drag and stopping the wiggle are separate steps, because SetWorkable does not
    // touch the shake.
    Brush->SetWorkable(false);
    Brush->StopShake();
  }
}

void ApplySauceControl::GoOn() {
  CookStepControlBase::GoOn();
  if (!Brush) return;
  Brush->SetWorkable(true);
  if (!_isStepPointGreen) Brush->StartShake();
}

void ApplySauceControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (Brush && !_isStepPointGreen) Brush->StartShake();
}

void ApplySauceControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  if (Brush) Brush->StopShake();
}

}  // namespace Pantrovia::Cook
