#pragma once
// The customers by name (客人 is "guest", 男 male, 女 female). The names also build template paths, and four
// of them come from a content package.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class CustomerName : int32_t {
  无 = 0,  // none
  客人1男,
  客人2女,
  客人4女,
  客人6女,
  客人3男,
  客人5男,
  客人7男,
  客人9男,
  客人8女,
  客人10女,
};
BOOST_DESCRIBE_ENUM(CustomerName, 无, 客人1男, 客人2女, 客人4女, 客人6女, 客人3男, 客人5男, 客人7男, 客人9男,
                    客人8女, 客人10女)

}  // namespace Pantrovia
