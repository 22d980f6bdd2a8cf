/*
 * Exercises a clip on its own, without cache or mixer: decoding Ogg, streaming it, coping with
 * damage, and holding samples made in memory. Sounds are synthesised and encoded by the test
 * helpers, so the exact frame count and the expected waveform are known beforehand. Positions
 * given to the clip count frames, while its buffers hold interleaved samples, and many of the
 * expected values rest on that difference.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_error.h"
#include "engine/audio/ogg_test_sound.h"
#include "engine/base/log.h"

using clay::AudioClip;
using clay::AudioError;
namespace test = clay::test;

namespace {

// Root-mean-square difference over the frames both hold.
double RmsDifference(const std::vector<float>& a, const std::vector<float>& b) {
  size_t n = std::min(a.size(), b.size());
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  // With nothing to compare the result is 1.0, so an empty decode fails the caller's 0.05 limit
  // and does not pass as a perfect match.
  return n ? std::sqrt(sum / double(n)) : 1.0;
}

// Reads the whole clip as interleaved floats, so the buffer needs frames times channels: 12000
// stereo frames fill 24000 floats.
std::vector<float> AllSamples(const AudioClip& clip) {
  std::vector<float> out(size_t(clip.Frames()) * size_t(clip.Channels()));
  EXPECT_TRUE(clip.GetData(out, 0));
  return out;
}

}  // namespace

TEST(AudioClip, DecodesOggWithItsExactLength) {
  struct Case {
    double seconds;
    int channels;
    int rate;
  };
  for (auto [seconds, channels, rate] :
       {Case{1.5, 1, 22050}, {0.25, 2, 48000}, {0.8, 1, 32000}, {0.05, 2, 44100}}) {
    SCOPED_TRACE(testing::Message() << seconds << " s, " << channels << " channels at " << rate << " Hz");
    auto samples = test::Sine(seconds, channels, rate, 440.f);
    auto ogg = test::EncodeOgg(samples, channels, rate);
    auto clip = AudioClip::DecodeOgg("sound/effect/beep.ogg", ogg);
    // The sample count covers all channels: 0.25 s of stereo at 48000 Hz is 24000 samples but
    // 12000 frames.
    EXPECT_EQ(clip->Frames(), int64_t(samples.size()) / channels);
    EXPECT_FLOAT_EQ(clip->Length(), float(seconds));
    EXPECT_EQ(clip->Channels(), channels);
    EXPECT_EQ(clip->Frequency(), rate);
    EXPECT_EQ(clip->Format(), clay::SampleFormat::Int16);
    EXPECT_EQ(clip->SoundName(), "beep");
    // Lossy, but it must be the same tone: a wrong channel order or sample format is far off.
    EXPECT_LT(RmsDifference(AllSamples(*clip), samples), 0.05);
  }
}

TEST(AudioClip, StreamedFileMatchesTheDecodedOne) {
  auto samples = test::Sine(0.6, 2, 44100, 300.f);
  auto path = test::WriteTempFile("music_theme.ogg", test::EncodeOgg(samples, 2, 44100));
  auto decoded = AudioClip::DecodeOggFile(path);
  auto streamed = AudioClip::StreamOggFile(path);
  EXPECT_FALSE(decoded->IsStreaming());
  EXPECT_TRUE(streamed->IsStreaming());
  EXPECT_EQ(decoded->Name(), "music_theme");
  EXPECT_EQ(streamed->Name(), "music_theme");
  EXPECT_EQ(streamed->Frames(), decoded->Frames());
  EXPECT_FLOAT_EQ(streamed->Length(), decoded->Length());
  // A streamed clip offers no block of decoded samples; its sound is reached through GetData.
  EXPECT_EQ(streamed->Pcm(), nullptr);
  // Only 16-bit rounding apart.
  auto a = AllSamples(*decoded), b = AllSamples(*streamed);
  ASSERT_EQ(a.size(), b.size());
  // The odd stride lands on left and right samples in turn, so both channels are checked.
  for (size_t i = 0; i < a.size(); i += 97) ASSERT_NEAR(a[i], b[i], 1e-4) << "sample " << i;
  // A window from the middle, as a seek reads it.
  std::vector<float> window(64);
  ASSERT_TRUE(streamed->GetData(window, 10000));
  // The offset counts frames, so stereo frame 10000 begins at sample 20000. The 64 floats cover 32
  // frames.
  for (size_t i = 0; i < window.size(); ++i) EXPECT_NEAR(window[i], a[20000 + i], 1e-4);
}

TEST(AudioClip, DamagedOggGivesAnErrorNamingTheSound) {
  auto good = test::EncodeOgg(test::Sine(0.3, 1, 22050, 440.f), 1, 22050);
  auto flipped = good;
  // This range lies inside the first Vorbis header packet and runs just into the next page, so the
  // stream cannot be identified.
  for (size_t i = 40; i < 60; ++i) flipped[i] = ~flipped[i];
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"text", {std::byte('h'), std::byte('i'), std::byte('!'), std::byte('\n')}},
      {"cut in its header", std::vector<std::byte>(good.begin(), good.begin() + 30)},
      {"header bytes flipped", flipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Called in a try block, not through EXPECT_THROW, because the message is examined too: it
      // must name the sound and tell the reader to re-bake it.
      AudioClip::DecodeOgg("voice/hello", c.bytes);
      ADD_FAILURE() << "decoded damaged data";
    } catch (const AudioError& e) {
      std::string text = e.what();
      EXPECT_NE(text.find("voice/hello"), std::string::npos) << text;
      EXPECT_NE(text.find("re-bake"), std::string::npos) << text;
    }
  }
  EXPECT_THROW(AudioClip::DecodeOggFile("/nonexistent/click.ogg"), AudioError);
  EXPECT_THROW(AudioClip::StreamOggFile("/nonexistent/theme.ogg"), AudioError);
}

TEST(AudioClip, DamagedPageInTheMiddleIsSkippedAndTheRestPlays) {
  auto samples = test::Noise(3.0, 1, 22050);
  auto bytes = test::EncodeOgg(samples, 1, 22050);
  // Each Ogg page carries a checksum, so a few flipped bytes cost the whole page they lie in.
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] = ~bytes[i];
  std::vector<std::string> warnings;
  int sink = clay::AddLogSink([&](clay::LogLevel level, std::string_view text) {
    if (level == clay::LogLevel::Warning) warnings.emplace_back(text);
  });
  std::shared_ptr<AudioClip> clip;
  // EXPECT_NO_THROW carries on after a failure, so the sink, which writes to a local vector, is
  // removed before the first ASSERT can leave the test.
  EXPECT_NO_THROW(clip = AudioClip::DecodeOgg("music/long", bytes));
  clay::RemoveLogSink(sink);
  ASSERT_TRUE(clip);
  // Of 66150 frames, some must be lost but more than 49612 must remain. A decoder that stopped at
  // the damage would keep only about half.
  EXPECT_GT(clip->Frames(), int64_t(samples.size()) * 3 / 4);
  EXPECT_LT(clip->Frames(), int64_t(samples.size()));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("music/long"), std::string::npos);
}

TEST(AudioClip, SamplesMadeAtRunTimeReadAndWriteBack) {
  auto clip = AudioClip::FromSamples("tone", std::vector<float>{0.f, .1f, .2f, .3f, .4f, .5f}, 2, 8000);
  EXPECT_EQ(clip->Frames(), 3);
  EXPECT_FLOAT_EQ(clip->Length(), 3.f / 8000);
  auto before = clip->Pcm();
  // Offset 1 skips one stereo frame, so the four values replace samples 2 to 5 and leave 0 and .1
  // alone.
  ASSERT_TRUE(clip->SetData(std::vector<float>{.9f, .8f, .7f, .6f}, 1));
  // Starts at -1 so that the two zeros expected at the end must come from GetData: the clip holds
  // six samples and eight are asked for.
  std::vector<float> out(8, -1.f);
  ASSERT_TRUE(clip->GetData(out, 0));
  EXPECT_EQ(out, (std::vector<float>{0.f, .1f, .9f, .8f, .7f, .6f, 0.f, 0.f}));
  // New samples are a new block: the device may still be reading the old one.
  EXPECT_NE(clip->Pcm(), before);
  // The clip has three frames, so a read from frame 4 is refused, as is a write at a negative
  // offset.
  EXPECT_FALSE(clip->GetData(out, 4));
  EXPECT_FALSE(clip->SetData(out, -1));

  auto quiet = AudioClip::FromSamples("quiet", std::vector<int16_t>{16384, -16384}, 1, 8000);
  ASSERT_TRUE(quiet->GetData(out, 0));
  // 16-bit samples are scaled by 32768, so 16384 reads as 0.5. Only the first two floats of the
  // buffer belong to this clip.
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
  // Refused in turn: three samples that do not divide into stereo frames, six channels, and a rate
  // of zero.
  EXPECT_THROW(AudioClip::FromSamples("odd", std::vector<float>(3), 2, 8000), AudioError);
  EXPECT_THROW(AudioClip::FromSamples("surround", std::vector<float>(12), 6, 8000), AudioError);
  EXPECT_THROW(AudioClip::FromSamples("still", std::vector<float>(2), 1, 0), AudioError);
}
