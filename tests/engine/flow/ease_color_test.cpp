#include <gtest/gtest.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "engine/base/color.h"
#include "engine/flow/ease.h"

using namespace clay;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  int count = 0;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([&](auto e) {
    ++count;
    EXPECT_EQ(Evaluate(e.value, 0), 0) << e.name;
    EXPECT_EQ(Evaluate(e.value, 1), 1) << e.name;
    EXPECT_EQ(EaseFromName(e.name), e.value) << e.name;
  });
  EXPECT_EQ(count, 31);
  EXPECT_EQ(EaseFromName("OutWobble"), std::nullopt);
}

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  struct Case {
    Ease ease;
    float t, value;
  };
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

TEST(Color, ReadsHexAndRefusesOtherText) {
  EXPECT_EQ(Color::Hex("f0483e"), Color(240 / 255.f, 72 / 255.f, 62 / 255.f, 1));
  EXPECT_EQ(Color::Hex("#FFFAF280"), Color(1, 250 / 255.f, 242 / 255.f, 128 / 255.f));
  EXPECT_EQ(Color::Hex("2fb9b0").ToHex(), "2fb9b0");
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
