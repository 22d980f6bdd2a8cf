/*
 * Runs a dish cooked by an assistant, from the choice buttons to the tap that collects the food.
 * The panel's Init finds or loads a model for the wanted type, sets it cooking and starts the bar,
 * but the bar's end finishes nothing: the caller must call the panel's FinishCook with the dish.
 * That hands the dish to the model, whose done callback comes back to OnDone, and only then does
 * the panel take a tap. The uses-left counter and the two-way choice stand apart and share no
 * state with the rest.
 */
#include "game/cook/orders/assistants.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
constexpr int kFilmedLayer = 15;
constexpr int kPictureSize = 512;
constexpr float kButtonSeconds = 0.3f;
constexpr float kAttentionEvery = 3;
// Coroutines are started and stopped by these names, so both calls must use the same one.
constexpr const char* kButtonShake = "ShakeButtons";
constexpr const char* kAttention = "AttentionLoop";

// Gives null for a type not listed, and Init then plays no sound.
const char* AssistantSound(AssistantType type) {
  using namespace AudioKeys::Effect;
  switch (type) {
    case AssistantType::铁板助手:
      return CTXS20105;
    case AssistantType::烤箱助手:
      return CTXS20103;
    case AssistantType::全能助手:
      return CTXS20104;
    case AssistantType::油炸助手:
      return CTXS20106;
    case AssistantType::煮助手:
      return CTXS20107;
  }
  return nullptr;
}
}  // namespace

// ---- the model ----

void AssitantAnimControl::OnEnable() {
  // Back in view, the model takes up where it was.
  if (_state == 2 && AssistantAnim) AssistantAnim->SetTrigger("Finish");
  // In state 0 neither branch runs, so an idle model that is switched on triggers nothing.
  if (_state == 1) {
    if (AssistantAnim) AssistantAnim->SetTrigger("Play");
    if (ToolAnim) ToolAnim->SetTrigger("Play");
  }
}

// The object is switched on before _state becomes 1, so an OnEnable run by that switch on an idle
// model still finds 0 and does not trigger Play a second time.
void AssitantAnimControl::StartCook() {
  GetObject().SetActive(true);
  if (ToolAnim) ToolAnim->GetObject().SetActive(true);
  _state = 1;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13046);
  if (AssistantAnim) AssistantAnim->SetTrigger("Play");
  if (ToolAnim) ToolAnim->SetTrigger("Play");
}

// A null dish is allowed: the finish animation and the callback still run. The callback comes
// last, so whoever listens finds the dish already in place.
void AssitantAnimControl::FinishCook(clay::Object* dish) {
  _state = 2;
  _doneDish = dish;
  if (dish) Utility::ChangeLayer(dish, kFilmedLayer, false);
  if (ToolAnim) ToolAnim->GetObject().SetActive(false);
  if (AssistantAnim) AssistantAnim->SetTrigger("Finish");
  if (dish && DishParent) {
    // The dish drops its old pose and takes DishParent's, whatever place, turn or size it had
    // before.
    dish->SetParent(&DishParent->GetObject(), false);
    dish->GetTransform().SetLocalPosition({0, 0, 0});
    dish->GetTransform().SetLocalEulerAngles({0, 0, 0});
    dish->GetTransform().SetLocalScale(glm::vec3(1));
  }
  if (_doneCallback) _doneCallback();
}

// State 0 keeps a later OnEnable from replaying the finish. The dish is not moved, so it stays
// under DishParent until the caller takes it, and a second call gives null.
clay::Object* AssitantAnimControl::Done() {
  GetObject().SetActive(false);
  _state = 0;
  clay::Object* dish = _doneDish.Get();
  _doneDish = nullptr;
  return dish;
}

// ---- the choice ----

void ChooseAssistantControl::Awake() {
  // A press halts the shaking and a release starts it again, which is why the click handlers stop
  // it once more.
  for (auto* button : {CookByAssistantBtn.Get(), CookBySelfBtn.Get()}) {
    if (!button) continue;
    button->SetDownCallback(clay::Owned(this, [this] { StopShakeLoop(); }));
    button->SetUpCallback(clay::Owned(this, [this] { StartShakeLoop(); }));
  }
  if (CookByAssistantBtn) CookByAssistantBtn->onClick.Add(clay::Owned(this, [this] { OnAssistant(); }));
  if (CookBySelfBtn) CookBySelfBtn->onClick.Add(clay::Owned(this, [this] { OnSelf(); }));
}

void ChooseAssistantControl::Start() {
  _shakeList.clear();
  for (auto* button : {CookBySelfBtn.Get(), CookByAssistantBtn.Get()})
    if (button) {
      // The buttons start at nothing, and ShowButtons grows them to full size.
      button->GetTransform().SetLocalScale(glm::vec3(0));
      _shakeList.emplace_back(&button->GetTransform());
    }
}

void ChooseAssistantControl::Init(int level, int, AssistantType type) {
  // Type value 1 takes picture 0. Value 0 would give -1, which wraps to a huge size_t, fails the
  // size check and leaves the picture as it was.
  size_t index = size_t(int(type) - 1);
  if (AssistantImg && index < AssistantList.size() && AssistantList[index]) {
    AssistantImg->sprite = AssistantList[index];
    AssistantImg->SetNativeSize();
  }
  if (FreeObj) FreeObj->SetActive(true);
  clay::LogInfo("助手: level {} offers {}", level, int(type));
}

void ChooseAssistantControl::ShowButtons(float delay) {
  CollectingManager::SendEvent(EventCollectType::助手做菜按钮_展示);
  for (auto* button : {CookByAssistantBtn.Get(), CookBySelfBtn.Get()})
    if (button) button->interactable = false;
  if (CookByAssistantBtn)
    clay::Tween::Scale(CookByAssistantBtn->GetTransform(), 1.f, kButtonSeconds)
        .SetDelay(delay)
        .SetOwner(this);
  // Both buttons grow over the same time, so this one's completion unlocks the two together: with
  // a delay of 0.5 they take taps after 0.8 seconds.
  if (CookBySelfBtn)
    clay::Tween::Scale(CookBySelfBtn->GetTransform(), 1.f, kButtonSeconds)
        .SetDelay(delay)
        .SetOwner(this)
        .OnComplete(clay::Owned(this, [this] {
          StartShakeLoop();
          for (auto* button : {CookByAssistantBtn.Get(), CookBySelfBtn.Get()})
            if (button) button->interactable = true;
        }));
}

void ChooseAssistantControl::HideButtons() {
  for (auto* button : {CookByAssistantBtn.Get(), CookBySelfBtn.Get()})
    if (button) clay::Tween::Scale(button->GetTransform(), 0.f, kButtonSeconds).SetOwner(this);
}

void ChooseAssistantControl::StartShakeLoop() {
  ++_loops;
  StartCoroutine(ShakeButtons(), kButtonShake);
}

void ChooseAssistantControl::StopShakeLoop() {
  StopCoroutine(kButtonShake);
  // One stop clears the count however many starts came before it.
  _loops = 0;
  // Completing rather than killing a running pulse leaves the button at its end scale of 1, not at
  // some size in between.
  for (auto& t : _shakeList)
    if (t) clay::Tweens::Complete(t.Get());
}

clay::Routine ChooseAssistantControl::ShakeButtons() {
  co_await clay::Seconds(0.8f);
  while (true) {
    for (auto& t : _shakeList) {
      if (!t) continue;
      auto seq = clay::Sequence::Create(this);
      seq.Append(clay::Tween::Scale(*t, 1.03f, 0.3f).SetEase(clay::Ease::Linear));
      seq.Append(clay::Tween::Scale(*t, 1.f, 0.3f).SetEase(clay::Ease::Linear));
      // The target is what lets StopShakeLoop find this sequence through the button's transform.
      seq.SetTarget(t.Get());
    }
    // The first wait covers the two 0.3 second halves of the pulse, the second is the rest between
    // pulses. Pulses thus begin at about 0.8, 3.4 and 6 seconds.
    co_await clay::Seconds(0.6f);
    co_await clay::Seconds(2);
  }
}

void ChooseAssistantControl::OnAssistant() {
  CollectingManager::SendEvent(EventCollectType::助手做菜按钮_点击);
  // Stopped before the callback, so that no pulse pulls against a callback that scales the buttons
  // away.
  StopShakeLoop();
  if (_chooseAssistantCallback) _chooseAssistantCallback();
}

void ChooseAssistantControl::OnSelf() {
  CollectingManager::SendEvent(EventCollectType::有助手做菜按钮时自己做菜按钮_点击);
  StopShakeLoop();
  if (_cookBySelfCallback) _cookBySelfCallback();
}

// ---- the panel ----

void AssistantCookControl::OnDestroy() {
  // The tween's getter reads BarRange through this panel, so it must not outlive it.
  _barTween.Kill();
  ReleaseRenderTexture();
  if (_stage) clay::Object::Destroy(_stage.Get());
}

void AssistantCookControl::ReleaseRenderTexture() {
  // Camera and picture let go of the texture before the panel drops its own hold. With the pointer
  // null, the next Init makes a new one.
  if (AssistantCamera) AssistantCamera->targetTexture = nullptr;
  if (RawImg) RawImg->texture = nullptr;
  _renderTexture = nullptr;
}

// May be called again for another dish: flags, button and bar are reset, while the detached stage,
// the texture and the models already loaded are used again.
void AssistantCookControl::Init(AssistantType type, std::shared_ptr<const clay::Sprite> dish, float duration,
                                std::function<void()> clickCallback) {
  _clickBtn = GetComponent<CommonUIButtonBase>();
  _shakeHint = GetComponent<ShakeHint>();
  if (_clickBtn) {
    // Without this a second Init would add a second handler, and one tap would collect twice.
    _clickBtn->onClick.Clear();
    _clickBtn->onClick.Add(clay::Owned(this, [this] { OnClick(); }));
    _clickBtn->interactable = false;
  }
  if (DishImg && dish) {
    DishImg->sprite = dish;
    DishImg->SetNativeSize();
  }
  _cookDuration = duration;
  _clickCallback = std::move(clickCallback);
  _isAssistantDoneCook = false;
  _isShaked = false;
  if (DoneEffect) DoneEffect->SetActive(false);
  if (ProgressBar) ProgressBar->SetActive(true);
  // The stage is authored beside the panel; a canvas draws the models below it as part of itself, so the
  // stage stands on its own in the scene (and goes with the panel).
  if (!_stage && AssistantParent)
    if (clay::Object* stage = AssistantParent->GetObject().Parent(); stage && clay::Canvas::Of(*stage)) {
      stage->SetParent(nullptr, true);
      _stage = stage;
    }
  if (!_renderTexture && AssistantCamera && RawImg && clay::Graphics::Attached()) {
    _renderTexture = clay::render::RenderTexture::Create(kPictureSize, kPictureSize, true);
    AssistantCamera->targetTexture = _renderTexture;
    AssistantCamera->shownOnly = true;
    RawImg->texture = _renderTexture;
  }
  // Models are kept by type, so a type is loaded only the first time it is asked for.
  _assistantAnimControl = nullptr;
  for (auto& a : _assistantList)
    if (a && a->Type == type) _assistantAnimControl = a;
  if (!_assistantAnimControl) {
    auto tmpl = ResourcesLoader::LoadAssistant(type);
    clay::Object* o =
        tmpl ? clay::Object::Instantiate(*tmpl, AssistantParent ? &AssistantParent->GetObject() : nullptr)
             : nullptr;
    auto* model = o ? o->GetComponent<AssitantAnimControl>() : nullptr;
    // With no model the panel carries on: the bar fills and FinishCook still opens it to a tap,
    // but no model calls OnDone.
    if (!model) {
      clay::LogError("助手: no assistant template for type {}", int(type));
    } else {
      Utility::ChangeLayer(o, kFilmedLayer, true);
      _assistantList.emplace_back(model);
      _assistantAnimControl = model;
    }
  }
  // The tween starts from the bar's current width, so a bar left full by the last dish must be
  // emptied first.
  if (GreenBar) GreenBar->SetSizeDelta({BarRange.x, GreenBar->SizeDelta().y});
  if (_assistantAnimControl) {
    _assistantAnimControl->SetDoneCallback(clay::Owned(this, [this] { OnDone(); }));
    _assistantAnimControl->StartCook();
  }
  if (const char* sound = AssistantSound(type)) AudioPlayManager::PlayEffectSound(sound);
  if (GreenBar) {
    clay::Ref<clay::RectTransform> bar(GreenBar.Get());
    float height = GreenBar->SizeDelta().y;
    // The width grows evenly: with the range 0 to 517 and a duration of 10 seconds it is 258.5
    // after 5. The bar is checked on each step because it may be gone before the tween ends.
    _barTween = clay::Tween::To<float>(
                    this, [bar, this] { return bar ? bar->SizeDelta().x : BarRange.x; },
                    [bar, height](float w) {
                      if (bar) bar->SetSizeDelta({w, height});
                    },
                    BarRange.y, duration)
                    .SetEase(clay::Ease::Linear);
  }
}

void AssistantCookControl::FinishCook(clay::Object* dish) {
  if (ProgressBar) ProgressBar->SetActive(false);
  DishObj = dish;
  // The model calls back within this call, so OnDone has set the done flag and shown the effect
  // before the button opens.
  if (_assistantAnimControl) _assistantAnimControl->FinishCook(dish);
  if (_clickBtn) _clickBtn->interactable = true;
  if (_shakeHint) {
    _shakeHint->Strength = 5;
    _shakeHint->SetTween(false);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13045);
  // Ends a loop still running from an earlier finish, so that two never shake the panel at once.
  StopCoroutine(kAttention);
  StartCoroutine(AttentionLoop(), kAttention);
}

clay::Routine AssistantCookControl::AttentionLoop() {
  while (true) {
    co_await clay::Seconds(kAttentionEvery);
    if (_shakeHint) _shakeHint->ShakeOneTime();
    // Tells OnClick whether the child needed a reminder: a tap 2 seconds after the finish reports
    // "0", one after 4 seconds reports "1".
    _isShaked = true;
  }
}

void AssistantCookControl::OnDone() {
  _isAssistantDoneCook = true;
  if (DoneEffect) DoneEffect->SetActive(true);
}

void AssistantCookControl::OnClick() {
  CollectingManager::SendEvent(EventCollectType::助手制作完成框_点击, _isShaked ? "1" : "0");
  StopCoroutine(kAttention);
  if (_shakeHint) _shakeHint->StopShake();
  // Locked before the callback, so that a second tap cannot collect the same dish.
  if (_clickBtn) _clickBtn->interactable = false;
  if (_clickCallback) _clickCallback();
}

// ---- the uses-left counter ----

void AssistantTimeCounter::Reset(int total) {
  _totalTime = total;
  _leftTime = total;
  RefreshCircle();
}

void AssistantTimeCounter::UseOnce() {
  --_leftTime;
  RefreshCircle();
  if (_leftTime <= 0 && _timeOutCallback) _timeOutCallback();
}

void AssistantTimeCounter::RefreshCircle() {
  if (NumberText) NumberText->text = std::to_string(_leftTime);
  // A total of nought or less has no share to show: both rings empty.
  float share = _totalTime > 0 ? std::clamp(float(_leftTime) / float(_totalTime), 0.f, 1.f) : 0.f;
  // Only one ring shows at a time. With a total of 5, 4 left fills the green one to 0.8 and 3 left
  // fills the red one to 0.6; a total of 3 or less is red from the start.
  bool green = _leftTime > 3;
  if (_greenCircle) _greenCircle->fillAmount = green ? share : 0.f;
  if (_redCircle) _redCircle->fillAmount = green ? 0.f : share;
}

// ---- the two-way choice ----

void ChooseCookWayControl::Start() {
  // The callback is looked up at the tap, so SetCallback may come before or after Start, and a
  // later one replaces it.
  auto self_ = clay::Owned(this, [this] {
    if (_selfCallback) _selfCallback();
  });
  auto assistant = clay::Owned(this, [this] {
    if (_assistantCallback) _assistantCallback();
  });
  for (auto* button : {CookBySelfBtn.Get(), CookBySelfHead.Get()})
    if (button) button->onClick.Add(self_);
  for (auto* button : {CookByAssistantBtn.Get(), CookByAssistantHead.Get()})
    if (button) button->onClick.Add(assistant);
}

}  // namespace Pantrovia::Cook
