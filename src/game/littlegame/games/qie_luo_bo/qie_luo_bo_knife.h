#pragma once
// Knife row's knife and what it meets: the big knife sweeps on its own from one end of the table to the
// other, turning as it goes, and a chop pauses it, brings it down and opens its blade's trigger for half a
// second; a vegetable the blade meets is cut (its effect shows, it swells and is gone), a chop that meets
// nothing plays the miss; the table shakes and keeps a mark where the blade came down.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_data.h"

namespace Pantrovia::LittleGame::QieLuoBo {

class QieLuoBoKnifeControl;

/// A vegetable of the row; its child whose name holds "[切的目标]" is what the blade meets.
class QieLuoBoItem : public clay::Component {
 public:
  clay::Ref<clay::Transform> Trans;
  clay::Ref<clay::Object> Effect;

  /// Cut: the sound and effect at once, and after `delayTime` it swells and is gone. Once only.
  void SetCut(float delayTime);
  bool IsCut() const { return _isCut; }

 private:
  bool _isCut = false;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoItem, (clay::Component), (Trans, Effect), (), ())
};

/// The blade's trigger, open only during a chop.
class QieLuoBoTrigger : public clay::Component, public clay::ITriggerHandler {
 public:
  clay::Ref<QieLuoBoKnifeControl> KnifeControl;
  clay::Ref<clay::BoxCollider> BoxCollider;
  float CutDelayTime = 0.11f;

  void Start() override { CloseCollier(); }
  void OpenCollider();
  void CloseCollier();
  void OnTriggerEnter(clay::Collider& other) override;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoTrigger, (clay::Component), (KnifeControl, BoxCollider, CutDelayTime), (), ())
};

/// The marks chops leave on the table: all but one stay, each further chop fading the oldest.
class QieLuoBoCutTrace : public clay::Component {
 public:
  static constexpr float kFade = 0.2f;

  clay::Ref<clay::Transform> CutTraceAll;
  clay::Ref<clay::Object> DeskEffects, CutEffects;

  void Start() override;
  void SetCutTraceShow(float delayTime, glm::vec3 pos, int playerCode);
  /// The blade is over the table: marks are left only there.
  static bool IsKnifeInRange(float knifeX, int playerCode);
  int VisibleMarks() const;

 private:
  std::vector<clay::Ref<clay::Transform>> _cutTraceLists;
  std::vector<glm::vec3> _scales;
  int _currentIndex = 0, _currendHideIndex = 0;
  bool _isHide = false;
  clay::Tween _hideT;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoCutTrace, (clay::Component), (CutTraceAll, DeskEffects, CutEffects), (), ())
};

class QieLuoBoKnifeControl : public clay::Component {
 public:
  /// A chop: the marks after this, the blade closed and the miss after this, the result after this.
  static constexpr float kMarkAt = 0.33f, kCloseAt = 0.5f, kResultAt = 0.9f;

  float CutDelayTime = 0.11f;
  KnifeDirec direc = KnifeDirec::中;
  clay::Ref<clay::Transform> Knife;
  clay::Ref<clay::Animator> KnifeAnima;
  clay::Ref<clay::Transform> KnifeJudgePoint;
  clay::Ref<QieLuoBoCutTrace> CutTrace;
  clay::Ref<clay::Transform> Desk;
  clay::Ref<QieLuoBoTrigger> KnifeTrigger;
  bool IsCutSuccess = false;
  clay::Ref<clay::Transform> LeftPoint, RightPoint;

  /// Starts the sweep, or resumes it; `time` is the leg's duration from the next leg on.
  void StarKnifeMove(float time);
  void PauseKnifeMove();
  void StopKnifeMove();
  void SetKnifeCut();
  void SetCallback(std::function<void(bool)> callback) { _cutEndCallback = std::move(callback); }
  void SetPlayerCode(int playerCode) { _playerCode = playerCode; }
  int PlayerCode() const { return _playerCode; }
  float MoveTime() const { return _moveTime; }

 private:
  void SetKnifeMove();
  clay::Routine Chop();
  /// The knife's turning parent: the knife leans the way it travels.
  clay::Transform* Turner() const;
  bool _isMove = false;
  float _moveTime = 2;
  std::function<void(bool)> _cutEndCallback;
  clay::Tween _moveT, _rotateT, _judgeT, _deskT;
  int _playerCode = 0;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoKnifeControl, (clay::Component),
                       (CutDelayTime, direc, Knife, KnifeAnima, KnifeJudgePoint, CutTrace, Desk, KnifeTrigger,
                        IsCutSuccess, LeftPoint, RightPoint),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::QieLuoBo
