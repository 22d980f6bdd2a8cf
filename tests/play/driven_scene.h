#pragma once
// The driver over the baked content, started afresh for each test in a data folder of the test's and the
// process's own (so tests, and the same tests of another checkout, run side by side), with the commands the
// scene plays use: run a line, take a named picture when PANTROVIA_SHOTS names a folder, find a touch target
// and tap it, step until something holds, and open a restaurant day past its tutorials.
// PANTROVIA_PLAY_SIZE=WxH runs every play on another screen shape.
//
//   class MyPlay : public DrivenScene { void SetUp() override { Start("menu/menu.scene", "menu"); } };
//   class MyCases : public DrivenFixture<::testing::TestWithParam<Case>> { ... };
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "driver.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/scene.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "hands/hands.h"
#include "host/runtime.h"

/// The driven game and its commands, for a plain or a parameterised fixture (see DrivenFixture).
class DrivenGame {
 public:
  using json = nlohmann::json;
  using Point = std::pair<int, int>;
  /// The baked restaurant: the marker most plays start from.
  static constexpr const char* kRestaurant = "restaurant/西式餐厅内景.scene";

  /// Baked content holding `marker` (a baked file's path below the content), found from the source
  /// folder or any folder above the working one; empty when there is none.
  static std::filesystem::path BakedContent(const std::string& marker = kRestaurant) {
    std::vector<std::filesystem::path> roots;
    if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
    for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      roots.push_back(p);
    for (const auto& r : roots)
      if (std::filesystem::exists(r / "build/baked" / marker)) return r / "build/baked";
    return {};
  }
  /// PANTROVIA_PLAY_SIZE=WxH runs the plays on another screen shape.
  static void ApplyPlaySize(Pantrovia::Host::Options& options) {
    if (const char* size = std::getenv("PANTROVIA_PLAY_SIZE")) {
      int w = 0, h = 0;
      if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        options.width = w;
        options.height = h;
      }
    }
  }
  /// Starts the driver; `name` names the pictures and the data folder, which is the test's and the
  /// process's own (emptied first, removed at Stop). `adjust` may change the options first (language,
  /// network, channel...).
  void Start(const std::string& marker, const std::string& name,
             std::function<void(Pantrovia::Host::Options&)> adjust = {}) {
    _name = name;
    std::filesystem::path content = BakedContent(marker);
    ASSERT_FALSE(content.empty()) << "no baked " << marker
                                  << ": build and bake with scripts/build release first";
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    // A parameterised case's name holds a slash: every case keeps a folder of its own.
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    dataDir = std::filesystem::temp_directory_path() /
              fmt::format("pantrovia-{}-play-{}-{}", name, ::getpid(), test);
    std::filesystem::remove_all(dataDir);
    options.dataDir = dataDir.string();
    ApplyPlaySize(options);  // a play that sets its own size in `adjust` keeps it
    if (adjust) adjust(options);
    _options = options;
    Launch();
  }
  /// Closes the game and starts it again on the same data folder, as a player coming back.
  void Restart() {
    driver.reset();
    Launch();
  }
  void Stop() {
    clay::SceneManager::SceneUnloaded().Remove(_titleLeft);
    driver.reset();
    clay::SceneManager::ResetRegistry();
    // A package's last file may still be renamed into place as the game closes: try the removal again.
    std::error_code ec;
    for (int i = 0; i < 5 && !dataDir.empty(); ++i) {
      std::filesystem::remove_all(dataDir, ec);
      if (!ec) break;
      ec.clear();
    }
  }
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    return a;
  }
  /// Waits for the start to reach the welcome scene, opens the stand-alone "Kitchen" and lets its
  /// try-out order `dish` with the slip waiting on the board for a tap (90 frames on). The try-out, or
  /// nullptr when the scene has none.
  Pantrovia::Cook::KitchenTryOut* OpenKitchenTryOut(const std::string& dish) {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("Kitchen");
    Run("step 1");  // the scene loads at the end of this frame; its components start in the next
    Pantrovia::Cook::KitchenTryOut* tryOut = nullptr;
    for (auto* t : clay::Object::FindObjectsOfType<Pantrovia::Cook::KitchenTryOut>())
      if (t && !t->DestroyPending()) tryOut = t;
    if (!tryOut) return nullptr;
    tryOut->OpenOrderAtOnce = false;
    tryOut->DishName = dish;
    Run("step 90");
    return tryOut;
  }
  void Shot(const std::string& picture) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
      Run(fmt::format("shot {}/{}_{}.png", shots, _name, picture));
  }
  /// As Shot, but a picture is taken even when none are kept (into the data folder): for plays that
  /// check what a picture of the screen leaves behind.
  void ShotAlways(const std::string& picture) {
    if (std::getenv("PANTROVIA_SHOTS"))
      Shot(picture);
    else
      Run(fmt::format("shot {}", (dataDir / (picture + ".png")).string()));
  }
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<Point> Target(const std::string& suffix) { return FindTarget(suffix, true); }
  /// The middle of the first touch target whose path holds `part` anywhere.
  std::optional<Point> TargetHolding(const std::string& part) { return FindTarget(part, false); }
  void Tap(Point at, int after = 20) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", at.first, at.second));
    Run(fmt::format("step {}", after));
  }
  /// Waits up to `waitFrames` for a target whose path holds `part`, lets it come to rest and taps it
  /// where it then stands; false when none shows.
  bool TapWhenStill(const std::string& part, int waitFrames = 300) {
    auto at = TargetHolding(part);
    for (int i = 0; i < waitFrames / 10 && !at; ++i) {
      Run("step 10");
      at = TargetHolding(part);
    }
    if (!at) return false;
    Run("step 30");
    at = TargetHolding(part);
    if (!at) return false;
    Tap(*at, 2);
    return true;
  }
  /// Steps ten frames at a time until `done` holds, for at most `frames`; whether it came to hold.
  template <typename F>
  bool StepUntil(F done, int frames) {
    for (int i = 0; i < frames; i += 10) {
      if (done()) return true;
      Run("step 10");
    }
    return done();
  }
  /// The restaurant day's stage now; empty outside a day.
  static std::string DayStage() {
    auto* day = Pantrovia::RestaurantManager::Instance();
    return day ? day->Stage() : std::string();
  }
  /// Steps until the restaurant day reaches `stage`, at most `frames` frames; whether it did.
  bool StepToStage(const std::string& stage, int frames) {
    return StepUntil([&] { return DayStage() == stage; }, frames);
  }
  void WaitForTitle() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  }
  /// Waits for the title scene, then loads `scene` and waits until it is active.
  void LoadScene(const std::string& scene) {
    WaitForTitle();
    clay::SceneManager::LoadScene(scene);
    for (int i = 0; i < 60 && Run("step 1")["scene"] != scene;) ++i;
    EXPECT_EQ(Run("step 1")["scene"], scene);
  }
  /// The keys of the loop sounds playing now, on both loop channels.
  static std::vector<std::string> PlayingLoops() {
    std::vector<std::string> keys;
    auto& player = Pantrovia::AudioPlayManager::Instance()->Player();
    for (auto* channel : {player.LoopEffectSound().get(), player.LoopEffectSound2().get()})
      if (channel)
        for (auto& a : channel->AudioDataList())
          if (a && a->IsPlaying()) keys.push_back(a->Key());
    return keys;
  }
  /// A save past the tutorials at `level`, as a player on a later day has it; `guide` may change it first.
  static void PastTheTutorials(
      Pantrovia::RestaurantLevel level,
      std::function<void(Pantrovia::Data::Guid::RestaurantProgressGuidData&)> guide = {}) {
    using Pantrovia::Data::StorageData::PlayerStorageData;
    auto progress = std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
        Pantrovia::Data::Guid::GuideEnded{});
    if (guide) guide(*progress);
    PlayerStorageData::SetRestaurantProgressGuidData(progress);
    auto record = PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel = level;
    PlayerStorageData::SetWesternRestaurantData(record);
  }
  /// From the title, fetches the inn's package from the game's own server as the map's inn does.
  void FetchTheInnsPackage() {
    WaitForTitle();
    auto* downloader = Pantrovia::YumbriaDownloader::Instance();
    ASSERT_TRUE(downloader);
    downloader->StartDownload(Pantrovia::DownloadItemType::日式餐厅, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 60 * 60 && !downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅); i += 10)
      Run("step 10");
    ASSERT_TRUE(downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅)) << "the inn's package came";
  }
  /// Loads a scene as the game does: one that a package holds from the package (which must be on the
  /// device), any other by name.
  static void LoadRoom(const std::string& scene) {
    if (Pantrovia::ResourcesLoader::IsPackageScene(scene)) {
      EXPECT_TRUE(Pantrovia::ResourcesLoader::LoadAssetbundleScene(scene))
          << scene << "'s package is not here";
    } else {
      clay::SceneManager::LoadScene(scene);
    }
  }
  /// Loads the restaurant's room `scene` and opens its day by touches: the opening talk skipped, `dishes`
  /// cards picked and the menu confirmed, until the service runs. Returns the day (null after a failed
  /// check). `beforeService` runs just before the menu is confirmed, when the first guests are not yet
  /// seated.
  Pantrovia::RestaurantManager* OpenTheDay(int dishes = 1, std::function<void()> beforeService = {},
                                           const std::string& scene = "西式餐厅内景") {
    using Pantrovia::RestaurantManager;
    LoadRoom(scene);
    EXPECT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == scene; }, 240));
    if (!StepUntil(
            [&] { return RestaurantManager::Instance() && RestaurantManager::Instance()->Stage() == "开场"; },
            120)) {
      ADD_FAILURE() << "the day never opened";
      return nullptr;
    }
    auto* day = RestaurantManager::Instance();
    TapWhenStill("Canvas/Skip");  // the opening talk
    EXPECT_TRUE(StepUntil([&] { return day->Stage() == "菜单"; }, 600));
    for (int i = 1; i <= dishes; ++i) {
      EXPECT_TRUE(TapWhenStill(fmt::format("Cards/Dish{}", i)));
      Run("step 20");
    }
    if (beforeService) beforeService();
    EXPECT_TRUE(TapWhenStill("Show/Confirm"));
    if (!StepUntil([&] { return day->Stage() == "营业"; }, 300)) {
      ADD_FAILURE() << "the service never opened; stage " << day->Stage();
      return nullptr;
    }
    return day;
  }
  /// For OpenTheDay's `beforeService`: the first wave brings `guests` to every one of the six tables.
  static std::function<void()> GuestsAtEveryTable(int guests) {
    return [guests] {
      auto* flow = Pantrovia::RestaurantManager::Instance()->OrderCustomerManager.Get();
      ASSERT_TRUE(flow);
      flow->FirstInitCustomerCountEachDeskList.assign(6, guests);
      flow->MaxCustomerNum = 6 * guests;
    };
  }
  /// Takes the order of the group at `index` by touches: a tap on its table, then on the screen.
  void TakeOrder(Pantrovia::OrderCustomerManager* flow, Pantrovia::DeskIndex index) {
    Pantrovia::OrderCustomerInDesk* group = flow->DeskOf(index);
    ASSERT_TRUE(group);
    ASSERT_TRUE(TapWhenStill(group->Deskcontrol->GetObject().Path()));  // every table of a set has its name
    ASSERT_TRUE(TapWhenStill("Canvas/Skip"));
    ASSERT_TRUE(StepUntil([&] { return group->GetCurrentDeskState(); }, 120));
  }
  /// The kitchen's hand-back of the dishes of the group at `index`, each scored `score`.
  static void HandBackDishes(Pantrovia::RestaurantManager* day, Pantrovia::OrderCustomerManager* flow,
                             Pantrovia::DeskIndex index, float score, bool late) {
    Pantrovia::OrderCustomerInDesk* group = flow->DeskOf(index);
    ASSERT_TRUE(group);
    std::vector<Pantrovia::Cook::FinishedDishBase*> dishes;
    for (auto& c : group->CurrentCustomerLists) {
      clay::Object* plate = clay::Object::Create(c->CurrentFoodItem->ItemName);
      plate->AddComponent<clay::MeshRenderer>()->mesh = "food/burger";
      auto* dish = plate->AddComponent<Pantrovia::Cook::FinishedDishBase>();
      dish->DishName = c->CurrentFoodItem->ItemName;
      dish->Score = score;
      dishes.push_back(dish);
    }
    day->SetStartServeFood(late, dishes);
  }

  std::unique_ptr<Pantrovia::Drive::Driver> driver;
  /// The data folder of the running game (its save, settings and phone files).
  std::filesystem::path dataDir;
  /// A play that leaves the title for another scene has passed the chef editor, which clears the
  /// first-run flag (the interior shows its opening while the flag is set); a play of the opening sets this
  /// and the flag stays as the play leaves it.
  bool keepFirstRun = false;

 private:
  void Launch() {
    clay::SceneManager::SceneUnloaded().Remove(_titleLeft);
    clay::SceneManager::ResetRegistry();
    driver = std::make_unique<Pantrovia::Drive::Driver>(_options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    _titleLeft = clay::SceneManager::SceneUnloaded().Add([this](clay::Scene& scene) {
      if (scene.Name() == "欢迎场景" && !keepFirstRun)
        Pantrovia::Data::StorageData::PlayerStorageData::SetIsFirstEnterGame(false);
    });
  }

  std::optional<Point> FindTarget(const std::string& text, bool suffix) {
    json all = Run("targets");
    for (auto& t : all["targets"]) {
      const std::string path = t["path"].get<std::string>();
      if (suffix ? path.ends_with(text) : path.find(text) != std::string::npos)
        return Point{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                     int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    }
    return std::nullopt;
  }

  std::string _name;
  Pantrovia::Host::Options _options;
  clay::ListenerId _titleLeft = 0;
};

/// How long a finished step may leave a child without a sign of the next card: the camera's way back to
/// the board and the hand's short wait.
constexpr int kNextCardFrames = 150;

/// What shows a child the next thing to touch once a step is done: a card of the open line is lit up and
/// the board's hand taps on it.
inline bool NextCardShown(Pantrovia::Cook::AllOrderManager& board) {
  clay::Object* target = board.IdleHintTarget();
  auto* card = target ? target->GetComponent<Pantrovia::Cook::CookStepItem>() : nullptr;
  auto* hints = Pantrovia::Cook::GestureHintControl::Current();
  return card && card->IsLit() && hints && hints->CurrentHint() &&
         hints->CurrentHint()->ActiveInHierarchy() && hints->IsTapping();
}

/// The shared hands (tools/drive/hands) speaking through a driven game's commands.
class GameHands : public Pantrovia::Drive::Hands {
 public:
  explicit GameHands(DrivenGame& game) : _game(game) {}
  nlohmann::json Run(const std::string& line) override { return _game.Run(line); }

 private:
  DrivenGame& _game;
};

/// A gtest fixture (`Base`: ::testing::Test or a TestWithParam) that stops the driven game after each test.
template <typename Base>
class DrivenFixture : public Base, public DrivenGame {
 public:
  using DrivenGame::Run;  // not the test's own Run

 protected:
  void TearDown() override { Stop(); }
};

using DrivenScene = DrivenFixture<::testing::Test>;

/// A fixture that is itself the shared hands (tools/drive/hands) over a driven game, for the kitchen's
/// plays: the hands' own Target, Tap and Shot speak through the game's Run, a hand that cannot do its work
/// fails the test, and the game (`game`) stops after each test. `Base` is ::testing::Test or a TestWithParam.
template <typename Base = ::testing::Test>
class HandsFixture : public Base, public Pantrovia::Drive::Hands {
 public:
  nlohmann::json Run(const std::string& line) override { return game.Run(line); }
  void Complain(const std::string& what) override { ADD_FAILURE() << what; }

 protected:
  void TearDown() override { game.Stop(); }
  DrivenGame game;
};
