/*
 * Moves one step icon through its states by switching its backgrounds, mask, button and animations
 * together. SetCookStep fills in the pictures, SetReadyToCook and SetCannotCook open the button,
 * and SetCooking, SetFireHint and FreeFromFire carry the step through its cooking. SetDone and
 * SetDoneDish close the button again. While it cooks, the progress strip reports back through
 * OnChangeBar, which swaps the strip and the cook-type icon. The fire warning, the single shake
 * and the lesson's loop share the one tween handle _shake, so each stops or respects what is
 * already running.
 */
#include "game/cook/orders/cook_step_item.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "game/cook/dish/face_tool.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kShakeStrength = 10, kShakeDuration = 0.3f;
constexpr float kTickFrom = 2, kPop = 0.3f, kBubbleDelay = 0.2f;
constexpr float kDoneBgShift = 15;
// Meatballs are drawn small in their picture.
constexpr float kMeatballScale = 1.4f;
}  // namespace

void CookStepItem::SetActive(const clay::Ref<clay::Object>& o, bool active) {
  // The item's parts are optional, and one that is not set is passed over.
  if (o) o->SetActive(active);
}

void CookStepItem::Init() {
  // _wired keeps a second Init from adding a second handler, with which one tap would reach the
  // callback twice.
  if (_clickBtn && !_wired) {
    _clickBtn->onClick.Add(clay::Owned(this, [this] { OnClick(); }));
    _wired = true;
  }
  SetClickable(false);
}

void CookStepItem::SetCookStep(std::shared_ptr<const Pantrovia::Cook::CookStep> step) {
  _cookStep = std::move(step);
  if (!_cookStep) return;
  if (IngredientImg) {
    if (_cookStep->StepName.find("烤丸子") != std::string::npos)
      IngredientImg->GetTransform().SetLocalScale(glm::vec3(kMeatballScale));
    // The first ingredient stands for the whole list. With an empty list or a null first entry the
    // sprite already on the image stays.
    if (!_cookStep->IngredientList.empty() && _cookStep->IngredientList.front()) {
      IngredientImg->sprite = _cookStep->IngredientList.front();
    }
    // A picture the step does not have is no white square.
    IngredientImg->SetEnabled(IngredientImg->sprite != nullptr);
  }
  if (CookTypeImg) {
    CookTypeImg->sprite = CookTypeTool::GetCookTpyeSprite(_cookStep->StepCookType);
    CookTypeImg->SetEnabled(CookTypeImg->sprite != nullptr);
  }
}

void CookStepItem::SetCannotCook() {
  // A finished step is not thrown back to waiting when the line refreshes its items.
  if (ItemState == CookStepItemState::制作完成) return;
  Shakable = false;
  SetActive(CannotCookBg, true);
  SetActive(ReadyToCookBg, false);
  SetActive(CookType, false);
  SetActive(Mask, true);
  if (IngredientImg) IngredientImg->GetObject().SetActive(true);
  ItemState = CookStepItemState::不可制作;
  SetClickable(true);  // taps are then ignored by OnClick
}

void CookStepItem::SetReadyToCook(bool isRedo) {
  // A step that is cooking keeps its state. One under fire warning goes back to ready just for a
  // redo, and its bubble, background and shaking have to go first, as nothing below removes them.
  if (ItemState == CookStepItemState::制作中) return;
  if (ItemState == CookStepItemState::着火提示) {
    if (!isRedo) return;
    if (FireHintBubble) FireHintBubble->GetObject().SetActive(false);
    SetActive(FireHintBg, false);
    StopShake();
  }
  SetActive(Mask, false);
  SetActive(ReadyToCookBg, true);
  SetActive(CannotCookBg, false);
  if (IngredientImg) IngredientImg->GetObject().SetActive(true);
  ItemState = CookStepItemState::待制作;
  SetClickable(true);
  SetActive(CookType, true);
  Shakable = true;
}

void CookStepItem::SetLit(bool lit) { SetActive(Glow, lit); }

void CookStepItem::SetCooking() {
  SetLit(false);
  SetActive(FireHintBg, false);
  if (FireHintBubble) FireHintBubble->GetObject().SetActive(false);
  SetActive(ReadyToCookBg, true);
  ItemState = CookStepItemState::制作中;
  if (StateBar) {
    StateBar->SetBarShowStateCallback(clay::Owned(this, [this](bool isShow) { OnChangeBar(isShow); }));
  }
}

void CookStepItem::OnChangeBar(bool isShow) {
  // The cook-type icon is hidden while the strip shows and comes back when it hides. Shakable
  // follows just during cooking, so a strip that hides in another state does not make the item
  // shakable.
  SetActive(CookType, !isShow);
  IsShowingBar = isShow;
  if (ItemState == CookStepItemState::制作中) Shakable = !isShow;
}

void CookStepItem::SetFireHint() {
  ItemState = CookStepItemState::着火提示;
  SetActive(ReadyToCookBg, true);
  SetActive(FireHintBg, true);
  if (FireHintBubble) FireHintBubble->GetObject().SetActive(true);
  // The old shake has to end before _shake is overwritten, or it would run on with no handle to
  // stop it.
  StopShake();
  _shake = clay::Tween::ShakeRotation(GetTransform(), kShakeDuration, {0, 0, kShakeStrength}).SetLoops(-1);
  Shakable = false;
}

void CookStepItem::FreeFromFire() {
  SetActive(FireHintBg, false);
  if (FireHintBubble) FireHintBubble->GetObject().SetActive(false);
  // SetCooking leaves Shakable as the warning set it, so it stays false until the strip next hides
  // or the step becomes ready again.
  SetCooking();
  StopShake();
}

void CookStepItem::SetDone(float score, bool isShowOnDoneBg) {
  StopShake();
  SetLit(false);
  // Hide calls straight back into OnChangeBar(false), which shows the cook-type icon and, while
  // the state is still 制作中, sets Shakable. The end of this method undoes both, so those lines have
  // to stay after this call.
  if (StateBar) StateBar->Hide();
  SetActive(FireHintBg, false);
  if (FireHintBubble) FireHintBubble->GetObject().SetActive(false);
  ItemState = CookStepItemState::制作完成;
  if (isShowOnDoneBg) {
    // The shift is added to where the parts stand now: x = 10 becomes 25, and a second call would
    // make it 40.
    for (auto* t : {CheckMark.Get(), FaceBubble.Get()})
      if (t) t->SetLocalPosition(t->LocalPosition() + glm::vec3(kDoneBgShift, 0, 0));
  } else {
    SetActive(Mask, true);
  }
  // This indexes the three sounds below, so it has to be 0, 1 or 2.
  int face = ScoreFaceLevel(score);
  static const char* const kFaceSounds[3] = {AudioKeys::Effect::CTXS13008, AudioKeys::Effect::CTXS13009,
                                             AudioKeys::Effect::CTXS13010};
  if (FaceImg) {
    // A face picture that fails to load costs just the picture; the tick, the sound and the
    // closing of the button still follow.
    try {
      FaceImg->sprite = FaceTool::GetFaceSprite(face);
    } catch (const std::exception& e) {
      clay::LogError("{}", e.what());
    }
  }
  if (CheckMark) {
    CheckMark->GetObject().SetActive(true);
    CheckMark->SetLocalScale(glm::vec3(kTickFrom));
    clay::Tween::Scale(*CheckMark, 1, kPop).SetEase(clay::Ease::OutBack);
  }
  if (FaceBubble) {
    FaceBubble->GetObject().SetActive(true);
    FaceBubble->SetLocalScale(glm::vec3(0));
    // The tick shrinks from double size at once, while the bubble waits 0.2 s and brings the sound
    // with it. The lambda copies face because it runs after this method has returned.
    clay::Tween::Scale(*FaceBubble, 1, kPop)
        .SetDelay(kBubbleDelay)
        .SetEase(clay::Ease::OutBack)
        .OnStart([face] { AudioPlayManager::PlayEffectSound(kFaceSounds[face]); });
  } else {
    AudioPlayManager::PlayEffectSound(kFaceSounds[face]);
  }
  SetClickable(false);
  Shakable = false;
  SetActive(CookType, false);
}

void CookStepItem::SetDoneDish(std::shared_ptr<const clay::Sprite> dishSprite) {
  if (DishImg && dishSprite) DishImg->sprite = std::move(dishSprite);
  SetActive(CookType, false);
  if (IngredientImg) IngredientImg->GetObject().SetActive(false);
  SetActive(FinishDishPanel, true);
  ItemState = CookStepItemState::完成菜品;
  SetClickable(false);
}

void CookStepItem::StopShake() {
  if (_shake.IsActive()) _shake.Kill(true);
  _shake = {};
}

void CookStepItem::Shake() {
  // A running shake is left alone, so a single shake cannot replace an endless one.
  if (_shake.IsActive()) return;
  _shake = clay::Tween::ShakeRotation(GetTransform(), kShakeDuration, {0, 0, kShakeStrength});
}

void CookStepItem::ShakeLoop() {
  StopShake();
  _shake = clay::Tween::ShakeRotation(GetTransform(), kShakeDuration, {0, 0, kShakeStrength});
  _shake.SetLoops(-1);
  // This tells the lesson's loop from the fire warning's, which loops on the same handle but has
  // to survive a tap.
  _isShakeLoop = true;
}

void CookStepItem::StopShakeLoop() {
  StopShake();
  _isShakeLoop = false;
}

void CookStepItem::SetClickable(bool isClickable) {
  if (_clickBtn) _clickBtn->SetInteractable(isClickable);
}

void CookStepItem::OnClick() {
  if (ItemState != CookStepItemState::待制作 && ItemState != CookStepItemState::制作中 &&
      ItemState != CookStepItemState::着火提示)
    return;
  if (_isShakeLoop) {
    StopShakeLoop();
    // A step shaken by a lesson was the one the tutorial's hole pointed at.
    if (GuideManager::Current()) GuideManager::HideMask();
  }
  if (_clickCallback) _clickCallback(this);
}

}  // namespace Pantrovia::Cook
