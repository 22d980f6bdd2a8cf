#pragma once
// The facade's one path to a target: a static method of a code module called by the module's simple
// name, the declaring type's full name and the method's name, with the parameter types that pick the
// overload and, for a generic method, its type arguments. A target that is missing or fails never
// reaches the caller: it gets the default it supplied, and a debug build logs which case it was.
//
//   Box r = Kalapi::ReflectInvoke("kq-orn", "Tovaro.Orn.GlobalModule", "IsInMainThread", {}, {}, {}, false);
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/type_info.h"

namespace Tovaro {

class Kalapi {
 public:
  Kalapi() = delete;

  static clay::Box ReflectInvoke(std::string_view asmName, std::string_view typeName,
                                 std::string_view methodName, std::span<const clay::Box> args,
                                 std::span<const clay::TypeInfo* const> parameterTypes,
                                 std::span<const clay::TypeInfo* const> genericTypes, clay::Box defaultVal);
  /// True exactly for KalapiPlatform.Android (2): the targets the facade passes on exist only there.
  static bool IsPlatform(int platform);

  /// How many searches the cache has run since the process began (each key and generic-argument count
  /// is searched once).
  static uint64_t SearchCount();

 private:
  static std::string GetArgsKey(std::span<const clay::TypeInfo* const> types);
  static bool ParametersMatches(const clay::MethodInfo& mi, std::span<const clay::TypeInfo* const> types);
  static const clay::MethodInfo* Search(std::string_view asmName, std::string_view typeName,
                                        std::string_view methodName,
                                        std::span<const clay::TypeInfo* const> parameterTypes,
                                        std::span<const clay::TypeInfo* const> genericTypes);
};

}  // namespace Tovaro
