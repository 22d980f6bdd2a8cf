#pragma once
// Command-line options of the game and of the driver. Platform, debug flag, channel, language and network
// kind are run-time settings of the host, so tests reach every branch.
#include <cstdint>
#include <optional>
#include <string>

namespace Pantrovia::Host {

struct Options {
  std::string dataDir;     // player data; default $XDG_DATA_HOME/pantrovia
  std::string contentDir;  // baked content; default next to the program
  std::string language;    // empty: the user's locale
  std::string channel = "A030";
  std::string network = "wifi";  // wifi, mobile or none
  std::string server;            // content server URL; empty: serve the baked packages ourselves
  int width = 1280, height = 720;
  bool debug = false;
  uint64_t seed = 0;  // driver only
  /// Driver only: plain pictures (no shadows, no smoothing), for long runs that seldom look at them.
  bool draft = false;
  /// Driver only: every frame drawn into a real window and shown, the clock still fixed (to time the
  /// drawing of any scene the driver reaches as a window draws it).
  bool window = false;
  bool help = false;
};

/// Parses the arguments. On a wrong option returns one line that says what is wrong and how to mend it.
std::optional<std::string> ParseOptions(int argc, char** argv, bool driver, Options& out);
std::string HelpText(bool driver);
/// Fills in the defaults that depend on the environment (data and content folders).
void ResolveDefaults(Options& options, const char* argv0);

}  // namespace Pantrovia::Host
