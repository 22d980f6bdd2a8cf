#pragma once
// The overlay on which a display shows its banners and effects: the game-name show, the start banner
// after the tutorial, the end banner, floating texts, the miss effect and the arcade alarm. It has its
// own camera, so in two-player mode each player gets an overlay over their half only, with its texts
// and banners turned a quarter towards them (state 1 the left half, 2 the right, 0 the whole screen).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

class LittleGameUIText;
class LittleGameUINameControl;

class ExtraUIController : public clay::Component {
 public:
  /// Viewport x and the turn of texts and banners for each state.
  /// Viewport x, the turn of texts and banners, and where their middle stands as a share of the
  /// canvas's width: a half's camera is centred on the screen's edge, so its half's middle lies a
  /// quarter of the way in.
  struct StateLook {
    float viewportX;
    float turn;
    float middleShare;
  };
  static constexpr StateLook kStates[] = {{0, 0, 0}, {-0.5f, -90, 0.25f}, {0.5f, 90, -0.25f}};
  /// The canvas's height in its own units.
  static constexpr float kCanvasHeight = 768;
  static constexpr int kLayer = 21;

  clay::Ref<clay::Camera> ExtraUICamera;
  clay::Ref<LittleGameUIText> UIText;
  clay::Ref<LittleGameUINameControl> NameControl;
  /// The effect object, shared by the miss effect and the time alarm.
  clay::Ref<clay::Object> FailEffect;
  clay::Ref<clay::Animator> FailEffectAnimator;
  /// The children of the effect object that show the miss and the time alarm. The miss flashes once and
  /// fades out; the alarm shows until it is stopped.
  std::string FailController = "Miss", TimeAlarmController = "Alarm";
  /// Seconds the miss flash takes to fade from its authored colour to nothing.
  static constexpr float kMissFade = 0.45f;
  /// What the banners and texts turn with.
  clay::Ref<clay::Transform> RotateRoot;

  void Start() override;
  int State() const { return _state; }
  void SetExtraUIState(int playerState);
  void ChangeUIRotation(clay::Transform& targetUI);
  void ShowUIText(glm::vec3 screenPos, const std::string& value, float duration, float scale);
  void ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action, bool playSound);
  void ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime, bool autoHide);
  void TwoPlayerFinishGuide(float delayStartTime);
  void ShowLittleGameEnd(std::function<void()> action, float delay, bool playVoice);
  void PlayFailEffect();
  void StartPlayTimeAlarmEffect();
  void StopPlayTimeAlarmEffect();
  clay::Routine WaitSomeTimeToDoSomething(float time, std::function<void()> action);

 private:
  /// Shows the effect object with only `controller`'s look; returns that look.
  clay::Object* RestartEffect(const std::string& controller);
  clay::Routine ShowEnd(std::function<void()> action, float delay, bool playVoice);
  int _state = 0;
  clay::Tween _missFade;
  /// The miss look's authored alpha, read before its first fade.
  float _missAlpha = -1;

 public:
  BOOST_DESCRIBE_CLASS(ExtraUIController, (clay::Component),
                       (ExtraUICamera, UIText, NameControl, FailEffect, FailEffectAnimator, FailController,
                        TimeAlarmController, RotateRoot),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
