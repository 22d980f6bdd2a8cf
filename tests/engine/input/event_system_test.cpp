/*
 * Drives queued touches through the event system and compares the exact order of events that
 * objects receive. A touch runs one frame, the fake raycaster turns its position into hits, and
 * the event system picks handlers among the hit object and its parents. Loggers write what arrives
 * into one shared list, which the tests compare whole, so an extra event fails as surely as a
 * missing one. Later tests use PointerListener callbacks in place of, or beside, the loggers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer_listener.h"
#include "engine/scene/component_registry.h"
#include "input_fixture.h"

using namespace clay;

namespace {

// One list for all loggers, so the order of events across different objects can be checked too.
std::vector<std::string> gLog;

/// Logs each event it takes as "<object>.<event>"; `kinds` picks which interfaces it answers to.
struct Logger : Component,
                IPointerDownHandler,
                IPointerUpHandler,
                IPointerClickHandler,
                IPointerEnterHandler,
                IPointerExitHandler,
                IBeginDragHandler,
                IDragHandler,
                IEndDragHandler,
                IPointerHandlerFilter {
  // Left empty, the logger answers to nothing and events pass on to its parents.
  std::vector<PointerEventKind> kinds;
  void Log(const char* what) { gLog.push_back(Name() + "." + what); }
  void OnPointerDown(PointerEventData&) override { Log("Down"); }
  void OnPointerUp(PointerEventData&) override { Log("Up"); }
  void OnPointerClick(PointerEventData&) override { Log("Click"); }
  void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
  void OnPointerExit(PointerEventData&) override { Log("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Log("Drag"); }
  void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
  // Logger implements all the handler interfaces, so without this filter it would take every event
  // and nothing could bubble past it.
  bool TakesPointerEvent(PointerEventKind k) const override {
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
  }
};
// The member list is empty, so reflection does not see kinds; tests set it directly.
BOOST_DESCRIBE_STRUCT(Logger, (Component), ())

using K = PointerEventKind;
const std::vector<K> kAll = {K::Down, K::Up, K::Click, K::Enter, K::Exit, K::BeginDrag, K::Drag, K::EndDrag};
// Has no drag kinds, so a drag begun on such an object can go to a parent instead.
const std::vector<K> kButton = {K::Down, K::Up, K::Click};

class PointerEventsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    RegisterComponent<Logger>(TypeRegistry::Module("tests"), "Tests.Logger");
    // The log is global and outlives a test, so what one leaves behind would fail the next.
    gLog.clear();
  }
  /// An object with a logger, hit in the square [x, x+100] x [0, 100].
  Object* Target(const char* name, float x, std::vector<K> kinds, Object* parent = nullptr,
                 float distance = 1) {
    Object* o = Object::Create(name, parent);
    o->AddComponent<Logger>()->kinds = std::move(kinds);
    // Area edges are inclusive: with targets at 0 and 100, x = 100 would hit both, so the tests
    // press at 50 and 150.
    raycaster.areas.push_back({o, {x, 0}, {x + 100, 100}, distance});
    return o;
  }
};

TEST_F(PointerEventsTest, EventsComeInOrderForTapsAndDrags) {
  struct Case {
    const char* name;
    std::vector<std::pair<TouchPhase, float>> touches;  // phase and x, at y = 50
    std::vector<std::string> log;
  };
  // A move of 5 stays under the drag threshold and one of 20 passes it. The first move past it
  // gives BeginDrag and Drag in the same frame, a stationary frame gives no Drag, and a drag ends
  // without a Click. While dragging onto B, Enter and Exit follow the finger but the drag events
  // stay with A.
  const Case cases[] = {
      {"tap",
       {{TouchPhase::Began, 50}, {TouchPhase::Ended, 50}},
       {"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}},
      {"a wobble under the drag threshold still clicks",
       {{TouchPhase::Began, 50}, {TouchPhase::Moved, 55}, {TouchPhase::Ended, 55}},
       {"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}},
      {"drag",
       {{TouchPhase::Began, 20},
        {TouchPhase::Moved, 40},
        {TouchPhase::Stationary, 40},
        {TouchPhase::Moved, 60},
        {TouchPhase::Ended, 60}},
       {"A.Enter", "A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up", "A.EndDrag", "A.Exit"}},
      {"drag onto another object",
       {{TouchPhase::Began, 50}, {TouchPhase::Moved, 150}, {TouchPhase::Ended, 150}},
       {"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.BeginDrag", "A.Drag", "A.Up", "A.EndDrag", "B.Exit"}},
      {"canceled touch does not click",
       {{TouchPhase::Began, 50}, {TouchPhase::Canceled, 50}},
       {"A.Enter", "A.Down", "A.Up", "A.Exit"}},
  };
  for (auto& c : cases) {
    // Each case gets a fresh fixture, so no finger, hover or log entry carries over from the one
    // before.
    SetUp();
    Target("A", 0, kAll);
    Target("B", 100, {K::Enter, K::Exit});
    for (auto [phase, x] : c.touches) Step(0, phase, x, 50);
    EXPECT_EQ(gLog, c.log) << c.name;
    TearDown();
  }
}

// The Up goes to the object that was pressed, wherever the finger is; a Click also needs the
// release to be over it.
TEST_F(PointerEventsTest, ReleasingAwayFromThePressedObjectDoesNotClick) {
  Target("A", 0, kButton);
  Down(0, 50, 50);
  Move(0, 300, 50);
  Up(0, 300, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"A.Down", "A.Up"}));
}

TEST_F(PointerEventsTest, DragTakenByAParentReleasesTheChildsPress) {
  // A button inside a scroll view: the view takes the drag, the button gets its up at once and no click.
  Object* view = Target("View", 0, {K::BeginDrag, K::Drag, K::EndDrag});
  // The smaller distance, 0.5 against 1, makes the button the topmost hit; the view gets the drag
  // only by bubbling, as the button takes no drag kinds.
  Object* button = Target("Button", 0, kButton, view, 0.5f);
  (void)button;
  Down(0, 10, 50);
  Move(0, 40, 50);
  Move(0, 60, 50);
  Up(0, 60, 50);
  // The final release logs only View.EndDrag, because the button already had its Up when the drag
  // began.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Button.Down", "View.BeginDrag", "Button.Up", "View.Drag",
                                            "View.Drag", "View.EndDrag"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheFirstParentWithAHandler) {
  Object* panel = Target("Panel", 0, kAll);
  Object* middle = Object::Create("Middle", panel);
  middle->AddComponent<Logger>()->kinds = {K::Enter, K::Exit};
  Object* icon = Object::Create("Icon", middle);
  // The icon is the nearest hit but has no logger yet, so all its events must be handled further
  // up.
  raycaster.areas.push_back({icon, {0, 0}, {100, 100}, 0.1f});
  Down(0, 50, 50);
  Up(0, 50, 50);
  // Enter and exit reach the hit object and each parent it entered; the rest bubble to the panel.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Middle.Enter", "Panel.Enter", "Panel.Down", "Panel.Up",
                                            "Panel.Click", "Middle.Exit", "Panel.Exit"}));

  gLog.clear();
  // Now the Down is handled by the panel and the Click by the icon: the two need not share a
  // handler, only a press and release over the same hit.
  icon->AddComponent<Logger>()->kinds = {K::Click};
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Middle.Enter", "Panel.Enter", "Panel.Down", "Panel.Up",
                                            "Icon.Click", "Middle.Exit", "Panel.Exit"}))
      << "each kind of event goes to its own first handler";

  gLog.clear();
  icon->GetComponent<Logger>()->SetEnabled(false);
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "Panel.Click"), 1) << "a disabled handler does not block";
}

TEST_F(PointerEventsTest, NearestHitBlocksAndUiBlocksTheWorld) {
  struct Case {
    const char* name;
    FakeRaycaster::Area front, back;  // front should take the click
  };
  Object* a = Object::Create("A");
  a->AddComponent<Logger>()->kinds = kButton;
  Object* b = Object::Create("B");
  b->AddComponent<Logger>()->kinds = kButton;
  // Camera depth outranks priority, and priority outranks distance. In the last case A is farther
  // away (9 against 1) and lower in priority (0 against 5), yet wins on depth 1 against 0.
  const Case cases[] = {
      {"nearer", {a, {0, 0}, {100, 100}, 1}, {b, {0, 0}, {100, 100}, 2}},
      {"UI over a nearer world object", {a, {0, 0}, {100, 100}, 50, 1}, {b, {0, 0}, {100, 100}, 1, 0}},
      {"a later camera over an earlier one",
       {a, {0, 0}, {100, 100}, 9, 0, 1},
       {b, {0, 0}, {100, 100}, 1, 5, 0}},
  };
  // Both list orders are tried, so the result cannot come from the order in which the raycaster
  // reports its hits.
  for (auto& c : cases)
    for (bool frontFirst : {true, false}) {
      gLog.clear();
      raycaster.areas = frontFirst ? std::vector{c.front, c.back} : std::vector{c.back, c.front};
      Down(0, 50, 50);
      Up(0, 50, 50);
      EXPECT_EQ(gLog, (std::vector<std::string>{"A.Down", "A.Up", "A.Click"})) << c.name;
      // Clicks stop at the front object, but RaycastAll still returns the covered one, sorted
      // after it.
      auto hits = EventSystem::RaycastAll({50, 50});
      ASSERT_EQ(hits.size(), 2u);
      EXPECT_EQ(hits[0].object.Get(), a) << "topmost first: " << c.name;
    }
}

TEST_F(PointerEventsTest, FingersHaveTheirOwnPresses) {
  Target("A", 0, kButton);
  Target("B", 100, kButton);
  // Queued directly because Down runs a frame of its own; this way both fingers land in the same
  // frame.
  Input::QueueTouch(0, TouchPhase::Began, 50, 50);
  Input::QueueTouch(1, TouchPhase::Began, 150, 50);
  Frames(1);
  // The argument is a finger id: finger 1 is on B, while finger 2 never touched.
  EXPECT_TRUE(EventSystem::IsPointerOverObject(1));
  EXPECT_FALSE(EventSystem::IsPointerOverObject(2));
  Up(1, 150, 50);
  Up(0, 50, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"A.Down", "B.Down", "B.Up", "B.Click", "A.Up", "A.Click"}));
}

TEST_F(PointerEventsTest, DisablingEventsReleasesFingersWithoutAClick) {
  Target("A", 0, kAll);
  Down(0, 50, 50);
  Move(0, 80, 50);
  // Turning events off in mid-drag yields Up, EndDrag and Exit but no Click. The finger put down
  // while they are off logs nothing, even though it lifts after they are on again.
  EventSystem::SetEnabled(false);
  Up(0, 80, 50);
  Down(0, 50, 50);
  EventSystem::SetEnabled(true);
  Up(0, 50, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"A.Enter", "A.Down", "A.BeginDrag", "A.Drag", "A.Up", "A.EndDrag",
                                            "A.Exit"}));
}

TEST_F(PointerEventsTest, ListenerListsAllowDuplicatesRemovalAndChangesDuringDispatch) {
  Object* lid = Object::Create("Lid");
  raycaster.areas.push_back({lid, {0, 0}, {100, 100}});
  auto& clicks = lid->AddComponent<PointerListener>()->onClick;
  std::vector<std::string> calls;
  // Captured by reference, because Add returns each id only after its lambda has been built; the
  // values are read at click time.
  ListenerId second = 0, self = 0;
  auto counter = [&](PointerEventData&) { calls.push_back("counter"); };
  // On the second click this id is already gone, and removing it again changes nothing.
  clicks.Add([&](PointerEventData&) {
    calls.push_back("first");
    clicks.Remove(second);  // removed before its turn: not called this time
  });
  second = clicks.Add([&](PointerEventData&) { calls.push_back("second"); });
  // The vector is captured by value, so reading 7 from it after the removal shows that the
  // captures outlive the list entry.
  self = clicks.Add([&, big = std::vector<int>(1000, 7)](PointerEventData&) {
    // Removing itself frees its own captures' owner entry; the call must still finish safely.
    clicks.Remove(self);
    calls.push_back("self " + std::to_string(big.back()));
  });
  ListenerId c1 = clicks.Add(counter);
  clicks.Add(counter);
  // A listener added during dispatch waits for the next click. The second click therefore logs
  // "late" once, although it adds yet another.
  clicks.Add([&](PointerEventData&) { clicks.Add([&](PointerEventData&) { calls.push_back("late"); }); });
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self 7", "counter", "counter"}));

  calls.clear();
  clicks.Remove(c1);
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "counter", "late"}))
      << "one copy of a duplicate is removed";
}

TEST_F(PointerEventsTest, ListenerWithoutListenersDoesNotBlockItsParent) {
  Object* tray = Target("Tray", 0, kButton);
  Object* cup = Object::Create("Cup", tray);
  raycaster.areas.push_back({cup, {0, 0}, {100, 100}, 0.1f});
  // With empty lists the listener does not count as a handler, so the tray gets the whole click.
  auto* listener = cup->AddComponent<PointerListener>();
  int cupDrags = 0;
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Tray.Down", "Tray.Up", "Tray.Click"}));

  gLog.clear();
  // Only onDrag has a listener, so the cup takes the drag while Down and Up still go to the tray.
  // The press position stays at 50 although the finger is at 90.
  listener->onDrag.Add([&](PointerEventData& e) {
    ++cupDrags;
    EXPECT_EQ(e.pointerDrag.Get(), cup);
    EXPECT_EQ(e.pressPosition, glm::vec2(50, 50));
  });
  Down(0, 50, 50);
  Move(0, 90, 50);
  Up(0, 90, 50);
  // Also proves that the checks inside the callback ran at all.
  EXPECT_EQ(cupDrags, 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Tray.Down", "Tray.Up"}))
      << "the cup's drag cancels the tray's click";
}

TEST_F(PointerEventsTest, QuickClicksOnOneObjectCountUp) {
  Object* a = Target("A", 0, kButton);
  Target("B", 100, kButton);
  std::vector<int> counts;
  a->AddComponent<PointerListener>()->onClick.Add(
      [&](PointerEventData& e) { counts.push_back(e.clickCount); });
  // Frames to wait before each click, on top of the one frame that Down and Up each run. Gaps of 3
  // continue the count to 3, and 30 starts it again at 1.
  for (int wait : {0, 3, 3, 30}) {
    Frames(wait);
    Down(0, 50, 50);
    Up(0, 50, 50);
  }
  Down(0, 150, 50);
  Up(0, 150, 50);
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1})) << "a pause or a click elsewhere starts again";
}

// The exception is counted as one fault and does not escape from the frame; the logger on the same
// object still gets its Click.
TEST_F(PointerEventsTest, HandlerThatThrowsStopsOnlyItself) {
  Object* a = Target("A", 0, kButton);
  auto* listener = a->AddComponent<PointerListener>();
  listener->onClick.Add([](PointerEventData&) { throw std::runtime_error("broken click"); });
  Down(0, 50, 50);
  Up(0, 50, 50);
  EXPECT_EQ(gLog, (std::vector<std::string>{"A.Down", "A.Up", "A.Click"}));
  EXPECT_EQ(Faults::Count(), 1);
}

}  // namespace
