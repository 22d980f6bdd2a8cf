#include "framework/core/kalapi/kalapi_attributes.h"

#include <algorithm>

namespace Tovaro::Orn::Kalapi {
namespace {
std::vector<KalapiModule>& Modules() {
  static std::vector<KalapiModule> modules;
  return modules;
}
}  // namespace

const std::vector<KalapiModule>& KalapiModules() { return Modules(); }

void AddKalapiModule(KalapiModule module) {
  auto& all = Modules();
  auto it =
      std::find_if(all.begin(), all.end(), [&](const KalapiModule& m) { return m.type == module.type; });
  if (it != all.end())
    *it = std::move(module);
  else
    all.push_back(std::move(module));
}

}  // namespace Tovaro::Orn::Kalapi
