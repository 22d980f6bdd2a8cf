/*
 * Plays a score through its own sound-font synth into a stereo wave. The tracks become one list of
 * note events, sorted by frame; the synth renders up to each event before it is applied. A tail is
 * rendered after the score's end, then either folded onto the start for a loop or trimmed and
 * faded.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound_font.h"

namespace Pantrovia::SoundBake {
namespace {

constexpr double kTailSeconds = 3.0;

struct Event {
  size_t frame;
  int order;  // note-offs before note-ons at the same frame, so repeated keys retrigger
  int channel;
  int key;
  int velocity;
};

/// Swing delays the off-beat eighth towards the triplet position.
double SwungBeat(double beat, double swing) {
  double whole = std::floor(beat);
  double part = beat - whole;
  // Only notes on the half beat move: with swing 1, beat 2.5 becomes 2.667, and a note at 2.25
  // stays. The tolerance absorbs rounding in the beat.
  if (std::fabs(part - 0.5) < 1e-6) return whole + 0.5 + swing / 6;
  return beat;
}

}  // namespace

Wave RenderMusic(const Score& score, const std::filesystem::path& soundFont) {
  SoundFontSynth synth(soundFont, kMusicRate, true);
  const double secondsPerBeat = 60.0 / score.tempo;
  std::vector<Event> events;
  int nextChannel = 0;
  for (const auto& track : score.tracks) {
    int channel = 9;
    if (!track.drums) {
      // Channel 9 is the General MIDI drum channel, so melodic tracks skip it; all drum tracks
      // share it.
      if (nextChannel == 9) ++nextChannel;
      channel = nextChannel++;
      synth.Program(channel, track.program);
    }
    synth.Control(channel, 7, std::clamp(track.volume, 0, 127));
    synth.Control(channel, 10, std::clamp(track.pan, 0, 127));
    synth.Control(channel, 91, std::clamp(track.reverb, 0, 127));
    for (const auto& note : track.notes) {
      double start = SwungBeat(note.beat, score.swing) * secondsPerBeat;
      // The end follows the swung start, so swing shifts a note without changing its length.
      double end = start + note.length * track.legato * secondsPerBeat;
      events.push_back({static_cast<size_t>(start * kMusicRate), 1, channel, note.key, note.velocity});
      events.push_back({static_cast<size_t>(end * kMusicRate), 0, channel, note.key, 0});
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
  });
  Wave wave;
  size_t now = 0;
  for (const Event& e : events) {
    if (e.frame > now) synth.Render(e.frame - now, wave), now = e.frame;
    if (e.order == 1) {
      synth.NoteOn(e.channel, e.key, e.velocity);
    } else {
      synth.NoteOff(e.channel, e.key);
    }
  }
  const size_t length = static_cast<size_t>(std::llround(score.Seconds() * kMusicRate));
  const size_t tail = static_cast<size_t>(kTailSeconds * kMusicRate);
  // A long note can end after the tail; without this test the unsigned subtraction would wrap
  // round to a huge count.
  if (length + tail > now) synth.Render(length + tail - now, wave);
  if (score.loop) {
    // Two samples per frame, as the wave is interleaved stereo.
    const size_t loopSamples = length * 2;
    // The modulo lets a tail longer than the loop wrap round several times, and an even
    // loopSamples keeps left on left and right on right.
    for (size_t i = loopSamples; i < wave.samples.size(); ++i)
      wave.samples[i % loopSamples] += wave.samples[i];
    wave.samples.resize(loopSamples);
  } else {
    TrimSilence(wave, 0.0005f, 0.05);
    FadeOut(wave, 0.3);
  }
  return wave;
}

}  // namespace Pantrovia::SoundBake
