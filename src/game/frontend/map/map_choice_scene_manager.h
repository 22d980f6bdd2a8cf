#pragma once
// The world map's objects: the airship that flies in and floats, the two restaurant buildings, the
// tutorial spotlight and pointer, and the tutorial's repeating voice. Outside the lessons, a child who
// waits without touching is shown the pointer on the Western restaurant, the way back into the game.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "game/frontend/map/map_choice_building_control.h"
#include "game/frontend/map/map_choice_guid_control.h"
#include "game/frontend/material_guid_step.h"
#include "ui/components/bezier_curve.h"

namespace Pantrovia::MapChoice {

class MapChoiceSceneManager : public clay::Component {
 public:
  /// How long the airship takes to arrive.
  static constexpr float kShipArrival = 2.833f;
  /// Where an airship without its own animation or path starts its arrival, from its place.
  static constexpr glm::vec3 kArrivalFrom{-9, 2, 2};

  clay::Ref<clay::Transform> ShipTrans;
  /// The way an airship without its own animation sails in, ending at its place.
  clay::Ref<BezierCurve> ArrivalPath;
  clay::Ref<clay::Animator> FlyingShipAnima;
  clay::Ref<clay::Object> ShipMoveEffect;
  std::vector<clay::Ref<clay::Object>> BackEffect;
  clay::Ref<clay::Object> LittlegameSowEffect;
  /// Index 0 is the Western restaurant, 1 the Japanese.
  std::vector<clay::Ref<MapChoiceBuildingControl>> BuildingControls;
  clay::Ref<MapChoiceGuidControl> GuidControl;
  /// The tutorial pointer, placed on a building.
  clay::Ref<clay::Transform> GuidEffect;

  /// Seconds without a touch before the pointer shows the way into the Western restaurant.
  static constexpr float kIdlePointSeconds = 5;

  void OnDisable() override;
  void Update() override;

  void InitSceneBuildingData();
  void SetAllBuiildingIsCanClick(bool value);
  void SetNormalStart(std::function<void()> callback);
  void SetGuidStart(MaterialGuidStep step);
  void OnClickBuildingCallback();
  void HideGuid();
  /// Brings the airship in; returns the seconds until it has arrived (0 when it already has).
  float SetFlyingShipShowWithFly();
  float SetFlyingShipShowWithNormal();
  void SetShipFlow();
  void LoopVoice(float seconds, std::function<void()> callback, MaterialGuidStep step);

  MapChoiceBuildingControl* Building(int index) const {
    return index < int(BuildingControls.size()) ? BuildingControls[index].Get() : nullptr;
  }
  bool IsInGuid() const { return _isInGuid; }
  /// The pointer stands on the Western restaurant because the child waited.
  bool IsIdlePointing() const { return _idlePointing; }
  /// The airship's lesson: the pointer taps on the airship under the spotlight, following it as it
  /// floats, until the airship is tapped (which takes the pointer away).
  void PointAtShip();
  /// How far below the airship's spotlight point the pointer stands, in canvas units, so its fingertip
  /// touches the airship's belly.
  static constexpr float kShipPointerDrop = 70;
  bool IsFlyingShipShow() const { return _isFlyingShipShow; }

 private:
  clay::Routine VoiceLoop(float seconds, std::function<void()> callback, MaterialGuidStep step);
  void PointAt(int building);
  void FollowShip();

  clay::RoutineHandle _voiceLoop;
  bool _isInGuid = false;
  bool _isFlyingShipShow = false;
  bool _idlePointing = false;
  bool _shipPointing = false;
  float _idle = 0;

 public:
  BOOST_DESCRIBE_CLASS(MapChoiceSceneManager, (clay::Component),
                       (ShipTrans, ArrivalPath, FlyingShipAnima, ShipMoveEffect, BackEffect,
                        LittlegameSowEffect, BuildingControls, GuidControl, GuidEffect),
                       (), ())
};

}  // namespace Pantrovia::MapChoice
