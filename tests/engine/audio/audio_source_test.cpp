/*
 * Tests the audio source as a component on a scene object, where the object's life governs the
 * sound. Each source adds one to the main mixer's count, so the test follows that count through
 * creation, cloning and destruction.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"

namespace clay {
namespace {

class AudioSourceComponent : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The main mixer is shared by the process, so state such as a pause left by another test is
    // cleared first.
    AudioMixer::ResetMain();
    RegisterAudioTypes();
    clip = AudioClip::FromSamples("beep", std::vector<float>(8000, 0.f), 1, 8000);
  }
  std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSourceComponent, LivesOnItsObjectAndFallsSilentWithIt) {
  // Later counts are measured from this one, so sources already in the shared mixer do no harm.
  size_t before = AudioMixer::Main().SourceCount();
  auto* obj = Object::Create("Speaker");
  auto* src = obj->AddComponent<AudioSource>();
  src->SetClip(clip);
  src->SetLoop(true);
  src->SetVolume(0.4f);
  src->Play();
  EXPECT_EQ(AudioMixer::Main().SourceCount(), before + 1);
  src->spatialBlend = 0.5f;
  auto* copy = Object::Instantiate(*obj)->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(copy->spatialBlend, 0.5f);
  EXPECT_FALSE(copy->IsPlaying()) << "a clone has a state of its own";
  EXPECT_EQ(AudioMixer::Main().SourceCount(), before + 2);
  obj->SetActive(false);
  EXPECT_FALSE(src->IsPlaying());
  Object::Destroy(obj);
  Object::Destroy(&copy->GetObject());
  // The count is read after a tick, not straight after the Destroy calls.
  Engine::Tick(1.0 / 60);
  EXPECT_EQ(AudioMixer::Main().SourceCount(), before);
}

}  // namespace
}  // namespace clay
