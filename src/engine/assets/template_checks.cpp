/*
 * Keeps named template checks in one mutex-guarded table and runs them in name order, stopping at
 * the first fault.
 */
#include "engine/assets/template_checks.h"

#include <map>
#include <mutex>

namespace clay {
namespace {
struct Checks {
  std::mutex mutex;
  std::map<std::string, TemplateCheck> byName;
};
Checks& All() {
  static Checks checks;
  return checks;
}
}  // namespace

void AddTemplateCheck(const std::string& name, TemplateCheck check) {
  std::lock_guard lock(All().mutex);
  All().byName[name] = std::move(check);
}

std::optional<std::string> CheckTemplate(const Object& root) {
  // Checks run on a copy, outside the lock: one that calls AddTemplateCheck would otherwise
  // deadlock.
  std::map<std::string, TemplateCheck> checks;
  {
    std::lock_guard lock(All().mutex);
    checks = All().byName;
  }
  for (auto& [name, check] : checks)
    if (auto fault = check(root)) return fault;
  return std::nullopt;
}

}  // namespace clay
