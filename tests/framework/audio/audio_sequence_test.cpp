/*
 * Checks playback over time: sequences, tempo callbacks and multi-track cross-fades, driven by
 * stepping frames at 60 per second. PlayLog listens to the engine's play event and notes clip and
 * frame, so order and spacing can be compared. Sequences and tempos go away by themselves when
 * their sound ends, so tests hold a Ref to see when that happens.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_events.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_sequence.h"
#include "framework/audio/audio_tempo.h"
#include "framework/audio/multi_track_audio.h"
#include "framework/core/console_capture.h"

namespace Tovaro::Orn::testing {
namespace {

/// Records which clip started in which frame.
class PlayLog {
 public:
  PlayLog() {
    // The listener captures this, so the log must not be copied or moved, and the destructor
    // removes the listener before the list is gone.
    _id = clay::AudioEvents::Played().Add([this](std::string_view clip) {
      plays.emplace_back(std::string(clip), int(clay::Clock::FrameCount()));
    });
  }
  ~PlayLog() { clay::AudioEvents::Played().Remove(_id); }
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (auto& p : plays) out.push_back(p.first);
    return out;
  }
  std::vector<std::pair<std::string, int>> plays;

 private:
  clay::ListenerId _id;
};

using AudioSequenceTest = AudioTest;

TEST_F(AudioSequenceTest, ItemsPlayOneAfterTheOtherSkippingWhatCannotPlay) {
  ConsoleCapture console;
  PlayLog log;
  auto ch = Channel(AudioPlayMode::Multiple);
  // "long" is playing already, and the sequence's "long" may not play beside it: refused, so skipped.
  AudioPlayOptions capped;
  capped.Key = "long";
  capped.PlayMode = AudioPlayMode::Multiple;
  capped.MaxNumAllowed = 1;
  capped.MaxNumPlayStrategy = AudioMaxNumPlayStrategy::PreventNewest;
  ch->Play(capped);
  std::vector<AudioPlayOptions> items(4);
  items[0].Key = "a";
  items[1].Key = "missing";
  items[2] = capped;
  items[3].Key = "b";
  auto* seq = ch->PlaySequence(items);
  // seq dangles once the sequence ends; the Ref turns false instead.
  clay::Ref<clay::Object> object(&seq->GetObject());
  Frames(1);
  ASSERT_EQ(log.Clips(), (std::vector<std::string>{"long", "a"}));
  Frames(70);
  EXPECT_EQ(log.Clips(), (std::vector<std::string>{"long", "a", "b"}));
  int aStart = log.plays[1].second, bStart = log.plays[2].second;
  // a lasts one second, about 60 frames, so b starts 56 to 60 frames later and the two refused
  // items add no noticeable wait.
  EXPECT_NEAR(bStart - aStart, 58, 2) << "the next item starts as the one before completes";
  EXPECT_TRUE(console.Contains("无法加载及播放: missing"));
  EXPECT_TRUE(object) << "the last item is still playing";
  // b had about 12 of the 70 frames above, so 60 more take it past its end.
  Frames(60);
  EXPECT_FALSE(object) << "gone after the last item completed";
}

TEST_F(AudioSequenceTest, StopStrategiesEndOrJumpToTheLastItem) {
  struct Case {
    AudioSequence::StopStrategy strategy;
    std::vector<std::string> plays;
  };
  const Case cases[] = {
      {AudioSequence::StopStrategy::PlayLastSound, {"long", "b"}},
      {AudioSequence::StopStrategy::Normal, {"long"}},
      {AudioSequence::StopStrategy::StopImmeditate, {"long"}},
  };
  for (const auto& c : cases) {
    AudioMaster::Reset();
    PlayLog log;
    auto ch = Channel(AudioPlayMode::Multiple);
    auto* seq = ch->PlaySequence(std::vector<std::string>{"long", "a", "b"});
    clay::Ref<clay::Object> object(&seq->GetObject());
    Frames(3);
    // long is still playing at this point. PlayLastSound skips a and goes to b; the other two
    // strategies start nothing more, and the object is gone within three frames.
    seq->StopSequence(c.strategy);
    Frames(3);
    EXPECT_EQ(log.Clips(), c.plays);
    EXPECT_EQ(bool(object), c.strategy == AudioSequence::StopStrategy::PlayLastSound);
  }
}

TEST_F(AudioSequenceTest, TempoReportsBeatsAfterTheirTimeAndGoToJumps) {
  auto ch = Channel(AudioPlayMode::Multiple);
  std::vector<std::pair<int, int>> beats;  // beat, frame
  int start = int(clay::Clock::FrameCount());
  auto* tempo = ch->PlayWithTempo(
      "long", 120, [&](int beat) { beats.emplace_back(beat, int(clay::Clock::FrameCount()) - start); }, 4,
      AudioTempoTriggerMode::EveryBeat);
  // At 120 beats a minute a beat takes 0.5 s or 30 frames, so 100 frames cover beats 0 to 3,
  // reported near frames 5, 35, 65 and 95.
  Frames(100);
  ASSERT_GE(beats.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(beats[size_t(i)].first, i);
    // Beat i is reported once the position passes 0.5 i + 0.06 s; the mixer runs a frame behind.
    EXPECT_NEAR(beats[size_t(i)].second, (0.5 * i + 0.06) * 60 + 1, 1.5) << "beat " << i;
  }
  beats.clear();
  // Beat 8 lies at 8 * 0.5 = 4 s. The jump lands 0.01 s before it, so beat 8 itself is still
  // reported, and 10 frames reach about 4.16 s, past its 4.06 s mark.
  tempo->GoTo(8, AudioTempoTriggerMode::EveryBeat);
  EXPECT_NEAR(tempo->CurrentData()->Source()->Time(), 3.99f, 1e-4);
  Frames(10);
  ASSERT_FALSE(beats.empty());
  EXPECT_EQ(beats.front().first, 8);

  std::vector<int> bars;
  auto* barTempo = ch->PlayWithTempo(
      "long", 120, [&](int bar) { bars.push_back(bar); }, 4, AudioTempoTriggerMode::EveryBar);
  // A bar is 4 beats or 2 s, so 5 s reach the bars at 0, 2 and 4 s.
  Frames(5 * 60);
  EXPECT_EQ(bars, (std::vector<int>{0, 1, 2}));
  clay::Ref<AudioTempo> ref(barTempo);
  barTempo->CurrentData()->DisposeAudio();
  Frames(2);
  EXPECT_FALSE(ref) << "a tempo goes with its sound";
}

class MultiTrackTest : public AudioTest {
 protected:
  MultiTrackAudio* Start(float fadeDuration) {
    ch = Channel(AudioPlayMode::Multiple);
    auto options = std::make_shared<MultiTrackAudioOptions>();
    options->fadeDuration = fadeDuration;
    auto* multi = ch->StartMultiTrack(std::vector<std::string>{"long", "long"}, options);
    Frames(1);
    return multi;
  }
  static std::pair<float, float> Volumes(MultiTrackAudio& m) {
    return {m.Tracks().at(0)->Volume(), m.Tracks().at(1)->Volume()};
  }
  AudioChannelPtr ch;
};

TEST_F(MultiTrackTest, SwitchingCrossFadesBetweenTracks) {
  auto* multi = Start(1.f);
  ASSERT_EQ(multi->Tracks().size(), 2u);
  Frames(30);
  // The first track fades in from silence over 1 s, so halfway is near 0.5; the second stays at
  // exactly 0 until it is chosen.
  auto [a, b] = Volumes(*multi);
  EXPECT_NEAR(a, 0.5f, 0.05f);
  EXPECT_EQ(b, 0.f);
  Frames(40);
  EXPECT_EQ(Volumes(*multi), std::make_pair(1.f, 0.f));
  multi->SwitchTrack(1);
  Frames(30);
  std::tie(a, b) = Volumes(*multi);
  EXPECT_NEAR(a, 0.5f, 0.05f);
  EXPECT_NEAR(b, 0.5f, 0.05f);
  Frames(40);
  EXPECT_EQ(Volumes(*multi), std::make_pair(0.f, 1.f));
}

TEST_F(MultiTrackTest, WithoutFadeTimeVolumesApplyAtOnceAndPlayResumesAfterStopsAndPauses) {
  auto* multi = Start(0.f);
  Frames(1);
  EXPECT_EQ(Volumes(*multi), std::make_pair(1.f, 0.f)) << "a fade of 0 s is immediate, not silent";
  multi->Pause(true);
  EXPECT_FALSE(multi->Tracks()[0]->IsPlaying());
  multi->UnPause();
  EXPECT_TRUE(multi->Tracks()[0]->IsPlaying()) << "an immediate pause can be resumed";
  // false asks for a fading stop. With a fade time of 0 it still has to reach NotPlaying, after
  // which Play(0) has to bring the volume back to 1.
  multi->Stop(false);
  Frames(2);
  EXPECT_FALSE(multi->Tracks()[0]->IsPlaying()) << "a soft stop ends even without fade time";
  EXPECT_EQ(multi->State(), MultiTrackAudio::PlayState::NotPlaying);
  multi->Play(0);
  Frames(2);
  EXPECT_TRUE(multi->Tracks()[0]->IsPlaying());
  EXPECT_EQ(Volumes(*multi), std::make_pair(1.f, 0.f)) << "a restarted track is heard again";
}

}  // namespace
}  // namespace Tovaro::Orn::testing
