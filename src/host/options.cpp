/*
 * Turns the command line into an Options value for the game and for the driver, which share one
 * parser and one help text. ParseOptions runs first and writes what it reads over the defaults;
 * ResolveDefaults runs after it and fills the two folders that are still empty, from the
 * environment and the program's own place. The `driver` flag decides whether --seed, --draft and
 * --window exist: without it they are unknown options and the help leaves them out.
 */
#include "host/options.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Pantrovia::Host {
namespace {

// Splits at the first 'x' and reads a number on either side: "1280x720" gives 1280 and 720. An
// empty side, as in "x720", makes stoi throw, which counts as a wrong size like the rest.
bool ParseSize(std::string_view text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  try {
    size_t used = 0;
    w = std::stoi(std::string(text.substr(0, x)), &used);
    // stoi stops quietly at the first character that is no digit. In "12a0x720" it reads 12 and
    // uses 2 characters where the 'x' stands at 4, so the size is refused.
    if (used != x) return false;
    std::string rest(text.substr(x + 1));
    h = std::stoi(rest, &used);
    if (used != rest.size()) return false;
  } catch (...) {
    return false;
  }
  return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string HelpText(bool driver) {
  std::string text = fmt::format(
      "usage: {} [options]\n"
      "  --data-dir DIR       where the player's progress is kept (default $XDG_DATA_HOME/pantrovia)\n"
      "  --content DIR        the baked content (default: build/baked beside the program)\n"
      "  --size WxH           window or frame size in pixels (default 1280x720)\n"
      "  --language CODE      language, such as en or zh (default: the user's locale)\n"
      "  --channel NAME       distribution channel (default A030)\n"
      "  --network KIND       wifi, mobile or none (default wifi)\n"
      "  --server URL         content server (default: the game serves its own packages)\n"
      "  --debug              a debug build's behaviour: debug keys and the log console\n",
      driver ? "pantrovia-drive" : "pantrovia");
  if (driver) {
    text += "  --seed N             seed of the random source (default 0)\n";
    text += "  --draft              plain pictures (no shadows, no smoothing): a long run goes faster\n";
    text += "  --window             every frame drawn and shown in a window (the clock stays fixed)\n";
  }
  text += "  --help               this text\n";
  return text;
}

// Options are applied as they are met, so a repeated one keeps its last value, and after an error
// `out` holds what came before it.
std::optional<std::string> ParseOptions(int argc, char** argv, bool driver, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument and moves the loop's own index past it, so the loop does not read
    // the value as an option.
    auto value = [&](std::string& into) -> std::optional<std::string> {
      if (i + 1 >= argc) return fmt::format("option {} needs a value; see --help", arg);
      into = argv[++i];
      return std::nullopt;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--debug") {
      out.debug = true;
    } else if (arg == "--data-dir") {
      if (auto e = value(out.dataDir)) return e;
    } else if (arg == "--content") {
      if (auto e = value(out.contentDir)) return e;
    } else if (arg == "--language") {
      if (auto e = value(out.language)) return e;
    } else if (arg == "--channel") {
      if (auto e = value(out.channel)) return e;
    } else if (arg == "--server") {
      if (auto e = value(out.server)) return e;
    } else if (arg == "--network") {
      if (auto e = value(v)) return e;
      if (v != "wifi" && v != "mobile" && v != "none")
        return fmt::format("--network takes wifi, mobile or none, not '{}'", v);
      out.network = v;
    } else if (arg == "--size") {
      if (auto e = value(v)) return e;
      if (!ParseSize(v, out.width, out.height))
        return fmt::format("--size takes WIDTHxHEIGHT between 64 and 8192, such as 1280x720, not '{}'", v);
    } else if (arg == "--draft" && driver) {
      out.draft = true;
    } else if (arg == "--window" && driver) {
      out.window = true;
    } else if (arg == "--seed" && driver) {
      if (auto e = value(v)) return e;
      try {
        size_t used = 0;
        out.seed = std::stoull(v, &used);
        // "12abc" reads as 12 with 2 of 5 characters used; the throw lands in the catch below, so
        // it gets the same message as text with no number.
        if (used != v.size()) throw std::invalid_argument(v);
      } catch (...) {
        return fmt::format("--seed takes a whole number, not '{}'", v);
      }
    } else {
      return fmt::format("unknown option '{}'; see --help", arg);
    }
  }
  return std::nullopt;
}

void ResolveDefaults(Options& options, const char* argv0) {
  namespace fs = std::filesystem;
  if (options.dataDir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/sam the folder becomes
    // /home/sam/.local/share/pantrovia; with neither variable it lies below the working folder.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    options.dataDir = (base / "pantrovia").string();
  }
  if (options.contentDir.empty()) {
    std::error_code ec;
    // The link names the running program even when it was started through PATH; argv[0] serves
    // where the link cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    // build/release/bin/pantrovia -> build/baked
    options.contentDir = (exe.parent_path() / ".." / ".." / "baked").lexically_normal().string();
  }
}

}  // namespace Pantrovia::Host
