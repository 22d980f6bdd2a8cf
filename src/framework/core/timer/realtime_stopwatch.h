#pragma once
// A wall-clock stopwatch that logs how long something took:
//
//   { RealtimeStopwatch watch("load manifest", true); LoadManifest(); }  // logs "load manifest\ntook: ..."
//
// It reads the engine's wall clock, so under the driver it follows the frames.
#include <string>

namespace Tovaro::Orn {

class RealtimeStopwatch {
 public:
  explicit RealtimeStopwatch(std::string description, bool startImmediately = false);
  RealtimeStopwatch(const RealtimeStopwatch&) = delete;
  RealtimeStopwatch& operator=(const RealtimeStopwatch&) = delete;
  /// Stops and logs the result when still running.
  virtual ~RealtimeStopwatch();

  /// Starts from zero; the paused flag is left as it is.
  virtual void Start();
  /// Adds the time since the last start or resume. Throws std::logic_error when not running; pausing
  /// twice is ignored rather than counting the same stretch again.
  virtual void Pause();
  virtual void Resume();
  /// Adds the time since the last start or resume unless paused, stops, optionally logs, and clears.
  virtual void Stop(bool displayResult = true);
  /// Logs the description, "\ntook: ", the seconds with four decimals and " seconds.".
  virtual void DisplayResult();

  bool Paused() const { return _paused; }
  bool IsRunning() const { return _isRunning; }
  /// Seconds accumulated so far (without the current stretch).
  double Elapsed() const { return _lastTimeSpan; }

 private:
  void RequireRunning() const;

  std::string _desc;
  double _lastTimeSpan = 0;
  double _time = 0;  // wall clock at the last start or resume
  bool _paused = false;
  bool _isRunning = false;
};

}  // namespace Tovaro::Orn
