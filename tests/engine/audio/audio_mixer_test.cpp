#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_error.h"
#include "engine/audio/audio_source_state.h"
#include "engine/audio/ogg_test_sound.h"

using clay::AudioClip;
using clay::AudioMixer;
using clay::AudioSourceState;
namespace test = clay::test;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = AudioMixer::kOutputRate;

std::shared_ptr<AudioClip> Constant(float left, float right, double seconds = 1.0) {
  std::vector<float> samples;
  for (size_t i = 0; i < size_t(seconds * kRate); ++i) samples.insert(samples.end(), {left, right});
  return AudioClip::FromSamples("constant", std::move(samples), 2, kRate);
}

// A mono ramp whose every sample tells where in the clip it lies: sample i is i / frames.
std::shared_ptr<AudioClip> Ramp(int frames, int rate) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[size_t(i)] = float(i) / float(frames);
  return AudioClip::FromSamples("ramp", std::move(samples), 1, rate);
}

std::vector<float> Render(AudioMixer& mixer, size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.Render(out);
  return out;
}

}  // namespace

TEST(AudioMixer, AppliesVolumeMuteAndMasterVolume) {
  struct Case {
    float volume;
    bool mute;
    float master;
    float expected;
  };
  for (auto c : {Case{1, false, 1, .5f},
                 {.5f, false, 1, .25f},
                 {1, false, .5f, .25f},
                 {.5f, false, .5f, .125f},
                 {1, true, 1, 0},
                 {0, false, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " mute " << c.mute << " master " << c.master);
    AudioMixer mixer;
    AudioSourceState source(mixer);
    source.SetClip(Constant(.5f, -.5f));
    source.Play();
    mixer.Advance(0);
    Render(mixer, 256);
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    mixer.SetMasterVolume(c.master);
    mixer.Advance(0);
    // The change glides over one buffer, then holds.
    Render(mixer, 256);
    auto out = Render(mixer, 256);
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[1], -c.expected);
    EXPECT_FLOAT_EQ(out[510], c.expected);
  }
}

TEST(AudioMixer, ResamplesEveryRateAndPitchToTheOutput) {
  struct Case {
    int rate;
    float pitch;
    double step;  // clip frames per output frame
  };
  for (auto c : {Case{kRate, 1, 1},
                 {24000, 1, .5},
                 {kRate, 2, 2},
                 {32000, 1, 2.0 / 3},
                 {22050, 1.5f, 22050 * 1.5 / kRate}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz at pitch " << c.pitch);
    constexpr int kFrames = 600;
    AudioMixer mixer;
    AudioSourceState source(mixer);
    source.SetClip(Ramp(kFrames, c.rate));
    source.SetPitch(c.pitch);
    source.Play();
    mixer.Advance(0);
    auto out = Render(mixer, 2048);
    auto sounding = size_t(std::ceil(kFrames / c.step));
    for (size_t k = 0; k + 1 < sounding; k += 7) {
      ASSERT_NEAR(out[2 * k], float(double(k) * c.step / kFrames), 1e-4) << "output frame " << k;
      ASSERT_EQ(out[2 * k + 1], out[2 * k]);
    }
    // The clip has ended: silence after it.
    for (size_t k = sounding + 1; k < 2048; ++k) ASSERT_EQ(out[2 * k], 0.f) << "output frame " << k;
  }
}

TEST(AudioMixer, DeviceCursorRunsOnAndFollowsJumps) {
  AudioMixer mixer;
  AudioSourceState source(mixer);
  constexpr int kFrames = kRate * 2;
  source.SetClip(Ramp(kFrames, kRate));
  source.Play();
  mixer.Advance(0);
  Render(mixer, 1024);
  // One frame later the clock says 800 frames in; the device is at 1024 and goes on from there.
  mixer.Advance(kFrame);
  auto out = Render(mixer, 16);
  EXPECT_NEAR(out[0] * kFrames, 1024, 1e-2);
  // Half a second later the device has fallen far behind: it jumps to the clock.
  for (int i = 0; i < 30; ++i) mixer.Advance(kFrame);
  out = Render(mixer, 16);
  EXPECT_NEAR(out[0] * kFrames, source.Time() * kRate, 1e-2);
  // A position written by hand is followed at once, however near.
  source.SetTime(source.Time() + 0.001f);
  mixer.Advance(0);
  out = Render(mixer, 16);
  EXPECT_NEAR(out[0] * kFrames, source.Time() * kRate, 1e-1);
  // Paused, delayed and stopped sources are silent, and a paused one holds its place.
  source.Pause();
  mixer.Advance(kFrame);
  out = Render(mixer, 16);
  EXPECT_EQ(out[0], 0.f);
  source.UnPause();
  mixer.Advance(0);
  out = Render(mixer, 16);
  EXPECT_NEAR(out[0] * kFrames, source.Time() * kRate + 16, 1e-1);
  source.Stop();
  source.PlayDelayed(1.f);
  mixer.Advance(kFrame);
  EXPECT_EQ(Render(mixer, 16)[0], 0.f);
}

TEST(AudioMixer, PauseAllSilencesAndHolds) {
  AudioMixer mixer;
  AudioSourceState source(mixer);
  source.SetClip(Ramp(kRate, kRate));
  source.Play();
  mixer.Advance(0);
  Render(mixer, 480);
  mixer.SetPaused(true);
  mixer.Advance(kFrame);
  auto out = Render(mixer, 480);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.f);
  mixer.SetPaused(false);
  mixer.Advance(0);
  out = Render(mixer, 16);
  EXPECT_NEAR(out[0] * kRate, 480, 1e-2);
}

TEST(AudioMixer, NewSamplesReachAPlayingSourceOnTheNextFrame) {
  AudioMixer mixer;
  AudioSourceState source(mixer);
  source.SetClip(Constant(.25f, .25f));
  source.Play();
  mixer.Advance(0);
  EXPECT_FLOAT_EQ(Render(mixer, 16)[0], .25f);
  std::vector<float> loud(size_t(kRate) * 2, .75f);
  ASSERT_TRUE(source.Clip()->SetData(loud, 0));
  EXPECT_FLOAT_EQ(Render(mixer, 16)[0], .25f);
  mixer.Advance(0);
  EXPECT_FLOAT_EQ(Render(mixer, 16)[0], .75f);
}

TEST(AudioMixer, StreamedMusicSoundsAsTheDecodedClipAndLoops) {
  auto samples = test::Sine(0.5, 2, 44100, 220.f);
  auto path = test::WriteTempFile("mixer_theme.ogg", test::EncodeOgg(samples, 2, 44100));
  auto render = [&](std::shared_ptr<AudioClip> clip) {
    AudioMixer mixer;
    AudioSourceState source(mixer);
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.Play();
    std::vector<float> all;
    // Past the end, so the stream wraps round.
    for (int buffer = 0; buffer < 30; ++buffer) {
      mixer.Advance(1024.0 / kRate);
      auto out = Render(mixer, 1024);
      all.insert(all.end(), out.begin(), out.end());
    }
    return all;
  };
  auto decoded = render(AudioClip::DecodeOggFile(path));
  auto streamed = render(AudioClip::StreamOggFile(path));
  ASSERT_EQ(decoded.size(), streamed.size());
  double energy = 0;
  for (size_t i = 0; i < decoded.size(); ++i) {
    // The stream does not interpolate across the loop's seam; elsewhere only 16-bit rounding differs.
    ASSERT_NEAR(decoded[i], streamed[i], 0.02) << "sample " << i;
    energy += streamed[i] * streamed[i];
  }
  EXPECT_GT(energy / double(streamed.size()), 0.1);
}

// SDL's dummy driver renders on its own thread, as a real device does: positions must not notice.
TEST(AudioMixer, DeviceChangesNoPosition) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer device, headless;
  if (!device.OpenDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  EXPECT_THROW(Render(device, 16), clay::AudioError);
  auto clip = Ramp(kRate * 3 / 2, kRate);
  AudioSourceState a(device), b(headless);
  for (AudioSourceState* s : {&a, &b}) {
    s->SetClip(clip);
    s->PlayDelayed(0.2f);
  }
  for (int frame = 1; frame <= 120; ++frame) {
    device.Advance(kFrame);
    headless.Advance(kFrame);
    if (frame == 40)
      for (AudioSourceState* s : {&a, &b}) s->SetTime(0.3f);
    if (frame == 60) device.SetMasterVolume(0.5f);
    ASSERT_EQ(a.IsPlaying(), b.IsPlaying()) << "frame " << frame;
    ASSERT_EQ(a.Time(), b.Time()) << "frame " << frame;
    // Gives the device's thread room to render between frames.
    SDL_Delay(1);
  }
  device.CloseDevice();
  EXPECT_FALSE(device.HasDevice());
}
