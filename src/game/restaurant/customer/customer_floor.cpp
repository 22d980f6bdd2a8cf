/*
 * Answers a customer's questions about its dining room from one shared set of links. Each getter
 * tests its link at every call and uses its fallback only when the link is unset, so a null from a
 * set link is returned as it is.
 */
#include "game/restaurant/customer/customer_floor.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/economy/order_pay_money_manager.h"

namespace Pantrovia {

namespace {
// Built on first use. Reset assigns an empty floor over this same object, so references from
// Current stay valid.
CustomerFloor& Storage() {
  static CustomerFloor floor;
  return floor;
}
}  // namespace

CustomerFloor& CustomerFloor::Current() { return Storage(); }
void CustomerFloor::Reset() { Storage() = CustomerFloor{}; }

std::optional<glm::vec3> CustomerFloor::GetEndPoint() const { return EndPoint ? EndPoint() : std::nullopt; }

void CustomerFloor::ShowServed(clay::Transform& customer) const {
  // Without a link the served customer is simply switched off.
  if (ShowServedCustomer)
    ShowServedCustomer(customer);
  else
    customer.GetObject().SetActive(false);
}

RestaurantType CustomerFloor::GetRestaurantType() const {
  return DayRestaurantType ? DayRestaurantType() : RestaurantType::西式;
}

RestaurantLevel CustomerFloor::GetRestaurantLevel() const {
  return DayRestaurantLevel ? DayRestaurantLevel() : RestaurantLevel::零星;
}

clay::Camera* CustomerFloor::GetMainCamera() const {
  return MainCamera ? MainCamera() : clay::Camera::Main();
}

clay::Camera* CustomerFloor::GetUICamera() const {
  if (UICamera) return UICamera();
  // Looked up by name at every call; a missing object or one without a camera gives null.
  clay::Object* o = clay::Object::Find("UICamera");
  return o ? o->GetComponent<clay::Camera>() : nullptr;
}

clay::Transform* CustomerFloor::GetUIRoot() const { return UIRoot ? UIRoot() : nullptr; }

OrderPayMoneyManager* CustomerFloor::GetPayMoneyManager() const {
  return PayMoneyManager ? PayMoneyManager() : clay::Object::FindObjectOfType<OrderPayMoneyManager>();
}

OrderThinkManager* CustomerFloor::GetThinkManager() const {
  return ThinkManager ? ThinkManager() : clay::Object::FindObjectOfType<OrderThinkManager>();
}

glm::vec3 CustomerFloor::SceneToUI(glm::vec3 p) const {
  clay::Camera* main = GetMainCamera();
  clay::Camera* ui = GetUICamera();
  if (!main || !ui) return p;
  // Only x and y go on: a screen point (640, 360, 5) enters the UI camera as (640, 360, 0), and
  // the result's z is then set to 0.
  glm::vec3 screen = main->WorldToScreenPoint(p);
  glm::vec3 out = ui->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
  out.z = 0;
  return out;
}

}  // namespace Pantrovia
