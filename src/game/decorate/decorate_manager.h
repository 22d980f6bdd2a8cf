#pragma once
// The decoration editor's controller, as far as the restaurant day needs it: built once at set-up, it
// dresses the room from the saved decoration record (floor, wallpaper and the table-and-chair sets laid
// out at the open seats, one more table per star up to six), hands the current tables to the service floor
// and shows or hides one set for the star-up reveal. The editing panel builds on it.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/decoration_types.h"
#include "game/foundation/data/restaurant_decorate_data.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

class DecorateDeskControl;
class DecoratePosControl;

class DecorateManager : public Singleton<DecorateManager> {
 public:
  Data::Restaurant::RestaurantDecorateData* CurrentDecorateData = nullptr;

  void InitData();
  void OnStartDecorate();
  void SetTopLevelComplete();
  void ShowDeskByIndex(int index);
  void HideDeskByIndex(int index);
  void SetFloorData(FloorType floor);
  void SetWallData(WallType wall);
  void SetSitData(ChairType chair, bool isPutNew);
  /// Leaves the editor at once and goes back to the food menu.
  void SkipDecorateCallback();

  std::vector<DecorateDeskControl*> CurrentDesks() const;
  bool IsInit() const { return _isInit; }

 protected:
  RestaurantType _currentRestaurantType = RestaurantType::西式;
  clay::Ref<DecoratePosControl> _decoratePosCtl;
  std::vector<clay::Ref<clay::Object>> _currentSitLists;
  std::vector<clay::Ref<DecorateDeskControl>> _currentDeskControlLists;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(DecorateManager, (Singleton<DecorateManager>), (), (), ())
};

}  // namespace Pantrovia
