#pragma once
// Faults stop one callback, not the game: the frame loop runs every callback, routine and tween through
// Guard, which logs an exception with where it happened and counts it. Play tests fail on a count above 0.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace clay {

struct Faults {
  static int64_t Count();
  static void Reset();
  /// Logs at exception level and counts; `where` names the callback ("Customer.Update").
  static void Report(std::string_view where, std::string_view what);
  /// Listeners see each fault's text (the driver turns them into events).
  static int AddListener(std::function<void(std::string_view)> listener);
  static void RemoveListener(int id);
};

/// Runs `f`, reporting any exception it throws. Returns false when it threw.
template <typename F>
bool Guard(std::string_view where, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Faults::Report(where, e.what());
  } catch (...) {
    Faults::Report(where, "unknown exception");
  }
  return false;
}

/// As Guard, but names the place only when something throws: for callbacks run thousands of times a
/// frame, where formatting the name each time would cost more than the call.
template <typename W, typename F>
requires std::is_invocable_r_v<std::string, W>
bool Guard(W&& where, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Faults::Report(where(), e.what());
  } catch (...) {
    Faults::Report(where(), "unknown exception");
  }
  return false;
}

}  // namespace clay
