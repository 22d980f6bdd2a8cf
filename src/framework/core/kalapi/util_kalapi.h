#pragma once
// Facade module "Util" (实用便捷方法集合): paths, pointer ray casts, threads and timestamps.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer_hit.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/box.h"
#include "framework/core/container/tuple.h"
#include "framework/core/time/date_time.h"

namespace Tovaro::Orn {

struct UtilKalapi {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  /// Every layer but 2.
  static constexpr int32_t kDefaultMask = -5;

  static std::string BuildPath(std::string_view first, const std::vector<std::string>& parts);
  static std::vector<clay::PointerHit> RayCast(int32_t layerMask = kDefaultMask);
  static bool RayCastIsOnTop(const clay::Object* object, int32_t layerMask = kDefaultMask);

  /// Whether the nearest hit under the pointer is the target, with the hit.
  static Tuple<bool, clay::RaycastHit> RayHitByMouseDetail(const clay::Object* target,
                                                           float length = kUnbounded,
                                                           int32_t layerMask = kDefaultMask);
  static Tuple<bool, clay::RaycastHit> RayHitByMouseDetail(const clay::Collider* target,
                                                           float length = kUnbounded,
                                                           int32_t layerMask = kDefaultMask);
  static bool RayHitByMouse(const clay::Object* target, float length = kUnbounded,
                            int32_t layerMask = kDefaultMask);
  static bool RayHitByMouse(const clay::Collider* target, float length = kUnbounded,
                            int32_t layerMask = kDefaultMask);
  /// Whether the target lies anywhere along the ray under the pointer, with every hit.
  static Tuple<bool, std::vector<clay::RaycastHit>> RayHitByMouseDetailAll(const clay::Object* target,
                                                                           float length = kUnbounded,
                                                                           int32_t layerMask = kDefaultMask);
  static Tuple<bool, std::vector<clay::RaycastHit>> RayHitByMouseDetailAll(const clay::Collider* target,
                                                                           float length = kUnbounded,
                                                                           int32_t layerMask = kDefaultMask);
  static bool RayHitByMouseAll(const clay::Object* target, float length = kUnbounded,
                               int32_t layerMask = kDefaultMask);
  static bool RayHitByMouseAll(const clay::Collider* target, float length = kUnbounded,
                               int32_t layerMask = kDefaultMask);

  /// Runs `job(state)` on the thread pool; a null job is ignored.
  static void RunInNewThread(std::function<void(clay::Box)> job, clay::Box state);
  static void RunInMainThread(std::function<void()> action);

  /// A decimal count of seconds. Throws std::invalid_argument "无法转换的timestamp" for other text.
  static DateTime DateTimeFromTimestamp(std::string_view text);
  static DateTime DateTimeFromTimestamp(uint32_t seconds);
  /// Milliseconds as text: the last three digits are dropped, not rounded.
  static DateTime DateTimeFromTimestampMS(std::string_view text);
  static DateTime DateTimeFromTimestampMS(int64_t milliseconds);
  static std::string DateTimeToTimeStamp(DateTime date);
  static std::string DateTimeToTimeStampMS(DateTime date);
};

}  // namespace Tovaro::Orn
