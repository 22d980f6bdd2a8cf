/*
 * Checks what an audio channel starts, refuses, cuts and releases, and what its handles report
 * meanwhile. Each test makes a channel on the fixture's silent clips, keeps the handles that Play
 * returns, runs frames to move callbacks and mixer on, and then reads the handles and the
 * channel's list. A refused or failed play returns the shared AudioData::Empty(), which is an
 * object and not null, so tests compare with it. Channels are registered by id in AudioMaster, so
 * loops that make the same channel again reset it first.
 */
#include "framework/audio/audio_channel.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_monitor.h"
#include "framework/core/console_capture.h"

namespace Tovaro::Orn::testing {
namespace {

using Mode = AudioPlayMode;

AudioPlayOptions Options(const std::string& key, Mode mode, int priority = 0) {
  AudioPlayOptions o;
  o.Key = key;
  o.PlayMode = mode;
  o.Priority = priority;
  return o;
}

using AudioChannelTest = AudioTest;

// The play gate of every mode, against a first sound "a" that is still playing.
TEST_F(AudioChannelTest, PlayGateDecidesByModeWhatStartsAndWhatIsCut) {
  struct Case {
    Mode mode;
    int firstPriority;
    std::string second;
    int secondPriority;
    // Whether the second Play returns a real handle and not Empty.
    bool starts;
    // False means the first sound is cut: it stops and its handle is disposed at once, without a
    // frame in between.
    bool firstGoesOn;
  };
  // In the Priority rows the lower number wins and a tie keeps the first sound: 5 against 5 is
  // refused, 4 cuts the 5.
  const Case cases[] = {
      {Mode::IgnoreFromAny, 0, "b", 0, false, true},
      {Mode::IgnoreFromSameKey, 0, "a", 0, false, true},
      {Mode::IgnoreFromSameKey, 0, "b", 0, true, false},
      {Mode::Interrupt, 0, "a", 0, true, false},
      {Mode::Priority, 5, "b", 5, false, true},
      {Mode::Priority, 5, "b", 4, true, false},
      {Mode::Multiple, 0, "a", 0, true, true},
      {Mode::MultipleIgnoreSameKey, 0, "a", 0, false, true},
      {Mode::MultipleIgnoreSameKey, 0, "b", 0, true, true},
  };
  for (const auto& c : cases) {
    AudioMaster::Reset();
    auto ch = Channel(c.mode);
    int completes = 0;
    auto first = ch->Play(Options("a", c.mode, c.firstPriority));
    first->Complete().Add([&] { ++completes; });
    auto second = ch->Play(Options(c.second, c.mode, c.secondPriority));
    std::string what = std::string(boost::describe::enum_to_string(c.mode, "?")) + " then " + c.second;
    EXPECT_EQ(second != AudioData::Empty(), c.starts) << what;
    EXPECT_EQ(first->IsPlaying(), c.firstGoesOn) << what;
    EXPECT_EQ(first->Disposed(), !c.firstGoesOn) << what;
    bool multiple = c.mode == Mode::Multiple || c.mode == Mode::MultipleIgnoreSameKey;
    // The modes that let sounds overlap have no current audio; the others point at whichever of
    // the two sounds is left playing.
    EXPECT_EQ(ch->CurrentAudio(), multiple ? nullptr : c.starts ? second : first) << what;
    // Gives a late completion the chance to show. Two frames are far too few for the one-second
    // clip to end by itself.
    Frames(2);
    EXPECT_EQ(completes, 0) << what << ": a cut sound completes silently";
  }
}

TEST_F(AudioChannelTest, PerKeyCapStopsTheOldestOrRefusesTheNewest) {
  for (auto strategy : {AudioMaxNumPlayStrategy::StopOldest, AudioMaxNumPlayStrategy::PreventNewest}) {
    AudioMaster::Reset();
    auto ch = Channel(Mode::Multiple);
    auto capped = [&](const std::string& key) {
      auto o = Options(key, Mode::Multiple);
      o.MaxNumAllowed = 2;
      o.MaxNumPlayStrategy = strategy;
      return ch->Play(o);
    };
    auto first = capped("a");
    auto second = capped("a");
    auto other = capped("b");
    // Key "a" already has its two sounds here. StopOldest drops the first and appends this one,
    // giving a, b, a; PreventNewest refuses it and leaves a, a, b.
    auto third = capped("a");
    bool stopOldest = strategy == AudioMaxNumPlayStrategy::StopOldest;
    EXPECT_EQ(first->Disposed(), stopOldest);
    EXPECT_EQ(third == AudioData::Empty(), !stopOldest);
    EXPECT_FALSE(second->Disposed());
    EXPECT_FALSE(other->Disposed()) << "other keys are not counted";
    EXPECT_EQ(Keys(*ch), stopOldest ? (std::vector<std::string>{"a", "b", "a"})
                                    : (std::vector<std::string>{"a", "a", "b"}));
  }
  // The last pass of the loop leaves its channel registered as "ch", so this one takes an id of
  // its own.
  auto ch = Channel(Mode::Multiple, "uncapped");
  for (int i = 0; i < 5; ++i) ch->Play("a");
  EXPECT_EQ(ch->AudioDataList().size(), 5u) << "MaxNumAllowed 0 sets no cap";
}

// A one-second clip completes once, within a frame of its end, and leaves no trace behind.
TEST_F(AudioChannelTest, SoundCompletesOnTimeOnceAndIsReleased) {
  auto ch = Channel(Mode::Interrupt);
  auto handle = ch->Play("a");
  ASSERT_FLOAT_EQ(handle->Length(), 1.f);
  int completes = 0, frameOfEnd = -1;
  handle->Complete().Add([&] { ++completes; });
  // If the sound never completes, the loop gives up after 1.5 s with frameOfEnd still -1, and the
  // lower bound below fails.
  for (int frame = 1; frame <= 90 && frameOfEnd < 0; ++frame) {
    Frames(1);
    if (completes) frameOfEnd = frame;
  }
  // 0.05 s before the end is the end; the mixer runs after the callbacks, so one frame more.
  EXPECT_GE(frameOfEnd, 57);
  // 0.95 s at 60 frames a second is frame 57, the mixer's lag makes it 58, and one more is left
  // for rounding.
  EXPECT_LE(frameOfEnd, 59);
  // A few frames past the end would show a second completion.
  Frames(5);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(handle->Disposed());
  EXPECT_TRUE(ch->AudioDataList().empty());
  EXPECT_EQ(ch->CurrentAudio(), nullptr);
  EXPECT_EQ(clay::Object::Find("Audio"), nullptr);
}

TEST_F(AudioChannelTest, KeptHandleCompletesOncePerPlay) {
  auto ch = Channel(Mode::Multiple);
  auto handle = ch->Play("tick");
  handle->SetAutoDispose(false);
  auto kept = ch->Play("a");
  kept->SetAutoDispose(false);
  int completes = 0;
  kept->Complete().Add([&] { ++completes; });
  // Two seconds, twice the clip's length, so the source stands stopped for a whole second while
  // its handle lives on.
  Frames(120);
  EXPECT_EQ(completes, 1) << "a stopped source at position 0 must not complete every frame";
  EXPECT_FALSE(kept->Disposed());
  // The listener added before the first play is still there, so the same counter goes on to 2.
  kept->Play();
  Frames(120);
  EXPECT_EQ(completes, 2) << "a new play completes again";
}

// The handle is taken by value so that the coroutine holds its own copy while suspended. `done` is
// a reference, so the caller's flag has to outlive the wait.
clay::Routine WaitFor(AudioDataPtr handle, bool& done) {
  co_await handle->WaitForComplete();
  done = true;
}

TEST_F(AudioChannelTest, WaitForCompleteEndsWhenTheHandleIsReleasedOrWasNeverASound) {
  // Interrupt mode is what lets the second Play release the first handle, and with it the first
  // wait.
  auto ch = Channel(Mode::Interrupt);
  auto* owner = clay::Object::Create("Owner");
  bool cutDone = false, emptyDone = false, playingDone = false;
  auto cut = ch->Play("long");
  clay::StartRoutine(owner, WaitFor(cut, cutDone));
  clay::StartRoutine(owner, WaitFor(AudioData::Empty(), emptyDone));
  Frames(2);
  EXPECT_FALSE(cutDone);
  auto playing = ch->Play("long");  // cuts the first without completing it
  clay::StartRoutine(owner, WaitFor(playing, playingDone));
  Frames(2);
  EXPECT_TRUE(cutDone);
  EXPECT_TRUE(emptyDone);
  EXPECT_FALSE(playingDone);
}

TEST_F(AudioChannelTest, SoundTooShortToHearIsNeitherCurrentNorListed) {
  auto ch = Channel(Mode::IgnoreFromSameKey);
  auto handle = ch->Play("tick");
  // No frame has run since Play, so the release happens within the call. The clip's 0.02 s are
  // shorter than the 0.05 s that already count as the end.
  EXPECT_TRUE(handle->Disposed());
  EXPECT_TRUE(ch->AudioDataList().empty());
  EXPECT_EQ(ch->CurrentAudio(), nullptr);
  EXPECT_NE(ch->Play("a"), AudioData::Empty());
}

TEST_F(AudioChannelTest, SoundStartedOnAPausedChannelPlays) {
  auto ch = Channel(Mode::Multiple);
  auto before = ch->Play("long");
  // True pauses at once, without a fade. It holds the sounds that are playing now, not those
  // started later.
  ch->Pause(true);
  auto during = ch->Play("long");
  EXPECT_TRUE(ch->IsPaused());
  EXPECT_FALSE(before->IsPlaying());
  EXPECT_TRUE(during->IsPlaying());
  // Ten frames are about 0.17 s, enough to pass the 0.1 s checked below.
  Frames(10);
  EXPECT_FALSE(before->Disposed()) << "a paused sound is not finished";
  EXPECT_GT(during->Source()->Time(), 0.1f);
}

TEST_F(AudioChannelTest, SoftPauseAtTimeScaleZeroHoldsAtOnceAndResumeRestoresTheVolume) {
  auto ch = Channel(Mode::Multiple);
  auto o = Options("long", Mode::Multiple);
  // No fade-in, a fade-out of one second, and 1 as the volume a fade-in would end at.
  o.FadeOptions = std::make_shared<AudioFadeOptions>(0.f, 1.f, 1.f);
  auto handle = ch->Play(o);
  Frames(3);
  // The time scale has to be 0 before the soft pause, which then must hold the sound within the
  // call.
  clay::Clock::SetTimeScale(0);
  ch->Pause(false);
  EXPECT_FALSE(handle->IsPlaying()) << "the game is paused: no fade can run";
  ch->UnPause();
  clay::Clock::SetTimeScale(1);
  EXPECT_TRUE(handle->IsPlaying());
  EXPECT_FLOAT_EQ(handle->Volume(), 1.f);

  ch->Pause(false);
  Frames(30);  // half the fade
  EXPECT_LT(handle->Volume(), 0.7f);
  ch->UnPause();
  EXPECT_FLOAT_EQ(handle->Volume(), 1.f);
  // The called-off fade had 30 frames left, so 60 are enough to show a pause that still came
  // through.
  Frames(60);
  EXPECT_TRUE(handle->IsPlaying()) << "the called-off fade must not pause later";
  EXPECT_FLOAT_EQ(handle->Volume(), 1.f);

  ch->Pause(false);
  Frames(70);  // the fade ran out: paused at volume 0
  EXPECT_FALSE(handle->IsPlaying());
  ch->UnPause();
  EXPECT_TRUE(handle->IsPlaying());
  EXPECT_FLOAT_EQ(handle->Volume(), 1.f);
}

TEST_F(AudioChannelTest, FadesEndAtTheirVolumesAndTheEndFadesOutByItself) {
  auto ch = Channel(Mode::Multiple);
  ch->SetVolume(0.3f);
  auto in = Options("long", Mode::Multiple);
  in.FadeOptions = std::make_shared<AudioFadeOptions>(0.5f, 0.f, 0.5f);
  auto fadingIn = ch->Play(in);
  // Has to come before the Play, since the loader returns null for a key without a length.
  loader->Add("two", 2.f);
  auto out = Options("two", Mode::Multiple);
  out.FadeOptions = std::make_shared<AudioFadeOptions>(0.f, 0.5f, 1.f);
  auto fadingOut = ch->Play(out);
  // At 0.75 s the half-second fade-in is over and the fade-out of the two-second clip, due at 1.5
  // s, has not begun.
  Frames(45);
  EXPECT_FLOAT_EQ(fadingIn->Volume(), 0.5f) << "a fade-in ends at its own volume, not the channel's";
  EXPECT_FLOAT_EQ(fadingOut->Volume(), 0.3f);
  Frames(60);  // 1.75 s: a quarter of a second left
  // Halfway through the last half second the channel's 0.3 is down to about 0.15.
  EXPECT_GT(fadingOut->Volume(), 0.05f);
  EXPECT_LT(fadingOut->Volume(), 0.25f);
}

TEST_F(AudioChannelTest, VolumeClampsAndReachesEveryHandleOnlyWhenItChanges) {
  auto ch = Channel(Mode::Multiple);
  auto a = ch->Play("long");
  ch->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(ch->Volume(), 1.f);
  a->SetVolume(0.2f);
  // The channel holds 1 after clamping 1.5, so this is no change. The 0.6 that follows is one, and
  // replaces the handle's own 0.2.
  ch->SetVolume(1.f);
  EXPECT_FLOAT_EQ(a->Volume(), 0.2f) << "the same value again leaves the handles alone";
  ch->SetVolume(0.6f);
  ch->SetMute(true);
  EXPECT_FLOAT_EQ(a->Volume(), 0.6f);
  EXPECT_TRUE(a->Mute());
  EXPECT_FLOAT_EQ(AudioData::Empty()->Volume(), -1.f);
}

TEST_F(AudioChannelTest, MissingClipIsLoggedAndPlaysNothing) {
  ConsoleCapture console;
  auto ch = Channel(Mode::Multiple);
  EXPECT_EQ(ch->Play("nothing"), AudioData::Empty());
  EXPECT_TRUE(console.Contains("无法无法从路径:nothing加载音频"));
  AudioDataPtr got;
  // `got` starts as null, so finding Empty in it shows that the callback ran, and did so before
  // the call returned.
  ch->PlayWithCallback("nothing", [&](const AudioDataPtr& d) { got = d; });
  EXPECT_EQ(got, AudioData::Empty());
  EXPECT_TRUE(ch->AudioDataList().empty());
}

TEST_F(AudioChannelTest, ClipPlayTakesTheClipsNameAsKey) {
  auto ch = Channel(Mode::Multiple);
  auto clip = loader->Load("a");
  clip->SetName("named");
  auto o = Options("ignored", Mode::Multiple);
  auto handle = ch->Play(clip, o);
  EXPECT_EQ(handle->Key(), "named");
}

TEST_F(AudioChannelTest, SceneUnloadReleasesItsSoundsButNotCrossSceneOnes) {
  clay::SceneManager::RegisterScene("One", 0, [](clay::Scene&) {});
  clay::SceneManager::RegisterScene("Two", 1, [](clay::Scene&) {});
  clay::SceneManager::LoadScene("One");
  // Scene "One" has to be in place before the sounds start, so that they belong to it and go with
  // it.
  Frames(1);
  auto ch = Channel(Mode::Multiple);
  auto local = ch->Play("long");
  auto kept = ch->Play("long");
  kept->MarkAsCrossSceneAudio();
  int completes = 0;
  local->Complete().Add([&] { ++completes; });
  clay::SceneManager::LoadScene("Two");
  Frames(2);
  EXPECT_TRUE(local->Disposed());
  // A release by scene unload is silent, like a cut.
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(kept->IsPlaying());
  EXPECT_EQ(Keys(*ch), std::vector<std::string>{"long"});
  EXPECT_EQ(AudioMaster::Get("ch"), ch) << "the channel and its settings survive";
}

}  // namespace
}  // namespace Tovaro::Orn::testing
