#include "sound_font.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Pantrovia::SoundBake {

std::filesystem::path DefaultSoundFont() {
  if (const char* path = std::getenv("PANTROVIA_SOUNDFONT"); path && *path) return path;
  return "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
}

SoundFontSynth::SoundFontSynth(const std::filesystem::path& soundFont, int rate, bool effects) : _rate(rate) {
  if (!std::filesystem::exists(soundFont))
    throw std::runtime_error(
        "sound font " + soundFont.string() +
        " is missing: install musescore-general-soundfont-small or set PANTROVIA_SOUNDFONT");
  _settings = new_fluid_settings();
  fluid_settings_setnum(_settings, "synth.sample-rate", rate);
  fluid_settings_setint(_settings, "synth.cpu-cores", 1);  // threads inside the synth would reorder nothing,
  fluid_settings_setint(_settings, "synth.reverb.active",
                        effects ? 1 : 0);                      // but the bake is parallel already
  fluid_settings_setint(_settings, "synth.chorus.active", 0);  // chorus blurs the small tunes
  fluid_settings_setnum(_settings, "synth.reverb.room-size", 0.45);
  fluid_settings_setnum(_settings, "synth.reverb.damp", 0.3);
  fluid_settings_setnum(_settings, "synth.reverb.level", 0.5);
  fluid_settings_setint(_settings, "synth.polyphony", 256);
  fluid_settings_setnum(_settings, "synth.gain", 0.6);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  _synth = new_fluid_synth(_settings);
  if (!_synth || fluid_synth_sfload(_synth, soundFont.string().c_str(), 1) == FLUID_FAILED) {
    if (_synth) delete_fluid_synth(_synth);
    delete_fluid_settings(_settings);
    throw std::runtime_error("FluidSynth could not load the sound font " + soundFont.string());
  }
}

SoundFontSynth::~SoundFontSynth() {
  delete_fluid_synth(_synth);
  delete_fluid_settings(_settings);
}

void SoundFontSynth::Program(int channel, int program) {
  if (channel == 9) return;  // the percussion channel has one kit
  fluid_synth_program_change(_synth, channel, program);
}

void SoundFontSynth::Control(int channel, int control, int value) {
  fluid_synth_cc(_synth, channel, control, value);
}
void SoundFontSynth::NoteOn(int channel, int key, int velocity) {
  fluid_synth_noteon(_synth, channel, key, velocity);
}
void SoundFontSynth::NoteOff(int channel, int key) { fluid_synth_noteoff(_synth, channel, key); }

void SoundFontSynth::Render(size_t frames, Wave& out) {
  _rendered += frames;
  std::vector<float> left(frames), right(frames);
  fluid_synth_write_float(_synth, static_cast<int>(frames), left.data(), 0, 1, right.data(), 0, 1);
  out.rate = _rate;
  out.channels = 2;
  out.samples.reserve(out.samples.size() + frames * 2);
  for (size_t i = 0; i < frames; ++i) out.samples.insert(out.samples.end(), {left[i], right[i]});
}

void SoundFontSynth::Reset() {
  fluid_synth_all_sounds_off(_synth, -1);  // voices end now, not after their release
  fluid_synth_system_reset(_synth);
  // Render a moment so the silenced voices are freed, and end on a whole block: the synthesiser
  // starts notes at its 64-frame block edges, so a clip must start on one to sound the same whatever came
  // before it.
  Wave sink;
  Render(kBlock * 4, sink);
  if (size_t into = _rendered % kBlock) Render(kBlock - into, sink);
}

}  // namespace Pantrovia::SoundBake
