/*
 * Keeps chosen objects alive across scene loads, sets the screen rotation on focus, frees unused
 * assets when memory runs low, and registers the foundation's scene types.
 */
#include "game/foundation/app/dont_destory_manager.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/input/screen.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/position/object_position.h"

namespace Pantrovia {

void DontDestoryManager::Start() { clay::Object::DontDestroyOnLoad(&GetObject()); }

void DontDestoryManager::OnApplicationFocus(bool focused) {
  // Losing focus changes nothing; the rotation is set again on each return.
  if (!focused) return;
  // Landscape only, either way up: a child holding the tablet upside down still sees the game.
  clay::Screen::SetOrientation(clay::ScreenOrientation::AutoRotation);
  clay::Screen::SetRotations(
      {.portrait = false, .portraitUpsideDown = false, .landscapeLeft = true, .landscapeRight = true});
}

void DontDestroyTool::Awake() {
  // The first instance wins. A later copy destroys its whole object and returns before it can
  // replace the recorded one.
  if (_instance) {
    clay::Object::Destroy(&GetObject());
    return;
  }
  _instance = this;
  if (DontDestroyOnLoad) clay::Object::DontDestroyOnLoad(&GetObject());
}

void DontDestroyTool::OnLowMemory() {
  // A copy that is not the recorded instance does nothing, so one warning leads to one unload.
  if (_instance.Get() == this) clay::Resources::UnloadUnusedAssets();
}

// The strings are the registered type names, independent of the C++ identifiers.
void RegisterFoundationSceneTypes(clay::ModuleInfo& m) {
  clay::Register<TransformInformation>(m, "Pantrovia.TransformInformation");
  clay::Register<PositionDataAsset>(m, "Pantrovia.PositionDataAsset");
  clay::RegisterDataAssetType<PositionDataAsset>();
  clay::RegisterComponent<ObjectPosition>(m, "Pantrovia.ObjectPosition");
  clay::RegisterComponent<DontDestoryManager>(m, "Pantrovia.DontDestoryManager");
  clay::RegisterComponent<DontDestroyTool>(m, "Pantrovia.DontDestroyTool");
}

}  // namespace Pantrovia
