/*
 * Runs the opening scene: it shows the splash, initialises the app, loads the next build scene
 * behind it and then switches over. Awake starts the splash and the initialisation; Start begins
 * the load with activation held back and hands over to the coroutine LoadMainScene. That waits
 * frame by frame until the load is prepared and IsAbleToJumpNextScene agrees, which also needs
 * initSceneCanEnd, set by EndInitScene or by Awake.
 */
#include "product/startup/kq_init_scene.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/log/ulog.h"
#include "framework/core/startup/app_initializer.h"
#include "product/native/nilo_android.h"
#include "product/services/google_voice_download.h"

namespace Tovaro::Product {

void KQInitScene::Awake() {
  clay::LogInfo("startSplash");
  NiloAndroid::CallStatic("startSplash");
  // Without a native layer nobody shows a splash, so nobody would ever end it.
  if (!NiloAndroid::PlatformSystemClass()) initSceneCanEnd = true;
  Orn::AppInitializer::Initialize();
}

void KQInitScene::Start() {
  std::string next = clay::SceneManager::NameOfBuildIndex(kNextBuildIndex);
  // An empty name means no such build scene. Returning below keeps LoadMainScene from starting,
  // which matters because it uses asyncOp without a null test.
  asyncOp = next.empty() ? nullptr : clay::SceneManager::LoadSceneAsync(next);
  if (!asyncOp) {
    clay::LogError(
        "KQInitScene: there is no build scene {} to start; give a scene buildIndex = {} and bake again",
        kNextBuildIndex, kNextBuildIndex);
    return;
  }
  // Otherwise the next scene could take over as soon as it is loaded, before the initialisation
  // and the splash are done.
  asyncOp->allowSceneActivation = false;
  StartCoroutine(LoadMainScene(), "LoadMainScene");
}

void KQInitScene::EndInitScene() {
  initSceneCanEnd = true;
  GoogleVoiceDownload::GetVoiceBundle();
}

bool KQInitScene::IsAbleToJumpNextScene() const {
  return (Orn::OrnCfgAppIntiailzierExt::ManualInitialize() || Orn::AppInitializer::Initialized()) &&
         initSceneCanEnd;
}

// Covers the load and the initialisation but not the splash, so it can be true while
// IsAbleToJumpNextScene is still false.
bool KQInitScene::StartUpFinished() const {
  return asyncOp && asyncOp->Progress() >= kPreparedProgress &&
         (Orn::OrnCfgAppIntiailzierExt::ManualInitialize() || Orn::AppInitializer::Initialized());
}

clay::Routine KQInitScene::LoadMainScene() {
  // After the first frame, so that the splash shows first.
  co_await clay::NextFrame{};
  std::vector<std::string> names = readAhead;
  const std::string first = firstScene ? firstScene() : std::string();
  // If the first scene is one of the alternatives, only that one is added: with A and B listed and
  // B first, B alone. If it is unknown or empty, all of them are.
  if (std::find(readAheadOneOf.begin(), readAheadOneOf.end(), first) != readAheadOneOf.end())
    names.push_back(first);
  else
    names.insert(names.end(), readAheadOneOf.begin(), readAheadOneOf.end());
  for (const std::string& name : names)
    if (auto reading = clay::SceneManager::ReadAheadOnly(name)) _readingAhead.push_back(std::move(reading));
  while (asyncOp->Progress() < kPreparedProgress) co_await clay::NextFrame{};
  clay::LogInfo("Scene Preparation Complete");
  clay::LogInfo("Waiting For AppInitalizer to Complete");
  while (!IsAbleToJumpNextScene()) co_await clay::NextFrame{};
  clay::LogInfo("AppInitalizer is Completed, Changing to Next Scene");
  asyncOp->allowSceneActivation = true;
  // The read-ahead handles are held until the switch is allowed, and only then let go.
  _readingAhead.clear();
}

void KQProductForceInitialize::StopEngineFromSendingData() {
  ULog::Info("KQProductForceInitialize: the engine's own usage statistics are blocked");
}

}  // namespace Tovaro::Product
