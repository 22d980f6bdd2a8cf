#pragma once
// The rules on food rows: what a customer pays for a served dish, and how the texts of a catalogue sheet
// become field values.
#include <string_view>

#include "game/foundation/food/food_item.h"

namespace Pantrovia {

struct FoodItemMethod {
  /// Coins for a dish served with a score of 0 to 10: a tenth of price times score, three quarters of
  /// that when served over time, rounded up; 1 coin below a score of 1.
  static int OnTakeEndSailPrice(bool IsOverTime, float Score, int sailPrice);
  /// "Free", "A" and "B" as they are; any other text is C.
  static FoodLevel OnTakeFoodLevel(std::string_view levelStr);
  /// True for "是" (yes) only.
  static bool OnTakeIsDrink(std::string_view isDrinkStr);
  static int OnTakeOriPriceSum(int FoodNum, int OriPrice) { return FoodNum * OriPrice; }
};

/// The names that drop targets carry: list items dragged in the decoration editor, onto the food menu or
/// onto a cooker's place accept an object whose name contains their target (table sets: equals it).
struct FoodCommonData {
  static constexpr const char* DecorateTargetName_All = "拖拽落点_Other";
  static constexpr const char* DecorateTargetName_Wall = "拖拽落点_Wall";
  static constexpr const char* DecorateTargetName_Decoration = "位置";
  static constexpr const char* FoodMenuTargetName = "点餐块";
  static constexpr const char* Cooker_Guo_TargetName = "锅放置区";
  static constexpr const char* Cooker_TieBanGuo_TargetName = "铁板放置区";
  static constexpr const char* Cooker_KaoXiang_TargetName = "烤箱放置区";
  static constexpr const char* Cooker_YouZha_TargetName = "油炸沙漏放置区";

  /// No cooker is bought by watching an ad.
  template <typename CookerItem>
  static bool OnJudgeIsCanBuyWithAD(const CookerItem&) {
    return false;
  }
};

}  // namespace Pantrovia
