#pragma once
// The game's one door to analytics. Game code reports a numbered event (EventCollectType) with up to two
// labels; the reporter turns it into its event id and hands it to the analytics facade. Pages (screens)
// are timed as a begin and an end, which also time the module in the maker's own service and count its
// entries. Four structured records (coin use, purchase with coins, bonus, level) go to the native layer
// through the URL protocol. Debug builds echo what is sent to the on-screen debug lines.
//
// The facade and the protocol are reached through AnalyticsCalls: the product layer's Analytics and
// OpenProtocol by default, replaceable slot by slot (tests record what is sent).
#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "game/foundation/analytics/event_collect_type.h"
#include "game/foundation/analytics/event_tool_type.h"
#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

// Entered, completed, failed.
enum class LevelStatus : int32_t { 进入 = 0, 完成 = 1, 失败 = 2 };
BOOST_DESCRIBE_ENUM(LevelStatus, 进入, 完成, 失败)

// Where a bonus came from: a customer's payment, the mini-game lottery, a mini-game lost, the menu
// planner's gift, a challenge won.
enum class BonusType : int32_t {
  客人支付 = 0,
  小游戏抽奖 = 1,
  小游戏失败 = 2,
  制定菜单领取 = 3,
  比赛胜利 = 4
};
BOOST_DESCRIBE_ENUM(BonusType, 客人支付, 小游戏抽奖, 小游戏失败, 制定菜单领取, 比赛胜利)

// The protocol records, members named as the native side reads them.
struct UseData {
  std::string game_item;
  int32_t game_amount = 0;
  std::string game_coin;
  std::string game_level;
  std::string game_user_level;
};
BOOST_DESCRIBE_STRUCT(UseData, (), (game_item, game_amount, game_coin, game_level, game_user_level))

struct BaughtData {
  std::string game_item;
  int32_t game_amount = 0;
  std::string game_coin;
  std::string game_level;
  std::string game_user_level;
};
BOOST_DESCRIBE_STRUCT(BaughtData, (), (game_item, game_amount, game_coin, game_level, game_user_level))

struct BonusData {
  int32_t game_bonus_source = 0;
  int32_t game_coin = 0;
  std::string game_level;
  std::string game_user_level;
};
BOOST_DESCRIBE_STRUCT(BonusData, (), (game_bonus_source, game_coin, game_level, game_user_level))

struct LevelData {
  std::string game_level;
  std::string game_user_level;
  std::string game_status;
  std::string game_duration;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (game_level, game_user_level, game_status, game_duration))

/// What the reporter calls below it. Each slot may be replaced (the product layer, tests).
struct AnalyticsCalls {
  /// The maker's own service: one to three parts.
  std::function<void(const std::vector<std::string>& parts)> onEvent4Vantis;
  std::function<void(const std::string& name, bool toHash, const std::string& key, const std::string& value)>
      EventBegin;
  std::function<void(const std::string& name, bool toHash, const std::string& key, const std::string& value)>
      EventEnd;
  std::function<void(const std::string& page)> PageBegin;
  std::function<void(const std::string& page)> PageEnd;
  std::function<void(const std::string& id, const std::string& label)> StartEvent;
  std::function<void(const std::string& id)> EndEvent;
  /// The native protocol: the path and the record as JSON; the reply as text, or none.
  std::function<std::optional<std::string>(const std::string& path, const std::string& json)> Invoke;
  /// One line for the on-screen debug list.
  std::function<void(const std::string& line)> WinDebug;

  /// The product layer's analytics facade and native protocol.
  static AnalyticsCalls Product();
};

class CollectingManager : public HelperSingleton<CollectingManager> {
 public:
  /// Replaces what the reporter calls; slots left empty keep the product layer's.
  static void SetCalls(AnalyticsCalls calls);
  static const AnalyticsCalls& Calls();

  static void SendEvent(EventCollectType eventType);
  static void SendEvent(EventCollectType eventType, const std::string& label);
  static void SendEvent(EventCollectType eventType, const std::string& label1, const std::string& label2);
  static void SendEvent(const std::string& eventId, const std::string& eventName, const std::string& label1,
                        const std::string& label2);

  /// A page begins: its timed event and page view, then the module's time and entry count.
  static void SendEventBegin(EventCollectType eventType);
  static void SendEventEnd(EventCollectType eventType);
  static void SendBASEventStart(EventCollectType eventType, const std::string& label1);
  static void SendBASEventEnd(EventCollectType eventType);

  static void SendUseEvent(const std::string& name, int amount, RestaurantType type, RestaurantLevel level,
                           int coin);
  static void SendBoughtToolEvent(const std::string& name, int amount, RestaurantType type,
                                  RestaurantLevel level, int coin);
  static void SendBonusEvent(BonusType bonusType, int amount, RestaurantType type, RestaurantLevel level);
  static void SendLevelEvent(RestaurantType type, RestaurantLevel level,
                             LittleGame::LittleGameLevel characterLevel, LevelStatus state, float duration);

  /// The item id of an item name; the name itself when it is not a listed item.
  static std::string GetToolTypeLabel(const std::string& toolName);
  /// "X" for the Western restaurant, "R" for the Japanese one, else empty.
  static std::string GetRestaurantLabel1(RestaurantType type);
  /// "star0" to "star5".
  static std::string GetRestaurantLevelLabel1(RestaurantLevel level);
  /// The cooking-time label: "GH" for no time; else GH, P or N by time state and a 5-second bucket
  /// ("P15S"), or U outside 0 to 50 seconds.
  static std::string GetCookLabel2(int timeState, float duraTion);

  void Awake() override;

 private:
  static std::string GetLevelID(RestaurantType type, RestaurantLevel level);
  static std::string GetUserLevel(LittleGame::LittleGameLevel level);
  static std::string GetState(LevelStatus status);
  static int32_t GetBonusID(BonusType bonusType);
  /// Sends a record and shows the reply, or `noReply` and `line` when there is none.
  static void SendRecord(const std::string& path, const std::string& json, const std::string& noReply,
                         const std::string& line);
};

}  // namespace Pantrovia
