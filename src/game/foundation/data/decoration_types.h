#pragma once
// What a restaurant is dressed with: table-and-chair sets (桌椅), wallpapers (墙纸), floors (地板), the
// ornaments (a cabinet, a lamp, a gramophone, ...) and the slots ornaments stand in. Unlock lists save
// these member names as text.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class ChairType : int32_t { 桌椅1 = 0, 桌椅2, 桌椅3, 桌椅4, 桌椅5, 桌椅6 };
BOOST_DESCRIBE_ENUM(ChairType, 桌椅1, 桌椅2, 桌椅3, 桌椅4, 桌椅5, 桌椅6)

enum class WallType : int32_t { 墙纸1 = 0, 墙纸2, 墙纸3, 墙纸4, 墙纸5 };
BOOST_DESCRIBE_ENUM(WallType, 墙纸1, 墙纸2, 墙纸3, 墙纸4, 墙纸5)

enum class FloorType : int32_t { 地板1 = 0, 地板2, 地板3, 地板4, 地板5 };
BOOST_DESCRIBE_ENUM(FloorType, 地板1, 地板2, 地板3, 地板4, 地板5)

enum class DecorationType : int32_t {
  收藏柜 = 0,  // display cabinet
  灯,          // lamp
  留声机,      // gramophone
  绿化栏,      // planter fence
  花,          // flowers
  花架,        // flower stand
  花瓶,        // vase
  酒架,        // wine rack
  金属摆件,    // metal ornament
  雕像,        // statue
  没有东西,    // nothing
  日式装饰1,   // Japanese ornaments 1 to 10
  日式装饰2,
  日式装饰3,
  日式装饰4,
  日式装饰5,
  日式装饰6,
  日式装饰7,
  日式装饰8,
  日式装饰9,
  日式装饰10,
};
BOOST_DESCRIBE_ENUM(DecorationType, 收藏柜, 灯, 留声机, 绿化栏, 花, 花架, 花瓶, 酒架, 金属摆件, 雕像,
                    没有东西, 日式装饰1, 日式装饰2, 日式装饰3, 日式装饰4, 日式装饰5, 日式装饰6, 日式装饰7,
                    日式装饰8, 日式装饰9, 日式装饰10)

// The ornament slots: left, middle and right of a three-slot shelf, the two of a pair, the single one.
enum class DecorationPutType : int32_t { 没有东西 = 0, 左_3, 中_3, 右_3, 左_2, 右_2, 中_1 };
BOOST_DESCRIBE_ENUM(DecorationPutType, 没有东西, 左_3, 中_3, 右_3, 左_2, 右_2, 中_1)

}  // namespace Pantrovia
