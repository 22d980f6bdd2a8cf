#pragma once
// The drawn hand that shows a child what to do in a game's tutorial: a tap on a spot, or a move from one
// spot to another for a drag or a swipe. One hand overlay a player (two in two-player mode, each turned
// towards its player), made on first use in a scene and gone with it. Points are screen pixels.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/common/idle_motion.h"

namespace Pantrovia::LittleGame {

class LittleGameGuidControl : public clay::Component {
 public:
  clay::Ref<clay::Camera> GuidCamera;
  /// The hand's tapping, on for tap guides only.
  clay::Ref<Pantrovia::IdleMotion> GuidHandAnimation;
  clay::Ref<clay::RectTransform> GuidHand;

  void SetHolderPlayer(int playerCode);
  void SetClickGuidShow(glm::vec3 clickScreenPos);
  void SetClickGuidShowForce(glm::vec3 clickScreenPos);
  void SetDragGuidShow(glm::vec3 fromScreenPos, glm::vec3 toScreenPos, float moveTime, bool isRestart);
  void SetDragGuidShowWithDelayTime(glm::vec3 fromScreenPos, glm::vec3 toScreenPos, float moveTime,
                                    float delayTime);
  void GuidShowWithDelayTime(float moveTime, float delayTime);
  void HideGuid();
  bool HandShown() const;
  /// While something covers the game (its pause panel) the overlay draws nothing; the hand keeps its
  /// place and its movement, and shows again when uncovered.
  void SetCovered(bool covered);

 private:
  glm::vec3 OverlayPoint(glm::vec3 screen) const;
  void StartDrag(glm::vec3 from, glm::vec3 to);
  void MoveOnce(float moveTime, std::function<void()> onArrive);
  void SetTapping(bool on);
  clay::Tween _tween;
  glm::vec3 _oriPos{0}, _targetPos{0};

 public:
  BOOST_DESCRIBE_CLASS(LittleGameGuidControl, (clay::Component), (GuidCamera, GuidHandAnimation, GuidHand),
                       (), ())
};

/// The games' entry to the hands: player code 2 is player 2's overlay, any other the first.
struct LittleGameGuid {
  static LittleGameGuidControl* GuideControl();
  static LittleGameGuidControl* GuideControlTwo();
  static void SetClickGuidShow(glm::vec3 clickScreenPos, int playerCode);
  static void SetClickGuidShowForce(glm::vec3 clickScreenPos, int playerCode);
  static void SetDragGuidShow(glm::vec3 fromScreenPos, glm::vec3 toScreenPos, float moveTime, bool isRestart,
                              int playerCode);
  static void SetDragGuidShowWithDelayTime(glm::vec3 fromScreenPos, glm::vec3 toScreenPos, float moveTime,
                                           float delayTime, int playerCode);
  static void HideGuid(int playerCode);
  /// Covers or uncovers the overlays the scene has made so far; none is made for it.
  static void SetCovered(bool covered);

 private:
  static LittleGameGuidControl* Of(int playerCode) {
    return playerCode == 2 ? GuideControlTwo() : GuideControl();
  }
  static LittleGameGuidControl* Make(clay::Ref<LittleGameGuidControl>& slot, int holder);
  static inline clay::Ref<LittleGameGuidControl> _guideControl, _guideControlTwo;
};

}  // namespace Pantrovia::LittleGame
