#pragma once
// Registration of the dining room's people and money: customers and their bubbles, the waiter, the coin
// bar, payments, flying coins, the coin rain and the day's settlement.
#include "engine/reflect/registry.h"

namespace Pantrovia {
void RegisterRestaurantFolkTypes(clay::ModuleInfo& module);
}
