/*
 * Drives single customers and one waiter through their poses, effects and walks by calling the
 * controls directly and ticking the engine for the time a tween needs. Customers come from
 * MakeCustomer, which wires by hand the references a template would carry; seat shifts and
 * stand-up times come from the assets the fixture writes. The walk-out test also installs hooks on
 * CustomerFloor, through which a leaving customer learns its exit and reports that it was served.
 */
#include <gtest/gtest.h>

#include "engine/graphics/renderers.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "folk_fixture.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/waiter/order_waiter_control.h"

using Pantrovia::CustomerName;
using Pantrovia::CustomerSitIndex;
using Pantrovia::OrderCustomerControl;
using Pantrovia::ThinkFaceState;

namespace {

/// A customer as its template builds it, without a body: effects, a shadow, an agent and a head
/// renderer whose skin material is the customers' head material.
OrderCustomerControl* MakeCustomer(CustomerName name, CustomerSitIndex seat = CustomerSitIndex::座位1) {
  clay::Object* root = clay::Object::Create("客人");
  // The agent exists so that its areaMask can be read, but it is disabled and moves nobody; a test
  // that needs a customer elsewhere sets the position itself.
  root->AddComponent<clay::NavMeshAgent>()->SetEnabled(false);
  auto* c = root->AddComponent<OrderCustomerControl>();
  c->CustomerName = name;
  c->CurrentSitIndex = seat;
  c->CurrentAnimator = root->AddComponent<Pantrovia::CustomerAnimator>();
  c->CustomerShadow = &clay::Object::Create("Shadow", root)->GetTransform();
  // Pairs each child name with the reference it fills. The names matter beyond this loop, since
  // the effect test looks the children up by them.
  for (auto [n, ref] : {std::pair{"Happy", &c->HappyEffect},
                        {"Sad", &c->SadEffect},
                        {"Angry", &c->AngryEffect},
                        {"BackAngry", &c->BackAngryEffect}}) {
    clay::Object* e = clay::Object::Create(n, root);
    e->SetActive(false);
    *ref = e;
  }
  auto* head = clay::Object::Create("Head", root)->AddComponent<clay::SkinnedMeshRenderer>();
  // The material's name is what marks this renderer as a head that can be tinted; the flush test
  // swaps in another name to get the refusal.
  head->SetSharedMaterial(
      std::make_shared<clay::render::Material>(clay::render::shader::kClayLit, "cast/customers/头"));
  c->HeadMeshRender = head;
  return c;
}

}  // namespace

TEST_F(FolkTest, ASeatedCustomerSinksByItsSeatShiftAndItsShadowStaysOnTheFloor) {
  struct Case {
    Pantrovia::RestaurantType type;
    CustomerName name;
    glm::vec3 shift;
  };
  // The western profile has no shift. In the inn 客人7男 has a shift of its own, while 客人2女 falls
  // back to the general one of -0.07.
  for (auto c : {Case{Pantrovia::RestaurantType::西式, CustomerName::客人7男, {0, 0, 0}},
                 Case{Pantrovia::RestaurantType::日式, CustomerName::客人7男, {0, -.11f, .06f}},
                 Case{Pantrovia::RestaurantType::日式, CustomerName::客人2女, {0, -.07f, 0}}}) {
    auto* customer = MakeCustomer(c.name);
    // The restaurant type has to be given before sitting down, because it decides which profile's
    // shift applies.
    customer->InitCustomerData(c.type);
    customer->GetObject().GetTransform().SetPosition({1, 0, 2});
    customer->PlaySit();
    Seconds(.9f);
    glm::vec3 body = customer->GetObject().GetTransform().Position();
    // The shadow is a child of the customer, so it would sink along with the body unless its local
    // position made up for the shift. For 客人7男 the body ends at (1, -0.11, 2.06) and the shadow at
    // (1, 0, 2).
    glm::vec3 shadow = customer->CustomerShadow->Position();
    EXPECT_NEAR(glm::distance(body, glm::vec3(1, 0, 2) + c.shift), 0, 1e-3) << int(c.type);
    EXPECT_NEAR(glm::distance(shadow, glm::vec3(1, 0, 2)), 0, 1e-3) << "the shadow keeps its place";
    clay::Object::Destroy(&customer->GetObject());
  }
}

TEST_F(FolkTest, AnAngryCustomerShowsTheEffectItsSeatFacesTheCameraWith) {
  struct Case {
    CustomerSitIndex seat;
    bool overTime;
    const char* shown;
  };
  // The seat matters only when the wait ran over time: seats 1 and 2 show Angry, 3 and 4
  // BackAngry. Without overtime seat 3 shows Sad, although the face is the same.
  for (auto c :
       {Case{CustomerSitIndex::座位1, true, "Angry"}, Case{CustomerSitIndex::座位2, true, "Angry"},
        Case{CustomerSitIndex::座位3, true, "BackAngry"}, Case{CustomerSitIndex::座位4, true, "BackAngry"},
        Case{CustomerSitIndex::座位3, false, "Sad"}}) {
    auto* customer = MakeCustomer(CustomerName::客人5男, c.seat);
    customer->ShowEffect(ThinkFaceState::生气, c.overTime);
    for (auto* e : {customer->AngryEffect.Get(), customer->BackAngryEffect.Get(), customer->SadEffect.Get()})
      EXPECT_EQ(e->ActiveSelf(), e->Name() == std::string(c.shown)) << int(c.seat) << " " << e->Name();
    // Hiding takes the same face and overtime flag as showing, since together with the seat they
    // pick the effect.
    customer->HideEffect(ThinkFaceState::生气, c.overTime);
    EXPECT_FALSE(customer->GetObject().FindChild(c.shown)->ActiveSelf());
    clay::Object::Destroy(&customer->GetObject());
  }
}

TEST_F(FolkTest, ACustomerFlushesOnceAndFadesBack) {
  auto* customer = MakeCustomer(CustomerName::客人4女);
  customer->ShowHeadAngry(1);
  Seconds(1.1f);
  // The flush lowers green from 1 to 0.65 over the given second; the extra 0.1 s lets the tween
  // finish.
  EXPECT_NEAR(customer->HeadColor().y, .65f, 1e-3);
  customer->HideHeadAngry(.5f);
  Seconds(.6f);
  EXPECT_NEAR(customer->HeadColor().y, 1, 1e-3);
  customer->ShowHeadAngry(1);  // once only
  Seconds(1.1f);
  EXPECT_NEAR(customer->HeadColor().y, 1, 1e-3) << "a second flush leaves the head as it is";

  // A head without a skin material is reported and never tinted.
  auto* bare = MakeCustomer(CustomerName::客人6女);
  // 头发 contains 头 as well, so finding that character somewhere in the name is not enough to accept
  // a material as the head's.
  bare->HeadMeshRender->SetSharedMaterial(
      std::make_shared<clay::render::Material>(clay::render::shader::kClayLit, "头发"));
  bare->ShowHeadAngry(1);
  EXPECT_TRUE(Logged("头材质出错!!!!"));
  bare->HideHeadAngry(1);
  Seconds(1.1f);
  EXPECT_EQ(bare->HeadColor(), glm::vec4(1));
}

TEST_F(FolkTest, AWalkOutUsesTheLeavingAreasAndEndsAtAShowSlotOnlyWhenServed) {
  glm::vec3 exit{5, 0, 0};
  int shown = 0;
  // Both hooks hold references to locals of this test, so they are meant for the customers made
  // here.
  Pantrovia::CustomerFloor::Current().EndPoint = [&] { return std::optional<glm::vec3>(exit); };
  Pantrovia::CustomerFloor::Current().ShowServedCustomer = [&](clay::Transform&) { ++shown; };
  for (bool served : {true, false}) {
    auto* walker = MakeCustomer(CustomerName::客人2女);
    walker->IsServe = served;
    // The returned time is the length in the clip asset written for 客人2女. The walk begins after
    // it, which is why the area mask is checked 0.1 s later.
    float length = walker->PlayStandUp(false);
    EXPECT_FLOAT_EQ(length, 1.9f) << "the customer's own stand-up time";
    Seconds(length + .1f);
    EXPECT_EQ(walker->CurrentNavMeshAgent->areaMask, OrderCustomerControl::kLeaveAreaMask);
    EXPECT_TRUE(walker->IsWalking());
    // Arrival is judged by distance: 0.1 from the exit is near enough, and two frames let the
    // customer notice it.
    walker->GetObject().GetTransform().SetPosition(exit + glm::vec3(.1f, 0, 0));
    Frames(2);
    EXPECT_FALSE(walker->Enabled());
    EXPECT_EQ(walker->GetObject().ActiveSelf(), served) << "a customer who never ordered just goes";
  }
  EXPECT_EQ(shown, 1);

  auto* sent = MakeCustomer(CustomerName::客人9男);
  uint32_t mask = sent->CurrentNavMeshAgent->areaMask;
  sent->ForceStandUp();
  sent->SetCustomerForceMove(exit);
  Seconds(1);
  EXPECT_EQ(sent->CurrentNavMeshAgent->areaMask, mask) << "a customer sent away keeps its areas";
}

TEST_F(FolkTest, TheTrayTakesEachDishOnTheSlotsForItsCountAndFlightsAreStaggered) {
  clay::Object* w = clay::Object::Create("Waiter");
  auto* waiter = w->AddComponent<Pantrovia::OrderWaiterControl>();
  // Slots lie 1 apart along x under the waiter, and the returned list keeps the order in which
  // dishes take them.
  auto slots = [&](const char* name, int n) {
    std::vector<clay::Ref<clay::Transform>> out;
    for (int i = 0; i < n; ++i) {
      clay::Object* s = clay::Object::Create(name, w);
      s->GetTransform().SetLocalPosition({float(i), 1, 0});
      out.push_back(&s->GetTransform());
    }
    return out;
  };
  waiter->FoodPointInPlates_Two = slots("Two", 2);
  waiter->FoodPointInPlates_Three = slots("Three", 3);
  std::vector<clay::Object*> dishes;
  for (int i = 0; i < 3; ++i) dishes.push_back(clay::Object::Create("Dish"));

  for (int count : {2, 3}) {
    std::vector<Pantrovia::Cook::FinishedDishBase*> list;
    for (int i = 0; i < count; ++i)
      list.push_back(dishes[i]->AddComponent<Pantrovia::Cook::FinishedDishBase>());
    // The length of the list, 2 or 3, selects which set of slots the flights use, so this call
    // must come before SetFoodFly.
    waiter->OnSetWalk(Pantrovia::OrderWaiterControl::kCookingDone, list, nullptr);
    EXPECT_EQ(waiter->ServeCount(), count);
    auto& expected = count == 2 ? waiter->FoodPointInPlates_Two : waiter->FoodPointInPlates_Three;
    for (int i = 0; i < count; ++i) waiter->SetFoodFly(&dishes[i]->GetTransform(), i);
    // Flights last 0.4 s and start 0.08 s apart. After 0.41 s the first dish has landed, while the
    // third, started at 0.16 s, lands at 0.56 s; the further 0.2 s covers it.
    Seconds(.4f + .01f);
    EXPECT_EQ(dishes[0]->GetTransform().Parent(), expected[0].Get())
        << "the first lands 0.4 s after its start";
    if (count == 3) {
      EXPECT_NE(dishes[2]->GetTransform().Parent(), expected[2].Get()) << "the third starts 0.16 s later";
    }
    Seconds(.2f);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(dishes[i]->GetTransform().Parent(), expected[i].Get()) << count << "/" << i;
    // Detached between rounds, so that a parent left from the round of two can't pass for a
    // landing in the round of three.
    for (auto* d : dishes) d->SetParent(nullptr, true);
  }
}
