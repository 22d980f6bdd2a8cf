// The keyframe player: the sampled easing, values between keys, frame counts, looping, events,
// variables, and the named set on one object.
#include "ui/animation/simple_animation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

namespace {

using namespace Tovaro::Orn;

SimpleAnimationFrame Key(std::string value, int frame) { return {std::move(value), frame}; }

// Holds one object that the players of a test are added to, so a second call of Player builds a
// set on it.
class SimpleAnimationTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterSimpleAnimationTypes(clay::TypeRegistry::Module("app-main"));
    object = clay::Object::Create("Holder");
  }
  /// A player of one position track. At 60 frames a second and a hair over full speed, each engine
  /// frame of 1/60 s steps exactly one animation frame.
  SimpleAnimation* Player(std::string name, std::vector<SimpleAnimationFrame> keys, float length = 1,
                          std::vector<SimpleAnimationDataPair> vars = {},
                          std::vector<SimpleAnimationDataPair> custom = {}) {
    // The object is inactive while the fields are filled, so the component becomes active with its
    // name, keys and variables in place.
    object->SetActive(false);
    auto* anim = object->AddComponent<SimpleAnimation>();
    anim->_data.name = std::move(name);
    anim->_data.length = length;
    anim->_data.frameRate = 60;
    anim->_data.varList = std::move(vars);
    anim->customVars = std::move(custom);
    anim->_data.frames = {{SimpleAnimationProps::Position, std::move(keys)}};
    // At exactly 1, a step could fall a rounding error short of the next frame; 0.1% extra is too
    // little to skip one in these short runs.
    anim->speedOverride = 1.001f;
    object->SetActive(true);
    return anim;
  }
  float X() const { return object->GetTransform().LocalPosition().x; }
  clay::Object* object = nullptr;
};

TEST(SimpleAnimationCurves, TwoSamplesAFrameOfAnEaseInOut) {
  auto samples = SimpleAnimationCurveGen::GeneratePartial(Key("", 0), Key("", 10));
  ASSERT_EQ(samples.size(), 20u);
  // Ten frames give 20 samples. The start (0, 0) is not among them, so index 9 is the tenth
  // sample, at 10/20 = 0.5.
  EXPECT_NEAR(samples[9].x, 0.5, 1e-5);
  EXPECT_NEAR(samples[9].y, 0.5, 1e-5);
  EXPECT_EQ(samples.back(), glm::vec2(1));
  auto two = SimpleAnimationCurveGen::GeneratePartial(Key("", 3), Key("", 4));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[0].x, 0.5, 1e-5);
  EXPECT_TRUE(SimpleAnimationCurveGen::GeneratePartial(Key("", 4), Key("", 4)).empty());
}

TEST_F(SimpleAnimationTest, EasesBetweenKeysThroughTheSampledCurve) {
  SimpleAnimation* anim = Player("slide", {Key("10|0|0", 0), Key("20|0|0", 10)});
  anim->Play();
  EXPECT_EQ(X(), 10) << "the first frame is applied at once";
  // Two frames of ten is x = 0.2, where a straight line would give 12; the curve has covered about
  // 6% of the way.
  Frames(2);
  EXPECT_NEAR(X(), 10.61, 0.01) << "easing in";
  Frames(3);
  EXPECT_NEAR(X(), 15, 1e-4);
  // Fifteen frames in, this is past the key at 10 but well inside the track's 60, so it tests the
  // held value and not the end of play.
  Frames(10);
  EXPECT_EQ(X(), 20) << "after the last key, its value";
}

TEST_F(SimpleAnimationTest, PlaysItsFramesOnceOrInALoop) {
  std::vector<SimpleAnimationFrame> keys;
  for (int f = 0; f < 6; ++f) keys.push_back(Key(std::to_string(f) + "|0|0", f));
  SimpleAnimation* anim = Player("count", keys, 0.1f);
  ASSERT_EQ(anim->Data().FramesTotal(), 6);
  int completed = 0;
  anim->Complete.Add([&](SimpleAnimation*) { ++completed; });
  std::vector<float> seen;
  // The callback writes -1 into the same list, which records when it ran relative to the shown
  // values. It runs within the fifth Frames(1), before X() is read, so -1 stands ahead of the
  // first 5.
  anim->Play([&] { seen.push_back(-1); });
  seen.push_back(X());
  for (int i = 0; i < 7; ++i) Frames(1), seen.push_back(X());
  // It completes right after showing its last frame.
  EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 3, 4, -1, 5, 5, 5}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(anim->IsPlaying());

  anim->loop = true;
  seen.clear();
  anim->Play();
  // The wrap goes from 5 straight to 1, so a later round takes five engine frames. No -1 turns up:
  // the callback given to the earlier Play is not called again.
  for (int i = 0; i < 8; ++i) Frames(1), seen.push_back(X());
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 5, 1, 2, 3})) << "frame 0 only at the start";

  SimpleAnimationData half;
  half.length = 0.5f;
  half.frameRate = 25;
  // 0.5 * 25 = 12.5, cut down to 12.
  EXPECT_EQ(half.FramesTotal(), 12);
}

TEST_F(SimpleAnimationTest, VariablesFeedTheKeysAndNameTheFrameEvents) {
  object->SetActive(false);
  auto* anim = object->AddComponent<SimpleAnimation>();
  anim->_data.name = "hop";
  anim->_data.frameRate = 60;
  // A name with a leading @ is a frame event, and its value is the frame it belongs to.
  anim->_data.varList = {{"@hit", 5.9f}, {"@", 2}, {"@hit", 1}};
  object->SetActive(true);
  EXPECT_EQ(anim->GetEventFrameIndex("hit"), 5) << "the first of two, its frame truncated";
  EXPECT_EQ(anim->GetEventFrameIndex(""), -1);

  // x is 2 from the custom list and y is 3 from the data, so the key works out as 2*10 = 20 and
  // 3+1 = 4.
  anim = Player("move", {Key("x*10|y+1|0", 0)}, 1, {{"x", 1}, {"y", 3}, {"@land", 0}}, {{"x", 2}});
  std::vector<std::string> events;
  anim->FrameEvent.Add([&](SimpleAnimation*, const std::string& name, int) { events.push_back(name); });
  EXPECT_EQ(anim->GetVariable("x", true)->value, 2) << "a custom value overrides the data's own";
  anim->Play();
  // No frame has run yet: an event on frame 0 fires inside Play itself.
  EXPECT_EQ(events, std::vector<std::string>{"land"});
  EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(20, 4, 0));

  const auto& position = SimpleAnimationPropertyMapping::Of(SimpleAnimationProps::Position);
  // A position needs three parts; a key with two throws.
  EXPECT_THROW(position.GetValue("1|2", {}), std::out_of_range);
  EXPECT_EQ(position.GetValue("", {}).v, glm::vec3(0));
  const auto& alpha = SimpleAnimationPropertyMapping::Of(SimpleAnimationProps::Alpha);
  EXPECT_EQ(alpha.ExtractRawValues(""), std::vector<std::string>{"0"});
  EXPECT_EQ(alpha.GetValue("", {}).v.x, 0) << "an empty key is logged and counts as 0";
  EXPECT_THROW(position.ApplyTo(*object, SimpleAnimationValue::Float(1)), std::invalid_argument);
}

TEST_F(SimpleAnimationTest, PlayingOneOfASetCompletesTheOther) {
  SimpleAnimation* open = Player("open", {Key("0|0|0", 0), Key("5|0|0", 30)});
  SimpleAnimation* close = Player("close", {Key("5|0|0", 0), Key("0|0|0", 30)});
  bool openDone = false;
  open->Play([&] { openDone = true; });
  Frames(3);
  // Three frames have passed and the last key is at 30, so openDone is set because starting close
  // completes open, not because open ran out.
  EXPECT_EQ(SimpleAnimation::Play(*object, "close", false, {}), close);
  EXPECT_TRUE(openDone);
  EXPECT_FALSE(open->IsPlaying());
  EXPECT_TRUE(close->IsPlaying());
  EXPECT_EQ(SimpleAnimation::Get(*object, "open"), open);
  // Paused, it resumes at the same frame.
  Frames(4);
  close->Pause();
  int at = close->CurrentFrameIndex();
  Frames(5);
  close->Play();
  EXPECT_EQ(close->CurrentFrameIndex(), at);
  // The track is 60 frames long, so the normalized time is the frame index over 60.
  EXPECT_NEAR(close->NormalizedTime(), float(at) / 60, 1e-6);
}

}  // namespace
