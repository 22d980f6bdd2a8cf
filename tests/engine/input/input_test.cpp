/*
 * Checks how queued touches and keys turn into the state that game code reads frame by frame,
 * including the mouse derived from touches, and how Screen holds its size. Nothing queued is
 * visible until a frame runs, so each test queues changes, steps frames and then reads. Finger ids
 * are the caller's, while GetTouch takes an index into the current list.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "input_fixture.h"

using namespace clay;

namespace {

using InputTouchTest = InputTest;

TEST_F(InputTouchTest, FingerPassesThroughEachPhaseOncePerFrame) {
  struct Step {
    TouchPhase queued;
    glm::vec2 at;
    TouchPhase seen;
    glm::vec2 delta;
  };
  // The phase seen comes from the movement, not just from what was queued: the second Moved
  // repeats (15, 20) and is seen as Stationary. An Ended touch still reports its last movement,
  // here (0, 10).
  const Step steps[] = {
      {TouchPhase::Began, {10, 20}, TouchPhase::Began, {0, 0}},
      {TouchPhase::Moved, {15, 20}, TouchPhase::Moved, {5, 0}},
      {TouchPhase::Moved, {15, 20}, TouchPhase::Stationary, {0, 0}},
      {TouchPhase::Ended, {15, 30}, TouchPhase::Ended, {0, 10}},
  };
  for (auto& s : steps) {
    Input::QueueTouch(3, s.queued, s.at.x, s.at.y);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch& t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, s.seen) << "queued " << int(s.queued);
    EXPECT_EQ(t.position, s.at);
    EXPECT_EQ(t.deltaPosition, s.delta);
  }
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0) << "a lifted finger leaves the list the frame after";
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTouchTest, ChangesQueuedTogetherKeepTheirOrderAndMovesMerge) {
  // The driver may queue a down, two moves and an up before one step: nothing may be lost.
  Input::QueueTouch(0, TouchPhase::Began, 0, 0);
  Input::QueueTouch(0, TouchPhase::Moved, 4, 0);
  Input::QueueTouch(0, TouchPhase::Moved, 9, 0);
  Input::QueueTouch(0, TouchPhase::Ended, 9, 0);
  Input::QueueTouch(1, TouchPhase::Began, 50, 50);
  std::vector<std::pair<int, TouchPhase>> seen;
  // A finger shows one phase per frame, so its three phases take three frames. The moves to 4 and
  // 9 merge into one delta of 9, and finger 1 waits as Stationary meanwhile.
  for (int f = 0; f < 3; ++f) {
    Frames(1);
    for (auto& t : Input::Touches()) seen.emplace_back(t.fingerId, t.phase);
    if (f == 1) {
      EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(9, 0)) << "merged moves add up";
    }
  }
  std::vector<std::pair<int, TouchPhase>> expected = {{0, TouchPhase::Began}, {1, TouchPhase::Began},
                                                      {0, TouchPhase::Moved}, {1, TouchPhase::Stationary},
                                                      {0, TouchPhase::Ended}, {1, TouchPhase::Stationary}};
  EXPECT_EQ(seen, expected);
}

TEST_F(InputTouchTest, SingleTouchModeCountsOnlyTheFirstFinger) {
  Input::SetMultiTouchEnabled(false);
  Down(0, 1, 1);
  Down(1, 2, 2);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Up(0, 1, 1);
  // This frame drops the lifted finger 0 from the list, so the count below depends on finger 1
  // alone.
  Frames(1);
  Move(1, 3, 3);
  EXPECT_EQ(Input::TouchCount(), 0) << "a finger ignored at its down stays ignored until it lifts";
  Up(1, 3, 3);
  // A fresh down counts, since finger 0 is gone. Finger 1 is then still held when multi-touch
  // returns, so finger 2 makes two.
  Down(1, 4, 4);
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::SetMultiTouchEnabled(true);
  Down(2, 5, 5);
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTouchTest, MouseFollowsThePrimaryTouch) {
  Down(0, 100, 200);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "a phone has one button";
  EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 200));
  Down(1, 5, 5);
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger is not the mouse";
  Move(0, 110, 200);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(110, 200));
  Up(0, 110, 200);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(110, 200)) << "the mouse stays where it was lifted";
}

TEST_F(InputTouchTest, QuickTapsAtOnePlaceCountUp) {
  struct Tap {
    glm::vec2 at;
    int waitFrames;
    int count;
  };
  // Taps about 5 pixels apart with short waits count on to 3. The fourth is soon enough but 300
  // pixels away, and the fifth is in place but 60 frames late, so both start again at 1.
  const Tap taps[] = {
      {{100, 100}, 0, 1}, {{105, 100}, 2, 2}, {{100, 103}, 2, 3}, {{400, 100}, 2, 1}, {{400, 100}, 60, 1}};
  for (auto& t : taps) {
    Frames(t.waitFrames);
    Down(0, t.at.x, t.at.y);
    EXPECT_EQ(Input::GetTouch(0).tapCount, t.count) << "at " << t.at.x << " after " << t.waitFrames;
    Up(0, t.at.x, t.at.y);
  }
}

TEST_F(InputTouchTest, KeyPressIsDownForOneFrameThenUp) {
  Input::QueueKey("Escape");
  EXPECT_FALSE(Input::GetKeyDown("Escape")) << "queued keys wait for the next frame";
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  // Key names match whatever their case.
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_FALSE(Input::GetKeyDown("M"));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("Escape"));
  // No release was queued: the key goes up by itself one frame after its press.
  EXPECT_TRUE(Input::GetKeyUp("Escape"));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp("Escape"));
}

TEST_F(InputTouchTest, ScreenSizeIsTheHostsAndNeverEmpty) {
  Screen::SetSize(1366, 768);
  EXPECT_EQ(Screen::Width(), 1366);
  EXPECT_EQ(Screen::Height(), 768);
  // Zero and negative sizes are raised to 1, so dividing by the width or height stays defined.
  Screen::SetSize(0, -5);
  EXPECT_EQ(Screen::Width(), 1);
  EXPECT_EQ(Screen::Height(), 1);
  // The size is held by Screen, not by the fixture object, so an ordinary one is put back for
  // later tests.
  Screen::SetSize(1280, 720);
}

}  // namespace
