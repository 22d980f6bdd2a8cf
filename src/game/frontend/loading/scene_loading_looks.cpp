// The "Loading" scene's component: loads the target with its activation held, shows the look the two
// scene names ask for, keeps the screen up for its minimum time, plays the star-up finale when a star
// was won, then lets the target in and releases what nothing holds any more.
#include <set>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/ease.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/loading/cook_loading_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {

// The loading routine counts frames, not the clock: 0.02 a frame.
constexpr float kCountPerFrame = 0.02f;
// A scene load holds here until its activation is allowed.
constexpr float kHeldProgress = 0.9f;
constexpr float kWavePeriod = 0.7f;
constexpr float kStarHop = 50;
constexpr const char* kWaveRoutine = "WaveControl";

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void Show(const clay::Ref<clay::Object>& o, bool active = true) {
  if (o) o->SetActive(active);
}

// Restarts the bursts under an effect object as it is shown.
void ShowEffect(const clay::Ref<clay::Object>& o) {
  if (!o) return;
  o->SetActive(true);
  for (auto* p : o->GetComponentsInChildren<clay::ParticleSystem>()) p->Play();
}

// The pages of the loading screen's pictures, kept uploaded from one switch to the next (its art is a
// 2048 x 908 page of its own, 7 MiB), so that each switch's first frame does not decode them again; they
// go with the drawing device.
void KeepThePictures(const clay::Object& screen) {
  static std::set<std::shared_ptr<clay::TexturePage>> kept;
  static bool freed = [] {
    clay::Graphics::Detaching().Add([] { kept.clear(); });
    return true;
  }();
  (void)freed;
  if (!clay::Graphics::Attached()) return;
  for (const clay::Image* image : screen.GetComponentsInChildren<clay::Image>(true))
    if (image->sprite && image->sprite->page) kept.insert(image->sprite->page);
}

}  // namespace

void SceneLoadingManager::Awake() {
  // Run before the routine reads DayPass for the minimum time.
  OnJudgeLastScene();
  if (auto* scene = GetObject().GetScene())
    for (clay::Object* root : scene->RootObjects()) KeepThePictures(*root);
}

void SceneLoadingManager::Start() { StartCoroutine(LoadSceneProgress(), "LoadSceneProgress"); }

clay::Routine SceneLoadingManager::LoadSceneProgress() {
  OnJudeSceneType();
  std::shared_ptr<clay::AsyncOperation> load = StartTargetLoad();
  if (!load) co_return;
  load->allowSceneActivation = false;
  _countedTime = 0;
  while (load->Progress() < kHeldProgress) {
    _countedTime += kCountPerFrame;
    co_await clay::EndOfFrame();
  }
  int mode = int(CookGameStartManager::Instance()->CurrentMode);
  float minimum = MinimumDisplaySeconds(mode, NextScene(), DayPass);
  if (minimum > _countedTime) co_await clay::Seconds(minimum - _countedTime);
  if (!isAscendStar) {
    Activate(*load);
    co_return;
  }

  // The star-up finale: the row shrinks away while each won star flies into the final burst.
  StopCoroutine(kWaveRoutine);
  if (StarTrans) clay::Tween::Scale(*StarTrans, 0, 0.4f).SetDelay(0.02f);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21015);
  for (int i = 0; i <= levelIndex; ++i) SetStarMove(i);
  co_await clay::Seconds(0.4f);
  ShowEffect(EndEffect);
  co_await clay::Seconds(0.2f);
  if (StarTrans && StarTrans->GetObject().Parent()) StarTrans->GetObject().Parent()->SetActive(false);
  co_await clay::Seconds(2);
  Activate(*load);
}

std::shared_ptr<clay::AsyncOperation> SceneLoadingManager::StartTargetLoad() {
  const std::string& target = NextScene();
  if (LoadingType() == SceneLoadingType::Assetbundle)
    if (auto load = ResourcesLoader::LoadAssetbundleScene(target)) return load;
  // A scene that no package holds may still be registered by name (a scene baked loose); one that a
  // package holds comes with its package or not at all.
  if (!ResourcesLoader::IsPackageScene(target) && clay::SceneManager::CanLoad(target))
    return clay::SceneManager::LoadSceneAsync(target);
  // Waiting for a scene that cannot come would hold the loading screen for ever.
  std::string map = ProjectSceneNames::Pantrovia欢迎场景;
  if (target == map) {
    clay::LogError("SceneLoadingManager: the map '{}' cannot be loaded; bake the content again", map);
    return nullptr;
  }
  clay::LogError(
      "SceneLoadingManager: the scene '{}' cannot be loaded (not built, or its package is not on the "
      "device); going to the map instead",
      target);
  State().nextScene = map;
  State().loadingType = SceneLoadingType::Normal;
  PlayerStorageData::SetCurrentProjectSceneName(map);
  return clay::SceneManager::LoadSceneAsync(map);
}

void SceneLoadingManager::Activate(clay::AsyncOperation& load) {
  load.allowSceneActivation = true;
  clay::Resources::UnloadUnusedAssets();
}

void SceneLoadingManager::OnJudeSceneType() {
  const std::string& last = LastScene();
  const std::string& next = NextScene();
  const std::string map = ProjectSceneNames::地图选择界面;
  const std::string welcome = ProjectSceneNames::欢迎场景;
  // The new map's name is compared with the scene left only: arriving at it from a restaurant is a
  // day-pass switch, handled by OnJudgeLastScene.
  // A returning player comes from start-up straight to the new map: the chef stands on the loading screen
  // then too, so its photo is taken as a new player's is on leaving the title.
  bool returning =
      last == ProjectSceneNames::InitializeProject && next == ProjectSceneNames::Pantrovia欢迎场景;
  bool frontEnd = last == map || next == map || last == welcome || next == welcome ||
                  last == ProjectSceneNames::Pantrovia欢迎场景 || returning;
  // Into a game outside arcade mode the match is shown whichever screen started it (the map, the select
  // screen, the rest night's invitation, a result), so both chefs' photos are the ones of this game.
  bool arcade = CookGameStartManager::Instance()->CurrentMode == GameMode::街机模式;
  bool match = Contains(next, "副本") && !arcade && UIManager;
  if (!frontEnd && !match) {
    if (!Contains(last, "副本")) {
      if (Contains(last, ProjectSceneNames::厨师挑战场景)) {
        Show(CookObject);
      } else {
        Show(TempMaskPanel);
        clay::LogError("{}编码出错！！！！", next);
      }
      return;
    }
  }
  if (match) {
    UIManager->GetObject().SetActive(true);
    UIManager->LoadingMatch();
    return;
  }
  Show(CookObject);
  if (CookObject)
    if (auto* cook = CookObject->GetComponent<CookLoadingManager>()) cook->LoadCharacter();
}

void SceneLoadingManager::OnJudgeLastScene() {
  const std::string& last = LastScene();
  std::shared_ptr<Data::Restaurant::RestaurantData> record;
  clay::Ref<clay::Object> look;
  const std::vector<clay::Ref<clay::Object>>* buildings = nullptr;
  if (Contains(last, "西式")) {
    record = PlayerStorageData::WesternRestaurantData();
    look = Western;
    buildings = &WesternBuilding;
  } else if (Contains(last, "日式")) {
    record = PlayerStorageData::JapaneseRestaurantData();
    look = Japanese;
    buildings = &JapaneseBuilding;
  } else {
    return;
  }
  if (!record->isAscendStar) {
    DayPass = true;
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21002);
    Show(DayByObject);
    return;
  }
  isAscendStar = true;
  if (StarTrans) StarTrans->GetObject().SetActive(true);
  Show(RestaurtantObject);
  Show(look);
  // A pending star-up implies at least one star; a damaged record still shows the first building.
  levelIndex = std::max(0, int(record->RestaurantLevel) - 1);
  if (levelIndex < int(buildings->size())) Show(buildings->at(levelIndex));
  StarWave(levelIndex);
}

void SceneLoadingManager::StarWave(int level) {
  for (size_t i = 0; i < StarImage.size(); ++i)
    if (int(i) > level && StarImage[i]) StarImage[i]->material = GrayMat;
  // The wave is this manager's routine, so it ends with it.
  StartCoroutine(
      [](SceneLoadingManager* loading) -> clay::Routine {
        for (;;) {
          loading->WaveControl();
          co_await clay::Seconds(kWavePeriod);
        }
      }(this),
      kWaveRoutine);
}

void SceneLoadingManager::WaveControl() {
  for (size_t i = 0; i < StarImage.size(); ++i)
    if (StarImage[i]) StarWave(StarImage[i]->GetTransform(), int(i));
}

void SceneLoadingManager::StarWave(clay::Transform& star, int index) {
  // The hop's tween is the star's own, so its end never runs on a gone star.
  clay::Tween::LocalMoveY(star, kStarHop, 0.2f)
      .SetRelative()
      .SetDelay(float(index) * 0.1f)
      .OnComplete([&star] { clay::Tween::LocalMoveY(star, -kStarHop, 0.15f).SetRelative(); });
}

void SceneLoadingManager::SetStarMove(int i) {
  if (i < int(StartEffect.size())) ShowEffect(StartEffect[i]);
  if (i >= int(StarImage.size()) || !StarImage[i]) return;
  clay::Transform& star = StarImage[i]->GetTransform();
  clay::Tweens::Kill(&star);
  // Out of the shrinking row, so that its scale no longer carries the star.
  if (StarTrans) star.GetObject().SetParent(StarTrans->GetObject().Parent(), true);
  if (!EndEffect) return;
  clay::Tween::Move(star, EndEffect->GetTransform().Position(), 0.5f)
      .SetDelay(float(i) * 0.02f)
      .SetEase(clay::Ease::Linear);
}

}  // namespace Pantrovia
