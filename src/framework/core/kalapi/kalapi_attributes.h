#pragma once
// The contract of the framework's facade entry points: each class of entry points is a module with a
// name and a comment, each entry point has a platform, a comment, the value the facade answers when the
// call cannot be made, and whether it exists only in the editor. The facade reaches the entry points by
// module, class and method name through the type registry; these records only document them.
#include <string>
#include <vector>

#include "engine/reflect/box.h"
#include "engine/reflect/type_info.h"

namespace Tovaro::Orn::Kalapi {

enum class KalapiPlatform { iOS = 1, Android = 2, All = 3 };

struct KalapiModuleAttribute {
  std::string ModuleName;
  std::string Comment;
};

struct KalapiAttribute {
  /// A placeholder whose value is the zero value.
  struct Null {
    static constexpr int Value = 0;
  };
  const clay::TypeInfo* ModuleType = nullptr;
  KalapiPlatform Platform = KalapiPlatform::All;
  std::string Comment;
  /// What the facade answers when the call cannot be made; null means the type's zero value.
  clay::Box DefaultValue;
  bool EditorOnly = false;
};

struct KalapiObsoleteAttribute {
  short Year = 0, Month = 0, Day = 0;
  std::string Reason;
};

/// One facade module: its attribute, the class that holds its entry points, and the code unit.
struct KalapiModule {
  KalapiModuleAttribute attribute;
  const clay::TypeInfo* type = nullptr;
  std::string codeUnit;
};

/// The modules known so far, in the order they were added.
const std::vector<KalapiModule>& KalapiModules();
/// Adds (or, for a class already listed, replaces) a module.
void AddKalapiModule(KalapiModule module);

}  // namespace Tovaro::Orn::Kalapi
