#pragma once
// What the kitchen reports of the player's own cooking: the day's funnel steps for a dish, a dish the
// player cooks by hand, an order that runs over its time, the time left or lost once a dish is done and
// the finished dish's face. Without a running restaurant day (a cook challenge, the try-out kitchen) at
// most the face is reported.
#include <string>

namespace Pantrovia::Cook::KitchenAnalytics {

/// Passes a funnel step ("菜品制作点击", "菜品制作完成") to the running restaurant day.
void FunnelStep(const std::string& step);
/// The player cooks `dish` without an assistant.
void SelfCook(const std::string& dish);
/// The order of `dish` has run over its time.
void OverTime(const std::string& dish);
/// `dish` is done with `used` of its `total` seconds gone: the time left (or lost) by the stars' event.
void TimeResult(const std::string& dish, float total, float used);
/// The finished dish's face: "red", "green" or "smile" (also outside a restaurant day).
void Verdict(const std::string& face);

}  // namespace Pantrovia::Cook::KitchenAnalytics
