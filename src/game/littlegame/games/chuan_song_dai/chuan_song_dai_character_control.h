#pragma once
// Conveyor cut's chef at the belt, knife in hand. A tap on the player's part of the screen makes it chop
// once at the cutting zone in front of it: an item there is cut, a bomb stuns it, and a chop at nothing
// bounces off the belt. Each chop locks the knife for the length of its animation, so wild tapping costs
// time.
#include <boost/describe.hpp>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_data.h"
#include "game/littlegame/two_player_input_control.h"

namespace Pantrovia::LittleGame {
class LittleGameCharacterControl;
class LittleGamePoolManager;
}  // namespace Pantrovia::LittleGame

namespace Pantrovia::LittleGame::ChuanSongDai {

class ChuanSongDaiTrigger;

class ChuanSongDaiCharacterControl : public clay::Component {
 public:
  /// A chop's effect shows this long.
  static constexpr float kEffectSeconds = 1;

  clay::Ref<clay::Transform> CharacterPoint;
  clay::Ref<Pantrovia::LittleGame::ChuanSongDai::ChuanSongDaiTrigger> ChuanSongDaiTrigger;
  clay::Ref<LittleGamePoolManager> PoolManager;
  clay::Ref<clay::Transform> EffctPoint;
  int PlayerCode = 0;

  /// Builds the chef (player two's is always the girl) in the saved look, the knife in hand.
  void InitCharacter();
  void Update() override;
  /// Input off for good.
  void Stop();
  void SetIsCanClick(bool isCanClick) { _isCanClick = isCanClick; }
  bool IsCanClick() const { return _isCanClick && !_isStop; }
  bool IsStop() const { return _isStop; }
  LittleGameCharacterControl* Character() const;
  TwoPlayerInputControl& InputControl() { return _input; }

  /// One chop at the zone; answers what it met.
  CutType Chop();

 private:
  clay::Routine Unlock(float seconds);
  void ShowEffect(const char* name);
  clay::Ref<LittleGameCharacterControl> _characterControl;
  TwoPlayerInputControl _input{0};
  bool _isCanClick = false, _isStop = false;
  clay::RoutineHandle _unlock;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiCharacterControl, (clay::Component),
                       (CharacterPoint, ChuanSongDaiTrigger, PoolManager, EffctPoint, PlayerCode), (), ())
};

}  // namespace Pantrovia::LittleGame::ChuanSongDai
