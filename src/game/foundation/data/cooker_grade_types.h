#pragma once
// The grade in use of each of the four cookers a restaurant keeps: the pot (锅), the deep fryer's hourglass
// (油炸沙漏), the iron plate (铁板锅) and the oven (烤箱), A best. The member names are the cookers' names
// in the saved cooker lists.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class GuoType : int32_t { A级锅 = 0, B级锅, C级锅, D级锅, 无 };
BOOST_DESCRIBE_ENUM(GuoType, A级锅, B级锅, C级锅, D级锅, 无)

enum class YouZhaShaLouType : int32_t { A级油炸沙漏 = 0, B级油炸沙漏, C级油炸沙漏, D级油炸沙漏, 无 };
BOOST_DESCRIBE_ENUM(YouZhaShaLouType, A级油炸沙漏, B级油炸沙漏, C级油炸沙漏, D级油炸沙漏, 无)

enum class TieBanGuoType : int32_t { A级铁板锅 = 0, B级铁板锅, C级铁板锅, D级铁板锅, 无 };
BOOST_DESCRIBE_ENUM(TieBanGuoType, A级铁板锅, B级铁板锅, C级铁板锅, D级铁板锅, 无)

enum class KaoXiangType : int32_t { A级烤箱 = 0, B级烤箱, C级烤箱, D级烤箱, 无 };
BOOST_DESCRIBE_ENUM(KaoXiangType, A级烤箱, B级烤箱, C级烤箱, D级烤箱, 无)

}  // namespace Pantrovia
