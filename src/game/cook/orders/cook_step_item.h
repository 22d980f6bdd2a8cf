#pragma once
// One step's icon on a dish's step line: its ingredient and cook type, whether it can be cooked yet, is
// cooking, is about to burn or is done, and the face of its score. It reports taps in its tappable states.
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/cook/dish/cook_step.h"
#include "game/cook/orders/cook_step_item_bar_control.h"

namespace Pantrovia::Cook {

// Ready to cook, cooking, cannot be cooked yet, done, fire warning, finished dish, not set.
enum class CookStepItemState : int32_t {
  待制作 = 0,
  制作中 = 1,
  不可制作 = 2,
  制作完成 = 3,
  着火提示 = 4,
  完成菜品 = 5,
  未指定 = 6
};
BOOST_DESCRIBE_ENUM(CookStepItemState, 待制作, 制作中, 不可制作, 制作完成, 着火提示, 完成菜品, 未指定)

class CookStepItem : public clay::Component {
 public:
  clay::Ref<clay::Image> IngredientImg;
  clay::Ref<clay::Object> CannotCookBg;
  clay::Ref<clay::Object> ReadyToCookBg;
  clay::Ref<clay::Object> FireHintBg;
  clay::Ref<clay::Object> FinishDishPanel;
  clay::Ref<clay::Image> DishImg;
  clay::Ref<clay::Object> Mask;
  /// Holder of the cook-type icon (the field keeps its stored name).
  clay::Ref<clay::Object> CookType;
  clay::Ref<clay::Image> CookTypeImg;
  clay::Ref<clay::Transform> CheckMark;
  clay::Ref<clay::Transform> FaceBubble;
  clay::Ref<clay::Image> FaceImg;
  clay::Ref<CookStepItemBarControl> StateBar;
  clay::Ref<clay::Transform> FireHintBubble;
  /// The light round the card when it is the next thing to touch.
  clay::Ref<clay::Object> Glow;
  clay::Ref<clay::Button> _clickBtn;
  CookStepItemState ItemState = CookStepItemState::未指定;
  /// The step line may shake this item to draw attention.
  bool Shakable = false;
  bool IsShowingBar = false;

  void Init();
  void SetClickCallback(std::function<void(CookStepItem*)> callback) { _clickCallback = std::move(callback); }
  void SetCookStep(std::shared_ptr<const Pantrovia::Cook::CookStep> step);
  const std::shared_ptr<const Pantrovia::Cook::CookStep>& Step() const { return _cookStep; }
  void SetReadyToCook(bool isRedo);
  void SetCannotCook();
  void SetCooking();
  void SetFireHint();
  void FreeFromFire();
  void SetDone(float score, bool isShowOnDoneBg);
  void SetDoneDish(std::shared_ptr<const clay::Sprite> dishSprite);
  void Shake();
  void ShakeLoop();
  void StopShakeLoop();
  void SetClickable(bool isClickable);
  /// Lights the card up as the next thing to touch, or puts its light out.
  void SetLit(bool lit);
  bool IsLit() const { return Glow && Glow->ActiveSelf(); }
  CookStepItemBarControl* GetBar() const { return StateBar.Get(); }
  /// A tap on the item's button.
  void OnClick();

 private:
  static void SetActive(const clay::Ref<clay::Object>& o, bool active);
  void OnChangeBar(bool isShow);
  void StopShake();

  std::shared_ptr<const Pantrovia::Cook::CookStep> _cookStep;
  std::function<void(CookStepItem*)> _clickCallback;
  clay::Tween _shake;
  bool _isShakeLoop = false;
  bool _wired = false;

 public:
  BOOST_DESCRIBE_CLASS(CookStepItem, (clay::Component),
                       (IngredientImg, CannotCookBg, ReadyToCookBg, FireHintBg, FinishDishPanel, DishImg,
                        Mask, CookType, CookTypeImg, CheckMark, FaceBubble, FaceImg, StateBar, FireHintBubble,
                        Glow, _clickBtn, ItemState, Shakable, IsShowingBar),
                       (), ())
};

}  // namespace Pantrovia::Cook
