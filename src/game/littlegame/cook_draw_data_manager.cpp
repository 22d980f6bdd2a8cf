/*
 * Keeps the count of pieces a player holds for each little game and judges from it which games are
 * owned. Counts live as strings, the game's name followed by a number, in the saved record, and
 * targets come from a settings object loaded on first use. Awake loads and seeds the record, then
 * builds the two index tables and the snapshot from it. Later changes go through AddPiece; saving,
 * rebuilding the tables and copying the snapshot are separate calls.
 */
#include "game/littlegame/cook_draw_data_manager.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/network.h"
#include "engine/scene/object.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
// The entry names, in type order, and where each game's target lies in the settings.
struct Entry {
  const char* name;
  int CookDrawConfig::*target;
};
// The position is the numeric value of LittleGameType, so a reordered row would give a game
// another's name and target. The names are also the keys of the saved entries; renaming one
// orphans the pieces stored under it.
constexpr std::array<Entry, 10> kEntries{{{"爆米花", &CookDrawConfig::bmhCount},
                                          {"日式料理", &CookDrawConfig::rsllCount},
                                          {"摆盘", &CookDrawConfig::bpCount},
                                          {"接水果", &CookDrawConfig::jsgCount},
                                          {"切蔬菜", &CookDrawConfig::qscCount},
                                          {"传送带", &CookDrawConfig::csdCount},
                                          {"三明治", &CookDrawConfig::smzCount},
                                          {"火锅", &CookDrawConfig::hgCount},
                                          {"切萝卜", &CookDrawConfig::qlbCount},
                                          {"拔萝卜", &CookDrawConfig::blbCount}}};
const Entry* EntryOf(LittleGameType type) {
  int i = int(type);
  return i >= 0 && i < int(kEntries.size()) ? &kEntries[i] : nullptr;
}
}  // namespace

std::shared_ptr<Data::LittleGame::LittleGameData> CookDrawDataManager::LittleGameData() {
  if (!_littleGameData) _littleGameData = PlayerStorageData::LittleGameData();
  return _littleGameData;
}

std::shared_ptr<CookDrawConfig> CookDrawDataManager::GetCookDrawConfig() {
  if (!_cookDrawConfig) _cookDrawConfig = ResourcesLoader::LoadCookDrawConfig<CookDrawConfig>();
  return _cookDrawConfig;
}

std::string CookDrawDataManager::GetGameName(LittleGameType type) {
  const Entry* e = EntryOf(type);
  return e ? e->name : " ";
}

int CookDrawDataManager::GetTargetCount(LittleGameType type) {
  const Entry* e = EntryOf(type);
  auto config = GetCookDrawConfig();
  // Follows the member pointer of the table row into the settings. An unknown type or missing
  // settings give 0, a target that a count of 0 already meets.
  return e && config ? (*config).*(e->target) : 0;
}

const std::vector<std::string>& CookDrawDataManager::ListOf(bool getTrueData,
                                                            const std::vector<std::string>* info) {
  // A list passed in wins over the flag, so getTrueData matters only when `info` is null.
  if (info) return *info;
  return getTrueData ? LittleGameData()->LittleGameDrawInfo : pretendDrawInfo;
}

// The first entry containing the name decides. For "切萝卜12" the name takes nine bytes in UTF-8, the
// rest is "12" and the result is 12; a game with no entry counts 0.
int CookDrawDataManager::GetOwnedPieceCount(LittleGameType type, bool getTrueData,
                                            const std::vector<std::string>* info) {
  const Entry* e = EntryOf(type);
  if (!e) return 0;
  std::string name = e->name;
  for (const std::string& entry : ListOf(getTrueData, info)) {
    if (entry.find(name) == std::string::npos) continue;
    // The count follows as many bytes as the name has; an entry without a number counts 0.
    try {
      return entry.size() > name.size() ? std::stoi(entry.substr(name.size())) : 0;
    } catch (const std::exception&) {
      clay::LogError("小游戏碎片记录无法读取：{}", entry);
      return 0;
    }
  }
  return 0;
}

int CookDrawDataManager::GetPieceDifference(LittleGameType type, bool getTrueData,
                                            const std::vector<std::string>* info) {
  return GetOwnedPieceCount(type, getTrueData, info) - GetTargetCount(type);
}

bool CookDrawDataManager::OwnedGame(LittleGameType type, bool getTrueData,
                                    const std::vector<std::string>* info) {
  // Reaching the target exactly is enough: 5 pieces of 5 give 0 and count as owned, 3 of 5 give -2
  // and do not.
  return GetPieceDifference(type, getTrueData, info) >= 0;
}

int CookDrawDataManager::OwnedGameCount(bool getTrueData) {
  int owned = 0;
  for (int i = 0; i < int(kEntries.size()); ++i) owned += OwnedGame(LittleGameType(i), getTrueData) ? 1 : 0;
  return owned;
}

LittleGameType CookDrawDataManager::GetRandomOwnedGame() {
  // UpdateSelectGameIndexTable puts owned games first, so drawing from the first `owned` places
  // yields an owned one. That holds only if the table was rebuilt after the last change of pieces.
  // The minimum keeps the index inside a table that is shorter or still empty.
  int owned = std::min(OwnedGameCount(true), int(SelectGameIndexTable.size()));
  if (owned <= 0) return LittleGameType::爆米花;
  return SelectGameIndexTable.at(clay::Random::Range(0, owned));
}

// Rewrites the entry in place: "火锅2" plus 3 becomes "火锅5". A missing entry is appended with
// addCount alone, as its old count is 0, and an unknown type changes nothing. Nothing is stored
// until Save.
void CookDrawDataManager::AddPiece(LittleGameType type, int addCount, std::vector<std::string>* info) {
  const Entry* e = EntryOf(type);
  if (!e) return;
  std::vector<std::string>& list = info ? *info : LittleGameData()->LittleGameDrawInfo;
  int count = GetOwnedPieceCount(type, true, &list) + addCount;
  for (std::string& entry : list)
    if (entry.find(e->name) != std::string::npos) {
      entry = e->name + std::to_string(count);
      return;
    }
  list.push_back(e->name + std::to_string(addCount));
}

void CookDrawDataManager::Save() { PlayerStorageData::SetLittleGameData(LittleGameData()); }

void CookDrawDataManager::InitDrawData(std::vector<std::string>* info) {
  std::vector<std::string>& list = info ? *info : LittleGameData()->LittleGameDrawInfo;
  // One entry is enough to count as set up, so the starting pieces are given only to a wholly
  // empty list.
  if (list.empty()) {
    clay::LogError("没有初始化过！！");
    for (int i = 0; i < int(kEntries.size()); ++i) AddPiece(LittleGameType(i), kStartPieces, &list);
    clay::LogError("初始化后：数量{}", LittleGameData()->LittleGameDrawInfo.size());
  }
  Save();
}

void CookDrawDataManager::InitGameData() { _littleGameData = PlayerStorageData::LittleGameData(); }

void CookDrawDataManager::UpdateSelectGameIndexTable() {
  SelectGameIndexTable.clear();
  // Two passes, owned games and then the rest, each in type order; GetRandomOwnedGame relies on
  // this split.
  for (bool owned : {true, false})
    for (int i = 0; i < int(kEntries.size()); ++i)
      if (OwnedGame(LittleGameType(i), true) == owned) SelectGameIndexTable.push_back(LittleGameType(i));
}

// Collects the games still short of their target, the opposite of the front part of the other
// table.
void CookDrawDataManager::UpdateUnlockGameIndexTable() {
  UnlockGameIndexTable.clear();
  for (int i = 0; i < int(kEntries.size()); ++i)
    if (!OwnedGame(LittleGameType(i), true)) UnlockGameIndexTable.push_back(LittleGameType(i));
}

// Takes a snapshot: queries with getTrueData false keep seeing these counts while AddPiece changes
// the real ones, until the next copy.
void CookDrawDataManager::CopyDrawInfo() { pretendDrawInfo = LittleGameData()->LittleGameDrawInfo; }

void CookDrawDataManager::Awake() {
  HelperSingleton<CookDrawDataManager>::Awake();
  InitGameData();
  // The record must be loaded and seeded before the tables are built, because both judge ownership
  // from its counts.
  InitDrawData();
  UpdateSelectGameIndexTable();
  UpdateUnlockGameIndexTable();
  clay::Object* root = &GetObject();
  while (root->Parent()) root = root->Parent();
  // The topmost parent is kept across scene loads, and this object stays with it as its
  // descendant.
  clay::Object::DontDestroyOnLoad(root);
  CopyDrawInfo();
}

void CookDrawDataManager::Start() {
  if (_networkReported) return;
  _networkReported = true;
  // Also the label for no connection, which is why that case below only breaks.
  const char* label = "无网络";
  switch (clay::Network::Reachability()) {
    case clay::Reachability::Carrier:
      label = "移动数据网络";
      break;
    case clay::Reachability::Wifi:
      label = "WIFI网络";
      break;
    case clay::Reachability::None:
      break;
  }
  CollectingManager::SendEvent(EventCollectType::设备网络情况, label);
}

}  // namespace Pantrovia::LittleGame
