/*
 * Gives every analytics event a fixed number and makes the member names available at run time.
 * Game code passes a member to the reporter, which needs an event id for it. DescribeEnumerator
 * supplies that id as an optional view, and an empty result means the member's own name serves as
 * the id. The Boost.Describe list after the enum repeats the members by name, and a lookup through
 * Boost.Describe sees only what is listed there. The enum, the list and the ids therefore have to
 * change together.
 */
#pragma once
// The analytics events the game reports, by number. Each member's description is the event id the
// analytics services know (the page members 161 to 168 are known by their own names).
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Pantrovia {

// Every value is written out, so adding or moving a line does not renumber the others. The range
// has gaps: 137 to 139, 142 to 146 and 185 have no member. A loop from 0 to 190, or a cast from an
// integer, can therefore produce a value with no name. A new member needs its own number here and
// its own BOOST_DESCRIBE_ENUM_ENTRY below; without the entry the code still compiles, but
// reflection does not find the member.
enum class EventCollectType : int32_t {
  // The part after the underscore tells what happened: 点击 is a click, 展示 is something shown, 进入 is
  // an entry, 完成 is a completion, and 成功 and 失败 are success and failure. Members without such an
  // ending mostly name a measured quantity, a state or a page.
  play按钮_点击 = 0,
  角色选择页面角色_点击 = 1,
  角色编辑页面打钩键_点击 = 2,
  开场动画播放_完成 = 3,
  // Values 4 to 13 follow the first day in the Western restaurant in playing order: menu, first
  // guest (5 to 7), second guest (8 to 10), cleaning, settlement, closing. Each guest takes three
  // steps: table clicked, dish started, dish completed.
  西餐厅第一天菜单制定_完成 = 4,
  西餐厅第一天首位客人餐桌_点击 = 5,
  西餐厅第一天首位客人菜品制作_点击 = 6,
  西餐厅第一天首位客人菜品制作_完成 = 7,
  西餐厅第一天第二位客人餐桌_点击 = 8,
  西餐厅第一天第二位客人菜品制作_点击 = 9,
  西餐厅第一天第二位客人菜品制作_完成 = 10,
  西餐厅第一天打扫_完成 = 11,
  西餐厅第一天结算_完成 = 12,
  西餐厅第一天休业_完成 = 13,
  // The second day does not mirror the first at a constant offset. It opens with two chef
  // challenge steps, so its menu is 16 where the first day's is 4, and it ends at the settlement
  // (24) with no closing step to match 13.
  西餐厅第二天厨师挑战参加按钮_点击 = 14,
  西餐厅第二天厨师挑战_完成 = 15,
  西餐厅第二天菜单制定_完成 = 16,
  西餐厅第二天首位客人餐桌_点击 = 17,
  西餐厅第二天首位客人菜品制作_点击 = 18,
  西餐厅第二天首位客人菜品制作_完成 = 19,
  西餐厅第二天第二位客人餐桌_点击 = 20,
  西餐厅第二天第二位客人菜品制作_点击 = 21,
  西餐厅第二天第二位客人菜品制作_完成 = 22,
  西餐厅第二天打扫_完成 = 23,
  西餐厅第二天结算_完成 = 24,
  西餐升级所需天数 = 25,
  日式升级所需天数 = 26,
  // Two runs of three in the order joined, won, lost: 27 to 29 for the dish and 30 to 32 for the
  // AI opponent. The same outcome is three apart, so a win is 28 for the dish and 31 for the
  // opponent.
  厨师挑战参加菜品 = 27,
  厨师挑战成功菜品 = 28,
  厨师挑战失败菜品 = 29,
  厨师挑战参加AI = 30,
  厨师挑战成功AI = 31,
  厨师挑战失败AI = 32,
  助手做菜按钮_展示 = 33,
  助手做菜按钮_点击 = 34,
  有助手做菜按钮时自己做菜按钮_点击 = 35,
  // This event and the next cover all star levels under one number each, while 38 to 49 use a
  // separate number for each restaurant and star level.
  各星级自己做菜 = 36,
  各星级自己做菜超时 = 37,
  // The Western restaurant's star levels 0 to 5 take consecutive values, so the number is 38 plus
  // the stars: three stars give 41. Seven would give 45, which already belongs to the Japanese
  // restaurant, so the level must stay within 0 to 5.
  西餐厅0星自己做菜_超时或剩时 = 38,
  西餐厅1星自己做菜_超时或剩时 = 39,
  西餐厅2星自己做菜_超时或剩时 = 40,
  西餐厅3星自己做菜_超时或剩时 = 41,
  西餐厅4星自己做菜_超时或剩时 = 42,
  西餐厅5星自己做菜_超时或剩时 = 43,
  // The Japanese restaurant repeats the pattern from 44, six above the Western value for the same
  // star level: three stars give 47 against 41.
  日料馆0星自己做菜_超时或剩时 = 44,
  日料馆1星自己做菜_超时或剩时 = 45,
  日料馆2星自己做菜_超时或剩时 = 46,
  日料馆3星自己做菜_超时或剩时 = 47,
  日料馆4星自己做菜_超时或剩时 = 48,
  日料馆5星自己做菜_超时或剩时 = 49,
  自己做菜菜品_最终状态 = 50,
  自己做菜_着火 = 51,
  // Values 52 to 55 belong to one offer: the free button shown, then the three ways to answer it,
  // which are taking it, closing, or paying coins. Only 53 counts as accepting the free offer.
  免费灭火按钮_展示 = 52,
  免费灭火按钮_点击 = 53,
  有免费灭火关闭按钮_点击 = 54,
  有免费灭火金币按钮_点击 = 55,
  自己灭火_消防员触发 = 56,
  // The repair offer has the same shape but no close event, so 57 to 59 are shown, accepted and
  // paid with coins.
  灭火免费维修按钮_展示 = 57,
  灭火免费维修按钮_点击 = 58,
  在有免费维修按钮时灭火罚款金币按钮_点击 = 59,
  清洁工打扫按钮_展示 = 60,
  清洁工打扫按钮_点击 = 61,
  有清洁工按钮时关闭按钮_点击 = 62,
  // Entered, succeeded, failed, for cleaning under a timer only; the name carries the condition
  // 计时条件下.
  计时条件下自己打扫_进入 = 63,
  计时条件下自己打扫_成功 = 64,
  计时条件下自己打扫_失败 = 65,
  自己打扫右上角助手打扫按钮_展示 = 66,
  自己打扫右上角助手打扫按钮_点击 = 67,
  // Here the click does not directly follow the showing: 68 is the ad button shown, 69 the coin
  // button clicked beside it, and 70 the ad button clicked. Taking "shown plus one" as the ad
  // click would count coin payments instead.
  打扫罚款广告按钮_展示 = 68,
  在打扫罚款广告按钮时金币按钮_点击 = 69,
  打扫罚款广告按钮_点击 = 70,
  // Values 71 to 73 are single entry events. The pages with similar names at 165 to 167 are
  // different members, meant for a timed begin and end.
  选择页面_进入 = 71,
  西式餐厅_进入 = 72,
  日式餐厅_进入 = 73,
  日式解锁引导_点击 = 74,
  // Ten challenges follow, three values each in the order entered, won, lost. The number is 75
  // plus three times the challenge's position, plus 0, 1 or 2: 果从天降 is at position 3, so entering
  // is 84, winning 85 and losing 86. The last value of the block is 104. A new challenge cannot be
  // added at the end of the run, because 105 is already taken by AI匹配.
  挑战_拔萝卜大作战_进入 = 75,
  挑战_拔萝卜大作战_成功 = 76,
  挑战_拔萝卜大作战_失败 = 77,
  挑战_日料小达人_进入 = 78,
  挑战_日料小达人_成功 = 79,
  挑战_日料小达人_失败 = 80,
  挑战_爆爆玉米粒_进入 = 81,
  挑战_爆爆玉米粒_成功 = 82,
  挑战_爆爆玉米粒_失败 = 83,
  挑战_果从天降_进入 = 84,
  挑战_果从天降_成功 = 85,
  挑战_果从天降_失败 = 86,
  挑战_三明治大比拼_进入 = 87,
  挑战_三明治大比拼_成功 = 88,
  挑战_三明治大比拼_失败 = 89,
  挑战_牛肉在哪里_进入 = 90,
  挑战_牛肉在哪里_成功 = 91,
  挑战_牛肉在哪里_失败 = 92,
  挑战_点心在哪里_进入 = 93,
  挑战_点心在哪里_成功 = 94,
  挑战_点心在哪里_失败 = 95,
  挑战_果蔬工厂_进入 = 96,
  挑战_果蔬工厂_成功 = 97,
  挑战_果蔬工厂_失败 = 98,
  挑战_快刀小厨神_进入 = 99,
  挑战_快刀小厨神_成功 = 100,
  挑战_快刀小厨神_失败 = 101,
  挑战_疯狂切蔬菜_进入 = 102,
  挑战_疯狂切蔬菜_成功 = 103,
  挑战_疯狂切蔬菜_失败 = 104,
  AI匹配 = 105,
  碎片道具集满 = 106,
  休业广告按钮_展示 = 107,
  休业广告按钮_点击 = 108,
  休业屏幕_点击 = 109,
  休业返回键_点击 = 110,
  休业_进入 = 111,
  休业传单_展示 = 112,
  休业传单_点击 = 113,
  餐厅单天营业开始 = 114,
  餐厅单天营业结算 = 115,
  助手制作完成框_点击 = 116,
  // One event for each piece of equipment, in the order pot, oven, griddle, fryer, cola machine,
  // sake jug. EventToolType lists its cookers in another order (fryer, pot, griddle, oven), so a
  // position in one enum must not be used in the other.
  高级锅集满情况 = 117,
  高级烤箱集满情况 = 118,
  高级铁板集满情况 = 119,
  高级炸篮集满情况 = 120,
  西式可乐机集满情况 = 121,
  日式清酒壶集满情况 = 122,
  // The showing is followed by the click on the close button, not by a click on the button that
  // was shown. The click that joins on the second day is 14.
  厨师挑战参加比赛按钮_展示 = 123,
  厨师挑战关闭按钮_点击 = 124,
  未点单客人走掉 = 125,
  // Reports the network state on entering the game. 设备网络情况 (190) is a separate member with its own
  // number, so the two are not interchangeable.
  进入游戏时_玩家网络状态 = 126,
  厨师挑战再来一局按钮_展示 = 127,
  厨师挑战再来一局按钮_点击 = 128,
  扭蛋再抽一次按钮_展示 = 129,
  扭蛋再抽一次按钮_点击 = 130,
  休业时间到后自动进入餐厅 = 131,
  厨具获得 = 132,
  建设材料获得 = 133,
  建设材料广告_展示 = 134,
  建设材料广告按钮_点击 = 135,
  建设材料取消按钮_点击 = 136,
  // The numbering jumps from 136 to 140 here, and from 141 to 147 after the next member.
  制定菜单金币_展示 = 140,
  制定菜单金币_点击 = 141,
  // Values 147 and 148 are the mini-game itself, entered and lost. The next three, which start
  // with 小游戏失败, are about the offer after a loss: ad shown, ad clicked, coins clicked.
  小游戏_进入 = 147,
  小游戏_失败 = 148,
  小游戏失败_广告展示 = 149,
  小游戏失败_广告点击 = 150,
  小游戏失败_金币点击 = 151,
  编辑角色_进入 = 152,
  编辑角色_使用广告 = 153,
  制定菜单装修按钮_展示 = 154,
  制定菜单装修按钮_点击 = 155,
  // Like 编辑角色_使用广告 (153), this records that an ad was used, not that a button was shown or
  // clicked.
  装修_使用广告 = 156,
  厨师挑战广告按钮_展示 = 157,
  厨师挑战广告按钮_点击 = 158,
  厨师挑战有广告金币按钮_点击 = 159,
  厨师挑战免费按钮_点击 = 160,
  // Pages 161 to 168 are the values to use for a timed begin and end. Their identifiers double as
  // the ids that are sent, so renaming one of them changes what the analytics services receive,
  // even though its number stays the same.
  play页面 = 161,
  角色选择页面 = 162,
  角色编辑页面 = 163,
  开场动画 = 164,
  模块选择页面 = 165,
  西餐厅 = 166,
  日料馆 = 167,
  小游戏 = 168,
  // These two are measures about a module, its time and its entry count, and not events a player
  // triggers directly. A page's begin and end feed them.
  私有统计_模块时长 = 169,
  私有统计_模块进入数 = 170,
  游戏进入 = 171,
  模式选择界面曝光 = 172,
  模式进入 = 173,
  游戏解锁 = 174,
  // The arcade members list the same ten games as the challenges and in the same order, but with
  // one value per game. The arcade number is 175 plus a third of the challenge's distance from 75:
  // 果从天降 is entered at 84, which gives 175 + 3 = 178. Keeping both lists in step preserves this
  // relation.
  街机拔萝卜大作战 = 175,
  街机日料小达人 = 176,
  街机爆爆玉米粒 = 177,
  街机果从天降 = 178,
  街机三明治大比拼 = 179,
  街机牛肉在哪里 = 180,
  街机点心在哪里 = 181,
  街机果蔬工厂 = 182,
  街机快刀小厨神 = 183,
  街机疯狂切蔬菜 = 184,
  // Number 185 is skipped, so the arcade block cannot be continued by counting on from 184 to this
  // member.
  结算按钮点击情况 = 186,
  // One number for the whole repeat-draw situation, whereas 129 and 130 count the button's showing
  // and its click separately.
  扭蛋再抽一次情况 = 187,
  解锁界面_点击试玩广告情况 = 188,
  结算界面_点击试玩广告情况 = 189,
  设备网络情况 = 190,
};
// More members than BOOST_DESCRIBE_ENUM takes, so the description is spelled out entry by entry.
BOOST_DESCRIBE_ENUM_BEGIN(EventCollectType)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, play按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 角色选择页面角色_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 角色编辑页面打钩键_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 开场动画播放_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天菜单制定_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天首位客人餐桌_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天首位客人菜品制作_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天首位客人菜品制作_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天第二位客人餐桌_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天第二位客人菜品制作_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天第二位客人菜品制作_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天打扫_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天结算_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第一天休业_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天厨师挑战参加按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天厨师挑战_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天菜单制定_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天首位客人餐桌_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天首位客人菜品制作_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天首位客人菜品制作_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天第二位客人餐桌_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天第二位客人菜品制作_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天第二位客人菜品制作_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天打扫_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅第二天结算_完成)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐升级所需天数)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日式升级所需天数)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战参加菜品)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战成功菜品)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战失败菜品)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战参加AI)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战成功AI)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战失败AI)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 助手做菜按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 助手做菜按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 有助手做菜按钮时自己做菜按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 各星级自己做菜)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 各星级自己做菜超时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅0星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅1星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅2星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅3星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅4星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅5星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆0星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆1星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆2星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆3星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆4星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆5星自己做菜_超时或剩时)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 自己做菜菜品_最终状态)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 自己做菜_着火)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 免费灭火按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 免费灭火按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 有免费灭火关闭按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 有免费灭火金币按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 自己灭火_消防员触发)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 灭火免费维修按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 灭火免费维修按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 在有免费维修按钮时灭火罚款金币按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 清洁工打扫按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 清洁工打扫按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 有清洁工按钮时关闭按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 计时条件下自己打扫_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 计时条件下自己打扫_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 计时条件下自己打扫_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 自己打扫右上角助手打扫按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 自己打扫右上角助手打扫按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 打扫罚款广告按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 在打扫罚款广告按钮时金币按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 打扫罚款广告按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 选择页面_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西式餐厅_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日式餐厅_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日式解锁引导_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_拔萝卜大作战_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_拔萝卜大作战_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_拔萝卜大作战_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_日料小达人_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_日料小达人_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_日料小达人_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_爆爆玉米粒_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_爆爆玉米粒_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_爆爆玉米粒_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果从天降_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果从天降_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果从天降_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_三明治大比拼_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_三明治大比拼_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_三明治大比拼_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_牛肉在哪里_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_牛肉在哪里_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_牛肉在哪里_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_点心在哪里_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_点心在哪里_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_点心在哪里_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果蔬工厂_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果蔬工厂_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_果蔬工厂_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_快刀小厨神_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_快刀小厨神_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_快刀小厨神_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_疯狂切蔬菜_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_疯狂切蔬菜_成功)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 挑战_疯狂切蔬菜_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, AI匹配)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 碎片道具集满)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业广告按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业广告按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业屏幕_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业返回键_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业传单_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业传单_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 餐厅单天营业开始)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 餐厅单天营业结算)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 助手制作完成框_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 高级锅集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 高级烤箱集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 高级铁板集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 高级炸篮集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西式可乐机集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日式清酒壶集满情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战参加比赛按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战关闭按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 未点单客人走掉)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 进入游戏时_玩家网络状态)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战再来一局按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战再来一局按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 扭蛋再抽一次按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 扭蛋再抽一次按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 休业时间到后自动进入餐厅)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨具获得)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 建设材料获得)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 建设材料广告_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 建设材料广告按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 建设材料取消按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 制定菜单金币_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 制定菜单金币_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏_失败)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏失败_广告展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏失败_广告点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏失败_金币点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 编辑角色_进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 编辑角色_使用广告)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 制定菜单装修按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 制定菜单装修按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 装修_使用广告)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战广告按钮_展示)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战广告按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战有广告金币按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 厨师挑战免费按钮_点击)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, play页面)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 角色选择页面)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 角色编辑页面)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 开场动画)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 模块选择页面)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 西餐厅)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 日料馆)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 小游戏)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 私有统计_模块时长)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 私有统计_模块进入数)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 游戏进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 模式选择界面曝光)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 模式进入)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 游戏解锁)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机拔萝卜大作战)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机日料小达人)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机爆爆玉米粒)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机果从天降)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机三明治大比拼)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机牛肉在哪里)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机点心在哪里)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机果蔬工厂)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机快刀小厨神)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 街机疯狂切蔬菜)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 结算按钮点击情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 扭蛋再抽一次情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 解锁界面_点击试玩广告情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 结算界面_点击试玩广告情况)
BOOST_DESCRIBE_ENUM_ENTRY(EventCollectType, 设备网络情况)
BOOST_DESCRIBE_ENUM_END(EventCollectType)

/// The event id of a member, where it differs from the member's name.
std::optional<std::string_view> DescribeEnumerator(EventCollectType type);

}  // namespace Pantrovia
