#pragma once
// The reminder panel: a small window that slides in from the side of the screen and shows a character
// speaking, filmed live into a picture. In a restaurant it is the waiter urging the chef (or telling
// that the order is late); in the cook challenge it is the opponent. The panel borrows the character for
// the time of the speech, under its own stage point on the filmed layer, and gives it back afterwards.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/position/object_position.h"

namespace clay::render {
class RenderTexture;
}

namespace Pantrovia::Cook {

class ReminderControl : public Singleton<ReminderControl> {
 public:
  static constexpr float kSlide = 269;
  static constexpr int kFilmedLayer = 15;

  clay::Ref<clay::Camera> RemindCamera;
  clay::Ref<clay::RawImage> RawImg;
  clay::Ref<clay::Transform> ReminderPoint;
  clay::Ref<clay::RectTransform> MaskRectTransform;
  /// The sliding panel.
  clay::Ref<clay::RectTransform> _rt;
  /// Named poses of the reminder camera and of the stage point.
  clay::Ref<ObjectPosition> _camGop;
  clay::Ref<ObjectPosition> _remindPointGop;
  bool IsShowing = false;

  /// Who speaks in a restaurant: the waiter serving now. The restaurant day sets it; without one the
  /// panel has nobody to film and only the voice plays.
  static void SetWaiterSource(std::function<clay::Transform*()> source) {
    WaiterSource() = std::move(source);
  }

  void Start() override;
  void OnDestroy() override;

  void Show(const std::string& typeName, bool isOverTime);
  void Show(clay::Transform* reminder, const std::string& trigger, const std::string& keyString,
            const std::string& cameraInfo);
  void Hide(bool isShutHumanVoice);
  void SetChallengeMode();

  bool HasRenderTexture() const { return _renderTexture != nullptr; }
  clay::Transform* Reminder() const { return _reminder.Get(); }
  /// Frees the picture the camera films into (the panel makes it again at its next showing).
  void ReleaseRenderTexture();

 private:
  static std::function<clay::Transform*()>& WaiterSource();
  void MakeRenderTexture(int antiAlias);
  void NoteReminderAndSet();
  void ResetReminder();
  void SlideIn(std::function<void()> arrived);
  void SlideOutThenHide();

  glm::vec2 _oriSizeDelta{0}, _oriAnchoredPos{0};
  std::shared_ptr<clay::render::RenderTexture> _renderTexture;
  clay::Ref<clay::Transform> _reminder;
  clay::Ref<clay::Animator> _reminderAnim;
  std::string _trigger;
  clay::Ref<clay::Transform> _oriParent;
  glm::vec3 _oriPos{0}, _oriRot{0};
  bool _isShowingWaiter = false;
  bool _isBorrowed = false;
  bool _isOverTime = false;
  std::string _humanVoiceKey;
  std::string _typeName;
  clay::Tween _currentDelayTween;
  clay::Tween _slide;

 public:
  BOOST_DESCRIBE_CLASS(ReminderControl, (clay::Component),
                       (RemindCamera, RawImg, ReminderPoint, MaskRectTransform, _rt, _camGop,
                        _remindPointGop),
                       (), ())
};

}  // namespace Pantrovia::Cook
