/*
 * Works out the [app] values that need more than a plain getter: a default name and a validity
 * check.
 */
#include "framework/core/config/orn_cfg_ext.h"

namespace Tovaro::Orn {

std::string OrnCfgExtOrnSceneLoaderEntry::LoadingSceneName(const OrnCfg::AppClass& app) {
  auto name = app.GetString("loading_scene_name");
  return name && !name->empty() ? *name : "loading";
}

bool OrnConfExtTovaroEntry::IsCodeNameValid(const OrnCfg::AppClass& app) {
  auto name = CodeName(app);
  if (!name || name->empty()) return false;
  // Both ends must match: "(none)" is refused, "(a) b" passes.
  return !(name->starts_with('(') && name->ends_with(')'));
}

}  // namespace Tovaro::Orn
