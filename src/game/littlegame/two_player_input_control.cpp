/*
 * Picks one player's touch of the frame by comparing touch positions with the middle of the
 * screen.
 */
#include "game/littlegame/two_player_input_control.h"

#include "engine/input/screen.h"

namespace Pantrovia::LittleGame {

// On a screen 1000 wide, 499 gives 1, 501 gives 2 and exactly 500 gives 0, which matches neither
// player.
int TwoPlayerInputControl::HalfOf(float x, float screenWidth) {
  float middle = screenWidth * 0.5f;
  if (x < middle) return 1;
  if (x > middle) return 2;
  return 0;
}

void TwoPlayerInputControl::SetPlayerTouch() {
  _hasFingerTouch = false;
  float width = float(clay::Screen::Width());
  for (const clay::Touch& touch : clay::Input::Touches()) {
    if (touch.phase == clay::TouchPhase::Canceled) continue;
    if (_playerCode != 0 && HalfOf(touch.position.x, width) != _playerCode) continue;
    // The last taken touch of the list wins.
    _hasFingerTouch = true;
    _playerTouch = touch;
  }
}

}  // namespace Pantrovia::LittleGame
