#pragma once
// Two iron-plate steps that put their food on the plate by an action of their own, then fry it side by
// side as the plate does: the fried egg, where the player taps a shaking egg that cracks and drops onto
// the pan, and the muffin, where a batter gun shoots the batter onto the pan by itself. The dial stays
// hidden until the food lies in the pan; a swipe of 80 pixels up turns it over.
#include <boost/describe.hpp>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/renderers.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"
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

}  // namespace Pantrovia::Cook
