#include "framework/kal/kalapi.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/reflect/registry.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/kalapi/kalapi_attributes.h"

namespace Tovaro {
namespace {

/// Key text and generic-argument count to the method found, or null for a search that found none.
/// Entries are only ever added. Workers call the facade too (IsInMainThread, RunInMainThread), so lookup
/// and insertion take the lock; the call itself runs outside it.
struct MethodCache {
  std::mutex lock;
  std::map<std::pair<std::string, size_t>, const clay::MethodInfo*, std::less<>> entries;
};

MethodCache& Cache() {
  static MethodCache cache;
  return cache;
}

std::atomic<uint64_t> gSearches{0};

std::string DefaultText(const clay::Box& v) { return v.IsNull() ? std::string() : v.ToString(); }

}  // namespace

std::string Kalapi::GetArgsKey(std::span<const clay::TypeInfo* const> types) {
  if (types.empty()) return "()";
  std::string key;
  for (size_t i = 0; i < types.size(); ++i) {
    if (i) key += ',';
    const clay::TypeInfo* t = types[i];
    key += t && !t->fullName.empty() ? t->fullName : std::string("Null");
  }
  return key;
}

bool Kalapi::ParametersMatches(const clay::MethodInfo& mi, std::span<const clay::TypeInfo* const> types) {
  if (mi.params.size() != types.size()) return false;
  for (size_t i = 0; i < types.size(); ++i) {
    if (i < mi.paramIsGeneric.size() && mi.paramIsGeneric[i]) continue;
    if (!types[i] || !mi.params[i] || !types[i]->IsAssignableTo(*mi.params[i])) return false;
  }
  return true;
}

const clay::MethodInfo* Kalapi::Search(std::string_view asmName, std::string_view typeName,
                                       std::string_view methodName,
                                       std::span<const clay::TypeInfo* const> parameterTypes,
                                       std::span<const clay::TypeInfo* const> genericTypes) {
  ++gSearches;
  const clay::ModuleInfo* module = nullptr;
  for (const clay::ModuleInfo* m : clay::TypeRegistry::Modules())
    if (m->name == asmName) {
      module = m;
      break;
    }
  if (!module) return nullptr;
  const clay::TypeInfo* type = nullptr;
  for (const clay::TypeInfo* t : module->types)
    if (t->fullName == typeName) {
      type = t;
      break;
    }
  if (!type) return nullptr;
  const clay::MethodInfo* first = nullptr;
  for (const clay::MethodInfo& m : type->staticMethods) {
    if (m.name != methodName || !ParametersMatches(m, parameterTypes)) continue;
    bool arityFits =
        m.genericArity > 0 ? size_t(m.genericArity) == genericTypes.size() : genericTypes.empty();
    if (!arityFits) continue;
    bool exact = true;
    for (size_t i = 0; i < parameterTypes.size() && exact; ++i)
      exact = (i < m.paramIsGeneric.size() && m.paramIsGeneric[i]) || m.params[i] == parameterTypes[i];
    if (exact) return &m;
    if (!first) first = &m;
  }
  return first;
}

clay::Box Kalapi::ReflectInvoke(std::string_view asmName, std::string_view typeName,
                                std::string_view methodName, std::span<const clay::Box> args,
                                std::span<const clay::TypeInfo* const> parameterTypes,
                                std::span<const clay::TypeInfo* const> genericTypes, clay::Box defaultVal) {
  std::string key = fmt::format("{}|{}|{}|{}", asmName, typeName, methodName, GetArgsKey(parameterTypes));
  const bool debug = clay::Platform::IsDebugBuild();
  if (debug) clay::Log(clay::LogLevel::Info, "正在使用Kalapi调用接口：" + key);

  auto cacheKey = std::make_pair(std::move(key), genericTypes.size());
  const clay::MethodInfo* method = nullptr;
  {
    // The search runs under the lock too, so that a key is searched once however many workers ask for
    // it at the same time; the call below runs outside it.
    std::lock_guard guard(Cache().lock);
    auto it = Cache().entries.find(cacheKey);
    if (it == Cache().entries.end())
      it = Cache()
               .entries
               .emplace(std::move(cacheKey),
                        Search(asmName, typeName, methodName, parameterTypes, genericTypes))
               .first;
    method = it->second;
  }

  if (!method) {
    if (debug) clay::Log(clay::LogLevel::Info, "终端接口不存在，返回默认值:" + DefaultText(defaultVal));
    return defaultVal;
  }
  clay::Box result;
  try {
    result = method->invoke(genericTypes, args);
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("{}.{}: {}", typeName, methodName, e.what()));
    if (debug) clay::Log(clay::LogLevel::Info, "终端接口调用出现异常，返回默认值:" + DefaultText(defaultVal));
    return defaultVal;
  }
  if (debug) {
    // The target has run: a result the JSON writer cannot write is logged, and still returned.
    try {
      clay::Log(clay::LogLevel::Info, "接口调用成功,返回值:" + Orn::KQJson::Serialize(result));
    } catch (const std::exception& e) {
      clay::Log(clay::LogLevel::Exception, fmt::format("{}.{}: the result could not be written as JSON: {}",
                                                       typeName, methodName, e.what()));
    }
  }
  return result;
}

bool Kalapi::IsPlatform(int platform) { return platform == int(Orn::Kalapi::KalapiPlatform::Android); }

uint64_t Kalapi::SearchCount() { return gSearches.load(); }

}  // namespace Tovaro
