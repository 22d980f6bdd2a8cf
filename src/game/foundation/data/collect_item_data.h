#pragma once
// The piece collection and the capsule machine's memory of what came out.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Pantrovia {

// The prizes: higher-grade pot, oven, iron plate and fryer basket, three coin prizes, nothing, the
// Western cola machine and the Japanese sake jug.
enum class DrawItemType : int32_t {
  高级锅 = 0,
  高级烤箱,
  高级铁板,
  高级炸篮,
  金币1,
  金币2,
  金币3,
  空,
  西式可乐机,
  日式清酒壶
};
BOOST_DESCRIBE_ENUM(DrawItemType, 高级锅, 高级烤箱, 高级铁板, 高级炸篮, 金币1, 金币2, 金币3, 空, 西式可乐机,
                    日式清酒壶)

}  // namespace Pantrovia

namespace Pantrovia::Data {

struct CollectItemData {
  DrawItemType Type = DrawItemType::高级锅;
  std::vector<int32_t> PieceCollectState;  // one state a piece of the prize
};
BOOST_DESCRIBE_STRUCT(CollectItemData, (), (Type, PieceCollectState))

struct CollectItemDatas {
  std::vector<CollectItemData> CollectItemDataList;
  std::vector<DrawItemType> NewCollectTypeList;  // prizes newly completed
};
BOOST_DESCRIBE_STRUCT(CollectItemDatas, (), (CollectItemDataList, NewCollectTypeList))

struct DrawItemData {
  DrawItemType Type = DrawItemType::高级锅;
  int32_t NotDrawTime = 0;  // draws since this prize last came out
};
BOOST_DESCRIBE_STRUCT(DrawItemData, (), (Type, NotDrawTime))

struct DrawItemDatas {
  std::vector<DrawItemData> DrawItemDataList;
};
BOOST_DESCRIBE_STRUCT(DrawItemDatas, (), (DrawItemDataList))

}  // namespace Pantrovia::Data
