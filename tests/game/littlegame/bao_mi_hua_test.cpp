// Popcorn's kernels: one rigid body whose three models each carry a collider of its compound shape, only
// the shown one on and at the shown scale; a touch moves a kernel on one state (a slide enters it, a
// press released on it clicks it), and a kernel back from the pool is at rest with its models hidden.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/pointer_event_data.h"
#include "engine/physics/physics_fixture.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_item.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_types.h"

namespace {

using namespace Pantrovia::LittleGame::BaoMiHua;

class BaoMiHuaKernel : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterBaoMiHuaTypes(clay::TypeRegistry::Module("app-main"));
    Floor();
    // The template, inactive as a pool's is: a body with three sphere models.
    kernel = clay::Object::Create("Kernel");
    kernel->SetActive(false);
    auto* body = kernel->AddComponent<clay::Rigidbody>();
    body->mass = 0.2f;
    body->constraints = clay::kFreezePositionZ | clay::kFreezeRotationX | clay::kFreezeRotationY;
    auto* item = kernel->AddComponent<BaoMiHuaItem>();
    for (const char* name : {"Frozen", "Corn", "Popcorn"}) {
      auto* model = clay::Object::Create(name, kernel);
      model->AddComponent<clay::SphereCollider>()->radius = 0.2f;
      item->_cornStateTransformList.emplace_back(&model->GetTransform());
    }
    auto* poolObject = clay::Object::Create("Pool");
    pool = poolObject->AddComponent<BaoMiHuaItemPool>();
    pool->OriPopcornItem = clay::Ref<clay::Object>(kernel);
    spout = clay::Object::Create("Spout");
    spout->GetTransform().SetPosition({0, 1, 0});
  }
  /// The colliders on, by state index, and the shown model's scale.
  static std::vector<bool> CollidersOn(BaoMiHuaItem& item) {
    std::vector<bool> on;
    for (auto& model : item._cornStateTransformList)
      on.push_back(model->GetObject().GetComponent<clay::Collider>()->Enabled());
    return on;
  }
  clay::Object* kernel = nullptr;
  clay::Object* spout = nullptr;
  BaoMiHuaItemPool* pool = nullptr;
};

TEST_F(BaoMiHuaKernel, TouchesMoveItOnAndSwitchItsColliders) {
  BaoMiHuaItem* item = pool->GetPopcorn(spout->GetTransform());
  ASSERT_TRUE(item);
  EXPECT_EQ(CollidersOn(*item), (std::vector<bool>{false, false, false})) << "a woken kernel shows nothing";
  item->SetState(CornState::冰玉米粒);
  EXPECT_EQ(CollidersOn(*item), (std::vector<bool>{true, false, false}));
  int pops = 0;
  item->SetPopCallback([&] { ++pops; });
  clay::PointerEventData e;
  // A press on a frozen kernel thaws it as the finger enters and pops it as it lifts.
  item->OnPointerEnter(e);
  EXPECT_EQ(item->State, CornState::玉米粒);
  EXPECT_EQ(CollidersOn(*item), (std::vector<bool>{false, true, false})) << "the ice's collider is off";
  item->OnPointerEnter(e);
  EXPECT_EQ(item->State, CornState::玉米粒) << "a finger resting on it changes it once";
  item->OnPointerClick(e);
  EXPECT_EQ(item->State, CornState::爆米花);
  EXPECT_EQ(pops, 1);
  EXPECT_EQ(CollidersOn(*item), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(item->Body()->constraints, clay::kFreezePositionZ) << "popcorn turns freely in its plane";
  // It grows from the pop's scale back to the shown one, its collider with it.
  clay::Transform& popcorn = *item->_cornStateTransformList[2];
  EXPECT_NEAR(popcorn.LocalScale().x, item->PopFromScale, 1e-4f);
  Frames(30);
  EXPECT_NEAR(popcorn.LocalScale().x, BaoMiHuaItem::kCornScale, 1e-4f);
  // A finger meeting popcorn on its left stirs it to the right.
  Frames(2);
  e.pointerCurrentRaycast.worldPosition = item->GetTransform().Position() - glm::vec3(0.2f, 0, 0);
  item->OnPointerExit(e);
  item->OnPointerEnter(e);
  item->OnPointerClick(e);
  EXPECT_EQ(pops, 1) << "popcorn stays popcorn";
  Frames(1);
  EXPECT_GT(item->Body()->Velocity().x, 0.1f) << "the finger did not stir the popcorn";

  // A slide: each entry after a leave moves a kernel on once.
  BaoMiHuaItem* other = pool->GetPopcorn(spout->GetTransform());
  other->SetState(CornState::冰玉米粒);
  other->SetPopCallback([&] { ++pops; });
  other->OnPointerEnter(e);
  other->OnPointerExit(e);
  other->OnPointerEnter(e);
  EXPECT_EQ(other->State, CornState::爆米花);
  EXPECT_EQ(pops, 2);
}

TEST_F(BaoMiHuaKernel, APooledKernelComesBackAtRest) {
  BaoMiHuaItem* item = pool->GetPopcorn(spout->GetTransform());
  item->SetState(CornState::玉米粒);
  item->AddFroce({0.6f, 1.2f, 0});
  Frames(6);
  ASSERT_GT(glm::length(item->Body()->Velocity()), 0.5f) << "the impulse threw it";
  pool->Recycle(*item);
  EXPECT_FALSE(item->GetObject().ActiveSelf()) << "a pooled kernel waits out of the world";
  EXPECT_EQ(pool->Pooled(), 1);
  Frames(3);
  BaoMiHuaItem* again = pool->GetPopcorn(spout->GetTransform());
  ASSERT_EQ(again, item) << "the pooled kernel is handed out again";
  EXPECT_EQ(pool->Made(), 1);
  Frames(1);
  EXPECT_LT(glm::length(again->Body()->Velocity()), 0.2f) << "it came back moving";
  EXPECT_LT(glm::length(again->Body()->AngularVelocity()), 1e-3f);
  EXPECT_EQ(CollidersOn(*again), (std::vector<bool>{false, false, false}));
  EXPECT_NEAR(again->GetTransform().Position().y, 1, 0.05f) << "it starts at the spout";
}

// What the bake refuses in a popper: rounds that do not match their count, races that are not whole
// blocks of ten, an empty arcade, a kernel without its three colliders, a popper missing a piece.
TEST_F(BaoMiHuaKernel, TheBakeRefusesAPopperThatBreaksItsRules) {
  auto* gameObject = clay::Object::Create("Game");
  gameObject->SetActive(false);
  auto* game = gameObject->AddComponent<BaoMiHuaManager>();
  auto part = [&](const char* name) {
    return clay::Ref<clay::Transform>(&clay::Object::Create(name)->GetTransform());
  };
  game->ItemPool = clay::Ref<BaoMiHuaItemPool>(pool);
  game->ArcadeData = {{0, 20, false}};
  game->PopcornContainer = part("Spout");
  auto* bottom = clay::Object::Create("Bottom")->AddComponent<clay::BoxCollider>();
  game->BottomCollider = clay::Ref<clay::Collider>(bottom);
  game->FrontColliderTransform = part("Front");
  game->LeftWall = part("Left");
  game->RightWall = part("Right");
  auto* ice = clay::Object::Create("Ice");
  game->Ice = clay::Ref<IceItem>(ice->AddComponent<IceItem>());
  game->GeneratePointList = {part("Drop")};
  game->GuidePoint1 = part("From");
  game->GuidePoint2 = part("To");
  auto* finger = clay::Object::Create("Finger");
  game->fingerEffectControl = clay::Ref<FingerEffectControl>(finger->AddComponent<FingerEffectControl>());
  ASSERT_FALSE(game->CheckContent()) << *game->CheckContent();

  struct Case {
    const char* fault;
    std::function<void()> breakIt, mendIt;
  };
  auto* item = kernel->GetComponent<BaoMiHuaItem>();
  auto models = item->_cornStateTransformList;
  const Case cases[] = {
      {"RoundCount", [&] { game->RoundCount = 2; }, [&] { game->RoundCount = 3; }},
      {"multiple of 10",
       [&] {
         game->RoundCornCount = {30, 50, 75};
       },
       [&] {
         game->RoundCornCount = {30, 50, 70};
       }},
      {"arcade", [&] { game->ArcadeData.clear(); },
       [&] {
         game->ArcadeData = {{0, 20, false}};
       }},
      {"of no kernels",
       [&] {
         game->ArcadeData = {{0, 0, true}};
       },
       [&] {
         game->ArcadeData = {{0, 20, false}};
       }},
      {"three models", [&] { item->_cornStateTransformList.pop_back(); },
       [&] { item->_cornStateTransformList = models; }},
      {"bottom", [&] { game->BottomCollider = {}; },
       [&] { game->BottomCollider = clay::Ref<clay::Collider>(bottom); }},
      {"ice cube", [&] { game->GeneratePointList.clear(); },
       [&] { game->GeneratePointList = {part("Drop")}; }},
  };
  for (const auto& c : cases) {
    c.breakIt();
    auto fault = game->CheckContent();
    ASSERT_TRUE(fault) << "not refused: " << c.fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    c.mendIt();
    EXPECT_FALSE(game->CheckContent()) << c.fault;
  }
}

}  // namespace
