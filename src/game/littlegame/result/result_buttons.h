#pragma once
// The two buttons every result screen ends with: next game and play again. They grow in together, then
// the next-game button pulses once a second until a click; clicks wait while a reward video awaits its
// outcome.
#include <functional>

#include "engine/flow/routine.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::LittleGame {

struct ResultButtons {
  static constexpr float kGrowSeconds = 0.3f, kPulseScale = 1.1f, kPulseHalf = 0.3f, kPulseEvery = 1;

  /// Disables, shows and grows both buttons; then enables them and pulses `next` until stopped.
  static clay::Routine GrowAndPulse(clay::Ref<Pantrovia::CommonUIButtonBase> next,
                                    clay::Ref<Pantrovia::CommonUIButtonBase> again, bool soundFirst);
  /// A click's guard: false while a reward video awaits its outcome.
  static bool MayClick();
};

}  // namespace Pantrovia::LittleGame
