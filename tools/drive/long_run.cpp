// pantrovia-long-run: the built-in player takes a new save as far as it can, by touches alone, and says how
// far it got. It watches from outside, as a parent beside the child would: each day's stars and coins,
// each dish put in front of a guest and each guest served, every caught fault, missing asset or missing
// sound the run reports, and every time one of the game's safety nets had to catch the day. It stops at
// five stars with every dish and every guest served, at the day limit, or when the game stands still; it
// succeeds only at the first of these with nothing caught. With `--restaurant 日式` it plays the inn instead:
// from a save past the diner's lessons with its first star and the inn built on the map, its package not
// yet on the device, the player goes to the inn from the map and the run follows the inn's own record.
//
//   pantrovia-long-run [--restaurant 日式] [--days N] [--stall-minutes M] [--touches FILE] [--events FILE]
//                      [driver options]
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "driver.h"
#include "engine/scene/object.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/data/customer_name.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"
#include "game/progression/rest/ascend_star_rest_manager.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace {

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

// Log lines of the game's own safety nets: the day went on, but only because something that should have
// come (a meal's last bite, a guest reaching its chair) never did.
constexpr const char* kFindingLines[] = {"never played out to its last bite", "short of its chair"};

// Each restaurant's menu has fourteen dishes, and ten guests come to either.
constexpr int kDishes = 14;
constexpr int kCustomers = 10;

struct Tally {
  std::set<std::string> dishes, customers;
  std::map<std::string, int> caught;  // fault and missing lines, with their counts
  std::map<std::string, int> errors;  // the game's error lines, numbers left out, with their counts
  std::vector<std::string> complaints;
};

/// The coins saved. Read without the game's own getter, which stores a count it does not find: a watcher
/// that asked before the game did would put the count first in the save, and a replay of the same touches
/// would not save the same bytes.
int Coins() { return Pantrovia::Data::StorageData::StorageDataTool::GetInt("CoinCount", 0); }

/// Every guest with a dish in front of it now.
void LookAtTables(Tally& tally) {
  for (auto* c : clay::Object::FindObjectsOfType<Pantrovia::OrderCustomerControl>()) {
    if (!c || !c->CurrentFinishDish) continue;
    tally.dishes.insert(c->CurrentFinishDish->DishName);
    tally.customers.insert(boost::describe::enum_to_string(c->CustomerName, "?"));
  }
}

/// The player's touches as driver lines: fed to pantrovia-drive over the same seed and a new data folder,
/// they play the run again.
struct TouchScript {
  std::FILE* file = nullptr;
  int64_t at = 0;  // the frame the script has stepped to
  void Add(const json& touch) {
    if (!file) return;
    int64_t frame = touch["frame"];
    if (frame > at) std::fprintf(file, "step %lld\n", (long long)(frame - at)), at = frame;
    std::fprintf(file, "%s %d %d %d\n", touch["phase"].get<std::string>().c_str(), touch["id"].get<int>(),
                 touch["x"].get<int>(), touch["y"].get<int>());
  }
};

void ReadEvents(Pantrovia::Drive::Driver& driver, Tally& tally, TouchScript& script, std::FILE* story) {
  json events = json::parse(driver.Execute("events"))["events"];
  for (auto& e : events) {
    if (story) std::fprintf(story, "%s\n", e.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
    if (e["kind"] == "touch") script.Add(e);
    std::string kind = e["kind"];
    if (kind == "fault") ++tally.caught["fault: " + e["text"].get<std::string>()];
    if (kind == "missing") ++tally.caught["missing: " + e["path"].get<std::string>()];
    if (kind == "log" && e["level"] == "error") {
      std::string text = e["text"], shape;
      for (char ch : text)
        if (!std::isdigit(static_cast<unsigned char>(ch)))
          shape += ch;
        else if (shape.empty() || shape.back() != '#')
          shape += '#';
      if (tally.errors.size() < 200 || tally.errors.count(shape)) ++tally.errors[shape];
    }
    if (kind == "log")
      for (const char* finding : kFindingLines)
        if (e["text"].get<std::string>().find(finding) != std::string::npos)
          ++tally.caught["log: " + e["text"].get<std::string>()];
    if (kind == "log" && e["level"] == "warning" && e["text"].get<std::string>().starts_with("player:")) {
      std::string text = e["text"];
      // Said as it comes, once for a run of the same words.
      if (tally.complaints.empty() || tally.complaints.back() != text) {
        std::printf("  %s (frame %lld)\n", text.c_str(), (long long)e["frame"].get<int64_t>());
        std::fflush(stdout);
        if (tally.complaints.size() < 50) tally.complaints.push_back(text);
      }
    }
  }
}

int IntFlag(std::vector<char*>& args, const char* name, int fallback) {
  for (size_t i = 1; i + 1 < args.size(); ++i)
    if (std::strcmp(args[i], name) == 0) {
      int v = std::atoi(args[i + 1]);
      args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
      return v;
    }
  return fallback;
}

std::string TextFlag(std::vector<char*>& args, const char* name) {
  for (size_t i = 1; i + 1 < args.size(); ++i)
    if (std::strcmp(args[i], name) == 0) {
      std::string v = args[i + 1];
      args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
      return v;
    }
  return {};
}

/// The save the inn's run starts from: the diner's lessons done with its first star, the map's own lesson
/// done, the inn built; its package is not on the device (the data folder is new). Written once the title
/// has come, as a player who had played so far would have it saved.
void InnBuilt() {
  namespace Guid = Pantrovia::Data::Guid;
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Guid::RestaurantProgressGuidData>(Guid::GuideEnded{}));
  auto diner = PlayerStorageData::WesternRestaurantData();
  diner->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(diner);
  PlayerStorageData::SetMaterialGuidData(std::make_shared<Guid::MaterialGuidData>(Guid::GuideEnded{}));
  auto inn = PlayerStorageData::JapaneseRestaurantData();
  inn->BuildingState = Pantrovia::BuildingState::已解锁;
  PlayerStorageData::SetJapaneseRestaurantData(inn);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  int maxDays = IntFlag(args, "--days", 60);
  int stallMinutes = IntFlag(args, "--stall-minutes", 5);
  int untilFrame = IntFlag(args, "--until-frame", -1);
  std::string touchesPath = TextFlag(args, "--touches");
  std::string eventsPath = TextFlag(args, "--events");
  const std::string restaurant = TextFlag(args, "--restaurant");
  if (!restaurant.empty() && restaurant != "日式") {
    std::fprintf(stderr, "pantrovia-long-run: --restaurant takes 日式 (the inn) or nothing (the diner)\n");
    return 2;
  }
  const bool inn = !restaurant.empty();
  Pantrovia::Host::Options options;
  if (auto error = Pantrovia::Host::ParseOptions(int(args.size()), args.data(), true, options)) {
    std::fprintf(stderr, "pantrovia-long-run: %s\n", error->c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(
        "usage: pantrovia-long-run [--restaurant 日式] [--days N] [--stall-minutes M] [--touches FILE] "
        "[driver options]\n"
        "  --restaurant 日式   play the inn from a save with it built on the map and its package not yet\n"
        "                      fetched (touches written then replay only over that save)\n"
        "  --days N            the most restaurant days to play (default 60)\n"
        "  --touches FILE      write the player's touches as driver lines (pantrovia-drive with the same\n"
        "                      --seed over a new data folder plays them again)\n"
        "  --events FILE       write every event the run gave (sounds, log, touches, faults), one JSON a "
        "line,\n"
        "                      to hold against the events of that replay\n"
        "  --stall-minutes M   give up when the day has not moved (no new stage, payment or guest served) "
        "for M minutes of game time "
        "(default 5)\n",
        stdout);
    std::fputs(Pantrovia::Host::HelpText(true).c_str(), stdout);
    return 0;
  }
  // A new save: the given folder is emptied, or a fresh one is made.
  if (options.dataDir.empty())
    options.dataDir =
        (std::filesystem::temp_directory_path() / ("pantrovia-long-run-" + std::to_string(::getpid())))
            .string();
  std::filesystem::remove_all(options.dataDir);
  Pantrovia::Host::ResolveDefaults(options, argv[0]);
  Pantrovia::Drive::Driver driver(options);
  std::string error;
  if (!driver.Start(error)) {
    std::fprintf(stderr, "pantrovia-long-run: %s\n", error.c_str());
    return 1;
  }

  TouchScript script;
  if (!touchesPath.empty() && !(script.file = std::fopen(touchesPath.c_str(), "w"))) {
    std::fprintf(stderr, "pantrovia-long-run: cannot write the touches to %s\n", touchesPath.c_str());
    return 1;
  }
  std::FILE* story = nullptr;
  if (!eventsPath.empty() && !(story = std::fopen(eventsPath.c_str(), "w"))) {
    std::fprintf(stderr, "pantrovia-long-run: cannot write the events to %s\n", eventsPath.c_str());
    return 1;
  }
  if (inn) {
    // The save is written once the title stands, as the game has read its own by then; the player is
    // then sent to the inn.
    for (int i = 0; i < 1800 && json::parse(driver.Execute("step 1"))["scene"] != "欢迎场景";) ++i;
    InnBuilt();
    driver.Execute("goal restaurant 日式");
  }
  auto began = std::chrono::steady_clock::now();
  Tally tally;
  int lastDay = -1, level = 0, lastCoins = -1, lastServed = -1, lastRestLeft = -1;
  std::string lastStage, why = "the day limit";
  int64_t frame = 0, movedAt = 0;
  bool finished = false;
  while (!driver.QuitRequested()) {
    json a = json::parse(driver.Execute("play 120"));
    frame = a["frame"];
    LookAtTables(tally);
    ReadEvents(driver, tally, script, story);
    // Looked up without the manager's own accessor, which logs an error when there is none (outside the
    // dining room) and keeps what it found: the watcher must leave the run's events as they are.
    auto* day = clay::Object::FindObjectOfType<Pantrovia::RestaurantManager>();
    std::string stage = day ? day->Stage() : a["scene"].get<std::string>();
    auto record =
        inn ? PlayerStorageData::JapaneseRestaurantData() : PlayerStorageData::WesternRestaurantData();
    int dayCount = record ? record->DayCount : 0;
    level = record ? int(record->RestaurantLevel) : 0;
    // The day moves while its stage changes, the guests pay or more guests are counted served; a long
    // service of many tables is not a stand-still.
    int coins = Coins();
    int served = record ? int(record->TempCustomerCount) : 0;
    // A rest night moves while its countdown runs down.
    auto* rest = clay::Object::FindObjectOfType<Pantrovia::Ascend::AscendStarRestManager>();
    int restLeft = rest ? rest->CurrentTime() : -1;
    if (stage != lastStage || dayCount != lastDay || coins != lastCoins || served != lastServed ||
        restLeft != lastRestLeft)
      movedAt = frame;
    lastRestLeft = restLeft;
    lastCoins = coins;
    lastServed = served;
    if (stage != lastStage || dayCount != lastDay) {
      std::printf("  %s at %.1f game minutes\n", stage.c_str(), double(frame) / 3600.0);
      std::fflush(stdout);
    }
    if (dayCount != lastDay) {
      std::printf("day %d: %d stars, %d coins, %zu of %d dishes and %zu of %d guests served, %.0f s\n",
                  dayCount, level, Coins(), tally.dishes.size(), kDishes, tally.customers.size(), kCustomers,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
      std::fflush(stdout);
    }
    lastDay = dayCount;
    lastStage = stage;
    if (level >= 5 && int(tally.dishes.size()) >= kDishes && int(tally.customers.size()) >= kCustomers) {
      finished = true;
      why = "five stars, every dish and every guest";
      break;
    }
    if (dayCount > maxDays) break;
    if (untilFrame >= 0 && frame >= untilFrame) {
      // Handed over at this frame: the driver's commands on standard input from here, as pantrovia-drive.
      if (script.file) std::fclose(script.file), script.file = nullptr;
      if (story) std::fclose(story), story = nullptr;
      std::string line;
      while (!driver.QuitRequested() && std::getline(std::cin, line))
        std::printf("%s\n", driver.Execute(line).c_str()), std::fflush(stdout);
      return 0;
    }
    if (frame - movedAt > int64_t(stallMinutes) * 60 * 60) {
      why = fmt::format("the game stood still in '{}' ({})", stage, a["scene"].get<std::string>());
      // What the child would have seen: the picture, and what a touch could reach.
      std::string picture = (std::filesystem::path(options.dataDir) / "stood-still.png").string();
      json shot = json::parse(driver.Execute("shot " + picture));
      if (shot["ok"]) std::printf("  the screen: %s\n", picture.c_str());
      // Kept first: a loop over a member of a temporary answer would read freed memory.
      json within = json::parse(driver.Execute("targets"))["targets"];
      for (auto& t : within) std::printf("  within reach: %s\n", t["path"].get<std::string>().c_str());
      break;
    }
  }
  json report = {
      {"ended", why},
      {"day", lastDay},
      {"stars", level},
      {"coins", Coins()},
      {"frames", frame},
      {"game_minutes", double(frame) / 3600.0},
      {"wall_seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()},
      {"dishes", tally.dishes},
      {"customers", tally.customers},
      {"caught", tally.caught},
      {"error_lines", tally.errors},
      {"player_complaints", tally.complaints}};
  if (script.file) {
    std::fprintf(script.file, "step %lld\n", (long long)(frame - script.at));
    std::fclose(script.file);
    report["touches"] = touchesPath;
  }
  if (story) std::fclose(story);
  std::puts(report.dump(2, ' ', false, json::error_handler_t::replace).c_str());
  bool clean = tally.caught.empty();
  return finished && clean ? 0 : 1;
}
