#pragma once
// A row of a restaurant's food catalogue. The same record is copied into the saved dish lists, so its
// field names are also the saved JSON member names.
#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace clay {
struct Sprite;
}

namespace Pantrovia {

// A dish's grade; FREE dishes are unlocked from the start.
enum class FoodLevel : int32_t { A = 0, B = 1, C = 2, FREE = 3 };
BOOST_DESCRIBE_ENUM(FoodLevel, A, B, C, FREE)

struct FoodItem {
  std::string ItemName;       // also names its sprite "菜品/" + ItemName
  std::string ItemID;         // the catalogue's identifier
  std::string MainCookType;   // name of the main cooking method
  std::string ContainerType;  // plate or bowl, by name
  FoodLevel ItemLevel = FoodLevel::A;
  int32_t ItemHnadNum = 0;   // hand marks on the menu card
  int32_t ItemOriPrice = 0;  // coins to put it on the day's menu; 0 hides the price
  bool IsDrink = false;
  int32_t ItemLockPrice = 0;  // coins to unlock it
  int32_t ItemSailPrice = 0;  // sale price, the base of what a customer pays
  bool IsLock = false;
  int32_t ItemNum = 0;  // portions, set by the menu planner

  /// The dish's picture "菜品/" + ItemName, loaded anew on each call.
  std::shared_ptr<const clay::Sprite> ItemSprite() const;

  bool operator==(const FoodItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(FoodItem, (),
                      (ItemName, ItemID, MainCookType, ContainerType, ItemLevel, ItemHnadNum, ItemOriPrice,
                       IsDrink, ItemLockPrice, ItemSailPrice, IsLock, ItemNum))

/// One restaurant's catalogue, in catalogue order: the menu planner splits it in this order into the
/// dishes unlocked from the start and the locked ones.
struct FoodItemScriptsObject {
  std::vector<FoodItem> Items;
};
BOOST_DESCRIBE_STRUCT(FoodItemScriptsObject, (), (Items))

}  // namespace Pantrovia
