/*
 * Gives audio tests the same starting point each time and lets them move time by hand. SetUp
 * clears the mixer, clock, environment and AudioMaster, which tests share, and fills a FakeLoader;
 * Channel hands that loader to AudioMaster, and Frames moves the sounds on. Clips are made at
 * their first load, so a test must add its lengths before it plays them.
 */
#pragma once
// A scene without a sound device, frames of 1/60 s that also move the mixer on, and a loader that makes
// silent clips of the lengths a test names.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_fixture.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_loader.h"
#include "framework/audio/audio_master.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn::testing {

/// Clips by key, made silent at the length a test gave; counts every load.
class FakeLoader : public IAudioLoader, public IAudioUnload {
 public:
  // A clip that was already loaded keeps its length; a later Add for its key changes nothing.
  void Add(const std::string& key, float seconds) { _lengths[key] = seconds; }

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override { return Load(key, "en"); }
  AudioClipPtr Load(const std::string& key, const std::string& lang) override {
    // Counted before the lookup, so a load of an unknown key counts too.
    ++loads;
    lastLang = lang;
    auto it = _lengths.find(key);
    if (it == _lengths.end()) return nullptr;
    // One clip per key, whatever the language: later loads return the same object, with any name a
    // test gave it.
    auto& clip = _clips[key];
    if (!clip) {
      // Adding 0.5 rounds to the nearest frame: 0.02 s is 160 frames.
      int frames = int(it->second * kRate + 0.5f);
      clip = clay::AudioClip::FromSamples(key, std::vector<float>(size_t(frames), 0.f), 1, kRate);
    }
    return clip;
  }
  // Never calls back; IsAsyncLoader is false, so loads are meant to take the direct way.
  void Load(const std::string&, std::function<void(AudioClipPtr)>) override {}
  void Load(const std::string&, const std::string&, std::function<void(AudioClipPtr)>) override {}
  void Unload(const std::string&) override { ++unloads; }
  // A whole list counts as one unload.
  void Unload(const std::vector<std::string>&) override { ++unloads; }
  void UnloadAll() override { ++unloadAlls; }

  static constexpr int kRate = 8000;
  int loads = 0, unloads = 0, unloadAlls = 0;
  std::string lastLang;

 private:
  std::map<std::string, float> _lengths;
  std::map<std::string, AudioClipPtr> _clips;
};

class AudioTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::AudioMixer::ResetMain();
    clay::Clock::SetTimeScale(1);
    AudioEnvironment::Reset();
    AudioEnvironment::Current().language = [] { return std::string("en"); };
    AudioEnvironment::Current().isChannelInternational = [] { return true; };
    AudioMaster::Reset();
    RegisterFrameworkTypes();
    loader = std::make_shared<FakeLoader>();
    loader->Add("a", 1.f);
    loader->Add("b", 1.f);
    loader->Add("long", 10.f);
    loader->Add("tick", 0.02f);
  }
  void TearDown() override {
    // Channels go before the scene is torn down.
    AudioMaster::Reset();
    clay::Clock::SetTimeScale(1);
    SceneTest::TearDown();
  }
  /// Frames as the host runs them: the frame's callbacks, then the mixer.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clay::Engine::Tick(1.0 / 60);
      // Unscaled time keeps the mixer moving at time scale 0. As it runs after Tick, callbacks see
      // the positions of the frame before.
      clay::AudioMixer::Main().Advance(clay::Clock::UnscaledDeltaTime());
    }
  }
  AudioChannelPtr Channel(AudioPlayMode mode, const std::string& id = "ch") {
    return AudioMaster::Create(id, loader, mode);
  }
  static std::vector<std::string> Keys(const AudioChannel& ch) {
    std::vector<std::string> out;
    for (auto& a : ch.AudioDataList()) out.push_back(a->Key());
    return out;
  }

  std::shared_ptr<FakeLoader> loader;
};

}  // namespace Tovaro::Orn::testing
