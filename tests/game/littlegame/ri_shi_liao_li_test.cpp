// Japanese chopping's plate belt on a small scene built in code: ten plates start on their waypoints and
// the last waits for the dish; every move brings the next plate to the wait point; a plate that rides
// off the end is destroyed and keeps its place in the list, so the indices hold and the moves and the
// arrival pause pass over it; the arcade serves the first ten plates from 9 down to 0 and then the plates
// it adds, one at each arrival.
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace {

using namespace Pantrovia::LittleGame::RiShiLiaoLi;

class PlateBeltTest : public SceneTest {
 protected:
  void Build(Pantrovia::GameMode mode) {
    RegisterRiShiLiaoLiTypes(clay::TypeRegistry::Module("app-main"));
    Pantrovia::CookGameStartManager::Instance()->CurrentMode = mode;
    auto* beltObject = clay::Object::Create("Belt");
    auto* plateObject = clay::Object::Create("Plate", beltObject);
    auto* plate = plateObject->AddComponent<PlateItem>();
    // Twenty waypoints a metre apart; the plates travel fast, so a move takes few frames.
    for (int i = 0; i < 20; ++i) plate->WayPoints.push_back({10.f - float(i), 0, 0});
    plate->Speed = 30;
    auto* dish = clay::Object::Create("Dish", plateObject);
    for (int g = 0; g < 5; ++g) {
      auto* group = clay::Object::Create("Group" + std::to_string(g), dish);
      for (int s = 0; s < 8; ++s) clay::Object::Create("Slot" + std::to_string(s), group);
    }
    belt = beltObject->AddComponent<PlateControl>();
    belt->Plate = clay::Ref<PlateItem>(plate);
    Frames(1);
  }
  /// One dish served: the belt moves, and runs until a plate has come to the wait point.
  void Serve() {
    belt->Move(nullptr);
    for (int i = 0; i < 240; ++i) {
      Frames(1);
      bool moving = false;
      for (auto& p : belt->Plates()) moving |= p && p->IsMoving();
      if (!moving) return;
    }
    FAIL() << "the plates never stopped";
  }
  int Destroyed() const {
    int n = 0;
    for (auto& p : belt->Plates()) n += !p || p->GetObject().DestroyPending();
    return n;
  }
  PlateControl* belt = nullptr;
};

TEST_F(PlateBeltTest, DestroyedPlatesKeepTheirPlacesAndTheNextPlateWaitsEachTime) {
  struct Case {
    Pantrovia::GameMode mode;
    int dishes;
    std::vector<int> served;  // the plate index after each dish
    int destroyed;            // plates gone off the end by then, seven waypoints past the wait point
  };
  const Case cases[] = {
      {Pantrovia::GameMode::挑战模式, 9, {8, 7, 6, 5, 4, 3, 2, 1, 0}, 3},
      {Pantrovia::GameMode::街机模式, 14, {8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11, 12, 13, 14}, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    Build(c.mode);
    ASSERT_EQ(belt->Plates().size(), size_t(PlateControl::kPlates));
    EXPECT_EQ(belt->CurrentPlateIndex(), 9);
    const int start[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12};
    for (int i = 0; i < PlateControl::kPlates; ++i)
      EXPECT_EQ(belt->Plates()[size_t(i)]->WayPointIndex(), start[i]);
    EXPECT_TRUE(belt->CurrentPlate()->IsTarget());
    for (int d = 0; d < c.dishes; ++d) {
      Serve();
      ASSERT_EQ(belt->CurrentPlateIndex(), c.served[size_t(d)]) << "dish " << d + 1;
      PlateItem* waiting = belt->CurrentPlate();
      ASSERT_TRUE(waiting) << "dish " << d + 1 << ": the plate to serve is gone";
      EXPECT_EQ(waiting->WayPointIndex(), 12) << "dish " << d + 1;
      EXPECT_TRUE(waiting->IsTarget()) << "dish " << d + 1;
    }
    bool arcade = c.mode == Pantrovia::GameMode::街机模式;
    EXPECT_EQ(belt->Plates().size(), size_t(PlateControl::kPlates + (arcade ? c.dishes : 0)))
        << "the arcade adds a plate at each arrival; nothing leaves the list";
    EXPECT_EQ(Destroyed(), c.destroyed) << "the served plates ride off and are destroyed";
    TearDown();
  }
}

}  // namespace
