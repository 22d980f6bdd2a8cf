#pragma once
// Brushing sauce onto food: the brush comes down beside the food and wiggles; dragged over the food it
// paints the sauce where it goes, each food's own mask taking the strokes (its sauce coat shows only where
// the brush has been). The painted share of the food moves the pointer; Done ends the step.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/renderers.h"
#include "engine/render/texture.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/paint/paint_manager.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

/// The sauce brush: its drag, one painter for each food and its own hint and sound. No step control.
class BrushControl : public clay::Component {
 public:
  /// The stamp painted into the masks (a texture's asset path).
  std::string BrushTex;
  /// The brush's tip: where on the screen it paints.
  clay::Ref<clay::Transform> BrushPoint;
  float BrushSize = 0.25f;
  clay::Ref<ShakeHint> _shakeHint;
  clay::Ref<DragObjectGesture> _dragGestrue;
  /// Shown while the brush is not wiggling.
  clay::Ref<clay::Object> BrushEffectObj;

  static constexpr int kMaskSize = 128;
  static constexpr float kRise = 0.5f, kMoveSeconds = 0.3f;

  void Awake() override;
  void OnDestroy() override;
  /// One painter for each food named `targetName` followed by its index, telling `hit` of each stamp.
  void Init(const std::string& targetName, int count, std::function<void(int)> hit);
  void SetCallbacks(std::function<void(clay::PointerEventData&)> down,
                    std::function<void(clay::PointerEventData&)> up);
  std::shared_ptr<clay::render::RenderTexture> GetRenderTexture(int index) const;
  void SetWorkable(bool isWork);
  void StartShake();
  void StopShake();
  /// The hint is not wanted any more.
  void StopHint();

  bool IsReady() const { return _isReady; }
  bool IsHeld() const { return _isHeld; }
  bool IsShaking() const { return _isShaking; }
  int Strokes() const { return _strokes; }

 private:
  void OnDown(clay::PointerEventData& e);
  void OnDrag();
  void OnUp(clay::PointerEventData& e);

  std::vector<std::unique_ptr<PaintManager>> _paintList;
  std::function<void(int)> _hitCallback;
  std::function<void(clay::PointerEventData&)> _downCallback, _upCallback;
  glm::vec3 _oriPos{0};
  bool _isNeedShowHint = false;
  bool _isReady = false;
  bool _isHeld = false;
  bool _isShaking = false;
  bool _isWorkable = true;
  int CurrentSoundIndex = 1;
  int _strokes = 0;

 public:
  BOOST_DESCRIBE_CLASS(BrushControl, (clay::Component),
                       (BrushTex, BrushPoint, BrushSize, _shakeHint, _dragGestrue, BrushEffectObj), (), ())
};

class ApplySauceControl : public BoardStepControl {
 public:
  clay::Ref<BrushControl> Brush;
  /// The foods; food i is the object named TargetName followed by i, with its sauce coat's renderer.
  std::vector<clay::Ref<clay::Transform>> ApplyFoodList;
  std::string TargetName = "食材";
  float UpdateInterval = 0.1f;
  /// A mask pixel counts as painted once it is this far from unpainted (0 to 1).
  float TargetAlpha = 0.87f;
  /// The summed painted share of the foods that fills the bar.
  float TargetPercent = 0.5f;

  void Start() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;
  bool ShowIdleHint() override;

  float FoodPercent(int i) const {
    return i >= 0 && i < int(_foodPercentList.size()) ? _foodPercentList[size_t(i)] : 0.f;
  }
  float TotalPercent() const { return _totalPercent; }

 private:
  void OnHitTarget(int index);
  void CountPercent();
  void OnPointerColor(BarBlockColor color);

  std::vector<std::shared_ptr<clay::render::RenderTexture>> _foodApplyRTList;
  std::vector<float> _foodPercentList;
  std::vector<std::shared_ptr<clay::render::Material>> _coats;
  int _currentHitFoodIndex = 0;
  float _time = 0;
  float _totalPercent = 0;
  bool _isStepPointGreen = false;

 public:
  BOOST_DESCRIBE_CLASS(ApplySauceControl, (BoardStepControl),
                       (Brush, ApplyFoodList, TargetName, UpdateInterval, TargetAlpha, TargetPercent), (), ())
};

}  // namespace Pantrovia::Cook
