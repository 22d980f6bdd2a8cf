#include "game/clean/back_room_look.h"

#include "engine/scene/object.h"
#include "game/clean/clean_day.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

void BackRoomLook::Awake() { Show(CleanDay::Restaurant()); }

void BackRoomLook::Show(RestaurantType type) {
  const std::string restaurant = Utility::EnumName(type);
  clay::Object& room = GetObject();
  for (size_t i = 0; i < room.ChildCount(); ++i) room.Child(i).SetActive(room.Child(i).Name() == restaurant);
}

}  // namespace Pantrovia::Clean
