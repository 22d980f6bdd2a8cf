#include "framework/core/singleton/singleton_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/log.h"

namespace Tovaro::Orn::singleton_detail {
namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                             std::free);
  std::string_view cpp = status == 0 && raw ? raw.get() : type.name();
  // The registry writes namespaces with dots; an unregistered type reads the same way.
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

}  // namespace

std::string FullName(const clay::TypeInfo& registered, const std::type_info& cppType) {
  if (!registered.fullName.empty() && registered.cppType == cppType) return registered.fullName;
  return Demangled(cppType);
}

std::string ShortName(const clay::TypeInfo& registered, const std::type_info& cppType) {
  if (!registered.shortName.empty() && registered.cppType == cppType) return registered.shortName;
  std::string full = Demangled(cppType);
  // Template arguments may hold dots of their own; the short name is what precedes them.
  size_t end = full.find('<');
  size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

void LogMissing() { clay::LogError("找不到那个单例啊啊啊！"); }

void LogDuplicate(const std::string& fullName) {
  clay::LogError("There's already an instance of Singleton \"{}\" present!", fullName);
}

void LogReplacing(const std::string& fullName) {
  clay::LogInfo("A new instance is replacing the old one: {}", fullName);
}

}  // namespace Tovaro::Orn::singleton_detail
