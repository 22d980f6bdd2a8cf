#pragma once
// The polled touch list, the mouse as seen through it, and key presses.
//
// The host (the window or the driver) queues what happened with QueueTouch and QueueKey; the queue is
// applied at the start of the next frame, in FramePhase::Input, so everything in one frame sees the same
// list. Positions are screen pixels from the bottom left. The mouse is finger 0; the mouse-button queries
// follow the primary touch (the oldest finger still down), as a phone reports them.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <span>
#include <string>
#include <string_view>

namespace clay {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
BOOST_DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};  // since the previous frame
  float deltaTime = 0;         // unscaled seconds since the finger last changed
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // quick taps at about the same place count up
};

class Input {
 public:
  /// Quick successive taps within this time and distance count as one multi-tap.
  static constexpr float kMultiTapSeconds = 0.5f;
  static constexpr float kMultiTapPixels = 40;

  static int TouchCount();
  /// The touch at `index` of this frame's list; throws std::out_of_range naming the count.
  static const Touch& GetTouch(int index);
  static std::span<const Touch> Touches();

  /// Off: only the first finger counts; others are ignored until they lift.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// Button 0 is the primary touch; a phone has no other buttons, so they are never down.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  /// Where the primary touch is, or was last.
  static glm::vec2 MousePosition();

  /// Keys by name ("Escape", "M"); names compare without regard to case.
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool GetKey(std::string_view key);

  // Host side.
  /// Queues a finger's change for the next frame. A finger changes once a frame: a second change queued
  /// for it (a down and an up together) waits for the frame after, except that moves merge.
  static void QueueTouch(int fingerId, TouchPhase phase, float x, float y);
  /// Queues a key press: down in the next frame, up in the one after.
  static void QueueKey(std::string_view key);
  /// Takes one queued press of `key` back before the frame sees it, as a system dialog over the game
  /// takes the back key; whether one was queued.
  static bool TakeQueuedKey(std::string_view key);
  /// Applies the queue; the frame loop calls it first in FramePhase::Input.
  static void BeginFrame();
  /// Adds the input system (touches, then pointer events) to the frame loop once.
  static void Install();
  /// Forgets every touch, key and queued change (between tests).
  static void Reset();
};

}  // namespace clay
