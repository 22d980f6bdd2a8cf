#pragma once
// The decoration catalogue: one row per floor, wallpaper, table-and-chair set or ornament, with its
// points (thumbs-up on its card and its share of the decoration score) and, for an ornament, how many
// neighbouring wall slots it takes. Four catalogues per restaurant, one per kind.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/data/content_kinds.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

struct DecorateItem {
  std::string ItemName;  // the member name of its kind's enumeration value; also its template and icon
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  Pantrovia::DecorateType DecorateType = Pantrovia::DecorateType::地板;
  int32_t ItemID = 0;     // matched against a card's ID
  int32_t ItemPrice = 0;  // shown nowhere: every item is free
  int32_t ItemLevel = 0;  // decoration points and thumbs-up icons
  bool ItemIsAD = false;
  int32_t ItemSpace = 1;  // ornaments: adjacent slots taken, 1 to 3
};
BOOST_DESCRIBE_STRUCT(DecorateItem, (),
                      (ItemName, RestaurantType, DecorateType, ItemID, ItemPrice, ItemLevel, ItemIsAD,
                       ItemSpace))

struct DecorateItemScriptsObject {
  Pantrovia::DecorateType Type = Pantrovia::DecorateType::地板;
  std::vector<DecorateItem> Items;
};
BOOST_DESCRIBE_STRUCT(DecorateItemScriptsObject, (), (Type, Items))

/// Text converters for building catalogue rows from a table.
struct DecorateItemTool {
  static int OnTakeRestaurantType(const std::string& text);
  static int OnTakeType(const std::string& text);
  static bool OnTakeIsAD(const std::string& text) { return text == "是"; }
};

}  // namespace Pantrovia
