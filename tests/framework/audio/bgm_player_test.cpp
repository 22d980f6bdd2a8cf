/*
 * Checks background music and subtitles. The player keeps the current piece at index 0 and the
 * previous one at index 1; Play moves the current piece back and fades the two against each other,
 * while Stop fades out index 0. The subtitle test writes a table and a configuration to a scratch
 * folder, and playing a key looks up its last part in that table.
 */
#include "framework/audio/bgm_player.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "framework/audio/subtitles.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn::testing {
namespace {

class BGMPlayerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioMaster::SetDefaultAudioLoader(loader);
    // The first piece of a run starts without a fade, so this state has to be reset before each
    // test.
    BGMPlayer::ResetFirstPlay();
    player = BGMPlayer::Ins();
  }
  BGMPlayer* player = nullptr;
};

TEST_F(BGMPlayerTest, NewPieceFadesInWhileTheOldOneFadesOutAndStops) {
  player->Play("long", 1);
  EXPECT_FLOAT_EQ(player->Pieces()[0]->Volume(), 1.f) << "the first piece of a run starts at full volume";
  loader->Add("other", 10);
  player->Play("other", 1);
  auto old = player->Pieces()[1];
  Frames(30);
  EXPECT_NEAR(player->Pieces()[0]->Volume(), 0.5f, 0.05f);
  EXPECT_NEAR(old->Volume(), 0.5f, 0.05f);
  Frames(35);
  EXPECT_FLOAT_EQ(player->Pieces()[0]->Volume(), 1.f);
  EXPECT_FALSE(old->IsPlaying()) << "the old piece stops once silent";
  // long still sits at index 1, so the next Play trades it with other and this count must not
  // move.
  int loads = loader->loads;
  player->Play("long", 2);
  EXPECT_EQ(player->CurrentBGMKey(), "long");
  EXPECT_EQ(loader->loads, loads) << "going back swaps the earlier piece in without loading it";
  EXPECT_TRUE(player->Pieces()[0]->IsPlaying()) << "restarted, as it had stopped";
  EXPECT_EQ(player->Pieces()[1]->Key(), "other");
}

TEST_F(BGMPlayerTest, StopFadesTheCurrentPieceAndVolumeClamps) {
  player->Play("long", 1);
  player->Stop(2);
  // 60 of the 120 fade frames give half volume; the 65 after that pass the end.
  Frames(60);
  EXPECT_NEAR(player->Pieces()[0]->Volume(), 0.5f, 0.05f);
  Frames(65);
  EXPECT_FALSE(player->IsPlaying());
  player->Play("long", 3);
  EXPECT_TRUE(player->IsPlaying()) << "the current piece, stopped, plays again at once";
  player->SetVolume(-1);
  EXPECT_EQ(player->Volume(), 0.f);
  player->SetVolume(2);
  EXPECT_EQ(player->Volume(), 1.f);
}

using SubtitlesTest = AudioTest;

TEST_F(SubtitlesTest, TableSkipsLinesWithoutTextAndKeepsTheFirstOfTwins) {
  ConsoleCapture console;
  ScratchFolder folder;
  // Hello is stored as hello with the text Hi, and the third field is ignored. The line without a
  // tab and the blank one are skipped; HELLO folds to the same key, so it is logged and dropped.
  ScratchFolder::Write(folder / "audiomaster-subtitles.txt",
                       "Hello\tHi\textra\nno tab here\nHELLO\tagain\n\n");
  ScratchFolder::Write(folder / "orn.cfg", "[app]\nam_display_subtitles = true\n");
  clay::Resources::SetBuiltinRoot(folder.Path());
  clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
  OrnCfg::Reload();
  loader->Add("am://p/Voice/Hello", 1);
  loader->Add("am://p/Voice/unknown", 1);
  auto ch = Channel(AudioPlayMode::Multiple);
  ch->Play("am://p/Voice/Hello");
  auto& table = Subtitles::Instance()->Table();
  EXPECT_EQ(table, (std::map<std::string, std::string>{{"hello", "Hi"}}));
  EXPECT_TRUE(console.Contains("audiomaster-subtitles 文档存在相同的Key:HELLO"));
  EXPECT_FALSE(console.Contains("不在对应的文档里面请检查"));
  ch->Play("am://p/Voice/unknown");
  EXPECT_TRUE(console.Contains("Key:unknown不在对应的文档里面请检查"));
  // Blanked before Reload, so the subtitle switch does not stay on for later tests.
  ScratchFolder::Write(folder / "orn.cfg", "");
  OrnCfg::Reload();
  clay::Resources::Reset();
}

}  // namespace
}  // namespace Tovaro::Orn::testing
