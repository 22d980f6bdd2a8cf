#pragma once
// The product services' types (ads, back key, crash reports, server exchange, self-promotion, share,
// speech and small components), registered into the product's module.
#include "engine/reflect/registry.h"

namespace Tovaro::Product {

void RegisterServiceTypes(clay::ModuleInfo& module);
/// Forgets the services' process-wide state (tests and the driver between runs).
void ResetServiceState();

}  // namespace Tovaro::Product
