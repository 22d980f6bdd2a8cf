#pragma once
// Every change of scene goes through here. LoadScene notes where the player comes from and where they
// go, then replaces the current scene with the small scene "Loading", whose SceneLoadingManager loads
// the target in the background, shows a look chosen from the two scene names (the chef, a mini-game
// match, a day passing, a star rising over the restaurant's new building), holds it for a minimum time
// and then lets the target in.
//
//   SceneLoadingManager::LoadScene(ProjectSceneNames::Pantrovia欢迎场景);
#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "game/littlegame/display/little_game_ui_manager.h"

namespace clay {
class AsyncOperation;
}  // namespace clay

namespace Pantrovia {

/// How the target of a switch is loaded.
enum class SceneLoadingType : int32_t {
  Normal = 0,       // a scene of the build list
  Assetbundle = 1,  // a scene inside a content package
};
BOOST_DESCRIBE_ENUM(SceneLoadingType, Normal, Assetbundle)

class SceneLoadingManager : public clay::Component {
 public:
  /// The plain look of a switch that no rule recognises.
  clay::Ref<clay::Object> TempMaskPanel;
  /// The day-pass look.
  clay::Ref<clay::Object> DayByObject;
  /// The chef look; carries a CookLoadingManager.
  clay::Ref<clay::Object> CookObject;
  bool DayPass = false;
  /// The mini-game match look.
  clay::Ref<LittleGameUIManager> UIManager;
  /// The row of stars of the star-up look.
  clay::Ref<clay::Transform> StarTrans;
  clay::Ref<clay::Object> RestaurtantObject;
  clay::Ref<clay::Object> Western;
  clay::Ref<clay::Object> Japanese;
  /// One building a star level from 1 to 5; element level - 1 shows.
  std::vector<clay::Ref<clay::Object>> WesternBuilding;
  std::vector<clay::Ref<clay::Object>> JapaneseBuilding;
  /// The stars of the row, in order (at least five).
  std::vector<clay::Ref<clay::Image>> StarImage;
  /// Given to the stars above the restaurant's level.
  std::shared_ptr<clay::render::Material> GrayMat;
  /// Per star, the burst shown when it leaves the row.
  std::vector<clay::Ref<clay::Object>> StartEffect;
  /// Where the stars fly to; shown as the final burst.
  clay::Ref<clay::Object> EndEffect;
  int levelIndex = 0;
  bool isAscendStar = false;

  /// Starts a switch to the named scene: the loading scene replaces the current one at the frame's end.
  static void LoadScene(const std::string& sceneName);
  /// Fills the names of the build list on the first call; later calls keep them.
  static void InitBuildScenes();

  // The switch under way (process-wide, kept across loads).
  static const std::string& LastScene() { return State().lastScene; }
  static const std::string& NextScene() { return State().nextScene; }
  static SceneLoadingType LoadingType() { return State().loadingType; }
  /// Absent until the first switch.
  static const std::optional<std::vector<std::string>>& AllInBuildScenes() {
    return State().allInBuildScenes;
  }
  /// Forgets the switch and the build list (tests and the driver between runs).
  static void Reset();

  /// The minimum time the loading screen stays, from the mode of the last mini-game, the target and
  /// the day-pass look.
  static float MinimumDisplaySeconds(int littleGameMode, const std::string& nextScene, bool dayPass);

  void Awake() override;
  void Start() override;

  /// Chooses the chef look, the match look or the mask panel.
  void OnJudeSceneType();
  /// Turns on the day-pass or the star-up look after a restaurant scene.
  void OnJudgeLastScene();
  void StarWave(int levelIndex);
  void WaveControl();
  void StarWave(clay::Transform& star, int index);
  void SetStarMove(int i);

  /// Frames counted while the target loaded (0.02 each), for tests and the debug lines.
  float CountedTime() const { return _countedTime; }

 private:
  struct SwitchState {
    std::string lastScene;
    std::string nextScene;
    SceneLoadingType loadingType = SceneLoadingType::Normal;
    std::optional<std::vector<std::string>> allInBuildScenes;
    bool sweepWhenLeft = false;  // the scene left lets go of its assets as it is unloaded
  };
  static SwitchState& State();

  clay::Routine LoadSceneProgress();
  /// The background load of the target; when it cannot start, the map's instead.
  std::shared_ptr<clay::AsyncOperation> StartTargetLoad();
  void Activate(clay::AsyncOperation& load);

  float _countedTime = 0;
  clay::Tween _wave;
};

BOOST_DESCRIBE_STRUCT(SceneLoadingManager, (clay::Component),
                      (TempMaskPanel, DayByObject, CookObject, DayPass, UIManager, StarTrans,
                       RestaurtantObject, Western, Japanese, WesternBuilding, JapaneseBuilding, StarImage,
                       GrayMat, StartEffect, EndEffect, levelIndex, isAscendStar))

}  // namespace Pantrovia
