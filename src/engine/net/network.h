#pragma once
// How the device reaches the network. On a phone the system reports it; on the desktop it is a setting of
// the host (--network wifi|mobile|none), so tests and plays reach every branch of the download flows.
#include <optional>
#include <string_view>

namespace clay {

enum class Reachability {
  None,     // no network: every HTTP transfer fails before connecting
  Carrier,  // mobile data, which the game asks a parent about before large downloads
  Wifi,     // a local network
};

struct Network {
  static clay::Reachability Reachability();
  /// Host side. Any thread.
  static void SetReachability(clay::Reachability reachability);

  /// "none", "mobile" and "wifi", as on the command line; "carrier" is taken as "mobile".
  static std::string_view Name(clay::Reachability reachability);
  static std::optional<clay::Reachability> Parse(std::string_view name);
};

}  // namespace clay
