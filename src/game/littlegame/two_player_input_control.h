#pragma once
// One player's touches. Every game component that reads touches owns one, made with its game copy's
// player code, and reads the touch it picks each frame instead of the input system's list, so the same
// code serves one player on the whole screen and two players on its halves: code 0 takes any touch,
// 1 only the left half's and 2 only the right half's. The middle line belongs to neither half.
#include "engine/input/input.h"

namespace Pantrovia::LittleGame {

class TwoPlayerInputControl {
 public:
  explicit TwoPlayerInputControl(int playerCode) : _playerCode(playerCode) {}

  /// Picks this player's touch of the frame: the last one listed on its half, cancelled ones skipped.
  void SetPlayerTouch();
  bool HasFingerTouch() const { return _hasFingerTouch; }
  /// The touch picked last; it stays when a frame finds none, so test HasFingerTouch first.
  const clay::Touch& PlayerTouch() const { return _playerTouch; }
  int PlayerCode() const { return _playerCode; }
  /// The half of the screen a point lies on: 1 left, 2 right, 0 on the middle line.
  static int HalfOf(float x, float screenWidth);

 private:
  int _playerCode;
  bool _hasFingerTouch = false;
  clay::Touch _playerTouch;
};

}  // namespace Pantrovia::LittleGame
