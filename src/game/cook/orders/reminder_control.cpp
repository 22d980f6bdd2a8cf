/*
 * Shows a small window in which a person, filmed live, slides in, speaks and slides out again.
 * Either Show borrows the person from the scene, puts him under ReminderPoint in front of
 * RemindCamera and chains slide, voice and slide back through tween callbacks. Hide is the one way
 * back from any stage: it stops the tweens, restores the window and returns the person to the
 * place noted by NoteReminderAndSet.
 */
#include "game/cook/orders/reminder_control.h"

#include <glm/gtx/string_cast.hpp>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
constexpr int kPictureSize = 300;
// The slide back waits 0.3 s and takes 0.3 s, so the window is gone 0.6 s after the voice ends.
constexpr float kSlideSeconds = 0.3f, kSlideBackDelay = 0.3f;
constexpr glm::vec2 kChallengeWindow{150, 135};

// The waiter's happy talk is a switch of his state machine.
constexpr const char* kHappyTalk = "开心说话";
void SetHappyTalk(clay::Animator* anim, bool on) {
  if (anim && anim->HasParameter(kHappyTalk)) anim->SetBool(kHappyTalk, on);
}

Pantrovia::RestaurantType KitchenType() {
  auto* kitchen = CookManager::Current();
  return kitchen ? kitchen->RestaurantType : Pantrovia::RestaurantType::西式;
}
}  // namespace

// Returns a reference to one shared function, so other code can assign the source of the waiter.
// It is empty until then, and Show tests for that.
std::function<clay::Transform*()>& ReminderControl::WaiterSource() {
  static std::function<clay::Transform*()> source;
  return source;
}

// Notes the window's resting size and place, which Hide puts back after each showing.
void ReminderControl::Start() {
  if (_rt) {
    _oriSizeDelta = _rt->SizeDelta();
    _oriAnchoredPos = _rt->AnchoredPosition();
  }
}

void ReminderControl::OnDestroy() {
  Hide(false);
  ReleaseRenderTexture();
  Singleton<ReminderControl>::OnDestroy();
}

void ReminderControl::ReleaseRenderTexture() {
  // Camera and image let go of the texture before the last reference here is dropped.
  if (RemindCamera) RemindCamera->targetTexture = nullptr;
  if (RawImg) RawImg->texture = nullptr;
  _renderTexture = nullptr;
}

void ReminderControl::SetChallengeMode() {
  if (MaskRectTransform) MaskRectTransform->SetSizeDelta(kChallengeWindow);
}

// The texture is made once and kept for later showings. Only antiAlias > 1 matters, so the 8 and
// the 2 passed by the two Show methods give the same kind of texture.
void ReminderControl::MakeRenderTexture(int antiAlias) {
  if (_renderTexture || !RemindCamera || !RawImg || !clay::Graphics::Attached()) return;
  _renderTexture = clay::render::RenderTexture::Create(kPictureSize, kPictureSize, antiAlias > 1);
  RemindCamera->targetTexture = _renderTexture;
  RemindCamera->shownOnly = true;
  RawImg->texture = _renderTexture;
}

void ReminderControl::NoteReminderAndSet() {
  if (!_reminder) return;
  clay::Transform& t = *_reminder;
  clay::Object* parent = t.GetObject().Parent();
  // Parent, world position and rotation must be read before SetParent, after which they would
  // describe the filming point.
  _oriParent = parent ? &parent->GetTransform() : nullptr;
  _oriPos = t.Position();
  _oriRot = t.EulerAngles();
  if (ReminderPoint) t.GetObject().SetParent(&ReminderPoint->GetObject(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale(glm::vec3(1));
  clay::LogInfo("重置位置!! {}", glm::to_string(t.LocalPosition()));
  Utility::ChangeLayer(&t.GetObject(), kFilmedLayer, false);
  _isBorrowed = true;
}

void ReminderControl::ResetReminder() {
  // The flag lets a person be returned once per borrowing; a further call would drag him back to
  // an outdated place.
  if (!_reminder || !_isBorrowed) return;
  clay::Transform& t = *_reminder;
  Utility::ChangeLayer(&t.GetObject(), 0, false);
  // The parent is restored first and the world values after it, so the result does not depend on
  // how the change of parent treats the position.
  t.GetObject().SetParent(_oriParent ? &_oriParent->GetObject() : nullptr, true);
  t.SetPosition(_oriPos);
  t.SetEulerAngles(_oriRot);
  clay::LogInfo("重置位置!!!! {}", glm::to_string(t.LocalPosition()));
  _isBorrowed = false;
}

// Moves by kSlide from the present x, so the window must be at rest when it starts. Without a
// window, the arrival step runs straight away.
void ReminderControl::SlideIn(std::function<void()> arrived) {
  if (!_rt) {
    if (arrived) arrived();
    return;
  }
  _slide.Kill();
  _slide = clay::Tween::AnchorPosAxis(*_rt, 0, _rt->AnchoredPosition().x + kSlide, kSlideSeconds)
               .SetEase(clay::Ease::OutBack)
               .SetOwner(this)
               .OnComplete(std::move(arrived));
}

void ReminderControl::SlideOutThenHide() {
  if (!_rt) {
    Hide(true);
    return;
  }
  _slide.Kill();
  _slide = clay::Tween::AnchorPosAxis(*_rt, 0, _rt->AnchoredPosition().x - kSlide, kSlideSeconds)
               .SetDelay(kSlideBackDelay)
               .SetEase(clay::Ease::InBack)
               .SetOwner(this)
               .OnComplete(clay::Owned(this, [this] { Hide(true); }));
}

void ReminderControl::Show(const std::string& typeName, bool isOverTime) {
  // A second reminder while one is on screen would borrow the waiter from the stage point and lose its
  // home: the first one ends first.
  if (IsShowing) Hide(true);
  if (_camGop && RemindCamera) _camGop->SetLocalInformation(typeName, false, &RemindCamera->GetTransform());
  IsShowing = true;
  _isShowingWaiter = true;
  _isOverTime = isOverTime;
  _typeName = typeName;
  MakeRenderTexture(8);
  GetObject().SetActive(true);
  if (_rt) _rt->GetObject().SetActive(true);
  // With no waiter available the window still slides in and the voice still plays; only the steps
  // that touch the person are skipped.
  _reminder = WaiterSource() ? WaiterSource()() : nullptr;
  _reminderAnim = _reminder ? _reminder->GetObject().GetComponentInChildren<clay::Animator>() : nullptr;
  if (_reminderAnim && _reminderAnim->HasParameter("Idle")) _reminderAnim->SetTrigger("Idle");
  NoteReminderAndSet();
  SlideIn(clay::Owned(this, [this] {
    SetHappyTalk(_reminderAnim.Get(), true);
    float voice = CharacterSoundControl::PlayWaiterPushOrder(KitchenType(), _isOverTime);
    // The voice's length sets how long the window stays. A length of 2.4 s starts the slide back
    // at 2.4 s and hides the window at 3 s; a negative length counts as zero.
    _currentDelayTween = clay::DelayedCall(this, std::max(voice, 0.f), [this] {
      SetHappyTalk(_reminderAnim.Get(), false);
      SlideOutThenHide();
    });
  }));
}

void ReminderControl::Show(clay::Transform* reminder, const std::string& trigger,
                           const std::string& keyString, const std::string& cameraInfo) {
  if (IsShowing) Hide(true);
  IsShowing = true;
  if (_camGop && RemindCamera) _camGop->SetInformation(cameraInfo, false, &RemindCamera->GetTransform());
  if (_remindPointGop && ReminderPoint)
    _remindPointGop->SetInformation(cameraInfo, false, ReminderPoint.Get());
  MakeRenderTexture(2);
  // A null person keeps the one from the previous showing, together with his trigger.
  if (reminder) {
    _reminder = reminder;
    _trigger = trigger;
  }
  GetObject().SetActive(true);
  if (_rt) _rt->GetObject().SetActive(true);
  if (!_reminder) {
    clay::LogError("------------ 没有提醒的人 ------------");
    return;
  }
  _reminderAnim = _reminder->GetObject().GetComponentInChildren<clay::Animator>();
  NoteReminderAndSet();
  // An unknown voice name is logged, but the reminder still slides in.
  const char* key = AudioKeys::Find("Voice", keyString);
  if (!key)
    clay::LogError(
        "提醒语音不存在: the reminder's voice '{}' is not a sound key; add it to content/sound/keys.lua "
        "and audio_key_list.inc, or name a voice that is there",
        keyString);
  _humanVoiceKey = key ? key : "";
  SlideIn(clay::Owned(this, [this] {
    if (_reminderAnim) _reminderAnim->SetTrigger(_trigger);
    float voice = AudioPlayManager::PlayHumanVoiceSound(_humanVoiceKey, true);
    _currentDelayTween = clay::DelayedCall(this, std::max(voice, 0.f), [this] {
      if (_reminderAnim) _reminderAnim->SetTrigger("Idle");
      SlideOutThenHide();
    });
  }));
}

void ReminderControl::Hide(bool isShutHumanVoice) {
  // Makes repeated calls harmless, for instance from OnDestroy when no reminder is showing.
  if (!IsShowing) return;
  if (isShutHumanVoice) {
    if (_isShowingWaiter)
      CharacterSoundControl::StopWaiterPushOrder(KitchenType());
    else if (!_humanVoiceKey.empty())
      AudioPlayManager::StopHuamnVoice(_humanVoiceKey);
  }
  IsShowing = false;
  // Both tweens end before the window is restored: a running slide would overwrite the anchored
  // place, and a pending delay would later slide out the next reminder.
  _currentDelayTween.Kill();
  _slide.Kill();
  if (_rt) {
    _rt->SetSizeDelta(_oriSizeDelta);
    _rt->SetAnchoredPosition(_oriAnchoredPos);
  }
  if (_reminder) {
    if (_isShowingWaiter) {
      SetHappyTalk(_reminderAnim.Get(), false);
      if (_reminderAnim && _reminderAnim->HasParameter("Idle")) _reminderAnim->SetTrigger("Idle");
    }
    ResetReminder();
  }
  // A window that is a separate object is switched off alone, leaving this component's object
  // active. Otherwise the component's own object is switched off.
  if (_rt && _rt.Get() != dynamic_cast<clay::RectTransform*>(&GetTransform()))
    _rt->GetObject().SetActive(false);
  else
    GetObject().SetActive(false);
}

}  // namespace Pantrovia::Cook
