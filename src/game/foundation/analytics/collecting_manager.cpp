/*
 * Turns game events into analytics calls, all of which pass through one shared table of
 * replaceable functions. Plain events go out as an id with up to two labels, pages as paired begin
 * and end calls with a timer, and use, purchase, bonus and level records as JSON sent to a path.
 * The label helpers at the end turn enums and numbers into the short codes those messages carry.
 * Debug output goes through the same table, so a replacement table can capture it as well.
 */
#include "game/foundation/analytics/collecting_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/reflect/box.h"
#include "framework/core/json/kq_json.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "product/analytics/analytics.h"
#include "product/native/open_protocol.h"
#include "ui/logcat/log_cat.h"

namespace Pantrovia {
namespace {

using Tovaro::Orn::KQJson;

// One table for the whole process, built from the product functions on first use. SetCalls assigns
// into it in place, so a reference from Calls sees the replacement too.
AnalyticsCalls& Slots() {
  static AnalyticsCalls calls = AnalyticsCalls::Product();
  return calls;
}

bool Debug() { return clay::Platform::IsDebugBuild(); }

// The enum's description is the id that gets reported, so editing a description changes the
// analytics data and not just a text.
std::string Id(EventCollectType type) { return Utility::GetEnumDescription(type); }
// Used in debug lines, but also sent as the page label by SendEventBegin, so renaming a page's
// enumerator changes what is reported.
std::string MemberName(EventCollectType type) { return Utility::EnumName(type); }

/// The player's chef rank in the mini-games, as the coin and bonus records name it.
std::string RankName() {
  // Read at the moment of sending, so a record carries the rank of that moment. The game data is
  // dereferenced without a test and must exist before a record is sent.
  return Utility::EnumName(Data::StorageData::PlayerStorageData::LittleGameData()->TempCharacterLevel);
}

}  // namespace

AnalyticsCalls AnalyticsCalls::Product() {
  using Tovaro::Product::Analytics;
  AnalyticsCalls c;
  // Maps the list onto the one, two or three argument form. An empty list sends nothing, and parts
  // after the third are dropped.
  c.onEvent4Vantis = [](const std::vector<std::string>& parts) {
    if (parts.size() == 1) Analytics::onEvent4Vantis(parts[0]);
    if (parts.size() == 2) Analytics::onEvent4Vantis(parts[0], parts[1]);
    if (parts.size() >= 3) Analytics::onEvent4Vantis(parts[0], parts[1], parts[2]);
  };
  c.EventBegin = [](const std::string& name, bool toHash, const std::string& key, const std::string& value) {
    Analytics::EventBegin(name, toHash, key, value);
  };
  c.EventEnd = [](const std::string& name, bool toHash, const std::string& key, const std::string& value) {
    Analytics::EventEnd(name, toHash, key, value);
  };
  c.PageBegin = [](const std::string& page) { Analytics::PageBegin(page); };
  c.PageEnd = [](const std::string& page) { Analytics::PageEnd(page); };
  c.StartEvent = [](const std::string& id, const std::string& label) { Analytics::StartEvent(id, label); };
  c.EndEvent = [](const std::string& id) { Analytics::EndEvent(id); };
  // Gives nullopt when the JSON does not parse, when the call reports failure or when it leaves no
  // data. The tests run in that order because data is only filled by the call.
  c.Invoke = [](const std::string& path, const std::string& json) -> std::optional<std::string> {
    Tovaro::Orn::KQJsonPtr data;
    auto record = KQJson::Deserialize(json);
    if (!record || !Tovaro::Product::OpenProtocol::Invoke(path, *record, &data) || !data) return std::nullopt;
    return KQJson::Serialize(data);
  };
  // The debug list shows on screen only in debug builds; release builds drop the line.
  c.WinDebug = [](const std::string& line) {
    if (Debug()) HelperSingleton<Tovaro::Orn::WindowDebug>::Instance()->WinDebug(line);
  };
  return c;
}

// Accepts a partly filled table: a caller may set Invoke alone and the other slots take the
// product functions. The gaps are filled from a fresh product table, not from the one in use, so
// overrides from an earlier call do not carry over and an empty table restores the defaults.
void CollectingManager::SetCalls(AnalyticsCalls calls) {
  AnalyticsCalls console = AnalyticsCalls::Product();
  auto keep = [](auto& slot, auto& fallback) {
    if (!slot) slot = std::move(fallback);
  };
  keep(calls.onEvent4Vantis, console.onEvent4Vantis);
  keep(calls.EventBegin, console.EventBegin);
  keep(calls.EventEnd, console.EventEnd);
  keep(calls.PageBegin, console.PageBegin);
  keep(calls.PageEnd, console.PageEnd);
  keep(calls.StartEvent, console.StartEvent);
  keep(calls.EndEvent, console.EndEvent);
  keep(calls.Invoke, console.Invoke);
  keep(calls.WinDebug, console.WinDebug);
  Slots() = std::move(calls);
}

const AnalyticsCalls& CollectingManager::Calls() { return Slots(); }

void CollectingManager::Awake() {
  HelperSingleton<CollectingManager>::Awake();
  clay::Object::DontDestroyOnLoad(&GetObject());
}

// ---- plain events ----

void CollectingManager::SendEvent(EventCollectType eventType) {
  SendEvent(Id(eventType), MemberName(eventType), "", "");
}

void CollectingManager::SendEvent(EventCollectType eventType, const std::string& label) {
  SendEvent(Id(eventType), MemberName(eventType), label, "");
}

void CollectingManager::SendEvent(EventCollectType eventType, const std::string& label1,
                                  const std::string& label2) {
  SendEvent(Id(eventType), MemberName(eventType), label1, label2);
}

// The second label counts only when the first is set: labels "" and "b" send the id alone, "a" and
// "" send id and "a". The debug output still shows both as given.
void CollectingManager::SendEvent(const std::string& eventId, const std::string& eventName,
                                  const std::string& label1, const std::string& label2) {
  // Empty labels are left out, so an event never carries blank parts.
  if (label1.empty())
    Calls().onEvent4Vantis({eventId});
  else if (label2.empty())
    Calls().onEvent4Vantis({eventId, label1});
  else
    Calls().onEvent4Vantis({eventId, label1, label2});
  if (Debug()) {
    Calls().WinDebug(fmt::format("{} {} {} {}", eventName, eventId, label1, label2));
    clay::LogInfo("{}  {}  {}", eventId, label1, label2);
  }
}

// ---- pages ----

void CollectingManager::SendEventBegin(EventCollectType eventType) {
  std::string id = Id(eventType);
  // The key and value are the literal text "null", not empty strings.
  Calls().EventBegin(id, false, "null", "null");
  Calls().PageBegin(id);
  if (Debug()) {
    Calls().WinDebug("场景进入：" + id);
    clay::LogInfo("场景进入：{}", MemberName(eventType));
  }
  // Every page shares this one timer id, so the page's name travels as the label. SendEventEnd
  // later stops the timer by the id alone.
  SendBASEventStart(EventCollectType::私有统计_模块时长, MemberName(eventType));
}

void CollectingManager::SendBASEventStart(EventCollectType eventType, const std::string& label1) {
  std::string id = Id(eventType);
  Calls().StartEvent(id, label1);
  if (Debug()) {
    Calls().WinDebug("私有统计_模块时长 场景开始计时：" + id + "  " + label1);
    clay::LogInfo("私有统计_模块时长 场景开始计时：{}", MemberName(eventType));
  }
  // Counts the entry under its own fixed id, whatever event type was passed in. It calls the table
  // directly and not SendEvent, so two parts go out even if the label is empty.
  Calls().onEvent4Vantis({Id(EventCollectType::私有统计_模块进入数), label1});
  if (Debug()) {
    Calls().WinDebug("私有统计_模块进入数：" + id + "  " + label1);
    clay::LogInfo("私有统计_模块进入数：{}", MemberName(eventType));
  }
}

void CollectingManager::SendEventEnd(EventCollectType eventType) {
  std::string id = Id(eventType);
  Calls().EventEnd(id, false, "null", "null");
  Calls().PageEnd(id);
  if (Debug()) {
    Calls().WinDebug("场景结束：" + id);
    clay::LogInfo("场景结束：{}", MemberName(eventType));
  }
  // Ends the timer begun by SendEventBegin; both must name the same event type, or the timer would
  // be started under one id and ended under another.
  SendBASEventEnd(EventCollectType::私有统计_模块时长);
}

void CollectingManager::SendBASEventEnd(EventCollectType eventType) {
  std::string id = Id(eventType);
  Calls().EndEvent(id);
  if (Debug()) {
    Calls().WinDebug("私有统计_模块时长 场景结束计时：" + id);
    clay::LogInfo("私有统计_模块时长 场景结束计时：{}", MemberName(eventType));
  }
}

// ---- records ----

void CollectingManager::SendRecord(const std::string& path, const std::string& json,
                                   const std::string& noReply, const std::string& line) {
  // A reply is logged at error level and ends the method, so the readable line for the record
  // appears only when there is no reply. WinDebug is called here without a Debug test, because the
  // product version does that test itself; a replacement gets these lines in release builds too.
  if (std::optional<std::string> reply = Calls().Invoke(path, json)) {
    clay::LogError("{}", *reply);
    Calls().WinDebug(*reply);
    return;
  }
  Calls().WinDebug(noReply);
  Calls().WinDebug(line);
}

void CollectingManager::SendUseEvent(const std::string& name, int amount, RestaurantType type,
                                     RestaurantLevel level, int coin) {
  // Values are matched to fields by position, so their order must follow the struct. The coin
  // count is sent as text while the amount stays a number.
  UseData record{GetToolTypeLabel(name), amount, std::to_string(coin), GetLevelID(type, level), RankName()};
  SendRecord("analysis/uGameUse", KQJson::Serialize(record), "analysis/uGameUse！无法打印！！！",
             fmt::format("发送消耗采集数据 game_item: {}  game_amount: {}  game_coin: {}  game_level: {}  "
                         "game_user_level: {}",
                         record.game_item, record.game_amount, record.game_coin, record.game_level,
                         record.game_user_level));
}

void CollectingManager::SendBoughtToolEvent(const std::string& name, int amount, RestaurantType type,
                                            RestaurantLevel level, int coin) {
  BaughtData record{GetToolTypeLabel(name), amount, std::to_string(coin), GetLevelID(type, level),
                    RankName()};
  SendRecord(
      "analysis/uGameBuy", KQJson::Serialize(record), "analysis/uGameBuy返回为空！无法打印！！！",
      fmt::format(
          "购买道具采集  game_item:{}  game_amount+{}  game_coin:{}  game_level:{}  game_user_level:{}",
          record.game_item, record.game_amount, record.game_coin, record.game_level, record.game_user_level));
}

void CollectingManager::SendBonusEvent(BonusType bonusType, int amount, RestaurantType type,
                                       RestaurantLevel level) {
  // Here the amount is a coin count and fills game_coin as a number, unlike the text used in the
  // use and purchase records.
  BonusData record{GetBonusID(bonusType), amount, GetLevelID(type, level), RankName()};
  SendRecord("analysis/uGameBonus", KQJson::Serialize(record), "analysis/uGameBonus返回为空！无法打印！！！",
             fmt::format(
                 "额外奖励数据采集 game_bonus_source: {}  game_coin: {}  game_level: {}  game_user_level: {}",
                 record.game_bonus_source, record.game_coin, record.game_level, record.game_user_level));
}

void CollectingManager::SendLevelEvent(RestaurantType type, RestaurantLevel level,
                                       LittleGame::LittleGameLevel characterLevel, LevelStatus state,
                                       float duration) {
  // The rank comes from the caller as a number from "1" to "10", not from RankName as in the other
  // records. The duration is sent as text.
  LevelData record{GetLevelID(type, level), GetUserLevel(characterLevel), GetState(state),
                   clay::FormatFloat(duration)};
  SendRecord(
      "analysis/uGameLevel", KQJson::Serialize(record), "analysis/uGameLevel返回为空！无法打印！！！",
      fmt::format("关卡采集 game_level:{}  game_user_level:{}  game_status{}  game_duration{}",
                  record.game_level, record.game_user_level, record.game_status, record.game_duration));
}

// ---- labels ----

std::string CollectingManager::GetToolTypeLabel(const std::string& toolName) {
  std::string id;
  // Compares the name with each enumerator of EventToolType and takes the description of the
  // match. The walk cannot stop early, so the test for an empty id keeps the first result.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<EventToolType>>([&](auto d) {
    if (id.empty() && toolName == d.name) id = Utility::GetEnumDescription(d.value);
  });
  // An unlisted item keeps its own name, so the record still says what was bought.
  return id.empty() ? toolName : id;
}

std::string CollectingManager::GetRestaurantLabel1(RestaurantType type) {
  // These letters are separate from the stageA and stageB codes in GetLevelID; a new restaurant
  // type needs an entry in both, or it yields an empty string.
  switch (type) {
    case RestaurantType::西式:
      return "X";
    case RestaurantType::日式:
      return "R";
    default:
      return "";
  }
}

std::string CollectingManager::GetRestaurantLevelLabel1(RestaurantLevel level) {
  int stars = int(level);
  // Levels 0 to 5 become "star0" to "star5"; a value outside that range gives an empty string.
  return stars >= 0 && stars <= 5 ? "star" + std::to_string(stars) : "";
}

std::string CollectingManager::GetCookLabel2(int timeState, float duraTion) {
  // A duration of exactly zero gives "GH" whatever the state, with no time part.
  if (duraTion == 0) return "GH";
  std::string prefix = timeState == 0 ? "GH" : timeState == 1 ? "P" : "N";
  // Written as a negation so that negative values, values above 50 and NaN all end in "U", for
  // example "PU" for state 1 and 60 seconds.
  if (!(duraTion > 0 && duraTion <= 50)) return prefix + "U";
  // Rounds up to the next multiple of 5: 12.3 / 5 is 2.46, which becomes 3 and then 15, so state 1
  // gives "P15S". Exact multiples stay put, so 5 gives "5S" and 50 gives "50S".
  int bucket = int(std::ceil(duraTion / 5.0f)) * 5;
  return prefix + std::to_string(bucket) + "S";
}

std::string CollectingManager::GetLevelID(RestaurantType type, RestaurantLevel level) {
  int stars = int(level);
  // The level is checked before the type, so a bad level gives an empty id for either restaurant.
  // A valid pair such as the Western type with level 3 gives "stageA-3".
  if (stars < 0 || stars > 5) return "";
  if (type == RestaurantType::西式) return "stageA-" + std::to_string(stars);
  if (type == RestaurantType::日式) return "stageB-" + std::to_string(stars);
  return "";
}

std::string CollectingManager::GetUserLevel(LittleGame::LittleGameLevel level) {
  int rank = int(level);
  // Shifts the zero-based rank to start at one: 0 becomes "1" and 9 becomes "10". Anything else
  // gives an empty string.
  return rank >= 0 && rank <= 9 ? std::to_string(rank + 1) : "";
}

std::string CollectingManager::GetState(LevelStatus status) {
  switch (status) {
    case LevelStatus::进入:
      return "0";
    case LevelStatus::完成:
      return "1";
    case LevelStatus::失败:
      return "-1";
  }
  // Reached only by a value that is none of the three states.
  return "";
}

int32_t CollectingManager::GetBonusID(BonusType bonusType) {
  int value = int(bonusType);
  // Bonus values 0 to 4 become ids 2 to 6. Other values give 0, which no valid bonus can produce.
  return value >= 0 && value <= 4 ? value + 2 : 0;
}

}  // namespace Pantrovia
