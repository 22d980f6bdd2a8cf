#pragma once
// What a customer asks of the dining room it is in: where leaving customers walk, where served ones
// line up for the settlement, the day's restaurant type, the cameras that turn scene points into UI
// points, the UI root that holds the bubbles, and the payment batch. The customer flow of the day fills
// these as it sets the day up; until then each answers from the scene (the main camera, a camera named
// "UICamera", the first payment manager and bubble manager found) or with nothing.
#include <glm/glm.hpp>

#include <functional>
#include <optional>

#include "game/foundation/data/restaurant_type.h"

namespace clay {
class Camera;
class Transform;
}  // namespace clay

namespace Pantrovia {

class OrderPayMoneyManager;
class OrderThinkManager;

struct CustomerFloor {
  std::function<std::optional<glm::vec3>()> EndPoint;
  std::function<void(clay::Transform& customer)> ShowServedCustomer;
  std::function<RestaurantType()> DayRestaurantType;
  std::function<RestaurantLevel()> DayRestaurantLevel;
  std::function<clay::Camera*()> MainCamera;
  std::function<clay::Camera*()> UICamera;
  std::function<clay::Transform*()> UIRoot;
  std::function<OrderPayMoneyManager*()> PayMoneyManager;
  std::function<OrderThinkManager*()> ThinkManager;

  /// The floor of the running day.
  static CustomerFloor& Current();
  /// Forgets what a day filled in (a test's or a scene's end).
  static void Reset();

  // Each answer, from the links when set, else from the scene.
  std::optional<glm::vec3> GetEndPoint() const;
  void ShowServed(clay::Transform& customer) const;
  RestaurantType GetRestaurantType() const;
  RestaurantLevel GetRestaurantLevel() const;
  clay::Camera* GetMainCamera() const;
  clay::Camera* GetUICamera() const;
  clay::Transform* GetUIRoot() const;
  OrderPayMoneyManager* GetPayMoneyManager() const;
  OrderThinkManager* GetThinkManager() const;

  /// A scene point as a point of the UI plane: through the main camera to the screen, back through the
  /// UI camera, depth dropped. The scene point itself when a camera is missing.
  glm::vec3 SceneToUI(glm::vec3 scenePoint) const;
};

}  // namespace Pantrovia
