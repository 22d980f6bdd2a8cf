#pragma once
// The one clock of the engine. Nothing else reads the system's time: the host advances this clock once a
// frame, with real time in the window and a fixed 1/60 s in the driver, so runs repeat.
#include <cstdint>

namespace clay {

struct Clock {
  static constexpr double kFixedStep = 0.02;

  /// Scaled seconds since start-up, and of the last frame.
  static float Time();
  static float DeltaTime();
  /// Unscaled seconds since start-up, and of the last frame.
  static float UnscaledTime();
  static float UnscaledDeltaTime();
  static double RealtimeSinceStartup();
  static float FixedDeltaTime() { return float(kFixedStep); }
  static int64_t FrameCount();

  static float TimeScale();
  static void SetTimeScale(float scale);

  /// Wall clock in Unix seconds (with fractions). Under the driver it starts at a fixed date and follows
  /// the frames.
  static double WallClock();

  // Host side.
  /// Starts a frame that took `unscaledDelta` seconds.
  static void Advance(double unscaledDelta);
  static void SetWallClockOrigin(double unixSeconds, bool followFrames);
  static void Reset();
};

}  // namespace clay
