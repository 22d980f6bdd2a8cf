// The restaurant player: it plays a day in the interior as a child would, by touches alone, looking at
// what the day shows. It skips talks, picks the menu's cards and confirms, taps a waiting table and takes
// its order, cooks the order in the kitchen, wipes the restaurant clean and watches the settlement. It
// never presses the corner button (that would leave the day).
#include "restaurant_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clean_player.h"
#include "engine/scene/object.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_step_control_base.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/steps/board_step_control.h"
#include "game/decorate/decorate_manager.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "hands/hands.h"

namespace Pantrovia::Drive {
namespace {

bool Holds(const std::string& path, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (path.find(p) != std::string::npos) return true;
  return false;
}

class RestaurantPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    auto* day = RestaurantManager::Instance();
    if (!day) {
      c.Step(10);
      return;
    }
    const std::string& stage = day->Stage();
    if (stage == "打扫") {
      if (auto* clean = clay::Object::FindObjectOfType<Clean::CleanManager>()) {
        WorkCleaning(c, *clean);
        return;
      }
    }
    if (CookInKitchen(c)) return;
    auto targets = c.Targets();
    // Never the corner (it leaves the day) nor the coin bar's shop.
    std::erase_if(targets, [](const PlayerTarget& t) {
      return Holds(t.path, {"CommonUI/Pause", "Bar/Shop"});
    });
    if (targets.empty()) {
      c.Step(10);
      return;
    }
    const PlayerTarget* pick = nullptr;
    auto first = [&](std::initializer_list<const char*> parts) -> const PlayerTarget* {
      for (const char* part : parts)
        for (auto& t : targets)
          if (t.path.find(part) != std::string::npos) return &t;
      return nullptr;
    };
    if (stage == "菜单" && PlanMenu(c, *day)) return;
    // What moves the day on comes first, in this order.
    pick = first({"Canvas/Skip", "桌椅"});
    if (!pick) {
      c.Step(10);
      return;
    }
    c.Tap(pick->Center(), 40);
  }

 private:
  /// One move on the day's menu: the redecoration of a new star's first day, the reward card, the picks,
  /// the confirmation. False when the menu is not up.
  bool PlanMenu(PlayerContext& c, RestaurantManager& day) {
    if (auto* editor = DecorateManager::Instance(); editor && editor->IsUIContainerShow()) {
      Redecorate(c, day);
      return true;
    }
    Menu::NewFoodMenuManager* menu = nullptr;
    for (auto* m : clay::Object::FindObjectsOfType<Menu::NewFoodMenuManager>())
      if (m && m->GetObject().ActiveInHierarchy() && !m->IsEnd()) menu = m;
    if (!menu) return false;
    // Each star brings the next floor, once: a room whose floor is older than its star is redecorated.
    int level = int(day.RestaurantLevel);
    int floor = day.RestaurantData ? int(day.RestaurantData->DecorateData.Floor) : 0;
    if (!menu->IsInGuid() && floor < std::min(level, 4) && _decorations < 2) {
      if (auto button = c.TargetEnding("Show/Decorate")) {
        ++_decorations;
        c.Tap(button->Center(), 120);
        return true;
      }
    }
    if (!menu->IsInGuid() && !_rewardTaken) {
      if (auto reward = c.TargetEnding("Cards/Reward")) {
        _rewardTaken = true;
        c.Tap(reward->Center(), 240);
        return true;
      }
    }
    // The cards on show, the least picked dish first.
    struct Card {
      PlayerTarget target;
      std::string dish;
      bool chosen;
    };
    std::vector<Card> cards;
    for (auto& t : c.Targets()) {
      if (t.path.find("Cards/Dish") == std::string::npos) continue;
      clay::Object* o = clay::Object::Find(t.path);
      auto* item = o ? o->GetComponent<Menu::NewFoodMenuItem>() : nullptr;
      if (!item) continue;
      bool chosen = item->ChooseStateGameobject && item->ChooseStateGameobject->ActiveSelf();
      cards.push_back({t, item->CurrentFoodItem.ItemName, chosen});
    }
    int chosen = int(std::count_if(cards.begin(), cards.end(), [](const Card& k) { return k.chosen; }));
    int want = menu->IsInGuid() ? 2 : kDishesADay;
    if (menu->IsInGuid()) {
      // The guided menu takes its cards in their order.
      for (auto& k : cards)
        if (!k.chosen && chosen < want) {
          c.Tap(k.target.Center(), 40);
          return true;
        }
    } else if (chosen < want) {
      std::stable_sort(cards.begin(), cards.end(),
                       [&](const Card& a, const Card& b) { return Picked()[a.dish] < Picked()[b.dish]; });
      for (auto& k : cards) {
        if (k.chosen || _refused.count(k.dish)) continue;
        c.Tap(k.target.Center(), 30);
        clay::Object* o = clay::Object::Find(k.target.path);
        auto* item = o ? o->GetComponent<Menu::NewFoodMenuItem>() : nullptr;
        // A card the coins cannot pay stays unpicked: the next one, then.
        if (!item || !item->ChooseStateGameobject || !item->ChooseStateGameobject->ActiveSelf())
          _refused.insert(k.dish);
        else
          ++Picked()[k.dish];
        return true;
      }
    }
    if (auto confirm = c.TargetEnding("Show/Confirm")) {
      if (chosen == 0 && !menu->IsInGuid()) {
        c.Step(10);
        return true;
      }
      c.Tap(confirm->Center(), 40);
      return true;
    }
    c.Step(10);
    return true;
  }

  /// The editor opened from the menu: the star's floor, then back to the menu.
  void Redecorate(PlayerContext& c, RestaurantManager& day) {
    if (!_floorLaid) {
      // Cards count from 1, floors from 0: the card after the star's number.
      int card = std::min(int(day.RestaurantLevel), 4) + 1;
      if (auto t = c.TargetEnding(fmt::format("Lists/Floor/View/Cards/Card{}", card))) {
        c.Tap(t->Center(), 60);
        _floorLaid = true;
        return;
      }
      c.Step(10);
      return;
    }
    if (auto complete = c.TargetEnding("Decorate/Complete")) {
      c.Tap(complete->Center(), 120);
      _floorLaid = false;
      return;
    }
    c.Step(10);
  }

  /// How often this player has picked each dish, over every day it has played.
  static std::map<std::string, int>& Picked() {
    static std::map<std::string, int> picked;
    return picked;
  }

  static constexpr int kDishesADay = 3;
  int _decorations = 0;
  bool _rewardTaken = false, _floorLaid = false;
  std::set<std::string> _refused;

  /// Cooks the next dish the order board shows; false when the kitchen has nothing to cook.
  bool CookInKitchen(PlayerContext& c) {
    auto* board = Cook::AllOrderManager::Current();
    if (!board || !board->GetObject().ActiveInHierarchy()) return false;
    Hands& hands = c.KitchenHands();
    // A step line already open (the lesson opens the first one by itself).
    if (board->CurentOrder && board->CurentOrder->Order &&
        board->CurentOrder->ItemState == Cook::OrderItemState::未制作) {
      CookLine(c);
      return true;
    }
    for (auto& slip : board->OrderItemList) {
      if (!slip || slip->ItemState != Cook::OrderItemState::未制作) continue;
      if (!c.TargetEnding("Items/" + slip->DishName())) continue;
      if (TakeSlip(hands, slip->DishName())) CookLine(c);
      return true;
    }
    return false;
  }

  /// Cooks the open step line to its end, a step at a time as its cards offer them. Like a child it waits
  /// for what the kitchen is saying: a card that is not up yet, a lesson that holds the knife.
  static void CookLine(PlayerContext& c) {
    Hands& hands = c.KitchenHands();
    auto* kitchen = Cook::CookManager::Current();
    auto* board = Cook::AllOrderManager::Current();
    if (!kitchen || !board || !board->CurentOrder || !board->CurentOrder->Order) return;
    clay::Ref<Cook::OrderItem> slip(board->CurentOrder.Get());
    clay::Ref<Cook::OrderManager> line(board->CurentOrder->Order.Get());
    // Offered the assistant, the player cooks it by itself.
    if (auto self = c.TargetEnding("Background/Self")) c.Tap(self->Center(), 60);
    for (int guard = 0; guard < 20 && line && !line->GetCookableSteps().empty(); ++guard) {
      std::string name = line->GetCookableSteps().front()->Step()->StepName;
      if (!hands.StepUntil([&] { return !line || c.TargetEnding("Steps/" + name).has_value(); }, 60 * 20)) {
        hands.Complain("the card of " + name + " never came up");
        return;
      }
      if (!line) return;
      clay::Ref<Cook::CookStepControlBase> step(StartStep(hands, name));
      if (!step) return;
      if (auto* cut = dynamic_cast<Cook::BoardStepControl*>(step.Get());
          cut && Cook::KitchenGuide::IsNeedGuide() && !Cook::KitchenGuide::IsFirstDishGuided()) {
        // The first dish's lesson talks the bar through before the knife may cut.
        hands.StepUntil([&] { return !step || (cut->IsFoodReady() && cut->IsHintShown()); }, 60 * 40);
      }
      if (!step || !WorkStep(hands, *step)) return;
      if (!step || !PressDone(hands, *step)) return;
      hands.StepUntil(
          [&] {
            for (auto& info : kitchen->StepInfos())
              if (info->CookStepControl.Get() == step.Get() && !info->IsStepDone) return false;
            return true;
          },
          300);
      hands.Step(30);
    }
    // The dish is shown, flies to its slip and goes on the pass.
    hands.StepUntil([&] { return !slip || slip->ItemState == Cook::OrderItemState::制作完成; }, 600);
    hands.Step(120);
  }
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer() { return std::make_unique<RestaurantPlayer>(); }

}  // namespace Pantrovia::Drive
