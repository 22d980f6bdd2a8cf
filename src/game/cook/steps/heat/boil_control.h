#pragma once
// A pot on the stove: ingredients simmer in a soup. Pressing the soup speeds the dial, dragging stirs
// (floating pieces are pushed along and the stirring clips alternate), circling turns the stirred
// ingredients. The soup's and the ingredients' looks follow the dial from raw to ripe, hold, then burn.
// Steps that need something put into the pot first (cream, salt, a steamer lid) derive from it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/gesture_event.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace clay {
class Animator;
class Camera;
}  // namespace clay

namespace Pantrovia::Cook {

class BoilControl : public HeatStepControl {
 public:
  /// Squared screen distance a drag must move before it pushes floating pieces.
  static constexpr float kStirSlop2 = 10;
  static constexpr float kStirImpulse = 24;
  /// How far from the soup's middle a floating piece may drift (m): inside the pot's wall.
  static constexpr float kPieceReach = 0.1f;

  // ---- template values ----
  /// The soup's surface; it takes the touches and shows the soup look.
  clay::Ref<clay::Transform> Soup;
  /// The soup's ripe-to-burnt look; when set, the soup runs raw to ripe on its own material first.
  std::shared_ptr<clay::render::Material> RipeSoupMaterial;
  clay::Ref<clay::Transform> IngredientParent;
  std::vector<clay::Ref<clay::MeshRenderer>> OtherRenderers;
  bool IsNeedStir = true;
  bool IsUpdateSoup = true;
  float MiddleFactor = 0.5f;
  clay::Ref<clay::ParticleSystem> BoilEffect;
  clay::Ref<clay::Animator> BoilEffectAnim;
  bool IsNeedPourSomething = false;
  clay::Ref<clay::Transform> DoCircleIngredientParent;
  bool IsUseRiceEffect = false;

  // ---- the contract ----
  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;

  // ---- the pot ----
  virtual void OnAwake();
  /// The step's object goes under the pot, keeping its place in the world.
  virtual void GetInPot();
  void ShowGestureHint() override;
  void HideGestureHint() override;
  void OnStartColor(BarBlockColor color) override;
  /// The looks follow the dial and the needle runs.
  void StartBoil();

  void OnDrag(clay::PointerEventData& e);
  void OnUp(clay::PointerEventData& e);
  void OnDragCircle(float delta);

  PotCooker* Pot() const { return _cooker.Get(); }
  clay::render::Material* SoupMaterial() const { return _soupMaterial.get(); }
  float SoupState() const { return _currentSoupState; }
  int StirSoundsPlayed() const { return _stirSounds; }

 protected:
  /// A quick stir sends pieces fast enough to pass the pot's rim: each frame, a piece that drifted past the
  /// wall is brought back to it, with no speed outwards.
  void LateUpdate() override;
  bool CookLook(float cook) override;
  void BurnLook(float unburnt) override;
  void OnRipe() override;
  void OnStepEnded() override;
  /// The pot's loop by the step's name: meat sauce, rice, or any other soup.
  std::string LoopKey() const;
  void SetSoupFactor(float f);
  bool IsKeptRipe(size_t materialIndex) const;

  float _transitionChangeCount = 1.5f;
  std::shared_ptr<clay::render::Material> _soupMaterial;
  float _currentSoupState = 0;
  clay::Ref<PotCooker> _cooker;
  clay::Ref<GestureEvent> _gesture;
  clay::Ref<CircleGesture> _circleGesture;
  glm::vec2 _lastPos{0}, _currentPos{0};
  bool _isDragging = false;
  int _stirSounds = 0;
  /// Driven materials of steak and tofu slices, which stay at "_Transition" 1.
  std::vector<bool> _keepsRipe;

 public:
  BOOST_DESCRIBE_CLASS(BoilControl, (HeatStepControl),
                       (Soup, RipeSoupMaterial, IngredientParent, OtherRenderers, IsNeedStir, IsUpdateSoup,
                        MiddleFactor, BoilEffect, BoilEffectAnim, IsNeedPourSomething,
                        DoCircleIngredientParent, IsUseRiceEffect),
                       (), ())
};

/// Red-bean soup: besides the base's looks, the soup's two colours run from where the template leaves
/// them to their ripe shades while it cooks (the water clouds, the body deepens to the beans' red) and on
/// to their burnt shades in the red. "_Color" tints the soup's first colouring (its water), "_Color2"
/// its second (its body), which the soup's "_Factor" blends in.
class BoilRedBeanSoupControl : public BoilControl {
 public:
  glm::vec4 RipeSoupColor1{1}, RipeSoupColor2{1};
  glm::vec4 BurnedSoupColor1{1}, BurnedSoupColor2{1};
  /// Optional: told "Ripe" at green and "Burn" in the red.
  clay::Ref<clay::Animator> EffectAnim;

  void OnAwake() override;
  void OnStartColor(BarBlockColor color) override;
  /// The soup's two colours now.
  glm::vec4 WaterColor() const;
  glm::vec4 BodyColor() const;

 protected:
  bool CookLook(float cook) override;
  void BurnLook(float unburnt) override;

 private:
  void SetColors(glm::vec4 water, glm::vec4 body);
  glm::vec4 _startColor1{1}, _startColor2{1};
  glm::vec4 _colorDelta1{0}, _colorDelta2{0};

 public:
  BOOST_DESCRIBE_CLASS(BoilRedBeanSoupControl, (BoilControl),
                       (RipeSoupColor1, RipeSoupColor2, BurnedSoupColor1, BurnedSoupColor2, EffectAnim), (),
                       ())
};

}  // namespace Pantrovia::Cook
