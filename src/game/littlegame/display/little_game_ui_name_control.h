#pragma once
// The banners of one overlay. Every game opens with its name: a jingle and its title over a dimmed
// screen, then a voice saying the name, then the game's music. The same control shows the start banner
// after the tutorial and the end banner, each with its voice. With `_playEffectSound` off (the left half
// in two-player mode) it waits the same times in silence, so the two halves stay together.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

class LittleGameUINameControl : public clay::Component {
 public:
  /// The start banner's voice and the end banner's.
  static constexpr float kEndBannerSeconds = 1;

  clay::Ref<clay::Object> Mask;
  clay::Ref<clay::Object> Obj;
  clay::Ref<clay::Object> EndObj;
  clay::Ref<clay::Object> GuidEndObj;

  void SetName(Pantrovia::LittleGameType type, std::function<void()> endCallback, bool playEffectSound);
  void SetEnd(std::function<void()> endCallback, bool playVoice);
  void SetGuidEnd(std::function<void()> endCallback, bool autoHide);
  void TwoPlayerFinishGuide();
  void PlayBgm();
  void PlayBgmOnArcadeMode();
  void PlayBgmOnTwoPlayerMode();
  void PlayEffectSound();
  void GetAnimaTime();
  /// Plays the name voice (unless silent here) and answers its length.
  float VoiceTime();
  clay::Routine WaitSomeTime(float delayTime, bool isEnd, bool isGuid);
  float AnimaTime() const { return _animaTime; }
  /// The dim holds every touch while its banner shows, but not while the game is paused: the banner's
  /// wait stops with the game's clock, and the pause panel, under the overlay, must still take a touch.
  void Update() override;

 private:
  void StartClosing(float delayTime, bool isEnd, bool isGuid);
  Pantrovia::LittleGameType _type = Pantrovia::LittleGameType::无;
  float _animaTime = 0;
  std::function<void()> _endCallback;
  bool _playEffectSound = true;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameUINameControl, (clay::Component), (Mask, Obj, EndObj, GuidEndObj), (), ())
};

}  // namespace Pantrovia::LittleGame
