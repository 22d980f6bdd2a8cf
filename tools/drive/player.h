#pragma once
// The built-in player: it plays the game by touches alone. It may look at the scene to decide, but it
// calls no game function and sets no field, and it draws nothing from the game's random source, so its
// recorded touches replay its run. Each kind of scene has its own way of playing, chosen by the active
// scene's name; a scene without one gets the curious child, who taps what can be tapped, in turn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Pantrovia::Drive {

class Driver;

/// A place a touch could reach, in screen pixels from the top left.
struct PlayerTarget {
  std::string path;
  int x = 0, y = 0, width = 0, height = 0;
  int CenterX() const { return x + width / 2; }
  int CenterY() const { return y + height / 2; }
};

class PlayerContext {
 public:
  explicit PlayerContext(Driver& driver) : _driver(driver) {}
  std::vector<PlayerTarget> Targets() const;
  /// Queues a touch for the next frame, recorded as the driver's own touches are.
  void Down(int id, int x, int y);
  void Move(int id, int x, int y);
  void Up(int id, int x, int y);
  int64_t Frame() const;

 private:
  Driver& _driver;
};

class PlayerStrategy {
 public:
  virtual ~PlayerStrategy() = default;
  /// Called once before each frame the player plays.
  virtual void Think(PlayerContext& context) = 0;
};

using StrategyFactory = std::function<std::unique_ptr<PlayerStrategy>()>;

class Player {
 public:
  /// Scenes whose name contains `sceneNamePart` are played by the strategy `make` gives.
  static void Register(std::string sceneNamePart, StrategyFactory make);
  /// Plays up to `frames` frames, or until the active scene changes; returns the frames played.
  static int Play(Driver& driver, int frames);
  /// Forgets the strategy of the scene being played (the next Play starts it afresh).
  static void Reset();
};

}  // namespace Pantrovia::Drive
