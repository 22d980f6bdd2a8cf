// The service floor's rules that need no running day: which parts of a table keep their materials, the
// seat anchors, the entrance door's states and its count of fleeing customers, the floor names, the
// table's verdict and patience, and the customer names a day draws from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "folk_fixture.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/decorate/decorate_types.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/restaurant_types.h"
#include "game/restaurant/ui/restaurant_pause_control.h"

using namespace Pantrovia;

// Adds the day and decoration types to the folk fixture. The tests call the rules on bare
// components, so no day has to be running.
class DayRulesTest : public FolkTest {
 protected:
  void SetUp() override {
    FolkTest::SetUp();
    RegisterRestaurantDayTypes(clay::TypeRegistry::Module("app-main"));
    RegisterDecorateTypes(clay::TypeRegistry::Module("app-main"));
  }
  // Makes a named child with a renderer of its own; whether a table keeps its materials then
  // depends on its name and depth.
  static clay::Object* Part(const char* name, clay::Object* parent) {
    clay::Object* o = clay::Object::Create(name, parent);
    o->AddComponent<clay::MeshRenderer>();
    return o;
  }
};

TEST_F(DayRulesTest, ATableKeepsTheMaterialsOfItsNamedPartsTwoLevelsDownAndCollectsThemOnce) {
  clay::Object* set = clay::Object::Create("桌椅1");
  // Built while inactive, so that the desk control is first enabled at SetActive(true) below, when
  // its parts and anchors are all in place.
  set->SetActive(false);
  Part("餐厅桌子", set);
  clay::Object* chair = Part("餐厅椅子", set);
  clay::Object* cushion = Part("餐厅坐垫", chair);
  Part("餐厅钉子", cushion);  // three levels down: never
  clay::Object* other = Part("Leg", set);
  Part("餐厅腿套", other);  // below a part without the word: never
  for (int i = 0; i < 4; ++i) {
    auto* anchor = clay::Object::Create("Food" + std::to_string(i), set);
    // The control is added once, on the first pass, and the later passes only append their anchors
    // to it.
    if (i == 0) set->AddComponent<DecorateDeskControl>();
    set->GetComponent<DecorateDeskControl>()->FoodPoint.push_back(&anchor->GetTransform());
  }
  auto* desk = set->GetComponent<DecorateDeskControl>();
  set->SetActive(true);
  // The three are 餐厅桌子 and 餐厅椅子 directly under the set and 餐厅坐垫 one level further down. A part is
  // reached only through parents that carry the word 餐厅 themselves, which rules out 餐厅腿套 under
  // Leg.
  EXPECT_EQ(desk->KeptPartCount(), 3u);
  set->SetActive(false);
  set->SetActive(true);
  EXPECT_EQ(desk->KeptPartCount(), 3u) << "enabling again keeps the set's own materials, once";

  struct Case {
    int seat;
    size_t anchor;
  };
  // Seats 0 to 3 map to their own anchors. Values outside that range, such as 7 or -1, fall back
  // to the last anchor instead of indexing past the list.
  for (Case c : {Case{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-1, 3}})
    EXPECT_EQ(desk->OnGetFoodPoint(CustomerSitIndex(c.seat)), desk->FoodPoint[c.anchor].Get())
        << "seat " << c.seat;
}

TEST_F(DayRulesTest, TheDoorClosesOnlyWhenNobodyStandsInItAndCountsFleeingCustomersOnlyWhileHeldOpen) {
  auto* door = clay::Object::Create("Dressing")->AddComponent<DecorateSceneManager>();
  door->OpenDoor();
  // Opening an open door changes nothing, and one CloseDoor is enough afterwards: calls are not
  // counted.
  door->OpenDoor();
  EXPECT_TRUE(door->IsDoorOpen());
  door->IsCustomerInDoor = true;
  door->CloseDoor();
  EXPECT_TRUE(door->IsDoorOpen()) << "a customer stands in the doorway";
  // The refused close is not remembered. The door stays open after the doorway clears until
  // CloseDoor is called again.
  door->IsCustomerInDoor = false;
  door->CloseDoor();
  EXPECT_FALSE(door->IsDoorOpen());

  door->RunCsutomerCount = 2;
  door->CustomerForceRunCount();
  EXPECT_EQ(door->CurrentCustomerCount, 0) << "not held open: nobody is counted";
  // From here CloseDoor has no effect even with the doorway empty, and the same count call that
  // was ignored above adds one each time.
  door->IsFoeceOpen = true;
  door->OpenDoor();
  door->CloseDoor();
  EXPECT_TRUE(door->IsDoorOpen()) << "held open for the rest of the day";
  door->CustomerForceRunCount();
  door->CustomerForceRunCount();
  EXPECT_EQ(door->CurrentCustomerCount, 2);

  // Floors and wallpapers share the rule that 1 to 5 give index 0 to 4, whatever the prefix. 地板21
  // gives 0, not 20, so the digits are not read as one whole number.
  for (auto [name, index] :
       {std::pair{"地板1", 0}, {"墙纸2", 1}, {"地板3", 2}, {"墙纸4", 3}, {"地板5", 4}, {"地板21", 0}})
    EXPECT_EQ(DecorateSceneManager::OnJudgeWesternFloorIndex(name), index) << name;
}

// The Japanese room's dressing: a floor choice gives the floor, the carpet and the cut floor piece their
// pictures; the first wallpaper shows at once on every slot of its four sets, and a later one sweeps in
// after its delay from the pictures shown to the new ones, on those slots only.
TEST_F(DayRulesTest, TheJapaneseRoomTakesItsFloorAndCarpetAndSweepsEachWallpaperSetOnItsOwnSlots) {
  // The files are empty and hold no picture. The loader returns a white pixel named after the path
  // it was asked for, so a test can tell by name which texture a material received.
  clay::Resources::RegisterLoader<clay::render::Texture>(
      {".tex"}, [](std::span<const uint8_t>, const std::string& p) {
        const uint8_t white[4] = {255, 255, 255, 255};
        auto t = clay::render::Texture::FromPixels(white, 1, 1);
        t->SetName(p);
        return t;
      });
  // Writes five files, numbered 0 to 4, and returns their paths without the extension, in the
  // order the room indexes them. The room's names start at 1, so 地板3 picks jp/floor2.
  auto names = [&](const std::string& set) {
    std::vector<std::string> list;
    for (int i = 0; i < 5; ++i) {
      list.push_back("jp/" + set + std::to_string(i));
      Write(list.back() + ".tex", "");
    }
    return list;
  };
  auto* room = clay::Object::Create("Dressing")->AddComponent<DecorateSceneManager>();
  room->RestaurantType = RestaurantType::日式;
  auto renderer = [](const char* name, int slots) {
    auto* r = clay::Object::Create(name)->AddComponent<clay::MeshRenderer>();
    // Each slot gets a material of its own; with a shared one, a picture set on one slot would
    // show up on the others and hide a wrong assignment.
    for (int i = 0; i < slots; ++i) r->SetSharedMaterial(std::make_shared<clay::render::Material>(), i);
    return r;
  };
  room->FloorMeshrender = renderer("Floor", 2);
  room->CutFloorMeshrender = renderer("CutFloor", 1);
  room->WallMeshrender = {renderer("WallA", 7), renderer("WallB", 5)};
  room->FloorTexture2D = names("floor");
  room->FloorCarpetTexture2D = names("carpet");
  room->WallATexture2D = names("a");
  room->WallBTexture2D = names("b");
  room->WallCTexture2D = names("c");
  room->WallWindowTexture2D = names("window");
  // Returns the texture's name, or "none" for a key that was never set, so that untouched slots
  // can be compared like the rest.
  auto picture = [](clay::MeshRenderer* r, int slot, const char* key) {
    auto t = r->GetMaterial(slot).GetTexture(key);
    return t ? t->Name() : std::string("none");
  };

  // One choice fills three places: slot 0 of the floor, slot 1 with the carpet of the same index,
  // and the cut piece, which takes the carpet rather than the floor.
  room->OnSetFloorSuccess("地板3");
  EXPECT_EQ(picture(room->FloorMeshrender.Get(), 0, "_MainTex2"), "jp/floor2");
  EXPECT_EQ(picture(room->FloorMeshrender.Get(), 1, "_MainTex2"), "jp/carpet2");
  EXPECT_EQ(picture(room->CutFloorMeshrender.Get(), 0, "_MainTex2"), "jp/carpet2");

  struct Slot {
    int wall, slot;
    const char* set;
  };
  // Nine of the twelve wall slots, as wall, slot and set. The other three, slots 0 and 1 of the
  // first wall and slot 0 of the second, must stay without a picture.
  const Slot papered[] = {{0, 4, "a"}, {1, 3, "a"},      {0, 5, "b"},      {1, 2, "b"},     {1, 4, "b"},
                          {0, 6, "c"}, {0, 2, "window"}, {0, 3, "window"}, {1, 1, "window"}};
  auto wall = [&](const Slot& s) { return room->WallMeshrender[size_t(s.wall)].Get(); };
  room->OnSetWallPutSuccess("墙纸2", false);
  // A full second is longer than a later sweep's delay, so _length still standing at -3.3 shows
  // that no sweep was started for the first wallpaper.
  Seconds(1);
  for (const Slot& s : papered) {
    SCOPED_TRACE(fmt::format("wall {} slot {}", s.wall, s.slot));
    EXPECT_EQ(picture(wall(s), s.slot, "_MainTex2"), fmt::format("jp/{}1", s.set));
    EXPECT_FLOAT_EQ(wall(s)->GetMaterial(s.slot).GetFloat("_length"), -3.3f)
        << "the first wall shows at once";
  }
  // Now there is a shown picture to start from: index 1 moves to _MainTex and index 4 goes to
  // _MainTex2. _length holds -3.3 at 0.3 s and has reached 0.45 by 1.3 s.
  room->OnSetWallPutSuccess("墙纸5", false);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(wall(papered[0])->GetMaterial(4).GetFloat("_length"), -3.3f) << "the sweep waits its delay";
  Seconds(1);
  for (const Slot& s : papered) {
    SCOPED_TRACE(fmt::format("wall {} slot {}", s.wall, s.slot));
    EXPECT_EQ(picture(wall(s), s.slot, "_MainTex"), fmt::format("jp/{}1", s.set)) << "from the shown picture";
    EXPECT_EQ(picture(wall(s), s.slot, "_MainTex2"), fmt::format("jp/{}4", s.set)) << "to the new one";
    EXPECT_FLOAT_EQ(wall(s)->GetMaterial(s.slot).GetFloat("_length"), 0.45f);
  }
  for (auto [w, slot] : {std::pair{0, 0}, {0, 1}, {1, 0}})
    EXPECT_EQ(picture(room->WallMeshrender[size_t(w)].Get(), slot, "_MainTex2"), "none")
        << "wall " << w << " slot " << slot << " is no set's";
  // The current pictures are listed by set, with the windows at index 3.
  EXPECT_EQ(room->CurrentJapaneseWallTextures()[3], "jp/window4");
}

TEST_F(DayRulesTest, ATablesVerdictFollowsItsDishScores) {
  struct Case {
    std::vector<float> scores;
    CustomerReaction verdict;
  };
  for (const Case& c : {Case{{9, 9, 3, 2}, CustomerReaction::一般}, Case{{8, 9.5f}, CustomerReaction::满意},
                        Case{{1, 2}, CustomerReaction::不满意}, Case{{2.5f}, CustomerReaction::一般}}) {
    int sum = 0;
    // Each dish adds a step and the verdict weighs the sum against the number of dishes. That is
    // why {9, 9, 3, 2} ends at 一般, while {8, 9.5} with nothing to pull it down is 满意.
    for (float s : c.scores) sum += OrderCustomerInDesk::VerdictStep(s);
    EXPECT_EQ(OrderCustomerInDesk::VerdictOf(sum, int(c.scores.size())), c.verdict) << c.scores.size();
  }
  EXPECT_EQ(OrderCustomerInDesk::FaceOf(9), ThinkFaceState::大笑);
  EXPECT_EQ(OrderCustomerInDesk::FaceOf(3), ThinkFaceState::不笑);
  // Face and verdict use different limits: 2.5 is low enough for an angry face but leaves the sum
  // at 0, so a table with that one dish ends at 一般.
  EXPECT_EQ(OrderCustomerInDesk::FaceOf(2.5f), ThinkFaceState::生气) << "angry, though its verdict counts 0";
  // Repeated because the wait is specified as a range and not as one value; both ends, 360 and
  // 369, are allowed.
  for (int i = 0; i < 50; ++i) {
    float t = OrderCustomerInDesk::OnTakeWaitTime(RestaurantLevel::二星, ThinkFaceState::不笑);
    EXPECT_GE(t, 360);
    EXPECT_LE(t, 369);
  }
}

TEST_F(DayRulesTest, TheDaysNamePoolHoldsOneOfEachPairAndTheQuotaFollowsTheStars) {
  auto* flow = clay::Object::Create("Flow")->AddComponent<OrderCustomerManager>();
  for (auto [package, size] : {std::pair{false, 4u}, {true, 8u}}) {
    // The pool is rebuilt each time, and its size must hold on every rebuild, so names of an
    // earlier pool may not pile up.
    for (int i = 0; i < 20; ++i) {
      flow->BuildNamePool(package);
      auto& pool = flow->NamePool();
      EXPECT_EQ(pool.size(), size);
      auto has = [&](CustomerName n) { return std::find(pool.begin(), pool.end(), n) != pool.end(); };
      // Comparing the two flags for inequality demands exactly one name of the pair: both present
      // fails just as both absent does.
      EXPECT_NE(has(CustomerName::客人2女), has(CustomerName::客人4女));
      EXPECT_NE(has(CustomerName::客人7男), has(CustomerName::客人9男));
      EXPECT_EQ(has(CustomerName::客人1男), package);
    }
  }
  for (int level = 0; level <= 5; ++level) {
    flow->OnInitCustomerData(RestaurantType::西式, RestaurantLevel(level));
    EXPECT_GE(flow->MaxCustomerNum, OrderCustomerManager::QuotaMin(RestaurantLevel(level)));
    EXPECT_LE(flow->MaxCustomerNum, OrderCustomerManager::QuotaMax(RestaurantLevel(level)));
    // Level 0 starts with one desk and level 5 with six, the most there can be.
    EXPECT_EQ(flow->FirstInitCustomerDesk, std::min(level + 1, 6));
    // Compared from level 2 on; below that, only the quota's bounds and the number of desks are
    // checked.
    if (level >= 2) {
      int sum = 0;
      for (int s : flow->FirstInitCustomerCountEachDeskList) sum += s;
      EXPECT_LE(sum, flow->MaxCustomerNum) << "the first wave never seats more than the day's quota";
    }
  }
}

TEST_F(DayRulesTest, ThePausePanelIgnoresItsButtonsUntilTheyHavePoppedInAndResumesTheGame) {
  clay::Object* corner = clay::Object::Create("Pause");
  // Kept inactive until the buttons and the panel are assigned, so that the control finds them
  // when it is first enabled.
  corner->SetActive(false);
  auto* pause = corner->AddComponent<RestaurantPauseControl>();
  auto button = [&](const char* name) {
    clay::Object* o = clay::Object::Create(name, corner);
    o->AddComponent<clay::RectTransform>();
    return o->AddComponent<CommonUIButtonBase>();
  };
  pause->BackButton = button("Corner");
  pause->PanelObj = clay::Object::Create("Panel", corner);
  pause->PanelBackButton = button("Leave");
  pause->PanelPlayButton = button("Resume");
  corner->SetActive(true);
  Frames(2);
  pause->SetPauseState();
  pause->BackButton->onClick.Emit();
  EXPECT_EQ(clay::Clock::TimeScale(), 0) << "the game stops";
  EXPECT_TRUE(pause->PanelObj->ActiveSelf());
  pause->PanelPlayButton->onClick.Emit();
  EXPECT_EQ(clay::Clock::TimeScale(), 0) << "a tap before the buttons have popped in does nothing";
  // The time scale is 0 here, so the pop-in has to run on unscaled time. On scaled time CanClick
  // would never turn true and the game could not be resumed.
  Seconds(1.5f);
  EXPECT_TRUE(pause->CanClick());
  pause->PanelPlayButton->onClick.Emit();
  EXPECT_EQ(clay::Clock::TimeScale(), 1) << "resumed";
  EXPECT_FALSE(pause->PanelObj->ActiveSelf());
}
