#pragma once
// Names the singleton bases print and give to the objects they create. A registered component is named
// by the registry; an unregistered one by its C++ type, with "::" written as ".".
#include <string>
#include <typeinfo>

#include "engine/reflect/type_info.h"

namespace Tovaro::Orn::singleton_detail {

/// The type's full name, namespace included ("Tovaro.Orn.TimerSystem").
std::string FullName(const clay::TypeInfo& registered, const std::type_info& cppType);
/// The type's name without its namespace ("TimerSystem").
std::string ShortName(const clay::TypeInfo& registered, const std::type_info& cppType);

/// The error Singleton<T>::Instance logs while no instance exists.
void LogMissing();
/// Logged when a second LegitSingletonBase instance wakes and is refused.
void LogDuplicate(const std::string& fullName);
/// Logged when a second instance is allowed to replace the first.
void LogReplacing(const std::string& fullName);

}  // namespace Tovaro::Orn::singleton_detail
