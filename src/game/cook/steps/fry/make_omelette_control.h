#pragma once
// The omelette in the pan: a bowl of beaten egg comes down over the pan, tips and pours, the sheet
// spreads in the pan around its filling, and the dial starts. An upward swipe tosses the omelette, which
// turns it over and makes the dial hurry for the length of the toss. The omelette and its filling brown
// towards green, keep their look through green and darken in the red.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/graphics/particle_system.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class PotCooker;

class MakeOmeletteControl : public HeatStepControl {
 public:
  /// The bowl of beaten egg; its first child is the egg inside it.
  clay::Ref<clay::Transform> EggWash;
  /// The omelette's sheet, whose material is driven.
  clay::Ref<clay::Transform> Omelette;
  /// What turns over on a toss: the sheet with its filling.
  clay::Ref<clay::Transform> PotatoEggCake;
  /// Its children are the filling's pieces, each with its material driven.
  clay::Ref<clay::Transform> IngredientParent;
  /// The touch area that takes the toss.
  clay::Ref<clay::Object> InteractiveAreaObj;
  clay::Ref<clay::ParticleSystem> PourEffect;
  /// The oil in the pan; it stays with the pan for the step's life.
  clay::Ref<clay::Transform> Oil;
  /// Start and end of the sheet's cooking value, and its soft edge.
  glm::vec2 SideRange{-0.0097f, 0.01f};
  float Blend = 0.001f;

  static constexpr float kLift = 0.15f, kLiftSeconds = 0.3f;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void SetDone(float score) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;

  bool IsCooking() const { return _isNeedUpdate || IsRipe; }
  bool IsReady() const { return _isReady; }
  bool IsFlipping() const { return _isFlipping; }
  /// Once poured, the swipe up that tosses it, until Done is what to touch.
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }
  int Tosses() const { return _tosses; }
  float SheetCooking() const { return _currentFryOmeletteState; }

 protected:
  bool CookLook(float cook) override;
  void OnBurnStart() override;

 private:
  void Pour();
  void ReadyToCook();
  void OnDragDirection();
  void RemoveOil();

  std::shared_ptr<clay::render::Material> _omeletteMat;
  std::vector<std::shared_ptr<clay::render::Material>> _ingredientMatList;
  clay::Ref<DirectionGesture> _directionGesture;
  clay::Ref<PotCooker> _cooker;
  clay::Ref<clay::Transform> _pan;
  float _currentFryOmeletteState = 0;
  bool _isFlipping = false;
  bool _isReady = false;
  int _tosses = 0;

 public:
  BOOST_DESCRIBE_CLASS(MakeOmeletteControl, (HeatStepControl),
                       (EggWash, Omelette, PotatoEggCake, IngredientParent, InteractiveAreaObj, PourEffect,
                        Oil, SideRange, Blend),
                       (), ())
};

}  // namespace Pantrovia::Cook
