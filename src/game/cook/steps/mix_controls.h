#pragma once
// Stirring, whisking and blending in a bowl on the board. The three circle-mixing steps turn the bowl's
// contents with each clockwise sweep and move the pointer with the degrees turned; the egg step cracks an
// egg into the bowl with a tap and whisks it by dragging the whisk about; the blender step starts with one
// downward swipe and then runs the bar by itself. Each ends with the bar's Done.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/sequence.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/gesture/swipe_gestures.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

/// Sets a fading food's opacity: "_Alpha" for materials that read it, and the tint's alpha, by which the
/// clay shaders fade.
void SetFoodAlpha(clay::render::Material& material, float alpha);

/// What the three circle-mixing steps share: RoundCount turns (2k, k drawn from 2 to 4) of clockwise
/// stirring fill the bar; each sweep turns the bowl's contents and changes their looks by the share done.
class MixStepControl : public BoardStepControl {
 public:
  clay::Ref<clay::Object> InteractObj;
  /// The bowl's contents, which turn; the stirring circle is centred on its screen point.
  clay::Ref<clay::Transform> MixParent;
  int RoundCount = 3;
  /// Particles while the finger stirs.
  clay::Ref<clay::ParticleSystem> Effect;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormA(RoundCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;

  bool IsReady() const { return _isReady; }
  float TurnedDegrees() const { return _roundCount; }
  int TotalDegrees() const { return _totalAngle; }

 protected:
  void OnDragCircle(float delta);
  void OnPointGreen(BarBlockColor color);
  void OnUp(clay::PointerEventData& e) override;
  /// The looks at the share `r` of the work done.
  virtual void UpdateLooks(float) {}
  /// The looks when all the turns are done.
  virtual void OnReady() {}
  /// The paste and the mashed potato report each sweep to the kitchen; the meat sets the flag only.
  virtual bool ReportsSweeps() const { return true; }
  /// The meat stops counting at the total; the others may run a little past it.
  virtual bool CapsTurns() const { return false; }
  virtual bool HasEffect() const { return true; }
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<CircleGesture> _circleGesture;
  int _totalAngle = 0;
  float _roundCount = 0;
  bool _isReady = false;

 public:
  BOOST_DESCRIBE_CLASS(MixStepControl, (BoardStepControl), (InteractObj, MixParent, RoundCount, Effect), (),
                       ())
};

/// Batter: the flour heap shrinks, the milk fades and the batter grows.
class MixPasteControl : public MixStepControl {
 public:
  clay::Ref<clay::Transform> Paste;
  clay::Ref<clay::Transform> Flour;
  clay::Ref<clay::MeshRenderer> Milk;
  /// True: the batter grows by uniform scale; false: it rises along its local up axis.
  bool IsDoScale = false;
  glm::vec2 PasteRange{-0.105f, -0.07f};

  void Awake() override;

 protected:
  void UpdateLooks(float r) override;

  std::shared_ptr<clay::render::Material> _milkMat;
  float _rangeLength = 0;

 public:
  BOOST_DESCRIBE_CLASS(MixPasteControl, (MixStepControl), (Paste, Flour, Milk, IsDoScale, PasteRange), (), ())
};

/// Meat filling: the separate ingredients shrink into the filling, whose colour blends in.
class MixMeatStuffingControl : public MixStepControl {
 public:
  clay::Ref<clay::Transform> MixMaterials;
  clay::Ref<clay::MeshRenderer> MixedMeatStuffing;
  glm::vec2 MatRange{0.025f, 0.55f};

  void Awake() override;
  const std::shared_ptr<clay::render::Material>& MixMaterial() const { return _mixMat; }

 protected:
  void UpdateLooks(float r) override;
  bool ReportsSweeps() const override { return false; }
  bool CapsTurns() const override { return true; }

  std::shared_ptr<clay::render::Material> _mixMat;
  float _range = 0;

 public:
  BOOST_DESCRIBE_CLASS(MixMeatStuffingControl, (MixStepControl), (MixMaterials, MixedMeatStuffing, MatRange),
                       (), ())
};

/// Mashed potato: the cooked pieces fade out as the smooth mash fades in. The mash is solid by half way
/// and swells from a low layer to its full mound meanwhile, so the pieces sink into it as they go, instead
/// of two see-through heaps standing in each other.
class MixMashedPotatoControl : public MixStepControl {
 public:
  clay::Ref<clay::Transform> BeforeMixParent;
  clay::Ref<clay::Transform> AfterMixParent;

  void Awake() override;
  void OnBaseUp(clay::PointerEventData* eventData) override;
  float BeforeAlpha() const;
  float AfterAlpha() const;

 protected:
  void OnUp(clay::PointerEventData& e) override;
  void UpdateLooks(float r) override;
  void OnReady() override;
  bool HasEffect() const override { return false; }

  std::shared_ptr<clay::render::Material> _beforeMaterial, _afterMaterial;
  /// The mash's own scale, which it reaches once the potato is mashed.
  glm::vec3 _afterScale{1};

 public:
  BOOST_DESCRIBE_CLASS(MixMashedPotatoControl, (MixStepControl), (BeforeMixParent, AfterMixParent), (), ())
};

/// The egg: a tap cracks it into the bowl, then the whisk is dragged round; four seconds of whisking fill
/// the bar, three reach its last block.
class BeatEggControl : public BoardStepControl {
 public:
  /// The whole egg; it takes the tap (and "OnHit" when it has an animator).
  clay::Ref<clay::Object> EggAnim;
  clay::Ref<clay::Transform> EggShell;
  clay::Ref<clay::Transform> Egg;
  clay::Ref<clay::Transform> FryEggPoint;
  clay::Ref<clay::Transform> ShakeEggPoint;
  clay::Ref<clay::Collider> EggCollider;
  clay::Ref<clay::MeshRenderer> RawEggRenderer;
  clay::Ref<clay::Transform> EggJuice;
  clay::Ref<clay::MeshRenderer> EggJuiceRenderer;
  glm::vec2 JuiceRange{0, 0.02f};
  clay::Ref<clay::Object> InteractObj;
  clay::Ref<clay::Transform> MixParent;
  clay::Ref<clay::Transform> Whisk;
  clay::Ref<clay::Object> StirEffect;
  clay::Ref<clay::Transform> CenterPoint;
  float Radius = 0.04f;
  clay::Ref<clay::ParticleSystem> CircleEffect;

  static constexpr float kFullSeconds = 4, kDoneSeconds = 3;
  /// Where the top half of the shell comes to rest, crown down on the board in front of the bottom half,
  /// in the shell's frame (the egg's foot at its origin).
  static constexpr glm::vec3 kFallenShellTop{-0.035f, 0.06f, 0.065f};

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return {0, 0.375f, 0.375f, 0.25f}; }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void OnBaseUp(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;

  bool IsEggCracked() const { return _isClickEgg; }
  /// Before the egg is cracked, a tap on it; then the whisk's circling.
  bool ShowIdleHint() override;
  bool IsReadyToStir() const { return _isReadyToStir; }
  bool IsDoneStir() const { return _isDoneStir; }
  float WhiskSeconds() const { return _time; }

 protected:
  void OnClickEgg();
  clay::Routine PutEggOnBowl();
  void StartStir();
  void CorrectWhiskPos();
  void OnDownWhisk();
  void OnDragWhisk(clay::PointerEventData& e);
  void OnUpWhisk();
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DragObjectGesture> _dragGesture;
  clay::Ref<DirectionGesture> _clickGesture;
  clay::Ref<ShakeHint> _shakeHint;
  glm::vec3 _oriScale{1};
  float _yLimit = 0;
  glm::vec2 _centerP{0};
  glm::vec3 _pos{0}, _lastPos{0}, _currentPos{0};
  float _time = 0;
  bool _isClickEgg = false;
  bool _isReadyToStir = false;
  bool _isDoneStir = false;
  bool _isEggJuiceEnoughToShowEffect = false;
  bool _isWhiskHeld = false;
  std::shared_ptr<clay::render::Material> _rawEggMat;

 public:
  BOOST_DESCRIBE_CLASS(BeatEggControl, (BoardStepControl),
                       (EggAnim, EggShell, Egg, FryEggPoint, ShakeEggPoint, EggCollider, RawEggRenderer,
                        EggJuice, EggJuiceRenderer, JuiceRange, InteractObj, MixParent, Whisk, StirEffect,
                        CenterPoint, Radius, CircleEffect),
                       (), ())
};

/// The blender: one downward swipe starts it; the potato turns to purée while the bar runs by itself.
class StirPotatoControl : public BoardStepControl {
 public:
  /// Optional: told "Play" and "Stop".
  clay::Ref<clay::Animator> BlenderAnim;
  /// The jar's blade, which spins while the blender runs.
  clay::Ref<clay::Transform> Blade;
  clay::Ref<clay::Transform> PotatoParent;
  clay::Ref<clay::Transform> MashedPotato;
  clay::Ref<clay::Transform> GestureHintWorldPoint;
  clay::Ref<clay::ParticleSystem> StirEffect;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void SetDone(float score) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;

  bool IsStirring() const { return _isStirring; }

 protected:
  void OnDragDown();
  void StartStirring();
  void StartStir();
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }
  void OnStepEnded() override;

  clay::Ref<DirectionGesture> _dirDragGesture;
  bool _isDown = false;
  bool _isStirring = false;
  clay::Sequence _potatoTween;
  clay::Tween _rotateTweem, _bladeTween;

 public:
  BOOST_DESCRIBE_CLASS(StirPotatoControl, (BoardStepControl),
                       (BlenderAnim, Blade, PotatoParent, MashedPotato, GestureHintWorldPoint, StirEffect),
                       (), ())
};

}  // namespace Pantrovia::Cook
