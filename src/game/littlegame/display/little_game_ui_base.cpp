/*
 * Links a mini-game to the overlay that shows its texts and banners, and leads from its result to
 * the next game. Awake makes the overlay through the virtual LoadExtraUIController, so a derived
 * display can decide whether it gets one; the show calls forward to it and do nothing when there
 * is none. PlayAgain and PlayNext both store the updated record before they start anything, and
 * EndRace is the gate a derived display passes before it ends a race.
 */
#include "game/littlegame/display/little_game_ui_base.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/little_game_base.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
// The next-game draw gives up after this many rejected candidates and takes the first game.
constexpr int kMaxDraws = 10000;
}  // namespace

bool LittleGameUIBase::isPause() const { return CookMealPauseControl && CookMealPauseControl->isPause; }

void LittleGameUIBase::Awake() {
  // Not registered: Instance finds the one display of the scene by searching, whichever mode it serves.
  LoadExtraUIController();
}

void LittleGameUIBase::OnDestroy() { Singleton<LittleGameUIBase>::OnDestroy(); }

void LittleGameUIBase::Start() {
  if (CookMealPauseControl) CookMealPauseControl->SetPauseState();
}

// The overlay becomes a sibling of this display's parent, not a child of it. The result is null
// without a parent, without the template, or when the template carries no ExtraUIController; in
// the last case the overlay object has still been made.
ExtraUIController* LittleGameUIBase::MakeOverlay(int state) {
  clay::Object* parent = GetObject().Parent();
  if (!parent) return nullptr;
  auto made = ResourcesLoader::LoadExtraUITemplate();
  if (!made) {
    clay::LogError("the mini-game overlay template is missing; bake the mini-game package again");
    return nullptr;
  }
  clay::Object* holder = parent->Parent();
  clay::Object* overlay = clay::Object::Instantiate(*made, holder);
  auto* control = overlay->GetComponent<ExtraUIController>();
  if (control) control->SetExtraUIState(state);
  return control;
}

void LittleGameUIBase::LoadExtraUIController() { ExtraUIControllerOne = MakeOverlay(0); }

void LittleGameUIBase::ShowUIText(glm::vec3 screenPos, const std::string& value, float duration, float scale,
                                  int /*playerCode*/) {
  if (ExtraUIControllerOne) ExtraUIControllerOne->ShowUIText(screenPos, value, duration, scale);
}

// Without an overlay the action is dropped, not run, so a caller that waits for it to go on needs
// the overlay. The same holds for the two shows below.
void LittleGameUIBase::ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action,
                                          bool playSound, int /*playerCode*/) {
  if (ExtraUIControllerOne) ExtraUIControllerOne->ShowLittleGameName(type, std::move(action), playSound);
}

void LittleGameUIBase::ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime,
                                                     int /*playerCode*/) {
  if (ExtraUIControllerOne)
    ExtraUIControllerOne->ShowLittleGameStartAfterGuide(std::move(action), delayStartTime, true);
}

void LittleGameUIBase::ShowLittleGameEnd(std::function<void()> action, float delay, int /*playerCode*/) {
  if (ExtraUIControllerOne) ExtraUIControllerOne->ShowLittleGameEnd(std::move(action), delay, true);
}

void LittleGameUIBase::PlayFailEffect(int /*playerCode*/) {
  if (ExtraUIControllerOne) ExtraUIControllerOne->PlayFailEffect();
}

// std::exchange sets the flag and hands back its old value: false on the first call, negated to
// true, and true from then on. Nothing resets it, so one display serves one race.
bool LittleGameUIBase::EndRace() { return !std::exchange(_raceOver, true); }

void LittleGameUIBase::PlayAgain() {
  auto record = PlayerStorageData::LittleGameData();
  record->GameLevel = record->TempCharacterLevel;
  std::string scene = SceneOfLittleGame(record->GameType);
  // Stored before the load, so that the scene coming up finds the new level.
  PlayerStorageData::SetLittleGameData(record);
  CollectingManager::SendEvent(EventCollectType::结算按钮点击情况, "重新玩一次无广告点击");
  SceneLoadingManager::LoadScene(scene);
}

// A candidate is rejected when it is in the recent list or is the record's current game. With
// three games owned, A and B recent and B current, only C passes; adding C fills the list, which
// is cleared, and the next draw then rejects only C, as the current game.
Pantrovia::LittleGameType LittleGameUIBase::DrawNextGame(Data::LittleGame::LittleGameData& record) {
  using T = Pantrovia::LittleGameType;
  auto& recent = record.UsedLittleGameTypeName;
  // Every game is owned from the first start.
  const size_t owned = LittleGames().size();
  // The list is also cleared below as soon as it fills, so this catches a record that arrives with
  // a full one, which would leave no game to draw.
  if (recent.size() >= owned) recent.clear();
  T chosen = T::爆米花;
  bool found = false;
  for (int i = 0; i < kMaxDraws && !found; ++i) {
    T candidate = Utility::RandomEnum<T>({T::厨师挑战, T::无});
    std::string name = LittleGameMemberName(candidate);
    found = std::find(recent.begin(), recent.end(), name) == recent.end() && candidate != record.GameType;
    if (found) chosen = candidate;
  }
  // Here chosen still holds its initial value. Clearing the list leaves that game as its only
  // entry after the push, so later draws have candidates again.
  if (!found) {
    clay::LogError("下一个随机出错！！！使用过的游戏数{}", recent.size());
    clay::LogError("下一个随机出错！！！当前游戏{}", LittleGameMemberName(record.GameType));
    clay::LogError("下一个随机出错！！！拥有游戏数{}", owned);
    recent.clear();
  }
  recent.push_back(LittleGameMemberName(chosen));
  if (recent.size() >= owned) recent.clear();
  record.GameType = chosen;
  record.GameLevel = record.TempCharacterLevel;
  return chosen;
}

void LittleGameUIBase::PlayNext() {
  auto record = PlayerStorageData::LittleGameData();
  CollectingManager::SendEvent(EventCollectType::结算按钮点击情况, "下一个按钮点击");
  Pantrovia::LittleGameType next = DrawNextGame(*record);
  // The draw changed the game, the level and the recent list in the record; they are stored before
  // the start so that it works from the new state.
  PlayerStorageData::SetLittleGameData(record);
  auto* start = CookGameStartManager::Instance();
  start->StartLittleGame(next, start->CurrentMode);
}

// Both parameters are taken by value because the routine outlives the call: references could
// dangle by the time the wait ends.
clay::Routine LittleGameUIBase::WaitSomeTimeToDosomething(float time, std::function<void()> action) {
  co_await clay::Seconds(time);
  if (action) action();
}

Character::CharacterControl* LittleGameUIBase::MakeResultChef(const Data::Character::CharacterData& look,
                                                              bool hidden) {
  auto made = ResourcesLoader::LoadCharacter(look.Sex);
  if (!made) return nullptr;
  clay::Object* chef = Utility::InstantiateGO(made.get(), &GetTransform(), true, false);
  auto* control = chef->GetComponent<Character::CharacterControl>();
  // The chef gets its own copy of the look, so later changes to the caller's data do not reach it,
  // and the caller's object need not outlive this call.
  if (control) control->Init(std::make_shared<Data::Character::CharacterData>(look), false);
  if (hidden) chef->SetActive(false);
  return control;
}

}  // namespace Pantrovia::LittleGame
