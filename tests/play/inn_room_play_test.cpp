// The inn played as a child plays it, by touches alone: from a save with the inn built and its package not
// yet on the device, a tap on the inn on the map downloads the package from the game's own server, and once
// it has come the inn's own room opens with no further tap; the player opens its day, has the waitress take
// its guests' orders, cooks and serves them, cleans and settles it, and plays the next day. The room the
// day runs in is the inn's: its six low tables, its kitchen's six stations with the sake pot at the drink
// station, its camera poses, its noren that the guests lift. Pictures of its screens (PANTROVIA_SHOTS, at
// the shape PANTROVIA_PLAY_SIZE gives).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chef_dress.h"
#include "driven_scene.h"
#include "driver.h"
#include "engine/assets/resources.h"
#include "engine/graphics/renderers.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appliance/cooker_manager.h"
#include "game/appliance/cooker_shop_item.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/scene/scene_door_control.h"
#include "game/restaurant/settlement/settlement_manager.h"
#include "game/restaurant/settlement/settlement_progress_control.h"
#include "game/restaurant/waiter/order_waiter_control.h"
#include "mesh_bounds.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

constexpr const char* kInn = "日式场景内景";
constexpr const char* kMap = "Pantrovia欢迎场景";

// The top of a chair's seat in world space: its mesh's highest point over the middle of the seat, where
// no back rises.
float SeatTop(clay::MeshRenderer& chair) {
  auto data = chair.GetMeshData();
  float top = std::numeric_limits<float>::lowest();
  if (!data) return top;
  glm::mat4 m = chair.GetTransform().LocalToWorld();
  for (auto& p : data->positions)
    if (std::abs(p.x) < .1f && std::abs(p.z) < .1f) top = std::max(top, (m * glm::vec4(p, 1)).y);
  return top;
}

class InnRoomPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start(kRestaurant, "inn-room");
    if (HasFatalFailure()) return;
    WaitForTitle();
    // A player past the Western lessons with its first star, who has built the inn on the map.
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    auto inn = PlayerStorageData::JapaneseRestaurantData();
    inn->BuildingState = Pantrovia::BuildingState::已解锁;
    PlayerStorageData::SetJapaneseRestaurantData(inn);
  }
  static Pantrovia::RestaurantManager* Day() { return Pantrovia::RestaurantManager::Instance(); }
  /// The kitchen drawer's cards and tabs show the inn's own cookers, each card its cooker's picture.
  static void ExpectTheInnsCookerPictures() {
    auto* drawer = Pantrovia::Appliance::CookerManager::Current();
    ASSERT_TRUE(drawer && drawer->ButtonManager) << "the kitchen's drawer";
    int cards = 0;
    for (auto& tab : drawer->ButtonManager->ButtonControls) {
      ASSERT_TRUE(tab && tab->CurrentUIBase);
      for (auto& card : tab->CurrentUIBase->itemBase) {
        auto* image = card && card->IconTransform
                          ? card->IconTransform->GetObject().GetComponent<clay::Image>()
                          : nullptr;
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->sprite->name, card->CurrentCookerItem.ItemName) << "the card shows the inn's cooker";
        ++cards;
      }
      auto* icon = tab->IconTrans ? tab->IconTrans->GetComponent<clay::Image>() : nullptr;
      ASSERT_TRUE(icon && icon->sprite);
      EXPECT_TRUE(icon->sprite->name.starts_with("A级")) << "the tab shows the inn's grade A";
    }
    EXPECT_EQ(cards, 16) << "four grades of four cookers";
  }
  static bool PackageHere() {
    auto* downloader = Pantrovia::YumbriaDownloader::Instance();
    return downloader && downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅);
  }
  /// Lets the player play until `done` holds, at most `frames` frames, looking every `chunk`; keeps the
  /// scenes it passed, the taps it made (the touches' downs) and the faults and missing things it met.
  bool PlayUntil(const std::function<bool()>& done, int frames, int chunk = 120) {
    int64_t start = Run("step 0")["frame"];
    while (!done()) {
      json a = Run(fmt::format("play {}", chunk));
      scenes.insert(a["scene"].get<std::string>());
      json events = Run("events")["events"];
      for (auto& e : events) {
        if (e["kind"] == "fault") faults.push_back(e.dump());
        if (e["kind"] == "missing") missing.insert(e["path"].get<std::string>());
        if (e["kind"] == "log" && e["level"] == "warning" &&
            e["text"].get<std::string>().starts_with("player:"))
          complaints.push_back(e["text"]);
        if (e["kind"] == "sound") sounds.insert(e["clip"].get<std::string>());
        if (e["kind"] == "log" && e["level"] == "error") errors.push_back(e["text"]);
      }
      if (Day() && Day()->Stage() == "结算" && !settling) ++settlements;
      settling = Day() && Day()->Stage() == "结算";
      if (a["frame"].get<int64_t>() - start > frames) return done();
    }
    return true;
  }
  std::set<std::string> scenes, missing, sounds;
  std::vector<std::string> faults, complaints, errors;
  int settlements = 0;
  bool settling = false;
};

// From the map, by touches alone: the package comes whole and the inn's own room opens by itself; the
// player then plays the inn's first two days there, and the inn's record counts them.
TEST_F(InnRoomPlay, FromTheMapThePackageComesAndTheInnsFirstTwoDaysArePlayedInItsOwnRoom) {
  ASSERT_FALSE(PackageHere()) << "a new device has no inn package";
  // The bake packs the package from its loose files, which the game does not ship and never reads: the
  // room below comes from the downloaded package or not at all.
  const std::string roomFile = "japaneserestaurant/日式场景内景.scene";
  ASSERT_TRUE(std::filesystem::exists(clay::Resources::BuiltinRoot() / roomFile));
  EXPECT_TRUE(clay::Resources::ReadBuiltinFile(roomFile).empty()) << "a loose copy stood in for the package";
  EXPECT_FALSE(clay::SceneManager::CanLoad("日式场景内景")) << "the room's loose copy was registered";
  const int dinerDays = PlayerStorageData::WesternRestaurantData()->DayCount;
  LoadScene(kMap);
  Run("goal restaurant 日式");
  ASSERT_TRUE(PlayUntil([] { return Day() && Day()->Stage() == "菜单"; }, 60 * 60 * 4))
      << "the inn's day never reached its menu; scenes " << json(scenes).dump() << ", the player said "
      << json(complaints).dump();
  EXPECT_TRUE(PackageHere()) << "the package came";
  for (int v = 1; v <= 10; ++v) {
    auto guest = Pantrovia::CustomerName(v);
    auto tpl = Pantrovia::ResourcesLoader::LoadCustomerTemplate(guest, Pantrovia::RestaurantType::日式);
    ASSERT_TRUE(tpl) << "the package brought the inn's own guest " << v;
    auto* body = tpl->FindChild("Model") ? tpl->FindChild("Model")->GetComponent<clay::SkinnedMeshRenderer>()
                                         : nullptr;
    EXPECT_TRUE(body && body->mesh.starts_with("cast/customers/japaneserestaurant/") && body->GetMesh())
        << "dressed for the inn: guest " << v;
  }
  EXPECT_EQ(Run("step 0")["scene"], kInn);
  EXPECT_EQ(Day()->RestaurantType, Pantrovia::RestaurantType::日式);
  const int firstDay = PlayerStorageData::JapaneseRestaurantData()->DayCount;
  Shot("menu");

  // The room the day runs in is the inn's own.
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  ASSERT_TRUE(kitchen);
  EXPECT_EQ(kitchen->RestaurantType, Pantrovia::RestaurantType::日式);
  auto* area = clay::Object::FindObjectOfType<Pantrovia::Cook::CookAreaController>();
  ASSERT_TRUE(area);
  std::vector<std::string> stations;
  for (auto& place : area->CookPlaceList) stations.push_back(place ? place->GetObject().Name() : "-");
  EXPECT_EQ(stations, (std::vector<std::string>{"Drink", "Board", "Pot", "IronPlate", "Fryer", "Oven"}));
  auto* drink = area->CookPlaceList.front().Get();
  ASSERT_TRUE(drink && drink->CameraPoint);
  auto* drinkPoses = drink->CameraPoint->GetObject().GetComponent<Pantrovia::ObjectPosition>();
  ASSERT_TRUE(drinkPoses && drinkPoses->HasDesc("清酒壶")) << "the drink station's point knows the sake pot";
  auto* rig = Pantrovia::RestaurantCameraControl::Instance();
  ASSERT_TRUE(rig);
  auto* poses = rig->GetObject().GetComponent<Pantrovia::ObjectPosition>();
  ASSERT_TRUE(poses);
  std::vector<std::string> wanted = {"开场镜头", "送客镜头",     "装饰品相机",   "普通装饰相机",
                                     "点菜相机", "结算",         "客人展示区域", "点餐完成说话",
                                     "上菜",     "客人着火镜头", "点餐转身离开", "开始做菜",
                                     "着火结束", "厨师灭火",     "清洁工进门"};
  for (int i = 1; i <= 6; ++i) wanted.push_back(fmt::format("座位{}", i));
  for (int i = 2; i <= 6; ++i) {
    wanted.push_back(fmt::format("座位{}升星", i));
    wanted.push_back(fmt::format("座位{}升星近", i));
  }
  for (auto& pose : wanted) EXPECT_TRUE(poses->HasDesc(pose)) << "the room's camera has the pose " << pose;
  auto* slots = Day()->DecoratePosControl.Get();
  ASSERT_TRUE(slots && slots->SitPosALL && slots->DecorationPosALL);
  EXPECT_EQ(slots->SitPosALL->GetObject().ChildCount(), 6u) << "six seats";
  EXPECT_EQ(slots->DecorationPosALL->GetObject().ChildCount(), 40u) << "the inn's 40 ornament slots";
  ASSERT_TRUE(Day()->Window);
  EXPECT_GE(Day()->Window->MaterialCount(), 5) << "a window of five materials";
  EXPECT_TRUE(clay::Object::FindObjectOfType<Pantrovia::SceneDoorCurtainControl>()) << "a noren at the door";
  EXPECT_FALSE(clay::Object::FindObjectOfType<Pantrovia::SceneDoorControl>()) << "and no swinging door";

  ASSERT_TRUE(PlayUntil([] { return Day() && Day()->Stage() == "营业"; }, 60 * 60)) << Day()->Stage();
  Run("step 400");
  Shot("service");
  auto* sake = drink->Cooker.Get();
  ASSERT_TRUE(sake) << "the drink station holds the inn's drink";
  EXPECT_NE(sake->GetObject().Name().find("清酒壶"), std::string::npos);
  EXPECT_NEAR(drink->CameraPoint->LocalPosition().y, drinkPoses->GetLocalPosition("清酒壶").y, 1e-4)
      << "its camera point stands where the sake pot is seen from";

  // The waitress goes to the first table the child taps and takes its order.
  auto ordering = [] {
    auto* flow = Day() ? Day()->OrderCustomerManager.Get() : nullptr;
    auto* group = flow ? flow->DeskOf(Pantrovia::DeskIndex::第一桌) : nullptr;
    return group && group->IsStartOrder() && !group->GetCurrentDeskState();
  };
  EXPECT_TRUE(PlayUntil(ordering, 60 * 60, 10)) << "the first table's order is taken";
  ASSERT_TRUE(Day() && Day()->OrderCustomerManager && Day()->OrderCustomerManager->Waiter()) << "a waitress";
  EXPECT_EQ(Day()->OrderCustomerManager->Waiter()->GetObject().Name().find("日式服务员"), 0u);
  Run("step 60");
  Shot("order");
  // The order goes to the kitchen, whose drawer shows the inn's own cookers.
  ASSERT_TRUE(
      PlayUntil([] { return Pantrovia::Appliance::CookerManager::Current() != nullptr; }, 60 * 60, 10))
      << "the kitchen opens with its drawer";
  ExpectTheInnsCookerPictures();

  // The first day's settlement counts the inn's day: while the chef speaks its bars stand at the inn's
  // counts before today, against its targets at its level; counted, they read today's too.
  auto presenting = [] {
    auto* s = clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
    return s && s->Stage() == "展示";
  };
  ASSERT_TRUE(PlayUntil(presenting, 60 * 60 * 20, 10)) << "the first day comes to its settlement";
  {
    auto* settlement = clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
    ASSERT_TRUE(settlement && settlement->CustomerProgressCtrl && settlement->ClearningProgressCtrl);
    auto record = PlayerStorageData::JapaneseRestaurantData();
    auto level = record->RestaurantLevel;
    ASSERT_GT(record->TempCustomerCount, 0) << "the day served guests, not counted yet";
    EXPECT_EQ(settlement->CustomerProgressCtrl->ProgressText->text,
              fmt::format("{}/{}", record->CustomerCount,
                          Pantrovia::RestaurantCommonData::OnGetMaxCustomerNum(level)));
    EXPECT_EQ(settlement->ClearningProgressCtrl->ProgressText->text,
              fmt::format("{}/{}", record->ClearningDataCount,
                          Pantrovia::RestaurantCommonData::OnGetMaxClearningNum(level)));
    Shot("settlement_start");
  }
  auto settled = [] {
    auto* s = clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
    return s && s->Stage() == "星星";
  };
  ASSERT_TRUE(PlayUntil(settled, 60 * 60 * 20, 10)) << "the first day's settlement shows its stars";
  {
    auto* settlement = clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
    ASSERT_TRUE(settlement && settlement->CustomerProgressCtrl && settlement->ClearningProgressCtrl);
    auto record = PlayerStorageData::JapaneseRestaurantData();
    auto level = record->RestaurantLevel;
    using Pantrovia::SettlementProgressType;
    auto reads = [](Pantrovia::SettlementProgressControl& bar) {
      return bar.ProgressText ? bar.ProgressText->text : std::string("-");
    };
    EXPECT_GT(record->CustomerCount, 0) << "the day's guests were counted in the inn's record";
    EXPECT_EQ(reads(*settlement->CustomerProgressCtrl),
              fmt::format("{}/{}", record->CustomerCount,
                          Pantrovia::RestaurantCommonData::OnGetMaxCustomerNum(level)));
    EXPECT_EQ(reads(*settlement->ClearningProgressCtrl),
              fmt::format("{}/{}", record->ClearningDataCount,
                          Pantrovia::RestaurantCommonData::OnGetMaxClearningNum(level)));
    ExpectChefsInDressOf(Pantrovia::RestaurantType::日式);
    Shot("settlement");
  }

  // The first two days, to the third's menu, each settled and seen off on the inn's street.
  auto dayThree = [&] {
    auto record = PlayerStorageData::JapaneseRestaurantData();
    return record && record->DayCount >= firstDay + 2 && Day() && Day()->Stage() == "菜单";
  };
  ASSERT_TRUE(PlayUntil(dayThree, 60 * 60 * 40))
      << "stage " << (Day() ? Day()->Stage() : "no day") << " in " << Run("step 0")["scene"] << ", scenes "
      << json(scenes).dump() << ", the player said " << json(complaints).dump() << ", errors "
      << json(errors).dump();
  Shot("day3");
  EXPECT_EQ(PlayerStorageData::JapaneseRestaurantData()->DayCount, firstDay + 2) << "two days were played";
  EXPECT_GE(settlements, 2) << "each day was settled";
  const auto& inn = Pantrovia::RestaurantProfile::Of(Pantrovia::RestaurantType::日式);
  EXPECT_TRUE(sounds.count(inn.KitchenMusic.Clip))
      << "the orders were cooked in the inn's kitchen, to its tune";
  EXPECT_TRUE(sounds.count(inn.WaiterWriteOrderSound)) << "the waitress wrote the orders down";
  EXPECT_TRUE(sounds.count("ctxs13023")) << "the guests lifted the noren on their way in";
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(complaints.empty()) << "the hands could not do everything: " << json(complaints).dump();
  EXPECT_TRUE(missing.empty()) << "missing on the way: " << json(missing).dump();
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->DayCount, dinerDays)
      << "the diner's days stay its own";
}

// The inn at two stars, its first guests seated four to a table: each sits on its floor chair's cushion,
// neither hovering over it nor sunk into it, and every table not open yet lies on the floor under its cloth
// with its floor chairs pushed in at it, none standing out before the table towards the room's camera.
TEST_F(InnRoomPlay, GuestsSitOnTheirCushionsAndTheTablesNotOpenKeepTheirChairsAtThem) {
  auto inn = PlayerStorageData::JapaneseRestaurantData();
  inn->RestaurantLevel = Pantrovia::RestaurantLevel::二星;
  PlayerStorageData::SetJapaneseRestaurantData(inn);
  FetchTheInnsPackage();
  if (HasFatalFailure()) return;
  auto* day = OpenTheDay(
      1,
      [] {
        auto* flow = Day()->OrderCustomerManager.Get();
        ASSERT_TRUE(flow);
        flow->FirstInitCustomerCountEachDeskList.assign(3, 4);
        flow->MaxCustomerNum = 12;
      },
      kInn);
  ASSERT_TRUE(day && day->OrderCustomerManager && day->DecoratePosControl);
  auto* flow = day->OrderCustomerManager.Get();
  std::vector<std::pair<Pantrovia::OrderCustomerControl*, Pantrovia::DecorateDeskControl*>> guests;
  auto seated = [&] {
    guests.clear();
    for (auto& desk : flow->Desks())
      if (auto* group = desk ? flow->DeskOf(desk->Index) : nullptr)
        for (auto& c : group->CurrentCustomerLists)
          if (c) guests.emplace_back(c.Get(), desk.Get());
    if (guests.size() < 12) return false;
    for (auto& [c, desk] : guests)
      if (c->IsWalking() || !c->IsSeated()) return false;
    return true;
  };
  ASSERT_TRUE(StepUntil(seated, 60 * 30)) << "the first guests sit down, four to a table";
  Run("step 90");  // each settles into its seat
  Shot("seated");
  for (auto& [c, desk] : guests) {
    auto* body = c->GetObject().FindChild("Model")
                     ? c->GetObject().FindChild("Model")->GetComponent<clay::SkinnedMeshRenderer>()
                     : nullptr;
    ASSERT_TRUE(body) << c->GetObject().Name();
    // The chair it sits on: its table's chair nearest to it.
    clay::MeshRenderer* chair = nullptr;
    float nearest = std::numeric_limits<float>::max();
    glm::vec3 at = c->GetTransform().Position();
    for (auto* r : desk->GetObject().GetComponentsInChildren<clay::MeshRenderer>()) {
      if (!r->GetObject().Name().starts_with("餐厅椅子")) continue;
      glm::vec3 p = r->GetTransform().Position();
      float d = glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z));
      if (d < nearest) nearest = d, chair = r;
    }
    ASSERT_TRUE(chair) << "a chair at " << desk->GetObject().Name();
    // Its body's underside rests on the cushion, sunk at most into its upper half.
    float top = SeatTop(*chair), low = MeshBounds::Posed(*body, "body").min.y;
    EXPECT_LT(low, top + .01f) << c->GetObject().Name() << " hovers over its cushion (" << low << " over "
                               << top << ")";
    EXPECT_GT(low, top - .045f) << c->GetObject().Name() << " sinks into its cushion (" << low << " in "
                                << top << ")";
  }

  auto* slots = day->DecoratePosControl.Get();
  std::vector<Pantrovia::DecorateDeskControl*> open;
  for (auto& desk : flow->Desks())
    if (desk) open.push_back(desk.Get());
  ASSERT_FALSE(open.empty());
  clay::MeshRenderer* table = nullptr;
  for (auto* r : open.front()->GetObject().GetComponentsInChildren<clay::MeshRenderer>())
    if (r->GetObject().Name() == "餐厅桌子") table = r;
  ASSERT_TRUE(table);
  // How far an open table reaches before its middle, towards the camera (-z).
  const float front = -table->LocalBounds().min.z;
  int covered = 0;
  ASSERT_TRUE(slots->SitPosALL);
  auto& seats = slots->SitPosALL->GetObject();
  for (size_t i = 0; i < seats.ChildCount(); ++i) {
    clay::Object& seat = seats.Child(i);
    for (auto* cloth : seat.GetComponentsInChildren<clay::MeshRenderer>()) {
      if (cloth->mesh != "inn/covered_table") continue;
      ++covered;
      auto box = MeshBounds::World(*cloth);
      glm::vec3 at = seat.GetTransform().Position();
      EXPECT_NEAR(box.min.y, at.y, .01f) << seat.Name() << ": the covered table stands on the floor";
      EXPECT_LT(at.z - box.min.z, front + .03f)
          << seat.Name() << ": something of the covered table stands before it";
    }
  }
  EXPECT_EQ(covered, 6 - int(open.size())) << "every table not open yet wears its cloth";
}

}  // namespace
