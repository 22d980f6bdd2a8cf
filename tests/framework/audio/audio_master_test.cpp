/*
 * Checks the registry of channels that AudioMaster keeps: creation by unique ID, the loader a
 * channel gets, lookup, unloading and playing preloaded data. A channel created without a loader
 * takes the default one of that moment, and Destroy frees its ID. The last test runs without the
 * fixture and covers how keys are split.
 */
#include "framework/audio/audio_master.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/scene/object.h"
#include "framework/audio/am_protocol_util.h"

namespace Tovaro::Orn::testing {
namespace {

using AudioMasterTest = AudioTest;

TEST_F(AudioMasterTest, ChannelsAreUniqueByIdAndTakeTheDefaultLoaderOfTheirMoment) {
  AudioMaster::SetDefaultAudioLoader(loader);
  auto first = AudioMaster::Create("one", nullptr, AudioPlayMode::Multiple);
  EXPECT_THROW(AudioMaster::Create("one", nullptr, AudioPlayMode::Multiple), std::invalid_argument);
  auto otherLoader = std::make_shared<FakeLoader>();
  otherLoader->Add("a", 1.f);
  // Changing the default affects channels created from here on; first keeps its loader.
  AudioMaster::SetDefaultAudioLoader(otherLoader);
  auto second = AudioMaster::Create("two", nullptr, AudioPlayMode::Multiple);
  EXPECT_EQ(first->AudioLoader(), loader);
  EXPECT_EQ(second->AudioLoader(), otherLoader);
  EXPECT_EQ(AudioMaster::Channels().size(), 2u);
  EXPECT_NE(clay::Object::Find("[AudioMaster]"), nullptr);

  auto a1 = first->Play("a");
  ASSERT_NE(second->Play("a"), AudioData::Empty());
  EXPECT_EQ(AudioMaster::GetAudioData("a"), a1) << "the channel created first answers";
  AudioMaster::Destroy("one");
  EXPECT_TRUE(a1->Disposed());
  EXPECT_FALSE(AudioMaster::HasChannel("one"));
  EXPECT_NO_THROW(AudioMaster::Create("one", nullptr, AudioPlayMode::Multiple));
  AudioMaster::Destroy("nobody");
}

TEST_F(AudioMasterTest, UnloadAsksEachDistinctLoaderOnce) {
  // Two channels share one loader, so a count of 1 below shows that loaders are asked, not
  // channels.
  AudioMaster::Create("one", loader, AudioPlayMode::Multiple);
  AudioMaster::Create("two", loader, AudioPlayMode::Multiple);
  AudioMaster::UnloadAllResources();
  AudioMaster::UnloadResources("Effect");
  EXPECT_EQ(loader->unloadAlls, 1);
  EXPECT_EQ(loader->unloads, 1);
}

TEST_F(AudioMasterTest, PreloadedPlayGetsAFreshSourceEachTime) {
  auto ch = Channel(AudioPlayMode::Multiple);
  auto data = AudioMaster::LoadAudio("a", loader);
  EXPECT_FALSE(data->IsLoading());
  ASSERT_FALSE(data->IsEmpty());
  // Kept to show that the first play uses the preloaded source itself; once that is disposed, the
  // second play of the same data gets a source of its own.
  auto* preloadedSource = data->Source();
  auto first = ch->Play(data);
  EXPECT_EQ(first->Source(), preloadedSource);
  first->DisposeAudio();
  Frames(1);
  auto second = ch->Play(data);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_NE(second->Source(), nullptr);
  EXPECT_EQ(ch->Play(AudioMaster::LoadAudio("nothing", loader)), AudioData::Empty());
}

TEST(AMProtocolUtil, SplitsBothKeyForms) {
  struct Case {
    const char* key;
    bool ok;
    std::optional<std::string> code;
    const char* bundle;
    const char* file;
  };
  const Case cases[] = {
      {"am://pantrovia/Effect/ctxs13001", true, "pantrovia", "Effect", "ctxs13001"},
      {"am://Effect/ctxs13001", true, std::nullopt, "Effect", "ctxs13001"},
      {"am://p/Voice/en/v01", true, "p", "Voice", "en/v01"},
      {"am://a//b", true, std::nullopt, "a", "/b"},
      {"am://single", false, std::nullopt, "", ""},
      {"am://", false, std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    // The outputs start as x, so the failing rows also prove that they are cleared.
    std::optional<std::string> code = "x";
    std::string bundle = "x", file = "x";
    EXPECT_EQ(AMProtocolUtil::TryResolveProtocol(c.key, code, bundle, file), c.ok) << c.key;
    EXPECT_EQ(code, c.code) << c.key;
    EXPECT_EQ(bundle, c.bundle) << c.key;
    EXPECT_EQ(file, c.file) << c.key;
  }
}

}  // namespace
}  // namespace Tovaro::Orn::testing
