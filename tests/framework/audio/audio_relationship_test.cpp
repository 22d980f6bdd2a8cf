#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "framework/audio/audio_relation_handlers.h"
#include "framework/audio/audio_relationship.h"

namespace Tovaro::Orn::testing {
namespace {

/// Counts the relations that fired, with what they found.
class Recorder : public IAudioRelationHandler {
 public:
  void Handle(const AudioRelationship&, const AudioDataPtr&, const std::vector<AudioDataPtr>& t) override {
    calls.push_back(t.size());
  }
  std::vector<size_t> calls;
};

using AudioRelationshipTest = AudioTest;

TEST_F(AudioRelationshipTest, RelationsTriggerOnTheirChannelsAndFindTheirTargets) {
  auto a = Channel(AudioPlayMode::Multiple, "A");
  auto b = Channel(AudioPlayMode::Multiple, "B");
  struct Case {
    std::vector<std::string> sources, targetChannels;
    bool cross;
    std::vector<size_t> onA, onB;  // targets found by a start on A, then by one on B
  };
  const Case cases[] = {
      {{"A"}, {}, false, {1}, {}},      // only A triggers; it searches itself
      {{"A"}, {}, true, {1}, {1}},      // across channels the source list is ignored
      {{}, {"B"}, false, {1}, {1}},     // every channel triggers; only B is searched
      {{}, {"Nobody"}, false, {}, {}},  // no channel to search: nothing found, nothing called
  };
  for (const auto& c : cases) {
    a->Purge();
    b->Purge();
    a->Play("long");
    b->Play("long");
    auto recorder = std::make_shared<Recorder>();
    auto r = std::make_shared<AudioRelationship>();
    r->Key = "a";
    r->RelatedKeys = {"long"};
    r->SourceChannels = c.sources;
    r->TargetChannels = c.targetChannels;
    r->CrossChannel = c.cross;
    r->Handler = recorder;
    AudioMaster::AddRelationship(r);
    a->Play("a");
    auto onA = recorder->calls;
    recorder->calls.clear();
    b->Play("a");
    EXPECT_EQ(onA, c.onA);
    EXPECT_EQ(recorder->calls, c.onB);
    AudioMaster::RemoveRelationship("a");
  }
  auto empty = std::make_shared<AudioRelationship>();
  empty->Key = "a";
  AudioMaster::AddRelationship(empty);  // no related keys, no handler
  EXPECT_NO_THROW(a->Play("a"));
}

TEST_F(AudioRelationshipTest, DuckingLowersOthersWhileTheSoundPlaysAndRestoresThemAfter) {
  auto ch = Channel(AudioPlayMode::Multiple);
  auto music = ch->Play("long");
  auto r = std::make_shared<AudioRelationship>();
  r->Key = "a";
  r->RelatedKeys = {"long"};
  r->Handler = std::make_shared<AudioRelationHanderDucking>();
  AudioMaster::AddRelationship(r);
  ch->Play("a");  // one second
  Frames(31);
  EXPECT_NEAR(music->Volume(), 0.4f, 1e-4);
  Frames(60);  // "a" has completed, and half a second more
  EXPECT_NEAR(music->Volume(), 1.f, 1e-4);
}

TEST_F(AudioRelationshipTest, ChangeWhenFinishedWaitsAndANewChangeLandsTheOldOne) {
  auto ch = Channel(AudioPlayMode::Multiple);
  auto music = ch->Play("long");
  auto change = std::make_shared<AudioRelationHandlerChangeVolume>();
  change->mode = AudioRelationHandlerChangeVolume::ChangeMode::ChangeWhileFinished;
  change->targetVolume = 0.2f;
  change->fadeDuration = 1;
  auto r = std::make_shared<AudioRelationship>();
  r->Key = "a";
  r->RelatedKeys = {"long"};
  r->Handler = change;
  AudioMaster::AddRelationship(r);
  ch->Play("a");
  Frames(30);
  EXPECT_FLOAT_EQ(music->Volume(), 1.f) << "nothing moves before the sound completes";
  Frames(60);
  EXPECT_LT(music->Volume(), 1.f);
  EXPECT_GT(music->Volume(), 0.2f);
  auto now = std::make_shared<AudioRelationHandlerChangeVolume>();
  now->targetVolume = 0.9f;
  now->fadeDuration = 1;
  now->Handle(*r, ch->Play("b"), {music});
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f) << "the running change lands on its end at once";
  Frames(70);
  EXPECT_NEAR(music->Volume(), 0.9f, 1e-4);
}

}  // namespace
}  // namespace Tovaro::Orn::testing
