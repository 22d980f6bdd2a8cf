#include "game/cook/orders/order_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kShakeStartDelay = 1.5f, kShakeGap = 0.4f, kShakePass = 3;
constexpr const char* kShakeLoop = "ShakeLoop";
// The finished dish lands a little right of and below its item.
constexpr glm::vec3 kFinishedDishOffset{10, -32, 0};

clay::Object* Make(const std::string& path, clay::Transform* parent) {
  if (path.empty() || !parent) return nullptr;
  auto tmpl = clay::Resources::Load<clay::Object>(path);
  if (!tmpl) return nullptr;
  clay::Object* o = clay::Object::Instantiate(*tmpl, &parent->GetObject());
  o->GetTransform().SetLocalPosition({0, 0, 0});
  return o;
}

bool HasDrinkMachine() {
  auto* kitchen = CookManager::Current();
  return kitchen && kitchen->HasDrinkMachine;
}
}  // namespace

void OrderManager::Init(std::shared_ptr<DishData> dish, std::function<void(float)> doneDish,
                        std::function<void(CookStepItem*)> selectStep) {
  _dish = std::move(dish);
  _doneDishCallback = std::move(doneDish);
  _selectStepCallback = std::move(selectStep);
  SetStepList();
}

void OrderManager::SetStepList() {
  if (!_dish) return;
  _dishStepTree = std::make_shared<CookStepTree>(_dish->DishStepTree()->Data);
  CookStepTree::CopyTree(*_dish->DishStepTree(), *_dishStepTree);
  _cookStepList.clear();
  StepCount = 0;
  // Reading order: a node's children, then each child's children in turn.
  bool drinkMachine = HasDrinkMachine();
  std::function<void(const CookStepTree&)> read = [&](const CookStepTree& node) {
    for (auto& child : node.Nodes) {
      if (child->Data->StepCookType == Pantrovia::CookType::饮料机) {
        if (!drinkMachine) continue;
        IsCantainDrink = true;
      }
      _cookStepList.push_back(child->Data);
      ++StepCount;
    }
    for (auto& child : node.Nodes) read(*child);
  };
  read(*_dishStepTree);

  clay::Ref<OrderManager> self(this);
  for (auto it = _cookStepList.rbegin(); it != _cookStepList.rend(); ++it) {
    clay::Object* o = Make(CookStepItemOriTemplate, StepListParent.Get());
    auto* item = o ? o->GetComponent<CookStepItem>() : nullptr;
    if (!item) {
      clay::LogError("步骤条: the step item template '{}' is missing or has no CookStepItem",
                     CookStepItemOriTemplate);
      return;
    }
    o->SetName((*it)->StepName);  // a card is found by its step
    item->Init();
    item->SetCookStep(*it);
    item->SetClickCallback([self](CookStepItem* tapped) {
      if (!self) return;
      if (KitchenGuide::IsNeedGuide()) CharacterSoundControl::StopHumanVoiceLoop();
      if (self->_selectStepCallback) self->_selectStepCallback(tapped);
    });
    _cookStepItemList.emplace_back(item);
  }
  if (clay::Object* o = Make(CookStepItemOriTemplate, StepListParent.Get()))
    if (auto* dishItem = o->GetComponent<CookStepItem>()) {
      o->SetName(_dish->DishName);
      dishItem->Init();
      dishItem->SetDoneDish(_dish->DishPicture);
      _cookStepItemList.emplace_back(dishItem);
    }
  // Ready steps first, then the blocked ones, then the finished dish.
  _readyToCookList = ReadySteps(_dishStepTree);
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i) {
    CookStepItem* item = _cookStepItemList[i].Get();
    if (IsReady(item->Step().get())) {
      item->SetReadyToCook(false);
    } else {
      item->SetCannotCook();
      item->GetObject().SetAsLastSibling();
      _cookStepItemList.back()->GetObject().SetAsLastSibling();
    }
  }
  if (StepListParent) {
    std::vector<clay::Ref<CookStepItem>> ordered;
    clay::Object& parent = StepListParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
      if (auto* item = parent.Child(i).GetComponent<CookStepItem>()) ordered.emplace_back(item);
    _cookStepItemList = ordered;
  }
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i)
    Make(i + 2 < _cookStepItemList.size() ? PlusMarkTemplate : EqualMarkTemplate, PlusMarkParent.Get());
}

bool OrderManager::IsReady(const CookStep* step) const {
  for (auto& leaf : _readyToCookList)
    if (leaf->Data.get() == step) return true;
  return false;
}

void OrderManager::ShowStepsToCook() {
  if (StepListParent) {
    StepListParent->GetObject().SetActive(true);
    if (clay::Object* line = StepListParent->GetObject().Parent())
      line->GetTransform().SetLocalPosition(line->GetTransform().LocalPosition() + StepListOffset);
  }
  if (PlusMarkParent) PlusMarkParent->GetObject().SetActive(true);
  if (auto* kitchen = CookManager::Current()) kitchen->StartCookFromOrder();
  if (!KitchenGuide::IsNeedGuide()) ShakeItems(false);
}

void OrderManager::DoneStep(CookStepItem* item, float score) {
  if (!item) return;
  _totalScore += score;
  item->SetDone(score, false);
  for (auto& leaf : _readyToCookList)
    if (leaf->Data == item->Step())
      if (auto parent = leaf->Parent.lock()) parent->RemoveNode(leaf);
  if (RefreshSteps()) {
    if (_doneDishCallback) _doneDishCallback(FinalScore());
    return;
  }
  clay::Ref<OrderManager> self(this);
  clay::DelayedCall(this, 0.1f, [self] {
    if (KitchenGuide::IsNeedGuide() && !KitchenGuide::IsFirstDishGuided())
      CharacterSoundControl::PlaySelectNewStepGuide(KitchenGuide::ChefSex());
  });
}

bool OrderManager::RefreshSteps() {
  _readyToCookList = ReadySteps(_dishStepTree);
  if (_readyToCookList.empty()) return true;
  if (_readyToCookList.size() == 1 && !IsCantainDrink &&
      _readyToCookList.front()->Data->StepCookType == Pantrovia::CookType::饮料机)
    return true;
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i) {
    CookStepItem* item = _cookStepItemList[i].Get();
    if (!item) continue;
    if (IsReady(item->Step().get()))
      item->SetReadyToCook(false);
    else
      item->SetCannotCook();
  }
  return false;
}

std::vector<CookStepItem*> OrderManager::GetCookableSteps() const {
  std::vector<CookStepItem*> out;
  for (auto& item : _cookStepItemList)
    if (item && item->ItemState == CookStepItemState::待制作) out.push_back(item.Get());
  return out;
}

glm::vec3 OrderManager::FinishedDishPoint() const {
  if (_cookStepItemList.empty() || !_cookStepItemList.back()) return GetTransform().Position();
  return _cookStepItemList.back()->GetTransform().Position() + kFinishedDishOffset;
}

void OrderManager::ShakeItems(bool isForceShake) {
  if (_isShaking) return;
  if (!isForceShake)
    for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i)
      if (_cookStepItemList[i] && _cookStepItemList[i]->IsShowingBar) return;
  _isShaking = true;
  StartCoroutine(ShakeLoop(), kShakeLoop);
}

void OrderManager::StopShakeItems() {
  StopCoroutine(kShakeLoop);
  _isShaking = false;
}

clay::Routine OrderManager::ShakeLoop() {
  co_await clay::Seconds(kShakeStartDelay);
  while (true) {
    for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i) {
      CookStepItem* item = _cookStepItemList[i].Get();
      if (!item || !item->Shakable) continue;
      item->Shake();
      co_await clay::Seconds(kShakeGap);
    }
    co_await clay::Seconds(kShakePass);
  }
}

}  // namespace Pantrovia::Cook
