/*
 * Runs one day's guests: it draws how many come, seats them in groups at tables, refills tables as
 * rounds end, and closes the day when nobody is left to serve. OnInitCustomerData and
 * OnSetDeskControlLists must come before SetFoodItemInit, which seats the first wave from the
 * drawn sizes and the table list. SeatGroup then makes one OrderCustomerInDesk per group, whose
 * round callback leads back to OnCompleteOndeDesk, and that picks between closing and refilling.
 * MaxCustomerNum counts guests still to be seated, while CurrentWaitToServeCount decides when the
 * day is over. The rest handles the waiter, the waiting bubbles, the tutorial voice, the run from
 * the fire and the show area for served guests.
 */
#include "game/restaurant/flow/order_customer_manager.h"

#include <algorithm>

#include "engine/assets/read_ahead.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_answer.h"
#include "engine/flow/owned_callback.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/reminder_control.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/customer/customer_types.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {

// Guests per day by star level, as minimum and maximum, both included.
constexpr int kQuota[6][2] = {{2, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {12, 14}};
// First-wave sizes: a minimum b and an exclusive upper bound a, by star level.
constexpr int kFirstA[6] = {2, 3, 4, 4, 5, 5};
constexpr int kFirstB[6] = {1, 1, 2, 2, 2, 2};
constexpr int kShakeEvery = 3;

// Clamped to 0..5 so that a level outside that range can't index past the six-row tables above.
int Level(RestaurantLevel l) { return std::clamp(int(l), 0, 5); }
DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }
// The day's manager, asked for several times a frame by every guest's bubble (through the UI camera): the
// one found last while it lives and stays active, else a search of the scenes.
RestaurantManager* Day() {
  static clay::Ref<RestaurantManager> found;
  if (found && found->GetObject().ActiveInHierarchy()) return found.Get();
  found = clay::Object::FindObjectOfType<RestaurantManager>();
  return found.Get();
}
RestaurantUIManager* Shell() {
  auto* day = Day();
  return day ? day->RestaurantUIManager.Get() : nullptr;
}

}  // namespace

void OrderCustomerManager::Awake() {
  Singleton::Awake();
  for (int i = int(CustomerName::客人1男); i <= int(CustomerName::客人10女); ++i)
    CustomerAnimationTime[CustomerMemberName(CustomerName(i)) + "起身"] =
        CustomerStandUpSeconds(CustomerName(i));
  // What the customers ask of their dining room, answered from this day.
  CustomerFloor& floor = CustomerFloor::Current();
  // Each OwnedOr below pairs an answer that reads this manager with a plain one that touches none
  // of its members. The cameras and UI layers capture nothing and are looked up again at each
  // call.
  floor.EndPoint = clay::OwnedOr(
      this,
      [this]() -> std::optional<glm::vec3> {
        if (!CustomerEndDesPoint) return std::nullopt;
        return CustomerEndDesPoint->Position();
      },
      [] { return std::nullopt; });
  // The manager's answer moves the guest into the show area; the fallback merely hides it.
  floor.ShowServedCustomer = clay::OwnedOr(
      this, [this](clay::Transform& customer) { SetCustomerShow(&customer); },
      [](clay::Transform& customer) { customer.GetObject().SetActive(false); });
  floor.DayRestaurantType = clay::OwnedOr(
      this, [this] { return _currentRestaurantType; }, [] { return RestaurantType::西式; });
  floor.DayRestaurantLevel = clay::OwnedOr(
      this, [this] { return _currentRestaurantLevel; }, [] { return RestaurantLevel::零星; });
  floor.MainCamera = [] {
    auto* rig = RestaurantCameraControl::Instance();
    return rig && rig->MainCamera ? rig->MainCamera.Get() : clay::Camera::Main();
  };
  floor.UICamera = []() -> clay::Camera* {
    auto* shell = Shell();
    return shell ? shell->UICamera.Get() : nullptr;
  };
  // A customer's reaction bubble leaves the bubble layer, which is put away from the order to the end of
  // the served round, for the payment's layer beside it: it shows while the table eats and pays.
  floor.UIRoot = []() -> clay::Transform* {
    auto* shell = Shell();
    return shell && shell->PayMoneyObj ? &shell->PayMoneyObj->GetTransform() : nullptr;
  };
  floor.PayMoneyManager = []() -> OrderPayMoneyManager* {
    auto* shell = Shell();
    return shell && shell->PayMoneyObj ? shell->PayMoneyObj->GetComponent<OrderPayMoneyManager>() : nullptr;
  };
  floor.ThinkManager = clay::OwnedOr(
      this, [this] { return ThinkManager(); }, [] { return nullptr; });
}

// Returns owners of the templates and of the assets they name; the caller keeps them loaded by
// holding the list. Guests without a template are skipped.
std::vector<std::shared_ptr<void>> OrderCustomerManager::ReadPackageCustomers(RestaurantType restaurant) {
  std::vector<std::shared_ptr<void>> read;
  auto* downloader = YumbriaDownloader::Instance();
  const bool games = downloader && downloader->IsDownSuccess(DownloadItemType::小游戏);
  // The guests a package brings: the mini-games' four, and all of the inn's own, which came with it.
  std::vector<CustomerName> names;
  for (int v = 1; v <= 10; ++v) {
    // The same four numbers are the package guests in BuildNamePool; the two tests have to stay in
    // step, or guests would be drawn that were not read ahead.
    bool gamesGuest = v == 1 || v == 5 || v == 9 || v == 10;
    if (gamesGuest ? games : restaurant == RestaurantType::日式) names.push_back(CustomerName(v));
  }
  for (CustomerName name : names)
    if (auto tpl = ResourcesLoader::LoadCustomerTemplate(name, restaurant)) {
      for (auto& asset : clay::ReadAheadNamedBy(*tpl)) read.push_back(std::move(asset));
      // The template is moved last because ReadAheadNamedBy still reads it in the loop above.
      read.push_back(std::move(tpl));
    }
  return read;
}

void OrderCustomerManager::ReadPackageCustomersAhead() {
  // Kept all day, so a guest who walks in long after the scene came in is not read from its files in the
  // frame he arrives (the loading screen read them; they are in memory by now).
  _readAhead.clear();
  for (auto& asset : ReadPackageCustomers(_currentRestaurantType)) _readAhead.push_back(std::move(asset));
}

// The floor's answers and the reminder's waiter source live outside this object, set by Awake and
// OnInitWaiterData, so they are dropped here before the singleton goes.
void OrderCustomerManager::OnDestroy() {
  CustomerFloor::Reset();
  Cook::ReminderControl::SetWaiterSource(nullptr);
  Singleton::OnDestroy();
}

OrderWaiterControl* OrderCustomerManager::Waiter() const { return _currentWaiterControl.Get(); }

CustomerName OrderCustomerManager::NameOf(const OrderCustomerControl& customer) {
  return customer.CustomerName;
}

// Null for a table without an entry. SeatGroup overwrites the entry at each seating, so the latest
// group at the table is the one found.
OrderCustomerInDesk* OrderCustomerManager::DeskOf(DeskIndex index) const {
  auto it = CustomerControlsDic.find(index);
  return it == CustomerControlsDic.end() ? nullptr : it->second.Get();
}

OrderThinkManager* OrderCustomerManager::ThinkManager() const {
  auto* shell = Shell();
  return shell && shell->ThinkObj ? shell->ThinkObj->GetComponent<OrderThinkManager>() : nullptr;
}

int OrderCustomerManager::QuotaMin(RestaurantLevel level) { return kQuota[Level(level)][0]; }
int OrderCustomerManager::QuotaMax(RestaurantLevel level) { return kQuota[Level(level)][1]; }

// ---- 1. set-up ----

void OrderCustomerManager::OnInitCustomerData(RestaurantType type, RestaurantLevel level) {
  // Level and type are stored first because ReadPackageCustomersAhead reads the stored type, and
  // later group sizes and templates come from these fields.
  _currentRestaurantLevel = level;
  _currentRestaurantType = type;
  ReadPackageCustomersAhead();
  _isInGuid = PlayerStorageData::RestaurantProgressGuidData()->IsInProgressGuid;
  int l = Level(level);
  // Range leaves out its upper bound, hence the + 1: level 2 draws 6, 7 or 8 guests.
  MaxCustomerNum = clay::Random::Range(kQuota[l][0], kQuota[l][1] + 1);
  FirstInitCustomerDesk = std::min(l + 1, kDeskCount);
  FirstInitCustomerCountEachDeskList.clear();
  // What remains of the day's guests once each first table has its minimum. Extra guests come out
  // of it, so the first wave can't outgrow the day. Level 2 with 7 guests: three tables at 2 leave
  // 1 spare; if the first table draws 1 it gets 3, and the others stay at 2, giving 7.
  int spare = MaxCustomerNum - kFirstB[l] * FirstInitCustomerDesk;
  for (int i = 0; i < FirstInitCustomerDesk; ++i) {
    int d = std::min(clay::Random::Range(0, kFirstA[l] - kFirstB[l]), std::max(spare, 0));
    FirstInitCustomerCountEachDeskList.push_back(kFirstB[l] + d);
    spare -= d;
  }
  _customerShowLists.clear();
  if (CustomerShowPointAll)
    for (size_t i = 0; i < CustomerShowPointAll->GetObject().ChildCount(); ++i)
      _customerShowLists.push_back(&CustomerShowPointAll->GetObject().Child(i).GetTransform());
  // Starts equal to MaxCustomerNum but is a separate count: seating lowers MaxCustomerNum only,
  // and the end of the day is judged by this one. It must be set after the draw above.
  CurrentWaitToServeCount = MaxCustomerNum;
}

void OrderCustomerManager::OnSetDeskControlLists(const std::vector<DecorateDeskControl*>& lists) {
  _deskControlLists.assign(lists.begin(), lists.end());
}

// ---- 2. the waiter ----

void OrderCustomerManager::OnInitWaiterData(RestaurantType type, RestaurantLevel level, bool isAscendStar) {
  // The waiter is made once; further calls leave the present one and its clothes as they are.
  if (_currentWaiterControl) return;
  auto tpl = ResourcesLoader::LoadWaiterTemplate(type);
  if (!tpl || !WaiterBornPoint) {
    clay::LogError("服务员模板不存在: no waiter template for this restaurant");
    return;
  }
  clay::Object* waiter = Utility::InstantiateGO(tpl.get(), WaiterBornPoint.Get(), glm::vec3(0), true, false);
  _currentWaiterControl = waiter ? waiter->GetComponent<OrderWaiterControl>() : nullptr;
  if (!_currentWaiterControl) return;
  // The kitchen's reminder borrows this waiter to urge the chef.
  clay::Ref<OrderWaiterControl> speaker = _currentWaiterControl;
  // The source holds a reference to the waiter, not to this manager, and answers null once the
  // waiter is gone.
  Cook::ReminderControl::SetWaiterSource(
      [speaker]() -> clay::Transform* { return speaker ? &speaker->GetTransform() : nullptr; });
  _currentWaiterControl->OnSetWaiterData(
      WaiterTakeFoodPoint ? WaiterTakeFoodPoint->Position() : glm::vec3(0),
      WaiterTakeFoodOutPoint ? WaiterTakeFoodOutPoint->Position() : glm::vec3(0));
  // On a star rise the waiter first appears in the clothes of the level before, so that
  // PlayWaiterAscendStar has a change to show: level 3 is dressed as 2. Level 0 has nothing below
  // it and stays.
  RestaurantLevel dressed =
      isAscendStar && level > RestaurantLevel::零星 ? RestaurantLevel(int(level) - 1) : level;
  _currentWaiterControl->SetWaiterCloth(type, dressed);
  // Stays hidden until ShowWaiter(true).
  waiter->SetActive(false);
}

void OrderCustomerManager::ShowWaiter(bool show) {
  if (_currentWaiterControl) _currentWaiterControl->GetObject().SetActive(show);
}

void OrderCustomerManager::SetWaiterPosAndRotInAscend(RestaurantLevel level, bool isNear, bool isAnima) {
  int l = int(level);
  auto& points = isNear ? WaiterInAscendNearPoints : WaiterInAscendPoints;
  // Levels 1 to 5 map to points 0 to 4. Level 0 is refused, as no rise leads to it.
  if (l < 1 || l > 5 || size_t(l - 1) >= points.size() || !points[size_t(l - 1)]) {
    clay::LogError("!!!升星错啦");
    return;
  }
  if (!_currentWaiterControl) return;
  clay::Transform& p = *points[size_t(l - 1)];
  _currentWaiterControl->SetWaiterPosAndRotate(p.Position(), p.EulerAngles(), isAnima);
}

void OrderCustomerManager::PlayWaiterAscendStar(RestaurantType type, RestaurantLevel level,
                                                std::function<void()> done) {
  // Without a waiter there is no animation to wait for, so done runs at once and the caller's
  // sequence goes on.
  if (!_currentWaiterControl) {
    if (done) done();
    return;
  }
  OrderWaiterControl* waiter = _currentWaiterControl.Get();
  waiter->SetWaiterCloth(type, level);
  // Registered before PlayChangeSuit starts, so the end of the animation can't be missed. If the
  // waiter has gone by then, the effect and the speech are skipped but done still runs.
  waiter->SetPlayChangeSuitEndCallback({this, [this, done = std::move(done)] {
                                          if (auto* w = _currentWaiterControl.Get()) {
                                            w->SetPlayChangeSuitEndCallback({});
                                            if (w->ChangeEffect) w->ChangeEffect->SetActive(false);
                                            w->PlayHappySpeak();
                                          }
                                          if (done) done();
                                        }});
  waiter->PlayChangeSuit();
}

// ---- 3-6. the menu, names and foods ----

void OrderCustomerManager::SetMenu(const std::vector<FoodItem>& lists) {
  _currentFoodItemLists.clear();
  for (auto& f : lists) _currentFoodItemLists.push_back(std::make_shared<const FoodItem>(f));
  // Emptied so that the next ChooseFood refills from the new menu instead of serving leftovers of
  // the old one.
  _lastFoodItemLists.clear();
}

void OrderCustomerManager::SetFoodItemInit(const std::vector<FoodItem>& lists) {
  SetMenu(lists);
  auto* downloader = YumbriaDownloader::Instance();
  _isAllCustomerDownload = downloader && downloader->IsDownSuccess(DownloadItemType::小游戏);
  BuildNamePool(_isAllCustomerDownload);
  // First wave: every table this day lays out, in list order.
  int desks = std::min<int>(FirstInitCustomerDesk, int(_deskControlLists.size()));
  for (int i = 0; i < desks; ++i) {
    DecorateDeskControl* desk = _deskControlLists[size_t(i)].Get();
    if (!desk) continue;
    // A group never exceeds the guests left for the day, and the wave stops when none are left.
    int size = std::min(NextGroupSize(true), MaxCustomerNum);
    if (size <= 0) break;
    MaxCustomerNum -= size;
    desk->State = DeskState::忙碌;
    // The first table's first guest is marked as first, which makes ChooseFood give it the last
    // dish of the list.
    SeatGroup(*desk, size, true, i == 0);
    // Tables are appended as they are seated, so the front is the longest seated;
    // OnNormalInitCustomer relies on this order.
    CurrentInDeskLists.push_back(desk->Index);
  }
}

void OrderCustomerManager::BuildNamePool(bool withPackage) {
  if (CustomerShowPointAll) CustomerShowPointAll->GetObject().SetActive(false);
  _customerNamesAllLists.clear();
  for (int v = 1; v <= 10; ++v) {
    bool package = v == 1 || v == 5 || v == 9 || v == 10;
    if (package && !withPackage) continue;
    _customerNamesAllLists.push_back(CustomerName(v));
  }
  // One name of each pair is dropped by an even draw, so pools differ from one build to the next.
  // Dropping a name that is not in the pool, as a package guest may not be, changes nothing.
  auto drop = [this](CustomerName n) { std::erase(_customerNamesAllLists, n); };
  drop(clay::Random::Range(0, 2) == 0 ? CustomerName::客人2女 : CustomerName::客人4女);
  drop(clay::Random::Range(0, 2) == 0 ? CustomerName::客人7男 : CustomerName::客人9男);
}

// Draws names without putting them back, so guests repeat only after the pool is rebuilt. A name
// the group already has stays in the pool for later groups and another is drawn. The tries are
// limited so the loop must end; the fixed name at the bottom is the last resort and may repeat one
// in the group.
CustomerName OrderCustomerManager::ChooseName(const std::vector<CustomerName>& inGroup) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (_customerNamesAllLists.empty()) BuildNamePool(_isAllCustomerDownload);
    CustomerName n =
        _customerNamesAllLists[size_t(clay::Random::Range(0, int(_customerNamesAllLists.size())))];
    if (std::find(inGroup.begin(), inGroup.end(), n) != inGroup.end()) {
      // A fresh pool may hold only names the group has; start it again.
      if (std::all_of(_customerNamesAllLists.begin(), _customerNamesAllLists.end(), [&](CustomerName m) {
            return std::find(inGroup.begin(), inGroup.end(), m) != inGroup.end();
          }))
        _customerNamesAllLists.clear();
      continue;
    }
    std::erase(_customerNamesAllLists, n);
    _tempName = n;
    clay::LogInfo("生成客人==={}", int(n));
    return n;
  }
  return CustomerName::客人6女;
}

// Deals dishes from a working copy of the menu and refills it when it runs out, so every dish is
// dealt once before any comes back. An empty menu gives null, which callers must expect.
OrderCustomerManager::FoodPtr OrderCustomerManager::ChooseFood(bool isFirst) {
  if (_currentFoodItemLists.empty()) return nullptr;
  if (_lastFoodItemLists.empty()) _lastFoodItemLists = _currentFoodItemLists;
  size_t i;
  // This tutorial step outranks isFirst: taking index 0 each time deals the dishes in menu order,
  // with no chance involved.
  if (PlayerStorageData::RestaurantProgressGuidData()->GuidStep == RestaurantGuidStep::第一天引导)
    i = 0;
  else if (isFirst)
    i = _lastFoodItemLists.size() - 1;
  else
    i = size_t(clay::Random::Range(0, int(_lastFoodItemLists.size())));
  FoodPtr food = _lastFoodItemLists[i];
  _lastFoodItemLists.erase(_lastFoodItemLists.begin() + long(i));
  return food;
}

std::vector<OrderCustomerManager::FoodPtr> OrderCustomerManager::ChooseGroupFoods(int size,
                                                                                  bool firstIsFirst) {
  std::vector<FoodPtr> foods;
  // Dishes must differ within a group only if the menu has enough of them. With 2 dishes for 3
  // guests the redraw below could never end, so repeats are allowed.
  bool distinct = int(_currentFoodItemLists.size()) >= size;
  for (int i = 0; i < size; ++i) {
    FoodPtr f = ChooseFood(firstIsFirst && i == 0);
    // A repeat can come up when the working list is refilled in mid-group: with only A left, guest
    // one takes A, the list refills to A, B, C, and guest two may draw A again. That A is already
    // removed, so the redraw picks from B and C.
    while (distinct && f && std::any_of(foods.begin(), foods.end(), [&](const FoodPtr& g) {
             return g->ItemName == f->ItemName;
           }))
      f = ChooseFood(false);
    foods.push_back(f);
  }
  return foods;
}

int OrderCustomerManager::DrawGroupSize() const {
  // Upper bounds are excluded: level 1 gives 1 or 2 guests, levels 2 and 3 give 2 or 3, levels 4
  // and 5 give 2 to 4.
  switch (Level(_currentRestaurantLevel)) {
    case 0:
      return 1;
    case 1:
      return clay::Random::Range(1, 3);
    case 2:
    case 3:
      return clay::Random::Range(2, 4);
    default:
      return clay::Random::Range(2, 5);
  }
}

int OrderCustomerManager::NextGroupSize(bool firstWave) {
  int l = Level(_currentRestaurantLevel);
  // From level 2 up, the sizes prepared in OnInitCustomerData are used first, each once, and only
  // then are sizes drawn. Levels 0 and 1 ignore the prepared list.
  if (l >= 2) {
    if (!FirstInitCustomerCountEachDeskList.empty()) {
      int size = FirstInitCustomerCountEachDeskList.front();
      FirstInitCustomerCountEachDeskList.erase(FirstInitCustomerCountEachDeskList.begin());
      return size;
    }
    if (!firstWave) clay::LogError("初始客人数剩余！！！独立获取剩余客人");
  }
  return DrawGroupSize();
}

// ---- 8. seating a group ----

void OrderCustomerManager::SeatGroup(DecorateDeskControl& desk, int size, bool isBeside, bool firstIsFirst) {
  // Foods are chosen for the whole group up front, and index i then ties a guest to its dish, seat
  // and coin point.
  std::vector<FoodPtr> foods = ChooseGroupFoods(size, firstIsFirst);
  std::vector<CustomerName> names;
  std::vector<OrderCustomerControl*> group;
  OrderThinkManager* think = ThinkManager();
  for (int i = 0; i < size; ++i) {
    CustomerName name = ChooseName(names);
    names.push_back(name);
    auto tpl = ResourcesLoader::LoadCustomerTemplate(name, _currentRestaurantType);
    // A guest without a template is left out; the others keep their own index, so dishes and seats
    // still match.
    if (!tpl) {
      clay::LogError("客人模板不存在: no template for customer {}", int(name));
      continue;
    }
    clay::Object* o = Utility::InstantiateGO(tpl.get(), TempCustomerPoint.Get(), glm::vec3(0), true, false);
    _tempName = CustomerName::无;
    auto* c = o ? o->GetComponent<OrderCustomerControl>() : nullptr;
    if (!c) continue;
    if (isBeside) o->SetName(o->Name() + "出现过啊");
    // A body the entrance's trigger can feel as the customer walks through the door.
    if (!o->GetComponent<clay::Collider>()) {
      auto* body = o->AddComponent<clay::CapsuleCollider>();
      body->isTrigger = true;
      body->radius = 0.2f;
      body->height = 1.1f;
      body->center = {0, 0.55f, 0};
    }
    glm::vec3 born = CustomerBornPoint ? CustomerBornPoint->Position() : glm::vec3(0);
    // Guests start 0.2 apart along z so that they don't stand inside each other: the third one is
    // 0.4 from the born point.
    c->OnSetObjPos(born + glm::vec3(0, 0, 0.2f * float(i)), isBeside);
    c->InitCustomerData(_currentRestaurantType);
    c->OnSetShowData(foods[size_t(i)], think ? think->OnCreatThinkCtrlFood() : nullptr,
                     think ? think->OnCreatThinkCtrlFace() : nullptr);
    c->CurrentSitIndex = CustomerSitIndex(i);
    if (size_t(i) < desk.CoinPoint.size() && desk.CoinPoint[size_t(i)])
      c->CoinTargetPosInScene = desk.CoinPoint[size_t(i)]->Position();
    group.push_back(c);
  }
  // The group's component sits on the manager's own object, not on the desk, so several groups
  // live there side by side. Waiter and face bubble are filled in before OnInitCurrentState so
  // that they are in place when the group is set up.
  auto* table = GetObject().AddComponent<OrderCustomerInDesk>();
  table->CurrentWaiterControl = _currentWaiterControl;
  table->ThinkFaceControl = think ? think->OnCreatThinkCtrlFace() : nullptr;
  table->OnInitCurrentState(&desk, group, CustomerBornPoint.Get(), isBeside);
  table->OnSetCompleteThisRoundCallback({this, &OrderCustomerManager::OnCompleteOndeDesk});
  CustomerControlsDic[desk.Index] = table;
}

// ---- 9. refill ----

void OrderCustomerManager::OnNormalInitCustomer() {
  // Seats one group. Each attempt looks for a free table, then for one whose guests are eating,
  // and failing both sends away the longest seated group and tries again. The limit on attempts
  // keeps it from looping forever if no table comes free.
  for (int attempts = 0; attempts <= kDeskCount; ++attempts) {
    if (MaxCustomerNum <= 0) {
      clay::LogError("当天服务客人人数完  不再生成新客人");
      return;
    }
    Utility::OutOfOrder(_deskControlLists);
    DecorateDeskControl* chosen = nullptr;
    for (auto& d : _deskControlLists)
      if (d && d->State == DeskState::空闲) {
        chosen = d.Get();
        break;
      }
    if (!chosen)
      for (auto& d : _deskControlLists)
        if (d && d->State == DeskState::就餐) {
          chosen = d.Get();
          // The old group must be sent off before SeatGroup, which replaces its entry and would
          // leave DeskOf unable to find it.
          if (auto* group = DeskOf(d->Index)) group->OnSetAllCustomerLeaveByForce(false, false);
          break;
        }
    if (!chosen) {
      if (CurrentInDeskLists.empty()) return;
      DeskIndex oldest = CurrentInDeskLists.front();
      clay::LogInfo("{}去除当前桌", int(oldest));
      // With no group behind the index, nobody else would take it off the list, so it is erased
      // here; otherwise the next attempt would meet the same front again.
      if (auto* group = DeskOf(oldest))
        group->OnSetAllCustomerLeaveByForce(false, false);
      else
        std::erase(CurrentInDeskLists, oldest);
      continue;
    }
    CurrentInDeskLists.push_back(chosen->Index);
    // MaxCustomerNum is above zero here, so it only trims the last group: a draw of 3 with 2
    // guests left seats 2.
    int size = std::min(NextGroupSize(false), MaxCustomerNum);
    MaxCustomerNum -= size;
    clay::LogError("{} {}人剩余可生成人数：{}", int(chosen->Index), size, MaxCustomerNum);
    chosen->State = DeskState::忙碌;
    SeatGroup(*chosen, size, false, false);
    return;
  }
}

// ---- 10. round end ----

void OrderCustomerManager::CloseTheDay() {
  // Several groups may end their rounds after the last guest is served; the flag lets the closing
  // run once.
  if (_isClosing) return;
  _isClosing = true;
  IsCooking = false;
  if (auto* dressing = Dressing()) dressing->IsFoeceOpen = true;
  auto behind = [this] {
    if (auto* shell = Shell()) shell->HideUnclickPanel();
    if (TempCustomerPoint) TempCustomerPoint->GetObject().SetActive(false);
    clay::LogError("全部客人服务结束！");
    if (auto* day = Day()) day->StartCloseRestaurant();
  };
  // The closing work waits for the mask so that the change is not seen; without a UI it runs
  // directly.
  if (auto* shell = Shell())
    shell->OnMaskPass(clay::Owned(this, behind), 0.3f, 0.5f);
  else
    behind();
}

void OrderCustomerManager::OnCompleteOndeDesk() {
  ++_roundEnds;
  if (_isClosing) return;
  if (CurrentWaitToServeCount <= 0) {
    CloseTheDay();
    return;
  }
  // In this case the free tables are refilled at once, with no mask or camera change, and
  // IsCooking is left as it is.
  if (IsOutTimeLeave) {
    int occupied = 0;
    for (auto& d : _deskControlLists)
      if (d && d->State != DeskState::空闲) ++occupied;
    clay::LogInfo("当前就餐储存字典：======{}", occupied);
    for (size_t i = 0; i < _deskControlLists.size(); ++i)
      if (_deskControlLists[i] && _deskControlLists[i]->State == DeskState::空闲) OnNormalInitCustomer();
    return;
  }
  auto behind = [this] {
    // A group may have walked out while the screen went black: with nobody left to serve, the day ends here.
    if (CurrentWaitToServeCount <= 0) {
      // The same closing as CloseTheDay, done directly because the screen is already masked and a
      // second mask would follow the first.
      _isClosing = true;
      IsCooking = false;
      if (auto* dressing = Dressing()) dressing->IsFoeceOpen = true;
      if (auto* shell = Shell()) shell->HideUnclickPanel();
      if (TempCustomerPoint) TempCustomerPoint->GetObject().SetActive(false);
      clay::LogError("全部客人服务结束！");
      if (auto* day = Day()) day->StartCloseRestaurant();
      return;
    }
    RefillAfterServedRound();
  };
  if (auto* shell = Shell())
    shell->OnMaskPass(clay::Owned(this, behind), 0, 0.5f);
  else
    behind();
}

void OrderCustomerManager::RefillAfterServedRound() {
  IsCooking = false;
  if (auto* rig = RestaurantCameraControl::Instance()) rig->OnChangeToOrderCamera();
  auto* shell = Shell();
  if (shell) shell->HideUnclickPanel();
  // The bubble layer was put away when the order was taken; full scale brings it back for the
  // tables still waiting.
  if (shell && shell->ThinkObj) shell->ThinkObj->GetTransform().SetLocalScale(glm::vec3(1));
  for (int i = 0; i < kDeskCount; ++i) {
    auto* group = DeskOf(DeskIndex(i));
    // Only tables still waiting get their bubble and tap area back; free or eating ones are passed
    // over.
    if (!group || !group->Deskcontrol || group->Deskcontrol->State != DeskState::忙碌) continue;
    group->ResetThinkFaceControlPos();
    if (group->ThinkFaceControl) group->ThinkFaceControl->GetTransform().SetLocalScale({-1, 1, 1});
    group->Deskcontrol->OnOpenBoxCollider();
  }
  if (auto* dressing = Dressing()) dressing->ShowCookerInDesk();
  if (_currentWaiterControl) {
    _currentWaiterControl->StopAnyAnimationToIdle();
    _currentWaiterControl->OnReseatPosAndQua();
  }
  // Comes last, so the waiting tables, camera and waiter are restored before a new group is added.
  OnNormalInitCustomer();
}

// ---- 11. waiting bubbles ----

void OrderCustomerManager::StarShakeThinkControl() {
  // A second start would add another repeating call and shake the bubbles twice as often.
  if (_isStarShake) return;
  _isStarShake = true;
  // The method is called by its name as text, so renaming it means changing this string and the
  // one in StopShakeThinkControl.
  InvokeRepeating("ShakeThinkControl", kShakeEvery, kShakeEvery);
}

void OrderCustomerManager::ShakeThinkControl() {
  int n = 0;
  for (int i = 0; i < kDeskCount; ++i) {
    auto* group = DeskOf(DeskIndex(i));
    // n advances only for waiting tables, so their shakes are numbered 0, 1, 2 without gaps for
    // the free ones.
    if (group && group->Deskcontrol && group->Deskcontrol->State == DeskState::忙碌)
      group->ShakeThinkControl(0.3f, float(n++));
  }
}

void OrderCustomerManager::StopShakeThinkControl() {
  _isStarShake = false;
  CancelInvoke("ShakeThinkControl");
  for (int i = 0; i < kDeskCount; ++i) {
    auto* group = DeskOf(DeskIndex(i));
    if (group && group->Deskcontrol && group->Deskcontrol->State == DeskState::忙碌)
      group->StopShakeThinkControl();
  }
}

// ---- 12. tutorial voice and the fire ----

bool OrderCustomerManager::PlayGuidSound() {
  // Plays once in a tutorial; the return value is true only for the call that started the voice.
  if (!_isInGuid || _isPlayGuidSound) return false;
  if (PlayerStorageData::RestaurantProgressGuidData()->GuidStep == RestaurantGuidStep::第二天引导)
    return false;
  _isPlayGuidSound = true;
  auto* day = Day();
  CharacterSoundControl::PlayClickDeskGuid(day ? day->ChefSex() : Configs::Character::CharacterSex::男);
  return true;
}

void OrderCustomerManager::StopGuidSound() {
  if (!_isInGuid) return;
  // Clearing this also bars PlayGuidSound from starting again until OnInitCustomerData reads the
  // tutorial state anew.
  _isInGuid = false;
  _isPlayGuidSound = false;
  CharacterSoundControl::StopHumanVoiceLoop();
}

void OrderCustomerManager::SetAllCustomerRunAway(std::function<void()> runAwayCallback) {
  _runAwayCallback = std::move(runAwayCallback);
  auto* dressing = Dressing();
  if (dressing) dressing->IsFoeceOpen = true;
  int sum = 0;
  for (int i = 0; i < kDeskCount; ++i) {
    auto* group = DeskOf(DeskIndex(i));
    if (!group || !group->Deskcontrol || group->Deskcontrol->State == DeskState::空闲) continue;
    // The guests are gathered before their group is told to leave, so the run below doesn't depend
    // on what leaving does to the group's list.
    for (auto& c : group->CurrentCustomerLists)
      if (c) _currentRunCustomerLists.push_back(c);
    sum += group->OnSetAllCustomerLeaveByForce(false, true);
  }
  if (dressing) dressing->RunCsutomerCount = sum;
  glm::vec3 exit = CustomerEndDesPoint ? CustomerEndDesPoint->Position() : glm::vec3(0);
  int criers = 0;
  for (auto& ref : _currentRunCustomerLists) {
    // Up to 6 runners all cry; in a larger crowd the first 7 do. With 9 running, 7 cry and 2
    // don't.
    bool cries = sum <= 6 || criers < 7;
    if (cries) ++criers;
    clay::Ref<OrderCustomerControl> c = ref;
    // Random starts within half a second keep the crowd from rising as one. The guest is checked
    // again inside, as it may be gone by then.
    clay::DelayedCall(this, clay::Random::Range(0.f, 0.5f), [c, exit, cries] {
      if (!c) return;
      float t = c->PlayStandUp(true);
      c->DestoryDishContainer();
      c->SetCustomerRun(exit, t - 0.2f, cries);
    });
  }
  _runTween = clay::DelayedCall(this, 6, [this] {
    AudioPlayManager::StopEffectSound();
    // Taken out and cleared before the call, so that the callback runs once whether this timer or
    // SetCustomerForceEnd gets there first. The explicit nullptr is needed because a moved-from
    // std::function is not sure to be empty.
    auto callback = std::move(_runAwayCallback);
    _runAwayCallback = nullptr;
    if (callback) callback();
    if (TempCustomerPoint) TempCustomerPoint->GetObject().SetActive(false);
  });
}

void OrderCustomerManager::SetCustomerForceEnd() {
  _runTween.Kill();
  // An empty callback means that the run has already ended or never began, so there is nothing to
  // cut short.
  if (!_runAwayCallback) return;
  AudioPlayManager::StopEffectSound();
  auto callback = std::move(_runAwayCallback);
  _runAwayCallback = nullptr;
  callback();
  if (TempCustomerPoint) TempCustomerPoint->GetObject().SetActive(false);
}

// ---- 13. the show area ----

void OrderCustomerManager::SetCustomerShow(clay::Transform* customer) {
  if (!customer) return;
  // Each show point takes one guest; when they are used up, further served guests are destroyed
  // instead.
  if (size_t(_customerShowIndex) >= _customerShowLists.size() ||
      !_customerShowLists[size_t(_customerShowIndex)]) {
    clay::Object::Destroy(&customer->GetObject());
    return;
  }
  clay::Object& o = customer->GetObject();
  // Hidden during the move, with agent and control switched off, so that neither walks the guest
  // away from its show point once it is active again.
  o.SetActive(false);
  if (auto* agent = o.GetComponent<clay::NavMeshAgent>()) agent->SetEnabled(false);
  if (auto* c = o.GetComponent<OrderCustomerControl>()) c->SetEnabled(false);
  o.SetParent(&_customerShowLists[size_t(_customerShowIndex)]->GetObject(), false);
  customer->SetLocalPosition(glm::vec3(0));
  customer->SetLocalEulerAngles(glm::vec3(0));
  customer->SetLocalScale(glm::vec3(1));
  o.SetActive(true);
  ++_customerShowIndex;
}

void OrderCustomerManager::SkipTalkAndGoRightToCook() {
  auto* day = Day();
  if (!day) return;
  // Skips only once the group's order is taken, that is from Phase::Ordered on; before that the
  // call does nothing.
  if (auto* group = DeskOf(day->CurrentServeDeskIndex); group && group->GetCurrentDeskState())
    group->SkipTalkAndGoRightToCook();
}

}  // namespace Pantrovia
