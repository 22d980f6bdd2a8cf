// pantrovia-monkey: a seeded monkey over the whole game; prints its report as one line of JSON and exits
// with 1 when it found anything. See monkey.h for what it does and watches.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "command_line.h"
#include "engine/render/png.h"
#include "host/options.h"
#include "monkey.h"
#include "monkey_watch.h"

namespace {

// The 10000 touches and 60 hang seconds repeat values set in main, and the start names repeat the
// table there, so they have to change together.
constexpr const char* kHelp = R"(pantrovia-monkey [options]
  --seed N              the monkey's seed (default 1)
  --touches N           fingers to put down in all (default 10000)
  --episode-touches N   a fresh game every N touches (default 2000)
  --start NAME          the first episode's start: new, map, restaurant, outside, played (where the
                        built-in player got to in a new save), challenge (the cook challenge, opened
                        as the restaurant opens it) or littlegame (every episode in pull radishes,
                        hotpot, popcorn, catch fruit, swipe cut, knife row, plating, the sandwich,
                        Japanese chopping or conveyor cut, in a drawn mode, reached from the map by
                        the player); with these two, each time the monkey leaves the game the scene
                        it comes to must keep still, and the player takes it back into a game (drawn
                        anew); default: drawn
  --takeover FRAMES     after each episode the built-in player plays on for up to FRAMES frames
  --played-frames N     how long the player may play a new save before a played start (default 144000)
  --keep-going          go on after a finding (default: stop at the first)
  --draft               plain pictures (no shadows, no smoothing): the same game, faster
  --script PREFIX       write each episode's driver lines to PREFIX<episode>.txt
  --shots PREFIX        a picture of the screen at each finding, PREFIX<episode>-<finding>.png
  --stuck-seconds N     game seconds with nothing to touch that count as stuck (default 90)
  --hang-seconds N      wall seconds without a finished frame that count as a hang (default 60)
  --content DIR         baked content (default: next to the program)
  --data-dir DIR        a scratch folder for the episodes' saves (default: a temporary one)
)";

}  // namespace

// The game runs inside this process, not in a child as with pantrovia-kill, so the picture cache
// and the hang watch are set up here before the first episode.
int main(int argc, char** argv) {
  Pantrovia::Robust::MonkeyOptions o;
  // The total over all episodes: at 2000 touches each, 10000 make five episodes if none ends
  // early. An action under way at the limit is finished, so the report may count a few more.
  o.touches = 10000;
  double hangSeconds = 60;
  std::string content;
  Pantrovia::Robust::CommandLine args("pantrovia-monkey", argc, argv);
  // An episode is given at least 1 touch, because RunMonkey gives up after an episode that adds
  // none.
  while (args.Next()) {
    const std::string& a = args.Flag();
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (a == "--seed")
      o.seed = uint64_t(args.Number());
    else if (a == "--touches")
      o.touches = args.Number();
    else if (a == "--episode-touches")
      o.episodeTouches = std::max(1LL, args.Number());
    else if (a == "--takeover")
      o.takeOverFrames = int(args.Number());
    else if (a == "--keep-going")
      o.stopAtFinding = false;
    else if (a == "--draft")
      o.draft = true;
    else if (a == "--played-frames")
      o.playedFrames = int(args.Number());
    else if (a == "--shots")
      o.shotPrefix = args.Value();
    else if (a == "--script")
      o.scriptPrefix = args.Value();
    else if (a == "--stuck-seconds")
      o.stuckSeconds = int(args.Number());
    else if (a == "--hang-seconds")
      hangSeconds = double(args.Number());
    else if (a == "--content")
      content = args.Value();
    else if (a == "--data-dir")
      o.dataDir = args.Value();
    else if (a == "--start") {
      std::string s = args.Value();
      // The index found here is cast to MonkeyStart by RunMonkey, so the names must keep the order
      // of that enum: "played" gives 4, "challenge" gives 6. A new name also needs the loop's 7
      // raised.
      const char* names[] = {"new", "map", "restaurant", "outside", "played", "littlegame", "challenge"};
      // RunMonkey takes a negative start to mean a drawn one. Without the check for -2 below, a
      // misspelt name would quietly run with drawn starts.
      o.firstStart = -2;
      for (int k = 0; k < 7; ++k)
        if (s == names[k]) o.firstStart = k;
      if (o.firstStart == -2) {
        std::fprintf(stderr,
                     "pantrovia-monkey: --start is new, map, restaurant, outside, played, littlegame or "
                     "challenge, not '%s'\n",
                     s.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "pantrovia-monkey: unknown option '%s'; see --help\n", a.c_str());
      return 2;
    }
  }
  Pantrovia::Host::Options host;
  host.contentDir = content;
  Pantrovia::Host::ResolveDefaults(host, argv[0]);
  o.contentDir = host.contentDir;
  // Each episode clears and removes its own episode-N folder inside dataDir. Only the parent made
  // up here is left to delete at the end; a folder given by --data-dir stays, along with whatever
  // else it holds.
  bool scratch = o.dataDir.empty();
  if (scratch)
    o.dataDir = (std::filesystem::temp_directory_path() / ("pantrovia-monkey-" + std::to_string(::getpid())))
                    .string();
  // Called when the touch count passes a multiple of progressEvery. It goes to stderr, which
  // leaves stdout to the JSON report.
  o.progress = [&](int64_t touches) {
    std::fprintf(stderr, "monkey: seed %llu, %lld touches\n", (unsigned long long)o.seed, (long long)touches);
  };
  // Called as soon as a finding is made, before it joins the report, so it is already on stderr if
  // the process ends before the JSON is printed. The same kind and text is told once per episode.
  o.onFinding = [&](const Pantrovia::Robust::MonkeyFinding& f) {
    std::fprintf(stderr, "monkey: seed %llu episode %d touch %lld in '%s': %s: %s\n",
                 (unsigned long long)o.seed, f.episode, (long long)f.touch, f.scene.c_str(), f.kind.c_str(),
                 f.text.c_str());
  };
  // Its episodes open the same scenes over and over: their pictures are decoded once.
  clay::render::KeepDecodedPictures(size_t(384) << 20);
  // Has to come before RunMonkey, whose episodes report to the watch after each frame they step
  // and before each action.
  Pantrovia::Robust::MonkeyWatch::Install(hangSeconds);
  auto report = Pantrovia::Robust::RunMonkey(o);
  // Each episode has destroyed its driver by the time RunMonkey returns, so no game still has its
  // saves open here.
  if (scratch) std::filesystem::remove_all(o.dataDir);
  std::printf("%s\n", report.ToJson().c_str());
  // Only findings count here. Logged errors and content listed as known missing appear in the
  // report but leave the status at 0.
  return report.findings.empty() ? 0 : 1;
}
