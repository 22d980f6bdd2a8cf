#pragma once
// Swipe cut's thrown things and their pieces. An item flies its own arc (up to its target height, over to
// its target x, and down again) and spins; cut, a vegetable is split along the stroke by the kitchen's
// mesh cut into two halves that fly apart under physics, a bomb bursts, and the closing pumpkin takes
// twenty cuts, jolting its parts at each, before they all fly apart. `QieShuCaiEffect` shows the pooled
// cut, slash and burst effects of a player and hides each a second later.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_data.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::QieShuCai {

class QieShuCaiInputControl;

/// One of the pumpkin's parts: jolted by a cut, sent flying by the last.
class QieShuiGuoPart : public clay::Component {
 public:
  clay::Ref<clay::Transform> Trans;
  /// The part's own drift as it flies.
  glm::vec3 SeparateDirection{0};

  void Start() override;
  void Update() override;
  void OnDisable() override;
  /// Starts the part moving; `isEndTool` makes it a short jolt instead of a flight.
  void SetApart(glm::vec3 currentVelocity, glm::vec3 gravity, bool isEndTool);
  bool IsFlying() const { return _isCut; }

 private:
  clay::Routine StopJolt();
  bool _isCut = false, _wasCut = false, _hasRest = false;
  float _offset = 1;
  glm::vec3 _restPosition{0}, _restAngles{0}, _velocity{0}, _gravity{0}, _spin{0};

 public:
  BOOST_DESCRIBE_CLASS(QieShuiGuoPart, (clay::Component), (Trans, SeparateDirection), (), ())
};

class QieShuCaiEffect : public clay::Component {
 public:
  static constexpr float kShowSeconds = 1;

  clay::Ref<LittleGamePoolManager> EffectPool;
  int PlayerCode = 0;

  /// The pooled effect `name` at world (x, y) in the items' plane.
  void ShowEffect(const std::string& name, glm::vec2 pos);
  /// The pumpkin's slash, turned to the stroke.
  void ShowKnifeEffect(float angle);
  /// The pumpkin bursting.
  void ShowEndEffect();
  /// The depth of the items' plane, where the effects show.
  float Depth = 0;

 private:
  clay::Object* Show(const std::string& name, glm::vec3 at);
  clay::Routine RecycleEffect(clay::Ref<clay::Object> effect);

 public:
  BOOST_DESCRIBE_CLASS(QieShuCaiEffect, (clay::Component), (EffectPool, PlayerCode, Depth), (), ())
};

class QieShuCaiItemControl : public clay::Component {
 public:
  /// Seconds a thrown item stays before it goes back to its pool, uncut.
  static constexpr float kRecycle = 4;
  static constexpr int kPumpkinCuts = 20;
  static constexpr float kPumpkinScale = 17;
  /// The tutorial's item stops when it falls below this height, the pumpkin below the other.
  static constexpr float kGuideStop = 1.5f, kPumpkinStop = 0.8f;

  Pantrovia::LittleGame::QieShuCai::QieShuCaiToolType QieShuCaiToolType = QieShuCaiToolType::茄子;
  /// The moving body.
  clay::Ref<clay::Transform> Trans;
  /// What a vegetable's cut splits: an inactive copy of its look that the mesh cut can take apart.
  clay::Ref<clay::Object> Whole;
  /// The pumpkin's parts and its glow while it is being cut.
  std::vector<clay::Ref<QieShuiGuoPart>> Parts;
  clay::Ref<clay::Object> NanGuaEffect;
  /// The radius a stroke must pass within to cut it, in the items' plane.
  float Radius = 0.6f;
  bool _isRotateLeft = false;

  void Update() override;
  void OnDisable() override;
  void Launcher(glm::vec3 currentPosition, glm::vec3 targetPosition, glm::vec3 gravity,
                std::function<void(bool)> successCallback, bool isCrazyMode,
                std::function<void()> finishPumpkinCallback, QieShuCaiInputControl* InputControl);
  void LauncherInGuid(glm::vec3 currentPosition, glm::vec3 targetPosition, glm::vec3 gravity,
                      std::function<void(bool)> successCallback, std::function<void()> startGuidCallback,
                      bool isInGuid, std::function<void()> finishPumpkinCallback,
                      QieShuCaiInputControl* InputControl);
  /// Cut by a stroke that goes `stroke` way (in the items' plane) through it.
  void Cut(glm::vec2 stroke = {1, 0});
  /// It can be cut now: in flight, or the pumpkin hanging.
  bool IsCuttable() const;
  bool IsFlying() const { return _isStart; }
  int PumpkinCuts() const { return _cuts; }
  glm::vec3 Velocity() const { return _velocity; }

 private:
  void Aim(glm::vec3 from, glm::vec3 to, glm::vec3 gravity);
  void SplitWhole(glm::vec2 stroke);
  clay::Routine Recycle(float time);
  glm::vec3 _gravity{0}, _velocity{0};
  float _angle = 0, _spinSpeed = 1;
  bool _isStart = false, _isInGuid = false, _cutDone = false, _hanging = false;
  int _cuts = 0;
  std::function<void(bool)> _successCallback;
  std::function<void()> _finishPumpkinCallback, _startGuidCallback;
  clay::Ref<QieShuCaiInputControl> _input;
  clay::RoutineHandle _recycle;
  clay::Tween _grow;
  glm::vec3 _templateScale{1};
  bool _hasTemplateScale = false;

 public:
  BOOST_DESCRIBE_CLASS(QieShuCaiItemControl, (clay::Component),
                       (QieShuCaiToolType, Trans, Whole, Parts, NanGuaEffect, Radius, _isRotateLeft), (), ())
};

}  // namespace Pantrovia::LittleGame::QieShuCai
