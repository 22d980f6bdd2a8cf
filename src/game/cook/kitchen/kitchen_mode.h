#pragma once
// The kitchen runs in one of three modes. The kitchen controller holds the one value and every part of
// the kitchen (the stations, the order board and its slips) reads it from there instead of keeping a
// copy; a mode of its own for a new game (the cook challenge) starts at `CookManager::SetMode`.
#include <cstdint>

namespace Pantrovia::Cook {

enum class KitchenMode : int32_t {
  /// A dish cooked on its own (a try-out, a step played alone): no day's record, drawer or tutorial.
  TryOut,
  /// A restaurant day: its tutorial record, cooker drawer, fire control and waiter's reminders apply.
  RestaurantDay,
  /// The cook challenge against the AI chef: no fire control or drawer, the challenge keeps the clock.
  Challenge,
};

/// The mode of the scene's kitchen; a try-out when the scene has none.
KitchenMode CurrentKitchenMode();
/// The scene's kitchen runs a cook challenge.
inline bool IsChallengeKitchen() { return CurrentKitchenMode() == KitchenMode::Challenge; }

}  // namespace Pantrovia::Cook
