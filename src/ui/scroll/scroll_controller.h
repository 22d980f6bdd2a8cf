#pragma once
// What moves a recycling scroll list: controllers that take turns through the list's arbiter. Each
// controller asks for control before it moves the list; a lower priority number wins against a higher
// one, an equal number takes over from an equal one, and the list ignores moves from anyone not in
// charge. A controller that loses control is not told: it finds out through `IsInCharge`.
#include <boost/describe.hpp>

#include <deque>
#include <typeindex>
#include <vector>

namespace Tovaro::Orn::Lib {

class ScrollPanel;

class IScrollController {
 public:
  virtual ~IScrollController() = default;
  /// The lower, the stronger the claim to control.
  virtual int Priority() const = 0;
  /// Links the controller to its list; the list calls it on every controller on its object or below
  /// when it starts.
  virtual void SetScroll(ScrollPanel* scroll) = 0;
};

/// Two kinds of controller that may hold control together.
struct CompatibleRule {
  std::type_index one = typeid(void), other = typeid(void);
};

class ScrollContrllerManager {
 public:
  /// Rules of controllers allowed to share control; none by default, so one controller at a time.
  std::vector<CompatibleRule> CompatibleRules;

  int CurrentControllerCount() const { return int(_curControllers.size()); }
  bool IsInCharge(const IScrollController* controller) const;
  /// True when `controller` is (now) in charge.
  bool TryTakeControll(IScrollController* controller);
  void EndControll(IScrollController* controller);
  /// Forgets every controller (the list is going away).
  void Clear() { _curControllers.clear(); }

 private:
  bool IsCompatibleWithCurrent(const IScrollController* controller) const;
  std::vector<IScrollController*> _curControllers;
};

/// The mean of the last few drag steps, which measures a flick.
class ScrollValBuffer {
 public:
  explicit ScrollValBuffer(int bufferSize = 3) : _bufferSize(bufferSize) {}
  void Clear() { _buffer.clear(); }
  void SetVal(float val);
  /// The mean of what is held; 0 when empty.
  float GetVal() const;

 private:
  std::deque<float> _buffer;
  int _bufferSize;
};

struct ScrollHelper {
  static float GetScrollValFromVector2(float x, float y) { return x + y; }
  /// How far `val` lies from `min` towards `max`, raised to `pow`.
  static float GetElasticFactor(float val, float min, float max, float pow);
};

}  // namespace Tovaro::Orn::Lib
