#pragma once
// The restaurant's waiter: takes orders at a desk with the order book, walks back with them, runs to the
// kitchen pass when the dishes are cooked, lets them fly onto the tray, carries them out and serves them,
// and changes into the costume of a new star level. The desk's order cycle and the day controller say
// what to do; the waiter plays its own effect sounds only. A costume template carries a WaiterCloth.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/restaurant/waiter/waiter_animator.h"

namespace Pantrovia {

/// Marks a costume template: its meshes lie under ClothRoot, on bones named as the waiter's.
class WaiterCloth : public clay::Component {
 public:
  std::vector<clay::Ref<clay::SkinnedMeshRenderer>> ClothRenderer;
  clay::Ref<clay::Transform> ClothRoot;

  BOOST_DESCRIBE_CLASS(WaiterCloth, (clay::Component), (ClothRenderer, ClothRoot), (), ())
};

class OrderWaiterControl : public clay::Component {
 public:
  /// Trips of OnSetWalk: the order is taken, the cooking is finished, the dishes are served.
  static constexpr const char* kOrderTaken = "点餐结束";
  static constexpr const char* kCookingDone = "做菜结束";
  static constexpr const char* kServed = "上菜结束";
  static constexpr float kFlightStagger = .08f;

  RestaurantType resType = RestaurantType::西式;
  clay::Ref<WaiterAnimatorBase> CurrentAnimator;
  clay::Ref<clay::Animator> PlateAnimator;
  std::vector<clay::Ref<clay::Transform>> FoodPointInPlates_One, DrinkPointInPlates_One;
  std::vector<clay::Ref<clay::Transform>> FoodPointInPlates_Two, DrinkPointInPlates_Two;
  std::vector<clay::Ref<clay::Transform>> FoodPointInPlates_Three, DrinkPointInPlates_Three;
  std::vector<clay::Ref<clay::Transform>> FoodPointInPlates_Four, DrinkPointInPlates_Four;
  clay::Ref<clay::Animator> BookAnimator;
  float _walkSpeed = 2;
  float _runSpeed = 3;
  clay::Ref<clay::Transform> NewBody;
  clay::Ref<clay::Object> ChangeEffect;
  /// The way he faces (degrees about y, in the room) while he takes an order or serves at a table: the
  /// room sets it so that its camera sees him from the front, beside the table.
  float StanceYaw = -45;

  void OnSetWaiterData(glm::vec3 takeFoodPos, glm::vec3 takeFoodOutPos);
  void SetWaiterCloth(RestaurantType type, RestaurantLevel level);
  void SetWaiterPosAndRotate(glm::vec3 pos, glm::vec3 rotate, bool isAnima);
  void OnStartOrder(glm::vec3 pos);
  void PlayOrderMenu();
  void PlayNoteOrder();
  void PlayCompleteOrderMenu();
  void SetPlayCompleteOrderCallback(clay::OwnedCallback<> action);
  void SetPlayChangeSuitEndCallback(clay::OwnedCallback<> action);
  void OnSetWalk(const std::string& typeStr, std::vector<Cook::FinishedDishBase*> finishedDish,
                 std::function<void()> action);
  void PlaySendFood_TakeFood();
  void PlaySendFood_SendFood();
  void PlaySendFood_ServeFood();
  void PlayWalk();
  void StopWalk();
  void PlayRun();
  void StopRun();
  void PlayHappySpeak();
  void StopHappySpeak();
  void PlaySorrySpeak();
  void PlayChangeSuit();
  void StopAnyAnimationToIdle();
  void OnReseatPosAndQua();
  void SetFoodFly(clay::Transform* TargetFood, int foodIndex);
  void SetDrinkFly(clay::Transform* TargetDrink, int drinkIndex);
  clay::Transform* OnGetTargetPoint(int index, bool isFood);

  int ServeCount() const { return _currentServeCount; }
  /// The level of the costume worn, -1 before the first.
  int ClothLevel() const { return _clothLevel; }

  void Awake() override;

 private:
  void Fly(clay::Transform* item, int index, bool isFood);
  void Turn(glm::vec3 target, float seconds);
  void ShowObject(clay::Animator* a, bool on);

  int _currentServeCount = 0;
  int _clothLevel = -1;
  glm::vec3 _oriPos{0};
  glm::quat _oriQua{1, 0, 0, 0};
  glm::vec3 _takeFoodPos{0};
  glm::vec3 _takeFoodOutPos{0};

 public:
  BOOST_DESCRIBE_CLASS(OrderWaiterControl, (clay::Component),
                       (resType, CurrentAnimator, PlateAnimator, FoodPointInPlates_One,
                        DrinkPointInPlates_One, FoodPointInPlates_Two, DrinkPointInPlates_Two,
                        FoodPointInPlates_Three, DrinkPointInPlates_Three, FoodPointInPlates_Four,
                        DrinkPointInPlates_Four, BookAnimator, _walkSpeed, _runSpeed, NewBody, ChangeEffect,
                        StanceYaw),
                       (), ())
};

}  // namespace Pantrovia
