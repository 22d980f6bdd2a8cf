#pragma once
// Shows a child who waits how to clean: when nobody has touched the screen for a few seconds while a
// task's tool waits, a hand takes the tool and glides with it to the nearest dirt, again and again,
// until a finger comes down. The hand is a picture of the cleaning's canvas pinned to a point of the
// world that this component moves. The choice between cleaning alone and the cleaner waits for the child
// as long as it takes; after the same few still seconds its buttons wiggle in turn, one every two seconds.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/frontend/common/world_anchor.h"

namespace Pantrovia::Clean {

class CleanManager;
class CleanStepControlBase;

class CleanIdleHint : public clay::Component {
 public:
  /// Seconds without a touch before the hand shows.
  static constexpr float kWaitSeconds = 4;
  /// One glide from the tool to the dirt, with its pauses at both ends.
  static constexpr float kGlideSeconds = 2.4f;
  /// Seconds between two wiggles of the choice's buttons.
  static constexpr float kChoiceEverySeconds = 2;

  /// The hand, pinned to `Point`.
  clay::Ref<WorldAnchor> Hand;
  /// The world point the hand stands on.
  clay::Ref<clay::Transform> Point;

  void Update() override;

  bool Showing() const;

 private:
  void Hide();
  void UpdateChoice(CleanManager& manager);

  float _idle = 0;
  float _phase = 0;
  /// The task the wait counts for, by slot and generation: a new task made where the last one stood in
  /// memory is still a new task.
  clay::Ref<CleanStepControlBase> _step;
  int _choiceTurn = 0;

 public:
  BOOST_DESCRIBE_CLASS(CleanIdleHint, (clay::Component), (Hand, Point), (), (_idle))
};

}  // namespace Pantrovia::Clean
