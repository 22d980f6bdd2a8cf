#pragma once
// Watches one playing sound and reports its beats (or bars) by number, from 0, each 0.06 s after its
// nominal time. The tempo object goes by itself once its sound has been released.
#include <boost/describe.hpp>

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_data.h"

namespace Tovaro::Orn {

enum class AudioTempoTriggerMode : int32_t { EveryBeat = 0, EveryBar = 1 };
BOOST_DESCRIBE_ENUM(AudioTempoTriggerMode, EveryBeat, EveryBar)

class AudioTempo : public clay::Component {
 public:
  using TriggerMode = AudioTempoTriggerMode;
  /// Reports come this long after their beat, so a sound that starts at 0 reports beat 0 at 0.06 s.
  static constexpr float kReportLag = 0.06f;
  /// GoTo lands this far before the beat, so the beat itself is the next report.
  static constexpr float kGoToLead = 0.01f;

  void SetData(AudioDataPtr ad, float bpm, int meterType, TriggerMode triggerMode);
  clay::Signal<int>& OnTempo() { return _onTempo; }
  const AudioDataPtr& CurrentData() const { return _audioData; }
  bool Disposed() const { return _disposed; }

  /// Counts from `time` seconds; -1 means the sound's present position.
  void SyncTempo(float time = -1);
  /// Jumps the sound to beat (or bar) `num`.
  void GoTo(int num, TriggerMode mode);
  AudioTempo& Pause(bool immediate);
  AudioTempo& UnPause();
  AudioTempo& Restart(float delay);
  AudioTempo& Play(float delay);
  AudioTempo& Stop(bool force);
  void Dispose();

  void Start() override { Step(); }
  void Update() override { Step(); }

 private:
  void Step();
  bool Loaded() const { return !_disposed && _audioData && _audioData->IsLoaded(); }
  float LastBefore(float time) const;

  clay::Signal<int> _onTempo;
  AudioDataPtr _audioData;
  float _triggerTime = 0.5f;
  float _lastTime = 0;
  int _meterType = 4;
  TriggerMode _triggerMode = TriggerMode::EveryBeat;
  bool _disposed = false;
};
BOOST_DESCRIBE_STRUCT(AudioTempo, (clay::Component), ())

}  // namespace Tovaro::Orn
