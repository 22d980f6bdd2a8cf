// pantrovia-kill: kills the driver at seeded moments over one data folder and checks each restart; prints
// its report as one line of JSON and exits with 1 when anything was lost or broke. See kill_test.h.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "command_line.h"
#include "host/options.h"
#include "kill_test.h"

namespace {

// The defaults named here repeat those of KillOptions, except for the 200 kills, which main sets
// itself; a default changed in either place has to be changed here too.
constexpr const char* kHelp = R"(pantrovia-kill [options]
  --seed N           the seed of the kill moments (default 1)
  --kills N          how many times the game is killed (default 200)
  --max-frames N     the longest play between two looks at the save (default 1800)
  --mid-share P      the share of kills in the middle of a command, 0 to 1 (default 0.5)
  --lesson-frames N  a run restarting in the same lesson day as the two before it first plays N frames,
                     so the kills go on past the lessons (default 15000; 0: never)
  --verbose          failures show the values that differ
  --draft            the driver draws plain pictures (no shadows, no smoothing), faster
  --drive PROGRAM    the driver (default: pantrovia-drive beside this program)
  --content DIR      baked content (default: next to the program)
  --data-dir DIR     the data folder the runs share, emptied first (default: a temporary one)
)";

}  // namespace

int main(int argc, char** argv) {
  Pantrovia::Robust::KillOptions o;
  // KillOptions alone would stop at 5. RunKills starts the driver once more than it kills it: 200
  // kills make up to 201 runs, the last one checking the final kill and then quitting normally.
  o.kills = 200;
  std::string content;
  Pantrovia::Robust::CommandLine args("pantrovia-kill", argc, argv);
  while (args.Next()) {
    // Value() and Number() move on to the next word but leave the flag alone, so this reference
    // keeps its text until Next() is called again.
    const std::string& a = args.Flag();
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (a == "--seed")
      o.seed = uint64_t(args.Number());
    else if (a == "--kills")
      o.kills = int(args.Number());
    else if (a == "--max-frames")
      o.maxFrames = std::max(60, int(args.Number()));
    else if (a == "--lesson-frames")
      o.lessonFrames = std::max(0, int(args.Number()));
    else if (a == "--mid-share")
      o.midCommandShare = std::atof(args.Value().c_str());
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--draft")
      o.draft = true;
    else if (a == "--drive")
      o.driverProgram = args.Value();
    else if (a == "--content")
      content = args.Value();
    else if (a == "--data-dir")
      o.dataDir = args.Value();
    else {
      std::fprintf(stderr, "pantrovia-kill: unknown option '%s'; see --help\n", a.c_str());
      return 2;
    }
  }
  Pantrovia::Host::Options host;
  host.contentDir = content;
  Pantrovia::Host::ResolveDefaults(host, argv[0]);
  o.contentDir = host.contentDir;
  namespace fs = std::filesystem;
  // RunKills hands this path to execv, which does not search PATH. The link names the running
  // program itself, so /opt/game/pantrovia-kill starts /opt/game/pantrovia-drive.
  if (o.driverProgram.empty())
    o.driverProgram = (fs::read_symlink("/proc/self/exe").parent_path() / "pantrovia-drive").string();
  // Noted before the default is filled in, since dataDir is not empty afterwards. Only a folder
  // named here is deleted at the end; one given by --data-dir stays, though RunKills empties it
  // first.
  bool scratch = o.dataDir.empty();
  if (scratch)
    o.dataDir = (fs::temp_directory_path() / ("pantrovia-kill-" + std::to_string(::getpid()))).string();
  o.progress = [](const std::string& line) { std::fprintf(stderr, "kill: %s\n", line.c_str()); };
  auto report = Pantrovia::Robust::RunKills(o);
  // RunKills has ended its last child by now, so the driver no longer writes to the folder.
  if (scratch) fs::remove_all(o.dataDir);
  std::printf("%s\n", report.ToJson().c_str());
  return report.failures.empty() ? 0 : 1;
}
