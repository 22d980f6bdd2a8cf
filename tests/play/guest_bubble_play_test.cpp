// The guests' bubbles stand by their guests as the room's camera sees them: each order bubble and each
// reaction bubble has its tail by its own guest's head, from the moment it has grown and all the while the
// camera moves to the table and back, and a table's bubbles cover neither each other nor a face; a waiting
// table's face bubble stands over its own table, and a paying guest's "+ price" label over its table's
// guests.
// Played at every table of a five-star room, on a 16:9, a 4:3 and a 21:9 screen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"

using Pantrovia::DeskIndex;
using Pantrovia::OrderCustomerControl;
using Pantrovia::OrderCustomerInDesk;
using Pantrovia::OrderCustomerManager;
using Pantrovia::OrderThinkControl;
using Pantrovia::RestaurantManager;

namespace {

struct Screen {
  int w, h;
  const char* name;
};

// A seated guest's crown, in metres above its neck bone.
constexpr float kHeadCrown = .55f;
// How high over the floor a seated guest's head is, in metres.
constexpr float kSeatedHead = .9f;
// How far a bubble's tail may stand from the crown it points at, in pixels: sideways, and below or above
// it (the tail may overlap a tall ear or hair, never drop to the face).
constexpr float kSideways = 36, kBelow = 30, kAbove = 45;
// A table's bubbles make room for each other and for the faces round them: each may move this far aside
// (a bubble's width and a half), up, or down beside its guest's head, in pixels of a 720 high screen.
constexpr float kSpreadAside = 190, kSpreadUp = 110, kSpreadDown = 135;
// How much of a face a bubble may cover (a cheek, an ear's tip), and how far two bubbles may overlap.
constexpr float kFaceCovered = .2f, kBubblesOverlap = 6;

class GuestBubblePlay : public DrivenFixture<::testing::TestWithParam<Screen>> {
 protected:
  /// A five-star day on the case's screen with four guests seated at each of its six tables, who come
  /// no more once seated.
  void Open() {
    Start(kRestaurant, fmt::format("bubbles-{}", GetParam().name));
    Run(fmt::format("size {} {}", GetParam().w, GetParam().h));
    WaitForTitle();
    PastTheTutorials(Pantrovia::RestaurantLevel::五星);
    day = OpenTheDay(1, GuestsAtEveryTable(4));
    ASSERT_TRUE(day);
    flow = day->OrderCustomerManager.Get();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(StepUntil([&] { return Guests().size() == 24u; }, 600)) << "four guests at each table";
    flow->MaxCustomerNum = 0;
    flow->CurrentWaitToServeCount = 24;  // the day ends with the sixth table, not before
  }

  std::vector<OrderCustomerControl*> Guests() const {
    std::vector<OrderCustomerControl*> all;
    for (auto& desk : flow->Desks())
      if (auto* group = flow->DeskOf(desk->Index))
        for (auto& c : group->CurrentCustomerLists)
          if (c && c->GetObject().ActiveInHierarchy()) all.push_back(c.Get());
    return all;
  }
  static clay::Camera* Room() {
    auto* rig = Pantrovia::RestaurantCameraControl::Instance();
    return rig && rig->MainCamera ? rig->MainCamera.Get() : clay::Camera::Main();
  }
  /// A point of the room in screen pixels from the bottom left.
  static glm::vec2 Seen(glm::vec3 world) { return glm::vec2(Room()->WorldToScreenPoint(world)); }
  /// The guest's head as the room's camera sees it: `up` metres above its neck bone.
  static glm::vec2 Head(OrderCustomerControl* c, float up) {
    clay::Object* neck = c->GetObject().FindChild("Model/root/body/head");
    glm::vec3 at =
        neck ? neck->GetTransform().Position() : c->GetTransform().Position() + glm::vec3(0, .6f, 0);
    float scale = c->GetTransform().LossyScale().y;
    return Seen(at + glm::vec3(0, up * scale, 0));
  }
  struct Box {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    glm::vec2 Foot() const { return {(lo.x + hi.x) / 2, lo.y}; }
    glm::vec2 Centre() const { return (lo + hi) / 2.f; }
  };
  static Box BoxOf(clay::Object& widget) {
    Box b;
    auto* r = dynamic_cast<clay::RectTransform*>(&widget.GetTransform());
    auto* canvas = clay::Canvas::Of(widget);
    if (!r || !canvas) return b;
    for (glm::vec3 corner : r->WorldCorners()) {
      glm::vec2 s = canvas->WorldToScreen(corner);
      b.lo = glm::min(b.lo, s);
      b.hi = glm::max(b.hi, s);
    }
    return b;
  }
  /// Where a bubble's tail ends on the screen: the foot of its picture, less the picture's margin below
  /// the tail's point.
  static glm::vec2 Tail(OrderThinkControl* bubble) {
    Box b = BoxOf(bubble->GetObject());
    float margin = 0;
    if (auto* image = bubble->GetObject().GetComponent<clay::Image>(); image && image->sprite)
      margin = image->sprite->pivot.y * (b.hi.y - b.lo.y);
    return {b.Foot().x, b.lo.y + margin};
  }
  static bool Grown(OrderThinkControl* bubble) {
    return bubble && bubble->GetObject().ActiveInHierarchy() &&
           std::abs(bubble->GetTransform().LossyScale().y) > 1.4f;
  }

  /// A guest's face as the room's camera sees it: from its neck bone to its crown.
  static Box FaceOf(OrderCustomerControl* c) {
    glm::vec2 crown = Head(c, kHeadCrown), neck = Head(c, 0);
    float h = crown.y - neck.y;
    Box b;
    b.lo = {(crown.x + neck.x) / 2 - .4f * h, neck.y + .15f * h};
    b.hi = {(crown.x + neck.x) / 2 + .4f * h, crown.y - .1f * h};
    return b;
  }
  static float Overlap(const Box& a, const Box& b) {
    glm::vec2 d = glm::min(a.hi, b.hi) - glm::max(a.lo, b.lo);
    return d.x > 0 && d.y > 0 ? d.x * d.y : 0;
  }
  static float Px(float at720) { return at720 * float(GetParam().h) / 720; }

  /// Checks that the bubble's tail stands by `c`'s head: just above it, or where the spread has moved it
  /// to make room, no further than its reach and never down onto the face; the first fault of each bubble
  /// is reported, the later frames of it are not.
  void ExpectBy(OrderThinkControl* bubble, OrderCustomerControl* c, const std::string& what) {
    glm::vec2 tail = Tail(bubble), crown = Head(c, kHeadCrown);
    std::string who = fmt::format("{} of {} at table {}", what, c->GetObject().Name(), TableOf(c));
    std::string fault;
    float aside = std::abs(tail.x - crown.x);
    if (aside > Px(kSpreadAside)) fault = "stands aside from its head";
    if (tail.y > crown.y + Px(kAbove + kSpreadUp)) fault = "floats high over its head";
    // A guest with its back to the camera shows the back of its head, on which its bubble may stand.
    bool facing = glm::dot(c->GetTransform().Forward(),
                           Room()->GetTransform().Position() - c->GetTransform().Position()) > 0;
    if (tail.y < crown.y - Px(kSpreadDown) ||
        (facing && tail.y < crown.y - kBelow && aside < Px(kSideways * 2)))
      fault = "drops onto its face";
    if (!fault.empty() && _reported.insert(who).second)
      ADD_FAILURE() << who << " " << fault << ": its tail at " << tail.x << "," << tail.y << ", the crown at "
                    << crown.x << "," << crown.y;
  }
  /// Checks that the grown bubbles of the room cover neither each other nor a guest's face.
  void ExpectClear(const std::vector<OrderThinkControl*>& bubbles, const std::string& what) {
    for (size_t i = 0; i < bubbles.size(); ++i) {
      Box box = BoxOf(bubbles[i]->GetObject());
      for (size_t j = i + 1; j < bubbles.size(); ++j) {
        Box other = BoxOf(bubbles[j]->GetObject());
        glm::vec2 d = glm::min(box.hi, other.hi) - glm::max(box.lo, other.lo);
        if (d.x > kBubblesOverlap && d.y > kBubblesOverlap && _reported.insert(what + " overlap").second)
          ADD_FAILURE() << what << ": two bubbles overlap by " << d.x << " x " << d.y << " pixels";
      }
      for (auto* guest : Guests()) {
        glm::vec3 toCamera = Room()->GetTransform().Position() - guest->GetTransform().Position();
        if (glm::dot(guest->GetTransform().Forward(), toCamera) <= 0) continue;  // its back to the camera
        Box face = FaceOf(guest);
        float area = (face.hi.x - face.lo.x) * (face.hi.y - face.lo.y);
        if (area > 0 && Overlap(box, face) > kFaceCovered * area &&
            _reported.insert(what + " face " + guest->GetObject().Name()).second)
          ADD_FAILURE() << what << ": a bubble covers " << int(100 * Overlap(box, face) / area)
                        << "% of the face of " << guest->GetObject().Name() << " at table " << TableOf(guest);
      }
    }
  }
  int TableOf(OrderCustomerControl* c) const {
    for (auto& desk : flow->Desks())
      if (auto* group = flow->DeskOf(desk->Index))
        for (auto& g : group->CurrentCustomerLists)
          if (g.Get() == c) return int(desk->Index) + 1;
    return 0;
  }

  RestaurantManager* day = nullptr;
  OrderCustomerManager* flow = nullptr;

 private:
  std::set<std::string> _reported;
};

TEST_P(GuestBubblePlay, EveryBubbleStandsAboveItsOwnGuestAtEveryTable) {
  Open();
  std::vector<clay::Ref<OrderCustomerInDesk>> groups;
  for (auto& desk : flow->Desks())
    if (auto* group = flow->DeskOf(desk->Index)) groups.push_back(group);
  ASSERT_EQ(groups.size(), 6u);

  // Each waiting table's face bubble stands over its own table, nearer it than any other table.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto& g : groups)
          if (!g->ThinkFaceControl || !g->Deskcontrol->IsColliderOpen()) return false;
        return true;
      },
      60 * 10))
      << "every table waits with its face bubble";
  for (auto& g : groups) g->StopCoroutine("Patience");  // they wait their turn
  Run("step 30");
  Shot("waiting");
  EXPECT_EQ(Pantrovia::RestaurantCameraControl::Instance()->ServiceDolly(), 0)
      << "a room of six tables is seen whole, as its service view was made";
  for (auto& g : groups) {
    glm::vec2 tail = Tail(g->ThinkFaceControl.Get());
    // A table at the room's edge keeps its whole bubble on the screen.
    Box box = BoxOf(g->ThinkFaceControl->GetObject());
    EXPECT_TRUE(box.lo.x >= -1 && box.lo.y >= -1 && box.hi.x <= GetParam().w + 1 &&
                box.hi.y <= GetParam().h + 1)
        << "the face bubble of table " << int(g->Deskcontrol->Index) + 1
        << " is cut by the screen's edge: " << box.lo.x << "," << box.lo.y << " to " << box.hi.x << ","
        << box.hi.y;
    // Each table's middle at the height of its seated guests' heads.
    auto tableAt = [&](OrderCustomerInDesk* group) {
      return Seen(group->Deskcontrol->GetTransform().Position() + glm::vec3(0, kSeatedHead, 0));
    };
    for (auto& other : groups)
      if (other != g) {
        EXPECT_LT(glm::distance(tail, tableAt(g.Get())), glm::distance(tail, tableAt(other.Get())))
            << "the face bubble of table " << int(g->Deskcontrol->Index) + 1 << " is nearer table "
            << int(other->Deskcontrol->Index) + 1;
      }
  }

  for (size_t n = 0; n < groups.size(); ++n) {
    ASSERT_TRUE(groups[n]) << "the group of the " << n + 1 << "th table waits on";
    OrderCustomerInDesk* group = groups[n].Get();
    DeskIndex index = group->Deskcontrol->Index;
    SCOPED_TRACE(fmt::format("table {}", int(index) + 1));
    std::vector<OrderCustomerControl*> table;
    for (auto& c : group->CurrentCustomerLists) table.push_back(c.Get());

    // The order: from the moment the bubbles have grown while the camera comes to the table, until it
    // rests there.
    ASSERT_TRUE(TapWhenStill(group->Deskcontrol->GetObject().Path()));
    ASSERT_TRUE(StepUntil(
        [&] {
          for (auto* c : table)
            if (!Grown(c->FoodThinkControl.Get())) return false;
          return true;
        },
        120))
        << "the order bubbles grow";
    glm::vec3 was{1e9f};
    for (int frames = 0; frames < 120; frames += 5) {
      for (auto* c : table) ExpectBy(c->FoodThinkControl.Get(), c, "the order bubble");
      glm::vec3 now = Room()->GetTransform().Position();
      if (glm::distance(now, was) < 1e-4f) break;
      was = now;
      Run("step 5");
    }
    std::vector<OrderThinkControl*> orders;
    for (auto* c : table) orders.push_back(c->FoodThinkControl.Get());
    ExpectClear(orders, fmt::format("the orders of table {}", int(index) + 1));
    Shot(fmt::format("order_{}", int(index) + 1));
    ASSERT_TRUE(TapWhenStill("Canvas/Skip"));
    ASSERT_TRUE(StepUntil([&] { return group->GetCurrentDeskState(); }, 120)) << "the order is taken";
    // The kitchen opens on the order and closes at once, as when its last dish is done.
    Pantrovia::Cook::AllOrderManager* board = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          board = Pantrovia::Cook::AllOrderManager::Current();
          return board && !board->OrderItemList.empty() && Pantrovia::Cook::CookManager::Current();
        },
        600))
        << "the kitchen opens";
    Run("step 30");
    Pantrovia::Cook::CookManager::Current()->StopCook(false);
    board->FinishAllOrder();

    // The meal: each reaction as it shows, and each "+ price" label as it rises.
    std::vector<Pantrovia::Cook::FinishedDishBase*> dishes;
    for (auto* c : table) {
      clay::Object* plate = clay::Object::Create(c->CurrentFoodItem->ItemName);
      plate->AddComponent<clay::MeshRenderer>()->mesh = "food/burger";
      auto* dish = plate->AddComponent<Pantrovia::Cook::FinishedDishBase>();
      dish->DishName = c->CurrentFoodItem->ItemName;
      dish->Score = 9;
      dishes.push_back(dish);
    }
    int ends = flow->RoundEnds();
    day->SetStartServeFood(false, dishes);
    std::vector<bool> reacted(table.size(), false);
    int labels = 0;
    bool shot = false, strayLabel = false;
    int frame = 0;
    for (; frame < 60 * 60 && flow->RoundEnds() == ends; ++frame) {
      std::vector<OrderThinkControl*> reactions;
      for (size_t i = 0; i < table.size(); ++i)
        if (Grown(table[i]->FaceThinkControl.Get())) {
          ExpectBy(table[i]->FaceThinkControl.Get(), table[i], "the reaction");
          reactions.push_back(table[i]->FaceThinkControl.Get());
          reacted[i] = true;
        }
      if (reactions.size() == table.size()) {
        ExpectClear(reactions, fmt::format("the reactions of table {}", int(index) + 1));
        if (!shot) Shot(fmt::format("reaction_{}", int(index) + 1));
        shot = true;
      }
      for (auto* label : clay::Object::FindObjectsOfType<Pantrovia::OrderPayMoneyControl>()) {
        if (!label->GetObject().ActiveInHierarchy() || label->GetTransform().LossyScale().y < .9f) continue;
        if (labels++ == 0) Shot(fmt::format("pay_{}", int(index) + 1));
        // It stands on one of the table's reaction bubbles, or over a guest where none shows any more.
        Box box = BoxOf(label->GetObject());
        bool over = std::any_of(table.begin(), table.end(), [&](OrderCustomerControl* c) {
          if (c->FaceThinkControl) {
            Box bubble = BoxOf(c->FaceThinkControl->GetObject());
            if (std::abs(box.Centre().x - bubble.Centre().x) < kSideways && box.lo.y > bubble.Centre().y)
              return true;
          }
          glm::vec2 crown = Head(c, kHeadCrown);
          return std::abs(box.Centre().x - crown.x) < Px(kSpreadAside) && box.lo.y > crown.y - kBelow;
        });
        if (!over && !strayLabel) {
          strayLabel = true;
          ADD_FAILURE() << "a \"+ price\" label at " << box.Centre().x << "," << box.lo.y
                        << " stands over none of its table's guests";
        }
      }
      Run("step 1");
    }
    ASSERT_GT(flow->RoundEnds(), ends) << "the table pays";
    for (size_t i = 0; i < table.size(); ++i) EXPECT_TRUE(reacted[i]) << "guest " << i + 1 << " reacts";
    EXPECT_GT(labels, 0) << "the table's price labels show";
    if (::testing::Test::HasFailure()) break;  // one table's faults are enough to read
    Run("step 60");                            // the room comes back; the paid table lingers over its meal
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuestBubblePlay,
                         ::testing::Values(Screen{1280, 720, "16x9"}, Screen{960, 720, "4x3"},
                                           Screen{1680, 720, "21x9"}),
                         [](const auto& info) { return std::string("at_") + info.param.name; });

}  // namespace
