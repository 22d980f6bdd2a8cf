/*
 * Keeps one process-wide reachability value, which is whatever was last set and starts as Wifi;
 * nothing here probes the network. It also converts the values to and from text.
 */
#include "engine/net/network.h"

#include <atomic>

namespace clay {
namespace {

// Downloads read it from worker threads while the host may change it.
std::atomic<clay::Reachability> gReachability{clay::Reachability::Wifi};

}  // namespace

clay::Reachability Network::Reachability() { return gReachability.load(); }

void Network::SetReachability(clay::Reachability reachability) { gReachability.store(reachability); }

std::string_view Network::Name(clay::Reachability reachability) {
  switch (reachability) {
    case clay::Reachability::None:
      return "none";
    case clay::Reachability::Carrier:
      return "mobile";
    case clay::Reachability::Wifi:
      return "wifi";
  }
  // Reached only by a value outside the three enumerators.
  return "none";
}

// Accepts what Name returns, plus "carrier". Matching is exact, so "WiFi" gives nullopt.
std::optional<clay::Reachability> Network::Parse(std::string_view name) {
  if (name == "none") return clay::Reachability::None;
  if (name == "mobile" || name == "carrier") return clay::Reachability::Carrier;
  if (name == "wifi") return clay::Reachability::Wifi;
  return std::nullopt;
}

}  // namespace clay
