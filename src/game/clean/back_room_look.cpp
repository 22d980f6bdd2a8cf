/*
 * Switches each child of its object on or off by comparing its name with the one the restaurant's
 * profile gives; waking makes the same pass for the day's restaurant.
 */
#include "game/clean/back_room_look.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/clean/clean_day.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

void BackRoomLook::Awake() { Show(CleanDay::Restaurant()); }

void BackRoomLook::Show(RestaurantType type) {
  const std::string& dressing = RestaurantProfile::Of(type).BackRoom;
  clay::Object& room = GetObject();
  bool found = false;
  for (size_t i = 0; i < room.ChildCount(); ++i) {
    bool shown = room.Child(i).Name() == dressing;
    room.Child(i).SetActive(shown);
    found = found || shown;
  }
  // Without a match the loop has hidden every child, so the room stands bare.
  if (!found)
    clay::LogError(
        "后屋装扮不存在: the back room has no dressing \"{}\" for {}; give the restaurant's profile one of "
        "its children's names",
        dressing, Utility::EnumName(type));
}

}  // namespace Pantrovia::Clean
