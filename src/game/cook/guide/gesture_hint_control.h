#pragma once
// The kitchen's hand hints: a hand on the hint layer that shows the gesture a step expects (circling,
// cutting down, swiping one way, dragging back and forth). One hint shows at a time: showing one hides
// the one before, and hiding may bring the current one back two seconds later.
//
//   if (auto* hint = GestureHintControl::Current()) hint->ShowCutDownGestureHint(screenPoint);
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia::Cook {

class GestureHintControl : public Singleton<GestureHintControl> {
 public:
  static constexpr float kReShowSeconds = 2;

  clay::Ref<clay::Transform> RotateGesture;
  clay::Ref<clay::Transform> CutGesture;
  /// The swipe arrow; its up axis is turned along the swipe.
  clay::Ref<clay::Transform> DirectionGesture;
  clay::Ref<clay::Transform> TwoDirectionGesture;
  /// The camera that draws the hints; none for a hint layer drawn over the screen.
  clay::Ref<clay::Camera> _camera;
  /// The panel of the hint layer that the kitchen shows and hides.
  clay::Ref<clay::Object> Panel;

  /// The scene's hint control, or null without complaint (a step played on its own has none).
  static GestureHintControl* Current();

  void Awake() override;
  void OnDestroy() override;

  /// Screen points are in pixels from the bottom left.
  void ShowRoteteGestureHint(glm::vec2 pos);
  void ShowCutDownGestureHint(glm::vec2 pos);
  /// The hand alone pressing on a point and lifting again: a tap, where the cut's long stroke down would
  /// read as a swipe (a slip or a card to touch).
  void ShowTapHint(glm::vec2 pos);
  /// The hand pressing on a point and staying down a while before it lifts: a press held (a button, a
  /// container over the pot).
  void ShowHoldHint(glm::vec2 pos);
  /// Whether the hand shown now taps (or holds) rather than strokes.
  bool IsTapping() const { return _press != Press::None && IsShowingHint(); }
  bool IsHolding() const { return _press == Press::Hold && IsShowingHint(); }
  void ShowCutRightGestureHint(glm::vec2 pos);
  void ShowDirectionGestureHint(glm::vec3 dir, glm::vec2 pos);
  void ShowTwoDirArrawHint(glm::vec2 pos);
  /// The swipe arrow over a world point as `worldCamera` sees it, followed every frame until hidden.
  void ShowDirectionGestureHintAndUpdate(glm::vec3 dir, glm::vec3 worldPos, clay::Camera* worldCamera);
  /// The back-and-forth arrow over a world point, followed the same way.
  void ShowTwoDirArrawHintAndUpdate(glm::vec3 worldPos, clay::Camera* worldCamera);
  /// Hides the current hint; with `isWaitToShow` it comes back where it was after two seconds.
  void HideGestureHint(bool isWaitToShow);
  void ShowPanel();
  void HidePanel();
  void Destroy();

  clay::Object* CurrentHint() const { return _currentShowHintObj.Get(); }
  bool IsShowingHint() const;
  /// Counts every hint shown: whoever showed one can tell whether another has come since.
  int ShowCount() const { return _shows; }

 private:
  enum class Press { None, Tap, Hold };
  void Show(clay::Transform* hint, glm::vec2 pos);
  /// Shows the cut's hand pressing in `press`'s way (None: stroking down).
  void ShowPress(Press press, glm::vec2 pos);
  void ShowFollowing(clay::Transform& hint, glm::vec3 worldPos, clay::Camera* worldCamera);
  void Place(clay::Transform& hint, glm::vec2 pos) const;
  void SetUp(clay::Transform& hint, glm::vec3 dir) const;
  void Animate(clay::Transform& hint);
  clay::Routine Follow();
  clay::Routine ReShow();

  glm::vec3 _hintWorldPos{0};
  clay::Ref<clay::Camera> _worldCamera;
  clay::Ref<clay::Transform> _followed;
  clay::Ref<clay::Object> _currentShowHintObj;
  clay::Tween _motion;
  /// The cut's hand is shown tapping (ShowTapHint) or holding (ShowHoldHint) rather than cutting.
  Press _press = Press::None;
  int _shows = 0;

 public:
  BOOST_DESCRIBE_CLASS(GestureHintControl, (clay::Component),
                       (RotateGesture, CutGesture, DirectionGesture, TwoDirectionGesture, _camera, Panel), (),
                       ())
};

}  // namespace Pantrovia::Cook
