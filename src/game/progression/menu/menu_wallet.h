#pragma once
// How the menu screen moves coins: a pick pays at once when the balance covers it, a release and the
// reward card give coins back. Every change is saved.
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Menu {

struct MenuWallet {
  /// Takes `price` when the balance covers it (true); otherwise the not-enough-coins voice plays.
  static bool Pay(int price);
  static void Refund(int price);
  static void Add(int coins);
  static int Balance();
};

}  // namespace Pantrovia::Menu
