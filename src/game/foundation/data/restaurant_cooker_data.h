#pragma once
// The cookers of one restaurant as saved: the grade in use of each cooker, the starter cookers bought
// with a number of uses, the higher-grade cookers held and the names of those owned for good.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "game/foundation/data/cooker_grade_types.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Data::Restaurant {

/// A cooker held, by name ("B级锅"), with its uses left; -1 means owned for good.
struct CookerInfo {
  std::string name;
  int32_t lifeTime = 0;

  bool operator==(const CookerInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(CookerInfo, (), (name, lifeTime))

struct RestaurantCookerData {
  static constexpr int32_t kStarterUses = 3;
  static constexpr const char* kDrinkMachine = "饮料机";

  RestaurantCookerData() = default;
  /// A new restaurant: grade B in use and the four B cookers with three uses each.
  explicit RestaurantCookerData(RestaurantType);

  /// True when a drink machine is among the higher-grade cookers.
  bool HasDrinkMachine() const;
  /// Puts the four starter cookers back for the tutorial, unless every cooker is owned for good.
  void SetResetGuidState();
  /// Sets the four grades in use to A, whatever the argument.
  void SetCurrentCookerState(bool isAllUnlcok);
  /// Removes repeated names from the higher-grade and the owned-for-good lists; each name keeps its last
  /// entry and the survivors keep their order.
  void SortOutUnlockSeniorCookerList();
  /// Makes every cooker owned for good: grade A everywhere, the four A cookers and the drink machine in
  /// the owned-for-good list, and the drink machine among the higher-grade cookers for good.
  void UnlockAllForever();

  bool IsUnlockAllCooker = false;
  int32_t CurrentDrinkMachineLifeTime = 5;
  std::vector<std::string> UnLockUseForeverCookerNameList;
  std::vector<CookerInfo> UnlockSeniorCookerList;
  GuoType Guo = GuoType::A级锅;
  YouZhaShaLouType YouZhaShaLo = YouZhaShaLouType::A级油炸沙漏;
  TieBanGuoType TieBanGuo = TieBanGuoType::A级铁板锅;
  KaoXiangType KaoXiang = KaoXiangType::A级烤箱;
  std::vector<CookerInfo> UnLockCookers;
};
BOOST_DESCRIBE_STRUCT(RestaurantCookerData, (),
                      (IsUnlockAllCooker, CurrentDrinkMachineLifeTime, UnLockUseForeverCookerNameList,
                       UnlockSeniorCookerList, Guo, YouZhaShaLo, TieBanGuo, KaoXiang, UnLockCookers))

}  // namespace Pantrovia::Data::Restaurant
