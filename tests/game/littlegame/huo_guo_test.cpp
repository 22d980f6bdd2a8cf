// Hotpot's plates and holes: every plate fills, the last one too; the arcade's plates hold eight and
// empty together once the last is full; and a slice that jumps to another hole lets each hole go once.
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "game/littlegame/games/huo_guo/huo_guo_click_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_plate.h"
#include "game/littlegame/games/huo_guo/huo_guo_types.h"

namespace {

using namespace Pantrovia::LittleGame::HuoGuo;

class HuoGuoTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterHuoGuoTypes(clay::TypeRegistry::Module("app-main"));
    // The manager's object stays inactive: the game base's start (displays, record) is not under test.
    game = clay::Object::Create("Game");
    game->SetActive(false);
    manager = game->AddComponent<HuoGuoManager>();
  }
  /// A plate of `slots` slots, filled in order.
  HuoGuoPlate* AddPlate(int slots) {
    auto* o = clay::Object::Create("Plate", clay::Object::Create("Plates"));
    auto* plate = o->AddComponent<HuoGuoPlate>();
    auto* list = clay::Object::Create("Slots", o);
    for (int i = 0; i < slots; ++i) clay::Object::Create("Slot" + std::to_string(i), list);
    plate->TargetPoint = clay::Ref<clay::Transform>(&list->GetTransform());
    manager->HuoGuoPlates.emplace_back(plate);
    return plate;
  }
  clay::Object* game = nullptr;
  HuoGuoManager* manager = nullptr;
};

TEST_F(HuoGuoTest, EveryPlateFillsTheLastOneToo) {
  struct Case {
    Pantrovia::GameMode mode;
    int slots, plates, handedOut;
  };
  // Outside the arcade a plate is full when its slots are; in it, after eight slices.
  for (auto c : {Case{Pantrovia::GameMode::挑战模式, 8, 2, 16}, Case{Pantrovia::GameMode::挑战模式, 3, 2, 6},
                 Case{Pantrovia::GameMode::街机模式, 10, 2, 16}}) {
    SetUp();
    manager->GameMode = c.mode;
    for (int p = 0; p < c.plates; ++p) AddPlate(c.slots);
    std::set<clay::Transform*> slots;
    for (int i = 0; i < c.handedOut; ++i) {
      clay::Transform* slot = manager->GetTargetPoint();
      ASSERT_TRUE(slot) << "slice " << i + 1 << " of " << c.handedOut;
      slots.insert(slot);
    }
    EXPECT_EQ(int(slots.size()), c.handedOut) << "each slice its own slot";
    EXPECT_EQ(manager->PlateIndex(), c.plates) << "every plate full";
    EXPECT_EQ(manager->GetTargetPoint(), nullptr) << "no slot once every plate is full";
    TearDown();
  }
}

TEST_F(HuoGuoTest, TheArcadesPlatesEmptyTogetherOnceTheLastIsFull) {
  manager->GameMode = Pantrovia::GameMode::街机模式;
  HuoGuoPlate* first = AddPlate(8);
  HuoGuoPlate* second = AddPlate(8);
  for (int i = 0; i < 16; ++i) {
    ASSERT_TRUE(manager->GetTargetPoint());
    manager->MoveEndCallback();
  }
  EXPECT_EQ(manager->PlateIndex(), 0) << "filling starts again at the first plate";
  EXPECT_EQ(first->_currentIndex, -1);
  EXPECT_EQ(second->_currentIndex, -1);
  EXPECT_TRUE(manager->GetTargetPoint());
}

TEST_F(HuoGuoTest, ASliceThatJumpsHolesLetsEachHoleGoOnce) {
  AddPlate(8);
  auto hole = [&](const std::string& name) {
    auto* o = clay::Object::Create(name);
    o->AddComponent<HuoGuoClickControl>();
    return &o->GetTransform();
  };
  clay::Transform* start = hole("Start");
  clay::Transform* landing = hole("Landing");
  auto* body = clay::Object::Create("Bacon", &start->GetObject());
  auto* slice = body->AddComponent<HuoGuoItemControl>();
  slice->MoveTrans = clay::Ref<clay::Transform>(&body->GetTransform());
  slice->Manager = clay::Ref<HuoGuoManager>(manager);
  std::map<clay::Transform*, int> released;
  int landed = 0, scored = 0;
  slice->InitData(
      0.2f, 1, *start, [&] { ++landed; }, [&](clay::Transform* h) { ++released[h]; },
      [&](bool ok) { scored += ok; }, false, nullptr, 0);
  slice->SetShow(HuoGuoToolInitType::换洞飞, landing);
  EXPECT_EQ(released[start], 1) << "the start hole is free as the slice leaves it";
  EXPECT_FALSE(slice->CanBeTapped()) << "a slice in the air cannot be caught";
  Frames(60);  // it lands after 0.9 s
  ASSERT_TRUE(slice->CanBeTapped()) << "the landed slice waits in the other hole";
  landing->GetObject().GetComponent<HuoGuoClickControl>()->Tap();
  EXPECT_EQ(scored, 1) << "it scores at the tap";
  Frames(40);  // the flight to the plate takes 0.5 s
  EXPECT_EQ(landed, 1);
  body->SetActive(false);
  Frames(2);
  EXPECT_EQ(released[start], 1) << "the start hole is let go once";
  EXPECT_EQ(released[landing], 1) << "the landing hole too";
}

}  // namespace
