#pragma once
// A bacon slice or a bone in the hotpot. It rises out of its hole, bobs in the broth and sinks again;
// some bacon slices jump first, in place or into another hole, and cannot be caught in the air. A tapped
// slice flies onto the next plate slot and scores at the tap; a tapped bone jumps, waits and sinks. The
// item holds its hole (and a jump's landing hole) until it lets them go, each exactly once.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/littlegame/effects/little_game_flow_effect_controller.h"
#include "game/littlegame/games/huo_guo/huo_guo_data.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"

namespace Pantrovia::LittleGame::HuoGuo {

class HuoGuoClickControl;

class HuoGuoItemControl : public clay::Component {
 public:
  /// How far an item rises out of the broth, and a jumping one.
  static constexpr float kRise = 0.1f, kJumpRise = 0.13f;
  /// A jump to another hole, a fished slice's flight, a tapped bone's wait and its sink, in seconds.
  static constexpr float kHopSeconds = 0.9f, kFlightSeconds = 0.5f, kBoneWait = 2, kBoneSink = 0.2f;

  clay::Ref<HuoGuoManager> Manager;
  HuoGuoToolType Type = HuoGuoToolType::培根;
  clay::Ref<clay::Transform> MoveTrans;
  clay::Ref<LittleGameFlowEffectController> FlowEffectController;
  clay::Ref<clay::Animator> Anima;
  clay::Ref<clay::Transform> TempTrans;
  /// Seconds from a jump's start to its landing.
  float WaitAnimaTime = 0.9f;
  clay::Ref<clay::Object> ShowEffect, FlyEffect, FallDownEffect;

  void InitData(float moveTime, float showTime, clay::Transform& initTrans,
                std::function<void()> moveEndCallback, std::function<void(clay::Transform*)> showEndCallback,
                std::function<void(bool)> successCallback, bool isGuid,
                std::function<void()> startGuidCallback, int playerCode);
  void SetShow(HuoGuoToolInitType initType, clay::Transform* targetTrans);
  /// The tutorial's slice: it rises, bobs and waits to be tapped.
  void SetShowInGuid();
  void ClickCallback();
  void SetMove();

  bool IsClicked() const { return _isClick; }
  /// A tap on its hole would reach it now.
  bool CanBeTapped() const;
  HuoGuoToolInitType StartType() const { return _initType; }
  void OnDisable() override;

 private:
  HuoGuoClickControl* ClickOf(clay::Transform* hole) const;
  /// Rises by `height` over the round's move time, then bobs; `then` runs on arrival.
  void Rise(float height, float seconds, std::function<void()> then);
  /// Sinks by `height` after `delay`, and is gone.
  void SinkAfter(float delay, float height, float seconds, clay::Transform* hole);
  /// Lands a jump on `hole`, which takes its taps from then.
  void Land(clay::Transform* hole, float height);
  void Finish(clay::Transform* hole);
  void EffectsHome();
  /// Lets a hole go, once: the start hole and the landing hole each.
  void Release(clay::Transform* hole);
  void KillMoves();

  bool _isClick = false;
  float _moveTime = 0.3f, _showTime = 2;
  clay::Ref<clay::Transform> _initTrans, _targetTrans;
  bool _holdsInit = false, _holdsTarget = false;
  std::function<void(clay::Transform*)> _showEndCallback;
  std::function<void()> _moveEndCallback;
  std::function<void(bool)> _successCallback;
  clay::Ref<HuoGuoClickControl> _clickControl;
  clay::Tween _t;
  bool _isGuid = false;
  std::function<void()> _startGuidCallback;
  int _playerCode = 0;
  HuoGuoToolInitType _initType = HuoGuoToolInitType::普通;

 public:
  BOOST_DESCRIBE_CLASS(HuoGuoItemControl, (clay::Component),
                       (Manager, Type, MoveTrans, FlowEffectController, Anima, TempTrans, WaitAnimaTime,
                        ShowEffect, FlyEffect, FallDownEffect),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::HuoGuo
