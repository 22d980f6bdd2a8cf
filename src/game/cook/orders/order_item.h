#pragma once
// An order slip: one dish of a table's order, pinned on the order board. It shows the dish's picture,
// runs the dish's own countdown (a bar that drains and blinks red in its last third, a clock of its own,
// apart from the kitchen's cook timer), opens the dish's step line when tapped and, once the dish is
// finished, shows a tick and the face of the dish's score.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/orders/order_manager.h"

namespace Pantrovia {
class CommonUIButtonBase;
class ShakeHint;
}  // namespace Pantrovia

namespace Pantrovia::Cook {

// Not cooked, done, assistant cooking, assistant done, first small showing.
enum class OrderItemState : int32_t {
  未制作 = 0,
  制作完成 = 1,
  助手制作中 = 2,
  助手制作完成 = 3,
  初次缩放显示 = 4
};
BOOST_DESCRIBE_ENUM(OrderItemState, 未制作, 制作完成, 助手制作中, 助手制作完成, 初次缩放显示)

class OrderItem : public clay::Component {
 public:
  /// The slip's face; shrinks to 0.7 as the slip flies onto its step line.
  clay::Ref<clay::Object> NormalPanel;
  clay::Ref<clay::Transform> PanelTransform;
  clay::Ref<clay::Image> DishImg;
  /// The dim cover of a done dish, its tick and its face.
  clay::Ref<clay::Object> Mask;
  clay::Ref<clay::Transform> CheckMark;
  clay::Ref<clay::Transform> FaceBubble;
  clay::Ref<clay::Image> FaceImg;
  clay::Ref<clay::Object> DoneEffect;
  /// The countdown wave, drawn by its material's "_FillAmount" (from WaveRange.y at the start to
  /// WaveRange.x at the limit) and "_WaveSpeed" (its ripples run while the countdown does).
  clay::Ref<clay::Image> WaveImg;
  glm::vec2 WaveRange{-0.1f, 1.05f};
  glm::vec4 RedColor{0.94f, 0.28f, 0.24f, 1};
  /// The step-line template (asset path).
  std::string OrderTemplate = "做菜/订单UI/订单Manager";
  clay::Ref<OrderManager> Order;
  float FinalScore = 0;
  OrderItemState ItemState = OrderItemState::未制作;

  void Awake() override;
  void OnDestroy() override;

  void Init(std::shared_ptr<DishData> dish);
  void SetChallengeMode();
  const std::string& DishName() const;
  std::shared_ptr<const clay::Sprite> DishPic() const;
  ContainerType DishContainerType() const;
  const std::shared_ptr<DishData>& Dish() const { return _dish; }

  /// Shows the slip: a first showing scales it to 0.8, any other to 1; snapped at once or after `delay`.
  void Show(float delay, bool isFirstShow, bool isSnap);
  void Hide();
  void Shake();
  void SetClickable(bool clickable);
  bool IsClickable() const;
  void StartCountDown();
  void StopCountDown();
  bool IsCountingDown() const { return _isCounting; }
  /// The finished dish was handled.
  void SetDone();
  void ShowDonePanel(bool isShowAsLastStep);
  /// Destroys the step line if there is one.
  void ClearOrder();
  /// Back to the slip's own layout after its flight.
  void Reset();
  void SetOrderItemDone() { ItemState = OrderItemState::制作完成; }
  /// A tap on the slip.
  void OnClickItem();

  /// Makes the step line under `parent` (once); the board opens it.
  OrderManager* CreateOrder(clay::Transform* parent);
  /// Makes the step line and opens it for cooking at once (a dish cooked without a board).
  OrderManager* OpenOrder(clay::Transform* parent);

  float UsedTime() const { return _usedTime; }
  float TotalTime() const { return _totalTime; }
  bool IsOverTime() const { return _isOverTime; }
  bool IsShineRed() const { return _isShineRed; }
  bool IsDoneByAssistant() const { return _isDoneByAssistant; }
  /// The countdown wave's present level and ripple speed.
  float WaveFill() const;
  float WaveSpeed() const;
  /// The face index (0 sad, 1 so-so, 2 happy) a score shows.
  static int FaceOf(float score);

 private:
  void OnDoneCookDish(float score);
  void OnDoneByAssistant(clay::Object* dish);
  void OnSelectCookStep(CookStepItem* item);
  void SetWave(float fill);
  void SetWaveSpeed(float speed);
  void StartShineRed();
  clay::Routine CountDown();

  std::shared_ptr<DishData> _dish;
  clay::Ref<CommonUIButtonBase> _clickBtn;
  clay::Ref<ShakeHint> _shakeHint;
  float _totalTime = 0;
  float _usedTime = 0;
  float _shineRedTime = 0;
  bool _isOverTime = false;
  bool _isShineRed = false;
  bool _isCounting = false;
  bool _isNeedShowDone = false;
  bool _isDoneByAssistant = false;
  float _waveRange = 0;
  std::shared_ptr<clay::render::Material> _waveMat;
  glm::vec2 _checkPos{0}, _facePos{0};
  clay::Tween _shineRedTween;
  clay::Tween _scaleTween;

 public:
  BOOST_DESCRIBE_CLASS(OrderItem, (clay::Component),
                       (NormalPanel, PanelTransform, DishImg, Mask, CheckMark, FaceBubble, FaceImg,
                        DoneEffect, WaveImg, WaveRange, RedColor, OrderTemplate, Order, FinalScore,
                        ItemState),
                       (), ())
};

}  // namespace Pantrovia::Cook
