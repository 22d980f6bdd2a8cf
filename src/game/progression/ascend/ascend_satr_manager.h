#pragma once
// The Western restaurant's outside scene by day. After a day with a star-up the building grows into its
// look for the new level with sound, light and a camera move; the crowd comes out and applauds, the chef
// claps and speaks (at the first star the building material for the other restaurant flies into the
// counter); then night passes, the chef wakes up and the next day begins in the interior. After an
// ordinary day it is a plain morning: the building as it stands, the chef waking on the grass.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/progression/ascend/ascend_satr_ui_control.h"

namespace Pantrovia::Ascend {

/// The hook on a growing building's state machine: it keeps the state last entered and runs an action
/// when a state is left.
class AscendBuildingAnimator : public clay::Component {
 public:
  clay::Ref<clay::Animator> CurrentBuildingAnimator;

  void OnEnable() override;
  void SetCurrentAnimationState(int hash) { _currentState = hash; }
  void SetExitAnimationState(int hash);
  void SetPlayEndCallback(clay::OwnedCallback<> action) { _playEndCallback = std::move(action); }
  int CurrentState() const { return _currentState; }

 private:
  int _currentState = 0;
  clay::OwnedCallback<> _playEndCallback;

 public:
  BOOST_DESCRIBE_CLASS(AscendBuildingAnimator, (clay::Component), (CurrentBuildingAnimator), (),
                       (_currentState))
};

class AscendSatrManager : public clay::Component {
 public:
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  clay::Ref<AscendSatrCameraControl> CameraControl;
  clay::Ref<AscendSatrUIControl> UIControl;
  clay::Ref<clay::Animator> DayPassAnimator;
  clay::Ref<clay::Object> DayPass;
  /// The star-up animation of each level 1 to 5 (index level - 1), when the building has one.
  std::vector<clay::Ref<clay::Animator>> BuildingAnimator;
  clay::Ref<clay::Object> AscendFloor;
  /// The building at levels 0 to 5.
  std::vector<clay::Ref<clay::Object>> Buildings;
  std::vector<clay::Ref<clay::Object>> AscendEffect;
  clay::Ref<clay::Object> EndEffect;
  clay::Ref<clay::Transform> CustomersAll;
  std::vector<clay::Ref<clay::Animator>> CustomerAnima;
  clay::Ref<clay::Transform> CharacterBornPoint;
  clay::Ref<clay::Transform> CharacterEnterRestaurantPoint;
  /// The chef sleeps at `CharacterLiePoint`, lying across the night's view so the whole chef reads from the
  /// far pavement, and on waking turns to face the way `CharacterWakePoint` faces (when it is set).
  clay::Ref<clay::Transform> CharacterLiePoint;
  clay::Ref<clay::Transform> CharacterWakePoint;
  /// The pieces the three-star growth builds through their material's "_Degree": the new roof (its second
  /// material), the roof it takes away, the flowers (their second material), the hedges and the trees.
  clay::Ref<clay::MeshRenderer> Roof, RoofTake;
  std::vector<clay::Ref<clay::MeshRenderer>> plants_1, plants_2, BackTree;

  /// Seconds from the start of the ceremony to the crowd, and to the applause camera with the extra
  /// seconds its restaurant's camera waits, as the restaurant's profile cuts them.
  static float CrowdTime(Pantrovia::RestaurantType type, RestaurantLevel level);
  static float ApplauseTime(Pantrovia::RestaurantType type, RestaurantLevel level);
  /// The scene's cuts for this manager's own restaurant, keyed by the restaurant's name followed by the
  /// level's ("西式三星"); filled when the manager is enabled.
  std::map<std::string, float> CharacterShowTimeDic, BuildingAnimaTimeDic;

  void OnEnable() override;
  void OnDisable() override;

  void OnJudegeIsAscendStar();
  void SetBuildingStateInAscendStar();
  void SetBuildingStateInNormal();
  void PlayAscendEffect();
  void StartAscendStar();
  void ShowCharacter();
  void ChangeCameraToPaiShou();
  void ChanegeToPaiShowNear();
  void OnSetMaterialFly();
  void ChangeToAnotherDay();
  void NormalOpenRestaurant();

  bool IsAscendStar() const { return _isAscendStar; }
  RestaurantLevel Level() const { return _restaurantLevel; }
  Character::CharacterControl* Chef() const { return CharacterControl.Get(); }
  /// The stage of the visit ("仪式", "夜晚", "早晨"), for tests and the driver.
  const std::string& Stage() const { return _stage; }

  clay::Ref<Character::CharacterControl> CharacterControl;

 protected:
  /// What stands in the crowd's way, hidden when it comes out (the Japanese street).
  virtual void HideObstacles() {}
  /// The restaurant this manager is for: the Western manager's, unless a twin says otherwise.
  virtual Pantrovia::RestaurantType OwnRestaurant() const { return Pantrovia::RestaurantType::西式; }
  /// A manager set in a scene of another restaurant plays the plain morning at level 0; the Western one
  /// says nothing of it.
  virtual void ReportWrongRestaurant() {}
  /// Once the camera reaches the reward shot and the chef speaks: at the first star the Western chef
  /// hands over the building material; otherwise the chef's closing line, then the next day.
  virtual void AfterTheReward();
  /// The restaurant's interior, loaded once the night has passed.
  virtual void LoadInterior();
  clay::Routine WaitSomeTimeToDoSomething(float time, std::function<void()> action);
  /// Fills the time tables for `RestaurantType`, all six levels.
  void FillTimeTables();
  std::string TimeKey() const;

  /// The three-star growth of the pieces through their materials' "_Degree" (run at level 3).
  virtual clay::Routine SetMaterial();
  /// One material of one renderer that a growth step writes.
  struct DegreeTarget {
    clay::Ref<clay::MeshRenderer> renderer;
    int material = 0;
  };
  /// Every material of `renderer` becomes its own, so one "_Degree" moves one piece.
  static void OwnMaterials(clay::MeshRenderer* renderer);
  /// One step: the value set to `from`, tweened to `to` over `duration` after `delay`, and written into
  /// each target as it goes; `done` runs when it arrives.
  void TweenDegree(float from, float to, float duration, float delay, std::vector<DegreeTarget> targets,
                   std::function<void()> done = {});

 private:
  void CreateChef();
  void PlaceChef(clay::Transform* point);
  /// The chef gets up from where she slept and turns, as she rises, to face the morning's way.
  void WakeChef();
  /// After a day closed for the night: night falls over the street and the rest's night scene opens.
  void FallIntoRest();

  RestaurantLevel _restaurantLevel = RestaurantLevel::零星;
  bool _isAscendStar = false;
  std::string _animaTrigger;
  clay::Ref<clay::Animator> _currentBuildingAnima;
  std::shared_ptr<Data::Guid::MaterialGuidData> _materialGuidData;
  clay::Tween _changeSceneTween;
  std::string _stage;
  glm::vec3 CustomerAllInPos{0, 0, 0};
  glm::vec3 CustomerAllOutPos{0, -2, 0};

 public:
  BOOST_DESCRIBE_CLASS(AscendSatrManager, (clay::Component),
                       (RestaurantType, CameraControl, UIControl, DayPassAnimator, DayPass, BuildingAnimator,
                        AscendFloor, Buildings, AscendEffect, EndEffect, CustomersAll, CustomerAnima,
                        CharacterBornPoint, CharacterEnterRestaurantPoint, CharacterLiePoint,
                        CharacterWakePoint, Roof, RoofTake, plants_1, plants_2, BackTree),
                       (), (_isAscendStar, _stage))
};

/// The Japanese restaurant's twin: the same flow with its own record, music, sounds and timings, the
/// obstacles cleared for the crowd, no material, and its own interior at the end.
class AscendBuildingManagerJap : public AscendSatrManager {
 public:
  AscendBuildingManagerJap() { RestaurantType = Pantrovia::RestaurantType::日式; }
  std::vector<clay::Ref<clay::Object>> ObstacleObjects;
  /// The inn's three-star pieces: the main building (seven materials or more), the lantern, the lower
  /// left roof and the left tree.
  clay::Ref<clay::MeshRenderer> MainMeshrender, RoofLantern, LeftButtomRoof, LeftTree;

 protected:
  void HideObstacles() override;
  /// The inn's growth, timed in frames of 1/30 s.
  clay::Routine SetMaterial() override;
  Pantrovia::RestaurantType OwnRestaurant() const override { return Pantrovia::RestaurantType::日式; }
  void ReportWrongRestaurant() override;
  /// No material: the chef's closing line, then the next day.
  void AfterTheReward() override;
  void LoadInterior() override;

 public:
  BOOST_DESCRIBE_CLASS(AscendBuildingManagerJap, (AscendSatrManager),
                       (ObstacleObjects, MainMeshrender, RoofLantern, LeftButtomRoof, LeftTree), (), ())
};

}  // namespace Pantrovia::Ascend
