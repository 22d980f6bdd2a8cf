#pragma once
// The customers' shared vocabulary: seats, faces and paying moods, and each customer's own sounds and
// stand-up length. Customers of one desk are always of different kinds, so a customer's name keys its
// payment and its coins.
#include <boost/describe/enum.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "game/foundation/data/customer_name.h"

namespace Pantrovia {

enum class CustomerSitIndex : int32_t { 座位1 = 0, 座位2 = 1, 座位3 = 2, 座位4 = 3 };  // seats 1 to 4
BOOST_DESCRIBE_ENUM(CustomerSitIndex, 座位1, 座位2, 座位3, 座位4)

// laughing, not laughing, angry
enum class ThinkFaceState : int32_t { 大笑 = 0, 不笑 = 1, 生气 = 2 };
BOOST_DESCRIBE_ENUM(ThinkFaceState, 大笑, 不笑, 生气)

// pays happily, pays after food it did not like, pays angry
enum class CustomerPayMoneyType : int32_t { 开心付钱 = 0, 难吃付钱 = 1, 生气付钱 = 2 };
BOOST_DESCRIBE_ENUM(CustomerPayMoneyType, 开心付钱, 难吃付钱, 生气付钱)

/// One customer's effect sounds, as full keys.
struct CustomerSounds {
  const char* eat;
  const char* payHappy;
  const char* payUnpalatable;
  const char* payAngry;
  const char* sitAngry;
  const char* runAway;
};

/// The sounds of customers 1 to 10; null for 无 or a value outside them.
const CustomerSounds* SoundsOf(CustomerName name);

/// The customer's member name ("客人1男"), "" for one outside the list.
std::string CustomerMemberName(CustomerName name);

/// Whether the customer is a woman or girl ("女" in the name).
bool IsFemaleCustomer(CustomerName name);

/// Seconds the customer's stand-up clip ("cast/customers/clips/stand_up/客人2女") lasts: the customer
/// flow's wait before walking out; 0, reported, when the clip is missing.
float CustomerStandUpSeconds(CustomerName name);

/// How the bubbles face and where a standing customer goes for each seat.
struct SeatLayout {
  bool mirrored;          // the order bubble is flipped left to right
  glm::vec3 standBeside;  // scene units from the seat point
  float yaw;              // seated facing, degrees
};
/// The layout of seat 0 to 3, null outside them.
const SeatLayout* SeatLayoutOf(int seat);

}  // namespace Pantrovia
