// pantrovia-server: the content server the game's packages download from, on its own. It serves the baked
// package bundles, the domain list and the signed file-URL operation. Its keys come from its environment.
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/base/clock.h"
#include "host/content_server.h"
#include "host/package_service.h"

namespace {

// Set by the signal handlers and polled by main's wait loop, which is the only link between them.
std::atomic<bool> gStop{false};

const char* kHelp =
    "usage: pantrovia-server [--folder DIR] [--address ADDR] [--port N] [--public URL]\n"
    "  --folder DIR    the baked package bundles (default build/baked/server/AssetBundle/Android)\n"
    "  --address ADDR  where to listen (default 127.0.0.1; plain HTTP is for this machine only)\n"
    "  --port N        the port (default 8750; 0 picks a free one)\n"
    "  --public URL    the base URL the domain list names (default http://ADDR:PORT/)\n"
    "The keys come from PANTROVIA_ACCESS_KEY and PANTROVIA_SECRET_KEY.\n";

}  // namespace

// Returns 0 after help or a signalled stop, 1 when setup or serving throws, and 2 for a bad
// command line.
int main(int argc, char** argv) {
  using namespace Pantrovia::Host;
  std::string folder = PackageService::BundleFolder("build/baked");
  std::string address = "127.0.0.1", publicBase;
  int port = 8750;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the argument after the current option and moves `i` past it, so the loop does not read
    // the value as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "pantrovia-server: %s needs a value\n%s", arg.c_str(), kHelp);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--folder")
      folder = value();
    else if (arg == "--address")
      address = value();
    else if (arg == "--port")
      port = std::atoi(value().c_str());
    else if (arg == "--public")
      publicBase = value();
    else if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "pantrovia-server: unknown option '%s'\n%s", arg.c_str(), kHelp);
      return 2;
    }
  }
  // getenv gives null for an unset variable, which must become an empty string below because a
  // std::string cannot be built from null.
  const char* access = std::getenv(PackageService::kAccessKeyVariable);
  const char* secret = std::getenv(PackageService::kSecretKeyVariable);
  try {
    ContentServerOptions options{folder, access ? access : "", secret ? secret : "", publicBase,
                                 [] { return std::optional<double>(clay::Clock::WallClock()); }};
    if (options.publicBase.empty()) options.publicBase = fmt::format("http://{}:{}/", address, port);
    ContentServer server(options);
    int bound = server.Start(address, port);
    // With --port 0 the base was composed before a port was bound, so it ends in ":0/". This only
    // warns, and serving goes on.
    if (publicBase.empty() && port == 0)
      std::fprintf(stderr, "pantrovia-server: the domain list names port 0; pass --public with port %d\n",
                   bound);
    // The handlers just set the flag; stopping the server is left to the main thread, within about
    // 100 ms.
    std::signal(SIGINT, [](int) { gStop = true; });
    std::signal(SIGTERM, [](int) { gStop = true; });
    std::printf("pantrovia-server: serving %s on %s\n", folder.c_str(), server.Url().c_str());
    // Piped stdout is normally block-buffered, so without the flush a parent process would not see
    // this line while the server runs.
    std::fflush(stdout);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pantrovia-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
