/*
 * Registers the mini-games' types with an engine module, pairing a C++ type with a dotted text
 * name. RegisterComponent takes the components, Register the plain data and RegisterEnum the
 * enumerations. Shared types come first, then four games in blocks of their own; the select screen
 * and the other six games follow through registration functions of their own. The module is the
 * one thing handed from call to call, and a type left out still compiles, so the compiler does not
 * report an omission.
 */
#include "game/littlegame/littlegame_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/cook_draw_manager.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/display/arcade_mode_ui_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/display/little_game_progress.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/display/little_game_ui_name_control.h"
#include "game/littlegame/display/little_game_ui_text.h"
#include "game/littlegame/display/two_player_mode_ui_manager.h"
#include "game/littlegame/effects/language_children.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_basket.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_item_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"
#include "game/littlegame/games/ba_luo_bo/qie_luo_bo_effect.h"
#include "game/littlegame/games/bai_pan/bai_pan_types.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_types.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_types.h"
#include "game/littlegame/games/huo_guo/huo_guo_types.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_basket.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"
#include "game/littlegame/games/make_sandwich/sandwich_types.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_game_choice.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_knife.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_manager.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_manager.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"
#include "game/littlegame/google_channel_back.h"
#include "game/littlegame/little_game_base.h"
#include "game/littlegame/loading/little_game_choose_ui_manager.h"
#include "game/littlegame/loading/little_game_match_control.h"
#include "game/littlegame/loading/little_game_vs_control.h"
#include "game/littlegame/result/arcade_result_control.h"
#include "game/littlegame/result/little_game_result_control.h"
#include "game/littlegame/result/little_game_result_level_control.h"
#include "game/littlegame/result/two_player_result_control.h"
#include "game/littlegame/select/select_types.h"
#include "game/littlegame/time_data.h"

namespace Pantrovia::LittleGame {

// The text names are written by hand and not taken from the C++ types, so renaming a class or
// moving it to another namespace leaves its text as it was. Unqualified type names are looked up
// in Pantrovia::LittleGame first and then in Pantrovia, so a class of the outer namespace needs no
// prefix here.
void RegisterLittleGameTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<GoogleChannelBack>(m, "Pantrovia.LittleGame.GoogleChannelBack");
  clay::RegisterComponent<CookDrawManager>(m, "Pantrovia.LittleGame.CookDrawManager");
  clay::Register<TimeData>(m, "Pantrovia.LittleGame.TimeData");
  clay::RegisterEnum<AILevel>(m, "Pantrovia.LittleGame.AILevel");
  clay::RegisterEnum<LevelItemState>(m, "Pantrovia.LittleGame.LevelItemState");
  // Covers the base class alone. A game's manager needs a line of its own, as BaLuoBoManager,
  // JieShuiGuoManager, QieShuCaiManager and QieLuoBoGameManager have below.
  clay::RegisterComponent<LittleGameBase>(m, "Pantrovia.LittleGame.LittleGameBase");
  // The displays and what they are made of.
  clay::RegisterComponent<LittleGameUIBase>(m, "Pantrovia.LittleGame.LittleGameUIBase");
  clay::RegisterComponent<LittleGameUIManager>(m, "Pantrovia.LittleGame.LittleGameUIManager");
  clay::RegisterComponent<TwoPlayerModeUIManager>(m, "Pantrovia.LittleGame.TwoPlayerModeUIManager");
  clay::RegisterComponent<ArcadeModeUIManager>(m, "Pantrovia.LittleGame.ArcadeModeUIManager");
  clay::RegisterComponent<LittleGameUIItem>(m, "Pantrovia.LittleGame.LittleGameUIItem");
  clay::RegisterComponent<LittleGameBar>(m, "Pantrovia.LittleGame.LittleGameBar");
  clay::RegisterComponent<LittleGameProgress>(m, "Pantrovia.LittleGame.LittleGameProgress");
  clay::RegisterComponent<LittleGamePlayerProgress>(m, "Pantrovia.LittleGame.LittleGamePlayerProgress");
  clay::RegisterComponent<TwoPlayerProgress>(m, "Pantrovia.LittleGame.TwoPlayerProgress");
  clay::RegisterComponent<ExtraUIController>(m, "Pantrovia.LittleGame.ExtraUIController");
  clay::RegisterComponent<LittleGameUINameControl>(m, "Pantrovia.LittleGame.LittleGameUINameControl");
  clay::RegisterComponent<LittleGameUIText>(m, "Pantrovia.LittleGame.LittleGameUIText");
  clay::RegisterComponent<CookMealPauseControl>(m, "Pantrovia.LittleGame.CookMealPauseControl");
  // The headers of this type and the next two lie under loading/, but their text names have no
  // such part: a folder does not show in the name.
  clay::RegisterComponent<LittleGameMatchControl>(m, "Pantrovia.LittleGame.LittleGameMatchControl");
  clay::RegisterComponent<LittleGameVSControl>(m, "Pantrovia.LittleGame.LittleGameVSControl");
  clay::RegisterComponent<LittleGameChooseUIManager>(m, "Pantrovia.LittleGame.LittleGameChooseUIManager");
  // The results.
  clay::RegisterComponent<LittleGameResultLevelItem>(m, "Pantrovia.LittleGame.LittleGameResultLevelItem");
  clay::RegisterComponent<LittleGameResultLevelControl>(m,
                                                        "Pantrovia.LittleGame.LittleGameResultLevelControl");
  clay::RegisterComponent<LittleGameResultControl>(m, "Pantrovia.LittleGame.LittleGameResultControl");
  clay::RegisterComponent<ArcadeResultControl>(m, "Pantrovia.LittleGame.ArcadeResultControl");
  clay::RegisterComponent<TwoPlayerResultControl>(m, "Pantrovia.LittleGame.TwoPlayerResultControl");
  // What the games share.
  clay::Register<ObjectPoolInfo>(m, "Pantrovia.LittleGame.ObjectPoolInfo");
  clay::RegisterComponent<LanguageChildren>(m, "Pantrovia.LittleGame.LanguageChildren");
  clay::RegisterComponent<LittleGamePoolManager>(m, "Pantrovia.LittleGame.LittleGamePoolManager");
  clay::RegisterComponent<LittleGameGuidControl>(m, "Pantrovia.LittleGame.LittleGameGuidControl");
  clay::RegisterComponent<ShakeCameraControl>(m, "Pantrovia.LittleGame.ShakeCameraControl");
  // No include above bears this type's name, so its declaration arrives through a header named
  // after something else. Check this line before dropping an include that looks unused.
  clay::RegisterComponent<HWPadUIX>(m, "Pantrovia.LittleGame.HWPadUIX");
  clay::RegisterComponent<LittleGameCharacterControl>(m, "Pantrovia.LittleGame.LittleGameCharacterControl");
  // Pull radishes.
  {
    using namespace BaLuoBo;
    // The braces end the using directive with the block, so one game's short names do not reach
    // the next game's lines. Inside the block they are seen as if declared in
    // Pantrovia::LittleGame, and a type of the same name declared directly there would make the
    // short name ambiguous.
    clay::RegisterEnum<BaLuoBoLevel>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoLevel");
    clay::RegisterEnum<BaLuoBoToolType>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoToolType");
    clay::Register<BaLuoBoLevelData>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoLevelData");
    clay::Register<BaLuoBoData>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoData");
    clay::RegisterComponent<BaLuoBoManager>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoManager");
    clay::RegisterComponent<BaLuoBoItemControl>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoItemControl");
    clay::RegisterComponent<BaLuoBoBasket>(m, "Pantrovia.LittleGame.BaLuoBo.BaLuoBoBasket");
    // Belongs to pull radishes in spite of its name: its header lies in ba_luo_bo/ and its text
    // carries the BaLuoBo prefix. The QieLuoBo block below does not list it.
    clay::RegisterComponent<QieLuoBoEffect>(m, "Pantrovia.LittleGame.BaLuoBo.QieLuoBoEffect");
  }
  // Catch fruit.
  {
    using namespace JieShuiGuo;
    // The prefix ends in a dot because the type's name is appended as it is: ns + "ItemType" gives
    // "Pantrovia.LittleGame.JieShuiGuo.ItemType". It is a std::string since two plain literals
    // held as pointers could not be joined with +.
    const std::string ns = "Pantrovia.LittleGame.JieShuiGuo.";
    clay::RegisterEnum<JieShuiGuoLevel>(m, ns + "JieShuiGuoLevel");
    clay::RegisterEnum<JieShuiGuoObstacle>(m, ns + "JieShuiGuoObstacle");
    clay::RegisterEnum<JieShuiGuoObstacleType>(m, ns + "JieShuiGuoObstacleType");
    // Spelled JieShuo in both the type and the text, unlike its neighbours, so a search for
    // JieShuiGuo passes over it.
    clay::RegisterEnum<JieShuoGuoFruitType>(m, ns + "JieShuoGuoFruitType");
    clay::RegisterEnum<ItemType>(m, ns + "ItemType");
    clay::Register<JieShuiGuoLevelData>(m, ns + "JieShuiGuoLevelData");
    clay::Register<JieShuiGuoData>(m, ns + "JieShuiGuoData");
    clay::RegisterComponent<JieShuiGuoManager>(m, ns + "JieShuiGuoManager");
    clay::RegisterComponent<JieShuiGuoCharacterControl>(m, ns + "JieShuiGuoCharacterControl");
    clay::RegisterComponent<JieShuIGuoItemControl>(m, ns + "JieShuIGuoItemControl");
    clay::RegisterComponent<JieShuiGuoTriggerControl>(m, ns + "JieShuiGuoTriggerControl");
    clay::RegisterComponent<JieShuiGuoBoomTriggerControl>(m, ns + "JieShuiGuoBoomTriggerControl");
  }
  // Swipe cut.
  {
    using namespace QieShuCai;
    // A separate constant with the same name as the one in the block above. A line moved between
    // blocks still reads the same but takes on the other game's prefix.
    const std::string ns = "Pantrovia.LittleGame.QieShuCai.";
    clay::RegisterEnum<QieShuCaiToolType>(m, ns + "QieShuCaiToolType");
    clay::RegisterEnum<QieShuCaiLevel>(m, ns + "QieShuCaiLevel");
    clay::RegisterEnum<EndType>(m, ns + "EndType");
    clay::RegisterEnum<InputDirec>(m, ns + "InputDirec");
    clay::Register<QieShuCaiLevelData>(m, ns + "QieShuCaiLevelData");
    clay::Register<QieShuCaiArcadeData>(m, ns + "QieShuCaiArcadeData");
    clay::Register<QieShuCaiData>(m, ns + "QieShuCaiData");
    // Short names such as Pos and EndType stay distinct in the registered text only through the
    // prefix: this one becomes "Pantrovia.LittleGame.QieShuCai.Pos".
    clay::Register<Pos>(m, ns + "Pos");
    clay::RegisterComponent<QieShuCaiManager>(m, ns + "QieShuCaiManager");
    clay::RegisterComponent<QieShuCaiInputControl>(m, ns + "QieShuCaiInputControl");
    clay::RegisterComponent<QieShuCaiItemControl>(m, ns + "QieShuCaiItemControl");
    // Named QieShuiGuo, yet registered under the QieShuCai prefix like the rest of this block.
    clay::RegisterComponent<QieShuiGuoPart>(m, ns + "QieShuiGuoPart");
    clay::RegisterComponent<QieShuCaiEffect>(m, ns + "QieShuCaiEffect");
  }
  // Knife row.
  {
    using namespace QieLuoBo;
    const std::string ns = "Pantrovia.LittleGame.QieLuoBo.";
    clay::RegisterEnum<QieLuoBoLevel>(m, ns + "QieLuoBoLevel");
    clay::RegisterEnum<QieLuoBoType>(m, ns + "QieLuoBoType");
    clay::RegisterEnum<KnifeDirec>(m, ns + "KnifeDirec");
    clay::Register<QieLuoBoLevelData>(m, ns + "QieLuoBoLevelData");
    clay::Register<QieLuoBoData>(m, ns + "QieLuoBoData");
    clay::RegisterComponent<QieLuoBoGameChoice>(m, ns + "QieLuoBoGameChoice");
    // Has "Game" in its name where the managers of the three blocks above do not, although its
    // header is plainly qie_luo_bo_manager.h.
    clay::RegisterComponent<QieLuoBoGameManager>(m, ns + "QieLuoBoGameManager");
    clay::RegisterComponent<QieLuoBoKnifeControl>(m, ns + "QieLuoBoKnifeControl");
    clay::RegisterComponent<QieLuoBoTrigger>(m, ns + "QieLuoBoTrigger");
    clay::RegisterComponent<QieLuoBoItem>(m, ns + "QieLuoBoItem");
    clay::RegisterComponent<QieLuoBoCutTrace>(m, ns + "QieLuoBoCutTrace");
  }
  RegisterSelectScreenTypes(m);
  // From here on a game lists its types in its own function, so a new type of one of these six is
  // added there and not here. With the four blocks above they make up the ten games of the table.
  HuoGuo::RegisterHuoGuoTypes(m);
  ChuanSongDai::RegisterChuanSongDaiTypes(m);
  BaiPan::RegisterBaiPanTypes(m);
  BaoMiHua::RegisterBaoMiHuaTypes(m);
  MakeSandwich::RegisterSandwichTypes(m);
  // The one include for this game is its manager's header, where the other five have a header
  // ending in _types.h. It has to stay although no class of the game is named here.
  RiShiLiaoLi::RegisterRiShiLiaoLiTypes(m);
}

}  // namespace Pantrovia::LittleGame
