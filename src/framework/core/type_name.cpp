/*
 * Demangles a type's name through the C++ ABI, or keeps the name as type_info gives it when that
 * fails, then writes each "::" as a dot.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tovaro::Orn {

std::string CppTypeName(const std::type_info& type) {
  int status = 0;
  // The ABI allocates this buffer with malloc, so free must release it.
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                             std::free);
  std::string_view cpp = status == 0 && raw ? raw.get() : type.name();
  std::string name;
  for (size_t i = 0; i < cpp.size(); ++i) {
    if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
      name += '.';
      ++i;
    } else {
      name += cpp[i];
    }
  }
  return name;
}

}  // namespace Tovaro::Orn
