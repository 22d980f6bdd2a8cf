#pragma once
// The product layer's types register here, into the module "kq-orn-internal".
namespace Tovaro::Product {

void RegisterProductTypes();

}  // namespace Tovaro::Product
