#include "game/littlegame/cook_game_start_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

void CookGameStartManager::Awake() {
  HelperSingleton<CookGameStartManager>::Awake();
  clay::Object* root = &GetObject();
  while (root->Parent()) root = root->Parent();
  clay::Object::DontDestroyOnLoad(root);
  littleGameData = PlayerStorageData::LittleGameData();
}

void CookGameStartManager::InitUIData() { littleGameData = PlayerStorageData::LittleGameData(); }

void CookGameStartManager::RecordStart(Data::LittleGame::LittleGameData& record, LittleGameType gameType) {
  record.GameType = gameType;
  // The game is played at the chef's rank now, whatever the result later does to the rank.
  record.GameLevel = record.TempCharacterLevel;
  std::string name = LittleGame::LittleGameMemberName(gameType);
  auto& recent = record.UsedLittleGameTypeName;
  if (std::find(recent.begin(), recent.end(), name) == recent.end()) recent.push_back(name);
  if (recent.size() > kMaxRecentGames) recent.clear();
}

void CookGameStartManager::StartLittleGame(LittleGameType gameType, GameMode gameMode) {
  clay::LogError("{}", LittleGame::LittleGameMemberName(CurrentGame));
  clay::LogError("{}", LittleGame::LittleGameMemberName(gameType));
  CurrentGame = gameType;
  CurrentMode = gameMode;
  // A mini-game has been started: the rest night's rider may bring its invitation from now on, whichever
  // way the child came to the game (the map panel's start, the select screen's carousel, a result).
  PlayerStorageData::SetIsUnlockLittleGame(true);
  // The record may have been replaced since this manager woke (a new save, a test's reset).
  littleGameData = PlayerStorageData::LittleGameData();
  RecordStart(*littleGameData, gameType);
  PlayerStorageData::SetLittleGameData(littleGameData);
  SceneLoadingManager::LoadScene(LittleGame::SceneOfLittleGame(gameType));
}

}  // namespace Pantrovia
