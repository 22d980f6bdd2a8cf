/*
 * Names the items that coin records can mention and lets each be found by its text. The members'
 * spelling matters as much as their value: the Boost.Describe list exposes the identifiers as
 * strings for matching against the names callers use, and DescribeEnumerator then turns the value
 * into the id. Renaming a member breaks the match, and moving one changes the id it gets.
 */
#pragma once
// The items of the coin records, by name; each member's description is the item id the analytics
// records carry. Callers name items by decoration, cooker, assistant and dish names and a few fixed ones.
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Pantrovia {

// No value is written out, so members count from 0 to 107 and each value is its index in the id
// table of event_tool_type.cpp. Inserting or removing a line in the middle shifts every later item
// onto a neighbour's id. A new item belongs at the end, together with a new id, a larger table
// size and its own entry in the description list.
enum class EventToolType : int32_t {
  // The Western furnishings fill values 0 to 25: six table sets, five wallpapers, five floors, ten
  // decorations.
  西式桌椅1,
  西式桌椅2,
  西式桌椅3,
  西式桌椅4,
  西式桌椅5,
  西式桌椅6,
  西式墙纸1,
  西式墙纸2,
  西式墙纸3,
  西式墙纸4,
  西式墙纸5,
  西式地板1,
  西式地板2,
  西式地板3,
  西式地板4,
  西式地板5,
  // The Western decorations have descriptive names where the Japanese ones are numbered, but their
  // ids are numbered alike: this first one is value 16, "XDECO10001".
  西式花瓶,
  西式灯,
  西式雕像,
  西式花架,
  西式金属摆件,
  西式花,
  西式绿化栏,
  西式留声机,
  西式收藏柜,
  西式酒架,
  // The Japanese furnishings (26 to 51) do not repeat the Western order: wallpapers, floors and
  // decorations come first and the table sets last. No constant offset leads from a Western item
  // to its Japanese counterpart.
  日式墙纸1,
  日式墙纸2,
  日式墙纸3,
  日式墙纸4,
  日式墙纸5,
  日式地板1,
  日式地板2,
  日式地板3,
  日式地板4,
  日式地板5,
  日式装饰1,
  日式装饰2,
  日式装饰3,
  日式装饰4,
  日式装饰5,
  日式装饰6,
  日式装饰7,
  日式装饰8,
  日式装饰9,
  日式装饰10,
  日式桌椅1,
  日式桌椅2,
  日式桌椅3,
  日式桌椅4,
  日式桌椅5,
  日式桌椅6,
  // Four kinds of cooker, each in the grades A to D, take 52 to 67. The letter becomes a digit in
  // the id, A as 1 and D as 4, so D级油炸沙漏 is "YZSL4".
  A级油炸沙漏,
  B级油炸沙漏,
  C级油炸沙漏,
  D级油炸沙漏,
  A级锅,
  B级锅,
  C级锅,
  D级锅,
  A级铁板锅,
  B级铁板锅,
  C级铁板锅,
  D级铁板锅,
  A级烤箱,
  B级烤箱,
  C级烤箱,
  D级烤箱,
  // The five assistants, 68 to 72, with the ids "ZS1" to "ZS5".
  全能助手,
  烤箱助手,
  油炸助手,
  铁板助手,
  煮助手,
  // Fourteen Western dishes from 73 to 86. Their ids run in groups of two, four, four and four
  // with the letters F, C, B and A, so 三明治, the fourth, is "XSC2".
  汉堡薯条,
  披萨薯条,
  千层肉卷,
  三明治,
  炸香蕉配土豆泥,
  甜甜圈,
  虾仁意面,
  烤鸡,
  炸鱼薯条,
  草莓松饼,
  培根土豆浓汤,
  土豆饼配鸡腿,
  肉酱焗意面,
  红酒炖牛肉,
  // Fourteen Japanese dishes from 87 to 100, grouped in the same way. Here a constant offset does
  // hold: adding 14 to a Western dish gives the Japanese one whose id differs only in its first
  // letter, as in 73 "XSF1" and 87 "RSF1".
  照烧鸡腿饭,
  烤鸡肉串配丸子,
  日式麻薯红豆汤,
  关东煮,
  日式红豆包,
  炸猪排,
  海苔豆腐,
  日式可乐饼,
  生鱼片寿司,
  烤鳗鱼盖饭,
  红豆铜锣烧,
  肥牛饭,
  日式拉面,
  玉子烧,
  // From here on the items are charges and services instead of goods; the two fines share the
  // prefix "FK".
  着火罚款,
  打扫罚款,
  清洁工,
  编辑角色,
  灭火,
  食材消耗,
  // Also the name of a member of EventCollectType, where it is a page. Both enums are scoped, so
  // the two do not clash.
  小游戏,
};
// More members than BOOST_DESCRIBE_ENUM takes, so the description is spelled out entry by entry.
BOOST_DESCRIBE_ENUM_BEGIN(EventToolType)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式桌椅6)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式墙纸1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式墙纸2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式墙纸3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式墙纸4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式墙纸5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式地板1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式地板2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式地板3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式地板4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式地板5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式花瓶)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式灯)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式雕像)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式花架)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式金属摆件)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式花)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式绿化栏)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式留声机)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式收藏柜)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 西式酒架)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式墙纸1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式墙纸2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式墙纸3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式墙纸4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式墙纸5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式地板1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式地板2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式地板3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式地板4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式地板5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰6)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰7)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰8)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰9)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式装饰10)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅1)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅2)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅3)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅4)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅5)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式桌椅6)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, A级油炸沙漏)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, B级油炸沙漏)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, C级油炸沙漏)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, D级油炸沙漏)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, A级锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, B级锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, C级锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, D级锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, A级铁板锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, B级铁板锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, C级铁板锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, D级铁板锅)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, A级烤箱)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, B级烤箱)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, C级烤箱)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, D级烤箱)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 全能助手)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 烤箱助手)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 油炸助手)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 铁板助手)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 煮助手)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 汉堡薯条)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 披萨薯条)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 千层肉卷)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 三明治)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 炸香蕉配土豆泥)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 甜甜圈)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 虾仁意面)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 烤鸡)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 炸鱼薯条)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 草莓松饼)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 培根土豆浓汤)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 土豆饼配鸡腿)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 肉酱焗意面)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 红酒炖牛肉)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 照烧鸡腿饭)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 烤鸡肉串配丸子)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式麻薯红豆汤)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 关东煮)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式红豆包)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 炸猪排)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 海苔豆腐)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式可乐饼)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 生鱼片寿司)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 烤鳗鱼盖饭)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 红豆铜锣烧)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 肥牛饭)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 日式拉面)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 玉子烧)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 着火罚款)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 打扫罚款)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 清洁工)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 编辑角色)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 灭火)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 食材消耗)
BOOST_DESCRIBE_ENUM_ENTRY(EventToolType, 小游戏)
BOOST_DESCRIBE_ENUM_END(EventToolType)

std::optional<std::string_view> DescribeEnumerator(EventToolType type);

}  // namespace Pantrovia
