/*
 * Works out the names the singleton bases print, taking the registry's entry first and the C++
 * type's name second, and writes their log lines.
 */
#include "framework/core/singleton/singleton_names.h"

#include "engine/base/log.h"
#include "framework/core/type_name.h"

namespace Tovaro::Orn::singleton_detail {

std::string FullName(const clay::TypeInfo& registered, const std::type_info& cppType) {
  // An entry counts only when it describes exactly this C++ type; one that belongs to another type
  // falls through to the C++ name.
  if (!registered.fullName.empty() && registered.cppType == cppType) return registered.fullName;
  return CppTypeName(cppType);
}

std::string ShortName(const clay::TypeInfo& registered, const std::type_info& cppType) {
  if (!registered.shortName.empty() && registered.cppType == cppType) return registered.shortName;
  std::string full = CppTypeName(cppType);
  // Template arguments may hold dots of their own; the short name is what precedes them.
  size_t end = full.find('<');
  // Searching back from '<' turns "A.B<C.D>" into "B<C.D>"; a plain rfind would give "D>".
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
