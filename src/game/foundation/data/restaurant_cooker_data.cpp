/*
 * Sets up and changes the cooker record of one restaurant. A new restaurant and a tutorial reset
 * both start from the same four B cookers, while the full unlock raises the grades in use to A and
 * appends to the two lists of held cookers. Cookers are matched by name, so lists that have been
 * appended to are cleaned of repeats afterwards.
 */
#include "game/foundation/data/restaurant_cooker_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <set>

namespace Pantrovia::Data::Restaurant {
namespace {

template <typename E>
std::string NameOf(E value) {
  // A value that matches no described member gives an empty name.
  return boost::describe::enum_to_string(value, "");
}

/// The starter cookers in the order a new restaurant lists them.
std::vector<CookerInfo> StarterCookers() {
  using S = RestaurantCookerData;
  return {{NameOf(GuoType::B级锅), S::kStarterUses},
          {NameOf(YouZhaShaLouType::B级油炸沙漏), S::kStarterUses},
          {NameOf(TieBanGuoType::B级铁板锅), S::kStarterUses},
          {NameOf(KaoXiangType::B级烤箱), S::kStarterUses}};
}

/// Keeps the last entry of every key, in order.
template <typename T, typename Key>
void KeepLastOfEach(std::vector<T>& list, Key key) {
  std::set<std::string> seen;
  // Walking from the back makes the last entry of a key the first one seen; earlier ones fail the
  // insert and go. An erase only shifts entries already visited, so the index stays right. For
  // example, A, B, A becomes B, A.
  for (size_t i = list.size(); i-- > 0;)
    if (!seen.insert(key(list[i])).second) list.erase(list.begin() + std::ptrdiff_t(i));
}

}  // namespace

RestaurantCookerData::RestaurantCookerData(RestaurantType)
    : Guo(GuoType::B级锅),
      YouZhaShaLo(YouZhaShaLouType::B级油炸沙漏),
      TieBanGuo(TieBanGuoType::B级铁板锅),
      KaoXiang(KaoXiangType::B级烤箱),
      UnLockCookers(StarterCookers()) {}

bool RestaurantCookerData::HasDrinkMachine() const {
  return std::any_of(UnlockSeniorCookerList.begin(), UnlockSeniorCookerList.end(),
                     [](const CookerInfo& c) { return c.name.find(kDrinkMachine) != std::string::npos; });
}

void RestaurantCookerData::SetResetGuidState() {
  // Without this guard a tutorial reset would put grade B back over cookers owned for good.
  if (IsUnlockAllCooker) return;
  Guo = GuoType::B级锅;
  YouZhaShaLo = YouZhaShaLouType::B级油炸沙漏;
  TieBanGuo = TieBanGuoType::B级铁板锅;
  KaoXiang = KaoXiangType::B级烤箱;
  UnLockCookers = StarterCookers();
}

void RestaurantCookerData::SetCurrentCookerState(bool) {
  Guo = GuoType::A级锅;
  YouZhaShaLo = YouZhaShaLouType::A级油炸沙漏;
  TieBanGuo = TieBanGuoType::A级铁板锅;
  KaoXiang = KaoXiangType::A级烤箱;
}

void RestaurantCookerData::SortOutUnlockSeniorCookerList() {
  KeepLastOfEach(UnlockSeniorCookerList, [](const CookerInfo& c) { return c.name; });
  KeepLastOfEach(UnLockUseForeverCookerNameList, [](const std::string& n) { return n; });
}

void RestaurantCookerData::UnlockAllForever() {
  IsUnlockAllCooker = true;
  SetCurrentCookerState(true);
  for (std::string name :
       {NameOf(GuoType::A级锅), NameOf(YouZhaShaLouType::A级油炸沙漏), NameOf(TieBanGuoType::A级铁板锅),
        NameOf(KaoXiangType::A级烤箱), std::string(kDrinkMachine)})
    UnLockUseForeverCookerNameList.push_back(std::move(name));
  // Appended behind older entries, so the clean-up below keeps this -1 and drops a drink machine
  // held with counted uses.
  UnlockSeniorCookerList.push_back({kDrinkMachine, -1});
  SortOutUnlockSeniorCookerList();
}

}  // namespace Pantrovia::Data::Restaurant
