/*
 * Gives download tests a complete round trip from served files to files on disk. AddBundle keeps
 * three views of a bundle in step: the served file, the manifest record and the expected bytes in
 * contents. SetUp resets the process-wide state and installs the manifest, but the test itself
 * calls StartServer, so that it can change the manifest or add routes before that. RunUntil then
 * turns the frames in which downloads advance, and ExpectOnlyWholeFiles compares the disk with
 * contents. TearDown puts the shared state back for the next test.
 */
#pragma once
// A content server on loopback with one package of bundles (plain and packed), the signing keys installed,
// the fixed server name mapped to it, and a scene object carrying the domain manager and a downloader.
// Frames run in real time, so the downloads' own time limits mean what they say.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "engine/assets/app_folders.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/main_thread.h"
#include "engine/codec/md5.h"
#include "engine/net/http_client.h"
#include "engine/net/network.h"
#include "engine/net/test_server.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "framework/content/download/http_asy_download.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/content/package/package_downloader.h"
#include "framework/content/server/domain_manager.h"
#include "framework/content/server/tovaro_signer.h"
#include "framework/core/io/compress.h"
#include "framework/core/settings/app_settings.h"
#include "host/content_server.h"
#include "host/runtime.h"

namespace Pantrovia::Host::test {

namespace fs = std::filesystem;
using Tovaro::Orn::BundleFileRecord;

inline std::string UpperMd5(std::string_view bytes) {
  std::string hex =
      clay::Md5Hex(clay::ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // The cast matters: passing a negative char to toupper is undefined.
  for (char& c : hex) c = char(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

/// A manifest of fixed records and one package table.
class FixedCatalog : public Tovaro::Orn::IBundleCatalog {
 public:
  // Keyed by bundle name, such as "jp/hall", while the record carries the file name, "jp/hall_1".
  std::map<std::string, BundleFileRecord> records;
  std::map<std::string, std::vector<std::string>> packages;
  std::string folder;
  bool ready = true;

  bool IsReady() override { return ready; }
  std::vector<std::string> BundlesOfPackage(const std::string& p) override {
    auto it = packages.find(p);
    // An unknown package gives an empty list, not an error.
    return it == packages.end() ? std::vector<std::string>{} : it->second;
  }
  std::optional<BundleFileRecord> Find(const std::string& b) override {
    auto it = records.find(b);
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
  std::string BundleFolder() override { return folder; }
};

struct Bundle {
  std::string name;
  int version;
  size_t size;
  bool packed;
  bool native = false;
  std::string FileName() const { return name + "_" + std::to_string(version); }
};

inline void RegisterTypesOnce() {
  // A static in an inline function is one object for the whole program, so the types are
  // registered once even when several test sources include this header.
  static bool done = false;
  if (!done) RegisterAllTypes();
  done = true;
}

class DownloadTest : public ::testing::Test {
 protected:
  static constexpr const char* kPackage = "japaneserestaurant";

  // Has to stay above served and data: members are initialised in the order they are declared, and
  // both paths are built from this one.
  clay::test::TempFolder scratch;
  fs::path served = scratch.Path() / "served";
  fs::path data = scratch.Path() / "data";
  std::shared_ptr<FixedCatalog> catalog = std::make_shared<FixedCatalog>();
  std::map<std::string, std::string> contents;  // file name -> bytes
  std::unique_ptr<ContentServer> server;
  // Owned by its scene object. It stays null until StartServer runs with withDownloader set, and
  // DownloadOnce needs it.
  Tovaro::Orn::PackageDownloader* downloader = nullptr;

  /// The package: three plain and three packed bundles, one listed twice, and a native one.
  std::vector<Bundle> bundles = {{"jp/kitchen", 3, 40000, false},     {"jp/hall", 1, 30000, true},
                                 {"jp/sushi", 2, 50000, true},        {"jp/voice", 1, 20000, false},
                                 {"jp/big", 1, 200000, false},        {"jp/bigpacked", 1, 200000, true},
                                 {"jp/builtin", 1, 1000, false, true}};

  /// Adds a bundle to the served files, the manifest and a package.
  void AddBundle(const Bundle& b, const std::string& package, size_t salt) {
    // The salt gives bundles of equal size different lengths: jp/big gets 200004 bytes and
    // jp/bigpacked 200005.
    std::string bytes = clay::test::Pattern(b.size + salt);
    if (b.packed) std::reverse(bytes.begin(), bytes.end());
    contents[b.FileName()] = bytes;
    // Size and digest describe the unpacked bytes, also for a packed bundle; its packed size is
    // filled in below.
    BundleFileRecord r{b.FileName(), int64_t(bytes.size()), 0, b.packed, b.native, UpperMd5(bytes)};
    fs::path plain = served / b.FileName();
    clay::test::WriteFile(plain, bytes);
    if (b.packed) {
      // A failed ASSERT leaves this function alone, not the test: the bundle then gets no record
      // and is in no package.
      ASSERT_TRUE(Tovaro::Orn::Compress::CompressFile(plain.string(), plain.string() + ".7z"));
      r.compressSize = int64_t(fs::file_size(plain.string() + ".7z"));
      // Leaves just the .7z on the server, so a packed bundle cannot be fetched in plain form.
      fs::remove(plain);
    }
    catalog->records[b.name] = r;
    catalog->packages[package].push_back(b.name);
  }

  void SetUp() override {
    RegisterTypesOnce();
    clay::Engine::Reset();
    clay::Clock::Reset();
    clay::Faults::Reset();
    clay::MainThread::Reset();
    clay::Network::SetReachability(clay::Reachability::Wifi);
    Tovaro::Orn::AppSettings::Reset();
    Tovaro::Orn::DomainManager::ResetState();
    Tovaro::Orn::HttpAsyDownload::SpecialEscape = true;
    fs::create_directories(served);
    fs::create_directories(data);
    clay::AppFolders::SetPersistentDataPath(data.string());
    catalog->folder = (data / "AssetBundle" / "Android").string();
    size_t n = 0;
    for (const auto& b : bundles) AddBundle(b, kPackage, n++);
    // The package now has eight entries for seven bundles, so counting entries and counting
    // bundles give different results.
    catalog->packages[kPackage].push_back("jp/sushi");
    Tovaro::Orn::BundleCatalog::Install(catalog);
  }

  /// Starts the server; `routes` adds fault routes first.
  void StartServer(std::function<void(clay::HttpServer&)> routes = {}, bool withDownloader = true) {
    // Server and signer get the same pair, so the signatures of the requests match what the server
    // expects.
    auto [access, secret] = DrawKeys();
    ContentServerOptions o{served, access, secret, Tovaro::Orn::TovaroSigner::kDefaultContentServer, {}};
    server = std::make_unique<ContentServer>(o);
    if (routes) routes(server->Http());
    int port = server->Start();
    // The port is known only once the server has started, so the name is mapped after that.
    clay::Http::MapHost("packages.pantrovia.localhost", "127.0.0.1", port);
    Tovaro::Orn::TovaroSigner::SetKeys({access, secret});
    if (!withDownloader) return;
    auto* object = clay::Object::Create("[下载器]");
    object->AddComponent<Tovaro::Orn::DomainManager>();
    downloader = object->AddComponent<Tovaro::Orn::PackageDownloader>();
  }

  void TearDown() override {
    // The scene goes first, while server, host map and manifest still exist, because tearing it
    // down can end downloads that are still running.
    clay::Engine::Reset();
    if (server) server->Stop();
    clay::Http::ClearHostMap();
    Tovaro::Orn::BundleCatalog::Install(nullptr);
    Tovaro::Orn::TovaroSigner::SetKeys({});
    Tovaro::Orn::AppSettings::Reset();
    Tovaro::Orn::DomainManager::ResetState();
    Tovaro::Orn::HttpAsyDownload::SpecialEscape = false;
    Tovaro::Orn::HttpAsyDownload::SetTimeoutMs(0);
    clay::AppFolders::Reset();
  }

  /// Runs real-time frames until `done` or a safety limit that only a hang reaches; returns the frames.
  static int RunUntil(const std::function<bool()>& done, double maxSeconds = 60) {
    using C = std::chrono::steady_clock;
    auto start = C::now(), last = start;
    int frames = 0;
    // The condition is tested before each frame, so one that already holds runs no frame and
    // returns 0.
    while (!done()) {
      if (C::now() - start > std::chrono::duration<double>(maxSeconds)) {
        // This records a failure without stopping the test, so the caller carries on with its
        // condition still unmet.
        ADD_FAILURE() << "gave up after " << maxSeconds << " s";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      auto now = C::now();
      // Work posted to the main thread runs before the tick, so the frame already sees its
      // results.
      clay::MainThread::Drain();
      clay::Engine::Tick(std::chrono::duration<double>(now - last).count());
      last = now;
      ++frames;
    }
    return frames;
  }

  /// Downloads the package once through the domain choice; returns the end state.
  Tovaro::Orn::PackageDownloader::emState DownloadOnce() {
    bool done = false;
    // Added before the download starts, so that one ending at once is not missed. It captures a
    // local by reference and therefore has to be removed before returning.
    auto id = downloader->OnDone.Add([&](Tovaro::Orn::PackageDownloader&) { done = true; });
    Tovaro::Orn::DomainManager::Ins()->DownloadFromUrlCombine(*downloader, kPackage);
    RunUntil([&] { return done; });
    downloader->OnDone.Remove(id);
    return downloader->CurrentState();
  }

  std::string Final(const Bundle& b) const { return catalog->folder + "/" + b.FileName(); }

  /// Every file under its final name is whole, and nothing half-made is left beside them.
  void ExpectOnlyWholeFiles() {
    std::error_code ec;
    // With no folder there is nothing to check, so a download that wrote no file passes.
    if (!fs::exists(catalog->folder, ec)) return;
    for (auto& e : fs::recursive_directory_iterator(catalog->folder)) {
      if (!e.is_regular_file()) continue;
      std::string name = fs::relative(e.path(), catalog->folder).string();
      auto it = contents.find(name);
      if (it != contents.end()) {
        // contents holds unpacked bytes, so a packed bundle still compressed under its final name
        // fails here.
        EXPECT_EQ(clay::test::ReadFile(e.path()), it->second) << name << " is taken as present but broken";
      } else {
        // Partial downloads and archives may remain, as their endings keep them apart from
        // finished files; other unknown names fail.
        EXPECT_TRUE(name.ends_with(".download") || name.ends_with(".7z")) << "stray file " << name;
      }
    }
  }
};

}  // namespace Pantrovia::Host::test
