#pragma once
// Red beans boiled down to a paste in the pot: pressing the pot speeds the dial and dragging stirs. As the
// needle runs to green the whole beans melt away into the paste, which swells up through the water while
// the water darkens to the beans' red; held in green it stays, and in the red the paste scorches.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/graphics/renderers.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/gesture_event.h"

namespace clay {
class Animator;
}  // namespace clay

namespace Pantrovia::Cook {

class BoilRedBeanPasteControl : public HeatStepControl {
 public:
  /// The pot's surface: it takes the presses and drags; the hint shows over it.
  clay::Ref<clay::Transform> Soup;
  /// The whole beans: they fade out ("_Color"'s alpha).
  clay::Ref<clay::Transform> RedBeansTransform;
  /// The paste: it rises by PasteRise as it thickens and burns through "_Factor".
  clay::Ref<clay::Transform> RedBeanPasteTransform;
  /// The cooking water: its "_Color" and "_Color2" run to the bean-soup colours.
  clay::Ref<clay::Transform> WaterTransform;
  glm::vec4 RedBeanSoupColor1{1}, RedBeanSoupColor2{1};
  /// Optional: told "Ripe" at 60 % of the way to green and "Burn" in the red.
  clay::Ref<clay::Animator> EffectAnim;
  float PasteRise = 0.012f;

  static constexpr float kRipeEffectAt = 0.6f;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  void OnStartColor(BarBlockColor color) override;

  float BeanAlpha() const;
  float PasteFactor() const;
  bool IsRipeEffectShown() const { return _isShowRipeEffect; }

 protected:
  bool CookLook(float cook) override;
  void BurnLook(float unburnt) override;
  void OnRipe() override { HideGestureHint(); }
  void OnBurnStart() override;
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }
  void OnStepEnded() override;

 private:
  void OnDrag(clay::PointerEventData& e);
  void OnUp(clay::PointerEventData& e);

  std::shared_ptr<clay::render::Material> _waterMat, _redBeanPasteMat, _redBeanMat;
  glm::vec4 _startColor1{1}, _startColor2{1};
  glm::vec4 _colorDelta1{0}, _colorDelta2{0};
  glm::vec3 _pasteRest{0};
  clay::Ref<GestureEvent> _gesture;
  clay::Ref<PotCooker> _cooker;
  bool _isShowRipeEffect = false;
  bool _isDragging = false;

 public:
  BOOST_DESCRIBE_CLASS(BoilRedBeanPasteControl, (HeatStepControl),
                       (Soup, RedBeansTransform, RedBeanPasteTransform, WaterTransform, RedBeanSoupColor1,
                        RedBeanSoupColor2, EffectAnim, PasteRise),
                       (), ())
};

}  // namespace Pantrovia::Cook
