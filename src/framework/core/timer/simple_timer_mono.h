#pragma once
// A component that only holds a timer for its object; it does not step it.
#include <memory>

#include "engine/scene/component.h"
#include "framework/core/timer/simple_timer.h"

namespace Tovaro::Orn {

class SimpleTimerMono : public clay::Component {
 public:
  std::shared_ptr<SimpleTimer> Core;
};

BOOST_DESCRIBE_STRUCT(SimpleTimerMono, (clay::Component), ())

}  // namespace Tovaro::Orn
