/*
 * Stores the host's declared settings in one static state, each access holding its mutex. Each
 * setting is locked separately, so two reads in a row may straddle a change made by another
 * thread.
 */
#include "engine/base/platform.h"

#include <mutex>

namespace clay {
namespace {

struct PlatformState {
  std::mutex mutex;
  RuntimePlatform current = RuntimePlatform::Android;
  bool debug = false;
  std::string identifier;
  SystemLanguage language = SystemLanguage::English;
};

PlatformState& S() {
  static PlatformState state;
  return state;
}

}  // namespace

RuntimePlatform Platform::Current() {
  std::lock_guard lock(S().mutex);
  return S().current;
}
void Platform::SetCurrent(RuntimePlatform platform) {
  std::lock_guard lock(S().mutex);
  S().current = platform;
}
bool Platform::IsDebugBuild() {
  std::lock_guard lock(S().mutex);
  return S().debug;
}
void Platform::SetDebugBuild(bool debug) {
  std::lock_guard lock(S().mutex);
  S().debug = debug;
}
// Returns a copy made under the lock, so a later SetIdentifier cannot change the text a caller
// holds.
std::string Platform::Identifier() {
  std::lock_guard lock(S().mutex);
  return S().identifier;
}
void Platform::SetIdentifier(std::string identifier) {
  std::lock_guard lock(S().mutex);
  S().identifier = std::move(identifier);
}
SystemLanguage Platform::Language() {
  std::lock_guard lock(S().mutex);
  return S().language;
}
void Platform::SetLanguage(SystemLanguage language) {
  std::lock_guard lock(S().mutex);
  S().language = language;
}

// Walks the described enumerators, so a language missing from BOOST_DESCRIBE_ENUM, or a value
// outside the enum, comes back as "Unknown". The view points at a static name and needs no lock.
std::string_view Platform::LanguageName(SystemLanguage language) {
  std::string_view name = "Unknown";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<SystemLanguage>>([&](auto d) {
    if (d.value == language) name = d.name;
  });
  return name;
}

// Fields are reset one by one because the mutex makes the state unassignable; keep these values
// equal to PlatformState's initialisers.
void Platform::Reset() {
  std::lock_guard lock(S().mutex);
  S().current = RuntimePlatform::Android;
  S().debug = false;
  S().identifier.clear();
  S().language = SystemLanguage::English;
}

}  // namespace clay
