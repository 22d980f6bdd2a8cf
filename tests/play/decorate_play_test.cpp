// The decoration editor played by touches: from the day's menu the player opens the editor, lays another
// floor, hangs another wallpaper and sets out other tables with taps on their cards, completes, and after
// a restart the room comes back as it was left, with the score of its items for the settlement.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_idle_hint.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_obj_drag_control.h"
#include "game/decorate/decorate_popup.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class DecoratePlay : public DrivenScene {
 protected:
  /// A run of the game: the first one on a new save, each later one over the save the last one left.
  void StartRun() {
    if (driver)
      Restart();
    else
      Start(kRestaurant, "decorate");
    if (HasFatalFailure()) return;
    WaitForTitle();
  }
  Pantrovia::RestaurantManager* EnterDay() {
    clay::SceneManager::LoadScene("西式餐厅内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
    EXPECT_TRUE(StepToStage("菜单", 60 * 40));
    Run("step 90");
    return Pantrovia::RestaurantManager::Instance();
  }
  void Tap(const std::string& suffix, int settle = 40) {
    auto at = Target(suffix);
    ASSERT_TRUE(at) << "no touch target " << suffix << " among " << Run("targets")["targets"].dump();
    Run(fmt::format("down 1 {} {}", at->first, at->second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", at->first, at->second));
    Run(fmt::format("step {}", settle));
  }
  /// Pulls a card up out of its list and drops it where the room's camera sees `world`.
  void DragCardTo(const std::string& card, glm::vec3 world, const std::string& shots = {}) {
    auto from = Target(card);
    ASSERT_TRUE(from) << "no card " << card;
    auto* camera = clay::Camera::Main();
    ASSERT_TRUE(camera);
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    int tx = int(screen.x), ty = clay::Screen::Height() - int(screen.y);
    Run(fmt::format("down 1 {} {}", from->first, from->second));
    Run("step 2");
    // Straight up first, so the list does not take it for a sideways swipe.
    int sx = from->first, sy = from->second - 90;
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} {}", from->first, from->second - 90 * i / 4));
      Run("step 1");
    }
    for (int i = 1; i <= 12; ++i) {
      Run(fmt::format("move 1 {} {}", sx + (tx - sx) * i / 12, sy + (ty - sy) * i / 12));
      Run("step 1");
      if (!shots.empty() && (i == 6 || i == 12)) {
        Run("step 20");  // the panel slides away
        Shot(fmt::format("{}_{}", shots, i == 6 ? "on_the_way" : "over_the_slot"));
      }
    }
    Run(fmt::format("up 1 {} {}", tx, ty));
    Run("step 30");
  }
  /// The point where the room's camera sees `world`, in the driver's screen pixels (from the top left).
  static std::pair<int, int> ScreenOf(glm::vec3 world) {
    glm::vec3 screen = clay::Camera::Main()->WorldToScreenPoint(world);
    return {int(screen.x), clay::Screen::Height() - int(screen.y)};
  }
  /// A finger put down at `from` and moved in steps to `to`; lifted there unless `hold`.
  void Drag(std::pair<int, int> from, std::pair<int, int> to, bool hold = false) {
    Run(fmt::format("down 1 {} {}", from.first, from.second));
    Run("step 2");
    for (int i = 1; i <= 12; ++i) {
      Run(fmt::format("move 1 {} {}", from.first + (to.first - from.first) * i / 12,
                      from.second + (to.second - from.second) * i / 12));
      Run("step 1");
    }
    if (hold) return;
    Run(fmt::format("up 1 {} {}", to.first, to.second));
    Run("step 30");
  }
  /// The day's menu of a one-star restaurant (two tables) whose tutorial is over.
  Pantrovia::RestaurantManager* EnterOneStarDay() {
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
            Pantrovia::Data::Guid::GuideEnded{}));
    auto record = PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
    PlayerStorageData::SetWesternRestaurantData(record);
    return EnterDay();
  }
  /// The inn's one-star day at its menu, its package downloaded; the diner's record is left as it is.
  Pantrovia::RestaurantManager* EnterOneStarInnDay() {
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
            Pantrovia::Data::Guid::GuideEnded{}));
    auto record = PlayerStorageData::JapaneseRestaurantData();
    record->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
    record->BuildingState = Pantrovia::BuildingState::已解锁;
    PlayerStorageData::SetJapaneseRestaurantData(record);
    auto* downloader = Pantrovia::YumbriaDownloader::Instance();
    EXPECT_TRUE(downloader);
    if (!downloader) return nullptr;
    const auto inn = Pantrovia::DownloadItemType::日式餐厅;
    if (!downloader->IsDownSuccess(inn)) downloader->StartDownload(inn, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(StepUntil([&] { return downloader->IsDownSuccess(inn); }, 60 * 60)) << "the inn's package";
    LoadRoom("日式场景内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "日式场景内景";) ++i;
    EXPECT_TRUE(StepToStage("菜单", 60 * 40));
    Run("step 90");
    auto* day = Pantrovia::RestaurantManager::Instance();
    EXPECT_TRUE(day && day->RestaurantType == Pantrovia::RestaurantType::日式);
    return day;
  }
  /// Opens the editor on the ornament tab of a one-star restaurant whose tutorial is over.
  Pantrovia::RestaurantManager* OpenOrnamentTab() {
    auto* day = EnterOneStarDay();
    if (!day) return nullptr;
    Tap("Show/Decorate", 120);
    Tap("Container/Tabs/Decoration", 60);
    return day;
  }
  /// A point in the top back of a slot: the room is seen from the front, so a ray there meets that slot
  /// before any neighbour in front of it.
  static glm::vec3 AimAt(const std::string& slot) {
    return Slot(slot)->GetTransform().Position() + glm::vec3(0, .5f, .15f);
  }
  /// A card pulled out of the ornament list onto `slot`, and Yes pressed.
  void PlaceFromCard(int card, const std::string& slot) {
    DragCardTo(fmt::format("Lists/Decoration/View/Cards/Card{}", card), AimAt(slot));
    Tap("Popup/Yes", 40);
    Run("step 60");  // the panel comes back
  }
  static Pantrovia::DecorateDecorationScrollItem* Card(int id) {
    for (auto* card : clay::Object::FindObjectsOfType<Pantrovia::DecorateDecorationScrollItem>())
      if (card->ID == id) return card;
    return nullptr;
  }
  static Pantrovia::DecoratePosItemControl* Slot(const std::string& name) {
    clay::Object* o = clay::Object::Find(name);
    return o ? o->GetComponent<Pantrovia::DecoratePosItemControl>() : nullptr;
  }
  /// The picture the room's floor (or wallpaper) material shows now.
  static std::string Pattern(const std::string& material) {
    clay::Object* shell = clay::Object::Find("Shell");
    auto* renderer = shell ? shell->GetComponent<clay::MeshRenderer>() : nullptr;
    if (!renderer) return "no room shell";
    for (int k = 0; k < renderer->MaterialCount(); ++k) {
      auto m = renderer->SharedMaterial(k);
      if (m && m->Name() == material) {
        auto texture = renderer->GetMaterial(k).GetTexture("_MainTex");
        return texture ? texture->Name() : "no picture";
      }
    }
    return "no material " + material;
  }
};

TEST_F(DecoratePlay, TapsRedecorateTheRoomAndARestartFindsItAllThere) {
  StartRun();
  auto* day = EnterOneStarDay();
  ASSERT_TRUE(day);
  EXPECT_EQ(Pattern("room/floor"), "餐厅装饰/西式/地板/地板1") << "a new restaurant has the first floor";

  Tap("Show/Decorate", 120);
  auto* editor = Pantrovia::DecorateManager::Instance();
  ASSERT_TRUE(editor) << "the menu's decorate button opens the editor";
  EXPECT_TRUE(editor->IsUIContainerShow());
  Shot("0_floor_tab");

  Tap("Lists/Floor/View/Cards/Card3");
  EXPECT_EQ(day->RestaurantData->DecorateData.Floor, Pantrovia::FloorType::地板3);
  EXPECT_EQ(Pattern("room/floor"), "餐厅装饰/西式/地板/地板3");
  Tap("Lists/Floor/View/Cards/Card3");
  EXPECT_EQ(day->RestaurantData->DecorateData.Floor, Pantrovia::FloorType::地板3) << "the used card stays";

  Tap("Container/Tabs/Wall");
  Shot("1_wall_tab");
  Tap("Lists/Wall/View/Cards/Card4");
  EXPECT_EQ(day->RestaurantData->DecorateData.Wall, Pantrovia::WallType::墙纸4);
  EXPECT_EQ(Pattern("room/wallpaper"), "餐厅装饰/西式/墙纸/墙纸4");

  Tap("Container/Tabs/Chair");
  Shot("2_chair_tab");
  Tap("Lists/Chair/View/Cards/Card5");
  EXPECT_EQ(day->RestaurantData->DecorateData.Chair, Pantrovia::ChairType::桌椅5);
  ASSERT_EQ(editor->CurrentDesks().size(), 2u) << "one star opens two tables";
  for (auto* desk : editor->CurrentDesks()) EXPECT_TRUE(desk->GetObject().Name().starts_with("桌椅5"));
  Run("step 60");  // the complete button drops in a second after the panel's bounce
  Shot("3_redecorated");

  Tap("Decorate/Complete", 20);
  Run("step 20");
  Shot("3b_completed");
  ASSERT_TRUE(StepToStage("菜单", 60 * 6)) << "complete goes back to the menu";
  Run("step 60");
  // Floor 3 and wallpaper 4 are worth 2 and 3, set 5 is worth 3.
  EXPECT_EQ(day->RestaurantData->TempDecorateCount, 8);
  EXPECT_EQ(Run("events")["faults"], 0);

  StartRun();
  auto saved = PlayerStorageData::WesternRestaurantData();
  EXPECT_EQ(saved->DecorateData.Floor, Pantrovia::FloorType::地板3);
  EXPECT_EQ(saved->DecorateData.Wall, Pantrovia::WallType::墙纸4);
  EXPECT_EQ(saved->DecorateData.Chair, Pantrovia::ChairType::桌椅5);
  day = EnterDay();
  ASSERT_TRUE(day);
  EXPECT_EQ(Pattern("room/floor"), "餐厅装饰/西式/地板/地板3");
  EXPECT_EQ(Pattern("room/wallpaper"), "餐厅装饰/西式/墙纸/墙纸4");
  Pantrovia::DecorateManager* editorAgain =
      day->RestaurantUIManager ? day->RestaurantUIManager->DecorateManager.Get() : nullptr;
  ASSERT_TRUE(editorAgain);
  ASSERT_EQ(editorAgain->CurrentDesks().size(), 2u);
  for (auto* desk : editorAgain->CurrentDesks())
    EXPECT_TRUE(desk->GetObject().Name().starts_with("桌椅5") && desk->GetObject().ActiveInHierarchy())
        << "the chosen tables stand in the room again";
  Shot("4_after_restart");
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DecoratePlay, OrnamentsDraggedIntoSlotsWaitForYesDisplaceWhatTheyCoverAndComeBackAfterARestart) {
  using Pantrovia::DecorationPutType;
  StartRun();
  auto* day = EnterOneStarDay();
  ASSERT_TRUE(day);
  Tap("Show/Decorate", 120);
  Tap("Container/Tabs/Decoration", 60);
  Shot("5_ornament_tab");

  // The display cabinet takes three slots along the back wall, once Yes is pressed.
  auto* middle = Slot("位置03");
  ASSERT_TRUE(middle);
  DragCardTo("Lists/Decoration/View/Cards/Card1", middle->GetTransform().Position() + glm::vec3(0, .3f, 0),
             "5b_card_drag");
  ASSERT_TRUE(middle->WaitingObject()) << "the cabinet waits in its slot for the answer";
  EXPECT_EQ(middle->PutType, DecorationPutType::没有东西);
  Shot("6_ornament_waiting");
  Tap("Popup/Yes", 40);
  EXPECT_EQ(Slot("位置02")->PutType, DecorationPutType::左_3);
  EXPECT_EQ(middle->PutType, DecorationPutType::中_3);
  EXPECT_EQ(Slot("位置04")->PutType, DecorationPutType::右_3);
  ASSERT_EQ(day->RestaurantData->DecorateData.decorationItemInfos.size(), 1u) << "Yes saves the room";

  // A vase dropped on the cabinet's left slot displaces the whole cabinet; its card is free again.
  Run("step 60");
  DragCardTo("Lists/Decoration/View/Cards/Card7",
             Slot("位置02")->GetTransform().Position() + glm::vec3(0, .3f, 0));
  Tap("Popup/Yes", 40);
  EXPECT_EQ(Slot("位置02")->PutType, DecorationPutType::中_1);
  EXPECT_EQ(middle->PutType, DecorationPutType::没有东西);
  EXPECT_EQ(Slot("位置04")->PutType, DecorationPutType::没有东西);
  auto cards = clay::Object::FindObjectsOfType<Pantrovia::DecorateDecorationScrollItem>();
  for (auto* card : cards) {
    if (card->ID == 1) {
      EXPECT_FALSE(card->IsUsed) << "the displaced cabinet's card";
    }
    if (card->ID == 7) {
      EXPECT_TRUE(card->IsUsed) << "the vase's card";
    }
  }
  Shot("7_ornament_placed");
  Run("step 80");
  Tap("Decorate/Complete", 20);
  ASSERT_TRUE(StepToStage("菜单", 60 * 6));
  EXPECT_EQ(Run("events")["faults"], 0);

  StartRun();
  auto saved = PlayerStorageData::WesternRestaurantData()->DecorateData.decorationItemInfos;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].ItemName, "位置02");
  EXPECT_EQ(saved[0].DecorationType, Pantrovia::DecorationType::花瓶);
  day = EnterDay();
  ASSERT_TRUE(day);
  auto* vaseSlot = Slot("位置02");
  ASSERT_TRUE(vaseSlot);
  EXPECT_EQ(vaseSlot->PutType, DecorationPutType::中_1);
  ASSERT_TRUE(vaseSlot->CurrentObject()) << "the vase stands in its slot again";
  EXPECT_TRUE(vaseSlot->CurrentObject()->Name().starts_with("花瓶"));
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The inn is decorated by touches as the diner is: from its menu the child opens the editor, pulls one of
// the inn's ornaments up to a free ring and says Yes; the ornament is the inn's, kept in the inn's record
// and not the diner's, and a restart finds it in the inn's room while the diner's slot stays empty.
TEST_F(DecoratePlay, TheInnIsDecoratedByTouchesAndKeepsItsOrnamentInItsOwnRecord) {
  using Pantrovia::DecorationPutType;
  StartRun();
  auto* day = EnterOneStarInnDay();
  ASSERT_TRUE(day);
  Tap("Show/Decorate", 120);
  Tap("Container/Tabs/Decoration", 60);
  Shot("inn_ornament_tab");
  // A free ring on the back wall, nearest the top middle of the screen, clear of the cards.
  Pantrovia::DecoratePosItemControl* slot = nullptr;
  float best = 1e9f;
  for (auto* s : clay::Object::FindObjectsOfType<Pantrovia::DecoratePosItemControl>()) {
    const std::string& n = s->GetObject().Name();
    if (n.find("空") != std::string::npos || n.find("右") != std::string::npos) continue;
    if (s->PutType != DecorationPutType::没有东西 || !s->GetObject().ActiveInHierarchy()) continue;
    auto [x, y] = ScreenOf(s->GetTransform().Position());
    float d = std::hypot(float(x) - clay::Screen::Width() * .5f, float(y) - clay::Screen::Height() * .3f);
    if (d < best) best = d, slot = s;
  }
  ASSERT_TRUE(slot) << "the inn has a free ring";
  const std::string ring = slot->GetObject().Name();
  DragCardTo("Lists/Decoration/View/Cards/Card1", AimAt(ring));
  ASSERT_TRUE(slot->WaitingObject()) << "the inn's ornament waits in its slot for the answer";
  Tap("Popup/Yes", 40);
  Shot("inn_ornament_placed");
  auto innItems = PlayerStorageData::JapaneseRestaurantData()->DecorateData.decorationItemInfos;
  ASSERT_EQ(innItems.size(), 1u) << "Yes saves the inn's room";
  const auto placed = innItems[0];
  EXPECT_TRUE(Pantrovia::Utility::EnumName(placed.DecorationType).starts_with("日式装饰"))
      << "one of the inn's own ornaments: " << Pantrovia::Utility::EnumName(placed.DecorationType);
  EXPECT_TRUE(PlayerStorageData::WesternRestaurantData()->DecorateData.decorationItemInfos.empty())
      << "the diner's room is not the inn's";
  Run("step 80");
  Tap("Decorate/Complete", 20);
  ASSERT_TRUE(StepToStage("菜单", 60 * 6));
  EXPECT_EQ(Run("events")["faults"], 0);

  StartRun();
  auto saved = PlayerStorageData::JapaneseRestaurantData()->DecorateData.decorationItemInfos;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].ItemName, placed.ItemName);
  EXPECT_EQ(saved[0].DecorationType, placed.DecorationType);
  EXPECT_TRUE(PlayerStorageData::WesternRestaurantData()->DecorateData.decorationItemInfos.empty());
  day = EnterDay();
  ASSERT_TRUE(day && day->RestaurantType == Pantrovia::RestaurantType::西式);
  ASSERT_TRUE(Slot(placed.ItemName));
  EXPECT_FALSE(Slot(placed.ItemName)->CurrentObject()) << "the diner's slot stays empty";
  day = EnterOneStarInnDay();
  ASSERT_TRUE(day);
  auto* again = Slot(placed.ItemName);
  ASSERT_TRUE(again && again->CurrentObject()) << "the ornament stands in the inn's room again";
  Shot("inn_ornament_after_restart");
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DecoratePlay, PlacedOrnamentsAreDraggedToOtherSlotsAndComeBackOnTheSameSlotsAfterARestart) {
  using Pantrovia::DecorationPutType;
  StartRun();
  auto* day = OpenOrnamentTab();
  ASSERT_TRUE(day);
  ASSERT_TRUE(Slot("位置03")->StateIdle());
  EXPECT_TRUE(Slot("位置03")->StateIdle()->ActiveInHierarchy()) << "the ornament tab marks the free slots";
  EXPECT_FALSE(Slot("位置17空")->StateIdle()) << "the doorway is an empty place without marks";

  // The display cabinet (three slots) on the back wall, the planter (two) down the left wall.
  PlaceFromCard(1, "位置02");
  PlaceFromCard(4, "位置15");
  EXPECT_EQ(Slot("位置14")->PutType, DecorationPutType::左_2);
  EXPECT_EQ(Slot("位置15")->PutType, DecorationPutType::右_2);
  clay::Object* planter = Slot("位置15")->CurrentObject();
  ASSERT_TRUE(planter && planter->GetComponent<Pantrovia::DecorateObjDragControl>());

  // The planter taken by the finger across the room and held over slot 20 down the left wall: the
  // panel makes way, the planter's model stands there as a preview, the two slots it would take light
  // green and the slots it left keep it until the drop.
  auto* target = Slot("位置20");
  Drag(ScreenOf(planter->GetTransform().Position() + glm::vec3(0, .5f, 0)), ScreenOf(AimAt("位置20")), true);
  auto* drag = planter->GetComponent<Pantrovia::DecorateObjDragControl>();
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->HoveredSlot(), target);
  EXPECT_TRUE(target->StateYes()->ActiveInHierarchy() && Slot("位置19")->StateYes()->ActiveInHierarchy());
  EXPECT_FALSE(Pantrovia::DecorateManager::Instance()->IsUIContainerShow());
  EXPECT_FALSE(target->StateIdle()->ActiveInHierarchy());
  ASSERT_GT(planter->ChildCount(), 0u);
  Shot("8_mid_drag");
  auto [tx, ty] = ScreenOf(AimAt("位置20"));
  Run(fmt::format("up 1 {} {}", tx, ty));
  Run("step 30");
  EXPECT_EQ(Slot("位置14")->PutType, DecorationPutType::没有东西) << "the planter left both its slots";
  EXPECT_EQ(Slot("位置15")->PutType, DecorationPutType::没有东西);
  ASSERT_TRUE(target->WaitingObject()) << "it waits at slot 20 for the answer";
  Shot("9_moved_waiting");
  Tap("Popup/Yes", 40);
  EXPECT_EQ(Slot("位置19")->PutType, DecorationPutType::左_2);
  EXPECT_EQ(target->PutType, DecorationPutType::右_2);
  EXPECT_FALSE(target->StateYes()->ActiveInHierarchy()) << "Yes puts the green marks out";
  ASSERT_EQ(day->RestaurantData->DecorateData.decorationItemInfos.size(), 2u);

  Run("step 80");
  Tap("Decorate/Complete", 20);
  ASSERT_TRUE(StepToStage("菜单", 60 * 6));
  EXPECT_EQ(Run("events")["faults"], 0);

  StartRun();
  day = EnterDay();
  ASSERT_TRUE(day);
  const std::pair<const char*, DecorationPutType> expected[] = {
      {"位置01", DecorationPutType::左_3},     {"位置02", DecorationPutType::中_3},
      {"位置03", DecorationPutType::右_3},     {"位置19", DecorationPutType::左_2},
      {"位置20", DecorationPutType::右_2},     {"位置14", DecorationPutType::没有东西},
      {"位置15", DecorationPutType::没有东西}, {"位置04", DecorationPutType::没有东西}};
  for (auto& [name, role] : expected) EXPECT_EQ(Slot(name)->PutType, role) << name;
  ASSERT_TRUE(Slot("位置20")->CurrentObject());
  EXPECT_EQ(Slot("位置19")->CurrentObject(), Slot("位置20")->CurrentObject())
      << "one planter over both slots";
  glm::vec3 between =
      (Slot("位置19")->GetTransform().Position() + Slot("位置20")->GetTransform().Position()) * .5f;
  EXPECT_LT(glm::distance(Slot("位置20")->CurrentObject()->GetTransform().Position(), between), 0.01f);
  EXPECT_TRUE(Slot("位置02")->CurrentObject()->Name().starts_with("收藏柜"));
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DecoratePlay, AnOrnamentDroppedAwayFromTheSlotsGoesBackAndNoThenTakesItOffItsSlots) {
  using Pantrovia::DecorationPutType;
  StartRun();
  auto* day = OpenOrnamentTab();
  ASSERT_TRUE(day);
  PlaceFromCard(4, "位置03");  // the planter, two slots wide
  auto* slot = Slot("位置03");
  clay::Object* planter = slot->CurrentObject();
  ASSERT_TRUE(planter);
  glm::vec3 home = planter->GetTransform().Position();

  // Dropped on the open floor, far from every slot: it goes back and the popup asks about it there.
  Drag(ScreenOf(home + glm::vec3(0, .4f, 0)), ScreenOf({1.5f, 0, -1.5f}));
  auto* popup = Pantrovia::DecorateUIContainControl::Instance();
  ASSERT_TRUE(popup && popup->IsOpen());
  EXPECT_EQ(popup->CurrentSlot(), slot);
  EXPECT_LT(glm::distance(planter->GetTransform().Position(), home), 0.01f) << "back where it stood";
  EXPECT_EQ(slot->PutType, DecorationPutType::右_2);
  Shot("10_went_back");

  Tap("Popup/No", 40);
  EXPECT_EQ(Slot("位置02")->PutType, DecorationPutType::没有东西) << "No frees both slots";
  EXPECT_EQ(slot->PutType, DecorationPutType::没有东西);
  EXPECT_FALSE(slot->CurrentObject());
  EXPECT_FALSE(Card(4)->IsUsed) << "the planter's card can be picked again";
  EXPECT_TRUE(day->RestaurantData->DecorateData.decorationItemInfos.empty()) << "and the save forgets it";

  // The same card dropped on the doorway, an empty place, is refused and the panel comes back.
  auto* editor = Pantrovia::DecorateManager::Instance();
  Run("step 60");
  DragCardTo("Lists/Decoration/View/Cards/Card4", AimAt("位置17空"));
  EXPECT_FALSE(Slot("位置17空")->WaitingObject());
  EXPECT_FALSE(Card(4)->IsUsed);
  Run("step 40");
  EXPECT_TRUE(editor->IsUIContainerShow());

  // Floors and wallpapers also land when their icons are dropped on the room.
  Tap("Container/Tabs/Floor", 40);
  DragCardTo("Lists/Floor/View/Cards/Card2", {0.5f, 0, -1.f}, "11_floor_drag");
  EXPECT_EQ(day->RestaurantData->DecorateData.Floor, Pantrovia::FloorType::地板2);
  Tap("Container/Tabs/Wall", 40);
  DragCardTo("Lists/Wall/View/Cards/Card5", {-1.f, 1.6f, 2.5f});
  EXPECT_EQ(day->RestaurantData->DecorateData.Wall, Pantrovia::WallType::墙纸5);
  DragCardTo("Lists/Wall/View/Cards/Card3", {0.5f, 0, -1.f});
  EXPECT_EQ(day->RestaurantData->DecorateData.Wall, Pantrovia::WallType::墙纸5)
      << "a wallpaper dropped on the floor";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DecoratePlay, TheFitTestFollowsTheRoomsLinksAndLightsWhatAWideOrnamentWouldTakeOrRunInto) {
  StartRun();
  auto* day = OpenOrnamentTab();
  ASSERT_TRUE(day && day->DecoratePosControl);
  auto* registry = day->DecoratePosControl.Get();
  struct Case {
    const char* slot;
    int width;
    int fits;
    std::vector<std::string> lit;  // in the order the slots are lit
  };
  const Case cases[] = {
      {"位置03", 1, 1, {"位置03"}},
      {"位置03", 3, 1, {"位置03", "位置02", "位置04"}},
      {"位置14", 2, 0, {"位置14"}},  // the left wall's first slot has no left neighbour
      {"位置13右", 3, 0, {}},        // the back wall's last slot has no right one
      {"位置14", 3, 0, {}},
      {"位置29右", 3, 1, {"位置29右", "位置28右", "位置25"}},  // linked round the corner into the left wall
      {"位置28右", 3, 0, {}},  // the right-hand row's first slot has no left one
      {"位置04", 2, 1, {"位置04", "位置03"}},
      {"位置05空", 2, 0, {"位置04"}},  // behind the counter: red on the real neighbour
      {"位置09空", 3, 0, {"位置10"}},
      {"位置09空", 2, 0, {}},
      {"位置17空", 1, 0, {}},
  };
  for (const auto& c : cases) {
    auto* slot = Slot(c.slot);
    ASSERT_TRUE(slot) << c.slot;
    EXPECT_EQ(slot->OnTakeHoverd(c.width), c.fits) << c.slot << " width " << c.width;
    std::vector<std::string> lit;
    for (auto& s : registry->Hovered()) lit.push_back(s->GetObject().Name());
    EXPECT_EQ(lit, c.lit) << c.slot << " width " << c.width;
    for (auto& s : registry->Hovered()) {
      EXPECT_EQ(s->StateYes()->ActiveInHierarchy(), c.fits == 1) << s->GetObject().Name();
      EXPECT_EQ(s->StateNo()->ActiveInHierarchy(), c.fits == 0) << s->GetObject().Name();
    }
    registry->OnClearingAllItemPosEffect();
  }
  for (auto* s : clay::Object::FindObjectsOfType<Pantrovia::DecoratePosItemControl>())
    if (s->StateYes()) {
      EXPECT_FALSE(s->StateYes()->ActiveInHierarchy() || s->StateNo()->ActiveInHierarchy())
          << s->GetObject().Name();
      EXPECT_TRUE(s->StateIdle()->ActiveInHierarchy())
          << "put out, " << s->GetObject().Name() << " is a free slot again";
    }
}

TEST_F(DecoratePlay, AWaitingOrnamentHidesExactlyWhatItDisplacesAndAnUnplaceableSavedOneIsLeftOut) {
  using Pantrovia::DecorationPutType;
  StartRun();
  // A save from an older room: a lamp at a slot the room no longer has, a statue twice, a vase where the
  // record's cabinet already stands, a planter recorded at its left slot rather than the one aimed at, and
  // an ornament of a kind the catalogue no longer has a card for.
  auto record = PlayerStorageData::WesternRestaurantData();
  record->DecorateData.decorationItemInfos = {
      {"位置99", DecorationPutType::中_1, Pantrovia::DecorationType::灯},
      {"位置01", DecorationPutType::中_3, Pantrovia::DecorationType::收藏柜},
      {"位置02", DecorationPutType::中_1, Pantrovia::DecorationType::花瓶},
      {"位置03", DecorationPutType::中_1, Pantrovia::DecorationType::雕像},
      {"位置14", DecorationPutType::中_1, Pantrovia::DecorationType::雕像},
      {"位置15", DecorationPutType::左_2, Pantrovia::DecorationType::绿化栏},
      {"位置04", DecorationPutType::中_1, Pantrovia::DecorationType(40)},  // a kind with no card today
  };
  PlayerStorageData::SetWesternRestaurantData(record);
  auto* day = OpenOrnamentTab();
  ASSERT_TRUE(day);
  EXPECT_EQ(Slot("位置00")->PutType, DecorationPutType::左_3);
  EXPECT_EQ(Slot("位置03")->PutType, DecorationPutType::中_1);
  EXPECT_EQ(Slot("位置14")->PutType, DecorationPutType::没有东西) << "one statue in the room";
  EXPECT_EQ(Slot("位置04")->PutType, DecorationPutType::没有东西) << "an ornament without a card";
  EXPECT_FALSE(Card(2)->IsUsed) << "the lamp that found no slot";
  EXPECT_FALSE(Card(7)->IsUsed) << "the vase that found its slot taken";
  EXPECT_TRUE(Card(1)->IsUsed && Card(10)->IsUsed);
  EXPECT_EQ(Slot("位置15")->PutType, DecorationPutType::左_2) << "the planter on the slots it was left on";
  EXPECT_EQ(Slot("位置16")->PutType, DecorationPutType::右_2);
  EXPECT_EQ(Slot("位置15")->CurrentObject(), Slot("位置16")->CurrentObject());
  ASSERT_EQ(day->RestaurantData->DecorateData.decorationItemInfos.size(), 3u);

  // The planter moved onto the cabinet's right slot takes it and its middle: the cabinet hides while the
  // planter waits, the statue beside it stays in sight.
  clay::Object* cabinet = Slot("位置01")->CurrentObject();
  clay::Object* planter = Slot("位置16")->CurrentObject();
  clay::Object* statue = Slot("位置03")->CurrentObject();
  ASSERT_TRUE(cabinet && statue);
  ASSERT_TRUE(planter);
  Drag(ScreenOf(planter->GetTransform().Position() + glm::vec3(0, .4f, 0)), ScreenOf(AimAt("位置02")));
  ASSERT_TRUE(Slot("位置02")->WaitingObject());
  EXPECT_FALSE(cabinet->ActiveInHierarchy());
  EXPECT_TRUE(statue->ActiveInHierarchy());
  Tap("Popup/No", 40);
  EXPECT_TRUE(cabinet->ActiveInHierarchy()) << "No brings the cabinet back";
  EXPECT_EQ(Slot("位置01")->PutType, DecorationPutType::中_3);
  EXPECT_FALSE(Card(4)->IsUsed) << "and the planter, taken off for the move, is out of the room";

  Run("step 60");
  DragCardTo("Lists/Decoration/View/Cards/Card4", AimAt("位置02"));
  Tap("Popup/Yes", 40);
  const std::pair<const char*, DecorationPutType> after[] = {{"位置00", DecorationPutType::没有东西},
                                                             {"位置01", DecorationPutType::左_2},
                                                             {"位置02", DecorationPutType::右_2},
                                                             {"位置03", DecorationPutType::中_1}};
  for (auto& [name, role] : after) EXPECT_EQ(Slot(name)->PutType, role) << name;
  EXPECT_TRUE(statue->ActiveInHierarchy()) << "the statue beside it was never displaced";
  EXPECT_FALSE(Card(1)->IsUsed) << "the cabinet's card is free again";

  // A vase waiting on the statue's slot hides the statue; moved on to the left wall before any answer,
  // it gives the statue back and waits there instead.
  Run("step 60");
  DragCardTo("Lists/Decoration/View/Cards/Card7", AimAt("位置03"));
  ASSERT_TRUE(Slot("位置03")->WaitingObject());
  EXPECT_FALSE(statue->ActiveInHierarchy());
  clay::Object* vase = Slot("位置03")->WaitingObject();
  Drag(ScreenOf(vase->GetTransform().Position() + glm::vec3(0, .5f, 0)), ScreenOf(AimAt("位置14")));
  EXPECT_TRUE(statue->ActiveInHierarchy()) << "the statue is back";
  ASSERT_TRUE(Slot("位置14")->WaitingObject());
  Shot("12_vase_waiting");
  Tap("Popup/Yes", 40);
  EXPECT_EQ(Slot("位置14")->PutType, DecorationPutType::中_1);
  EXPECT_EQ(Slot("位置03")->PutType, DecorationPutType::中_1);
  EXPECT_TRUE(Slot("位置03")->CurrentObject()->Name().starts_with("雕像"));
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DecoratePlay, OnlyAShortTapOrAPullOutOfTheListAppliesAFloor) {
  StartRun();
  auto* day = EnterOneStarDay();
  ASSERT_TRUE(day);
  Tap("Show/Decorate", 120);
  auto& floor = day->RestaurantData->DecorateData.Floor;
  auto card = [&](int i) {
    auto at = Target(fmt::format("Lists/Floor/View/Cards/Card{}", i));
    EXPECT_TRUE(at) << "no floor card " << i;
    return at.value_or(std::pair{0, 0});
  };

  auto [x, y] = card(2);
  Run(fmt::format("down 1 {} {}", x, y));
  Run("step 30");  // half a second: a press, not a tap
  Run(fmt::format("up 1 {} {}", x, y));
  Run("step 20");
  EXPECT_EQ(floor, Pantrovia::FloorType::地板1) << "a long press";

  Drag(card(2), {card(2).first - 260, card(2).second});
  EXPECT_EQ(floor, Pantrovia::FloorType::地板1) << "a sideways swipe scrolls the list";
  Run("step 40");
  // Pulled straight up: the card in use keeps its icon, another card's icon follows the finger.
  auto iconOut = [&](int i) {
    auto [cx, cy] = card(i);
    Run(fmt::format("down 1 {} {}", cx, cy));
    Run("step 2");
    for (int k = 1; k <= 4; ++k) {
      Run(fmt::format("move 1 {} {}", cx, cy - 30 * k));
      Run("step 1");
    }
    bool out = false;
    for (auto* item : clay::Object::FindObjectsOfType<Pantrovia::DecorateFloorScrollItem>())
      if (item->ID == i)
        out = item->IconTransform && item->IconTransform->GetObject().Parent() != &item->GetObject();
    // Brought back down onto the list and let go there: nothing is applied. (Where the finger stood, a
    // card's height above the list, is the room's floor on a wide screen and a tab at 16:9.)
    Run(fmt::format("move 1 {} {}", cx, cy - 20));
    Run("step 1");
    Run(fmt::format("up 1 {} {}", cx, cy - 20));
    Run("step 40");
    return out;
  };
  EXPECT_FALSE(iconOut(1)) << "the card in use cannot be pulled out";
  EXPECT_TRUE(iconOut(3));
  EXPECT_EQ(floor, Pantrovia::FloorType::地板1) << "an icon dropped back on the panel";
  DragCardTo("Lists/Floor/View/Cards/Card3", {.5f, 0, -1.f});
  EXPECT_EQ(floor, Pantrovia::FloorType::地板3) << "pulled up and dropped on the floor";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A child who waits on the ornament list is shown the drag: the hand takes a free card, pulls it straight
// up out of the list and glides to a free slot's ring; a finger put down sends it away, and the drag it
// showed, made by the child, puts the ornament in the room waiting for Yes.
TEST_F(DecoratePlay, AChildWhoWaitsOnTheOrnamentsIsShownACardPulledUpToAFreeRing) {
  using Pantrovia::DecorateIdleHint;
  StartRun();
  ASSERT_TRUE(OpenOrnamentTab());
  auto* hint = clay::Object::FindObjectOfType<DecorateIdleHint>();
  ASSERT_TRUE(hint);
  Run(fmt::format("step {}", int(DecorateIdleHint::kWaitSeconds * 60) - 90));
  EXPECT_FALSE(hint->Showing()) << "the hand waits for the child first";
  Run("step 120");
  ASSERT_TRUE(hint->Showing()) << "after a few still seconds the hand shows";
  auto route = hint->Route();
  ASSERT_TRUE(route);
  auto [card, slot] = *route;
  EXPECT_FALSE(card->IsUsed) << "a free card";
  ASSERT_TRUE(slot->StateIdle() && slot->StateIdle()->ActiveInHierarchy()) << "a free slot's ring";
  Shot("13_idle_hand");
  // The complete button breathes meanwhile, so the way out is plain too.
  {
    auto* editor = Pantrovia::DecorateManager::Instance();
    ASSERT_TRUE(editor && editor->CompleteButtonTrans);
    clay::Object* face = editor->CompleteButtonTrans->GetObject().FindChild("Face");
    ASSERT_TRUE(face);
    float lo = 1e9f, hi = 0;
    for (int i = 0; i < 80; i += 4) {
      float s = face->GetTransform().LocalScale().x;
      lo = std::min(lo, s), hi = std::max(hi, s);
      Run("step 4");
    }
    EXPECT_GT(hi - lo, .03f) << "the complete button breathes";
  }

  // Over one glide the hand starts on the card, rises above it, and ends on the ring.
  clay::Canvas* canvas = clay::Canvas::Of(card->GetObject());
  ASSERT_TRUE(canvas);
  glm::vec2 cardAt = canvas->WorldToScreen(card->GetTransform().Position());
  glm::vec2 ringAt(clay::Camera::Main()->WorldToScreenPoint(slot->StateIdle()->GetTransform().Position()));
  auto handAt = [&] { return canvas->WorldToScreen(hint->Hand->Position()); };
  float nearCard = 1e9f, nearRing = 1e9f;
  bool rose = false;
  for (int i = 0; i < int(DecorateIdleHint::kGlideSeconds * 60); i += 4) {
    glm::vec2 at = handAt();
    nearCard = std::min(nearCard, glm::distance(at, cardAt));
    nearRing = std::min(nearRing, glm::distance(at, ringAt));
    rose = rose || (std::abs(at.x - cardAt.x) < 4 && at.y > cardAt.y + DecorateIdleHint::kPullPixels / 2);
    if (i == 80) Shot("13b_idle_hand_on_the_way");
    Run("step 4");
  }
  EXPECT_LT(nearCard, 6) << "the hand takes the card";
  EXPECT_LT(nearRing, 6) << "and brings it to the ring";
  EXPECT_TRUE(rose) << "pulling it straight up out of the list first";

  // A finger down sends the hand away; the drag it showed puts the ornament in the room.
  Run("down 1 5 5");
  Run("step 2");
  EXPECT_FALSE(hint->Showing());
  Run("up 1 5 5");
  Run("step 10");
  DragCardTo(card->GetObject().Path(), slot->StateIdle()->GetTransform().Position());
  bool waiting = false;
  for (auto& s : clay::Object::FindObjectOfType<Pantrovia::DecoratePosControl>()->Slots())
    waiting = waiting || (s && s->WaitingObject());
  EXPECT_TRUE(waiting) << "the ornament waits in the room for Yes";
  Run(fmt::format("step {}", int(DecorateIdleHint::kWaitSeconds * 60) + 60));
  EXPECT_FALSE(hint->Showing()) << "no hand while the ornament waits for its answer";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
