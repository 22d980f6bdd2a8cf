// The restaurant player: it plays a day in the interior as a child would, by touches alone, looking at
// what the day shows. It skips talks, picks the menu's cards and confirms, taps a waiting table and takes
// its order, cooks the order in the kitchen, wipes the restaurant clean and watches the settlement. It
// never presses the corner button (that would leave the day), unless a mini-game is its goal: then it
// plays days until the restaurant has its first star and leaves by the corner for the map.
#include "restaurant_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "clean_player.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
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
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "hands/hands.h"

namespace Pantrovia::Drive {
namespace {

bool Holds(const std::string& path, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (path.find(p) != std::string::npos) return true;
  return false;
}

/// How often the player has picked each dish, over every day of the game it plays. A new game forgets
/// it: a game's run must not hang on the games played before it in the same process (a monkey's earlier
/// episodes), or its lines would not replay it in a driver of its own.
std::map<std::string, int>& Picked() {
  static std::map<std::string, int> picked;
  return picked;
}

class RestaurantPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    auto* day = RestaurantManager::Instance();
    if (!day) {
      c.Step(10);
      return;
    }
    if (Player::Goal().kind == PlayerGoal::Kind::LittleGame && LeaveForTheMap(c)) return;
    // A paused day (a finger that found the corner's pause) goes on by its panel's resume button, once the
    // button has grown to its size.
    if (auto resume = c.TargetEnding("Panel/Board/Resume")) {
      if (Grown(*resume))
        c.Tap(resume->Center(), 30);
      else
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
    // A table takes a tap only while its guests wait to order; the dishes of a table that is eating or
    // lingering after paying reach its handler too, but it ignores them. The child looks for the waiting
    // face over a table, or a table that still listens.
    std::erase_if(targets, [](const PlayerTarget& t) {
      if (t.path.find("桌椅") == std::string::npos) return false;
      clay::Object* o = clay::Object::Find(t.path);
      auto* desk = o ? o->GetComponentInParent<DecorateDeskControl>() : nullptr;
      return !desk || !desk->IsColliderOpen();
    });
    // What moves the day on comes first, in this order.
    pick = first({"Canvas/Skip", "Think/表情气泡", "桌椅"});
    if (!pick) {
      c.Step(10);
      return;
    }
    c.Tap(pick->Center(), 40);
  }

 private:
  /// The panel's buttons take taps once they have grown to their size.
  static bool Grown(const PlayerTarget& t) {
    clay::Object* button = clay::Object::Find(t.path);
    return button && button->GetTransform().LocalScale().x > .99f * RestaurantPauseControl::kPanelButtonScale;
  }

  /// The way to the map, for a mini-game: the corner's return, or its pause and then the panel's leave.
  /// Before the first star both lead to the title, and from there into this restaurant again, so the
  /// day is played on. False when the corner cannot be touched now (a lesson, the settlement).
  static bool LeaveForTheMap(PlayerContext& c) {
    if (Data::StorageData::PlayerStorageData::WesternRestaurantData()->RestaurantLevel ==
        RestaurantLevel::零星)
      return false;
    if (auto leave = c.TargetEnding("Panel/Board/Leave")) {
      if (Grown(*leave))
        c.Tap(leave->Center(), 60);
      else
        c.Step(10);
      return true;
    }
    if (auto corner = c.TargetEnding("CommonUI/Pause/Corner")) {
      c.Tap(corner->Center(), 30);
      return true;
    }
    return false;
  }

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
    // The medal panel a child opened over the menu is closed by its cross first: the cards and the
    // confirmation under it take no touch.
    if (auto close = c.TargetEnding("Medals/Panel/Close")) {
      c.Tap(close->Center(), 60);
      return true;
    }
    // Each star brings the next floor, once: a room whose floor is older than its star is redecorated.
    // The first star's lesson dims the menu round the decorate button whatever the floor: as a child
    // does, the player touches what the hole shows.
    int level = int(day.RestaurantLevel);
    int floor = day.RestaurantData ? int(day.RestaurantData->DecorateData.Floor) : 0;
    auto guide = Data::StorageData::PlayerStorageData::RestaurantProgressGuidData();
    bool lesson = level > 0 && guide && !guide->IsGetDecorateGuide;
    if (!menu->IsInGuid() && (lesson || (floor < std::min(level, 4) && _decorations < 2))) {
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
    // Every food card of the grid, in its order, with the target of those on show.
    struct Card {
      Menu::NewFoodMenuItem* item;
      std::optional<PlayerTarget> target;
      bool chosen;
    };
    std::vector<Card> cards;
    auto targets = c.Targets();
    if (menu->ItemContainer)
      for (auto* item : menu->ItemContainer->FoodCards()) {
        if (!item) continue;
        std::optional<PlayerTarget> on;
        std::string path = item->GetObject().Path();
        for (auto& t : targets)
          if (t.path == path) on = t;
        bool chosen = item->ChooseStateGameobject && item->ChooseStateGameobject->ActiveSelf();
        cards.push_back({item, on, chosen});
      }
    int chosen = int(std::count_if(cards.begin(), cards.end(), [](const Card& k) { return k.chosen; }));
    if (menu->IsInGuid()) {
      // The guided menu takes its cards in their order.
      for (auto& k : cards)
        if (!k.chosen && k.target && chosen < 2) {
          c.Tap(k.target->Center(), 40);
          return true;
        }
    } else if (chosen < kDishesADay && (++_menuMoves < 40 || chosen == 0)) {
      // The least picked dish first; a card off the grid's view is scrolled to.
      std::vector<size_t> order(cards.size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = i;
      auto picked = [&](size_t i) { return Picked()[cards[i].item->CurrentFoodItem.ItemName]; };
      std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return picked(x) < picked(y); });
      for (size_t i : order) {
        Card& k = cards[i];
        const std::string dish = k.item->CurrentFoodItem.ItemName;
        if (k.chosen || _refused.count(dish)) continue;
        if (!k.target) {
          // Off the grid's view: scrolled towards, a row at a time, until it shows.
          if (_scrolls[dish]++ < kScrollsADish) {
            ScrollMenuTo(c, cards, i);
            return true;
          }
          _refused.insert(dish);
          continue;
        }
        clay::Ref<Menu::NewFoodMenuItem> held(k.item);
        c.Tap(k.target->Center(), 30);
        // A card the coins cannot pay stays unpicked: the next one, then.
        if (!held || !held->ChooseStateGameobject || !held->ChooseStateGameobject->ActiveSelf())
          _refused.insert(dish);
        else
          ++Picked()[dish];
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
      // The editor may open on another tab.
      if (auto tab = c.TargetEnding("Container/Tabs/Floor")) {
        c.Tap(tab->Center(), 40);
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

  /// Drags the grid so that the card at `index` comes into its view: up for a card below those on show.
  static void ScrollMenuTo(PlayerContext& c, const std::vector<auto>& cards, size_t index) {
    auto view = c.TargetEnding("Show/Grid/View");
    if (!view) {
      c.Step(10);
      return;
    }
    size_t firstShown = cards.size();
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i].target) {
        firstShown = i;
        break;
      }
    int way = index > firstShown ? -1 : 1;  // the finger's way on the screen (y grows downwards)
    int x = view->CenterX(), y = view->CenterY() - way * 120;
    c.Down(0, x, y);
    c.Step(2);
    for (int i = 1; i <= 12; ++i) {
      c.Move(0, x, y + way * 20 * i);
      c.Step(1);
    }
    // Held still before the lift, so the grid stops where the finger left it instead of flying on.
    c.Step(20);
    c.Up(0, x, y + way * 240);
    c.Step(60);
  }

  static constexpr int kDishesADay = 3;
  int _decorations = 0, _menuMoves = 0;
  bool _rewardTaken = false, _floorLaid = false;
  static constexpr int kScrollsADish = 6;
  std::set<std::string> _refused;
  std::map<std::string, int> _scrolls;

  /// Cooks the next dish the order board shows; false when the kitchen has nothing to cook.
 public:
  static bool CookInKitchen(PlayerContext& c) {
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

 private:
  /// Cooks the open step line to its end, a step at a time as its cards offer them. Like a child it waits
  /// for what the kitchen is saying: a card that is not up yet, a lesson that holds the knife, a lesson
  /// that asks for a second card while the first step waits.
  static void CookLine(PlayerContext& c) {
    Hands& hands = c.KitchenHands();
    auto* kitchen = Cook::CookManager::Current();
    auto* board = Cook::AllOrderManager::Current();
    if (!kitchen || !board || !board->CurentOrder || !board->CurentOrder->Order) return;
    clay::Ref<Cook::OrderItem> slip(board->CurentOrder.Get());
    clay::Ref<Cook::OrderManager> line(board->CurentOrder->Order.Get());
    // Offered the assistant, the player cooks it by itself.
    if (auto self = c.TargetEnding("Background/Self")) c.Tap(self->Center(), 60);
    for (int guard = 0;
         guard < 20 && line && (!line->GetCookableSteps().empty() || !RunningCard(*line).empty()); ++guard) {
      // A step left under way at its open station (a child tapped its card and went away): the cards are
      // hidden while the station has the camera, so it is worked where it stands.
      if (auto* open = OpenStep(c, *line)) {
        if (!Finish(c, open)) return;
        continue;
      }
      if (line->GetCookableSteps().empty()) {
        // Only steps under way are left, at stations away from the camera (a child started one and moved
        // to another card): its card takes the camera back to it, and it is finished there.
        if (!Finish(c, StartStep(hands, RunningCard(*line)))) return;
        continue;
      }
      std::string name = line->GetCookableSteps().front()->Step()->StepName;
      Cook::CookStepControlBase* step = StartFromCard(c, *line, name);
      if (!step) {
        // A card that does not start its step: the player finishes a step already under way instead.
        std::string running = RunningCard(*line);
        if (running.empty() || !Finish(c, StartStep(hands, running))) return;
        continue;
      }
      if (kitchen->Lessons().IsWaitToClickStepItem) {
        // The lesson of two steps at once: the shaking card first, then back to the one that waits. The
        // lesson leaves only its own card open once its hole is over it; until then, the player waits.
        Cook::CookStepControlBase* other = nullptr;
        hands.StepUntil(
            [&] {
              return !line || !kitchen->Lessons().IsWaitToClickStepItem ||
                     LessonCards(*line, name).size() == 1;
            },
            120);
        if (!line) return;
        for (const std::string& card : LessonCards(*line, name)) {
          other = StartFromCard(c, *line, card);
          if (other || !kitchen->Lessons().IsWaitToClickStepItem || !line) break;
        }
        if (!other || !Finish(c, other)) return;
        step = StartStep(hands, name);
      }
      if (!Finish(c, step)) return;
    }
    // The dish is shown, flies to its slip and goes on the pass.
    hands.StepUntil([&] { return !slip || slip->ItemState == Cook::OrderItemState::制作完成; }, 600);
    hands.Step(120);
  }

  /// Taps the card of `name` once it is up and waits for its step at the station.
  static Cook::CookStepControlBase* StartFromCard(PlayerContext& c, Cook::OrderManager& line,
                                                  const std::string& name) {
    Hands& hands = c.KitchenHands();
    clay::Ref<Cook::OrderManager> held(&line);
    if (!hands.StepUntil([&] { return !held || c.TargetEnding("Steps/" + name).has_value(); }, 60 * 20)) {
      hands.Complain("the card of " + name + " never came up");
      return nullptr;
    }
    if (!held) return nullptr;
    return AfterTheLesson(hands, StartStep(hands, name));
  }

  /// `step` once the first dish's lesson has talked the bar through, before which the knife may not cut;
  /// null when the step went meanwhile.
  static Cook::CookStepControlBase* AfterTheLesson(Hands& hands, Cook::CookStepControlBase* step) {
    clay::Ref<Cook::CookStepControlBase> ref(step);
    if (auto* cut = dynamic_cast<Cook::BoardStepControl*>(step);
        cut && Cook::KitchenGuide::IsNeedGuide() && !Cook::KitchenGuide::IsFirstDishGuided())
      hands.StepUntil([&] { return !ref || (cut->IsFoodReady() && cut->IsHintShown()); }, 60 * 40);
    return ref ? step : nullptr;
  }

  /// The line's step under way at its station while its card is not up, the station having the camera;
  /// null when there is none (or when a lesson holds that step while it asks for a second card).
  static Cook::CookStepControlBase* OpenStep(PlayerContext& c, Cook::OrderManager& line) {
    auto* kitchen = Cook::CookManager::Current();
    std::string running = RunningCard(line);
    if (!kitchen || kitchen->Lessons().IsWaitToClickStepItem || running.empty() ||
        c.TargetEnding("Steps/" + running))
      return nullptr;
    for (auto& info : kitchen->StepInfos())
      if (auto* s = info->CookStepControl.Get(); s && !info->IsStepDone && s->StepName() == running)
        return AfterTheLesson(c.KitchenHands(), s);
    return nullptr;
  }

  /// The card of a step of the line that is under way at its station.
  static std::string RunningCard(Cook::OrderManager& line) {
    for (auto& item : line.Items())
      if (item && item->Step() && item->ItemState == Cook::CookStepItemState::制作中)
        return item->Step()->StepName;
    return {};
  }

  /// The cards a lesson may ask for: the line's other steps that still take a tap, the one it shakes
  /// among them.
  static std::vector<std::string> LessonCards(Cook::OrderManager& line, const std::string& running) {
    std::vector<std::string> out;
    for (auto& item : line.Items())
      if (item && item->Step() && item->Step()->StepName != running &&
          item->ItemState == Cook::CookStepItemState::待制作 && item->_clickBtn &&
          item->_clickBtn->IsInteractable())
        out.push_back(item->Step()->StepName);
    return out;
  }

  /// Works a started step to green, presses its Done and waits for its station to close.
  static bool Finish(PlayerContext& c, Cook::CookStepControlBase* started) {
    Hands& hands = c.KitchenHands();
    clay::Ref<Cook::CookStepControlBase> step(started);
    if (!step || !WorkStep(hands, *step)) return false;
    if (!step || !PressDone(hands, *step)) return false;
    auto* kitchen = Cook::CookManager::Current();
    hands.StepUntil(
        [&] {
          if (!kitchen) return true;
          for (auto& info : kitchen->StepInfos())
            if (info->CookStepControl.Get() == step.Get() && !info->IsStepDone) return false;
          return true;
        },
        300);
    hands.Step(30);
    return true;
  }
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer() { return std::make_unique<RestaurantPlayer>(); }

bool CookNextDish(PlayerContext& c) { return RestaurantPlayer::CookInKitchen(c); }

void ForgetRestaurantPicks() { Picked().clear(); }

}  // namespace Pantrovia::Drive
