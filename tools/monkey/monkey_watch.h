#pragma once
// The monkey's watch over the process: where the monkey is (seed, episode, touch), a heartbeat each frame,
// and what happens when the game hangs or crashes. A frame that does not end within the hang limit, or a
// fatal signal, prints the place, so the seed can be run again to the same touch.
#include <cstdint>

namespace Pantrovia::Robust {

struct MonkeyWatch {
  /// Starts the watchdog thread and the crash report; `hangSeconds` of wall time without a beat is a hang.
  static void Install(double hangSeconds);
  static void At(uint64_t seed, int episode, int64_t touch);
  static void Beat();
};

}  // namespace Pantrovia::Robust
