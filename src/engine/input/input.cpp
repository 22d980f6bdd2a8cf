/*
 * Collects touches and key presses queued by the host and turns them, once per frame, into a list
 * that stays fixed until the next frame. BeginFrame retires lifted fingers, applies the touch
 * queue, rebuilds the visible touches, and then derives the mouse and key states, in that order
 * because each step reads the one before or last frame's result. Changes that can't share a frame
 * go back into the queue. Install runs this and the pointer events as one system, and all of it
 * works on the State behind S().
 */
#include "engine/input/input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/clock.h"
#include "engine/input/event_system.h"
#include "engine/scene/engine.h"

namespace clay {
namespace {

struct QueuedTouch {
  int fingerId;
  TouchPhase phase;
  glm::vec2 position;
};

struct Finger {
  Touch touch;
  float lastChange = 0;  // unscaled time
  bool counted = true;   // false: ignored while multi-touch is off
};

struct Tap {
  float time = -1e9f;
  glm::vec2 position{0};
  int count = 0;
};

struct State {
  std::deque<QueuedTouch> queue;
  std::vector<Finger> fingers;  // in order of going down
  std::vector<Touch> touches;   // this frame's counted touches
  bool multiTouch = true;
  Tap lastTap;
  int primary = -1;  // finger id behind the mouse, or -1
  bool mouseDown = false, mouseUp = false, mouseHeld = false;
  glm::vec2 mousePosition{0};
  std::deque<std::string> keyQueue;
  std::vector<std::string> keysDown, keysUp;
  bool installed = false;
};

State& S() {
  static State s;
  return s;
}

std::string KeyName(std::string_view key) {
  std::string out(key);
  // The cast matters: tolower is undefined for negative values, which a plain char can hold.
  // Queued keys and queries both pass through here, so their case can't differ.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Ends(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Points into the vector, so the result is no longer valid once Begin adds a finger. Finds ignored
// fingers and those lifted this frame as well.
Finger* FindFinger(int id) {
  for (auto& f : S().fingers)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

void Begin(const QueuedTouch& q, float now) {
  auto& s = S();
  Finger f;
  f.touch.fingerId = q.fingerId;
  f.touch.position = q.position;
  f.touch.phase = TouchPhase::Began;
  f.lastChange = now;
  bool anyCounted =
      std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& o) { return o.counted; });
  // Decided once, at the down. With multi-touch off, a second finger stays ignored until it lifts,
  // even if the first lifts earlier or multi-touch is turned on meanwhile.
  f.counted = s.multiTouch || !anyCounted;
  auto& tap = s.lastTap;
  // Measured from the last lift, by whichever finger, to this down. A lift at 2.0 s at (100, 100)
  // and a down at 2.3 s at (130, 120) are 0.3 s and about 36 pixels apart, so the count goes up.
  bool again = now - tap.time <= Input::kMultiTapSeconds &&
               glm::distance(tap.position, q.position) <= Input::kMultiTapPixels;
  f.touch.tapCount = again ? tap.count + 1 : 1;
  s.fingers.push_back(f);
}

void Change(Finger& f, const QueuedTouch& q, float now, bool merging) {
  // A merged move is measured from where the frame started. From x = 10, moves to 14 and then 20
  // give 14 - 4 = 10 as the start and a delta of 10, not 6.
  glm::vec2 before = merging ? f.touch.position - f.touch.deltaPosition : f.touch.position;
  f.touch.position = q.position;
  f.touch.deltaPosition = q.position - before;
  // Skipped when merging, because lastChange is already this frame's time and the result would be
  // 0.
  if (!merging) f.touch.deltaTime = now - f.lastChange;
  f.lastChange = now;
  if (Ends(q.phase)) {
    f.touch.phase = q.phase;
    // A canceled touch isn't a tap, so it leaves the last one as it was.
    if (q.phase == TouchPhase::Ended) S().lastTap = {now, q.position, f.touch.tapCount};
  } else {
    // The distance decides, not the queued phase: moves that merge back to the starting point read
    // as stationary.
    f.touch.phase = f.touch.deltaPosition != glm::vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
  }
}

// Gives each finger at most one phase per frame and keeps its changes in order. A down, a move and
// an up queued together show as Began, Moved and Ended over three frames.
void ApplyTouchQueue(float now) {
  auto& s = S();
  std::vector<int> changed;  // fingers that already changed this frame
  std::vector<int> blocked;  // fingers whose later changes wait for the next frame, to keep their order
  std::deque<QueuedTouch> later;
  auto has = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
  for (auto& q : s.queue) {
    Finger* f = FindFinger(q.fingerId);
    bool isMove = q.phase == TouchPhase::Moved || q.phase == TouchPhase::Stationary;
    if (has(blocked, q.fingerId)) {
      later.push_back(q);
      continue;
    }
    if (has(changed, q.fingerId)) {
      // Moves after a move merge into one; anything else waits, and so does all that follows it.
      bool mergeable = isMove && f && !Ends(f->touch.phase) && f->touch.phase != TouchPhase::Began;
      if (mergeable) {
        Change(*f, q, now, true);
      } else {
        blocked.push_back(q.fingerId);
        later.push_back(q);
      }
      continue;
    }
    if (q.phase == TouchPhase::Began && !f) {
      Begin(q, now);
    } else if (f) {
      // A second down for a finger that is down already reads as a move.
      QueuedTouch move = q;
      if (q.phase == TouchPhase::Began) move.phase = TouchPhase::Moved;
      Change(*f, move, now, false);
    } else {
      continue;  // a move or an up for a finger that never went down (a mouse moving unpressed)
    }
    // Stray changes skip this line, so an unpressed move doesn't hold back a down queued after it
    // in the same frame.
    changed.push_back(q.fingerId);
  }
  s.queue = std::move(later);
}

void UpdateMouse() {
  auto& s = S();
  // Both flags last a single frame, while mouseHeld stays set from the down until the lift.
  s.mouseDown = s.mouseUp = false;
  // Only a counted finger in its first frame can become the primary one.
  if (s.primary < 0)
    for (auto& f : s.fingers)
      if (f.counted && f.touch.phase == TouchPhase::Began) {
        s.primary = f.touch.fingerId;
        break;
      }
  if (s.primary < 0) return;
  Finger* f = FindFinger(s.primary);
  if (!f) {
    s.primary = -1;
    return;
  }
  s.mousePosition = f->touch.position;
  s.mouseDown = f->touch.phase == TouchPhase::Began;
  s.mouseUp = Ends(f->touch.phase);
  s.mouseHeld = !s.mouseUp;
  // Cleared in the lift frame itself, after the position was read, so MousePosition keeps the
  // place of the lift.
  if (s.mouseUp) s.primary = -1;
}

void ApplyKeyQueue() {
  auto& s = S();
  // Must come before the new presses are read: last frame's downs are this frame's ups. A key
  // queued once is down in one frame, up in the next, and gone in the third.
  s.keysUp = std::move(s.keysDown);
  s.keysDown.clear();
  std::deque<std::string> later;
  for (auto& k : s.keyQueue) {
    // A key pressed twice in one frame gets its second press in the next.
    if (std::find(s.keysDown.begin(), s.keysDown.end(), k) != s.keysDown.end())
      later.push_back(k);
    else
      s.keysDown.push_back(k);
  }
  s.keyQueue = std::move(later);
}

}  // namespace

int Input::TouchCount() { return int(S().touches.size()); }

// The reference, like the span from Touches, is good only until the next BeginFrame or Reset
// rebuilds the list.
const Touch& Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= int(t.size()))
    throw std::out_of_range(fmt::format(
        "touch {} asked for, but {} touches are down; check Input::TouchCount first", index, t.size()));
  return t[size_t(index)];
}

std::span<const Touch> Input::Touches() { return S().touches; }

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
glm::vec2 Input::MousePosition() { return S().mousePosition; }

bool Input::GetKeyDown(std::string_view key) {
  auto& d = S().keysDown;
  return std::find(d.begin(), d.end(), KeyName(key)) != d.end();
}
bool Input::GetKeyUp(std::string_view key) {
  auto& u = S().keysUp;
  return std::find(u.begin(), u.end(), KeyName(key)) != u.end();
}
// A queued key is a press with no length, so held and just pressed are the same here.
bool Input::GetKey(std::string_view key) { return GetKeyDown(key); }

void Input::QueueTouch(int fingerId, TouchPhase phase, float x, float y) {
  S().queue.push_back({fingerId, phase, {x, y}});
}

void Input::QueueKey(std::string_view key) { S().keyQueue.push_back(KeyName(key)); }

bool Input::TakeQueuedKey(std::string_view key) {
  auto& q = S().keyQueue;
  auto it = std::find(q.begin(), q.end(), KeyName(key));
  if (it == q.end()) return false;
  q.erase(it);
  return true;
}

void Input::BeginFrame() {
  auto& s = S();
  float now = Clock::UnscaledTime();
  // Fingers that lifted last frame leave the list; the others stand still until they change.
  std::erase_if(s.fingers, [](const Finger& f) { return Ends(f.touch.phase); });
  // Only phase and movement are cleared; deltaTime keeps the value of the finger's last change.
  for (auto& f : s.fingers) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = glm::vec2(0);
  }
  ApplyTouchQueue(now);
  s.touches.clear();
  for (auto& f : s.fingers)
    if (f.counted) s.touches.push_back(f.touch);
  // Runs after the touch queue, since it looks for the Began and Ended phases set there.
  UpdateMouse();
  ApplyKeyQueue();
}

void Input::Install() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  // Both calls share one system, so pointer events work on the list just built for this frame.
  Engine::AddSystem(FramePhase::Input, [] {
    Input::BeginFrame();
    EventSystem::Process();
  });
}

void Input::Reset() {
  auto& s = S();
  // Kept, because nothing here takes the system out of the frame loop. Without it the next Install
  // would add a second one, and BeginFrame would run twice a frame, turning Began into Stationary
  // before others could read it.
  bool installed = s.installed;
  s = State();
  s.installed = installed;
}

}  // namespace clay
