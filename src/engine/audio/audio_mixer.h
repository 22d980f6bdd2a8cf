#pragma once
// Mixes every source into the sound device: float stereo at 48 kHz. The frame clock drives it: the host
// calls Advance once a frame with the unscaled frame time, which moves every source on and hands their
// state to the device without a lock. The device only renders, so positions, ends and delays are the same
// with a device, with SDL's dummy driver and with none at all (headless, as the driver and tests run).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace clay {

class AudioSourceState;
class VoiceRenderer;

class AudioMixer {
 public:
  static constexpr int kOutputRate = 48000;
  static constexpr int kDeviceBufferFrames = 1024;

  /// The game's mixer, which scene sources join. Headless until the host opens its device.
  static AudioMixer& Main();
  /// Puts Main() back as it starts (no device, full volume, not paused); its sources stay joined.
  static void ResetMain();

  /// A headless mixer; OpenDevice adds the sound.
  AudioMixer();
  /// Closes the device; sources that outlive the mixer stop advancing.
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// Opens the default sound device. False (with the reason logged) when there is none: the mixer then
  /// goes on headless, and nothing else changes.
  bool OpenDevice();
  void CloseDevice();
  bool HasDevice() const { return _device != 0; }

  /// Moves every source on by one frame of unscaled time and hands the result to the device.
  void Advance(double unscaledDelta);

  /// 0 to 1, over every source.
  float MasterVolume() const { return _masterVolume; }
  void SetMasterVolume(float volume);
  /// Pause-all: silence, and no source moves on, until resumed. Sources keep their own state.
  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);

  /// Renders interleaved stereo at kOutputRate from the state of the last Advance. The device's thread
  /// calls this; a headless mixer may be rendered by hand (tests, offline capture). Throws AudioError when
  /// called by hand while a device is open.
  void Render(std::span<float> stereo);

  size_t SourceCount() const { return _sources.size(); }

 private:
  friend class AudioSourceState;
  uint32_t Join(AudioSourceState* source);
  void Leave(AudioSourceState* source);
  void Publish();

  // In order of joining, so ids ascend.
  std::vector<AudioSourceState*> _sources;
  uint32_t _nextId = 1;
  float _masterVolume = 1;
  bool _paused = false;
  std::unique_ptr<VoiceRenderer> _renderer;
  uint32_t _device = 0;
};

}  // namespace clay
