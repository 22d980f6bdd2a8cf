// A download killed in mid-transfer (the process ends at once, as when the phone kills the game) leaves no
// bundle that counts as present, and the next run completes the package.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "download_fixture.h"

extern char** environ;

namespace Pantrovia::Host::test {
namespace {

using State = Tovaro::Orn::PackageDownloader::emState;

// These three names carry the parent's settings to the child process. The parent appends them to
// the child's environment, and the child reads them back with getenv, so both sides must use the
// same constants.
constexpr const char* kChildData = "PANTROVIA_TEST_CHILD_DATA";
constexpr const char* kChildPort = "PANTROVIA_TEST_CHILD_PORT";
constexpr const char* kChildKeys = "PANTROVIA_TEST_CHILD_KEYS";

// Runs only as the child of the test below: downloads into the parent's data folder from the parent's
// server until it is killed.
TEST_F(DownloadTest, DISABLED_ChildDownloadsUntilKilled) {
  // The data folder doubles as the sign that a parent is there. Without it the test skips, so
  // running disabled tests by hand does not start a download that nobody will kill.
  const char* dataDir = std::getenv(kChildData);
  if (!dataDir) GTEST_SKIP() << "run by KilledMidDownload only";
  clay::AppFolders::SetPersistentDataPath(dataDir);
  catalog->folder = std::string(dataDir) + "/AssetBundle/Android";
  std::string keys = std::getenv(kChildKeys);
  clay::Http::MapHost("packages.pantrovia.localhost", "127.0.0.1", std::atoi(std::getenv(kChildPort)));
  // The keys arrive as one string, access key first, and are cut at the first space: "abc def"
  // gives "abc" and "def". An access key containing a space would be split in the wrong place.
  Tovaro::Orn::TovaroSigner::SetKeys({keys.substr(0, keys.find(' ')), keys.substr(keys.find(' ') + 1)});
  auto* object = clay::Object::Create("[下载器]");
  object->AddComponent<Tovaro::Orn::DomainManager>();
  downloader = object->AddComponent<Tovaro::Orn::PackageDownloader>();
  DownloadOnce();
}

TEST_F(DownloadTest, AKillInMidDownloadLeavesNoBrokenBundleAndTheNextRunCompletes) {
  // The handler runs on the server's side and copies these pointers, so the gate and both flags
  // stay alive for as long as a reply still uses them.
  auto held = std::make_shared<clay::test::Gate>();
  auto armed = std::make_shared<std::atomic<bool>>(true);
  auto arrived = std::make_shared<std::atomic<bool>>(false);
  std::string name = "jp/bigpacked_1.7z";
  std::string good = clay::test::ReadFile(served / name);
  StartServer([=](clay::HttpServer& http) {
    http.Handle("GET", std::string("/") + ContentServer::kFilesPath + name,
                [=](const clay::HttpServerRequest&) {
                  // The flag is read on every request, so the same server cuts the file for the
                  // child and serves it whole once the test clears the flag.
                  if (!*armed) return clay::HttpReply::Text(200, good);
                  clay::HttpReply reply;
                  // The full length is announced but only half is sent: for 200000 bytes the
                  // client gets 100000 and keeps waiting for the rest.
                  reply.streamLength = int64_t(good.size());
                  reply.stream = [=](clay::HttpBodyWriter& w) {
                    w.Write(std::string_view(good).substr(0, good.size() / 2));
                    *arrived = true;
                    // Holding the reply open keeps the child in mid-transfer until the kill, so it
                    // cannot see an ended connection and tidy up first.
                    held->Wait();
                    return false;
                  };
                  return reply;
                });
  });
  std::string keys;
  {
    auto k = Tovaro::Orn::TovaroSigner::CurrentKeys();
    keys = k.accessKey + " " + k.secretKey;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildData) + "=" + data.string());
  env.push_back(std::string(kChildPort) + "=" + std::to_string(server->Port()));
  env.push_back(std::string(kChildKeys) + "=" + keys);
  // envp holds pointers into the strings of env, so it is filled only after the last push_back; a
  // later one could move the strings and leave the pointers dangling. posix_spawn needs the
  // closing null.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The child is this same test program, started with a filter that selects only the disabled
  // test.
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=DownloadTest.DISABLED_ChildDownloadsUntilKilled";
  std::string disabled = "--gtest_also_run_disabled_tests";
  std::vector<char*> argv{self.data(), filter.data(), disabled.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);

  // Kill it once the held bundle is half on disk and the others have arrived.
  auto othersPresent = [&] {
    for (const auto& b : bundles)
      if (!b.native && b.name != "jp/bigpacked" && !fs::exists(Final(b))) return false;
    return true;
  };
  RunUntil([&] { return arrived->load() && othersPresent(); });
  kill(child, SIGKILL);
  int status = 0;
  // Waiting for the child ensures it has ended before its files are examined, and the status tells
  // a death by signal from a normal exit.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  // Opened only after the child is gone. This releases the held reply, which then ends without
  // sending its second half.
  held->Open();

  EXPECT_FALSE(fs::exists(Final(bundles[5]))) << "the bundle cut by the kill";
  ExpectOnlyWholeFiles();
  // The parent's own downloader looks at the folder the child wrote to, as a fresh run of the game
  // would.
  EXPECT_FALSE(downloader->DownloadSuccessfullyBefore({kPackage}));
  *armed = false;
  EXPECT_EQ(DownloadOnce(), State::Completed);
  EXPECT_TRUE(downloader->DownloadSuccessfullyBefore({kPackage}));
  ExpectOnlyWholeFiles();
}

}  // namespace
}  // namespace Pantrovia::Host::test
