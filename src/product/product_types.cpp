#include "product/product_types.h"

#include "engine/reflect/registry.h"

namespace Tovaro::Product {

void RegisterProductTypes() { [[maybe_unused]] auto& m = clay::TypeRegistry::Module("kq-orn-internal"); }

}  // namespace Tovaro::Product
