// The game's sound facade and voice tables on the baked clips, played through the driver: no sound
// device, a fixed 1/60 s clock, and every play reported as a `sound` event.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "driver.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_bundle_catalog.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/content/resources_manifest.h"
#include "framework/core/startup/app_initializer.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

using nlohmann::json;

namespace Pantrovia {
namespace {

namespace fs = std::filesystem;

// The environment variable wins. Otherwise three parent_path calls climb from
// tests/play/audio_play_test.cpp through play and tests to the root, so moving this file to
// another depth changes the answer. A relative __FILE__ gives a path relative to the working
// directory.
fs::path SourceRoot() {
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) return s;
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

fs::path Baked() { return SourceRoot() / "build" / "baked"; }
/// The bake's list of the clips it made, with their lengths; the clips ship in the audio bundles only.
fs::path ClipList() { return Baked() / "cache/sound/clips/audio/sound_clips.json"; }
fs::path BuiltinBundles() { return Baked() / "app/AssetBundle/Android"; }

// A file that cannot be opened gives an empty string, not an error. The callers notice it later:
// json::parse throws on empty text, and the keys test asserts that its text is not empty.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The baked clips' lengths by name.
std::map<std::string, double> ClipSeconds() {
  std::map<std::string, double> out;
  auto list = json::parse(ReadText(ClipList()));
  for (auto& clip : list["clips"]) out[clip["name"].get<std::string>()] = clip["seconds"].get<double>();
  return out;
}

std::string Lower(std::string s) {
  // std::tolower needs a value that fits unsigned char; a negative char passed directly would be
  // undefined behaviour.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

/// The names of the clips in the built-in audio bundles, read from the bundle files the manifest names.
std::set<std::string> BundledClips() {
  Tovaro::Orn::ResourcesManifest manifest;
  std::set<std::string> names;
  if (!manifest.Load((BuiltinBundles() / "ResourcesManifest.cfg").string())) return names;
  for (auto& [name, record] : manifest.Data.AssetBundles) {
    if (name.rfind("audio_master/pantrovia/", 0) != 0) continue;
    auto bundle = clay::Bundle::Open(BuiltinBundles() / record.AssetBundleNameWithVersion());
    for (auto& path : bundle->Paths()) {
      // The stem drops folders and extension, leaving the bare clip name that ClipSeconds uses as
      // its key.
      std::string stem = fs::path(path).stem().string();
      EXPECT_FALSE(bundle->Read(path).empty()) << path << " is empty in " << name;
      names.insert(stem);
    }
  }
  return names;
}

/// The game with only the built-in bundles (the sounds) for content, and a start scene of its own.
class AudioPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(ClipList()) && fs::exists(BuiltinBundles() / "ResourcesManifest.cfg"))
        << "no baked sounds under " << Baked() << ": run ./check or scripts/build release first";
    dir = fs::temp_directory_path() / ("pantrovia-audio-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "app/AssetBundle");
    // A link, not a copy: remove_all deletes the link itself and does not follow it, so clearing
    // the folder leaves the baked bundles in place.
    fs::create_directory_symlink(BuiltinBundles(), dir / "app/AssetBundle/Android");
    // The scene registry is static and outlives a test, so it is emptied before these two scenes
    // go in and again in TearDown.
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) {});
    clay::SceneManager::RegisterScene("Next", 1, [](clay::Scene&) {});
    Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    driver = std::make_unique<Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    driver->Step(1);
    // What the start-up scene does first: every initializer, the audio one among them.
    Tovaro::Orn::AppInitializer::Reset();
    Tovaro::Orn::AppInitializer::Initialize();
    // Drops the events of the start-up, so that the first Sounds() call of a test sees just that
    // test's plays.
    Events();
  }
  void TearDown() override {
    // The driver goes before the registry and the folder it was started on. The error_code form of
    // remove_all keeps a failed clean-up from throwing.
    driver.reset();
    clay::SceneManager::ResetRegistry();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  /// The `sound` events since the last call: clip and frame.
  std::vector<std::pair<std::string, int>> Sounds() {
    std::vector<std::pair<std::string, int>> out;
    for (auto& e : Events())
      if (e["kind"] == "sound") out.emplace_back(e["clip"].get<std::string>(), e["frame"].get<int>());
    return out;
  }
  // Returned by value, so the array is copied out before Run's temporary answer dies; a reference
  // into it would dangle.
  json Events() { return Run("events")["events"]; }
  int Frame() { return Run("step 0")["frame"].get<int>(); }

  fs::path dir;
  std::unique_ptr<Drive::Driver> driver;
};

TEST_F(AudioPlay, EffectIsReportedWithItsClipsLengthAndEndsOnTime) {
  const double seconds = ClipSeconds().at("ctxs13001");
  int start = Frame();
  float length = AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
  EXPECT_NEAR(length, seconds, 1e-3);
  auto sounds = Sounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], std::make_pair(std::string("ctxs13001"), start));
  int frames = 0;
  // The cap of 600 frames, ten seconds, lets a sound that does not end reach the checks below
  // instead of looping forever.
  while (AudioPlayManager::IsPlayingEffectSound(AudioKeys::Effect::CTXS13001) && frames < 600) {
    driver->Step(1);
    ++frames;
  }
  // It ends 0.05 s before its last sample, give or take the frame the mixer runs after the callbacks.
  EXPECT_GE(frames, int((seconds - 0.05) * 60) - 1) << seconds << " s";
  // For a clip of 1.06 s the count must lie from 59, int(1.01 * 60) - 1, to 65, int(1.06 * 60) +
  // 2.
  EXPECT_LE(frames, int(seconds * 60) + 2) << seconds << " s";
  EXPECT_EQ(Run("step 1")["faults"], 0);
  EXPECT_EQ(clay::Object::Find("Audio"), nullptr) << "its source object went with it";
}

TEST_F(AudioPlay, FacadeChannelsKeepTheirModes) {
  using namespace AudioKeys;
  // Effects overlap; the capped form keeps one copy.
  AudioPlayManager::PlayEffectSound(Effect::CTXS13001);
  AudioPlayManager::PlayEffectSound(Effect::CTXS13001);
  auto& effects = AudioPlayManager::Instance()->Player().EffectSound();
  EXPECT_EQ(effects->AudioDataList().size(), 2u);
  AudioPlayManager::PlayEffectSound(Effect::CTXS13002, 1, true);
  AudioPlayManager::PlayEffectSound(Effect::CTXS13002, 1, true);
  // Counted by key, because the list still holds the two uncapped copies started above.
  EXPECT_EQ(std::count_if(effects->AudioDataList().begin(), effects->AudioDataList().end(),
                          [](auto& a) { return a->Key() == Effect::CTXS13002; }),
            1);
  // A loop already looping is not started again.
  AudioPlayManager::PlayLoopEffectSound(Effect::CTXS01001);
  AudioPlayManager::PlayLoopEffectSound(Effect::CTXS01001);
  EXPECT_EQ(AudioPlayManager::Instance()->Player().LoopEffectSound()->AudioDataList().size(), 1u);
  // The current voice is not played again; another voice cuts it.
  EXPECT_GT(AudioPlayManager::PlayHumanVoiceSound(Voice::v01001), 0.f);
  EXPECT_EQ(AudioPlayManager::PlayHumanVoiceSound(Voice::v01001), 0.f);
  // Asks whether a voice is playing at all: the key passed in does not decide the answer.
  EXPECT_TRUE(AudioPlayManager::IsPlayingHumanVoice("any key at all"));
  EXPECT_GT(AudioPlayManager::PlayHumanVoiceSound(Voice::v01002), 0.f);
  // The cut voice is out of reach at once, before another frame runs.
  EXPECT_EQ(AudioPlayManager::GetVoiceAudioData(Voice::v01001), nullptr);
  // Clears the reports of the plays above; otherwise the check for silence after the load would
  // find them.
  Sounds();
  // Loading a voice gives its length without a sound.
  EXPECT_NEAR(AudioPlayManager::PlayHumanVoiceSound(Voice::v01003, false), ClipSeconds().at("v01003"), 1e-3);
  EXPECT_TRUE(Sounds().empty());
  // Music replaces music; a key formed at run time in upper case finds the same clip.
  AudioPlayManager::PlayBackGround(BGM::BGM01);
  AudioPlayManager::PlayBackGround(std::string(BGM::BASE_PATH) + "BGM02");
  driver->Step(2);
  auto& music = AudioPlayManager::Instance()->Player().BackGround()->AudioDataList();
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]->Source()->Clip()->SoundName(), "bgm02");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(AudioPlay, ClipsAreDecodedOnceAndStayWhenUnusedAssetsGo) {
  auto first = AudioPlayManager::PlayEffectSoundReturnData(AudioKeys::Effect::CTXS13001);
  ASSERT_FALSE(first->IsEmpty());
  // The test compares addresses, so a second decode would show as a different clip. An address can
  // be reused after a free, so the count of cached clips below backs the comparison.
  const clay::AudioClip* clip = first->Source()->Clip().get();
  driver->Step(120);
  clay::Resources::UnloadUnusedAssets();
  auto again = AudioPlayManager::PlayEffectSoundReturnData(AudioKeys::Effect::CTXS13001);
  EXPECT_EQ(again->Source()->Clip().get(), clip) << "a click must not decode its file again";
  auto* bundles = dynamic_cast<Tovaro::Orn::BuiltinAudioBundles*>(
      Tovaro::Orn::AudioManifestManagerV2::Ins().Catalog().get());
  ASSERT_NE(bundles, nullptr);
  EXPECT_EQ(bundles->CachedClips(), 1u);
}

TEST_F(AudioPlay, SceneChangeBuildsANewFacadeOnTheSameChannels) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
  // A copy of the handle, so the channel can still be examined once the facade that gave it is
  // gone.
  auto channel = AudioPlayManager::Instance()->Player().EffectSound();
  // A Ref turns false when its object is destroyed; a raw pointer would dangle after the scene
  // change and could not be tested.
  clay::Ref<AudioPlayManager> first(AudioPlayManager::Instance());
  clay::SceneManager::LoadScene("Next");
  driver->Step(2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(channel->AudioDataList().empty()) << "sounds stop with their scene";
  EXPECT_GT(AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001), 0.f);
  EXPECT_EQ(AudioPlayManager::Instance()->Player().EffectSound(), channel);
  EXPECT_NE(clay::Object::Find(AudioPlayManager::kObjectName), nullptr);
}

TEST_F(AudioPlay, VoiceTablesSpeakByTheSituation) {
  using Configs::Character::CharacterSex;
  struct Case {
    std::function<float()> play;
    const char* clip;  // null: nothing is said
  };
  // Neighbouring rows pin where a choice turns: PlayComleteDecorate says v03031 for 24 and v03032
  // for 25, and the same payment gets v03059_1 for 满意 and v03060 for 一般.
  const Case cases[] = {
      {[] { return CharacterSoundControl::PlayStartEnd(CharacterSex::女, RestaurantLevel::零星, false); },
       "v03067"},
      {[] { return CharacterSoundControl::PlayStartEnd(CharacterSex::男, RestaurantLevel::五星, false); },
       nullptr},
      {[] {
         return CharacterSoundControl::PlayPayMoneyReactionVoice(CharacterSex::男, CustomerReaction::满意, 1);
       },
       "v03059_1"},
      {[] {
         return CharacterSoundControl::PlayPayMoneyReactionVoice(CharacterSex::男, CustomerReaction::一般, 1);
       },
       "v03060"},
      {[] { return CharacterSoundControl::PlayWaiterPushOrder(RestaurantType::中式); }, nullptr},
      {[] { return CharacterSoundControl::PlayComleteDecorate(CharacterSex::女, 24); }, "v03031"},
      {[] { return CharacterSoundControl::PlayComleteDecorate(CharacterSex::女, 25); }, "v03032"},
      {[] { return CharacterSoundControl::PlayOpenRestraurant(RestaurantType::日式, CharacterSex::男); },
       "v03004_1"},
  };
  auto seconds = ClipSeconds();
  for (const auto& c : cases) {
    float length = c.play();
    auto sounds = Sounds();
    if (!c.clip) {
      EXPECT_EQ(length, 0.f);
      EXPECT_TRUE(sounds.empty());
      continue;
    }
    EXPECT_NEAR(length, seconds.at(c.clip), 1e-3) << c.clip;
    ASSERT_EQ(sounds.size(), 1u) << c.clip;
    EXPECT_EQ(sounds[0].first, c.clip);
    // Leaves no voice current for the next row; a repeat of the current voice would return 0 and
    // look like a row that says nothing.
    AudioPlayManager::StopHuamnVoice();
    driver->Step(2);
  }
}

TEST_F(AudioPlay, HintsRepeatAfterTheirPauseAndOneStopEndsEveryRepetition) {
  using Configs::Character::CharacterSex;
  float length = CharacterSoundControl::PlayClickDeskGuid(CharacterSex::男);
  ASSERT_GT(length, 0.f);
  // The period in whole frames, rounded down: a line of 2 s and a pause of 3 s would give 300.
  int period = int((length + CharacterSoundControl::kHintPause) * 60);
  // Three frames past one period bring the second play and fall short of the third, hence exactly
  // two sounds.
  driver->Step(period + 3);
  auto sounds = Sounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[1].second - sounds[0].second, period, 2) << "the line comes back after its pause";
  // A second hint beside the first; one stop must silence both.
  CharacterSoundControl::PlayClickCookerGuid(CharacterSex::男);
  CharacterSoundControl::StopHumanVoiceLoop();
  // Throws away the second hint's own first play, which came before the stop, so the steps below
  // are judged from an empty queue.
  Sounds();
  driver->Step(3 * period);
  EXPECT_TRUE(Sounds().empty());
}

TEST(AudioKeys, EveryConstantIsItsBundlePathAndLowerNameAndHasABakedClip) {
  std::string lua = ReadText(SourceRoot() / "content" / "sound" / "keys.lua");
  ASSERT_FALSE(lua.empty());
  std::map<std::string, std::set<std::string>> listed;
  for (const char* bundle : {"BGM", "Effect", "Voice"}) {
    std::smatch m;
    // In `BGM = {"A", "B"}` the group takes what lies between the braces, and the loop below lists
    // A and B. The group ends at the first closing brace, so these tables must stay flat.
    ASSERT_TRUE(std::regex_search(lua, m, std::regex(std::string(bundle) + R"(\s*=\s*\{([^}]*)\})")))
        << bundle;
    // Copied into a string of its own, because the regex iterator below keeps iterators into it
    // for the whole loop.
    std::string body = m[1];
    static const std::regex kQuoted("\"([^\"]+)\"");
    for (std::sregex_iterator it(body.begin(), body.end(), kQuoted), end; it != end; ++it)
      listed[bundle].insert((*it)[1]);
  }
  auto seconds = ClipSeconds();
  auto bundled = BundledClips();
  EXPECT_EQ(bundled.size(), seconds.size()) << "every baked clip ships in a bundle, once";
  EXPECT_FALSE(fs::exists(Baked() / "audio")) << "the sounds ship in their bundles only, never loose";
  std::map<std::string, std::set<std::string>> constants;
  std::set<std::string> values;
  for (auto& e : AudioKeys::kAll) {
    EXPECT_EQ(std::string(e.key), "am://pantrovia/" + std::string(e.bundle) + "/" + Lower(e.name));
    EXPECT_TRUE(values.insert(e.key).second) << "two constants share " << e.key;
    EXPECT_TRUE(seconds.count(Lower(e.name))) << e.key << " has no baked clip";
    EXPECT_TRUE(bundled.count(Lower(e.name))) << e.key << " has no clip in the built-in audio bundles";
    constants[e.bundle].insert(e.name);
  }
  // Both maps hold names in their written case, so a key present on one side alone, or spelled in
  // another case, fails here.
  EXPECT_EQ(constants, listed) << "AudioKeys and content/sound/keys.lua list different keys";
  // Adding or removing a key means changing its count here as well as kAll and keys.lua.
  EXPECT_EQ(constants["BGM"].size(), 31u);
  EXPECT_EQ(constants["Effect"].size(), 436u);
  EXPECT_EQ(constants["Voice"].size(), 360u);
}

}  // namespace
}  // namespace Pantrovia
