#pragma once
// The restaurant's sun as the back room wants it. The dining room is seen looking one way and the back room,
// where the cleaning is done, the other: the sun that lights the dining room from behind its camera stands
// behind the back room's wall, whose shadow would cover the whole floor before it. While the restaurant's
// camera stands in the back room the sun turns to light it from the room's open side, and it turns back
// once the camera has left (the camera moves between rooms behind a black screen).
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace Pantrovia::Clean {

class BackRoomSun : public clay::Component {
 public:
  /// The back room begins at this x (world metres); the dining room and the kitchen lie well below it.
  float BackRoomFromX = 20;
  /// The sun's angles (degrees) while the camera is in the back room.
  glm::vec3 BackRoomAngles{55, 150, 0};

  void Awake() override;
  void LateUpdate() override;

  bool InBackRoom() const { return _inBackRoom; }

 private:
  glm::quat _home{1, 0, 0, 0};
  bool _inBackRoom = false;

 public:
  BOOST_DESCRIBE_CLASS(BackRoomSun, (clay::Component), (BackRoomFromX, BackRoomAngles), (), ())
};

}  // namespace Pantrovia::Clean
