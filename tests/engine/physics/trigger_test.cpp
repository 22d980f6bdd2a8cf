/*
 * Steps the physics world and compares the exact, ordered list of trigger messages heard in each
 * step. Listeners append to one global list, which Step() empties before stepping and copies out
 * afterwards, so an expectation covers a single step and nothing older. The tests differ in how an
 * overlap starts or ends: a moved transform, a collider or object switched on, a late listener, a
 * falling or driven body, or a handler that destroys what entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/trigger_handler.h"
#include "engine/scene/component_registry.h"
#include "physics_fixture.h"

using namespace clay;

namespace {

// One list for all listeners, so the order of messages between different objects is kept; a list
// per object would lose it.
std::vector<std::string> gEvents;

/// Logs "<self> <message> <other>" for each trigger message its object hears.
struct TriggerLog : Component, ITriggerHandler {
  void OnTriggerEnter(Collider& other) override { Log("enter", other); }
  void OnTriggerStay(Collider& other) override { Log("stay", other); }
  void OnTriggerExit(Collider& other) override { Log("exit", other); }
  void Log(const char* what, Collider& other) { gEvents.push_back(Name() + " " + what + " " + other.Name()); }
};
BOOST_DESCRIBE_STRUCT(TriggerLog, (Component), ())

class TriggerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterComponent<TriggerLog>(TypeRegistry::Module("tests"), "Tests.TriggerLog");
    // The list is global and outlives the fixture, so messages left by an earlier test have to be
    // dropped here.
    gEvents.clear();
  }
  /// A trigger box of size 2 around the origin, listening.
  Object* Zone() {
    Object* z = Box("Zone", {0, 0, 0}, glm::vec3(2));
    z->GetComponent<BoxCollider>()->isTrigger = true;
    z->AddComponent<TriggerLog>();
    return z;
  }
  /// Steps once and returns what was heard in that step.
  std::vector<std::string> Step() {
    gEvents.clear();
    Steps(1);
    return gEvents;
  }
  using Log = std::vector<std::string>;
};

TEST_F(TriggerTest, ObjectMovedByItsTransformEntersStaysAndLeaves) {
  Zone();
  Object* tomato = Ball("Tomato", {-3, 0, 0}, 0.2f);
  tomato->AddComponent<TriggerLog>();
  struct Move {
    float x;
    Log heard;
  };
  // The zone spans x from -1 to 1 and the ball's radius is 0.2, so they overlap while |x| < 1.2.
  // At -1.1 the ball reaches -0.9 and enters; at 1.5 its near side is at 1.3, so it leaves. The
  // last row checks that an exit is heard once and not repeated.
  const Move moves[] = {
      {-2, {}},
      {-1.1f, {"Zone enter Tomato", "Tomato enter Zone"}},
      {0, {"Zone stay Tomato", "Tomato stay Zone"}},
      {0, {"Zone stay Tomato", "Tomato stay Zone"}},
      {1.5f, {"Zone exit Tomato", "Tomato exit Zone"}},
      {2, {}},
  };
  for (auto& m : moves) {
    tomato->GetTransform().SetPosition({m.x, 0, 0});
    EXPECT_EQ(Step(), m.heard) << "at x = " << m.x;
  }
}

// Overlaps nobody hears are not worked out; the moment either side listens, the touch enters.
TEST_F(TriggerTest, ATouchNobodyHearsEntersOnceSomeoneListens) {
  Object* zone = Box("Zone", {0, 0, 0}, glm::vec3(2));
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  Object* plate = Box("Plate", {0.5f, 0, 0}, glm::vec3(0.3f));
  EXPECT_EQ(Step(), Log{});
  // The plate has been inside the zone since the first step, yet it still gets an enter, not a
  // stay, because the pair was not tracked while nobody listened. The zone has no log yet, so only
  // the plate's side appears.
  plate->AddComponent<TriggerLog>();
  EXPECT_EQ(Step(), Log{"Plate enter Zone"}) << "the plate listens";
  EXPECT_EQ(Step(), Log{"Plate stay Zone"});
  zone->AddComponent<TriggerLog>();
  EXPECT_EQ(Step(), (Log{"Zone stay Plate", "Plate stay Zone"})) << "the touch was already known";
  plate->GetTransform().SetPosition({3, 0, 0});
  EXPECT_EQ(Step(), (Log{"Zone exit Plate", "Plate exit Zone"}));
}

TEST_F(TriggerTest, ColliderEnabledWhileOverlappingEnters) {
  Zone();
  Object* plate = Box("Plate", {0.5f, 0, 0}, glm::vec3(0.3f));
  auto* box = plate->GetComponent<BoxCollider>();
  // Switched off before the first step, so the overlap at x = 0.5 counts as new only once the
  // collider is enabled.
  box->SetEnabled(false);
  EXPECT_EQ(Step(), Log{});
  box->SetEnabled(true);
  EXPECT_EQ(Step(), Log{"Zone enter Plate"});
  EXPECT_EQ(Step(), Log{"Zone stay Plate"});
  box->SetEnabled(false);
  EXPECT_EQ(Step(), Log{}) << "a collider switched off leaves without an exit";
  // A collider added at run time where the trigger already is.
  Object* cup = Object::Create("Cup");
  // The plate's collider is still disabled from above, so the cup is the only thing the zone
  // reports here. The cup carries no log, which is why its own side never appears.
  cup->AddComponent<SphereCollider>()->radius = 0.1f;
  EXPECT_EQ(Step(), Log{"Zone enter Cup"});
  // And a trigger enabled around something already inside it.
  Object* zone2 = Box("Zone2", {0, 0, 0}, glm::vec3(1));
  // Deactivated before it becomes a trigger and gets its log, so the next step must report the cup
  // alone.
  zone2->SetActive(false);
  zone2->GetComponent<BoxCollider>()->isTrigger = true;
  zone2->AddComponent<TriggerLog>();
  EXPECT_EQ(Step(), Log{"Zone stay Cup"});
  zone2->SetActive(true);
  // The zone and the cup are a known pair and give a stay, while both pairs involving Zone2 are
  // new. Two triggers hear each other, and the comparison also fixes the order of the four
  // messages.
  EXPECT_EQ(Step(), (Log{"Zone stay Cup", "Zone enter Zone2", "Zone2 enter Zone", "Zone2 enter Cup"}));
}

TEST_F(TriggerTest, FallingBodyAndItsRootHearTheTrigger) {
  Zone();
  Object* basket = Object::Create("Basket");
  basket->GetTransform().SetPosition({0, 3, 0});
  // The body sits on the parent and the collider on its child, so the object that moves is not the
  // one that touches.
  basket->AddComponent<Rigidbody>();
  basket->AddComponent<TriggerLog>();
  Object* bottom = Box("Bottom", {0, 3, 0}, glm::vec3(0.2f), basket);
  bottom->AddComponent<TriggerLog>();
  std::vector<std::string> all;
  // The box has half height 0.1, so it meets the zone near y = 1.1 and is clear of it below y =
  // -1.1. The steps must cover that whole fall of about 4.1 units, or the exits would be missing.
  for (int i = 0; i < 80; ++i) {
    auto heard = Step();
    // The number of stays depends on how fast the body falls, so only enters and exits are
    // compared.
    for (auto& h : heard)
      if (h.find("stay") == std::string::npos) all.push_back(h);
  }
  // The collider's object and the body's object both hear it, and the zone hears of the collider.
  EXPECT_EQ(all, (Log{"Zone enter Bottom", "Bottom enter Zone", "Basket enter Zone", "Zone exit Bottom",
                      "Bottom exit Zone", "Basket exit Zone"}));
}

TEST_F(TriggerTest, TriggerOnAMovingBodyFollowsIt) {
  // Without gravity the cart keeps to the z axis, and its speed stays what the test sets.
  Physics::SetGravity({0, 0, 0});
  Object* cart = Object::Create("Cart");
  cart->AddComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  Object* sensor = Box("Sensor", {0, 0, 0}, glm::vec3(0.5f), cart);
  sensor->GetComponent<BoxCollider>()->isTrigger = true;
  sensor->AddComponent<TriggerLog>();
  Box("Wall", {0, 0, 3}, glm::vec3(1));
  cart->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  // Stays -1 if the enter is never heard; otherwise the loop ends at the first step that reports
  // it.
  int enteredAt = -1;
  for (int i = 0; i < 40 && enteredAt < 0; ++i)
    for (auto& h : Step())
      if (h == "Sensor enter Wall") enteredAt = i;
  // The sensor's front reaches the wall's face (z = 2.25 of travel) at 5 units a second.
  ASSERT_GE(enteredAt, 0);
  // The sensor's front starts at 0.25 and the wall's face is at 3 - 0.5 = 2.5, a gap of 2.25
  // covered in 0.45 s. The step index counts from 0, so the tolerance also has to absorb being a
  // step early.
  EXPECT_NEAR(enteredAt * Clock::FixedDeltaTime(), 2.25f / 5, 0.05f);
  EXPECT_EQ(cart->GetComponent<Rigidbody>()->Velocity().z, 5) << "a trigger pushes nothing";
}

TEST_F(TriggerTest, HandlerMayDestroyWhatEnteredWithoutHarm) {
  struct Eater : Component, ITriggerHandler {
    void OnTriggerEnter(Collider& other) override {
      // Runs while the messages of this step are still being handed out, so delivery must cope
      // with the other object and its collider changing halfway.
      Object::Destroy(&other.GetObject());
      other.SetEnabled(false);
    }
  };
  Object* z = Zone();
  z->AddComponent<Eater>();
  Object* crumb = Ball("Crumb", {0, 0, 0}, 0.1f);
  crumb->AddComponent<TriggerLog>();
  EXPECT_EQ(Step(), Log{"Zone enter Crumb"}) << "the crumb's own handler is skipped once it is gone";
  // After this frame the crumb must be gone without a stay or an exit, and the whole sequence must
  // leave the fault count at zero.
  Frames(1);
  EXPECT_EQ(Step(), Log{});
  EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
