/*
 * Keeps the mini-games' fixed data in one read-only table and answers questions about a game from
 * it. A lookup turns the enumerator into a row number after a range check, and the scene lookup
 * goes through that same check, so an unknown type ends in null or a fallback text. Member and
 * icon names come from the enumerator and scenes are recognised by name alone, without the rows.
 */
#include "game/littlegame/little_game_table.h"

#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::LittleGame {

namespace {

using Data::LittleGame::LittleGameData;
using E = EventCollectType;
using T = Pantrovia::LittleGameType;
namespace Fx = AudioKeys::Effect;
namespace Voice = AudioKeys::Voice;
namespace Bgm = AudioKeys::BGM;
using S = ProjectSceneNames;

// Every game races for six seconds of loading screen: the match and versus show need them.
constexpr float kLoading = 6;

// A row's place is its key: FindLittleGame takes int(type) as the index and does not compare Type,
// so a row out of enumerator order would hand back another game's data. Value 3 gives the fourth
// row, 接水果.
const std::array<LittleGameInfo, 10> kGames = {{
    {T::爆米花, S::爆米花场景, kAllModes, kLoading, &LittleGameData::IsEnterBaoMiHua, "爆米花",
     E::挑战_爆爆玉米粒_进入, E::街机爆爆玉米粒, Fx::CTXS02028, 2.167f, Voice::v09001, Bgm::BGM06, "es"},
    {T::日式料理, S::日式料理场景, kAllModes, kLoading, &LittleGameData::IsEnterRiShiLiaoLi, "日料小达人",
     E::挑战_日料小达人_进入, E::街机日料小达人, Fx::CTXS02023, 2.667f, Voice::v09002, Bgm::BGM06, ""},
    {T::食物摆盘, S::食物摆盘场景, kAllModes, kLoading, &LittleGameData::IsEnterShiWuBaiPan, "点心在哪里",
     E::挑战_点心在哪里_进入, E::街机点心在哪里, Fx::CTXS02027, 2.5f, Voice::v09003, Bgm::BGM06, ""},
    {T::接水果, S::接水果场景, kAllModes, kLoading, &LittleGameData::IsEnterJieShuiGuo, "接水果",
     E::挑战_果从天降_进入, E::街机果从天降, Fx::CTXS02022, 1.1f, Voice::v09004, Bgm::BGM08, "es in"},
    {T::切蔬菜, S::切蔬菜场景, kAllModes, kLoading, &LittleGameData::IsEnterQieShuCai, "疯狂切蔬菜",
     E::挑战_疯狂切蔬菜_进入, E::街机疯狂切蔬菜, Fx::CTXS02026, 2.167f, Voice::v09005, Bgm::BGM07, ""},
    {T::传送带切东西, S::传送带切东西场景, kAllModes, kLoading, &LittleGameData::IsEnterChuanSongDai,
     "果蔬工厂", E::挑战_果蔬工厂_进入, E::街机果蔬工厂, Fx::CTXS02020, 2, Voice::v09006, Bgm::BGM09, "th"},
    {T::做三明治, S::做三明治场景, kAllModes, kLoading, &LittleGameData::IsEnterSanMingZhi, "三明治",
     E::挑战_三明治大比拼_进入, E::街机三明治大比拼, Fx::CTXS02024, 2.333f, Voice::v09007, Bgm::BGM09, ""},
    {T::火锅, S::火锅场景, kAllModes, kLoading, &LittleGameData::IsEnterHuoGuo, "牛肉在哪里",
     E::挑战_牛肉在哪里_进入, E::街机牛肉在哪里, Fx::CTXS02029, 2, Voice::v09008, Bgm::BGM07, ""},
    {T::切萝卜, S::切萝卜场景, kAllModes, kLoading, &LittleGameData::IsEnterQieLuoBo, "快刀小厨神",
     E::挑战_快刀小厨神_进入, E::街机快刀小厨神, Fx::CTXS02025, 2.167f, Voice::v09009, Bgm::BGM07, ""},
    {T::拔萝卜大赛, S::拔萝卜场景, kAllModes, kLoading, &LittleGameData::IsEnterBaLuoBo, "拔萝卜大作战",
     E::挑战_拔萝卜大作战_进入, E::街机拔萝卜大作战, Fx::CTXS02021, 1.133f, Voice::v09010, Bgm::BGM08, "vi"},
}};

}  // namespace

// Compares whole codes: "es in" is tried as "es", then three characters are dropped and "in" is
// tried. The last code has no blank after it, so `end` is npos; without the break, end + 1 would
// wrap to 0, drop nothing and loop forever.
bool LittleGameInfo::NameVoiceSilentIn(std::string_view language) const {
  std::string_view list = SilentNameLanguages;
  while (!list.empty()) {
    size_t end = list.find(' ');
    if (list.substr(0, end) == language) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

const std::array<LittleGameInfo, 10>& LittleGames() { return kGames; }

// A value of 10 or more, or a negative one, gives null, so callers test the result before reading
// it.
const LittleGameInfo* FindLittleGame(Pantrovia::LittleGameType type) {
  int i = int(type);
  if (i < 0 || i >= int(kGames.size())) return nullptr;
  return &kGames[i];
}

std::string SceneOfLittleGame(Pantrovia::LittleGameType type) {
  const LittleGameInfo* game = FindLittleGame(type);
  return game ? game->Scene : "没有";
}

// DrawGame stores these names in the recent list and compares by them, so a renamed enumerator no
// longer matches its earlier entries.
std::string LittleGameMemberName(Pantrovia::LittleGameType type) { return Utility::EnumName(type); }

std::string LittleGameIconSprite(Pantrovia::LittleGameType type) {
  return "frontend/select/game_" + LittleGameMemberName(type);
}

// The mark may stand anywhere in the name; "小游戏开发选择" lacks it and gives false.
bool IsLittleGameScene(std::string_view sceneName) {
  return sceneName.find("副本") != std::string_view::npos;
}

}  // namespace Pantrovia::LittleGame
