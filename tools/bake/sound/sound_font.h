#pragma once
// A General MIDI sound font played through FluidSynth into memory.
#include <filesystem>
#include <memory>
#include <string>

#include "wave.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace Pantrovia::SoundBake {

/// Where the Debian package puts the sound font; PANTROVIA_SOUNDFONT overrides it.
std::filesystem::path DefaultSoundFont();

class SoundFontSynth {
 public:
  /// `effects` turns on the synthesiser's reverb: music wants it, one-shot effects stay dry.
  SoundFontSynth(const std::filesystem::path& soundFont, int rate, bool effects);
  ~SoundFontSynth();
  SoundFontSynth(const SoundFontSynth&) = delete;
  SoundFontSynth& operator=(const SoundFontSynth&) = delete;

  int Rate() const { return _rate; }
  void Program(int channel, int program);
  void Control(int channel, int control, int value);
  void NoteOn(int channel, int key, int velocity);
  void NoteOff(int channel, int key);
  /// Appends `frames` stereo frames of output to `out`.
  void Render(size_t frames, Wave& out);
  /// Silences everything and returns every channel to its defaults.
  void Reset();

 private:
  _fluid_hashtable_t* _settings = nullptr;
  static constexpr size_t kBlock = 64;  // FluidSynth's internal block
  _fluid_synth_t* _synth = nullptr;
  int _rate;
  size_t _rendered = 0;
};

}  // namespace Pantrovia::SoundBake
