#include <gtest/gtest.h>

#include "download_fixture.h"
#include "game/frontend/download/game_download_manager.h"
#include "game/frontend/download/game_package_download.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "product/download/download_services.h"
#include "product/game_download/down_game_data.h"
#include "product/game_download/game_download_manager.h"
#include "product/game_download/game_package_download.h"

namespace Pantrovia::Host::test {
namespace {

class GameDownloadTest : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    Tovaro::Product::DownloadServices::Reset();
    Tovaro::Product::DownloadServices::Current().freeSpaceMB = [this] { return freeMB; };
    AddBundle({"lg/popcorn", 1, 30000, true}, "littlegame", 1);
    AddBundle({"lg/hotpot", 2, 25000, false}, "littlegame", 2);
  }
  void TearDown() override {
    DownloadTest::TearDown();
    Tovaro::Product::DownloadServices::Reset();
  }
  bool Present(const std::string& package) {
    bool any = false;
    return Tovaro::Orn::PackageDownloader::MissingBundles(*catalog, {package}, any).empty() && any;
  }
  int freeMB = 100000;
  // What the facade's callbacks report. They outlive a test's body (the packages end again when the
  // scene is torn down), so they write here rather than to the test's locals.
  bool succeeded = false, started = false, failed = false;
};

// Both packages download in the background, one after the other, while frames go on: the first bundle
// replies are held until the game has run frames with them pending.
TEST_F(GameDownloadTest, AFreshProfileDownloadsBothPackagesSilentlyWithoutHoldingUpFrames) {
  auto held = std::make_shared<clay::test::Gate>();
  auto arrived = std::make_shared<std::atomic<int>>(0);
  StartServer(
      [&](clay::HttpServer& http) {
        std::string name = "jp/kitchen_3";
        std::string bytes = clay::test::ReadFile(served / name);
        http.Handle("GET", std::string("/") + ContentServer::kFilesPath + name,
                    [=](const clay::HttpServerRequest&) {
                      ++*arrived;
                      clay::HttpReply reply;
                      reply.streamLength = int64_t(bytes.size());
                      reply.stream = [=](clay::HttpBodyWriter& w) {
                        held->Wait();
                        return w.Write(bytes);
                      };
                      return reply;
                    });
      },
      false);
  auto* facade = YumbriaDownloader::Instance();
  ASSERT_NE(facade, nullptr);
  EXPECT_FALSE(facade->IsDownSuccess(DownloadItemType::小游戏));
  EXPECT_FALSE(facade->IsDownSuccess(DownloadItemType::日式餐厅));

  // The little games come first (component order); the restaurant's held bundle then keeps it waiting.
  RunUntil([&] { return arrived->load() > 0; });
  EXPECT_TRUE(Present("littlegame"));
  int64_t framesWhileHeld = clay::Clock::FrameCount();
  int64_t until = framesWhileHeld + 30;
  RunUntil([&] { return clay::Clock::FrameCount() >= until; });
  EXPECT_FALSE(Present("japaneserestaurant"));
  held->Open();
  RunUntil([&] { return Present("japaneserestaurant"); });
  EXPECT_TRUE(facade->IsDownSuccess(DownloadItemType::日式餐厅));
  ExpectOnlyWholeFiles();
  EXPECT_EQ(clay::Faults::Count(), 0);
  auto* manager = GameDownloadManager::Ins();
  RunUntil([&] { return manager->Current() == nullptr; });
  EXPECT_TRUE(manager->SilentQueue().empty());
}

TEST_F(GameDownloadTest, ThePackagesWaitForTheContentLayerAndStartWhenItIsReady) {
  catalog->ready = false;
  StartServer({}, false);
  YumbriaDownloader::Instance();
  int64_t until = clay::Clock::FrameCount() + 20;
  RunUntil([&] { return clay::Clock::FrameCount() >= until; });
  EXPECT_EQ(server->Http().RequestCount(), 0);
  catalog->ready = true;
  RunUntil([&] { return Present("littlegame") && Present("japaneserestaurant"); });
}

TEST_F(GameDownloadTest, APlayersRequestOvertakesTheSilentDownloadWhichResumesAfterIt) {
  StartServer({}, false);
  auto* facade = YumbriaDownloader::Instance();
  // Asked before the first frame: the player's package runs first, the other one after it.
  EXPECT_TRUE(facade->StartDownload(
      DownloadItemType::日式餐厅, nullptr, [&] { succeeded = true; }, nullptr, [&] { started = true; }));
  RunUntil([&] { return succeeded; });
  EXPECT_TRUE(started);
  EXPECT_TRUE(Present("japaneserestaurant"));
  EXPECT_EQ(facade->GetCurrentDownloadType(), DownloadItemType::无);
  RunUntil([&] { return Present("littlegame"); });
}

TEST_F(GameDownloadTest, WithoutSpaceNothingDownloadsAndARequestFailsWithNoSpace) {
  freeMB = 200;  // both packages need 160 MB, which would leave less than the floor kept for the save
  StartServer({}, false);
  auto* facade = YumbriaDownloader::Instance();
  // The queue's first frame finds both packages missing and the space short: no silent download.
  RunUntil([] { return GameDownloadManager::Ins()->Begun(); });
  facade->StartDownload(
      DownloadItemType::小游戏, nullptr, nullptr, [&] { failed = true; }, nullptr);
  RunUntil([&] { return failed; });
  EXPECT_EQ(facade->Package(DownloadItemType::小游戏)->ErrorCode(), Tovaro::Orn::emErrorCode::NoSpace);
  int64_t until = clay::Clock::FrameCount() + 20;
  RunUntil([&] { return clay::Clock::FrameCount() >= until; });
  EXPECT_EQ(server->Http().RequestCount(), 0);
}

// The game's own packages ask no parental gate on mobile data: a player's request downloads at once.
TEST_F(GameDownloadTest, OnMobileDataTheGamesPackagesDownloadWithoutTheGate) {
  clay::Network::SetReachability(clay::Reachability::Carrier);
  int gates = 0;
  Tovaro::Product::DownloadServices::Current().verify = [&](Tovaro::Product::VerifyType, auto, auto cancel) {
    ++gates;
    cancel();
  };
  StartServer({}, false);
  auto* facade = YumbriaDownloader::Instance();
  RunUntil([] { return GameDownloadManager::Ins()->Begun(); });
  // Not on Wi-Fi: nothing downloads silently.
  EXPECT_EQ(GameDownloadManager::Ins()->Current(), nullptr);
  facade->StartDownload(
      DownloadItemType::小游戏, nullptr, [&] { succeeded = true; }, nullptr, nullptr);
  RunUntil([&] { return succeeded; });
  EXPECT_TRUE(Present("littlegame"));
  EXPECT_FALSE(Present("japaneserestaurant"));
  EXPECT_EQ(gates, 0);
}

namespace Kit = Tovaro::GameDownload;

// The download kit asks for the parental gate before a download on mobile data: refused, nothing is
// fetched; passed, the package downloads.
TEST_F(GameDownloadTest, OnMobileDataTheKitDownloadsOnlyPastTheParentalGate) {
  clay::Network::SetReachability(clay::Reachability::Carrier);
  StartServer({}, false);
  auto* object = clay::Object::Create("[GameDownload]");
  object->AddComponent<Tovaro::Orn::DomainManager>();
  object->AddComponent<Kit::DownGameData>();
  auto* package = object->AddComponent<Kit::PrimaryPackageDownload>();
  package->PackageName = {kPackage};
  package->SizeMB = 10;
  object->AddComponent<Kit::GameDownloadManager>();
  RunUntil([] { return Kit::GameDownloadManager::Ins()->Begun(); });

  int gates = 0;
  bool pass = false;
  Tovaro::Product::DownloadServices::Current().verify = [&](Tovaro::Product::VerifyType type, auto ok,
                                                            auto cancel) {
    EXPECT_EQ(type, Tovaro::Product::VerifyType::WifiVerifyNoSound);
    ++gates;
    (pass ? ok : cancel)();
  };
  package->Download(Kit::DownLoadPriority::普通下载);
  EXPECT_EQ(gates, 1);
  EXPECT_EQ(package->CurrentState(), Tovaro::Orn::PackageDownloader::emState::Abort);
  EXPECT_EQ(server->Http().RequestCount(), 0);

  // After the cool-down, a passed gate lets it through; the queue's start does not ask a second time.
  RunUntil([&] { return !package->IsNeedFailedWait; });
  pass = true;
  bool done = false;
  package->SetAction(
      nullptr, [&] { done = true; }, nullptr, nullptr, true);
  package->Download(Kit::DownLoadPriority::普通下载);
  RunUntil(
      [&] { return done || package->CurrentState() == Tovaro::Orn::PackageDownloader::emState::Failed; });
  EXPECT_TRUE(done);
  EXPECT_EQ(gates, 2);
  EXPECT_TRUE(Present(kPackage));
}

}  // namespace
}  // namespace Pantrovia::Host::test
