#pragma once
// The built-in player: it plays the game by touches alone. It may look at the scene to decide (what is on
// screen, the state a child would see), but it calls no game function and sets no field, and it draws
// nothing from the game's random source, so its recorded touches replay its run. Each kind of scene has
// its own way of playing, chosen by the active scene's name; a scene without one gets the curious child,
// who taps what can be tapped, in turn.
//
// A strategy makes one move each time it is asked (a tap, a stroke, a whole step of a dish), stepping the
// game itself while its finger is down; `Player::Play` asks again until its frames are played.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pantrovia::Drive {

class Driver;
class Hands;

/// A place a touch could reach, in screen pixels from the top left.
struct PlayerTarget {
  std::string path;
  int x = 0, y = 0, width = 0, height = 0;
  int CenterX() const { return x + width / 2; }
  int CenterY() const { return y + height / 2; }
  std::pair<int, int> Center() const { return {CenterX(), CenterY()}; }
};

class PlayerContext {
 public:
  explicit PlayerContext(Driver& driver);
  ~PlayerContext();

  std::vector<PlayerTarget> Targets() const;
  /// The first touch target whose path holds `part`.
  std::optional<PlayerTarget> TargetWith(std::string_view part) const;
  /// The first touch target whose path ends with `suffix`.
  std::optional<PlayerTarget> TargetEnding(std::string_view suffix) const;

  /// Queues a touch for the next frame, recorded as the driver's own touches are.
  void Down(int id, int x, int y);
  void Move(int id, int x, int y);
  void Up(int id, int x, int y);
  /// Plays `frames` frames.
  void Step(int frames);
  /// A short press at `at`, then `rest` frames.
  void Tap(std::pair<int, int> at, int rest = 20);
  int64_t Frame() const;
  bool Quit() const;

  /// The kitchen's hands, speaking driver commands in-process (their touches are the driver's own).
  Hands& KitchenHands() { return *_hands; }

 private:
  Driver& _driver;
  std::unique_ptr<Hands> _hands;
};

class PlayerStrategy {
 public:
  virtual ~PlayerStrategy() = default;
  /// Makes one move (or waits a few frames); called again until the player's frames are played.
  virtual void Think(PlayerContext& context) = 0;
};

using StrategyFactory = std::function<std::unique_ptr<PlayerStrategy>()>;

/// What the player aims at, set by the driver's `goal`: the restaurant (the Western one unless named),
/// a mini-game in a mode, or the cook challenge, which it goes to from the map by touches and plays to
/// its result.
struct PlayerGoal {
  enum class Kind { Restaurant, LittleGame, Challenge };
  Kind kind = Kind::Restaurant;
  /// "日式" for the Japanese restaurant; empty for the Western one.
  std::string restaurant;
  /// The mini-game's member name (拔萝卜大赛) and its mode: "challenge", "arcade" or "two".
  std::string member, mode;
};

class Player {
 public:
  static void SetGoal(PlayerGoal goal);
  static const PlayerGoal& Goal();
  /// Scenes whose name contains `sceneNamePart` are played by the strategy `make` gives.
  static void Register(std::string sceneNamePart, StrategyFactory make);
  /// Plays at least `frames` frames (a move under way is finished), or until the active scene changes;
  /// returns the frames played.
  static int Play(Driver& driver, int frames);
  /// Forgets what it knows of the game played so far: the strategy of the scene being played (the next
  /// Play starts it afresh) and the dishes it has picked. A driver's start calls it, as a new game begins.
  static void Reset();
};

}  // namespace Pantrovia::Drive
