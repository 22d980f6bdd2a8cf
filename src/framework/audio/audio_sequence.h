#pragma once
// Sounds one after the other on a channel: every item is loaded first, then each starts as soon as the
// one before has completed. An item whose clip is missing, or that the channel refuses, is skipped, so a
// sequence never stalls. With AutoDispose the sequence goes once its last item has completed.
#include <boost/describe.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_channel.h"

namespace Tovaro::Orn {

class AudioSequence : public clay::Component {
 public:
  enum class StopStrategy : int32_t { Normal = 0, StopImmeditate = 1, PlayLastSound = 2 };

  void SetData(AudioChannelPtr channel, std::vector<AudioPlayOptions> playOptions);
  const AudioDataPtr& CurrentAudio() const { return _currentAudio; }
  bool AutoDispose() const { return _autoDispose; }
  void SetAutoDispose(bool autoDispose) { _autoDispose = autoDispose; }
  bool Disposed() const { return _disposed; }
  /// The index of the next item to start.
  int NextIndex() const { return _nextIndex; }

  // On the item playing now, when there is one.
  AudioSequence& PauseCurrent(bool immediate);
  AudioSequence& UnPauseCurrent();
  AudioSequence& RestartCurrent(float delay);
  AudioSequence& PlayCurrent(float delay);
  AudioSequence& StopCurrent(bool force);

  /// Normal: the item playing fades out (as its settings say) and the sequence ends; StopImmeditate:
  /// it stops at once and the sequence ends; PlayLastSound: it stops at once and the last item plays.
  AudioSequence& StopSequence(StopStrategy strategy);
  /// From the first item again, once everything is loaded.
  AudioSequence& RestartSequence();
  void Dispose();

  void Start() override;
  void OnDestroy() override;

 private:
  clay::Routine Run();
  void PlayNext();
  bool AnyLoading() const;
  bool CurrentLive() const { return _currentAudio && !_currentAudio->Disposed(); }

  AudioChannelPtr _channel;
  std::vector<AudioPlayOptions> _playOptions;
  int _nextIndex = 0;
  AudioDataPtr _currentAudio;
  std::vector<AudioPreWarmDataPtr> _preWarmDataList;
  bool _autoDispose = false;
  bool _disposed = false;
};
BOOST_DESCRIBE_STRUCT(AudioSequence, (clay::Component), ())
BOOST_DESCRIBE_ENUM(AudioSequence::StopStrategy, Normal, StopImmeditate, PlayLastSound)

}  // namespace Tovaro::Orn
