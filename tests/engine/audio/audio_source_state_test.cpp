/*
 * Tests a source's play state and clock without an audio device. Time moves only when the mixer is
 * advanced, and the mixer passes each step on to the sources that have joined it, so a test can
 * name the very frame on which something must happen. Most tests use a rig of one mixer and one
 * silent clip of 1.5 s, which is 90 frames at 60 a second. The last ones cover pausing the whole
 * mixer and the lifetimes of mixer and sources.
 */
#include "engine/audio/audio_source_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_events.h"
#include "engine/audio/audio_mixer.h"

using clay::AudioClip;
using clay::AudioMixer;
using clay::AudioSourceState;

namespace {

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<AudioClip> Silence(double seconds, const std::string& name = "sound/effect/silence.ogg") {
  constexpr int kRate = 8000;
  return AudioClip::FromSamples(name, std::vector<float>(size_t(seconds * kRate)), 1, kRate);
}

// A headless mixer with one source, stepped by a fake frame clock.
struct Rig {
  // Declared before the source, which takes it in its initialiser and so needs it built first.
  AudioMixer mixer;
  AudioSourceState source{mixer};

  explicit Rig(double clipSeconds = 1.5) { source.SetClip(Silence(clipSeconds)); }
  void Frames(int n, double delta = kFrame) {
    for (int i = 0; i < n; ++i) mixer.Advance(delta);
  }
};

}  // namespace

TEST(AudioSource, EndsAfterItsLengthInFrames) {
  struct Case {
    double clip;
    float pitch;
    float delay;
    double delta;
    int frames;
  };
  // The driver's clock is a float 1/60 s; the window's a double. Both must end on the same frame.
  for (auto c : {Case{1.5, 1, 0, kFrame, 90},
                 {1.5, 1, 0, double(float(kFrame)), 90},
                 {1.5, 2, 0, kFrame, 45},
                 {1.0, .5f, 0, kFrame, 120},
                 {1.5, 1, .5f, kFrame, 120},
                 {1.5, 1, .5f, double(float(kFrame)), 120},
                 {0.1, 1, 0, kFrame, 6}}) {
    // The frame counts follow from the delay plus length over pitch: 1.5 s at pitch 2 lasts 0.75
    // s, or 45 frames, and a 0.5 s delay puts 30 frames before the usual 90.
    SCOPED_TRACE(testing::Message() << c.clip << " s at pitch " << c.pitch << " after " << c.delay << " s");
    Rig rig(c.clip);
    rig.source.SetPitch(c.pitch);
    rig.source.PlayDelayed(c.delay);
    EXPECT_TRUE(rig.source.IsPlaying());
    // Stopping one frame short and then taking the last one alone pins the end to an exact frame,
    // so rounding in the summed steps may not move it either way.
    rig.Frames(c.frames - 1, c.delta);
    EXPECT_TRUE(rig.source.IsPlaying());
    EXPECT_GT(rig.source.Time(), 0.f);
    rig.Frames(1, c.delta);
    EXPECT_FALSE(rig.source.IsPlaying());
    // A source that runs out goes back to the start; it does not rest at its end.
    EXPECT_EQ(rig.source.Time(), 0.f);
  }
}

TEST(AudioSource, DelayCountsAsPlayingAndHoldsTheStart) {
  Rig rig;
  rig.source.SetTime(0.25f);
  rig.source.PlayDelayed(0.5f);
  rig.Frames(29);
  EXPECT_TRUE(rig.source.IsPlaying());
  EXPECT_EQ(rig.source.Time(), 0.25f);
  // 29 of the delay's 30 frames have passed, so one frame's time is left.
  EXPECT_NEAR(rig.source.DelayLeft(), 1 / 60.f, 1e-5);
  // Pausing keeps what is left of the delay.
  rig.source.Pause();
  rig.Frames(100);
  EXPECT_NEAR(rig.source.DelayLeft(), 1 / 60.f, 1e-5);
  rig.source.UnPause();
  rig.Frames(1);
  EXPECT_EQ(rig.source.DelayLeft(), 0.f);
  // This frame uses up the delay exactly and leaves nothing to play, so the position is still
  // where it was set.
  EXPECT_NEAR(rig.source.Time(), 0.25f, 1e-6);
  // A frame that ends a delay part-way plays the rest of its time.
  rig.source.Stop();
  rig.source.PlayDelayed(0.01f);
  rig.Frames(1);
  // Of the 16.7 ms frame, 10 ms finish the delay and 6.7 ms are played. The sum starts from zero
  // because Stop dropped the earlier 0.25 s position.
  EXPECT_NEAR(rig.source.Time(), kFrame - 0.01, 1e-6);
}

TEST(AudioSource, PauseHoldsAndPlayRestartsOnlyWhatIsPlaying) {
  Rig rig;
  rig.source.Play();
  rig.Frames(30);
  rig.source.Pause();
  EXPECT_FALSE(rig.source.IsPlaying());
  EXPECT_TRUE(rig.source.IsPaused());
  rig.Frames(30);
  // Only the 30 frames before the pause count; the 30 during it add nothing.
  EXPECT_NEAR(rig.source.Time(), 0.5, 1e-6);
  rig.source.UnPause();
  EXPECT_TRUE(rig.source.IsPlaying());
  rig.Frames(15);
  EXPECT_NEAR(rig.source.Time(), 0.75, 1e-6);
  // Play on a paused source goes on from the pause; on a playing one it starts again.
  rig.source.Pause();
  rig.source.Play();
  EXPECT_NEAR(rig.source.Time(), 0.75, 1e-6);
  // The Play before this one resumed the source, so this one finds it playing and rewinds it.
  rig.source.Play();
  EXPECT_EQ(rig.source.Time(), 0.f);
  // UnPause does nothing to a source that is not paused.
  rig.source.Stop();
  rig.source.UnPause();
  EXPECT_FALSE(rig.source.IsPlaying());
  // Pausing a stopped source leaves it stopped, so a later UnPause has nothing to resume.
  rig.source.Pause();
  EXPECT_FALSE(rig.source.IsPaused());
}

TEST(AudioSource, StopAndPositionWrites) {
  Rig rig;
  rig.source.Play();
  rig.Frames(30);
  rig.source.Stop();
  EXPECT_FALSE(rig.source.IsPlaying());
  EXPECT_EQ(rig.source.Time(), 0.f);
  // A position set while stopped is where Play starts.
  rig.source.SetTime(1.f);
  rig.source.Play();
  // From 1 s, the clip has 0.5 s or 30 frames left, so after 29 it is one frame from its end.
  rig.Frames(29);
  EXPECT_TRUE(rig.source.IsPlaying());
  // And one set while playing moves it at once.
  rig.source.SetTime(0.5f);
  rig.Frames(1);
  EXPECT_NEAR(rig.source.Time(), 0.5 + kFrame, 1e-6);
  // Positions are held between 0 and the clip's length, here 1.5 s.
  for (auto [asked, got] : {std::pair{5.f, 1.5f}, {-1.f, 0.f}, {0.75f, 0.75f}}) {
    rig.source.SetTime(asked);
    EXPECT_EQ(rig.source.Time(), got) << "asked " << asked;
  }
  // A new clip stops the source.
  rig.source.SetClip(Silence(2.0));
  EXPECT_FALSE(rig.source.IsPlaying());
  EXPECT_EQ(rig.source.Time(), 0.f);
}

TEST(AudioSource, LoopWrapsUntilLoopIsTurnedOff) {
  Rig rig;
  rig.source.SetLoop(true);
  rig.source.Play();
  rig.Frames(100);
  EXPECT_TRUE(rig.source.IsPlaying());
  // 100 frames are 1.667 s, so after one wrap the source stands at 0.167 s. The overshoot is kept,
  // not cut to zero.
  EXPECT_NEAR(rig.source.Time(), 100 * kFrame - 1.5, 1e-5);
  rig.source.SetLoop(false);
  // With looping off, the current pass still plays out: 1.333 s remain, which is 80 frames, so the
  // source lives through 79 and ends on the next.
  rig.Frames(79);
  EXPECT_TRUE(rig.source.IsPlaying());
  rig.Frames(1);
  EXPECT_FALSE(rig.source.IsPlaying());
}

TEST(AudioSource, MuteVolumeAndPitchKeepTheClock) {
  Rig rig;
  rig.source.SetMute(true);
  rig.source.SetVolume(0.f);
  rig.source.Play();
  rig.Frames(60);
  EXPECT_NEAR(rig.source.Time(), 1.0, 1e-6);
  // Volume is held between 0 and 1, and pitch below between 0 and 3.
  for (auto [asked, got] : {std::pair{2.f, 1.f}, {-1.f, 0.f}, {0.3f, 0.3f}}) {
    rig.source.SetVolume(asked);
    EXPECT_EQ(rig.source.Volume(), got) << "volume " << asked;
  }
  for (auto [asked, got] : {std::pair{9.f, 3.f}, {-1.f, 0.f}, {1.5f, 1.5f}}) {
    rig.source.SetPitch(asked);
    EXPECT_EQ(rig.source.Pitch(), got) << "pitch " << asked;
  }
}

TEST(AudioSource, EveryPlayIsReportedByItsSoundName) {
  std::vector<std::string> plays;
  auto listener = clay::AudioEvents::Played().Add([&](std::string_view clip) { plays.emplace_back(clip); });
  Rig rig;
  rig.source.SetClip(Silence(1.0, "sound/effect/pop.ogg"));
  rig.source.Play();
  // Both names reduce to "pop": the sound name leaves out the folders and the extension.
  rig.source.Clip()->SetName("am://pantrovia/Effect/pop");
  // Reported at the call, not when the delay ends, as no frame is advanced in this test.
  rig.source.PlayDelayed(1.f);
  // No clip, no play.
  AudioSourceState empty(rig.mixer);
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());
  clay::AudioEvents::Played().Remove(listener);
  // Plays after the listener has gone, so the list must still hold two entries.
  rig.source.Play();
  EXPECT_EQ(plays, (std::vector<std::string>{"pop", "pop"}));
}

TEST(AudioMixer, PauseAllFreezesEverySource) {
  Rig rig;
  AudioSourceState other(rig.mixer);
  other.SetClip(Silence(1.0));
  rig.source.Play();
  other.PlayDelayed(0.5f);
  rig.mixer.SetPaused(true);
  rig.Frames(120);
  // Pausing the mixer does not change a source's own state: it still counts as playing while its
  // clock and delay stand still.
  EXPECT_TRUE(rig.source.IsPlaying());
  EXPECT_EQ(rig.source.Time(), 0.f);
  EXPECT_EQ(other.DelayLeft(), 0.5f);
  rig.mixer.SetPaused(false);
  rig.Frames(30);
  EXPECT_NEAR(rig.source.Time(), 0.5, 1e-6);
  EXPECT_EQ(other.DelayLeft(), 0.f);
}

TEST(AudioMixer, SourcesJoinAndLeaveInAnyOrder) {
  auto mixer = std::make_unique<AudioMixer>();
  auto a = std::make_unique<AudioSourceState>(*mixer);
  {
    AudioSourceState b(*mixer);
    EXPECT_EQ(mixer->SourceCount(), 2u);
  }
  EXPECT_EQ(mixer->SourceCount(), 1u);
  // A source that outlives its mixer still answers, and no longer moves.
  a->SetClip(Silence(1.0));
  a->Play();
  mixer.reset();
  EXPECT_TRUE(a->IsPlaying());
  // Stop must work without the mixer, which is already destroyed.
  a->Stop();

  AudioSourceState scene(AudioMixer::Main());
  AudioMixer::Main().SetPaused(true);
  AudioMixer::ResetMain();
  EXPECT_FALSE(AudioMixer::Main().IsPaused());
  // The reset lifts the pause but a living source remains joined. The check is for at least one,
  // since the main mixer is shared and may hold others.
  EXPECT_GE(AudioMixer::Main().SourceCount(), 1u);
}
