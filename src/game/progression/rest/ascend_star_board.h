#pragma once
// The rest night's board: the countdown of the seconds left, shown as a number and a filling ring, and
// the taps on the scene that each take a second off with a minus sign floating up from the board.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/littlegame/effects/little_game_pool_manager.h"

namespace Pantrovia::Ascend {

/// One "-1" that floats up from the board and fades, then hides itself for the pool to hand out again.
class AscendStarCutTimeItem : public clay::Component {
 public:
  static constexpr float kRiseSeconds = .8f;
  clay::Ref<clay::RectTransform> Trans;
  clay::Ref<clay::Text> ShowText;

  void OnEnable() override;
  void OnDisable() override { _rise.Kill(); }

 private:
  glm::vec2 _oriPos{100, 0};
  glm::vec4 _showColor{1, 1, 1, 1};
  glm::vec4 _hideColor{1, 1, 1, 0};
  clay::Tween _rise;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarCutTimeItem, (clay::Component), (Trans, ShowText), (), ())
};

/// The countdown: seconds left of the rest, reported in whole seconds each frame and once more at 0,
/// when the time-out runs.
class AscendStarTimeControl : public clay::Component {
 public:
  static constexpr const char* kMinusPool = "减号";
  clay::Ref<clay::Text> text;
  clay::Ref<clay::Image> Progress;
  clay::Ref<clay::RectTransform> PoolItemParent;
  clay::Ref<LittleGame::LittleGamePoolManager> PoolManager;

  void InitTimeData(int target, int current, std::function<void(int)> count, std::function<void()> timeOut);
  /// A tap on the scene: one second off while counting.
  void OnClickScreenCallback();
  /// The time left set from outside (after time away from the game); 0 or less ends the rest.
  void ForceTimeChange(int currentTime);
  void SetTimeText();
  void Update() override;

  bool IsCounting() const { return _isCountTime; }
  float CurrentTime() const { return _currentTime; }

 private:
  void ShowFill();

  bool _isCountTime = false;
  int _currentTargetTime = 0;
  float _currentTime = 0;
  std::function<void(int)> _timeCountCallback;
  std::function<void()> _timeOutCallback;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarTimeControl, (clay::Component),
                       (text, Progress, PoolItemParent, PoolManager), (),
                       (_isCountTime, _currentTargetTime, _currentTime))
};

/// The board and the scene's taps: a tap counts unless it lands on the flyer, an ad or the interface.
class AscendStarBoardControl : public clay::Component {
 public:
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Camera> UICamera;
  clay::Ref<clay::Object> Board;
  clay::Ref<AscendStarTimeControl> timeControl;

  void InitData(int target, int current, std::function<void(int)> count, std::function<void()> timeOut);
  void SetBoardShow();
  void SetBoardHide();

  /// Whether a tap at `screen` is one the countdown takes (nothing tappable of its own under it).
  bool TapCounts(glm::vec2 screen) const;
  /// A tap the night's tap area took: a second off when it counts.
  void OnTap(glm::vec2 screen);

 public:
  BOOST_DESCRIBE_CLASS(AscendStarBoardControl, (clay::Component), (MainCamera, UICamera, Board, timeControl),
                       (), ())
};

/// The night's tap area: a collider behind the whole street, facing the camera, that takes every tap
/// nothing nearer takes (the flyer, the invitation's block, the interface) and passes it to the board. It
/// is what the driver and the built-in player see to touch on the sleeping street.
class AscendStarTapArea : public clay::Component, public clay::IPointerDownHandler {
 public:
  clay::Ref<AscendStarBoardControl> Board;

  void OnPointerDown(clay::PointerEventData& e) override;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarTapArea, (clay::Component), (Board), (), ())
};

}  // namespace Pantrovia::Ascend
