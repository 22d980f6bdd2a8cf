/*
 * Runs ResLoader against a temporary folder and a local test server, first through the blocking
 * call, which hands back a finished request, then through the call that reports to callbacks while
 * the test pumps frames. Results of the second kind arrive in captured locals, so the frame loop
 * has to run before they are checked. The last part destroys the owner of a download whose reply
 * the server is still holding.
 */
#include "framework/content/res_loader.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/test_server.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"

namespace Tovaro::Orn {
namespace {

struct Fetcher : clay::Component {};
BOOST_DESCRIBE_STRUCT(Fetcher, (clay::Component), ())

class ResLoaderTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterComponent<Fetcher>(clay::TypeRegistry::Module("tests"), "Tests.Fetcher");
  }
};

TEST_F(ResLoaderTest, FilesAndWebResourcesArriveBlockingOrOnARoutine) {
  clay::test::TempFolder folder;
  clay::test::WriteFile(folder.Path() / "menu.txt", "soup");
  clay::test::TestServer server;

  auto file = ResLoader::DownloadSync((folder.Path() / "menu.txt").string());
  EXPECT_EQ(file->Url().rfind("file://", 0), 0u) << "a plain path is read as a file";
  EXPECT_EQ(file->Error(), "");
  EXPECT_EQ(file->Bytes(), "soup");
  auto posted = ResLoader::DownloadSync(server.Url("/echo"), clay::WebRequest::Fields{{"dish", "soup"}});
  EXPECT_NE(posted->Bytes().find("POST"), std::string::npos) << "a form is posted";
  EXPECT_NE(ResLoader::DownloadSync(server.Url("/fail"))->Error(), "");

  auto* owner = clay::Object::Create("Owner")->AddComponent<Fetcher>();
  std::string got;
  int failed = 0, progressCalls = 0;
  float lastProgress = 0.f;
  ResLoader::Download(
      owner, server.Url("/ok"), [&](const ResLoader::Request& r) { got = r.Bytes(); }, {},
      [&](float p) {
        ++progressCalls;
        lastProgress = p;
      },
      [&] { ++failed; });
  ResLoader::Download(
      owner, (folder.Path() / "none.txt").string(), [&](const ResLoader::Request&) { got = "?"; }, {}, {},
      [&] { ++failed; });
  // Ends once the good download has set got and the missing file has raised failed, or after 600
  // frames. The 1 ms sleep gives the server real time to answer, which frames alone would not.
  for (int i = 0; i < 600 && (got.empty() || failed == 0); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(got, "hello");
  EXPECT_EQ(failed, 1) << "a missing file fails";
  EXPECT_GE(progressCalls, 1) << "progress is reported however quick the request";
  EXPECT_EQ(lastProgress, 1.f) << "the last report is the whole";

  // Nothing is called once the owner is gone.
  bool called = false;
  auto* gone = clay::Object::Create("Gone");
  ResLoader::Download(gone->AddComponent<Fetcher>(), server.Url("/stall"),
                      [&](const ResLoader::Request&) { called = true; });
  // The order matters: the owner is destroyed and two frames pass while the reply is held back,
  // and only then does the gate open. Opened earlier, the reply could arrive while the owner still
  // lived.
  clay::Object::Destroy(gone);
  Frames(2);
  server.stallGate.Open();
  for (int i = 0; i < 60; ++i) Frames(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Tovaro::Orn
