#pragma once
// The kill test: the driver runs as a child process over one data folder while the built-in player plays
// a new save onward (tutorials first), and is killed (SIGKILL) at seeded moments: between two commands or
// in the middle of one. After each kill the game starts again over the same folder and must load exactly
// what the folder held, set nothing aside, lose nothing the last answer had saved, show something to touch
// and play on without a fault.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Pantrovia::Robust {

struct KillOptions {
  uint64_t seed = 1;
  int kills = 5;
  std::string driverProgram;  // pantrovia-drive
  std::string contentDir;
  std::string dataDir;  // the one data folder all the runs share; emptied first
  /// Each run plays this many commands of `play` (drawn between 1 and this) before its kill.
  int maxCommands = 4;
  /// Each `play` command plays between 60 and this many frames.
  int maxFrames = 1800;
  /// A lesson day begins again from its menu after a restart and takes longer than the plays between two
  /// kills (about 13,000 frames): a run that restarts in the same lesson day as the two before it first
  /// plays this many frames, so that the kills go on past the lessons (0: never).
  int lessonFrames = 15000;
  /// Of the kills, this share lands in the middle of a command instead of between two.
  double midCommandShare = 0.5;
  /// Wall seconds an answer may take before the run counts as hung.
  double answerSeconds = 300;
  std::function<void(const std::string&)> progress;
  bool verbose = false;  // failures show the values that differ
  bool draft = false;    // the driver draws plain pictures (its --draft), faster
};

struct KillReport {
  int kills = 0;
  int midCommandKills = 0;
  int64_t framesPlayed = 0;
  std::vector<std::string> failures;
  int lessonKills = 0;  // kills while the save was still in the restaurant's lessons
  int longPlays = 0;    // runs that first played a whole lesson day (see KillOptions::lessonFrames)
  std::vector<std::string> scenesKilledIn;  // the active scene at each kill, as last answered
  int finalDay = 0;                         // the Western restaurant's day count after the last run
  std::string finalScene;
  std::string ToJson() const;
};

KillReport RunKills(const KillOptions& options);

/// The stored progress in `dataDir` as the driver's `save` shows it (records as JSON text); an empty
/// object when there is none, and `error` set when the file or its progress does not read.
std::string SaveOnDisk(const std::string& dataDir, std::string& error);

/// Whether a save (as `SaveOnDisk` gives it) is still in the restaurant's lessons; a new save is.
bool InLessons(const std::string& saveJson);

}  // namespace Pantrovia::Robust
