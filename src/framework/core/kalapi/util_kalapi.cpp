/*
 * Implements the "Util" helpers as thin adapters over the path, ray, thread and time utilities.
 * The ray functions convert the signed layer mask and pack the result; the Object and Collider
 * versions differ only in the overload they reach. Timestamp text is parsed strictly as seconds,
 * and the millisecond text form reduces to that case. No state is kept between calls.
 */
#include "framework/core/kalapi/util_kalapi.h"

#include <charconv>

#include "framework/core/io/path_util.h"
#include "framework/core/thread/thread_helper.h"
#include "framework/core/time/time_util.h"
#include "framework/core/util/ray_util.h"
#include "framework/core/util/universal_raycaster.h"

namespace Tovaro::Orn {
namespace {
// Reinterprets the signed mask as 32 layer bits. The default -5 becomes 0xFFFFFFFB, which has
// every bit set except bit 2.
uint32_t Mask(int32_t layerMask) { return uint32_t(layerMask); }
}  // namespace

std::string UtilKalapi::BuildPath(std::string_view first, const std::vector<std::string>& parts) {
  std::string path(first);
  // Joins one part at a time onto the result so far: "a" with {"b", "c"} builds a and b first,
  // then adds c to that. With no parts, the first text is returned as it is.
  for (auto& p : parts) path = PathUtil::Build(path, {std::string_view(p)});
  return path;
}

std::vector<clay::PointerHit> UtilKalapi::RayCast(int32_t layerMask) {
  return UniversalRaycaster::Cast(Mask(layerMask));
}
bool UtilKalapi::RayCastIsOnTop(const clay::Object* object, int32_t layerMask) {
  return UniversalRaycaster::IsOnTop(object, Mask(layerMask));
}

Tuple<bool, clay::RaycastHit> UtilKalapi::RayHitByMouseDetail(const clay::Object* target, float length,
                                                              int32_t layerMask) {
  // The hit starts default-constructed and is returned even when the verdict is false, so callers
  // should test the bool before reading it.
  clay::RaycastHit hit;
  bool on = RayUtil::CastFromMouse(target, &hit, length, Mask(layerMask));
  return {on, hit};
}
Tuple<bool, clay::RaycastHit> UtilKalapi::RayHitByMouseDetail(const clay::Collider* target, float length,
                                                              int32_t layerMask) {
  clay::RaycastHit hit;
  bool on = RayUtil::CastFromMouse(target, &hit, length, Mask(layerMask));
  return {on, hit};
}
bool UtilKalapi::RayHitByMouse(const clay::Object* target, float length, int32_t layerMask) {
  // A null hit pointer asks for the verdict alone.
  return RayUtil::CastFromMouse(target, nullptr, length, Mask(layerMask));
}
bool UtilKalapi::RayHitByMouse(const clay::Collider* target, float length, int32_t layerMask) {
  return RayUtil::CastFromMouse(target, nullptr, length, Mask(layerMask));
}
Tuple<bool, std::vector<clay::RaycastHit>> UtilKalapi::RayHitByMouseDetailAll(const clay::Object* target,
                                                                              float length,
                                                                              int32_t layerMask) {
  std::vector<clay::RaycastHit> hits;
  bool on = RayUtil::CastFromMouseAll(target, &hits, length, Mask(layerMask));
  // The vector is moved into the tuple, which avoids copying the hits. It is returned whatever the
  // verdict, so the bool and an empty list are separate answers.
  return {on, std::move(hits)};
}
Tuple<bool, std::vector<clay::RaycastHit>> UtilKalapi::RayHitByMouseDetailAll(const clay::Collider* target,
                                                                              float length,
                                                                              int32_t layerMask) {
  std::vector<clay::RaycastHit> hits;
  bool on = RayUtil::CastFromMouseAll(target, &hits, length, Mask(layerMask));
  return {on, std::move(hits)};
}
bool UtilKalapi::RayHitByMouseAll(const clay::Object* target, float length, int32_t layerMask) {
  return RayUtil::CastFromMouseAll(target, nullptr, length, Mask(layerMask));
}
bool UtilKalapi::RayHitByMouseAll(const clay::Collider* target, float length, int32_t layerMask) {
  return RayUtil::CastFromMouseAll(target, nullptr, length, Mask(layerMask));
}

void UtilKalapi::RunInNewThread(std::function<void(clay::Box)> job, clay::Box state) {
  // The job is tested before queueing, so an empty std::function never reaches a pool thread,
  // where calling it would throw bad_function_call.
  if (!job) return;
  ThreadHelper::QueueOnThreadPool<clay::Box>(std::move(job), std::move(state));
}

void UtilKalapi::RunInMainThread(std::function<void()> action) {
  ThreadHelper::QueueOnMainThread(std::move(action));
}

DateTime UtilKalapi::DateTimeFromTimestamp(std::string_view text) {
  uint32_t seconds = 0;
  // from_chars skips no whitespace and accepts no plus sign, and for an unsigned type no minus
  // either. The largest value that fits is 4294967295; one more reports result_out_of_range.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The end pointer must reach the end of the text. "12x" parses as 12 without an error code, and
  // this comparison is what rejects it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("无法转换的timestamp");
  return TimeUtil::FromTimeStamp(seconds);
}

DateTime UtilKalapi::DateTimeFromTimestamp(uint32_t seconds) { return TimeUtil::FromTimeStamp(seconds); }

DateTime UtilKalapi::DateTimeFromTimestampMS(std::string_view text) {
  // Without this check, size() - 3 would wrap around for shorter text, since the size is unsigned.
  if (text.size() < 3)
    throw std::invalid_argument("无法转换的timestamp: a millisecond timestamp has at least three digits");
  // "1700000000123" becomes "1700000000" and then follows the rules for seconds, including its
  // exception.
  return DateTimeFromTimestamp(text.substr(0, text.size() - 3));
}

DateTime UtilKalapi::DateTimeFromTimestampMS(int64_t milliseconds) {
  // Integer division drops the remainder, so 1999 gives 1, matching the text form.
  return TimeUtil::FromTimeStamp(uint32_t(milliseconds / 1000));
}

std::string UtilKalapi::DateTimeToTimeStamp(DateTime date) { return TimeUtil::TimeStampToString(date); }
std::string UtilKalapi::DateTimeToTimeStampMS(DateTime date) {
  // The milliseconds are always zero: a seconds text of "1700000000" becomes "1700000000000".
  return TimeUtil::TimeStampToString(date) + "000";
}

}  // namespace Tovaro::Orn
