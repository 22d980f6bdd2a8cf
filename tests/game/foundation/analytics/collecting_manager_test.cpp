/*
 * Swaps the reporter's outgoing calls for recorders that turn each call into one line of text,
 * then compares the whole list with what is expected. Because the lists are compared in full and
 * in order, a missing, extra or reordered call fails the test. Lines meant for the screen go into
 * a list of their own. The calls and the debug flag are static state, so each test installs them
 * anew and puts them back afterwards.
 */
#include "game/foundation/analytics/collecting_manager.h"

#include <gtest/gtest.h>

#include "engine/base/platform.h"
#include "game/foundation/save_fixture.h"

namespace {

using namespace Pantrovia;
using E = EventCollectType;

/// Every call the reporter makes, one line each.
class CollectingManagerTest : public SaveFixture {
 public:
  void SetUp() override {
    SaveFixture::SetUp();
    AnalyticsCalls c;
    // Each part gets its own bar, so an empty label that was sent anyway would show up as a
    // trailing "|" and fail the comparison.
    c.onEvent4Vantis = [this](const std::vector<std::string>& parts) {
      std::string line = "vantis";
      for (auto& p : parts) line += "|" + p;
      calls.push_back(line);
    };
    // The bool argument is left out of the line, so these tests do not check its value.
    c.EventBegin = [this](auto& n, bool, auto& k, auto& v) {
      calls.push_back("begin|" + n + "|" + k + "|" + v);
    };
    c.EventEnd = [this](auto& n, bool, auto& k, auto& v) { calls.push_back("end|" + n + "|" + k + "|" + v); };
    c.PageBegin = [this](auto& p) { calls.push_back("page|" + p); };
    c.PageEnd = [this](auto& p) { calls.push_back("pageEnd|" + p); };
    c.StartEvent = [this](auto& id, auto& label) { calls.push_back("start|" + id + "|" + label); };
    c.EndEvent = [this](auto& id) { calls.push_back("stop|" + id); };
    // Returns whatever `reply` holds at the time of the call. It starts as nullopt, which stands
    // for a call without an answer, until a test assigns a text.
    c.Invoke = [this](auto& path, auto& json) -> std::optional<std::string> {
      calls.push_back(path + "|" + json);
      return reply;
    };
    c.WinDebug = [this](auto& line) { debugLines.push_back(line); };
    CollectingManager::SetCalls(std::move(c));
  }
  // The recorders capture `this`, so they must be dropped before the fixture dies, or a later
  // event would write into a destroyed object.
  void TearDown() override {
    CollectingManager::SetCalls({});
    clay::Platform::SetDebugBuild(false);
    SaveFixture::TearDown();
  }

  std::vector<std::string> calls, debugLines;
  std::optional<std::string> reply;
};

TEST_F(CollectingManagerTest, EventsGoOutByTheirIdsWithoutEmptyLabels) {
  CollectingManager::SendEvent(E::西式餐厅_进入);
  CollectingManager::SendEvent(E::挑战_果从天降_进入, "");
  CollectingManager::SendEvent(E::AI匹配, "first", "");
  CollectingManager::SendEvent(E::play按钮_点击, "a", "b");
  CollectingManager::SendEvent(E::日式解锁引导_点击);
  CollectingManager::SendEvent(E::碎片道具集满);
  CollectingManager::SendEvent(E::厨师挑战免费按钮_点击);
  CollectingManager::SendEvent(E::街机拔萝卜大作战);
  CollectingManager::SendEvent(E::设备网络情况);
  CollectingManager::SendEvent(E::游戏进入);
  CollectingManager::SendEvent(E::西餐厅);
  // Empty labels add no part: AI匹配 with "first" and "" goes out as two parts, not three. The last
  // event, 西餐厅, goes out under its own name rather than a code.
  EXPECT_EQ(calls, (std::vector<std::string>{"vantis|QMRTVK073", "vantis|vkrm00014", "vantis|vkrm00035|first",
                                             "vantis|QMRTVK001|a|b", "vantis|QMRTVK075", "vantis|QMRTVK107",
                                             "vantis|QMRTVK161", "vantis|vkrm00036", "vantis|vkrm00051",
                                             "vantis|vkrm00004", "vantis|西餐厅"}));
  // Release builds show nothing on screen.
  EXPECT_TRUE(debugLines.empty());
  clay::Platform::SetDebugBuild(true);
  CollectingManager::SendEvent(E::AI匹配, "x", "y");
  // The screen line puts the event's name in front of its id and labels, separated by spaces.
  EXPECT_EQ(debugLines, (std::vector<std::string>{"AI匹配 vkrm00035 x y"}));
}

TEST_F(CollectingManagerTest, APageTimesItselfAndItsModule) {
  CollectingManager::SendEventBegin(E::角色编辑页面);
  CollectingManager::SendEventEnd(E::角色编辑页面);
  // Start and stop carry the same id, which is what pairs them. Without a key and value the begin
  // and end calls carry the text "null", not an empty string.
  EXPECT_EQ(calls, (std::vector<std::string>{"begin|角色编辑页面|null|null", "page|角色编辑页面",
                                             "start|5BD5BFA1-BBBE-C51F-D304-25E93FF303BD|角色编辑页面",
                                             "vantis|42F1C876-1799-BCD3-47F2-4CAC4BF83FA8|角色编辑页面",
                                             "end|角色编辑页面|null|null", "pageEnd|角色编辑页面",
                                             "stop|5BD5BFA1-BBBE-C51F-D304-25E93FF303BD"}));
}

TEST_F(CollectingManagerTest, RecordsCarryTheirFieldsAndTheReplyOrTheLineIsShown) {
  auto rank = Data::StorageData::PlayerStorageData::LittleGameData();
  rank->TempCharacterLevel = LittleGame::LittleGameLevel::三阶;
  CollectingManager::SendLevelEvent(RestaurantType::日式, RestaurantLevel::三星,
                                    LittleGame::LittleGameLevel::十阶, LevelStatus::失败, 12.5f);
  CollectingManager::SendBonusEvent(BonusType::比赛胜利, 30, RestaurantType::西式, RestaurantLevel::零星);
  CollectingManager::SendUseEvent("西式桌椅6", 1, RestaurantType::中式, RestaurantLevel::一星, 40);
  reply = "native says ok";
  CollectingManager::SendBoughtToolEvent("不存在的东西", 2, RestaurantType::西式, RestaurantLevel::五星, 5);
  // The quoting is part of what is checked: the bonus sends its coins as the bare number 30, while
  // use and buy send "40" and "5" as strings. 日式 with three stars becomes stageB-3, and 中式 gives
  // an empty level. A tool name without a label goes out as it is, escaped.
  EXPECT_EQ(
      calls,
      (std::vector<std::string>{
          R"(analysis/uGameLevel|{"game_level":"stageB-3","game_user_level":"10","game_status":"-1","game_duration":"12.5"})",
          R"(analysis/uGameBonus|{"game_bonus_source":6,"game_coin":30,"game_level":"stageA-0","game_user_level":"\u4e09\u9636"})",
          R"(analysis/uGameUse|{"game_item":"XWALL10006","game_amount":1,"game_coin":"40","game_level":"","game_user_level":"\u4e09\u9636"})",
          R"(analysis/uGameBuy|{"game_item":"\u4e0d\u5b58\u5728\u7684\u4e1c\u897f","game_amount":2,"game_coin":"5","game_level":"stageA-5","game_user_level":"\u4e09\u9636"})"}));
  // The first three calls get no reply and show two lines each, the notice and the readable
  // record. The fourth gets one and shows only that, so 3 x 2 + 1 = 7.
  ASSERT_EQ(debugLines.size(), 7u);
  EXPECT_EQ(debugLines[0], "analysis/uGameLevel返回为空！无法打印！！！");
  EXPECT_EQ(debugLines[1],
            "关卡采集 game_level:stageB-3  game_user_level:10  game_status-1  game_duration12.5");
  EXPECT_EQ(debugLines[6], "native says ok");
}

TEST_F(CollectingManagerTest, LabelsFollowTheirTables) {
  // A band includes its upper end: 5.0 seconds is still P5S, 5.01 is already P10S, and 45.5 falls
  // into the band ending at 50. The state picks the letter, P for 1 and N for 2. State 2 at zero
  // seconds gives GH, and state 0 gives GHU both at 51 and at -1.
  for (auto [state, seconds, label] : {std::tuple{1, 5.0f, "P5S"},
                                       {1, 5.01f, "P10S"},
                                       {2, 0.0f, "GH"},
                                       {0, 51.0f, "GHU"},
                                       {2, 45.5f, "N50S"},
                                       {0, -1.0f, "GHU"},
                                       {1, 0.2f, "P5S"}})
    EXPECT_EQ(CollectingManager::GetCookLabel2(state, seconds), label) << state << " " << seconds;
  EXPECT_EQ(CollectingManager::GetToolTypeLabel("西式桌椅6"), "XWALL10006");
  EXPECT_EQ(CollectingManager::GetToolTypeLabel("玉子烧"), "RSA4");
  EXPECT_EQ(CollectingManager::GetToolTypeLabel("小游戏"), "XYX1");
  EXPECT_EQ(CollectingManager::GetRestaurantLabel1(RestaurantType::日式), "R");
  // A restaurant type without a label gives an empty string.
  EXPECT_EQ(CollectingManager::GetRestaurantLabel1(RestaurantType::印度), "");
  EXPECT_EQ(CollectingManager::GetRestaurantLevelLabel1(RestaurantLevel::五星), "star5");
}

}  // namespace
