#pragma once
// Enumerator descriptions and counts, from the enumeration's BOOST_DESCRIBE_ENUM line. An enumeration
// gives some members a description by declaring, beside it, a function found by argument lookup:
//
//   enum class Mood { Happy, Cross };
//   BOOST_DESCRIBE_ENUM(Mood, Happy, Cross)
//   inline std::optional<std::string_view> DescribeEnumerator(Mood m) {
//     if (m == Mood::Cross) return "a cross customer";
//     return std::nullopt;
//   }
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tovaro {

struct EnumExtension {
  /// The member's description when it has one, else its name (or its number when it has no name).
  template <typename E>
  static std::string GetDescription(E value) {
    if constexpr (requires { DescribeEnumerator(value); }) {
      if (std::optional<std::string_view> d = DescribeEnumerator(value)) return std::string(*d);
    }
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (name.empty() && d.value == value) name = d.name;
    });
    return name.empty() ? std::to_string(static_cast<long long>(value)) : name;
  }
  /// The number of named members of E.
  template <typename E>
  static int GetLength(E = {}) {
    return int(boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value);
  }
};

}  // namespace Tovaro
