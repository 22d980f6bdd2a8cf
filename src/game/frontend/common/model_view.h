#pragma once
// Shows what a camera of the scene sees in a picture on the canvas: the camera draws into a texture of
// its own, which the picture shows. The loading screen stands the player's chef, a skinned model, on a
// small stage of its own this way, among its flat art.
#include <boost/describe.hpp>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace Pantrovia {

class ModelView : public clay::Component {
 public:
  clay::Ref<clay::Camera> Camera;
  int width = 512;
  int height = 512;

  void Awake() override;
};

BOOST_DESCRIBE_STRUCT(ModelView, (clay::Component), (Camera, width, height))

}  // namespace Pantrovia
