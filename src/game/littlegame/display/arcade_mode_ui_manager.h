#pragma once
// The arcade display: one game against the clock for points. It shows the points, the game's best, the
// player's head and a time bar that shrinks; under 15 seconds it raises the alarm (sound, ringing clock,
// blinking bar, overlay effect); at zero it ends the game once and opens the arcade result, which keeps
// the best. Points reported after the end are dropped, so they never become the best.
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include "engine/flow/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/little_game_data.h"
#include "game/littlegame/display/little_game_ui_base.h"

namespace Pantrovia::LittleGame {

class ArcadeResultControl;

class ArcadeModeUIManager : public LittleGameUIBase {
 public:
  /// Under this many seconds left the alarm rings.
  static constexpr float kAlarmSeconds = 15;

  float maxTime = 60;
  float timer = 0;
  clay::Ref<ArcadeResultControl> ResultControl;
  clay::Ref<clay::Object> ArcadeUIObj;
  clay::Ref<clay::Text> HighestPointText, CurrentPointText;
  clay::Ref<clay::RectTransform> TimeSlider;
  clay::Ref<clay::Image> CharacterImage;
  /// The alarm clock that rings (turned by its own tween when no keyframe player is set).
  clay::Ref<clay::Transform> clockAni;
  float timeSliderMaxHeight = 0;
  int point = 0;
  bool gameStart = false;
  bool isAlarming = false;

  void Awake() override;
  void Update() override;
  void InitUIData(Pantrovia::LittleGameType type, LittleGameLevel level, float targetNum) override;
  void StartUI() override;
  void SetPlayerFinishCount(int currentNum, int player1Or2) override;
  void PlayFailEffect(int playerCode) override;

  void SetGameOverCallback(std::function<void(bool)> callback) { GameOverCallback = std::move(callback); }
  void StartAlarm();
  void StopAlarm();
  void GameOver();

  std::function<void(bool)> GameOverCallback;

 private:
  void EndAction();
  std::shared_ptr<Data::LittleGame::LittleGameData> _littleGameData;
  clay::Tween _sliderBlink, _clockRing;

 public:
  BOOST_DESCRIBE_CLASS(ArcadeModeUIManager, (LittleGameUIBase),
                       (maxTime, timer, ResultControl, ArcadeUIObj, HighestPointText, CurrentPointText,
                        TimeSlider, CharacterImage, clockAni, timeSliderMaxHeight, point, gameStart,
                        isAlarming),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
