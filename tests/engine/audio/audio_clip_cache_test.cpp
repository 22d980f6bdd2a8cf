/*
 * Checks how the clip cache shares clips, keeps failures and forgets both. The tests delete,
 * damage or replace files between calls, so a result shows whether it came from the cache or from
 * disk. Failures are watched through a helper that listens to the missing-sound event and the
 * error log while it lives.
 */
#include "engine/audio/audio_clip_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_events.h"
#include "engine/audio/ogg_test_sound.h"
#include "engine/base/log.h"

using clay::AudioClipCache;
namespace test = clay::test;

namespace {

// Collects what the cache reports missing and logs as errors.
struct Reports {
  std::vector<std::string> missing;
  std::vector<std::string> errors;
  // Members initialise in declaration order, so both vectors exist before a callback can append to
  // them. The callbacks hold this, so a Reports must stay where it was made.
  clay::ListenerId listener =
      clay::AudioEvents::Missing().Add([this](std::string_view p) { missing.emplace_back(p); });
  int sink = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
    if (level == clay::LogLevel::Error) errors.emplace_back(text);
  });
  ~Reports() {
    clay::AudioEvents::Missing().Remove(listener);
    clay::RemoveLogSink(sink);
  }
};

}  // namespace

TEST(AudioClipCache, GivesTheSameClipWithoutReopeningTheFile) {
  auto ogg = test::EncodeOgg(test::Sine(0.2, 1, 22050, 660.f), 1, 22050);
  auto click = test::WriteTempFile("click.ogg", ogg);
  auto theme = test::WriteTempFile("theme.ogg", ogg);
  AudioClipCache cache;
  auto first = cache.Load(click);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "click");
  // The file is gone: only the cache can answer now.
  std::filesystem::remove(click);
  EXPECT_EQ(cache.Load(click), first);
  // A different spelling of the same path must reach the same entry, as the file itself is already
  // gone.
  EXPECT_EQ(cache.Load(click.parent_path() / "." / "click.ogg"), first);
  EXPECT_EQ(cache.Find(AudioClipCache::KeyOf(click)), first);

  // Streamed and decoded clips of one file are distinct, each cached.
  auto stream = cache.LoadStream(theme);
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->IsStreaming());
  EXPECT_EQ(cache.LoadStream(theme), stream);
  EXPECT_NE(cache.Load(theme), stream);
  // The three are click decoded, theme streamed and theme decoded.
  EXPECT_EQ(cache.Size(), 3u);

  // Bytes from a bundle decode once under their key.
  auto fromBundle = cache.LoadFromMemory("sound/voice/hello", ogg);
  // Empty bytes hold no sound, so getting the clip back shows that the key alone was enough.
  EXPECT_EQ(cache.LoadFromMemory("sound/voice/hello", {}), fromBundle);
  EXPECT_EQ(fromBundle->SoundName(), "hello");

  // Released, it loads anew; whoever still plays the old clip keeps it.
  cache.Release(AudioClipCache::KeyOf(theme));
  // Four clips were cached before this. One Release of the file's key drops both its streamed and
  // its decoded clip, leaving click and the bundle's.
  EXPECT_EQ(cache.Size(), 2u);
  // The local still holds the old stream, so the new clip cannot sit at the same address and the
  // comparison is sound.
  EXPECT_NE(cache.LoadStream(theme), stream);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_FALSE(cache.Load(click));
}

TEST(AudioClipCache, FailedLoadsReportTheMissingPathEveryTimeAndLogOnce) {
  auto damaged = test::WriteTempFile("damaged.ogg", std::as_bytes(std::span("not a sound")));
  auto absent = damaged.parent_path() / "absent.ogg";
  Reports reports;
  AudioClipCache cache;
  EXPECT_FALSE(cache.Load(absent));
  EXPECT_FALSE(cache.Load(absent));
  EXPECT_FALSE(cache.Load(damaged));
  EXPECT_FALSE(cache.LoadStream(damaged));
  EXPECT_FALSE(cache.LoadFromMemory("sound/effect/broken", std::as_bytes(std::span("junk"))));
  auto key = [](const std::filesystem::path& p) { return AudioClipCache::KeyOf(p); };
  EXPECT_EQ(reports.missing, (std::vector<std::string>{key(absent), key(absent), key(damaged), key(damaged),
                                                       "sound/effect/broken"}));
  // Five failures give four log lines: the second try of absent is silent, while damaged logs once
  // for decoding and once for streaming. That puts the bundle's key at index 3.
  ASSERT_EQ(reports.errors.size(), 4u);
  EXPECT_NE(reports.errors[0].find("absent.ogg"), std::string::npos) << reports.errors[0];
  EXPECT_NE(reports.errors[1].find("damaged.ogg"), std::string::npos) << reports.errors[1];
  EXPECT_NE(reports.errors[3].find("sound/effect/broken"), std::string::npos) << reports.errors[3];
  // A repaired file loads once its failure is released.
  std::filesystem::remove(damaged);
  test::WriteTempFile("damaged.ogg", test::EncodeOgg(test::Sine(0.1, 1, 8000, 200.f), 1, 8000));
  // The file is good by now, but the remembered failure still answers until its key is released.
  EXPECT_FALSE(cache.Load(damaged));
  cache.Release(key(damaged));
  EXPECT_TRUE(cache.Load(damaged));
}
