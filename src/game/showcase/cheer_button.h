#pragma once
// The showcase's button: a tap makes the named guests cheer (the shared state machine's Cheer trigger,
// standing or seated) and bursts confetti.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace clay {
struct ModuleInfo;
}

namespace Pantrovia::Showcase {

class CheerButton : public clay::Component {
 public:
  /// Object paths of the characters that cheer.
  std::vector<std::string> cheerers;
  /// Object path of a particle system that bursts with each tap (may be empty).
  std::string confetti;

  void Start() override;
  void OnDestroy() override;
  /// What a tap does (the button's click calls it).
  void Cheer();

 private:
  clay::ListenerId _listener = 0;
};
BOOST_DESCRIBE_STRUCT(CheerButton, (clay::Component), (cheerers, confetti))

/// Registers the showcase's components (module "app-main").
void RegisterShowcaseTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::Showcase
