#pragma once
// The device side of the mixer. Once a frame the main thread hands over the state of every sounding source
// (a MixState); the device thread renders from the newest one it has. Positions belong to the main thread:
// the renderer keeps its own cursor per voice, runs it on by itself between hand-overs, and jumps to the
// main thread's position only when a source was restarted or moved, or the two drift apart.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/triple_buffer.h"

namespace clay {

struct PcmData;
class OggReader;

/// Reads a streamed clip for one source. After hand-over only the device thread calls Frame().
class StreamFeed {
 public:
  explicit StreamFeed(std::unique_ptr<OggReader> reader);
  ~StreamFeed();

  /// The samples of frame `i` (one per channel), or null past the end or after a read error.
  const float* Frame(int64_t i);
  /// Set by the device thread when the file could not be read; the main thread logs it.
  bool Failed() const { return _failed.load(std::memory_order_relaxed); }

 private:
  bool Refill();

  std::unique_ptr<OggReader> _reader;
  int _channels;
  int64_t _frames;
  std::vector<float> _window;
  int64_t _start = 0;
  int64_t _count = 0;
  std::atomic<bool> _failed{false};
};

/// One sounding source as the device sees it.
struct VoiceState {
  uint32_t id = 0;
  /// Changes whenever the source jumps (play, restart, a new position), so the device follows at once.
  uint32_t epoch = 0;
  std::shared_ptr<const PcmData> pcm;
  std::shared_ptr<StreamFeed> stream;
  int channels = 1;
  int64_t frames = 0;
  /// In the clip's frames.
  double position = 0;
  /// Clip frames per output frame: clip rate times pitch over output rate.
  double step = 1;
  /// Volume, 0 when muted.
  float gain = 1;
  bool loop = false;
  /// False while paused or waiting out a delay.
  bool running = false;
};

struct MixState {
  float master = 1;
  bool paused = false;
  /// Ascending by id.
  std::vector<VoiceState> voices;
};

class VoiceRenderer {
 public:
  explicit VoiceRenderer(int outputRate);

  int OutputRate() const { return _outputRate; }

  // Main thread.
  MixState& Back() { return _states.Back(); }
  void Publish() { _states.Publish(); }

  // Device thread.
  /// Fills interleaved stereo samples.
  void Render(std::span<float> stereo);

 private:
  struct Cursor {
    uint32_t id = 0;
    uint32_t epoch = 0;
    double position = 0;
    float gain = 0;
    bool ended = false;
  };

  void Adopt(const MixState& state);
  void MixVoice(const VoiceState& voice, Cursor& cursor, std::span<float> out);

  int _outputRate;
  TripleBuffer<MixState> _states;
  // Device thread only: one cursor per voice of _states.Front(), in the same order.
  std::vector<Cursor> _cursors;
  std::vector<Cursor> _nextCursors;
  float _masterGain = 1;
};

}  // namespace clay
