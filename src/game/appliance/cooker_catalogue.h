#pragma once
// The appliance shop's catalogues: one data asset per cooker kind ("DataAssets/锅" and so on) listing its
// cookers of grades A to D with their uses and prices. A row's name is also the cooker's template name
// under "厨具/" and the name the restaurant record keeps.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/cook/cook_type.h"
#include "game/cook/kitchen/cooker_card.h"

namespace Pantrovia::Appliance {

struct CookerItemScriptsObject {
  Pantrovia::CookerType CookerType = Pantrovia::CookerType::锅;
  std::vector<Cook::CookerItem> CookerItems;
};
BOOST_DESCRIBE_STRUCT(CookerItemScriptsObject, (), (CookerType, CookerItems))

/// Parsers that make catalogue rows from text (the game itself never calls them).
struct CookerItemMethod {
  static Pantrovia::CookerType OnGetCookerType(const std::string& text);
  static Pantrovia::CookerLevel OnGetCookerLevel(const std::string& text);
  static bool OnGetIsFire(int value) { return value != 0; }
};

}  // namespace Pantrovia::Appliance
