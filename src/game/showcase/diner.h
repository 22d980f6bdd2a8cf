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
  /// How far a seated guest's head turns towards the camera, as a share of the whole turn.
  float lookAtCamera = 0.5f;

  void Start() override;
  void Update() override;
  /// Turns the head after the animator has posed it.
  void LateUpdate() override;

  /// Whether the guest has reached its seat and sat down.
  bool Seated() const { return _seated; }

 private:
  clay::Routine Visit();
  bool _seated = false;
  bool _walking = false;
  float _turn = 0;  // degrees the head is turned now, eased towards its goal
};
BOOST_DESCRIBE_STRUCT(Diner, (clay::Component), (seat, delay, talk, lookAtCamera))

}  // namespace Pantrovia::Showcase
