#pragma once
// A guest of the showcase dining room: walks over the nav mesh from where it stands to the side of its
// chair, slides onto the seat, and then sits, talking now and then. Its animator follows: Speed while
// walking, Seated once down, Talk while it talks (the shared character state machine).
#include <boost/describe.hpp>

#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"

namespace Pantrovia::Showcase {

class Diner : public clay::Component {
 public:
  /// The chair's object path ("Dining/Table1/Chair"); the chair faces its table.
  std::string seat;
  /// Seconds to wait before setting off, so guests come in one after another.
  float delay = 0;
  /// Seconds of talk, then as long listening (0: a quiet guest).
  float talk = 0;

  void Start() override;
  void Update() override;

  /// Whether the guest has reached its seat and sat down.
  bool Seated() const { return _seated; }

 private:
  clay::Routine Visit();
  bool _seated = false;
  bool _walking = false;
};
BOOST_DESCRIBE_STRUCT(Diner, (clay::Component), (seat, delay, talk))

}  // namespace Pantrovia::Showcase
