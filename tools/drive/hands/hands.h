#pragma once
// A player's hands in the kitchen: the touches that work every step of the Western menu, as a child
// would make them, reading only what the screen shows (the step's state may time a press; nothing here
// sets it). The hands speak driver commands through `Run`: the driver's own player runs them in-process,
// a play test runs them over its driver, and both use this one copy of every hand.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pantrovia::Cook {
class BeatEggControl;
class CookStepControlBase;
class FinishedDishBase;
class OrderItem;
}  // namespace Pantrovia::Cook

namespace Pantrovia::Drive {

/// A point on the driver's screen, in pixels from the top left.
using Point = std::pair<int, int>;

class Hands {
 public:
  virtual ~Hands();
  /// One driver command and its answer.
  virtual nlohmann::json Run(const std::string& line) = 0;
  /// Told what the hands could not do (a missing target, a step that never got ready); the default keeps
  /// it in `Complaints`.
  virtual void Complain(const std::string& what);
  /// Called once while a step is half worked, its food in the middle of the action (a picture's moment).
  virtual void Midway(Cook::CookStepControlBase& step);
  std::vector<std::string> Complaints;
  /// The fingers put down so far (one a tap, a stroke or a hold).
  int Presses = 0;

  void Step(int frames);
  /// Steps a frame at a time until `done` holds or `frames` pass; true when it held.
  bool StepUntil(const std::function<bool()>& done, int frames);
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<Point> Target(const std::string& suffix);
  /// The middle of the first touch target whose path starts with `prefix` and ends with `suffix`; when
  /// none does, the first that ends with `suffix`.
  std::optional<Point> TargetIn(const std::string& prefix, const std::string& suffix);
  /// The middle of the first touch target whose path holds `part`.
  std::optional<Point> TargetWith(const std::string& part);
  /// A picture into $PANTROVIA_SHOTS/NAME.png, when that is set.
  void Shot(const std::string& name);

  void Down(Point at);
  void Move(Point to);
  void Up(Point at);
  void Tap(Point at);
  /// A stroke of `dx`, `dy` pixels through `at`, in four moves, then a rest of `rest` frames.
  void Swipe(Point at, int dx, int dy, int rest = 12);
  /// A stroke of `dx`, `dy` pixels from `from`, in `moves` moves a frame each, then a rest of `rest`.
  void Stroke(Point from, int dx, int dy, int moves = 4, int rest = 4);
  /// Where a world point is on the driver's screen (its y grows downwards), seen by the kitchen's camera.
  Point ScreenOf(glm::vec3 world);
  /// Where the egg's whisk is led `frame` frames into beating: round the bowl's middle at most of the
  /// whisk's reach, a turn a second, worked out in the bowl's own space so it holds at any camera.
  Point WhiskAt(const Cook::BeatEggControl& egg, int frame);
  /// Presses at `at` and, each frame, moves to where `path(frame)` says until it says nothing; then lets go.
  void Hold(Point at, const std::function<std::optional<Point>(int)>& path);
  /// `turns` circles of `radius` pixels about `centre`, 24 moves a turn; `way` +1 runs clockwise on screen.
  void Circle(Point centre, int radius, int turns, int way, const std::function<void(int)>& eachTurn = {});
  /// Drags from `from` to `to` in eight moves.
  void Drag(Point from, Point to);
  /// Calls Midway for `step`, once a work of a step.
  void AtMidway(Cook::CookStepControlBase& step);
  /// A new work begins: its middle is still to come, even for a step standing where the last one stood.
  void BeginWork() { _midwayStep = nullptr; }

 private:
  const void* _midwayStep = nullptr;
};

/// Whether Done would score the step's bar green now (every pointer it scores stands in green).
bool ScoresGreen(const Cook::CookStepControlBase& step);

/// Works `step` by touches until it is ready for Done (or finished). False when it has no hands for it.
bool WorkStep(Hands& hands, Cook::CookStepControlBase& step);

// ---- the kitchen ----

/// Taps the order slip of `dish` on the board, opening its step line; false when no slip shows it.
bool TakeSlip(Hands& hands, const std::string& dish);
/// Taps the card of `stepName` on the open step line (once it is up: a lesson may hold it back a while),
/// puts a cooker on its station from the drawer when the station has none, and waits until its step has set
/// up at its station and the camera has arrived; null when no card or no step comes.
Cook::CookStepControlBase* StartStep(Hands& hands, const std::string& stepName);
/// While the kitchen waits for a cooker (a step's station has none), drags the open drawer tab's grade-A
/// card onto the empty station; false when it could not.
bool PutCooker(Hands& hands);
/// Presses Done on the step's own bar; false when its button is not there.
bool PressDone(Hands& hands, Cook::CookStepControlBase& step);
/// Works a started step to green, presses its Done and waits until its station has closed.
bool FinishStep(Hands& hands, Cook::CookStepControlBase& step);
/// Cooks one step of the open slip's line: starts it from its card (or goes back to it where it runs),
/// works it, presses Done and waits until its station has closed. False when it could not be cooked.
bool CookStep(Hands& hands, const std::string& stepName);
/// Cooks the open slip's step line to its end: each step its card offers (or runs already), worked and
/// ended with Done, then waits until the dish has been shown and is on the pass; `whileShown` sees the
/// finished dish while it is presented. The lesson of two steps at once is followed: when the kitchen
/// points at another card while a step has started, that card's step is cooked first. False when a step
/// could not be cooked or the dish never came.
bool CookOpenSlip(Hands& hands, const std::function<void(Cook::FinishedDishBase&)>& whileShown = {});
/// Takes the slip of `dish` and cooks it (TakeSlip, then CookOpenSlip).
bool CookDish(Hands& hands, const std::string& dish);
/// The finished dish the kitchen presents now, or null.
Cook::FinishedDishBase* ShownDish();
/// The slip on the board that orders `dish`, or null.
Cook::OrderItem* SlipOf(const std::string& dish);

}  // namespace Pantrovia::Drive
