#pragma once
// The star row of the first day after a star-up: the stars not yet owned are greyed, then the star just
// earned lights up with its effect and a short pop, and the row reports the end of its show.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "game/foundation/data/restaurant_type.h"

namespace clay::render {
class Material;
}

namespace Pantrovia {

class AscendStarProgressControl : public clay::Component {
 public:
  static constexpr float kLightDelay = 0.3f;

  clay::Ref<clay::Object> Gameobj;
  clay::Ref<clay::Transform> Trans;
  std::vector<clay::Ref<clay::Image>> StarImages;
  std::shared_ptr<clay::render::Material> Gray;
  clay::Ref<clay::Object> StarEffect;

  /// Shows the new level (1 or more) and runs `showEndCallback` at the end of the show.
  void SetProgress(RestaurantLevel level, std::function<void()> showEndCallback);

  BOOST_DESCRIBE_CLASS(AscendStarProgressControl, (clay::Component),
                       (Gameobj, Trans, StarImages, Gray, StarEffect), (), ())
};

}  // namespace Pantrovia
