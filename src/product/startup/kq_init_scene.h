#pragma once
// The component of build scene 0. It asks the native layer for its splash, runs the framework's
// start-up, loads build scene 1 in the background with activation held, and activates it once the load
// is prepared (0.9), start-up is done (or configured manual) and the splash has ended. While the splash
// shows it reads the scenes it names ahead, so the frames drawn under the splash draw their states.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Tovaro::Product {

class KQInitScene : public clay::Component {
 public:
  static constexpr int kNextBuildIndex = 1;
  /// The mark at which a held scene load has loaded and waits for its activation.
  static constexpr float kPreparedProgress = 0.9f;

  /// The background load of build scene 1; null until the first frame.
  std::shared_ptr<clay::AsyncOperation> asyncOp;
  /// The splash has ended. An end that comes before the load starts is remembered, and without a
  /// native layer there is no splash to wait for.
  bool initSceneCanEnd = false;
  /// Scenes read ahead while the splash shows, so that the frames drawn under it draw their states ahead
  /// (the first loading screen); let go of as the start ends.
  std::vector<std::string> readAhead;
  /// The scenes the start can lead to, of which only the one `firstScene` names is read ahead too (all
  /// of them when it names none): reading a scene the player does not go to would hold its pictures at
  /// the start's peak beside those of the one the player sees.
  std::vector<std::string> readAheadOneOf;
  /// The game's answer to where build scene 1 goes (a new player's title, a returning one's map).
  static inline std::function<std::string()> firstScene;

  void Awake() override;
  void Start() override;

  /// The native layer's end of the splash ("END_SPLASH").
  void EndInitScene();
  bool IsAbleToJumpNextScene() const;
  /// All that the activation waits for but the splash's end: build scene 1 prepared and start-up done
  /// (or configured manual).
  bool StartUpFinished() const;

 private:
  clay::Routine LoadMainScene();

  std::vector<std::shared_ptr<const clay::ScenePreparation>> _readingAhead;
};

BOOST_DESCRIBE_STRUCT(KQInitScene, (clay::Component), (initSceneCanEnd, readAhead, readAheadOneOf))

/// Runs once at application start, before the first scene loads.
struct KQProductForceInitialize {
  /// The engine sends no usage statistics of its own; this says so in the log.
  static void StopEngineFromSendingData();
};

}  // namespace Tovaro::Product
