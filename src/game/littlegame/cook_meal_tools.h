#pragma once
// Small shared helpers of the mini-games: the developer switch that raises the rank on every win, the
// analytics title of a game, the screen class the games pick their camera poses by, and the inward
// shifts of UI elements on wide screens.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>

#include "engine/scene/component.h"

#include "game/foundation/data/little_game_types.h"

namespace clay {
class Transform;
}

namespace Pantrovia::LittleGame {

struct CookMealTools {
  /// A developer switch: every challenge win below the top rank raises the rank.
  static inline bool quickLevelUp = false;
  /// The analytics title of a game ("拔萝卜大作战").
  static std::string GetEventGameName(Pantrovia::LittleGameType gameType);
  /// The shift inward of an element on a screen of aspect `aspect` (width / height): 30 at
  /// `defaultProportion` rising to `moveX` at 2, nothing below `defaultProportion`.
  static float PadShift(float aspect, float defaultProportion, float moveX);
  /// The shift inward on screens wider than 2, eased in up to 2.2 with `isLerp`.
  static float NotchShift(float aspect, float moveX, bool isLerp);
  static void GetUIXIsHWPad(clay::Transform& tran, bool isRight, float defaultProportion, float moveX);
  static void GetUIXIsIphoneX(clay::Transform& tran, bool isRight, float moveX, bool isLerp);
};

struct CookUITool {
  enum class ScreenResolution { Screen4To3 = 0, Screen16TO9 = 1 };
  /// 16:9 when the aspect is at least 4/3 + offset x (16/9 - 4/3), else 4:3.
  static ScreenResolution GetScreenResolution(float offset);
  static ScreenResolution ResolutionOf(float aspect, float offset);
  /// How much taller a camera's view grows on one half of a split screen of `aspect` (width over
  /// height): a half narrower than the shape the scenes are made for widens its view
  /// (clay::Camera::KeepWidthAspect), at least 1.
  static float HalfScreenWidening(float aspect);
  static float HalfScreenWidening();
  /// How far a camera of `fieldOfView` (degrees) on one half of a split screen stands from what it looks
  /// at so that it shows `seen` metres along the middle line (`across` false: the half's height) or across
  /// the half (`across` true: its width), whatever the half's shape and its widening.
  static float HalfViewDistance(float fieldOfView, float seen, bool across);
  /// Whether a UI element lies across the canvas's width, give or take its own half width (or
  /// `customRadius`).
  static bool IsInScreenX(const clay::Transform& target, const clay::Transform& canvas, float customRadius);
  /// A new pivot without moving the element on the screen.
  static void ChangePivotWithoutMove(clay::Transform& target, glm::vec2 targetPivot);
  /// Where the element's pivot would stand at `targetPivot`.
  static glm::vec3 GetTargetPivotPosition(clay::Transform& target, glm::vec2 targetPivot);
  /// The pivot of piece `pieceIndex` (from 1) of a round thing cut in `pieceCount`: the first at 45
  /// degrees, the others clockwise.
  static glm::vec2 GetPiecePivot(int pieceCount, int pieceIndex);
};

/// Moves its element inward on wide pad screens (1.6 and wider), by up to 70 units.
class HWPadUIX : public clay::Component {
 public:
  bool isRight = false;
  void Awake() override;

 public:
  BOOST_DESCRIBE_CLASS(HWPadUIX, (clay::Component), (isRight), (), ())
};

}  // namespace Pantrovia::LittleGame
