#pragma once
// The game's application-lifetime manager: one on the "[Helper]" object, kept across scene loads, that
// holds the game in landscape each time the app regains focus.
#include <boost/describe.hpp>

#include "framework/core/singleton/singleton.h"

namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

class DontDestoryManager : public HelperSingleton<DontDestoryManager> {
 public:
  /// Nothing by itself; reaching it through Instance() makes the manager when there is none.
  void Init() {}

  void Start() override;
  void OnApplicationFocus(bool focused) override;
};

/// Placed on a scene object that must exist once for the whole run: the first to wake stays (kept across
/// loads unless told otherwise) and frees unreferenced assets when the system runs low on memory; later
/// copies remove themselves.
class DontDestroyTool : public clay::Component {
 public:
  bool DontDestroyOnLoad = true;

  /// The live one, or null.
  static DontDestroyTool* Instance() { return _instance.Get(); }

  void Awake() override;
  void OnLowMemory() override;

 private:
  static inline clay::Ref<DontDestroyTool> _instance;
};
BOOST_DESCRIBE_STRUCT(DontDestroyTool, (clay::Component), (DontDestroyOnLoad))

/// Registers the persistent objects and the transform snapshots (module "app-main").
void RegisterFoundationSceneTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
