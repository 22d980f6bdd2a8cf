/*
 * These tests build sequences out of tweens, gaps and callbacks, run them for a set number of
 * frames, and compare the frame in which things happen and the values left behind. Placement is
 * checked first, then easing and looping of the whole, then the tweens a sequence turns down.
 * Times are chosen to fall between frames, so an event at time t shows up in frame t times 60,
 * rounded up.
 */
#include "engine/flow/sequence.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

using Log = std::vector<std::string>;

TEST_F(FlowTest, SequencePlacesTweensIntervalsAndCallbacksOnOneTimeline) {
  auto* p = MakeProbe();
  auto& t = p->GetTransform();
  std::vector<std::pair<std::string, int64_t>> seen;
  // The inner lambda copies the label, as it runs long after mark has returned, and refers to
  // seen, which outlives the frames run here.
  auto mark = [&](std::string what) { return [&seen, what] { seen.emplace_back(what, Frame()); }; };
  // A frame is 1/60 s; the times fall between frames.
  Sequence s = Sequence::Create(p);
  // Before the prepended gap, a takes 0 to 0.105, b follows to 0.205, and c joins at b's start and
  // lasts to 0.305. The appended gap therefore starts at 0.305 and ends at 0.405. Prepending 0.11
  // moves everything, inserted items too, to a total of 0.515.
  s.Append(Tween::MoveX(t, 1, 0.105f).OnStart(mark("a start")).OnComplete(mark("a end")))
      .Append(Tween::MoveX(t, 2, 0.1f).OnStart(mark("b start")).OnComplete(mark("b end")))
      .Join(Tween::ScaleAxis(t, 1, 3, 0.2f).OnComplete(mark("c end")))
      .Insert(0.05f, ValueTo(p, 5, 0.05f).OnStart(mark("d start")))
      .AppendInterval(0.1f)
      .AppendCallback(mark("callback at end"))
      .InsertCallback(0.15f, mark("callback at 0.15"))
      .PrependInterval(0.11f)
      .OnComplete(mark("sequence end"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.515f);
  // The end at 0.515 s is 30.9 frames, so frame 31 is the first to reach it.
  Frames(31);
  // a 0.11 to 0.215, d 0.16 to 0.21, b 0.215 to 0.315, c 0.215 to 0.415, callbacks at 0.26 and 0.515.
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"a start", 7},  {"d start", 10},          {"a end", 13},
      {"b start", 13}, {"callback at 0.15", 16}, {"b end", 19},
      {"c end", 25},   {"callback at end", 31},  {"sequence end", 31},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(t.Position().x, 2) << "the second move read its start where the first ended";
  EXPECT_EQ(t.LocalScale().y, 3);
  EXPECT_EQ(p->value, 5);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(FlowTest, SequenceEasesAndLoopsAsAWhole) {
  auto* p = MakeProbe();
  int callbacks = 0;
  std::vector<float> atLoopEnds;
  Sequence s = Sequence::Create(p);
  s.Append(ValueTo(p, 10, 0.205f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; })
      .SetEase(Ease::InQuad)
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete([&] { atLoopEnds.push_back(p->value); });
  Frames(6);  // 0.1 s: the sequence's in-quad, not the tween's linear ease
  EXPECT_NEAR(p->value, 10 * (0.1f / 0.205f) * (0.1f / 0.205f), 1e-3f);
  // Frame 13 is 0.2167 s, about 0.012 s into the second loop, where in-quad has barely left the
  // start.
  Frames(7);
  EXPECT_LT(p->value, 1) << "a restart loop puts its tweens back to their starts";
  // Frame 37 is 0.6167 s, just past the three loops of 0.205 s.
  Frames(24);
  EXPECT_EQ(callbacks, 3) << "callbacks fire in every loop";
  EXPECT_EQ(atLoopEnds, (std::vector<float>{10, 10, 10}));
  EXPECT_FALSE(s.IsActive());

  auto* q = MakeProbe();
  Sequence yoyo = Sequence::Create(q);
  yoyo.Append(ValueTo(q, 4, 0.1f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  // Nine frames are 0.15 s: 0.1 s out to 4, then half of the way back.
  Frames(9);
  EXPECT_NEAR(q->value, 2, 1e-3f) << "half way back";
  Frames(4);
  EXPECT_EQ(q->value, 0);
}

TEST_F(FlowTest, SequenceRefusesTweensItCannotDrive) {
  auto* p = MakeProbe();
  Tween started = ValueTo(p, 1, 1);
  Frames(1);
  Sequence a = Sequence::Create(p);
  Sequence b = Sequence::Create(p);
  Tween shared = ValueTo(p, 2, 0.1f);
  a.Append(started).Append(shared);
  // Only the last tween is taken, with an error for its endless loops. The other two appends are
  // refused and add no length, so the duration is 0.1.
  b.Append(shared).Append(b).Append(ValueTo(p, 3, 0.1f).SetLoops(-1));
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("started already"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("in a sequence already"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("cannot hold itself"), std::string::npos) << errors[2];
  EXPECT_NE(errors[3].find("endless"), std::string::npos) << errors[3];
  EXPECT_FLOAT_EQ(b.Duration(), 0.1f) << "the endless tween plays once";
  EXPECT_TRUE(started.IsPlaying()) << "a refused tween carries on by itself";
}

}  // namespace
