#pragma once
// Frying on the iron plate: the pieces fall onto the hot plate and fry one side at a time. An upward swipe
// anywhere on the plate turns every piece over; dragging the food sideways hurries the side on the plate.
// In the kitchen's first lesson the plate explains its two needles first, refuses a flip until a side is
// green and allows exactly one.
//
// IronPlateFrySkewerControl is the same step for food on skewers, which turn without a lift.
#include <boost/describe.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"

namespace Pantrovia::Cook {

class IronPlateFryControl : public TwoSidedFryControl {
 public:
  /// The pieces on the plate; the renderer on each piece's first child (or on the piece) is driven.
  std::vector<clay::Ref<clay::Transform>> IngredientList;

  static constexpr float kMinSwipe = 25;
  static constexpr float kDropHeight = 0.4f, kDropSeconds = 0.4f;
  static constexpr float kFlipSeconds = 0.9f;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  std::shared_ptr<clay::render::Material> GetFinalMaterial() override;
  void ReStart() override;
  void GetFocus() override;
  void LoseFocus() override;
  void DestroyStep() override;
  void OnPointHalfGreen() override;

 protected:
  virtual void HideIngredients();
  virtual void DropIngredients();
  void FlipMotion(std::function<void()> callback) override;
  bool FlipAllowedByGuide() override;
  void StartFrying() override;

 private:
  bool FirstLesson() const;
  clay::Routine IntroduceBar();

 public:
  BOOST_DESCRIBE_CLASS(IronPlateFryControl, (TwoSidedFryControl), (IngredientList), (), ())
};

class IronPlateFrySkewerControl : public IronPlateFryControl {
 public:
  std::vector<clay::Ref<clay::Transform>> SkewerList;
  static constexpr float kSkewerTurnSeconds = 0.5f;

 protected:
  void HideIngredients() override;
  void DropIngredients() override;
  void FlipMotion(std::function<void()> callback) override;
  const char* FlipSound() const override;

 public:
  BOOST_DESCRIBE_CLASS(IronPlateFrySkewerControl, (IronPlateFryControl), (SkewerList), (), ())
};

}  // namespace Pantrovia::Cook
