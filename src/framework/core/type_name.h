#pragma once
// The name of a C++ type as the framework prints it: namespaces joined with dots, as the type registry
// writes full names ("Tovaro.Orn.ObjectPool<int>").
#include <string>
#include <typeinfo>

namespace Tovaro::Orn {

std::string CppTypeName(const std::type_info& type);

}  // namespace Tovaro::Orn
