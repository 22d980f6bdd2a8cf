// pantrovia-bake-sound: bakes content/sound into Ogg Vorbis clips (see sound_bake.h).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "sound_bake.h"

namespace {

// Returns the exit status for a bad command line, 2, so that main can return it directly; 1 is
// kept for a bake that reported errors.
int Usage() {
  std::fprintf(
      stderr,
      "usage: pantrovia-bake-sound [--content DIR] [--out DIR] [--jobs N] [--only TEXT] [--verbose]\n"
      "  bakes DIR/sound into OUT/cache/sound/clips (defaults: content, build/baked, all cores)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = "content", out = "build/baked", only;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  // PANTROVIA_JOBS overrides the core count, and --jobs, read later, overrides both. Text that is
  // not a number becomes 0 and is turned down by the check after the loop.
  if (const char* env = std::getenv("PANTROVIA_JOBS"); env && *env) jobs = std::atoi(env);
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--content") {
      content = value();
    } else if (arg == "--out") {
      out = value();
    } else if (arg == "--jobs") {
      jobs = std::atoi(value().c_str());
    } else if (arg == "--only") {
      only = value();
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return Usage();
    }
  }
  if (content.empty() || out.empty() || jobs < 1) return Usage();
  auto start = std::chrono::steady_clock::now();
  auto result = Pantrovia::SoundBake::BakeSounds(content, out, {jobs, only});
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double total[3] = {0, 0, 0};
  size_t bytes = 0;
  int counts[3] = {0, 0, 0};
  for (const auto& clip : result.clips) {
    // Every bundle other than BGM and Effect is counted as a voice.
    int b = clip.bundle == "BGM" ? 0 : clip.bundle == "Effect" ? 1 : 2;
    // Clips that were kept count towards the totals as well as those baked now, so the summary
    // describes the whole result.
    total[b] += clip.seconds;
    ++counts[b];
    bytes += clip.bytes;
    if (verbose)
      std::printf("%-6s %-12s %7.3f s  peak %6.1f dB  rms %6.1f dB  %7zu bytes%s\n", clip.bundle.c_str(),
                  clip.name.c_str(), clip.seconds, clip.peakDb, clip.rmsDb, clip.bytes,
                  clip.baked ? "" : "  (kept)");
  }
  std::printf(
      "sound: %d baked, %d up to date in %.1f s; music %d (%.0f s), effects %d (%.0f s), voices %d (%.0f s); "
      "%.1f MiB\n",
      result.baked, result.upToDate, seconds, counts[0], total[0], counts[1], total[1], counts[2], total[2],
      bytes / 1048576.0);
  // Errors go to stderr after the summary, and any failure shows in the exit status even when
  // other clips were baked.
  for (const auto& error : result.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
  return result.Ok() ? 0 : 1;
}
