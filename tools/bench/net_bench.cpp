// The engine's HTTP stack over loopback: a bundle-sized download into a file, a small request on a fresh
// connection each time (as the package downloader asks), and the thread pool's hand-off cost.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/thread_pool.h"
#include "engine/net/http_download.h"
#include "engine/net/http_server.h"
#include "engine/net/web_request.h"

namespace {

// The folder name carries the process id, so two runs at once don't share files. Every benchmark
// builds its own instance as a local, so the setup and teardown stay outside the timed loop.
struct LoopbackFiles {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("clay-net-bench-{}", ::getpid());
  clay::HttpServer server;
  int port = 0;

  // The bundle is written before the server starts. The ofstream is a temporary, so it is flushed
  // and closed at the end of its own statement and the file is complete before the first request.
  explicit LoopbackFiles(size_t bundleBytes) {
    clay::SetTerminalLog(false);
    std::filesystem::create_directories(folder / "files");
    std::ofstream(folder / "files" / "bundle.bin", std::ios::binary) << std::string(bundleBytes, 'b');
    server.ServeFolder("/files/", folder / "files");
    server.Handle("GET", "/ok",
                  [](const clay::HttpServerRequest&) { return clay::HttpReply::Text(200, "ok"); });
    port = server.Start();
  }
  // The server stops first, so it is no longer serving the folder when the folder is deleted.
  ~LoopbackFiles() {
    server.Stop();
    std::filesystem::remove_all(folder);
  }
  // `target` must begin with a slash, since the format puts nothing between the port and it.
  std::string Url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", port, target);
  }
};

void DownloadBundleToFile(benchmark::State& state) {
  const size_t bytes = size_t(state.range(0));
  LoopbackFiles files(bytes);
  // The output lies beside the served "files" folder, not in it, and goes away with the rest in
  // the destructor.
  auto target = files.folder / "out.bin";
  for (auto _ : state) {
    clay::HttpFileDownload download({.url = files.Url("/files/bundle.bin"), .keepAlive = false}, target,
                                    false);
    auto response = download.Run();
    if (!response.Ok()) state.SkipWithError(response.errorText.c_str());
  }
  // The product is taken in 64 bits: 1000 passes of 4 MiB make 4,194,304,000 bytes, more than a
  // signed 32-bit int holds.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(DownloadBundleToFile)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void SmallRequestOnANewConnection(benchmark::State& state) {
  // The one-byte bundle is only there because the constructor wants a size; this benchmark asks
  // for /ok.
  LoopbackFiles files(1);
  for (auto _ : state) {
    auto response = clay::Http::Fetch({.url = files.Url("/ok"), .keepAlive = false});
    if (response.status != 200) state.SkipWithError(response.errorText.c_str());
  }
}
BENCHMARK(SmallRequestOnANewConnection)->Unit(benchmark::kMicrosecond);

void PolledWebRequest(benchmark::State& state) {
  LoopbackFiles files(1);
  for (auto _ : state) {
    // This thread spins, yielding, until the request reports that it is done, so the time includes
    // noticing the end as well as the exchange itself.
    auto request = clay::WebRequest::Get(files.Url("/ok"));
    while (!request->IsDone()) std::this_thread::yield();
    if (request->Status() != 200) state.SkipWithError(request->Error().c_str());
  }
}
BENCHMARK(PolledWebRequest)->Unit(benchmark::kMicrosecond);

void ThreadPoolRoundTrip(benchmark::State& state) {
  // The pool is built before the loop, so starting its four threads isn't timed.
  clay::ThreadPool pool(4, "bench");
  int value = 0;
  // Get() waits for the result before the next Submit, so one task is in flight at a time. This
  // measures the latency of a hand-off, not the throughput of four workers.
  for (auto _ : state) value += pool.Submit([] { return 1; }).Get();
  benchmark::DoNotOptimize(value);
}
BENCHMARK(ThreadPoolRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
