// The package download's costs over loopback: a whole package of six bundle files (three at a time, packed
// ones unpacked and checked), and what one frame pays on the main thread while the files are in flight.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "engine/net/http_server.h"
#include "framework/content/package/asset_bundle_downloader.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/core/io/compress.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBundles = 6;
constexpr size_t kBundleBytes = 1 << 20;

// A catalog held in memory. The benchmarks fill `records` and hand the bundle names straight to
// the downloader, so the package lookup has nothing to list.
class BenchCatalog : public Tovaro::Orn::IBundleCatalog {
 public:
  std::map<std::string, Tovaro::Orn::BundleFileRecord> records;
  std::string folder;
  bool IsReady() override { return true; }
  std::vector<std::string> BundlesOfPackage(const std::string&) override { return {}; }
  std::optional<Tovaro::Orn::BundleFileRecord> Find(const std::string& b) override {
    auto it = records.find(b);
    // An unknown bundle gives an empty optional; a known one is returned as a copy.
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
  std::string BundleFolder() override { return folder; }
};

// The served files, their catalog and the loopback server, built once and removed at the end. The
// constructor writes and packs every file before the server starts, so no request can meet a
// half-written one.
struct Package {
  fs::path root = fs::temp_directory_path() / fmt::format("pantrovia-download-bench-{}", ::getpid());
  std::shared_ptr<BenchCatalog> catalog = std::make_shared<BenchCatalog>();
  std::vector<std::string> names;
  clay::HttpServer server;
  std::atomic<bool> slow{false};
  int port = 0;

  Package() {
    clay::SetTerminalLog(false);
    fs::create_directories(root / "served");
    for (int i = 0; i < kBundles; ++i) {
      std::string name = fmt::format("bench/b{}", i);
      std::string file = name + "_1";
      std::string bytes(kBundleBytes, char('a' + i));
      // Each bundle is a run of its own letter with every 97th byte replaced, so no two have the
      // same digest; at k = 97 the byte is 3007 cut to 8 bits, 191.
      for (size_t k = 0; k < bytes.size(); k += 97) bytes[k] = char(k * 31);
      // The bundle name holds a slash, so its subfolder must exist before the stream opens the
      // file.
      fs::create_directories((root / "served" / file).parent_path());
      // The stream is a temporary that closes at the end of this statement, so the file is
      // complete when the packing below reads it.
      std::ofstream(root / "served" / file, std::ios::binary) << bytes;
      // Bundles 1, 3 and 5 are packed.
      bool packed = i % 2 == 1;
      Tovaro::Orn::BundleFileRecord r{file, int64_t(bytes.size()), 0, packed, false, ""};
      // Size and digest are those of the plain bytes, for packed bundles too; only compressSize
      // describes the archive.
      r.md5 = clay::Md5Hex(clay::ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
      // The cast matters because toupper is undefined for negative char values.
      for (char& c : r.md5) c = char(std::toupper(static_cast<unsigned char>(c)));
      if (packed) {
        fs::path plain = root / "served" / file;
        Tovaro::Orn::Compress::CompressFile(plain.string(), plain.string() + ".7z");
        r.compressSize = int64_t(fs::file_size(plain.string() + ".7z"));
        // Leaves only the .7z in the served folder for this bundle.
        fs::remove(plain);
      }
      catalog->records[name] = r;
      names.push_back(name);
    }
    server.ServeFolder("/files/", root / "served");
    port = server.Start();
    // The downloads go beside the served folder, so clearing them between iterations leaves the
    // source files alone.
    catalog->folder = (root / "out").string();
  }
  ~Package() {
    // The server stops before its files go, and the error code overload keeps a failed removal
    // from throwing out of the destructor.
    server.Stop();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string Url() const { return fmt::format("http://127.0.0.1:{}/files/", port); }
};

// Built on the first call, which both benchmarks make before their loops, so writing and packing
// the files is not timed.
Package& Shared() {
  static Package package;
  return package;
}

// A whole package: six 1 MiB bundles, half of them packed, three at a time.
void BM_PackageOfSixBundles(benchmark::State& state) {
  auto& p = Shared();
  for (auto _ : state) {
    std::error_code ec;
    // Without this, the files of the last iteration would still be in place when the next download
    // starts.
    fs::remove_all(p.catalog->folder, ec);
    Tovaro::Orn::AssetBundleDownloader files(p.Url(), 3);
    files.Start(p.catalog->folder, p.names, p.catalog);
    while (!files.IsDone()) std::this_thread::yield();
    if (files.IsFailed()) state.SkipWithError("a bundle failed");
  }
  // Six bundles of 1048576 bytes, 6291456 an iteration, counted unpacked although three of them
  // travel packed.
  state.SetBytesProcessed(state.iterations() * kBundles * int64_t(kBundleBytes));
}
// Wall time, because this thread mostly waits and its own CPU time would not tell how long the
// package took.
BENCHMARK(BM_PackageOfSixBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a frame pays while files download: the package downloader's per-frame poll of state and sizes.
void BM_FramePollWhileDownloading(benchmark::State& state) {
  auto& p = Shared();
  std::error_code ec;
  fs::remove_all(p.catalog->folder, ec);
  Tovaro::Orn::AssetBundleDownloader files(p.Url(), 3);
  files.Start(p.catalog->folder, p.names, p.catalog);
  int64_t seen = 0;
  for (auto _ : state) {
    bool done = files.IsDone();
    // Every answer goes into the sum, so none of the four calls can be optimised away.
    seen += files.CompletedSize() + files.TotalSize() + int64_t(done) + int64_t(files.IsFailed());
    benchmark::DoNotOptimize(seen);
  }
  // Ends what is still in flight before the downloader goes out of scope.
  files.Abort();
}
BENCHMARK(BM_FramePollWhileDownloading)->Unit(benchmark::kNanosecond);

}  // namespace
