/*
 * Holds the fixed tables for customers and seats and answers lookups into them. Every customer
 * lookup goes through Index first, which turns an unknown name into 0, so callers get null, an
 * empty name, false or zero seconds instead of a read outside the table. The stand-up time is the
 * one answer read from an asset; a missing clip is logged and counts as zero.
 */
#include "game/restaurant/customer/customer_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

namespace {

// Pastes the number onto the key's prefix: FX(20023) becomes AudioKeys::Effect::CTXS20023.
#define FX(n) AudioKeys::Effect::CTXS##n
// Indexed by the CustomerName value; row 0 (无) is unused.
const CustomerSounds kSounds[11] = {
    {},
    {FX(20023), FX(20024), FX(20025), FX(20026), FX(20027), FX(14008)},  // 客人1男
    {FX(20028), FX(20029), FX(20030), FX(20031), FX(20032), FX(14009)},  // 客人2女
    {FX(20028), FX(20029), FX(20030), FX(20031), FX(20032), FX(14011)},  // 客人4女
    {FX(20043), FX(20044), FX(20045), FX(20046), FX(20047), FX(14013)},  // 客人6女
    {FX(20033), FX(20034), FX(20035), FX(20036), FX(20037), FX(14010)},  // 客人3男
    {FX(20038), FX(20039), FX(20040), FX(20041), FX(20042), FX(14012)},  // 客人5男
    {FX(20048), FX(20049), FX(20050), FX(20051), FX(20052), FX(14014)},  // 客人7男
    {FX(20048), FX(20049), FX(20050), FX(20051), FX(20052), FX(14016)},  // 客人9男
    {FX(20053), FX(20054), FX(20055), FX(20056), FX(20057), FX(14015)},  // 客人8女
    {FX(20058), FX(20059), FX(20060), FX(20061), FX(20062), FX(14017)},  // 客人10女
};
#undef FX

// Each customer gets down from its chair in its own clip, named after it.
constexpr const char* kStandUpClips = "cast/customers/clips/stand_up/";

// The first seat stands back 0.6, the others 0.5.
const SeatLayout kSeats[4] = {
    {false, {0, 0, -.6f}, -90},
    {true, {-.5f, 0, 0}, 0},
    {false, {.5f, 0, 0}, 180},
    {true, {0, 0, .5f}, 90},
};

// Guards the table access: 1 to 10 pass unchanged, while 0, -1 and 11 all give 0, which callers
// read as no customer.
int Index(CustomerName name) {
  int v = int(name);
  return v >= 1 && v <= 10 ? v : 0;
}

}  // namespace

const CustomerSounds* SoundsOf(CustomerName name) {
  int i = Index(name);
  return i ? &kSounds[i] : nullptr;
}

std::string CustomerMemberName(CustomerName name) { return Index(name) ? Utility::EnumName(name) : ""; }

// An unknown customer has an empty member name, so the search finds nothing and the answer is
// false.
bool IsFemaleCustomer(CustomerName name) { return CustomerMemberName(name).find("女") != std::string::npos; }

float CustomerStandUpSeconds(CustomerName name) {
  if (!Index(name)) return 0;
  std::string path = kStandUpClips + CustomerMemberName(name);
  auto clip = clay::Resources::Load<clay::AnimationClip>(path);
  if (!clip) {
    clay::LogError(
        "起身动画不存在: no stand-up clip '{}'; the customer walks off at once. Write it in "
        "content/cast/customers/clips/stand_up",
        path);
    return 0;
  }
  return clip->length;
}

// Points into a constant table: callers may keep the pointer but must not free it.
const SeatLayout* SeatLayoutOf(int seat) { return seat >= 0 && seat < 4 ? &kSeats[seat] : nullptr; }

}  // namespace Pantrovia
