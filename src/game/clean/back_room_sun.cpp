/*
 * Keeps the rotation it woke with and swaps it for the back room's angles while the camera's x is
 * at or past the threshold.
 */
#include "game/clean/back_room_sun.h"

#include "engine/scene/transform.h"
#include "game/clean/clean_day.h"

namespace Pantrovia::Clean {

void BackRoomSun::Awake() { _home = GetTransform().Rotation(); }

void BackRoomSun::LateUpdate() {
  clay::Camera* camera = CleanDay::MainCamera();
  bool inside = camera && camera->GetTransform().Position().x >= BackRoomFromX;
  // Rotation is written only when the side changes.
  if (inside == _inBackRoom) return;
  _inBackRoom = inside;
  if (inside)
    GetTransform().SetEulerAngles(BackRoomAngles);
  else
    GetTransform().SetRotation(_home);
}

}  // namespace Pantrovia::Clean
