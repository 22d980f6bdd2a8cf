#pragma once
// Melting chocolate over hot water: the dial runs by itself from the moment the step starts; holding the
// bowl speeds it, letting go slows it back; stirring only turns the pieces. Before green the solid pieces
// shrink while the melted chocolate rises; in red it burns. The simmering sound plays from the moment the
// step exists until it ends, whichever way.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/graphics/renderers.h"
#include "game/cook/steps/board_step_control.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class MilkChocolatesControl : public HeatStepControl {
 public:
  /// The bowl, which wobbles.
  clay::Ref<clay::Transform> Bow;
  /// The solid pieces; their screen point is the stirring centre and the hint's place.
  clay::Ref<clay::Transform> Chocolates;
  /// The melted chocolate; its first renderer carries the material that burns.
  clay::Ref<clay::Transform> MilkChocolate;
  /// Local height of the melted chocolate at the start and at the green start.
  glm::vec2 MilkChocolateYRange{0.033f, 0.04f};
  clay::Ref<clay::Object> InteractObj;
  int CurrentSoundIndex = 1;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void OnBaseUp(clay::PointerEventData* eventData) override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;
  void OnStartColor(BarBlockColor color) override;

  bool IsPointGreen() const { return _isPointGreen; }
  const std::shared_ptr<clay::render::Material>& MeltedMaterial() const { return _milkChocolateMat; }

 protected:
  bool CookLook(float cook) override;
  void BurnLook(float unburnt) override;
  void OnDragCircle(float delta);
  void OnDrag(clay::PointerEventData& e);
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }
  void OnStepEnded() override;

  std::shared_ptr<clay::render::Material> _milkChocolateMat;
  float _rangeLength = 0;
  clay::Ref<CircleGesture> _circleGesture;
  bool _isPointGreen = false;
  clay::Tween _bowTween;
  /// The bowl stands on the board: the knife that lies by it is put away meanwhile.
  StationKnife _stationKnife;

 public:
  BOOST_DESCRIBE_CLASS(MilkChocolatesControl, (HeatStepControl),
                       (Bow, Chocolates, MilkChocolate, MilkChocolateYRange, InteractObj, CurrentSoundIndex),
                       (), ())
};

}  // namespace Pantrovia::Cook
