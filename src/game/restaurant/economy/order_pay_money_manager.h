#pragma once
// The payment of one desk at a time. Each paying customer is registered with its price, its rising
// "+ price" label and the scene point where its coins appear; its coin group credits the price with its
// first landed coin and reports when its last coin has landed. When every registered customer's coins
// have landed, the desk's end action runs once and the batch is emptied for the next desk.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/data/customer_name.h"

namespace Pantrovia {

/// The rising "+ price" label of one paying customer.
class OrderPayMoneyControl : public clay::Component {
 public:
  clay::Ref<clay::Text> text;

  void OnInit(glm::vec3 pos, int price);
  /// Pops up, rises by 50 while it fades, and destroys itself; pinned over its customer (ScenePin), it
  /// rises from the customer as the camera sees it then.
  void SetMoney();

  static std::string LabelText(int price) { return "+ " + std::to_string(price); }

  BOOST_DESCRIBE_CLASS(OrderPayMoneyControl, (clay::Component), (text), (), ())
};

class OrderPayMoneyManager : public clay::Component {
 public:
  /// The label template's asset path.
  std::string payControl = "金币/付钱标签";

  /// Registers one payment. `deskCustomerCount` is how many customers of the desk will pay: the end
  /// action waits for all of them even when a slow eater registers after the others' coins have landed.
  void OnPayMoney(CustomerName name, int price, glm::vec3 pos, glm::vec3 targetInScenePos,
                  std::function<void()> UIFlyEndCallback, int deskCustomerCount = 0);
  /// Shows the customer's label and gives where its coins appear.
  glm::vec3 ShowPayMoneyUI(CustomerName name);
  int GetPrice(CustomerName name) const;
  /// The label registered for `name` in this batch, or null.
  OrderPayMoneyControl* LabelOf(CustomerName name) const;
  /// One customer's coins have all landed.
  void OnFlyEndCallback();

  int RegisteredCount() const { return _targetCustomerCount; }
  int LandedCount() const { return _currentCount; }

  std::map<CustomerName, int> CurrentPriceDic;

 private:
  std::map<CustomerName, clay::Ref<OrderPayMoneyControl>> _currentPayMoneyUI;
  std::map<CustomerName, glm::vec3> _currentCoinEndPos;
  std::function<void()> _PlayPayEndCallback;
  int _targetCustomerCount = 0;
  int _currentCount = 0;
  int _deskCustomerCount = 0;

 public:
  BOOST_DESCRIBE_CLASS(OrderPayMoneyManager, (clay::Component), (payControl), (), ())
};

}  // namespace Pantrovia
