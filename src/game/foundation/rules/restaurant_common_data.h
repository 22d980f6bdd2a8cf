#pragma once
// What every game scene shares: the flags scenes hand to each other during a run (never saved), the fixed
// rule tables of the restaurant game, checks and cooker bookkeeping on the running restaurant's record,
// the building-material rule, and the standard scene changes behind the home, return and start buttons.
// Every change goes through the loading screen.
//
// The running restaurant is whatever the restaurant day's manager registers with SetRunningRestaurant
// while a restaurant scene runs; without one, the checks log that no restaurant runs and answer as for a
// restaurant without dishes or cookers.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/time/date_time.h"
#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/data/settlement_progress_type.h"
#include "game/foundation/food/food_item.h"

namespace clay {
class Transform;
}

namespace Pantrovia {

/// The running restaurant: its saved record, and how it is saved (with a star added or not).
struct RunningRestaurant {
  std::function<std::shared_ptr<Data::Restaurant::RestaurantData>()> Data;
  std::function<void(bool isAddStar)> SaveData;
};

class RestaurantCommonData {
 public:
  /// Material needed to build the Japanese restaurant on the world map.
  static constexpr int32_t TarggetJapanMatCount = 51;

  /// The next welcome scene opens straight into the chef editor (set by the map's chef button).
  static inline bool IsToCharacterChooseScene = false;
  /// True until the welcome scene has started normally once in this run.
  static inline bool isFirstEnterWelcomeScene = true;
  /// The material check of CheckData is still due in this run.
  static inline bool IsNeedCheckData = true;
  /// Set on the way back to the map; the mini-game chooser keeps its challenge panel hidden meanwhile.
  static inline bool isClickBackToSelectScene = false;
  /// The mini-game being played was started from the select screen, whose carousel the result
  /// screens' way back returns to.
  static inline bool IsLittleGameFromSelectScene = false;
  /// A developer marker for the mini-game chooser.
  static inline bool IsLittlegameTest = false;
  /// Restaurant days opened in this run; the rest break grows with them.
  static inline int WesternOpenDayCount = 1;
  static inline int JapaneseOpenDayCount = 1;
  /// The count of days opened in `type`'s restaurant this session, or null for a restaurant that keeps
  /// none.
  static int* OpenDayCount(RestaurantType type);
  /// The decoration tutorial is still due (set by the menu planner, read by the decoration editor).
  static inline bool IsFirstDecorateGuid = false;
  /// False while a decoration from the list is being placed, so those in the scene stay put.
  static inline bool _isCanDragDecorateInScene = true;
  /// The AI chef's cooking time in the current cook challenge.
  static inline int TempChalangeCookAITime = 0;

  // ---- rules; a level beyond a table takes its last column ----
  /// The settlement bar's maximum: decoration, customers served, cleaning, or (any other) medals.
  static int OnGetMaxCount(RestaurantLevel level, SettlementProgressType type);
  static int OnGetMaxCustomerNum(RestaurantLevel level);
  static int OnGetMaxDecorateNum(RestaurantLevel level);
  static int OnGetMaxClearningNum(RestaurantLevel level);
  static int OnGetMaxMedalNum(RestaurantLevel level);
  static int OnGetUnlockDeskNum(RestaurantLevel level);
  static int OnGetFoodPutNum(RestaurantLevel level);
  /// Portions per dish: customers over (cells + 1), rounded up.
  static int OnGetFoodNum(int CustomerNum, int CellNum);
  /// Coins to start a mini-game at a chef rank; 0 beyond the ranks.
  static int GetLittlegamePrice(LittleGame::LittleGameLevel level);
  /// Seconds of rest after a day: the level's base plus its step for each day opened in this run, at
  /// most 999.
  static int GetTargetRestTime(RestaurantType type, RestaurantLevel level);

  // ---- the running restaurant ----
  static void SetRunningRestaurant(RunningRestaurant restaurant);
  /// False when the unlocked dishes hold one of that name (the menu planner stores it as IsLock).
  static bool OnJudgeIsUnlock(const FoodItem& item);
  /// Whether a free dish of that name was taken in this cycle; a full cycle of five is emptied (and
  /// saved) and starts a new one.
  static bool OnJudgeIsTakeFreeFood(const std::string& name);
  /// A new medal, saved with a star added (none beyond five).
  static void AddRestaurantLevel();

  // Cooker bookkeeping by name: the starter cookers bought with uses, the grade-A cookers held with uses,
  // and the names owned for good. Unknown names answer false or -1 and change nothing.
  static bool OnJudgeIsBought(const std::string& cookerName);
  static int OnGetBoughtCookerLifeTime(const std::string& cookerName);
  /// One use less, saved; 0, or -1 for an unknown name.
  static int OnSetCookerReduceLifetime(const std::string& cookerName);
  /// Removes the bought cooker, or gives it its three uses back; not saved.
  static void OnChangeCookerState(const std::string& cookerName, bool isResetBoughtState);
  static bool OnJudgeAisTempBought(const std::string& cookerName);
  static bool OnJudgeAisBoughtForever(const std::string& cookerName);
  static int OnGetACookerLifeTime(const std::string& cookerName);
  static int OnSetACookerReduceLifetime(const std::string& cookerName);
  /// Removes the grade-A cooker; not saved.
  static void OnChangeACookerState(const std::string& cookerName);

  /// Whole seconds from oldTime to nowTime (negative when oldTime is later).
  static int GetTimeDelta(const Tovaro::DateTime& oldTime, const Tovaro::DateTime& nowTime);
  static void OnClickAD();
  /// Knows the coin types "金币消耗小" and "金币消耗" and makes nothing.
  static void InitCoinTemplate(glm::vec3 position, clay::Transform* parent, const std::string& coinType);

  /// Once a run: while the Japanese building is not built, raises the material in hand to what it still
  /// needs, so the Japanese restaurant can always be finished.
  static void CheckData();
  /// True when the device reports any internet reachability.
  static bool CheckNetwork();

  static void OnClickHomeButton();
  static void ChangeSceneToWelcomeScene();
  static void OnClickReturnButton();
  static void ChangeSceneToMaoChoice();
  /// To the mini-games' select screen, which opens on its carousel.
  static void ChangeSceneToSelectScene();
  /// A mini-game result's way back: to the select screen when the game was chosen there, else the map.
  static void ReturnFromLittleGameResult();
  static void ChangeSceneToWesternInside();
  static void ChangeSceneToJapternInside();
  static void ChangeSceneToCharacterChooseScene();

  /// The run's flags as at start (tests and the driver between runs).
  static void Reset();

  /// The running restaurant's record (an empty one, with an error, when none runs) and its save, for the
  /// screens that change its dishes.
  static std::shared_ptr<Data::Restaurant::RestaurantData> Running();
  static void SaveRunning(bool isAddStar);
};

}  // namespace Pantrovia
