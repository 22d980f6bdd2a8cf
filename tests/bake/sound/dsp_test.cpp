/*
 * Feeds generated tones, notation strings and hand-built recipe tables to the resampler, leveller,
 * Vorbis codec, score parser and effect synth, and judges the output by measurement instead of
 * comparing it with stored audio. Small builder functions assemble the Lua values in memory, so no
 * script has to be loaded. Bad input must end in a std::runtime_error, and the tests look for the
 * words in its message that lead to the fault. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effect_synth.h"
#include "lua_table.h"
#include "score.h"
#include "sound_test_util.h"
#include "vorbis_io.h"
#include "wave.h"

namespace Pantrovia::SoundBake {
namespace {

using namespace Testing;

LuaValue Num(double v) {
  LuaValue x;
  x.kind = LuaValue::Kind::Number;
  x.number = v;
  return x;
}
LuaValue Str(std::string v) {
  LuaValue x;
  x.kind = LuaValue::Kind::String;
  x.text = std::move(v);
  return x;
}
// Named fields are sorted by key, so a test may list them in whatever order reads best: wave,
// decay, filter is stored as decay, filter, wave. Items keep their given order, because their
// position matters (it is the index in "layers[1]").
LuaValue Table(std::vector<std::pair<std::string, LuaValue>> fields, std::vector<LuaValue> items = {}) {
  LuaValue x;
  x.kind = LuaValue::Kind::Table;
  x.fields = std::move(fields);
  std::sort(x.fields.begin(), x.fields.end(), [](auto& a, auto& b) { return a.first < b.first; });
  x.items = std::move(items);
  return x;
}

TEST(SoundWave, ResampleAndPitchShiftKeepWhatTheEarHears) {
  struct Case {
    int from, to;
  };
  // One exact doubling, one step down and one step up between rates with no simple ratio. A sine
  // of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, and must keep it.
  for (auto [from, to] : {Case{16000, 32000}, Case{44100, 32000}, Case{32000, 44100}}) {
    Wave out = Resample(Sine(440, 1.0, from), to);
    EXPECT_EQ(out.rate, to);
    EXPECT_NEAR(out.Seconds(), 1.0, 1e-3) << from << " -> " << to;
    EXPECT_NEAR(ZeroCrossingHz(out), 440, 3) << from << " -> " << to;
    EXPECT_NEAR(Measure(out).rms, 0.5 / std::sqrt(2.0), 0.01) << from << " -> " << to;
  }
  // A child's voice: higher and shorter by the factor.
  Wave up = ShiftPitch(Sine(200, 1.0, 32000), 1.25);
  EXPECT_NEAR(up.Seconds(), 0.8, 1e-3);
  EXPECT_NEAR(ZeroCrossingHz(up), 250, 3);
  // Content above the new Nyquist is removed rather than folded down into the audible band.
  Wave folded = Resample(Sine(14000, 0.5, 44100), 16000);
  // 16000 Hz can carry nothing above 8000 Hz. Without filtering, the 14000 Hz tone would come back
  // at 16000 - 14000 = 2000 Hz with its full RMS of about 0.354; the limit of 0.02 asks for
  // roughly 25 dB less.
  EXPECT_LT(Measure(folded).rms, 0.02);
}

TEST(SoundWave, LevelHitsTheTargetAndNeverThePeakCeiling) {
  Wave quiet = Sine(300, 1.0, 44100, 0.01f);
  Level(quiet, -18, -1.5f);
  // The tone starts near -43 dB and needs about 25 dB of gain. Its peak then reaches only about
  // 0.18, far below the ceiling of 0.84, so this case tests the gain without the limiter.
  EXPECT_NEAR(GainToDb(Measure(quiet).gatedRms), -18, 0.3);
  // A loud click on a quiet bed: the limiter holds the click under the ceiling.
  Wave spiky = Sine(300, 1.0, 44100, 0.02f);
  spiky.samples[1000] = 1.0f;
  // Lifting the bed from about -37 dB to -12 dB multiplies it by nearly 18, which would carry the
  // click far past full scale.
  Level(spiky, -12, -1.5f);
  EXPECT_LE(Measure(spiky).peak, DbToGain(-1.5f));
  // Pauses do not count towards loudness: half silence gives the same gated level.
  Wave gappy = Sine(300, 1.0, 44100, 0.1f);
  gappy.samples.resize(88200, 0.f);
  // A plain RMS over tone and silence reads 3 dB below the tone alone. A leveller that used it
  // would push the tone to about -15 dB, outside the tolerance.
  Level(gappy, -18, -1.5f);
  EXPECT_NEAR(GainToDb(Measure(gappy).gatedRms), -18, 0.5);
}

TEST(SoundVorbis, RoundTripsAndRepeatsItsBytes) {
  Wave stereo = ToStereo(Sine(523, 0.7));
  std::string a = EncodeVorbis(stereo, 0.3f, 7);
  EXPECT_EQ(a, EncodeVorbis(stereo, 0.3f, 7));
  Wave back = DecodeVorbis(a);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.rate, 44100);
  // Vorbis codes audio in blocks, so an equal frame count shows that the padding at the end is
  // trimmed off again.
  EXPECT_EQ(back.Frames(), stereo.Frames());
  EXPECT_NEAR(ZeroCrossingHz(back), 523, 3);
  EXPECT_THROW(DecodeVorbis("not an ogg file"), std::runtime_error);
}

TEST(SoundScore, ReadsTheNotation) {
  // A note without an octave or length takes the previous one's: e is e4, a quarter. a# and bb are
  // both key 70. The dotted half lasts 3 beats and the rest fills the bar to 4. Chord notes share
  // one start beat.
  ScoreTrack t = ParseTrackNotes("c4/4 e g/8 a#/8 bb/4 | [c5 e5 g5]/2. r/4 |", false, 4, "lead");
  std::vector<int> keys;
  std::vector<double> beats;
  for (auto& n : t.notes) keys.push_back(n.key), beats.push_back(n.beat);
  EXPECT_EQ(keys, (std::vector<int>{60, 64, 67, 70, 70, 72, 76, 79}));
  EXPECT_EQ(beats, (std::vector<double>{0, 1, 2, 2.5, 3, 4, 4, 4}));
  EXPECT_EQ(t.beats, 8);
  ScoreTrack d = ParseTrackNotes("k/8 h s! h? k h s h | [k c]/2 r/2 |", true, 4, "drums");
  EXPECT_EQ(d.notes[0].key, 36);
  // Notes 2 and 3 are `s!` and `h?`: the accented one must be louder than the soft one.
  EXPECT_GT(d.notes[2].velocity, d.notes[3].velocity);
}

TEST(SoundScore, RejectsBadNotationNamingTheBar) {
  struct Case {
    const char* notes;
    bool drums;
    const char* says;
  };
  // With the quarter length carried along, the first case has 3 beats in bar 2 and the second has
  // 5 in bar 1. Both must be refused, under the number of the bar at fault.
  for (auto [notes, drums, says] :
       {Case{"c4/4 d e f | g a b |", false, "bar 2"}, Case{"c4/4 d e f g |", false, "bar 1"},
        Case{"h4/1 |", false, "letter"}, Case{"k/4 zz/4 k/2 |", true, "unknown drum"},
        Case{"[c4 e4/1 |", false, "']'"}, Case{"c4/5 |", false, "length"}}) {
    try {
      ParseTrackNotes(notes, drums, 4, "melody");
      // ADD_FAILURE records the failure without throwing or returning, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted " << notes;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << notes << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("melody"), std::string::npos) << e.what();
    }
  }
  // Tracks repeat to fill the piece only when they divide it.
  LuaValue score =
      Table({{"tracks", Table({}, {Table({{"notes", Str("c4/1 | d4/1 | e4/1 |")}}),
                                   Table({{"notes", Str("c3/1 | c3/1 |")}, {"name", Str("bass")}})})}});
  // The first track sets the piece at three bars, and two does not divide three. The message has
  // to name the second track, the one that does not fit.
  try {
    ParseScore(score);
    ADD_FAILURE() << "a two-bar track in a three-bar piece was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bass"), std::string::npos) << e.what();
  }
}

TEST(SoundSynth, RecipesAreRepeatableAndSoundDifferent) {
  auto layer = [](std::vector<std::pair<std::string, LuaValue>> f) { return Table(std::move(f)); };
  // A chop (a burst of filtered noise) and a ding (a sine with a long ring) must not be one beep.
  LuaValue chop =
      Table({{"layers",
              Table({}, {layer({{"wave", Str("noise")},
                                {"decay", Num(0.08)},
                                {"filter", Table({{"kind", Str("bandpass")}, {"freq", Num(2500)}})}})})}});
  LuaValue ding = Table(
      {{"layers", Table({}, {layer({{"wave", Str("sine")}, {"freq", Num(1200)}, {"decay", Num(0.6)}})})}});
  Wave a = RenderEffect(chop, 1, nullptr), b = RenderEffect(ding, 1, nullptr);
  // The second argument seeds the noise: the same seed must give identical samples, a different
  // one must not.
  EXPECT_EQ(a.samples, RenderEffect(chop, 1, nullptr).samples);
  EXPECT_NE(a.samples, RenderEffect(chop, 2, nullptr).samples);
  // Rate times duration is the plain count of cycles, 1200 * 0.6 = 720, so this checks pitch and
  // ringing time together.
  EXPECT_NEAR(ZeroCrossingHz(b) * b.Seconds(), 1200 * 0.6, 30);
  // CrossingRate counts both directions, so a 1200 Hz tone scores about 2400 and could not pass
  // this bar.
  EXPECT_GT(CrossingRate(a), 3000);
  EXPECT_LT(a.Seconds(), b.Seconds());
  // A sweep ends where it says.
  LuaValue sweep = Table({{"layers", Table({}, {layer({{"wave", Str("sine")},
                                                       {"freq", Num(200)},
                                                       {"to", Num(800)},
                                                       {"sustain", Num(1)},
                                                       {"length", Num(1)}})})}});
  Wave s = RenderEffect(sweep, 1, nullptr);
  Wave tail;
  tail.rate = s.rate;
  // At 44100 Hz this window runs from 100 ms to 10 ms before the end. The sweep is still rising
  // there, so the expected average is 750 and not 800: a straight rise gives about 767, an
  // exponential one about 741.
  tail.samples.assign(s.samples.end() - 4410, s.samples.end() - 441);
  EXPECT_NEAR(ZeroCrossingHz(tail), 750, 30);
  // Unknown words are named.
  LuaValue bad = Table({{"layers", Table({}, {layer({{"wave", Str("kazoo")}})})}});
  try {
    RenderEffect(bad, 1, nullptr);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("kazoo"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("layers[1]"), std::string::npos);
  }
}

TEST(SoundSynth, LoopsRunIntoTheirStartWithoutAClick) {
  // A sizzle loop of crackle and hiss: the jump from the last sample to the first is no bigger than
  // the jumps inside the clip.
  LuaValue loop = Table({{"loop", LuaValue{LuaValue::Kind::Bool, true}},
                         {"layers", Table({}, {Table({{"wave", Str("pink")},
                                                      {"sustain", Num(1)},
                                                      {"length", Num(1.2)},
                                                      {"attack", Num(0.2)}})})}});
  Wave w = RenderEffect(loop, 3, nullptr);
  // LargestStep looks only at neighbours inside the buffer, so the step across the loop point is
  // worked out separately.
  float wrap = std::fabs(w.samples.front() - w.samples.back());
  EXPECT_LE(wrap, LargestStep(w.samples, 1) * 1.01f);
  EXPECT_GT(std::fabs(w.samples.front()), 0.f);  // the fade-in was folded over, not left at the start
}

}  // namespace
}  // namespace Pantrovia::SoundBake
