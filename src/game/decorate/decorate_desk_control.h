#pragma once
// One table-and-chair set of a restaurant: its occupancy and number, the per-seat anchors where customers
// sit and where dishes, drinks and coins go, where the waiter stands to take the order, the table's tap
// target, and the restore of the set's own materials. The service floor reads and writes it; the
// decoration editor creates, numbers and hides the sets.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/restaurant/customer/customer_types.h"
#include "game/restaurant/restaurant_enums.h"

namespace clay {
class MeshRenderer;
namespace render {
class Material;
}
}  // namespace clay

namespace Pantrovia {

/// Remembers the materials its mesh part had when it was first enabled and gives them back.
class DecorateMeshrenderControl : public clay::Component {
 public:
  void OnEnable() override;
  void ComeBackMaterial();

 private:
  clay::Ref<clay::MeshRenderer> _currentMeshrender;
  std::vector<std::shared_ptr<clay::render::Material>> _currentMaterials;
  bool _isKept = false;

 public:
  BOOST_DESCRIBE_CLASS(DecorateMeshrenderControl, (clay::Component), (), (), ())
};

class DecorateDeskControl : public clay::Component, public clay::IPointerClickHandler {
 public:
  static constexpr const char* kKeptPartWord = "餐厅";

  DeskState State = DeskState::空闲;
  DeskIndex Index = DeskIndex::第一桌;
  clay::Ref<clay::Object> DeskInitEffect;
  std::vector<clay::Ref<clay::Transform>> FoodPoint;
  std::vector<clay::Ref<clay::Transform>> DrinkPoint;
  std::vector<clay::Ref<clay::Transform>> CoinPoint;
  /// Four anchors, one a seat, from the set's template.
  std::vector<clay::Ref<clay::Transform>> CustomerPoint;
  clay::Ref<clay::Transform> WaiterOrderPoint;

  /// Collects the box collider and, once in the set's life, the mesh parts named with "餐厅" two levels
  /// down; a later enabling keeps the list, so the set's own materials are always the ones restored.
  void OnEnable() override;
  void OnPointerClick(clay::PointerEventData& e) override;

  void ShowDeskMaterial();
  void OnOpenBoxCollider();
  void OnCloseBoxCollider();
  bool IsColliderOpen() const;
  void OnSetClickCallback(clay::OwnedCallback<> clickCallback) { _clickCallback = std::move(clickCallback); }
  /// Seats 1 to 3 give anchors 0 to 2; any other seat the fourth.
  clay::Transform* OnGetFoodPoint(CustomerSitIndex sitIndex) const;
  clay::Transform* OnGetDrinkPoint(CustomerSitIndex sitIndex) const;
  void ShowDeskInitEffect();
  size_t KeptPartCount() const { return _currentMeshrenderControls.size(); }

 private:
  static clay::Transform* BySeat(const std::vector<clay::Ref<clay::Transform>>& points,
                                 CustomerSitIndex sitIndex);

  std::vector<clay::Ref<DecorateMeshrenderControl>> _currentMeshrenderControls;
  clay::Ref<clay::BoxCollider> _boxclider;
  clay::OwnedCallback<> _clickCallback;
  bool _isCollected = false;

 public:
  BOOST_DESCRIBE_CLASS(DecorateDeskControl, (clay::Component),
                       (State, Index, DeskInitEffect, FoodPoint, DrinkPoint, CoinPoint, CustomerPoint,
                        WaiterOrderPoint),
                       (), ())
};

}  // namespace Pantrovia
