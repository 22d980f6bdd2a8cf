#pragma once
// Work that other threads hand back to the game: a download finishing, a decoded clip. Any thread posts; the
// host drains the queue once a frame on the main thread, so scene objects are only touched there.
#include <functional>
#include <string>

namespace clay {

struct MainThread {
  /// Queues `work` for the next Drain. Any thread. `where` names it in the fault log when it throws.
  static void Post(std::function<void()> work, std::string where = "MainThread.Post");
  /// Runs, in posting order, what was queued before the call; work posted meanwhile waits for the next
  /// frame, so a callback that posts again cannot hold the frame. Each runs through Guard. Returns how many
  /// ran. The thread of the first Drain becomes the main thread.
  static int Drain();
  /// Queued and not yet run.
  static size_t Pending();
  /// True on the thread that drains the queue (and on any thread before the first Drain).
  static bool IsCurrent();
  /// Drops queued work and forgets the main thread (tests and the driver between runs).
  static void Reset();
};

}  // namespace clay
