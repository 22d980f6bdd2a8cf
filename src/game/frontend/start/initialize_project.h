#pragma once
// Build scene 1, which the start-up activates after the splash: it removes the native splash view and
// sends a player who has never confirmed a chef to the welcome scene, everyone else to the world map.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"

namespace Pantrovia {

class InitializeProject : public clay::Component {
 public:
  void Start() override;
  /// Where it sends the player: the welcome scene or the world map.
  static std::string FirstScene();
};

BOOST_DESCRIBE_STRUCT(InitializeProject, (clay::Component), ())

}  // namespace Pantrovia
