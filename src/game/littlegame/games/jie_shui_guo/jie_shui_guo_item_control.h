#pragma once
// A fruit, a stone or a bomb of catch fruit, falling from its spawn point: it speeds up as it falls, as
// under gravity, and covers its whole drop in `MoveSpeed` seconds; one that reaches the bottom uncaught
// is gone. Caught, a fruit lies in its basket slot, a stone breaks in a puff and a bomb vanishes, each
// reporting what it was to the game.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_data.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

class JieShuiGuoBasketPoint;

class JieShuIGuoItemControl : public clay::Component {
 public:
  /// Metres an item falls from its spawn point.
  static constexpr float kFall = 3;
  /// A stone's break shows this long.
  static constexpr float kBreak = 1;

  Pantrovia::LittleGame::JieShuiGuo::ItemType ItemType = ItemType::水果;
  /// The falling body, tagged "Target" (caught by the basket) or "Boom" (met by the bomb trigger).
  clay::Ref<clay::Transform> ItemTrans;
  /// What is seen of it, hidden while a stone breaks.
  clay::Ref<clay::Object> DisObj;
  /// A stone's break effect.
  clay::Ref<clay::Object> Effect;
  /// Seconds of the whole fall.
  float MoveSpeed = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Caught: the fall stops and the item acts by its kind; `action` hears 1 fruit, 2 stone, 3 bomb.
  /// A fruit goes into `targetPoint`.
  void SetMoveToTarget(JieShuiGuoBasketPoint* targetPoint, std::function<void(int)> action);
  void StopMove() { _isFalling = false; }
  bool IsFalling() const { return _isFalling; }

 private:
  clay::Routine Break();
  std::string _oriTag;
  bool _isFalling = false;
  float _fallen = 0, _startY = 0;

 public:
  BOOST_DESCRIBE_CLASS(JieShuIGuoItemControl, (clay::Component),
                       (ItemType, ItemTrans, DisObj, Effect, MoveSpeed), (), ())
};

}  // namespace Pantrovia::LittleGame::JieShuiGuo
