/*
 * Builds a dish's row of step items from a copy of its step tree and keeps the items in line with
 * that tree until the dish is finished. Init stores the callbacks and makes the items; the line
 * then opens either at once or through the choice between the player and the assistant. DoneStep
 * adds a score and prunes a leaf, then RefreshSteps works out what may be cooked next, or that
 * nothing is left and the mean score can be reported. The index loops over steps rely on the
 * finished dish being the last entry of _cookStepItemList.
 */
#include "game/cook/orders/order_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
// Seconds before the first shake, between two items and between two passes. With three shakable
// items a pass takes 3 x 0.4 s of gaps plus the 3 s rest, so the first item shakes at 1.5 s and
// again at 5.7 s.
constexpr float kShakeStartDelay = 1.5f, kShakeGap = 0.4f, kShakePass = 3;
// The shake routine is started and stopped by this name, so both calls must use the same constant.
constexpr const char* kShakeLoop = "ShakeLoop";
// The finished dish lands a little right of and below its item.
constexpr glm::vec3 kFinishedDishOffset{10, -32, 0};

// Gives null for an empty path, a null parent or an asset that does not load, so a caller that
// needs the object must test the result.
clay::Object* Make(const std::string& path, clay::Transform* parent) {
  if (path.empty() || !parent) return nullptr;
  auto tmpl = clay::Resources::Load<clay::Object>(path);
  if (!tmpl) return nullptr;
  clay::Object* o = clay::Object::Instantiate(*tmpl, &parent->GetObject());
  o->GetTransform().SetLocalPosition({0, 0, 0});
  return o;
}

// Moves a transform by `by`; a UI rectangle moves its anchored place, which its layout keeps.
clay::Tween MoveBy(clay::Transform& t, glm::vec3 by, float seconds, clay::FlowOwner owner) {
  // The target is worked out from the place at the time of the call. A move begun while another is
  // running therefore ends relative to the halfway point, not to the resting place.
  if (auto* rect = dynamic_cast<clay::RectTransform*>(&t))
    return clay::Tween::AnchorPos(*rect, rect->AnchoredPosition() + glm::vec2(by), seconds)
        .SetEase(clay::Ease::Linear)
        .SetOwner(owner);
  return clay::Tween::LocalMove(t, t.LocalPosition() + by, seconds)
      .SetEase(clay::Ease::Linear)
      .SetOwner(owner);
}

// Without a current kitchen the answer is no, and the drink-machine steps are then left off the
// line.
bool HasDrinkMachine() {
  auto* kitchen = CookManager::Current();
  return kitchen && kitchen->HasDrinkMachine;
}
}  // namespace

void OrderManager::Init(std::shared_ptr<DishData> dish, std::function<void(float)> doneDish,
                        std::function<void(clay::Object*)> doneByAssistant,
                        std::function<void(CookStepItem*)> selectStep) {
  // The members are set before SetStepList runs, because it reads _dish. The tap handler it
  // installs looks up _selectStepCallback at the time of the tap.
  _dish = std::move(dish);
  _doneDishCallback = std::move(doneDish);
  _doneByAssistantCallback = std::move(doneByAssistant);
  _selectStepCallback = std::move(selectStep);
  SetStepList();
}

void OrderManager::SetStepList() {
  if (!_dish) return;
  // DoneStep removes nodes as steps are finished, so the line works on a copy and not on the
  // dish's own tree.
  _dishStepTree = std::make_shared<CookStepTree>(_dish->DishStepTree()->Data);
  CookStepTree::CopyTree(*_dish->DishStepTree(), *_dishStepTree);
  _cookStepList.clear();
  StepCount = 0;
  // Reading order: a node's children, then each child's children in turn.
  bool drinkMachine = HasDrinkMachine();
  std::function<void(const CookStepTree&)> read = [&](const CookStepTree& node) {
    for (auto& child : node.Nodes) {
      if (child->Data->StepCookType == Pantrovia::CookType::饮料机) {
        // A skipped drink step gets no item and is not counted in StepCount, so it cannot lower
        // the mean score. It stays in the tree, though, which is why RefreshSteps has a case for
        // it.
        if (!drinkMachine) continue;
        IsCantainDrink = true;
      }
      _cookStepList.push_back(child->Data);
      ++StepCount;
    }
    for (auto& child : node.Nodes) read(*child);
  };
  read(*_dishStepTree);

  // Items are made in reverse reading order, so sub-steps stand before the step that uses them. If
  // the root has A and B, and A has A1 and A2, the reading order is A, B, A1, A2 and the row
  // becomes A2, A1, B, A, then the dish.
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
    item->SetClickCallback(clay::Owned(this, [this](CookStepItem* tapped) {
      if (KitchenGuide::IsNeedGuide()) CharacterSoundControl::StopHumanVoiceLoop();
      if (_selectStepCallback) _selectStepCallback(tapped);
    }));
    _cookStepItemList.emplace_back(item);
  }
  // The closing item carries the dish's picture instead of a step and gets no tap callback here.
  if (clay::Object* o = Make(CookStepItemOriTemplate, StepListParent.Get()))
    if (auto* dishItem = o->GetComponent<CookStepItem>()) {
      o->SetName(_dish->DishName);
      dishItem->Init();
      dishItem->SetDoneDish(_dish->DishPicture);
      _cookStepItemList.emplace_back(dishItem);
    }
  InitStepState();
  // InitStepState reorders the child objects but not the list. Reading the list back from the
  // children makes an index mean the place on screen, and keeps back() the finished dish.
  if (StepListParent) {
    std::vector<clay::Ref<CookStepItem>> ordered;
    clay::Object& parent = StepListParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
      if (auto* item = parent.Child(i).GetComponent<CookStepItem>()) ordered.emplace_back(item);
    _cookStepItemList = ordered;
  }
  // There is one mark between each pair of neighbours. Four items (three steps and the dish) give
  // i = 0, 1, 2: plus, plus, and equals in front of the dish.
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i)
    Make(i + 2 < _cookStepItemList.size() ? PlusMarkTemplate : EqualMarkTemplate, PlusMarkParent.Get());
}

void OrderManager::InitStepState() {
  // Ready steps first, then the blocked ones, then the finished dish.
  _readyToCookList = GetReadySteps(_dishStepTree);
  // Writing i + 1 < size() leaves out the finished dish and also holds for an empty list, where
  // size() - 1 would wrap round to a huge unsigned number.
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i) {
    CookStepItem* item = _cookStepItemList[i].Get();
    if (IsReady(item->Step().get())) {
      item->SetReadyToCook(false);
    } else {
      item->SetCannotCook();
      // A blocked item goes to the end and the dish is then put behind it again. With A ready, B
      // blocked, C ready and dish D, the children become A, C, B, D.
      item->GetObject().SetAsLastSibling();
      _cookStepItemList.back()->GetObject().SetAsLastSibling();
    }
  }
}

bool OrderManager::IsReady(const CookStep* step) const {
  // Steps are compared by address. That works because the items and the leaves both take their
  // step data from the nodes of _dishStepTree.
  for (auto& leaf : _readyToCookList)
    if (leaf->Data.get() == step) return true;
  return false;
}

// The offset is added to the line's present place in zero seconds, so each call shifts the line
// once more. The idle shake is left off while the kitchen guide is needed.
void OrderManager::ShowStepsToCook() {
  if (StepListParent) {
    StepListParent->GetObject().SetActive(true);
    if (clay::Object* line = StepListParent->GetObject().Parent())
      MoveBy(line->GetTransform(), StepListOffset, 0, this);
  }
  if (PlusMarkParent) PlusMarkParent->GetObject().SetActive(true);
  if (auto* kitchen = CookManager::Current()) kitchen->StartCookFromOrder();
  if (!KitchenGuide::IsNeedGuide()) ShakeItems(false);
}

void OrderManager::DoneStep(CookStepItem* item, float score) {
  if (!item) return;
  // FinalScore divides this sum by StepCount, the number of steps listed and not the number done
  // so far. Scores of 3, 2, 3 and 2 over four steps give 10 / 4 = 2.5, and before the last step
  // the result is still too low.
  _totalScore += score;
  item->SetDone(score, false);
  // The ready list holds shared pointers of its own, so taking a leaf out of its parent neither
  // destroys the leaf nor disturbs this loop. A parent that loses its last child can become ready
  // in the refresh below, so the removal has to come first.
  for (auto& leaf : _readyToCookList)
    if (leaf->Data == item->Step())
      if (auto parent = leaf->Parent.lock()) parent->RemoveNode(leaf);
  bool complete = RefreshSteps();
  if (complete) {
    // Nothing is left of this dish, a cut step least of all: the kitchen's hint must not outlive it.
    if (auto* kitchen = CookManager::Current()) kitchen->OnIsGotNothingToDoButCutStep(false);
    if (_doneDishCallback) _doneDishCallback(FinalScore());
  } else {
    // The guide's state is read when the delay ends, so a guide finished within that tenth of a
    // second plays no voice.
    clay::DelayedCall(this, 0.1f, [] {
      if (KitchenGuide::IsNeedGuide() && !KitchenGuide::IsFirstDishGuided())
        CharacterSoundControl::PlaySelectNewStepGuide(KitchenGuide::ChefSex());
    });
    // Only one thing left to do, and it is a cut step: the kitchen may send the player back to the board.
    int open = 0;
    for (auto& i : _cookStepItemList)
      if (i && (i->ItemState == CookStepItemState::待制作 || i->ItemState == CookStepItemState::制作中))
        ++open;
    // Both counts are needed: a cut step that is the only ready leaf does not qualify while
    // another item is still waiting or under way, since open is then 2. The size test also guards
    // the front() call.
    bool onlyCut = open == 1 && _readyToCookList.size() == 1 &&
                   _readyToCookList.front()->Data->StepCookType == Pantrovia::CookType::切;
    if (auto* kitchen = CookManager::Current()) kitchen->OnIsGotNothingToDoButCutStep(onlyCut);
  }
  // The board a guided step took away comes back, every card taking taps again: those of steps still
  // under way elsewhere too, which take the camera back to their stations.
  if (KitchenGuide::IsNeedGuide() || KitchenGuide::IsGuideSecondDayFirstDish())
    if (auto* board = AllOrderManager::Current()) {
      if (board->IsAwayForStep())
        board->ComeBackFromStep();
      else
        board->Show(false);
    }
}

// Recomputes the ready steps after the tree has changed. When the dish is complete it returns
// before touching the items, so they keep the state they had.
bool OrderManager::RefreshSteps() {
  _readyToCookList = GetReadySteps(_dishStepTree);
  if (_readyToCookList.empty()) return true;
  // A drink step that was left off the line can never be tapped or finished. When it is the only
  // leaf left, the dish counts as complete instead of waiting for it.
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

// Goes by the items' state and not by the ready list, so a step already under way is left out. The
// pointers are borrowed from the line.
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
  if (_isShaking || IsStepShowFireHint) return;
  // Unless forced, the shake does not start while a step shows its bar. A running shake or a fire
  // hint stops even a forced call.
  if (!isForceShake)
    for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i)
      if (_cookStepItemList[i] && _cookStepItemList[i]->IsShowingBar) return;
  // Set before the routine starts, so a second call cannot start another loop during the opening
  // delay.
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
    // Size and item are read afresh after each wait, since the list may have changed in the
    // meantime. If nothing is shakable, the pass still waits its 3 s, so the endless loop always
    // yields.
    for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i) {
      CookStepItem* item = _cookStepItemList[i].Get();
      if (!item || !item->Shakable) continue;
      item->Shake();
      co_await clay::Seconds(kShakeGap);
    }
    co_await clay::Seconds(kShakePass);
  }
}

void OrderManager::OnDestroy() {
  // The finished dish's flight may still hold a parent here; nothing else outlives the line.
  StopShakeItems();
}

// Taking the hint away only clears the flag; the shake does not resume until GoOnShake or
// ShakeItems is called.
void OrderManager::SetStepFireHintInfo(bool isStepFireHint) {
  IsStepShowFireHint = isStepFireHint;
  if (isStepFireHint) StopShakeItems();
}

void OrderManager::ShakeItem(int index) {
  if (index >= 0 && size_t(index) < _cookStepItemList.size())
    ShakeItem(_cookStepItemList[size_t(index)].Get());
}

// Runs the item's own loop without setting _isShaking, so StopShakeItems, which ends only the
// line's routine, does not account for it.
void OrderManager::ShakeItem(CookStepItem* item) {
  if (item && item->Shakable) item->ShakeLoop();
}

void OrderManager::SetStepItemClickable(bool isClickable, CookStepItem* item) {
  if (item) item->SetClickable(isClickable);
}

void OrderManager::SetStepItemClickable(bool isClickable, int index) {
  if (index >= 0 && size_t(index) < _cookStepItemList.size())
    SetStepItemClickable(isClickable, _cookStepItemList[size_t(index)].Get());
}

void OrderManager::SetStepItemClickable(bool canClick) {
  for (auto& item : _cookStepItemList)
    if (item) item->SetClickable(canClick);
}

// No item has index -1, so no item is excepted.
void OrderManager::BlockUsedStepItem() { BlockUsedStepItemExcept(-1); }

void OrderManager::BlockUsedStepItemExcept(int index) {
  for (size_t i = 0; i < _cookStepItemList.size(); ++i)
    if (auto* item = _cookStepItemList[i].Get())
      if (int(i) != index && item->ItemState != CookStepItemState::待制作) item->SetClickable(false);
}

// Earlier tap settings are not remembered: every item that is not waiting to be cooked takes taps
// again, whatever switched them off.
void OrderManager::StopBlockUsedStepItem() {
  for (auto& item : _cookStepItemList)
    if (item && item->ItemState != CookStepItemState::待制作) item->SetClickable(true);
}

glm::vec3 OrderManager::GetStepItemPosition(int index) const {
  if (index < 0 || size_t(index) >= _cookStepItemList.size() || !_cookStepItemList[size_t(index)])
    return GetTransform().Position();
  return _cookStepItemList[size_t(index)]->GetTransform().Position();
}

clay::Transform* OrderManager::FirstStepItem() const {
  return _cookStepItemList.empty() || !_cookStepItemList.front() ? nullptr
                                                                 : &_cookStepItemList.front()->GetTransform();
}

// On a fully built line this is the finished-dish item, not the last step to cook.
clay::Transform* OrderManager::LastStepItem() const {
  return _cookStepItemList.empty() || !_cookStepItemList.back() ? nullptr
                                                                : &_cookStepItemList.back()->GetTransform();
}

void OrderManager::ShowDoneDishMark() {
  if (!_cookStepItemList.empty() && _cookStepItemList.back())
    _cookStepItemList.back()->SetDone(FinalScore(), true);
}

void OrderManager::ShowFinishedDishPanel() {
  if (!StepListParent || !StepListParent->GetObject().Parent()) return;
  clay::Transform& line = StepListParent->GetObject().Parent()->GetTransform();
  // The exact opposite of the opening move: a line opened by (20, 149) returns to where it
  // started, provided it was opened once.
  MoveBy(line, -StepListOffset, 0.3f, this);
}

void OrderManager::HideFinishedDishPanel() {
  if (!StepListParent || !StepListParent->GetObject().Parent()) return;
  clay::Tween::Scale(StepListParent->GetObject().Parent()->GetTransform(), 0.f, 0.3f).SetOwner(this);
}

// ---- the assistant ----

AssistantType OrderManager::AssistantFor(Pantrovia::RestaurantType type, int level, AssistantType previous) {
  return RestaurantProfile::Of(type).AssistantAt(level, previous);
}

void OrderManager::ShowWithChooseAssistants(int level, std::function<void(bool)> callback) {
  auto* kitchen = CookManager::Current();
  // The last type is passed along as the fallback for a restaurant kind that offers no assistant.
  _assistantType = AssistantFor(kitchen ? kitchen->RestaurantType : Pantrovia::RestaurantType::西式, level,
                                _assistantType);
  if (_chooseAssistantControl) {
    _chooseAssistantControl->Init(level, 0, _assistantType);
    _chooseAssistantControl->SetCallback(clay::Owned(this, [this] { OnChooseCookByAssistant(); }),
                                         clay::Owned(this, [this] { OnChooseCookBySelf(); }));
    _chooseAssistantControl->GetObject().SetActive(true);
    _chooseAssistantControl->ShowButtons(1);
  }
  if (Background) {
    Background->GetObject().SetActive(true);
    Background->SetLocalScale(glm::vec3(0));
    clay::Tween::Scale(*Background, 1.f, 0.3f).SetOwner(this);
  }
  if (StepListParent) StepListParent->GetObject().SetActive(true);
  if (PlusMarkParent) PlusMarkParent->GetObject().SetActive(true);
  // During the choice every step looks ready and none takes a tap.
  for (size_t i = 0; i + 1 < _cookStepItemList.size(); ++i)
    if (auto* item = _cookStepItemList[i].Get()) {
      item->SetReadyToCook(false);
      item->SetClickable(false);
    }
  // Called once the player has chosen, with true for the assistant and false for cooking oneself.
  _chooseCookWayCallback = std::move(callback);
}

void OrderManager::OnChooseCookByAssistant() {
  if (_chooseAssistantControl) _chooseAssistantControl->GetObject().SetActive(false);
  if (Background) clay::Tween::Scale(*Background, 0.f, 0.3f).SetOwner(this);
  if (StepListParent) StepListParent->GetObject().SetActive(false);
  if (PlusMarkParent) PlusMarkParent->GetObject().SetActive(false);
  if (CookByAssistantPanel) CookByAssistantPanel->SetActive(true);
  _isCookByAssistant = true;
  auto* kitchen = CookManager::Current();
  float duration = kitchen ? kitchen->AssistantCookDuraiton : 1.833f;
  if (_assistantCookControl)
    _assistantCookControl->Init(_assistantType, _dish ? _dish->DishPicture : nullptr, duration,
                                clay::Owned(this, [this] { OnClickAssistantDish(); }));
  // The name is copied into the delayed call, and the kitchen is looked up again when the call
  // runs, because it may have changed by then.
  std::string name = _dish ? _dish->DishName : std::string();
  clay::DelayedCall(this, duration, [this, name] {
    auto* k = CookManager::Current();
    clay::Object* dish = k ? k->AssistantGetDoneDish(name) : nullptr;
    if (_assistantCookControl) _assistantCookControl->FinishCook(dish);
  });
  // Reports the choice at once, while the assistant is still cooking. The dish itself is handed
  // over later, by OnClickAssistantDish.
  if (_chooseCookWayCallback) _chooseCookWayCallback(true);
}

void OrderManager::OnChooseCookBySelf() {
  if (Background)
    MoveBy(*Background, glm::vec3(0, StepListOffset.y, 0), 0.3f, this).OnComplete([this] {
      if (!Background) return;
      clay::Tween::Scale(*Background, 0.f, 0.3f).SetOwner(this);
      if (auto* board = AllOrderManager::Current()) board->ShowPeopleCount();
    });
  if (auto* board = AllOrderManager::Current()) board->HideBlackBackground();
  // Shared by both paths below, so that cooking starts when the line has arrived, or at once if
  // there is no line. RefreshSteps blocks again the steps that ShowWithChooseAssistants made look
  // ready.
  auto opened = clay::Owned(this, [this] {
    RefreshSteps();
    SetStepItemClickable(true);
    if (auto* kitchen = CookManager::Current()) kitchen->StartCookFromOrder();
    ShakeItems(false);
  });
  clay::Object* line = StepListParent ? StepListParent->GetObject().Parent() : nullptr;
  if (line)
    MoveBy(line->GetTransform(), StepListOffset, 0.3f, this).OnComplete(opened);
  else
    opened();
  if (_chooseAssistantControl) _chooseAssistantControl->GetObject().SetActive(false);
  // With a line to move, this runs before the 0.3 s slide ends, so the listener hears of the
  // choice before StartCookFromOrder is called.
  if (_chooseCookWayCallback) _chooseCookWayCallback(false);
}

void OrderManager::OnClickAssistantDish() {
  clay::Object* dish = _assistantCookControl ? _assistantCookControl->DishObj.Get() : nullptr;
  if (dish) {
    // The dish leaves the filmed stage before the line that holds it goes.
    dish->SetParent(nullptr, true);
    Utility::ChangeLayer(dish, 0, true);
  }
  // The callback is still called when there is no dish, and then receives null.
  if (_doneByAssistantCallback) _doneByAssistantCallback(dish);
}

}  // namespace Pantrovia::Cook
