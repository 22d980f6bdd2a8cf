#pragma once
// Two iron-plate steps that put their food on the plate by an action of their own, then fry it side by
// side as the plate does: the fried egg, where the player taps a shaking egg that cracks and drops onto
// the pan, and the muffin, where a batter gun shoots the batter onto the pan by itself. The dial stays
// hidden until the food lies in the pan; a swipe of 80 pixels up turns it over.
#include <boost/describe.hpp>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"
#include "game/foundation/gesture/swipe_gestures.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

/// What the egg and the muffin share once their food is down: frying, flips of the one piece and
/// focus, suspend and end handling.
class LandedFryControl : public TwoSidedFryControl {
 public:
  static constexpr float kMinSwipe = 80;

  void Start() override;
  void ReStart() override;
  void GetFocus() override;
  void LoseFocus() override;
  void DestroyStep() override;

 protected:
  /// The piece that lands, turns over and (for the muffin) is dragged.
  virtual clay::Transform* Piece() const { return nullptr; }
  virtual clay::MeshRenderer* PieceRenderer() const { return nullptr; }
  void FlipMotion(std::function<void()> callback) override;
  const char* FlipSound() const override;
  bool UsesFixedVoices() const override { return true; }
  /// Sets up the station, the flip gesture and the dial (hidden); the drag plane goes through `dragged`.
  void InitLanding(CookPlaceBase& place);
  /// The food is down: frying starts now, or on GoOn when suspended; the loops start either way.
  void Landed();
  void StartFrying() override;

 public:
  BOOST_DESCRIBE_CLASS(LandedFryControl, (TwoSidedFryControl), (), (), ())
};

class IronPlateFryEggControl : public LandedFryControl {
 public:
  clay::Ref<clay::Animator> EggAnim;
  clay::Ref<clay::Transform> EggShell;
  clay::Ref<clay::Transform> Egg;
  clay::Ref<clay::MeshRenderer> EggRenderer;
  clay::Ref<clay::Transform> FryEggPoint;
  clay::Ref<clay::Transform> ShakeEggPoint;

  static constexpr float kHolderDrop = 0.25f, kHolderSeconds = 0.4f;

  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void Suspend() override;
  void GoOn() override;

  bool IsClickEgg() const { return _isClickEgg; }
  /// Before the egg is cracked, a tap on it.
  bool ShowIdleHint() override;
  int Cracks() const { return _cracks; }

 protected:
  clay::Transform* Piece() const override { return Egg.Get(); }
  clay::MeshRenderer* PieceRenderer() const override { return EggRenderer.Get(); }

 private:
  void OpenEgg();
  void StartShaking(bool withSound);
  clay::Routine PutOnPlate();

  clay::Ref<DirectionGesture> _clickGesture;
  clay::Ref<ShakeHint> _shakeHint;
  bool _isClickEgg = false;
  bool _isHolderDown = false;
  int _cracks = 0;

 public:
  BOOST_DESCRIBE_CLASS(IronPlateFryEggControl, (LandedFryControl),
                       (EggAnim, EggShell, Egg, EggRenderer, FryEggPoint, ShakeEggPoint), (), ())
};

class IronPlateFryMuffinControl : public LandedFryControl {
 public:
  clay::Ref<clay::Animator> MuffinGunAnim;
  clay::Ref<clay::Transform> Muffin;
  clay::Ref<clay::Transform> Gun;
  clay::Ref<clay::MeshRenderer> MuffinRenderer;

  static constexpr float kRaise = 0.6f, kDropSeconds = 0.3f;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;

  bool IsShot() const { return _isShot; }

 protected:
  clay::Transform* Piece() const override { return Muffin.Get(); }
  clay::MeshRenderer* PieceRenderer() const override { return MuffinRenderer.Get(); }

 private:
  clay::Routine Pour();
  bool _isShot = false;

 public:
  BOOST_DESCRIBE_CLASS(IronPlateFryMuffinControl, (LandedFryControl),
                       (MuffinGunAnim, Muffin, Gun, MuffinRenderer), (), ())
};

/// The rolled omelette in its square pan: the pourer comes down and pours beaten egg, which spreads into
/// a sheet; an upward swipe on the sheet rolls it from the near edge to the far one. The roll slides back,
/// the pourer pours the next layer round it and the next swipe rolls that one on, layer by layer, until
/// the omelette is whole (RollCount layers); then it fries side by side as the plate does, and the dial
/// shows.
class TamagoyakiControl : public LandedFryControl {
 public:
  clay::Ref<clay::Transform> PourEggJuice;
  clay::Ref<clay::ParticleSystem> PourEffect;
  /// The spread sheet of egg; its origin is its far edge and it spreads towards the player (+z).
  clay::Ref<clay::Transform> EggSpread;
  /// The roll while it is rolled: a length of omelette along x that turns as it goes.
  clay::Ref<clay::Transform> EggRollUp;
  clay::Ref<clay::MeshRenderer> EggRollRenderer;
  /// What turns over on a flip, and the finished roll under it.
  clay::Ref<clay::Transform> FlipParent;
  clay::Ref<clay::MeshRenderer> EggRenderer;
  clay::Ref<clay::Object> Tamagoyaki;
  /// The swipe area over the pan while the egg is rolled.
  clay::Ref<clay::Object> RollTouch;
  int RollCount = 2;
  /// How far the sheet reaches from its far edge towards the player (m, in the step's frame).
  float SheetLength = 0.1f;
  /// The roll's size across (scale) after its first layer and when whole.
  float FirstRollScale = 0.6f;

  static constexpr float kPourerRaise = 0.6f, kPourerSeconds = 0.3f;
  static constexpr float kSpreadSeconds = 1, kRollSeconds = 1, kSlideBackSeconds = 0.4f;
  static constexpr float kRollSwipe = 10;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;
  void SetDone(float score) override;
  /// Before the omelette is whole, the swipe up that rolls the sheet.
  bool ShowIdleHint() override;

  bool IsWaitingForRoll() const { return _isWaitingForRoll; }
  bool IsRolledUp() const { return _isRolledUp; }
  int LayersRolled() const { return _layersRolled; }
  bool IsPouring() const { return _isPouring; }

 protected:
  clay::Transform* Piece() const override { return FlipParent.Get(); }
  clay::MeshRenderer* PieceRenderer() const override { return EggRenderer.Get(); }
  bool FlipAllowedByGuide() override { return _isRolledUp; }
  void OnStepEnded() override;

 private:
  clay::Routine Pour();
  void WaitForRoll();
  void Roll();
  void ShowRollHint();
  /// The roll at `k` of its way (0 at the near edge, 1 at the far one) with `size` across.
  void PoseRoll(float k, float size, float turn);

  clay::Ref<DirectionGesture> _rollGesture;
  bool _isWaitingForRoll = false;
  bool _isRolledUp = false;
  bool _isPouring = false;
  bool _isPourStarted = false;
  int _layersRolled = 0;
  glm::vec3 _pourerRest{0};
  glm::vec3 _rollFar{0}, _rollNear{0};
  glm::vec3 _rollScale{1};

 public:
  BOOST_DESCRIBE_CLASS(TamagoyakiControl, (LandedFryControl),
                       (PourEggJuice, PourEffect, EggSpread, EggRollUp, EggRollRenderer, FlipParent,
                        EggRenderer, Tamagoyaki, RollTouch, RollCount, SheetLength, FirstRollScale),
                       (), ())
};

}  // namespace Pantrovia::Cook
