/*
 * Loads sound files through the general resource system, with a temporary folder as its built-in
 * root, and checks that a path test decides whether a clip is decoded or streamed. The files are
 * written first, then the resource state is reset, given its root and its clip loader, and only
 * then asked for clips. That state is shared by the process, so the test resets it again at the
 * end.
 */
#include "engine/audio/audio_asset_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_test_sound.h"

using clay::AudioClip;
using clay::Resources;
namespace test = clay::test;

TEST(AudioAssetLoader, LoadsEffectsDecodedAndMusicStreamedByPath) {
  auto ogg = test::EncodeOgg(test::Sine(0.4, 1, 22050, 500.f), 1, 22050);
  auto root = test::TempFolder() / "assets";
  test::WriteTempFile("assets/audio/Effect/click.ogg", ogg);
  test::WriteTempFile("assets/audio/BGM/theme.ogg", ogg);
  test::WriteTempFile("assets/audio/Effect/broken.ogg", std::as_bytes(std::span("not a sound")));
  Resources::Reset();
  Resources::SetBuiltinRoot(root);
  // The predicate picks streaming: "audio/BGM/theme" has the prefix and streams,
  // "audio/Effect/click" lacks it and is decoded.
  clay::RegisterAudioClipLoader([](std::string_view path) { return path.starts_with("audio/BGM/"); });
  std::vector<std::string> missing;
  auto listener = Resources::Missing().Add([&](const std::string& path) { missing.push_back(path); });

  auto click = Resources::Load<AudioClip>("audio/Effect/click");
  ASSERT_TRUE(click);
  EXPECT_FALSE(click->IsStreaming());
  EXPECT_EQ(click->Name(), "click");
  EXPECT_EQ(click->SoundName(), "click");
  EXPECT_FLOAT_EQ(click->Length(), 0.4f);
  EXPECT_EQ(Resources::Load<AudioClip>("audio/Effect/click"), click);

  auto theme = Resources::Load<AudioClip>("audio/BGM/theme");
  ASSERT_TRUE(theme);
  EXPECT_TRUE(theme->IsStreaming());
  EXPECT_EQ(theme->Frames(), click->Frames());
  // Streamed from the bytes it keeps: the file is no longer needed.
  std::filesystem::remove(root / "audio/BGM/theme.ogg");
  std::vector<float> a(256), b(256);
  ASSERT_TRUE(click->GetData(a, 1000));
  ASSERT_TRUE(theme->GetData(b, 1000));
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-4);

  EXPECT_FALSE(Resources::Load<AudioClip>("audio/Effect/broken"));
  EXPECT_EQ(missing, std::vector<std::string>{"audio/Effect/broken"});
  // The callback writes to a local vector, so it must be removed before that vector goes out of
  // scope.
  Resources::Missing().Remove(listener);
  Resources::Reset();
}
