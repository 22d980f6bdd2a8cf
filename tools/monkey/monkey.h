#pragma once
// The monkey: a seeded child that touches everything. It plays the whole game through the driver with
// taps, drags, holds, second fingers, quick double taps, the back key and the pause button, on what can be
// reached and anywhere on the screen, and watches for what must never happen: a caught fault, an error in
// the log, an asset or sound that is missing, or a game with nothing to touch for a long time. It draws
// from its own random source, never the game's, so one seed always makes the same touches and the same
// run: a seed that finds something is replayed by running it again, and its driver lines can be written
// out and fed to pantrovia-drive.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Pantrovia::Robust {

/// Where an episode starts: a new save at the title, a scene opened straight away, or wherever the
/// built-in player got to in a new save after a drawn time.
/// LittleGame: a game the built-in player plays (pull radishes, hotpot, catch fruit, swipe cut, knife row),
/// in a mode drawn from the episode's seed, reached from the map and the select screen by the built-in player
/// over a save that is past the restaurant's first day (set in the episode, not in its lines). Only `--start`
/// chooses it, and then for every episode; after another first start, later episodes draw from the others.
/// Challenge: the cook challenge, opened as the restaurant opens it over a save past the first day; the
/// monkey comes in once it reaches its stage. Only `--start` chooses it, and then for every episode.
/// In both, the monkey stays with the games as it stays in a restaurant: whenever it has left the game
/// (its pause panel's way home, the back key, a result's buttons), it waits in the scene it came to while
/// nothing is touched, which must keep still with time running and no channel paused, and the built-in
/// player takes it back into a game (a mini-game drawn anew, or the stage again). Half the visits, drawn,
/// are patient: the monkey keeps off the back key, the pause corner and the back button there and plays
/// on towards the game's end and its result.
enum class MonkeyStart { NewSave, Map, Restaurant, Outside, Played, LittleGame, Challenge };

const char* MonkeyStartName(MonkeyStart start);

/// The days the stored save has played, in both restaurants together: a day finished in the inn counts as
/// one finished in the diner.
int DaysPlayed();

struct MonkeyFinding;

struct MonkeyOptions {
  uint64_t seed = 1;
  int64_t touches = 1000;         // fingers put down, over all episodes
  int64_t episodeTouches = 2000;  // a fresh game, in a fresh data folder, every so many touches
  std::string contentDir;
  std::string dataDir;  // episodes use numbered folders below it
  /// The first episode's start; later ones are drawn from the seed. Unset: drawn too.
  int firstStart = -1;
  int stuckSeconds = 90;  // of game time with nothing to touch
  /// After each episode the built-in player takes over for up to this many frames (0: it does not).
  int takeOverFrames = 0;
  /// An episode that starts where the player got to lets it play a new save up to this many frames.
  int playedFrames = 60 * 60 * 40;
  bool stopAtFinding = true;
  /// Plain pictures (the driver's --draft): no shadows or smoothing, the same game faster.
  bool draft = false;
  /// Each episode's driver lines go to `<scriptPrefix><episode>.txt` when set.
  std::string scriptPrefix;
  /// A picture of the screen at each finding goes to `<shotPrefix><episode>-<finding>.png` when set.
  std::string shotPrefix;
  /// Called with each finding as it is made (a long run shows it at once).
  std::function<void(const MonkeyFinding&)> onFinding;
  /// Called every `progressEvery` touches with the touches made so far.
  std::function<void(int64_t)> progress;
  int64_t progressEvery = 10000;
};

struct MonkeyFinding {
  std::string kind;  // "fault", "missing", "stuck", "takeover" (the player could not finish the day), "start"
  std::string text;
  int episode = 0;
  int64_t touch = 0;  // the touches made when it was seen
  int64_t frame = 0;
  std::string scene;
};

struct MonkeyReport {
  int64_t touches = 0;
  int64_t frames = 0;
  int episodes = 0;
  std::map<std::string, int64_t> touchesByScene;
  std::map<std::string, int64_t> actions;  // how many of each kind of action
  std::vector<MonkeyFinding> findings;
  std::map<std::string, int64_t> errors;        // the log's error lines, by text
  std::map<std::string, int64_t> knownMissing;  // content asked for that is not built yet
  double seconds = 0;                           // wall time
  std::vector<std::string> saves;               // each episode's stored progress at its end, as JSON
  /// What the player reached when it took over: scenes entered, days finished.
  int64_t takeOverDays = 0;
  /// The mini-games' and the challenge's starts: each game entered, as "<game> <mode>" (or "challenge"),
  /// and how often the monkey left a game and was brought back.
  std::map<std::string, int64_t> gamesEntered;
  int64_t gamesLeft = 0;
  std::string ToJson() const;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace Pantrovia::Robust
