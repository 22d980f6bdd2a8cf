#pragma once
// The product layer's types register here, into the module "kq-orn-internal".
namespace Tovaro::Product {

void RegisterProductTypes();
/// Forgets the product layer's process-wide state (its singletons, flags and channels), so that a second
/// run in one process starts as the first did.
void ResetProductState();

}  // namespace Tovaro::Product
