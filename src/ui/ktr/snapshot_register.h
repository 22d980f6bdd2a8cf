#pragma once
// Registers a snapshot component under its full name, with its record ("+Information") and the list base
// it inherits its records from. Internal to the snapshot components.
#include <string>

#include "engine/scene/component_registry.h"
#include "ui/ktr/transform_snapshots.h"

namespace Tovaro::KTRTools {

template <typename C>
void RegisterSnapshotComponent(clay::ModuleInfo& m, const std::string& fullName) {
  using Info = typename C::Information;
  clay::Register<Info>(m, fullName + "+Information");
  clay::Register<AbstractInformation<Info>>(
      m, "Tovaro.KTRTools.AbstractInformation`1[" + fullName + "+Information]");
  clay::RegisterComponent<C>(m, fullName);
}

}  // namespace Tovaro::KTRTools
