/*
 * Runs the physics world and checks where bodies end up and how fast they move. The first test
 * goes through the frame loop; the others call Steps, so they advance by an exact number of fixed
 * steps. Several expected values rest on a step of 0.02 s. Tests that measure pushed or carried
 * motion switch gravity off first, so that only the effect under test remains.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

using namespace clay;

namespace {

using RigidbodyTest = PhysicsTest;

// Returns the body so that a test can set its fields before the first step. Colliders may come
// before or after it: the tray below gets its body first and its feet later.
Rigidbody* Dynamic(Object* o, float mass = 1) {
  auto* rb = o->AddComponent<Rigidbody>();
  rb->mass = mass;
  return rb;
}

TEST_F(RigidbodyTest, BodyFallsAndRestsOnTheFloor) {
  Floor();
  Object* crate = Box("Crate", {0, 3, 0}, glm::vec3(0.4f));
  Dynamic(crate);
  Frames(180);  // through the frame loop: the world steps in the fixed phase
  // The crate is 0.4 high, so at rest its centre is 0.2 above the floor's top at 0.
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.2f, 0.02f);
  EXPECT_NEAR(crate->GetTransform().Position().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, CollidersOnChildrenMakeOneCompoundBody) {
  Floor();
  Object* tray = Object::Create("Tray");
  tray->GetTransform().SetPosition({0, 4, 0});
  Dynamic(tray, 2);
  // The positions are in world space, so the feet hang one unit below the tray's root. A foot's
  // centre rests at 0.25, which puts the root at 1.25.
  Box("LeftFoot", {-1, 3, 0}, glm::vec3(0.5f), tray);
  Box("RightFoot", {1, 3, 0}, glm::vec3(0.5f), tray);
  Steps(150);
  // It rests on both feet: the root stays a foot's height plus a unit above the floor, and level.
  EXPECT_NEAR(tray->GetTransform().Position().y, 1.25f, 0.02f);
  EXPECT_NEAR(tray->GetTransform().Up().y, 1, 1e-3f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{1, 5, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider->GetObject().Name(), "RightFoot");
  // The hit names the child that owns the collider, but the body is the one on the parent.
  EXPECT_EQ(hit.rigidbody, tray->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.collider->AttachedRigidbody(), tray->GetComponent<Rigidbody>());

  // A collider added at run time joins the body.
  Box("Lid", {0, 2, 0}, {3, 0.2f, 1}, tray);
  // No step has run since the lid was added, so the query itself has to see it. Its top is at 2.1,
  // above the feet.
  ASSERT_TRUE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider->GetObject().Name(), "Lid");
  EXPECT_EQ(hit.rigidbody, tray->GetComponent<Rigidbody>());
}

// A compound's children switch and scale while it moves: the body rests on whichever child is on, at
// that child's present size.
TEST_F(RigidbodyTest, ACompoundRestsOnTheChildSwitchedOnAtItsPresentScale) {
  Floor();
  Object* corn = Object::Create("Corn");
  corn->GetTransform().SetPosition({0, 2, 0});
  // Both children are centred on the root, so with rotation frozen the root's height at rest is
  // simply the radius of the active child.
  Dynamic(corn, 0.2f)->constraints = kFreezeRotation;
  auto child = [&](const char* name, float radius) {
    Object* o = Object::Create(name, corn);
    o->AddComponent<SphereCollider>()->radius = radius;
    return o;
  };
  Object* small = child("Small", 0.1f);
  Object* big = child("Big", 0.3f);
  big->GetComponent<Collider>()->SetEnabled(false);
  Steps(120);
  EXPECT_NEAR(corn->GetTransform().Position().y, 0.1f, 0.02f) << "on the small child";
  // The root is at about 0.1 when the child of radius 0.3 takes over, so that sphere starts about
  // 0.2 deep in the floor and has to be pushed out.
  small->GetComponent<Collider>()->SetEnabled(false);
  big->GetComponent<Collider>()->SetEnabled(true);
  Steps(120);
  EXPECT_NEAR(corn->GetTransform().Position().y, 0.3f, 0.02f) << "pushed up onto the big child";
  // Only the child's transform changes, nothing on the body, so the steps must pick up the new
  // size by themselves: 0.3 * 2 = 0.6.
  big->GetTransform().SetLocalScale(glm::vec3(2));
  Steps(120);
  EXPECT_NEAR(corn->GetTransform().Position().y, 0.6f, 0.03f) << "the big child at twice its size";
}

TEST_F(RigidbodyTest, ATurnIsCappedAtTheMostAngularVelocity) {
  Physics::SetGravity({0, 0, 0});
  auto* free = Dynamic(Ball("Free", {0, 0, 0}));
  auto* capped = Dynamic(Ball("Capped", {3, 0, 0}));
  // Set before the velocity is given, and checked after the steps. The balls are 3 apart with a
  // radius of 0.5, so they never touch and slow each other.
  capped->maxAngularVelocity = 0.4f;
  for (auto* rb : {free, capped}) rb->SetAngularVelocity({0, 0, 10});
  Steps(2);
  // The bound is 9 rather than 10 to leave room for a little slowing.
  EXPECT_GT(glm::length(free->AngularVelocity()), 9.f) << "0 leaves the turn unlimited";
  EXPECT_NEAR(glm::length(capped->AngularVelocity()), 0.4f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodiesHoldUntilSwitchedOff) {
  Floor();
  Object* pan = Box("Pan", {0, 2, 0});
  auto* rb = Dynamic(pan);
  rb->isKinematic = true;
  Steps(20);
  // Compared almost exactly, since a kinematic body must not give way to gravity even slightly.
  EXPECT_FLOAT_EQ(pan->GetTransform().Position().y, 2);
  EXPECT_EQ(rb->Velocity(), glm::vec3(0));
  rb->isKinematic = false;
  Steps(20);
  // Twenty steps are 0.4 s, in which gravity of 9.81 makes a body fall about 0.78.
  EXPECT_LT(pan->GetTransform().Position().y, 1.5f);
}

TEST_F(RigidbodyTest, ForcesImpulsesAndExplosionsChangeVelocity) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> push;
    glm::vec3 velocity;  // after one step, for a body of 2 kg at the origin
  };
  const float dt = Clock::FixedDeltaTime();
  // An impulse is divided by the mass: 4 / 2 = 2. A force is divided by the mass and acts for one
  // step: 100 / 2 * dt. Velocity change and acceleration leave the mass out.
  const Case cases[] = {
      {"impulse",
       [](Rigidbody& b) {
         b.AddForce({4, 0, 0}, ForceMode::Impulse);
       },
       {2, 0, 0}},
      {"velocity change",
       [](Rigidbody& b) {
         b.AddForce({0, 3, 0}, ForceMode::VelocityChange);
       },
       {0, 3, 0}},
      {"force",
       [](Rigidbody& b) {
         b.AddForce({0, 0, 100});
       },
       {0, 0, 50 * dt}},
      {"acceleration",
       [](Rigidbody& b) {
         b.AddForce({0, 0, 100}, ForceMode::Acceleration);
       },
       {0, 0, 100 * dt}},
      {"explosion halfway to its edge",
       [](Rigidbody& b) {
         // The centre is 1 away with a radius of 2, so half the strength is left: 10 * 0.5 / 2 kg
         // = 2.5, pointing away from the centre.
         b.AddExplosionForce(10, {-1, 0, 0}, 2, 0, ForceMode::Impulse);
       },
       {2.5f, 0, 0}},
      {"explosion out of reach",
       [](Rigidbody& b) {
         b.AddExplosionForce(10, {-3, 0, 0}, 2);
       },
       {0, 0, 0}},
  };
  for (auto& c : cases) {
    SetUp();
    // Set again after every SetUp, which resets the world.
    Physics::SetGravity({0, 0, 0});
    Object* o = Ball("Ball", {0, 0, 0});
    auto* rb = Dynamic(o, 2);
    c.push(*rb);
    // Force and acceleration act over a step, so the velocity can be compared only after one has
    // run.
    Steps(1);
    glm::vec3 v = rb->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.name;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.name;
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.name;
    TearDown();
  }
}

TEST_F(RigidbodyTest, DragSlowsAndConstraintsFreezeAxes) {
  Physics::SetGravity({0, 0, 0});
  Object* slow = Ball("Slow", {0, 0, 0});
  auto* rb = Dynamic(slow);
  rb->drag = 1;
  rb->SetVelocity({10, 0, 0});
  // Fifty steps leave 10 / 1.02^50, about 3.7.
  Steps(50);
  // Each step keeps 1 / (1 + drag * dt) of the velocity.
  EXPECT_NEAR(rb->Velocity().x, 10 * std::pow(1 / 1.02f, 50), 0.05f);

  Object* rail = Box("Rail", {0, 5, 0});
  auto* held = Dynamic(rail);
  // Y stays free, so the same push must move the body upwards while x holds still.
  held->constraints = kFreezePositionX | kFreezeRotation;
  held->AddForce({5, 5, 0}, ForceMode::VelocityChange);
  held->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_NEAR(rail->GetTransform().Position().x, 0, 1e-5f);
  // At 5 units a second, ten steps cover about one unit, from 5 to 6.
  EXPECT_GT(rail->GetTransform().Position().y, 5.5f);
  EXPECT_NEAR(rail->GetTransform().Forward().z, 1, 1e-5f);
}

TEST_F(RigidbodyTest, ChangedGravityWakesRestingBodies) {
  Floor();
  Object* cup = Box("Cup", {0, 0.25f, 0}, glm::vec3(0.5f));
  auto* rb = Dynamic(cup);
  Steps(200);
  // Checked first, because the rest of the test means something only if the cup really is asleep.
  EXPECT_TRUE(rb->IsSleeping()) << "a body at rest falls asleep";
  // Gravity now points up. A body left asleep would stay at 0.25 instead of rising past 1.
  Physics::SetGravity({0, 9.81f, 0});
  Steps(30);
  EXPECT_GT(cup->GetTransform().Position().y, 1);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsFastBodiesAtThinWalls) {
  // The discrete run is the control: it shows that this wall can be jumped at this speed, so the
  // continuous run proves something.
  for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    SetUp();
    Physics::SetGravity({0, 0, 0});
    Box("Wall", {0, 0, 5}, {4, 4, 0.05f});
    Object* pea = Ball("Pea", {0, 0, 0}, 0.05f);
    auto* rb = Dynamic(pea, 0.01f);
    rb->collisionDetectionMode = mode;
    // The pea's centre goes from 3 to 6 in a single step, so no step ends near the wall at 5.
    rb->SetVelocity({0, 0, 150});  // 3 units a step
    Steps(5);
    bool through = pea->GetTransform().Position().z > 5;
    EXPECT_EQ(through, mode == CollisionDetectionMode::Discrete) << "mode " << int(mode);
    TearDown();
  }
}

TEST_F(RigidbodyTest, BodiesInsideMovingParentsGoWithThem) {
  Physics::SetGravity({0, 0, 0});
  Object* cart = Object::Create("Cart");
  Object* basket = Box("Basket", {0, 0, 0}, glm::vec3(1), cart);
  basket->AddComponent<Rigidbody>()->isKinematic = true;
  Object* apple = Ball("Apple", {0, 0, 0}, 0.1f);
  apple->SetParent(cart);
  apple->GetTransform().SetLocalPosition({3, 0, 0});
  auto* appleBody = Dynamic(apple);
  // Gives the bodies their starting places, so that the cart's move is seen as a change between
  // two steps.
  Steps(1);
  cart->GetTransform().SetPosition({0, 0, 10});
  Steps(1);
  RaycastHit hit;
  // The basket's near face is at 10 - 0.5 = 9.5, which is 4.5 from the ray's start.
  ASSERT_TRUE(Physics::Raycast({{0, 0, 5}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->GetObject().Name(), "Basket");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << "the kinematic body moved with its parent";
  EXPECT_NEAR(apple->GetTransform().Position().z, 10, 1e-3f) << "the dynamic body was carried along";
  EXPECT_NEAR(apple->GetTransform().Position().x, 3, 1e-3f);
  // Ten units within one step would be 500 units a second if the move were taken for motion.
  EXPECT_LT(glm::length(appleBody->Velocity()), 1e-3f) << "being carried is not a push";
}

TEST_F(RigidbodyTest, KinematicBodyPushesWhatIsInItsWay) {
  Physics::SetGravity({0, 0, 0});
  Object* paddle = Box("Paddle", {0, 0, 0}, {1, 1, 0.2f});
  paddle->AddComponent<Rigidbody>()->isKinematic = true;
  Object* ball = Ball("Ball", {0, 0, 1}, 0.3f);
  auto* rb = Dynamic(ball, 0.1f);
  for (int i = 1; i <= 20; ++i) {
    // The target advances 0.05 a step, which is 2.5 units a second. The paddle's front is 0.1
    // ahead of its centre and the ball's near side is at 0.7, so they meet at about the twelfth
    // step.
    paddle->GetComponent<Rigidbody>()->MovePosition({0, 0, 0.05f * i});
    Steps(1);
  }
  // The paddle's front ends at 1.1, so a ball whose centre is beyond that was pushed ahead and not
  // passed through.
  EXPECT_GT(ball->GetTransform().Position().z, 1.1f);
  EXPECT_GT(rb->Velocity().z, 0);
}

}  // namespace
