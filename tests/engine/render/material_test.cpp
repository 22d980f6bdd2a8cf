/*
 * Checks that a copied material holds its own values, that the blend mode comes from the shader
 * until one is set, and that hex colours are parsed strictly.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

namespace clay::render {
namespace {

TEST(Material, CopyKeepsNameAndValuesButIsItsOwn) {
  Material original(shader::kFoodBlend, "patty");
  original.SetFloat("_Transition", 0.25f);
  original.SetColor("_Color", {1, 0.5f, 0, 1});
  Material copy = original;
  copy.SetFloat("_Transition", 0.75f);
  EXPECT_EQ(copy.Name(), "patty");
  EXPECT_EQ(copy.ShaderName(), shader::kFoodBlend);
  EXPECT_EQ(copy.GetColor("_Color"), glm::vec4(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(original.GetFloat("_Transition"), 0.25f);
  EXPECT_FLOAT_EQ(copy.GetFloat("_Transition"), 0.75f);
  // The second argument is what a key that was never set returns.
  EXPECT_FLOAT_EQ(copy.GetFloat("_Missing", 3), 3);
}

TEST(Material, BlendFollowsTheShaderUntilSet) {
  Material m(shader::kUnlit);
  EXPECT_EQ(m.Blend(), BlendMode::Alpha);
  m.SetShader(shader::kClayLit);
  EXPECT_EQ(m.Blend(), BlendMode::Opaque);
  m.SetBlend(BlendMode::Additive);
  // The set mode wins over the shader's: kClayLit alone was opaque.
  EXPECT_TRUE(m.Transparent());
}

TEST(Material, ColoursParseFromHex) {
  EXPECT_EQ(ColorFromHex("#FF0080"), glm::vec4(1, 0, 128 / 255.f, 1));
  // Eight digits carry alpha, here hex 40 = 64; six digits give alpha 1. The # is optional and
  // lower case is accepted.
  EXPECT_EQ(ColorFromHex("00ff0040"), glm::vec4(0, 1, 0, 64 / 255.f));
  for (const char* bad : {"", "#12345", "GG0000", "#1234567", "12 456"})
    EXPECT_THROW(ColorFromHex(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace clay::render
