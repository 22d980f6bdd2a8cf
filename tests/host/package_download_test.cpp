/*
 * Runs the package downloader against a local content server and checks which bundle files end up
 * in the data folder. A test starts the server, often with its own handler for some files, then
 * DownloadOnce drives a whole download and returns its final state. The checks compare that state,
 * the error code, the server's request count and the files on disk. One test drives
 * AssetBundleDownloader directly to watch how many files run at once. StartServer has to come
 * before the download, and faults are switched off through shared flags rather than by starting
 * another server.
 */
#include <gtest/gtest.h>

#include "download_fixture.h"
#include "framework/content/package/asset_bundle_downloader.h"

namespace Pantrovia::Host::test {
namespace {

using State = Tovaro::Orn::PackageDownloader::emState;
using Tovaro::Orn::emErrorCode;

TEST_F(DownloadTest, APackageDownloadsEveryMissingBundleOnceAndSkipsNativeOnes) {
  StartServer();
  EXPECT_FALSE(downloader->DownloadSuccessfullyBefore({kPackage}));
  std::vector<State> states;
  // OnUpdate can fire many times in one state, so only changes are kept: VerifyURL, VerifyURL,
  // DownloadAssetBundle is stored as two entries.
  auto watch = downloader->OnUpdate.Add([&](Tovaro::Orn::PackageDownloader& d) {
    if (states.empty() || states.back() != d.CurrentState()) states.push_back(d.CurrentState());
  });
  EXPECT_EQ(DownloadOnce(), State::Completed);
  downloader->OnUpdate.Remove(watch);
  EXPECT_EQ(states, (std::vector<State>{State::VerifyURL, State::DownloadAssetBundle, State::Completed}));
  EXPECT_EQ(downloader->ErrorCode(), emErrorCode::None);
  // Native bundles must not appear in the download folder, so for them the check is that no file
  // exists.
  for (const auto& b : bundles) EXPECT_EQ(fs::exists(Final(b)), !b.native) << b.name;
  ExpectOnlyWholeFiles();
  EXPECT_TRUE(downloader->DownloadSuccessfullyBefore({kPackage}));
  EXPECT_EQ(clay::Faults::Count(), 0);

  // All present: the next download verifies and completes without fetching anything.
  int64_t requests = server->Http().RequestCount();
  EXPECT_EQ(DownloadOnce(), State::Completed);
  // The signed request is made even when nothing is missing, so the count rises by exactly one; a
  // bundle fetched again would raise it further.
  EXPECT_EQ(server->Http().RequestCount(), requests + 1) << "only the signed request";
}

TEST_F(DownloadTest, BundleFilesDownloadThreeAtATime) {
  std::atomic<int> inFlight{0}, peak{0};
  StartServer([&](clay::HttpServer& http) {
    for (const auto& b : bundles) {
      std::string name = b.FileName() + (b.packed ? ".7z" : "");
      // The bytes are read now and copied into the handler, so serving a request needs no disk
      // access.
      std::string bytes = clay::test::ReadFile(served / name);
      http.Handle("GET", std::string("/") + ContentServer::kFilesPath + name,
                  [&, bytes](const clay::HttpServerRequest&) {
                    clay::HttpReply reply;
                    reply.streamLength = int64_t(bytes.size());
                    reply.stream = [&, bytes](clay::HttpBodyWriter& w) {
                      peak = std::max(peak.load(), ++inFlight);
                      // The file counts as in flight until its last piece goes out: once the client
                      // has that piece it may start the next file before this thread runs again.
                      bool counted = true;
                      for (size_t at = 0; at < bytes.size(); at += 4096) {
                        // For 10000 bytes the pieces start at 0, 4096 and 8192. At 8192 the sum
                        // 12288 reaches the size, so the count drops just before that last write.
                        if (at + 4096 >= bytes.size() && counted) {
                          --inFlight;
                          counted = false;
                        }
                        if (!w.Write(std::string_view(bytes).substr(at, 4096))) break;
                        std::this_thread::yield();
                      }
                      // Reached with counted still true when a write failed before the last piece,
                      // or when the file is empty and the loop never ran. The flag keeps the count
                      // from dropping twice for one file.
                      if (counted) --inFlight;
                      return true;
                    };
                    return reply;
                  });
    }
  });
  // The second argument is the limit on files running at once, which the peak checks below rely
  // on.
  Tovaro::Orn::AssetBundleDownloader files(server->Url() + "/" + ContentServer::kFilesPath, 3);
  auto names = catalog->BundlesOfPackage(kPackage);
  // jp/builtin is taken out by hand because this class is given names directly. The expected count
  // further down is one less than the bundles for the same reason.
  names.erase(std::remove(names.begin(), names.end(), "jp/builtin"), names.end());
  ASSERT_TRUE(files.Start(catalog->folder, names, catalog));
  EXPECT_EQ(files.TotalSize(), [&] {
    int64_t sum = 0;
    for (const auto& b : bundles)
      if (!b.native) sum += b.packed ? catalog->records[b.name].compressSize : catalog->records[b.name].size;
    return sum;
  }());
  RunUntil([&] { return files.IsDone(); });
  EXPECT_EQ(files.ErrorCode(), emErrorCode::None);
  // The downloader's own peak must be exactly 3, which proves that it really runs files side by
  // side. The server's count may stay lower, depending on when its threads run, so it is only held
  // to a maximum.
  EXPECT_EQ(files.PeakRunning(), 3);
  EXPECT_LE(peak.load(), 3);
  EXPECT_EQ(files.CompletedSize(), files.TotalSize());
  EXPECT_EQ(files.CompleteDownloads().size(), bundles.size() - 1) << "the duplicate is fetched once";
  ExpectOnlyWholeFiles();
}

// Each fault hits one bundle on the first try; the others arrive, the broken one is never taken as
// present, and the next try, with the fault gone, completes.
TEST_F(DownloadTest, AfterAnyFaultNoBrokenBundleIsPresentAndTheNextTryCompletes) {
  enum class Fault { NotFound, ServerError, Cut, Stall, WrongDigest, FullDiskWriting, FullDiskUnpacking };
  struct Case {
    Fault fault;
    const char* bundle;
  };
  // A wrong digest is tried on two different bundles. The disk faults use the big ones, because
  // the file size limit set below must stop them.
  for (auto c : {Case{Fault::NotFound, "jp/hall"}, Case{Fault::ServerError, "jp/kitchen"},
                 Case{Fault::Cut, "jp/sushi"}, Case{Fault::Stall, "jp/voice"},
                 Case{Fault::WrongDigest, "jp/hall"}, Case{Fault::WrongDigest, "jp/kitchen"},
                 Case{Fault::FullDiskWriting, "jp/big"}, Case{Fault::FullDiskUnpacking, "jp/bigpacked"}}) {
    SCOPED_TRACE(int(c.fault));
    // The fixture is rebuilt by hand for every case, so nothing from the last one counts as
    // present. The server goes and the data folder is emptied before SetUp runs again.
    TearDown();
    server.reset();
    fs::remove_all(data);
    SetUp();
    const Bundle& target =
        *std::find_if(bundles.begin(), bundles.end(), [&](auto& b) { return b.name == c.bundle; });
    std::string file = target.FileName() + (target.packed ? ".7z" : "");
    std::string good = clay::test::ReadFile(served / file);
    // The handler copies these pointers, so the test can change the fault after the server has
    // started, and a reply still running keeps them alive.
    auto armed = std::make_shared<std::atomic<bool>>(true);
    auto gate = std::make_shared<clay::test::Gate>();
    // Only the stalled reply needs a short limit. The gate opens after DownloadOnce returns, so
    // the client has to give up by itself.
    Tovaro::Orn::HttpAsyDownload::SetTimeoutMs(c.fault == Fault::Stall ? 400 : 0);
    StartServer([&](clay::HttpServer& http) {
      http.Handle("GET", std::string("/") + ContentServer::kFilesPath + file,
                  [=, this](const clay::HttpServerRequest&) {
                    if (!*armed) return clay::HttpReply::Text(200, good);
                    switch (c.fault) {
                      case Fault::NotFound:
                        return clay::HttpReply::Text(404, "gone");
                      case Fault::ServerError:
                        return clay::HttpReply::Text(500, "broken");
                      case Fault::WrongDigest: {
                        std::string bad = good;
                        // An exclusive or with a value other than zero always changes the byte
                        // (0x00 becomes 0x5a) and keeps the length, so a check of size alone would
                        // not notice.
                        bad[bad.size() / 2] ^= 0x5a;
                        if (target.packed) {
                          // A packed file that unpacks, but to other bytes.
                          std::string other = clay::test::Pattern(target.size);
                          fs::path tmp = fs::path(served) / "other";
                          clay::test::WriteFile(tmp, other);
                          Tovaro::Orn::Compress::CompressFile(tmp.string(), tmp.string() + ".7z");
                          bad = clay::test::ReadFile(tmp.string() + ".7z");
                        }
                        return clay::HttpReply::Text(200, bad);
                      }
                      case Fault::Cut:
                      // Both send half of the announced length. Cut then ends the reply at once,
                      // while Stall keeps it open until the gate opens.
                      case Fault::Stall: {
                        clay::HttpReply reply;
                        reply.streamLength = int64_t(good.size());
                        reply.stream = [=](clay::HttpBodyWriter& w) {
                          w.Write(std::string_view(good).substr(0, good.size() / 2));
                          if (c.fault == Fault::Stall) gate->Wait();
                          return false;
                        };
                        return reply;
                      }
                      // The two disk faults get good bytes; their failure comes from the file size
                      // limit alone.
                      default:
                        return clay::HttpReply::Text(200, good);
                    }
                  });
    });
    rlimit saved{};
    bool fullDisk = c.fault == Fault::FullDiskWriting || c.fault == Fault::FullDiskUnpacking;
    if (fullDisk) {
      // The disk fills up at 100 kB a file: the 200 kB bundle cannot be written (or unpacked).
      std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &saved);
      // Copying the old limits keeps the hard limit as it was, so the soft one can be raised again
      // afterwards without special rights.
      rlimit tight = saved;
      tight.rlim_cur = 100000;
      setrlimit(RLIMIT_FSIZE, &tight);
    }
    State first = DownloadOnce();
    // The limit holds for the whole process, so it is lifted as soon as the download ends and
    // before the retry has to write the big files.
    if (fullDisk) setrlimit(RLIMIT_FSIZE, &saved);
    // Lets a stalled reply finish. In the other cases nobody waits at the gate.
    gate->Open();
    EXPECT_EQ(first, State::Failed);
    EXPECT_EQ(downloader->ErrorCode(), emErrorCode::DownloadAssetBundleFailed);
    // The final name must not exist at all, since a file under that name would be taken as present
    // by the next try.
    EXPECT_FALSE(fs::exists(Final(target))) << c.bundle;
    for (const auto& b : bundles) {
      // A full disk refuses every file above its limit, not only the target.
      bool tooBig = fullDisk && b.size > 100000;
      if (b.name != c.bundle && !b.native && !tooBig) {
        EXPECT_TRUE(fs::exists(Final(b))) << b.name;
      }
    }
    ExpectOnlyWholeFiles();
    EXPECT_FALSE(downloader->DownloadSuccessfullyBefore({kPackage}));

    *armed = false;
    // Clears the short limit of the Stall case, so that the retry does not run under it.
    Tovaro::Orn::HttpAsyDownload::SetTimeoutMs(0);
    EXPECT_EQ(DownloadOnce(), State::Completed);
    EXPECT_TRUE(downloader->DownloadSuccessfullyBefore({kPackage}));
    ExpectOnlyWholeFiles();
    EXPECT_EQ(clay::Faults::Count(), 0);
  }
}

TEST_F(DownloadTest, AnUnsignedOrWronglySignedRequestIsRefused) {
  StartServer();
  std::string access, signature;
  uint64_t expires = 0;
  Tovaro::Orn::TovaroSigner::Encrypt("/Public/3d/x/", access, expires, signature, 1800);
  // The untouched triple has to pass first; otherwise the refusals below would prove nothing. Each
  // of them changes just one part: access key, expiry time or signature.
  EXPECT_TRUE(server->CheckSigned(access, std::to_string(expires), signature));
  EXPECT_FALSE(server->CheckSigned(access + "x", std::to_string(expires), signature));
  EXPECT_FALSE(server->CheckSigned(access, std::to_string(expires + 1), signature));
  // Signs the same path and expiry with another secret, so the secret is the only difference.
  std::string other = Tovaro::Orn::TovaroSigner::Sign("/Public/3d/x/", expires, "not the secret");
  EXPECT_FALSE(server->CheckSigned(access, std::to_string(expires), other));

  // Keys that do not match fail the verification, and nothing is fetched.
  Tovaro::Orn::TovaroSigner::SetKeys({access, "wrong"});
  EXPECT_EQ(DownloadOnce(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode(), emErrorCode::InvalidCommonURL);
  EXPECT_GE(server->Refused(), 1);
  for (const auto& b : bundles) EXPECT_FALSE(fs::exists(Final(b)));
}

TEST_F(DownloadTest, AListAndADomainKeptFromAnotherServerAreDroppedAndTheConfiguredOneServes) {
  // As a run against another content server (or this one on another port) left them.
  const std::string gone = "http://127.0.0.1:9/";
  clay::test::WriteFile(data / "domain.json", R"({"data":[{"domian":[")" + gone + R"("]}]})");
  auto& settings = Tovaro::Orn::AppSettings::Current();
  // The old domain is planted in both places a run leaves it, the file and the settings, so
  // dropping just one would not be enough.
  settings.SetValue(Tovaro::Orn::TovaroSigner::kStandbyDomainKey, gone);
  // The recorded source differs from the address configured now, which marks the kept list as
  // another server's.
  settings.SetValue(Tovaro::Orn::DomainManager::kListSourceKey,
                    std::string("http://elsewhere.example/apijson/3d/resourse_2_0.json"));
  StartServer();
  EXPECT_EQ(DownloadOnce(), State::Completed);
  EXPECT_NE(Tovaro::Orn::TovaroSigner::NowStandbyDomainUrl(), gone);
  // A list this server gave is kept for the next run.
  EXPECT_TRUE(fs::exists(data / "domain.json"));
  // The source is rewritten to the current address, so the next run can tell that the list belongs
  // to this server.
  EXPECT_EQ(settings.GetString(Tovaro::Orn::DomainManager::kListSourceKey),
            Tovaro::Orn::TovaroSigner::getDomainJsonUrl());
}

TEST_F(DownloadTest, AStartAfterTheDownloadEndedIsDropped) {
  StartServer();
  // The server choice waits for the domain list; the download is aborted meanwhile.
  bool done = false;
  // Added before the abort and removed right after it, so done is true only if AbortDownload
  // reports the end before it returns.
  auto id = downloader->OnDone.Add([&](Tovaro::Orn::PackageDownloader&) { done = true; });
  Tovaro::Orn::DomainManager::Ins()->DownloadFromUrlCombine(*downloader, kPackage);
  downloader->AbortDownload();
  downloader->OnDone.Remove(id);
  ASSERT_TRUE(done);
  // The domain list arrives (the one request), and the choice's continuation runs a few frames later.
  RunUntil([&] { return server->Http().RequestCount() >= 1; });
  // Waiting by frames gives the late continuation its chance to run: from frame 100 the loop ends
  // at 131. Checking at once could pass before a wrong start had happened.
  int64_t until = clay::Clock::FrameCount() + 30;
  RunUntil([&] { return clay::Clock::FrameCount() > until; });
  // The single request is the domain list. A start that got through would add the signed request.
  EXPECT_EQ(server->Http().RequestCount(), 1);
  EXPECT_EQ(downloader->CurrentState(), State::Abort);
  for (const auto& b : bundles) EXPECT_FALSE(fs::exists(Final(b)));
}

}  // namespace
}  // namespace Pantrovia::Host::test
