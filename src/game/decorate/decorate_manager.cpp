#include "game/decorate/decorate_manager.h"

#include "engine/base/log.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_manager.h"

namespace Pantrovia {
namespace {

template <typename E>
std::string MemberName(E value) {
  const char* name = "";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
    if (e.value == value) name = e.name;
  });
  return name;
}

}  // namespace

void DecorateManager::InitData() {
  if (_isInit) return;
  auto* day = RestaurantManager::Instance();
  if (!day || !day->RestaurantData) return;
  _isInit = true;
  CurrentDecorateData = &day->RestaurantData->DecorateData;
  _currentRestaurantType = day->RestaurantType;
  _decoratePosCtl = day->DecoratePosControl;
  SetSitData(CurrentDecorateData->Chair, false);
  SetFloorData(CurrentDecorateData->Floor);
  SetWallData(CurrentDecorateData->Wall);
}

void DecorateManager::OnStartDecorate() {
  clay::LogInfo("装饰编辑: the editing panel is not in this build; back to the menu");
  SkipDecorateCallback();
}

void DecorateManager::SkipDecorateCallback() {
  if (auto* flow = OrderCustomerManager::Instance()) flow->OnSetDeskControlLists(CurrentDesks());
  if (auto* day = RestaurantManager::Instance()) day->CompleteDecorate();
}

void DecorateManager::SetTopLevelComplete() {
  if (auto* flow = OrderCustomerManager::Instance()) flow->OnSetDeskControlLists(CurrentDesks());
}

std::vector<DecorateDeskControl*> DecorateManager::CurrentDesks() const {
  std::vector<DecorateDeskControl*> desks;
  for (auto& d : _currentDeskControlLists)
    if (d) desks.push_back(d.Get());
  return desks;
}

void DecorateManager::ShowDeskByIndex(int index) {
  if (index >= 0 && size_t(index) < _currentSitLists.size() && _currentSitLists[size_t(index)])
    _currentSitLists[size_t(index)]->SetActive(true);
}

void DecorateManager::HideDeskByIndex(int index) {
  if (index >= 0 && size_t(index) < _currentSitLists.size() && _currentSitLists[size_t(index)])
    _currentSitLists[size_t(index)]->SetActive(false);
}

void DecorateManager::SetFloorData(FloorType floor) {
  if (CurrentDecorateData) CurrentDecorateData->Floor = floor;
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->OnSetFloorSuccess(MemberName(floor));
}

void DecorateManager::SetWallData(WallType wall) {
  if (CurrentDecorateData) CurrentDecorateData->Wall = wall;
  if (auto* dressing = DecorateSceneManager::Instance())
    dressing->OnSetWallPutSuccess(MemberName(wall), false);
}

void DecorateManager::SetSitData(ChairType chair, bool isPutNew) {
  if (CurrentDecorateData) CurrentDecorateData->Chair = chair;
  auto tpl =
      ResourcesLoader::LoadDecorateTemplate(_currentRestaurantType, DecorateType::桌椅, MemberName(chair));
  auto* day = RestaurantManager::Instance();
  int open = day ? day->tempUnluckCount : 1;
  std::vector<clay::Transform*> seats;
  if (_decoratePosCtl) seats = _decoratePosCtl->OnTakeSitPos(open);
  for (auto& set : _currentSitLists)
    if (set) clay::Object::Destroy(set.Get());
  _currentSitLists.clear();
  _currentDeskControlLists.clear();
  if (!tpl) {
    clay::LogError("桌椅模板不存在: no template for the table set {}", MemberName(chair));
    return;
  }
  for (int i = 0; i < open && size_t(i) < seats.size(); ++i) {
    if (!seats[size_t(i)]) continue;
    clay::Object* set = Utility::InstantiateGO(tpl.get(), seats[size_t(i)], glm::vec3(0), true, false);
    if (!set) continue;
    auto* desk = set->GetComponent<DecorateDeskControl>();
    if (desk) {
      desk->Index = DeskIndex(i);
      if (isPutNew) desk->ShowDeskInitEffect();
    }
    _currentSitLists.push_back(set);
    _currentDeskControlLists.push_back(desk);
  }
}

}  // namespace Pantrovia
