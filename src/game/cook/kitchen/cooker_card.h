#pragma once
// A card of the restaurant's cooker drawer: the cooker it stands for and that cooker's uses, kept in the
// restaurant's saved cooker record. A station that holds a card's cooker spends the card's uses; the
// drawer (or the kitchen, when it installs the day's cookers on its own) deals the cards.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cook/cook_type.h"
#include "game/foundation/data/cooker_level.h"
#include "game/foundation/data/restaurant_cooker_data.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Data::Restaurant {
class RestaurantData;
}

namespace Pantrovia::Cook {

/// A cooker as a card shows it: its name (the cooker template's), grade and the uses it comes with
/// (-1: no limit); the shop's catalogue rows also give its kind, fire flag and price.
struct CookerItem {
  std::string ItemName;
  Pantrovia::CookerLevel ItemLevel = Pantrovia::CookerLevel::A;
  int32_t ItemLifeTime = -1;
  Pantrovia::CookerType ItemType = Pantrovia::CookerType::锅;
  bool ItemIsFire = false;
  int32_t ItemPrice = 0;
};
BOOST_DESCRIBE_STRUCT(CookerItem, (), (ItemName, ItemLevel, ItemLifeTime, ItemType, ItemIsFire, ItemPrice))

class CookerScrollItemBase : public clay::Component {
 public:
  CookerItem CurrentCookerItem;
  /// The restaurant whose record holds the uses.
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  /// The card's cooker was bought by dragging it onto a station.
  bool IsDragBought = false;

  virtual ~CookerScrollItemBase() = default;
  /// Uses left: the record's count for a cooker bought by uses, -1 for one owned for good or a grade-A
  /// cooker the record does not count.
  virtual int32_t GetCurrentLifeTime() const;
  /// Spends one use in the record (saved at once) and returns the uses left; -1 when unlimited.
  virtual int32_t OnSetUseOnce();
  /// Told that another cooker replaced this card's on its station.
  virtual void OnPutReplace() {}
  /// Told that its cooker's uses ran out: the record forgets it.
  virtual void OnSetUesdOut();

  /// The cards of the record's cookers in use, one per cooker kind in `CookerType` order (pot, iron
  /// plate, deep fryer, oven), made under `parent`; an empty entry for a kind with none.
  static std::vector<CookerScrollItemBase*> FromRecord(clay::Object& parent, Pantrovia::RestaurantType type);
  /// The saved record of a restaurant, and storing it back (the whole save is written).
  static std::shared_ptr<Data::Restaurant::RestaurantData> Record(Pantrovia::RestaurantType type);
  static void Store(Pantrovia::RestaurantType type, std::shared_ptr<Data::Restaurant::RestaurantData> record);
  /// The grade a cooker name starts with ("B级锅" is B); A when it names none.
  static Pantrovia::CookerLevel LevelOf(const std::string& cookerName);

 public:
  BOOST_DESCRIBE_CLASS(CookerScrollItemBase, (clay::Component),
                       (CurrentCookerItem, RestaurantType, IsDragBought), (), ())
};

}  // namespace Pantrovia::Cook
