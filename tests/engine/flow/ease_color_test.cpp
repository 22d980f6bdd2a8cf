/*
 * Samples the easing curves at their ends, at known points and in fine steps, and checks that
 * colours convert to and from hex text. Boost.Describe lists the Ease enumerators, so the first
 * test visits each curve without a table of its own. The elastic checks look at the extremes over
 * many samples instead of exact values.
 */
#include <gtest/gtest.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/flow/ease.h"

using namespace clay;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  int count = 0;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([&](auto e) {
    ++count;
    // Compared without a tolerance: an error of one rounding step at either end is a failure.
    EXPECT_EQ(Evaluate(e.value, 0), 0) << e.name;
    EXPECT_EQ(Evaluate(e.value, 1), 1) << e.name;
    EXPECT_EQ(EaseFromName(e.name), e.value) << e.name;
  });
  // The loop picks up a new enumerator by itself, but this count has to be raised with it.
  EXPECT_EQ(count, 31);
  EXPECT_EQ(EaseFromName("OutWobble"), std::nullopt);
}

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  struct Case {
    Ease ease;
    float t, value;
  };
  // For example, InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InOutCubic at 0.75 is 1 - 4 * 0.25^3
  // = 0.9375. In and Out pairs mirror each other, so the two Bounce values at 0.5 add up to 1, as
  // do the two Back values.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutSine, 1.f / 3, 0.5f},     {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << boost::describe::enum_to_string(c.ease, "?");
  // Back and elastic curves pass beyond the ends on the way.
  float highest = 0, lowest = 0;
  for (float t = 0; t <= 1; t += 0.01f) {
    highest = std::max(highest, Evaluate(Ease::OutElastic, t));
    lowest = std::min(lowest, Evaluate(Ease::InElastic, t));
  }
  EXPECT_GT(highest, 1.1f);
  EXPECT_LT(lowest, -0.1f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3), Evaluate(Ease::OutBack, 0.5f)) << "a larger overshoot";
}

TEST(Ease, AnElasticOpeningSpringsPastItsEndButNeverBehindItsStart) {
  // A panel grows from nothing with an Out elastic: a value below 0 draws it mirrored for a few frames.
  struct Case {
    std::optional<float> amplitude;
    float period;
  };
  const Case cases[] = {{std::nullopt, 0},       {0.03f, 0},    {1.f, 0.3f}, {kBackOvershoot, 0},
                        {kBackOvershoot, 0.15f}, {2.5f, 0.45f}, {6.f, 0.1f}, {3.f, 0.8f}};
  for (const Case& c : cases) {
    // With In(t) = 1 - Out(1 - t), an Out curve dipping below 0 matches an In curve rising above
    // 1, so both are sampled.
    EaseCurve out{Ease::OutElastic, c.amplitude, c.period}, in{Ease::InElastic, c.amplitude, c.period};
    float lowest = 1, highest = 0, highestIn = 0;
    for (int i = 0; i <= 2000; ++i) {
      float t = i / 2000.f;
      lowest = std::min(lowest, out.Evaluate(t));
      highest = std::max(highest, out.Evaluate(t));
      highestIn = std::max(highestIn, in.Evaluate(t));
    }
    std::string name = "amplitude " + (c.amplitude ? std::to_string(*c.amplitude) : std::string("usual")) +
                       ", period " + std::to_string(c.period);
    EXPECT_GE(lowest, 0) << name;
    EXPECT_LE(highestIn, 1) << name;
    EXPECT_GT(highest, 1.2f) << name << ": still a spring";
    // Rules out a curve that avoids negative values merely by resting at 0: it must have passed
    // 0.05 after 2% of the time.
    EXPECT_GT(out.Evaluate(0.02f), 0.05f) << name << ": it leaves the start at once";
  }
  // A larger amplitude swings further past the end.
  auto peak = [](float amplitude) {
    float p = 0;
    for (int i = 0; i <= 1000; ++i) p = std::max(p, Evaluate(Ease::OutElastic, i / 1000.f, amplitude));
    return p;
  };
  EXPECT_GT(peak(2), peak(1) + 0.2f);
}

TEST(Color, ReadsHexAndRefusesOtherText) {
  EXPECT_EQ(Color::Hex("f0483e"), Color(240 / 255.f, 72 / 255.f, 62 / 255.f, 1));
  EXPECT_EQ(Color::Hex("#FFFAF280"), Color(1, 250 / 255.f, 242 / 255.f, 128 / 255.f));
  EXPECT_EQ(Color::Hex("2fb9b0").ToHex(), "2fb9b0");
  // Alpha 0.5 is 127.5 of 255 and has to come out as 128, hex 80; the opaque colour above is
  // written with six digits only.
  EXPECT_EQ(Color(1, 0, 0, 0.5f).ToHex(), "ff000080");
  for (const char* bad : {"", "f0483", "f0483e1", "g0483e", "#"}) {
    try {
      Color::Hex(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("hex digits"), std::string::npos) << e.what();
    }
  }
  glm::vec4 v = Color::Hex("ffc83a");
  EXPECT_EQ(Color(v), Color::Hex("ffc83a"));
}

}  // namespace
