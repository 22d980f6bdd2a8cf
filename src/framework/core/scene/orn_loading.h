#pragma once
// The component of the "orn-loading" scene: shows the loading scene on top (added to the loaded scenes)
// and loads the next scene in the background, letting it replace everything once it is ready. No minimum
// display time is imposed.
#include <boost/describe.hpp>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"

namespace Tovaro::Orn {

class OrnLoading : public clay::Component {
 public:
  /// Set in the scene: add the loading scene in the first routine step rather than on waking.
  bool hasGlobalPause = false;

  void Awake() override;
  void Start() override;

 private:
  clay::Routine Run();
  static void ShowLoadingScene();
};

BOOST_DESCRIBE_STRUCT(OrnLoading, (clay::Component), (hasGlobalPause))

}  // namespace Tovaro::Orn
