/*
 * These tests create tweens on probe values, transforms, colours and local variables, step whole
 * frames of 1/60 s, and compare the results with worked values. Durations are mostly whole numbers
 * of frames, so 0.1 s is over after six. Many final checks use exact equality, which holds a
 * finished tween to landing on its end value and not merely near it. Several tweens often share
 * one target, which makes the order of creation, and so of writing, part of what is checked.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/flow/tween.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

using Log = std::vector<std::string>;

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool SameRotation(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

TEST_F(FlowTest, MoveEasesOutQuadByDefaultAndEndsExactlyOnItsEnd) {
  auto& t = MakeProbe()->GetTransform();
  t.SetPosition({1, 1, 1});
  Tween::Move(t, {0.1f, 0.3f, 0.7f}, 0.5f);
  Frames(15);  // half the time: out-quad has gone three quarters of the way
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and x travels 0.9 downwards from 1, giving
  // 0.325.
  EXPECT_NEAR(t.Position().x, 1 - 0.75f * 0.9f, 1e-4f);
  Frames(15);
  EXPECT_EQ(t.Position(), glm::vec3(0.1f, 0.3f, 0.7f));
  EXPECT_EQ(Tweens::Count(), 0u) << "a completed tween is killed";
}

TEST_F(FlowTest, TweensDueInOneFrameFinishInCreationOrderOnExactlyTheirEndValues) {
  // Durations that all run out in the sixth frame, made in an order that differs from their lengths.
  const float durations[] = {0.1f, 0.085f, 0.095f, 0.09f, 0.1f};
  // The lengths are 6, 5.1, 5.7, 5.4 and 6 frames, all over in frame 6. Finishing by length would
  // give the order 1, 3, 2, 0, 4. Ends such as 0.3 have no exact float, so the equality check
  // below would catch rounding left by interpolation.
  const float ends[] = {0.3f, 1.7f, -2.9f, 1e-3f, 7.1f};
  std::vector<FlowProbe*> probes;
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    probes.push_back(MakeProbe());
    probes[i]->value = 0.1f;
    ValueTo(probes[i], ends[i], durations[i]).OnComplete([&order, i] { order.push_back(i); });
  }
  Frames(5);
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(probes[i]->value, ends[i]) << i;
}

TEST_F(FlowTest, DelayedTweenReadsItsStartWhenTheDelayEndsAndFromTweenJumpsAtOnce) {
  auto* delayed = MakeProbe();
  ValueTo(delayed, 10, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear);
  Frames(6);
  EXPECT_EQ(delayed->value, 0) << "nothing moves during the delay";
  // The delay is 12 frames, so frame 13 is 1/30 of the way: 6 + 4/30 = 6.13. A start read at
  // creation would give 0.33 instead.
  delayed->value = 6;  // changed before the delay ends
  Frames(7);           // 0.0167 s into the tween
  EXPECT_GT(delayed->value, 6);
  EXPECT_LT(delayed->value, 6.2f);

  auto* from = MakeProbe();
  from->value = 3;
  // From swaps the ends: the value jumps to 10 and travels back to the 3 it had. The delay fills
  // 60 frames and the move 30 more, so it still shows 10 at frame 40 and is done by frame 100.
  ValueTo(from, 10, 0.5f).SetDelay(1).From();
  EXPECT_EQ(from->value, 10) << "a from-tween jumps to its start value when made, delay or not";
  Frames(40);
  EXPECT_EQ(from->value, 10);
  Frames(60);
  EXPECT_EQ(from->value, 3);

  auto* relative = MakeProbe();
  relative->value = 2;
  ValueTo(relative, 5, 0.1f).SetRelative();
  auto* relativeFrom = MakeProbe();
  relativeFrom->value = 2;
  // The offset is added to the current value before the jump, 2 + 5 = 7, and the tween then
  // returns to 2. Without From the same offset is the way up from 2 to 7.
  ValueTo(relativeFrom, 5, 0.1f).SetRelative().From();
  EXPECT_EQ(relativeFrom->value, 7);
  Frames(6);
  EXPECT_EQ(relative->value, 7);
  EXPECT_EQ(relativeFrom->value, 2);
}

struct AwakeTweener : FlowProbe {
  void Awake() override {
    // The callbacks and Start use log unchecked, so it must be set before the first frame runs.
    ValueTo(this, 4, 0).OnStart([this] { log->push_back("tween start"); }).OnComplete([this] {
      log->push_back("tween complete");
    });
  }
  void Start() override { log->push_back("Start"); }
};

TEST_F(FlowTest, ZeroLengthTweenCompletesOnALaterTweenStepAfterPendingStarts) {
  Object* o = Object::Create("o");
  // Keeping the object inactive holds Awake back until SetActive(true), so the check after that
  // call sees whether a zero-length tween completed inside it.
  o->SetActive(false);
  auto* c = o->AddComponent<AwakeTweener>();
  c->log = &log;
  o->SetActive(true);
  EXPECT_TRUE(log.empty()) << "nothing completes inside the call that makes the tween";
  EXPECT_EQ(c->value, 0);
  Frames(1);
  EXPECT_EQ(log, (Log{"Start", "tween start", "tween complete"}));
  EXPECT_EQ(c->value, 4);

  // Made during the tween step, it waits for the next one.
  auto* p = MakeProbe();
  // The first tween ends within one frame, and its callback makes the second while tweens are
  // being stepped. If new tweens joined the same step, the value would already be 9 after one
  // frame.
  ValueTo(p, 1, 0.01f).OnComplete([&] { ValueTo(p, 9, 0); });
  Frames(1);
  EXPECT_EQ(p->value, 1);
  Frames(1);
  EXPECT_EQ(p->value, 9);
}

TEST_F(FlowTest, TwoPlainTweensOnOneValueBothRunAndBothComplete) {
  auto* p = MakeProbe();
  int completed = 0;
  // The second tween does not replace the first. In frame 6 the first completes on 5, but the
  // second writes after it, so the probe shows the second one's value.
  ValueTo(p, 5, 0.1f).OnComplete([&] { ++completed; });
  ValueTo(p, 9, 0.2f).OnComplete([&] { ++completed; });
  Frames(6);
  EXPECT_EQ(completed, 1);
  EXPECT_LT(p->value, 9) << "the later tween writes last each frame";
  Frames(6);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(p->value, 9);
}

TEST_F(FlowTest, BlendableTweensOnOneTransformSum) {
  auto& t = MakeProbe()->GetTransform();
  t.SetPosition({1, 0, 0});
  // Every blendable tween adds only its own share, so lengths, eases and delays may differ and the
  // totals still hold: x is 1 + 1 + 1 = 3, the turn 45 + 45 = 90 degrees, and the y scale 1 + 1 +
  // 0.5 = 2.5. The longest lasts 18 frames, fewer than the 20 run.
  Tween::BlendableMove(t, {1, 0, 0}, 0.2f);
  Tween::BlendableMove(t, {0, 2, 0}, 0.3f).SetEase(Ease::InOutBack);
  Tween::BlendableMove(t, {1, 0, 0}, 0.1f).SetDelay(0.05f);
  Tween::BlendableRotate(t, {0, 45, 0}, 0.2f);
  Tween::BlendableRotate(t, {0, 45, 0}, 0.3f);
  Tween::BlendableScale(t, {1, 1, 1}, 0.2f);
  Tween::BlendableScale(t, {0, 0.5f, 0}, 0.1f);
  Frames(20);
  glm::vec3 p = t.Position();
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_TRUE(SameRotation(t.Rotation(), EulerToQuat({0, 90, 0})));
  EXPECT_NEAR(t.LocalScale().y, 2.5f, 1e-5f);
}

TEST_F(FlowTest, RotationsTurnTheShortWayBeyond360OrAboutLocalAxes) {
  struct Case {
    const char* name;
    RotateMode mode;
    glm::vec3 start, end;
    glm::vec3 atQuarter;  // the rotation a quarter of the way, linear ease
    glm::vec3 atEnd;
  };
  // The short way to 270 is 90 degrees backwards, so a quarter is -22.5, or 337.5. Beyond 360, a
  // quarter of 720 is 180 and the end looks like 0. In the local case the end is an amount to add:
  // 10 of 40 degrees at a quarter, with the turn about y kept.
  const Case cases[] = {
      {"shortest", RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, {0, 337.5f, 0}, {0, 270, 0}},
      {"beyond 360", RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, {0, 180, 0}, {0, 0, 0}},
      // Turning about the object's own x axis after it was turned about y.
      {"local add", RotateMode::LocalAxisAdd, {0, 90, 0}, {40, 0, 0}, {10, 90, 0}, {40, 90, 0}},
  };
  for (const Case& c : cases) {
    auto& t = MakeProbe()->GetTransform();
    t.SetEulerAngles(c.start);
    Tween::Rotate(t, c.end, 0.4f, c.mode).SetEase(Ease::Linear);
    Frames(6);
    EXPECT_TRUE(SameRotation(t.Rotation(), EulerToQuat(c.atQuarter))) << c.name;
    Frames(18);
    EXPECT_TRUE(SameRotation(t.Rotation(), EulerToQuat(c.atEnd))) << c.name;
  }
}

TEST_F(FlowTest, LoopsRestartYoyoAddOnOrRepeatWithoutEnd) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float end;  // the value once complete; start 1, end 3
    int steps;  // step completions seen
  };
  // With start 1 and end 3, an even number of yoyo legs ends on the start and an odd number on the
  // end. Incremental carries the change of 2 on from loop to loop: 3, 5, 7.
  const Case cases[] = {
      {"restart", 3, LoopType::Restart, 3, 3},
      {"yoyo", 2, LoopType::Yoyo, 1, 2},
      {"yoyo odd", 3, LoopType::Yoyo, 3, 3},
      {"incremental", 3, LoopType::Incremental, 7, 3},
  };
  for (const Case& c : cases) {
    auto* p = MakeProbe();
    p->value = 1;
    int steps = 0;
    bool complete = false;
    ValueTo(p, 3, 0.1f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      complete = true;
    });
    Frames(6 * c.loops);
    EXPECT_TRUE(complete) << c.name;
    EXPECT_EQ(p->value, c.end) << c.name;
    EXPECT_EQ(steps, c.steps) << c.name;
  }
  auto* endless = MakeProbe();
  int steps = 0;
  // A leg of 0.05 s is three frames, so 120 frames hold 40 steps. Endless tweens never complete by
  // themselves, but an explicit Complete still ends and kills one.
  Tween forever = ValueTo(endless, 1, 0.05f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Frames(120);
  EXPECT_TRUE(forever.IsPlaying());
  EXPECT_EQ(steps, 40);
  forever.Complete();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(FlowTest, HandleControlsPauseRewindGotoRestartAndKeepsAfterCompletion) {
  auto* p = MakeProbe();
  Log calls;
  // Without auto-kill the handle stays active after completion, which the later Restart depends
  // on. Kill then has to be called by hand.
  Tween t = ValueTo(p, 10, 0.5f)
                .SetEase(Ease::Linear)
                .SetAutoKill(false)
                .OnStart([&] { calls.push_back("start"); })
                .OnComplete([&] { calls.push_back("complete"); })
                .OnKill([&] { calls.push_back("kill"); });
  Frames(15);
  EXPECT_NEAR(p->value, 5, 1e-3f);
  t.Pause();
  Frames(10);
  EXPECT_NEAR(p->value, 5, 1e-3f);
  t.Play();
  // Goto takes seconds, not a fraction: 0.4 of 0.5 s is 8 out of 10.
  t.Goto(0.4f);
  EXPECT_NEAR(p->value, 8, 1e-4f);
  EXPECT_FALSE(t.IsPlaying()) << "Goto pauses unless asked to play";
  t.Goto(0.4f, true);
  t.Rewind();
  EXPECT_EQ(p->value, 0);
  EXPECT_FALSE(t.IsPlaying());
  t.Complete();
  EXPECT_EQ(p->value, 10);
  EXPECT_TRUE(t.IsActive()) << "kept after completion";
  t.Restart();
  Frames(6);
  EXPECT_NEAR(p->value, 2, 1e-3f);
  Frames(30);
  EXPECT_TRUE(t.IsComplete());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  // Two completions come from Complete and from the run after Restart. The start callback fires
  // once, as neither Rewind nor Restart repeats it.
  EXPECT_EQ(calls, (Log{"start", "complete", "complete", "kill"}));
}

TEST_F(FlowTest, TweensByTargetOrIdCanBeKilledCompletedOrPaused) {
  auto* a = MakeProbe("a");
  auto* b = MakeProbe("b");
  int completed = 0;
  ValueTo(a, 1, 1).SetId("pot");
  ValueTo(b, 1, 1).SetId("pot").OnComplete([&] { ++completed; });
  Tween other = ValueTo(b, 1, 1).SetId(7);
  Tween::Move(a->GetTransform(), {1, 1, 1}, 1);
  EXPECT_TRUE(Tweens::IsTweening(&a->GetTransform()));
  // The value tween on the same object targets the probe, not its transform, so only the move is
  // counted.
  EXPECT_EQ(Tweens::Kill(&a->GetTransform()), 1);
  EXPECT_FALSE(Tweens::IsTweening(&a->GetTransform()));
  EXPECT_EQ(Tweens::PauseById("7"), 0) << "a number is an id of its own, not its text";
  EXPECT_EQ(Tweens::PauseById(7), 1);
  Frames(5);
  EXPECT_EQ(other.Elapsed(), 0);
  // Both tweens with this id are completed, though only one has a callback, so completed is 1.
  // That leaves the paused one as the last tween on b.
  EXPECT_EQ(Tweens::CompleteById("pot"), 2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(a->value, 1);
  EXPECT_EQ(Tweens::Kill(b), 1) << "To targets its owner";
  EXPECT_EQ(Tweens::KillAll(), 0);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(FlowTest, TweensUseScaledTimeUnlessMarkedAndGoOnWhileTheirTargetIsInactive) {
  auto* scaled = MakeProbe();
  auto* real = MakeProbe();
  int calls = 0, realCalls = 0;
  ValueTo(scaled, 1, 0.1f);
  ValueTo(real, 1, 0.1f).SetUpdate(true);
  DelayedCall(scaled, 0.1f, [&] { ++calls; });
  DelayedCall(
      real, 0.1f, [&] { ++realCalls; }, true);
  // Time stands still for scaled tweens and delayed calls, while those marked as real time run out
  // in six frames. Once the scale is 1 again, the scaled ones still have their full 0.1 s to go.
  Clock::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(scaled->value, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(real->value, 1);
  EXPECT_EQ(realCalls, 1);
  Clock::SetTimeScale(1);
  scaled->GetObject().SetActive(false);
  Frames(10);
  EXPECT_EQ(scaled->value, 1) << "an inactive target is still tweened";
  EXPECT_EQ(calls, 1);
}

TEST_F(FlowTest, ShakesEndExactlyWhereTheyBegan) {
  for (int kind = 0; kind < 3; ++kind) {
    auto& t = MakeProbe()->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({1, 2, 1});
    glm::vec3 pos = t.LocalPosition(), scale = t.LocalScale();
    glm::quat rot = t.LocalRotation();
    glm::vec3 strength(0.5f);
    if (kind == 0) Tween::ShakePosition(t, 0.5f, strength);
    if (kind == 1) Tween::ShakeRotation(t, 0.5f, glm::vec3(30));
    if (kind == 2) Tween::ShakeScale(t, 0.5f, strength);
    float moved = 0;
    // The shake lasts 30 frames. The first 29 look for the largest departure in position, scale or
    // rotation, and the last must restore the saved values exactly, so small leftovers do not
    // pass.
    for (int i = 0; i < 29; ++i) {
      Frames(1);
      moved = std::max({moved, glm::length(t.LocalPosition() - pos), glm::length(t.LocalScale() - scale),
                        1 - std::abs(glm::dot(t.LocalRotation(), rot))});
    }
    EXPECT_GT(moved, 1e-3f) << "kind " << kind;
    Frames(1);
    EXPECT_EQ(t.LocalPosition(), pos) << "kind " << kind;
    EXPECT_EQ(t.LocalScale(), scale) << "kind " << kind;
    EXPECT_EQ(t.LocalRotation(), rot) << "kind " << kind;
  }
}

TEST_F(FlowTest, PathsPassThroughTheirWaypointsAtAnEvenSpeed) {
  auto& t = MakeProbe()->GetTransform();
  std::vector<glm::vec3> points = {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  // The straight distances between the points add up to about 4.24, so at even speed a frame
  // covers a little over 0.07. A sample can miss a waypoint by about half of that, which the limit
  // of 0.05 allows.
  Tween::Path(t, points, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  std::vector<float> nearest(points.size(), 1e9f);
  std::vector<float> steps;
  glm::vec3 last = t.Position();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    for (size_t k = 0; k < points.size(); ++k)
      nearest[k] = std::min(nearest[k], glm::length(t.Position() - points[k]));
    steps.push_back(glm::length(t.Position() - last));
    last = t.Position();
  }
  for (size_t k = 0; k + 1 < points.size(); ++k) EXPECT_LT(nearest[k], 0.05f) << "waypoint " << k;
  EXPECT_EQ(t.Position(), points.back());
  // The first and last steps are left out of the comparison. Easing is linear, so any remaining
  // spread comes from how the curve is measured.
  auto [lo, hi] = std::minmax_element(steps.begin() + 1, steps.end() - 1);
  EXPECT_LT(*hi / *lo, 1.1f) << "even speed along the curve";

  auto& line = MakeProbe()->GetTransform();
  Tween::Path(line, {{1, 0, 0}, {1, 3, 0}}, 0.5f, PathType::Linear).SetEase(Ease::Linear).SetRelative();
  Frames(15);
  EXPECT_NEAR(line.Position().y, 1, 1e-4f) << "half of the length 4 is 2: one along x and one up";
}

TEST_F(FlowTest, ColourFadeAndAnyValueTween) {
  auto* p = MakeProbe();
  Color colour = Color::Hex("f0483e");
  // This tween and the fade work on one variable at the same time. The fade must write alpha
  // alone, since as the later tween it would otherwise overwrite red, green and blue each frame.
  Tween::ToColor(
      p, [&] { return colour; }, [&](Color c) { colour = c; }, Color::Hex("2fb9b0"), 0.1f);
  Tween::Fade(
      p, [&] { return colour; }, [&](Color c) { colour = c; }, 0.25f, 0.2f);
  glm::vec2 anchored(0);
  Tween::AnchorPos(
      p, [&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, {10, -4}, 0.1f);
  Frames(6);
  // Only the six colour digits are compared, because the fade is just half done and alpha is still
  // moving.
  EXPECT_EQ(colour.ToHex().substr(0, 6), "2fb9b0") << "the fade leaves the colour to the colour tween";
  EXPECT_EQ(anchored, glm::vec2(10, -4));
  Frames(6);
  EXPECT_EQ(colour.a, 0.25f);
}

}  // namespace
