#pragma once
// The framework's scene switch: the application goes through the intermediate scene "orn-loading", whose
// OrnLoading component shows a loading scene on top and meanwhile loads the requested scene in the
// background, switching to it once it is ready. The game changes scenes through its own loading
// manager; this switch is reached through the facade.
//
//   OrnSceneLoader::LoadScene("西式餐厅");            // shows the configured loading scene
//   OrnSceneLoader::LoadScene("西式餐厅", "loading2");
#include <string>
#include <string_view>

namespace Tovaro::Orn {

class OrnSceneLoader {
 public:
  static constexpr const char* LOADING_SCENE_NAME = "orn-loading";

  /// Starts a switch. One already under way is replaced (with an error logged: the outcome of the first
  /// is unpredictable). An empty `otherLoadingSceneName` shows the configured loading scene.
  static void LoadScene(std::string_view nextSceneName, std::string_view otherLoadingSceneName = {});

  static bool IsLoading() { return State().loadingStarted; }
  /// The scene asked for last; kept after the switch completes.
  static const std::string& NextSceneName() { return State().nextSceneName; }
  /// The loading scene of the switch under way; empty once it completes.
  static const std::string& LoadingSceneName() { return State().loadingSceneName; }

  /// The [app] configuration's loading scene ("loading" when it names none).
  static std::string ConfiguredLoadingSceneName();

  /// Forgets the switch (tests and the driver between runs).
  static void Reset();

 private:
  friend class OrnLoading;
  /// Ends the switch; OrnLoading calls it just before it lets the next scene activate.
  static void LoadSceneComplete();

  struct SwitchState {
    bool loadingStarted = false;
    std::string nextSceneName;
    std::string loadingSceneName;
  };
  static SwitchState& State();
};

}  // namespace Tovaro::Orn
