/*
 * Bakes a small Lua content tree into Ogg Vorbis clips and checks the files, the clip list, the
 * reported errors and the sound itself. The fixture writes a fresh tree for each test, BakeSounds
 * turns it into an output folder, and the tests read the results back from disk. Later bakes in a
 * test build on what earlier ones left there, so the order of steps matters. The music quality
 * test instead renders, encodes and decodes in memory, to compare waveforms directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content_plan.h"
#include "music.h"
#include "score.h"
#include "sound_bake.h"
#include "sound_font.h"
#include "sound_test_util.h"
#include "vorbis_io.h"

namespace Pantrovia::SoundBake {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for the comparisons below. A file that cannot be opened gives
// an empty string and no error, so a missing clip shows up as a mismatch.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces any earlier text. The temporary stream closes at the end of its statement, so the file
// is complete on disk before a bake reads it.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// A small content folder with one clip of every kind.
class SoundBakeFixture : public ::testing::Test {
 protected:
  // clips lies inside out, so deleting out deletes the clips as well.
  fs::path root, content, out, clips;
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. The removal that follows clears what an interrupted run may have left under the
    // same name.
    root = fs::temp_directory_path() / ("pantrovia-sound-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    content = root / "content";
    out = root / "out";
    clips = out / kClipFolder;
    Write(
        content / "sound/keys.lua",
        R"(return { BGM = { "BGM01" }, Effect = { "CTXS01017", "CTXS13020", "CTXS20001", "CTXS02001", "CTXS15001" }, Voice = { "v01001" } })");
    // The speaker boy serves both the voice line here and the spoken effect CTXS20001, so the
    // effects depend on this file too.
    Write(content / "sound/voices.lua", R"(
      return { speakers = { boy = { engine = "flite", voice = "kal16", pitch = 1.3 } },
               lines = { { "v01001", "boy", "Tap the tomato!" } } })");
    Write(content / "sound/kit/tones.lua", R"(
      return { ding = function(hz) return { layers = { { wave = "sine", freq = hz, decay = 0.5 } } } end })");
    // The first track fills two bars of four beats and the others one bar each. Eight beats at 120
    // a minute last 4 seconds, the length expected of the loop, so the longest track sets it.
    Write(content / "sound/music/bgm01.lua", R"(
      return { tempo = 120, loop = true, tracks = {
        { program = 0, notes = "c5/4 e g c6 | g5/2 e/2 |" },
        { program = 32, notes = "c3/2 g2/2 |" },
        { drums = true, notes = "k/8 h s h k h s h |" } } })");
    WriteEffects("ding(1318)");
  }
  void TearDown() override { fs::remove_all(root); }
  void WriteEffects(const std::string& coin) {
    // The argument is pasted right after "tones.", so it must be a call to a helper from
    // tones.lua. Only the CTXS13020 entry varies between calls, although the whole file is
    // rewritten.
    Write(content / "sound/effects/kitchen.lua", R"(
      local tones = require "kit.tones"
      return {
        CTXS01017 = { layers = { { wave = "noise", decay = 0.09, filter = { kind = "bandpass", freq = 2600 } } } },
        CTXS13020 = tones.)" + coin + R"(,
        CTXS20001 = { say = "Yay!", speaker = "boy" },
        CTXS02001 = { layers = { { program = 8, notes = { 72, 76, 79 }, step = 0.1 } } },
        CTXS15001 = { layers = { { drum = { 49, 36 }, step = 0.05 }, { program = 56, notes = { 67 }, at = 0.1 } } },
      })");
  }
};

TEST_F(SoundBakeFixture, BakesEveryKindListsItAndRedoesOnlyWhatChanged) {
  BakeResult first = BakeSounds(content, out, 3);
  // The message is built only when the assertion fails, so front() is not called on the empty
  // error list of a good bake.
  ASSERT_TRUE(first.Ok()) << first.errors.front();
  // One piece of music, five effects and one voice line, as listed in keys.lua.
  EXPECT_EQ(first.baked, 7);
  std::map<std::string, std::string> bytes;
  for (const char* file : {"audio/BGM/bgm01.ogg", "audio/Effect/ctxs01017.ogg", "audio/Effect/ctxs13020.ogg",
                           "audio/Effect/ctxs20001.ogg", "audio/Effect/ctxs02001.ogg",
                           "audio/Effect/ctxs15001.ogg", "audio/Voice/en/v01001.ogg"}) {
    // Kept until the end of the test, where a bake from nothing must reproduce these bytes.
    bytes[file] = Slurp(clips / file);
    Wave w = DecodeVorbis(bytes[file]);
    EXPECT_GT(w.Seconds(), 0.05) << file;
    // The peak is taken after decoding because lossy coding can push samples above the level that
    // went into the encoder.
    EXPECT_LE(GainToDb(Measure(w).peak), -1.0f) << file;
  }
  // The ordered type keeps the keys as they stand in the file. That lets the later checks rebuild
  // the exact text with dump(1) and a newline; the plain json type would sort the keys and break
  // them.
  auto list = nlohmann::ordered_json::parse(Slurp(clips / "audio/sound_clips.json"));
  ASSERT_EQ(list["clips"].size(), 7u);
  for (const auto& clip : list["clips"]) {
    EXPECT_TRUE(fs::exists(clips / clip["file"].get<std::string>())) << clip.dump();
    EXPECT_GT(clip["seconds"].get<double>(), 0.05) << clip.dump();
  }
  EXPECT_EQ(list["clips"][0]["name"], "bgm01");
  EXPECT_TRUE(list["clips"][0]["loop"].get<bool>());
  // The loop is exactly two bars at 120 a minute.
  EXPECT_NEAR(list["clips"][0]["seconds"].get<double>(), 4.0, 1e-3);

  BakeResult warm = BakeSounds(content, out, 3);
  EXPECT_EQ(warm.baked, 0);
  EXPECT_EQ(warm.upToDate, 7);
  EXPECT_EQ(Slurp(clips / "audio/sound_clips.json"), list.dump(1) + "\n");
  EXPECT_FALSE(fs::exists(out / "audio")) << "the clips ship in their bundles only, never loose";

  // An output of the older layout, its clips loose in <out>/audio: they move, and none is made again.
  fs::rename(clips / "audio", out / "audio");
  BakeResult moved = BakeSounds(content, out, 3);
  EXPECT_EQ(moved.baked, 0);
  EXPECT_EQ(moved.upToDate, 7);
  EXPECT_FALSE(fs::exists(out / "audio"));
  // The list was moved away together with the clips, so it too must be back in place with the same
  // text.
  EXPECT_EQ(Slurp(clips / "audio/sound_clips.json"), list.dump(1) + "\n");

  WriteEffects("ding(1568)");  // a change inside a shared helper's use
  BakeResult changed = BakeSounds(content, out, 3);
  // All five effects share the rewritten file, yet only the one whose description changed is made
  // again. Staleness is therefore judged for each clip and not for each file.
  EXPECT_EQ(changed.baked, 1);
  ASSERT_EQ(changed.clips.size(), 7u);

  // The same inputs give the same bytes, whatever the thread count (so whatever each thread baked before).
  WriteEffects("ding(1318)");
  // The recorded bytes belong to the 1318 tone, so the effects are restored before this. Removing
  // the output forces all seven clips to be baked anew, now on one thread.
  fs::remove_all(out);
  ASSERT_TRUE(BakeSounds(content, out, 1).Ok());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings on a mismatch.
  for (const auto& [file, data] : bytes) EXPECT_TRUE(Slurp(clips / file) == data) << file << " changed";
}

TEST_F(SoundBakeFixture, BadContentIsNamedAndLosesNothing) {
  ASSERT_TRUE(BakeSounds(content, out, 2).Ok());
  // A good clip has to exist before the failing bakes, so that each of them can be shown to leave
  // it alone.
  const std::string coin = Slurp(clips / "audio/Effect/ctxs13020.ogg");
  struct Case {
    std::string effects;
    std::string says;
  };
  // Each text goes between "return {" and "}". The kitchen.lua row leaves a brace open even after
  // the closing one is added, so the file does not parse and the error can only name the file.
  // CTXS99999 is well formed but is not among the keys.
  const std::vector<Case> cases = {
      {R"(CTXS01017 = { layers = {} }, CTXS13020 = { layers = { { wave = "kazoo" } } },
          CTXS20001 = { say = "Hi", speaker = "boy" })",
       "kazoo"},
      {R"(CTXS01017 = { layers = { { wave = "noise" } } }, CTXS20001 = { say = "Hi", speaker = "nobody" })",
       "nobody"},
      {R"(CTXS01017 = { layers = { { wave = "noise" } } }, CTXS20001 = { say = "Hi", speaker = "boy" },
          CTXS99999 = { layers = { { wave = "sine" } } })",
       "ctxs99999"},
      {R"(CTXS01017 = { layers = { { wave = "noise" } }, )", "kitchen.lua"},
      {R"(CTXS01017 = { length = 0.02, layers = { { wave = "noise" } } }, CTXS20001 = { say = "Hi", speaker = "boy" })",
       "under 0.05"},
  };
  for (const auto& [effects, says] : cases) {
    Write(content / "sound/effects/kitchen.lua", "return {" + effects + "}");
    BakeResult result = BakeSounds(content, out, 2);
    ASSERT_FALSE(result.Ok()) << effects;
    std::string all;
    // These tables also drop some of the keys, so one bake can report several errors. Joining them
    // lets the expected one stand anywhere in the list.
    for (const auto& e : result.errors) all += e + "\n";
    EXPECT_NE(all.find(says), std::string::npos) << all;
    // The first row makes this very clip invalid and the others give no valid entry for it, so the
    // old file must survive both cases.
    EXPECT_TRUE(Slurp(clips / "audio/Effect/ctxs13020.ogg") == coin) << "a failed bake replaced a good clip";
  }
  // A content tree without sounds bakes none and touches nothing.
  fs::create_directories(root / "bare");
  BakeResult bare = BakeSounds(root / "bare", root / "bare-out", 2);
  EXPECT_TRUE(bare.Ok());
  EXPECT_TRUE(bare.clips.empty());
  EXPECT_FALSE(fs::exists(root / "bare-out"));
  // A key with no clip is reported by name.
  Write(content / "sound/keys.lua", R"(return { BGM = { "BGM01", "BGM02" }, Effect = {}, Voice = {} })");
  // kitchen.lua still holds the last bad table, so other errors may come along; only the one about
  // the missing music is looked for.
  BakeResult result = BakeSounds(content, out, 2);
  std::string all;
  for (const auto& e : result.errors) all += e + "\n";
  EXPECT_NE(all.find("'bgm02' has no clip"), std::string::npos) << all;
}

TEST_F(SoundBakeFixture, MusicLoopsWithoutAClick) {
  ASSERT_TRUE(BakeSounds(content, out, 2).Ok());
  Wave w = DecodeVorbis(Slurp(clips / "audio/BGM/bgm01.ogg"));
  // The indices below assume two interleaved channels, so any other count has to stop the test
  // here.
  ASSERT_EQ(w.channels, 2);
  for (int c = 0; c < 2; ++c) {
    // Compares the first frame with the last, channel by channel: with 8 samples, channel 1
    // compares index 1 with index 7. This is the jump heard when the loop starts over, and it is
    // measured against the steps inside the piece.
    float wrap = std::fabs(w.samples[c] - w.samples[w.samples.size() - 2 + c]);
    EXPECT_LE(wrap, LargestStep(w.samples, 2) * 0.5f) << "channel " << c;
  }
}

// Music is encoded at the lowest quality whose loss stays far under the piece itself: the decoded waveform,
// scaled onto the rendered one, differs from it by an error at least 20 dB below the music, and the
// quality saves at least a quarter of the bytes of the next one up.
TEST_F(SoundBakeFixture, MusicQualityLosesLittleOfTheWaveformAndSavesBytes) {
  Wave rendered = RenderMusic(ParseScore(LoadLuaFile(content / "sound/music/bgm01.lua", content / "sound")),
                              DefaultSoundFont());
  auto errorBelowMusicDb = [&](const Wave& decoded) {
    // An EXPECT, since the fatal ASSERT form cannot be used in a lambda that returns a value. The
    // shorter length then keeps the sums within both buffers.
    EXPECT_EQ(decoded.samples.size(), rendered.samples.size());
    size_t n = std::min(decoded.samples.size(), rendered.samples.size());
    double cross = 0, power = 0;
    for (size_t i = 0; i < n; ++i) {
      cross += double(decoded.samples[i]) * rendered.samples[i];
      power += double(rendered.samples[i]) * rendered.samples[i];
    }
    // This is the least-squares gain, so a plain change of level does not count as loss. A decoded
    // wave at exactly half the level gives gain 0.5 and error 0.
    double gain = cross / power, error = 0;
    for (size_t i = 0; i < n; ++i) error += std::pow(decoded.samples[i] - gain * rendered.samples[i], 2);
    // Ratio of scaled music power to error power: 100 to 1 gives 20 dB.
    return 10 * std::log10(gain * gain * power / error);
  };
  // Read from the category itself, so the test follows the setting when it is changed.
  float quality = CategoryOf("BGM").quality;
  std::string bytes = EncodeVorbis(rendered, quality, 1);
  // Differs from the encoding above in quality alone, so the gap in size and error comes from that
  // setting.
  std::string higher = EncodeVorbis(rendered, quality + 0.3f, 1);
  double kept = errorBelowMusicDb(DecodeVorbis(bytes)), keptHigher = errorBelowMusicDb(DecodeVorbis(higher));
  EXPECT_GE(kept, 20.0) << "quality " << quality << " loses too much (" << keptHigher << " dB at "
                        << quality + 0.3f << ")";
  // This bound works against the one above: a higher quality lowers the error but costs bytes. At
  // 100 bytes for the higher setting, the chosen one may use 75 at most.
  EXPECT_LE(double(bytes.size()), 0.75 * double(higher.size()))
      << bytes.size() << " bytes against " << higher.size() << " at " << quality + 0.3f;
}

}  // namespace
}  // namespace Pantrovia::SoundBake
