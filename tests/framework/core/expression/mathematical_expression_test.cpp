/*
 * Tests the expression evaluator at each of its stages: splitting text into tokens, ordering them
 * as postfix, and computing a float from that with variables and functions. Most cases go straight
 * from text to value or to an exact error message. The last two tests enter at the token or
 * postfix stage and replace functions on one instance, where earlier calls must not affect later
 * results.
 */
#include "framework/core/expression/mathematical_expression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tovaro::Orn {
namespace {

/// The message of the std::invalid_argument (or subclass) `f` throws; empty when it throws none.
template <typename F>
std::string Failure(F&& f) {
  // Exceptions of other types are not caught here and make the calling test fail.
  try {
    f();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return {};
}

TEST(MathematicalExpression, EvaluatesByPrecedenceAssociativityAndMinusSigns) {
  MathematicalExpression expr;
  // Variable names are case-sensitive, so x and X are separate, while function names are not, as
  // SIN(0) shows.
  MathematicalExpression::VarValues vars{{"x", 1}, {"X", 10}, {"x2", 20}, {"番茄", 4}};
  struct Case {
    const char* text;
    float value;
  };
  // Operators of equal rank run left to right: 2*3%4 is 6%4 = 2. Halves round to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4. Nothing is multiplied implicitly: 2x yields the
  // last value, x = 1.
  for (auto [text, value] : {
           Case{"1+2*3", 7},
           {"(1+2)*3", 9},
           {"7-2-1", 4},
           {"2*3%4", 2},
           {"-7%3", -1},
           {"-3*2", -6},
           {"2*-3", -6},
           {"2*(-3)", -6},
           {"--3", 3},
           {"2--3", 5},
           {"-sin(0)+1", 1},
           {"max(1, 2, 3)", 3},
           {"max(3 1 2)", 3},
           {"min()", 0},
           {"pow(2, 3)", 8},
           {"pow((x*2), 2)", 4},
           {"round(2.5)", 2},
           {"round(3.5)", 4},
           {"round(-2.5)", -2},
           {"SIN(0)", 0},
           {"X + x", 11},
           {"2x", 1},
           {"x2 + 1", 21},
           {".5 + 5.", 5.5f},
           {"番茄 * 2", 8},
           {"atan2(1, 1) * 4", float(M_PI)},
           {"max(abs(-2), (1+4), floor(2.7))", 5},
       })
    EXPECT_FLOAT_EQ(expr.Evaluate(text, vars), value) << text;
  EXPECT_TRUE(std::isinf(expr.Evaluate("1/0")));
  EXPECT_TRUE(std::isnan(expr.Evaluate("sqrt(-1)")));
}

TEST(MathematicalExpression, FailuresCarryTheirTexts) {
  MathematicalExpression expr;
  struct Case {
    const char* text;
    const char* message;
  };
  // Operands inside a call count as arguments unless parentheses group them: pow(x*2, 2) counts x,
  // 2 and 2, while pow((x*2), 2) counts two. A space before the parenthesis turns sin into a
  // variable name.
  for (auto [text, message] : {
           Case{"pow(x*2, 2)", "function \"pow\"NumArguments mismatch! expect: 2, actual: 3."},
           {"sin (0)", "couldn't evaluate variable: sin, please check your varValues"},
           {"abs(5", "Mismatched parentheses"},
           {"1+2)", "Mismatched parentheses"},
           {"1, 2", "Mismatched parentheses"},
           {"a_b", "Wrong character: \"_\""},
           {"foo(1)",
            "the function \"foo\" is not supported, you can add your custom function by calling "
            "\"AddFunction()\" Method."},
           {"y + 1", "couldn't evaluate variable: y, please check your varValues"},
       })
    EXPECT_EQ(Failure([&] { expr.Evaluate(text, {{"x", 1}}); }), message) << text;
  EXPECT_THROW(expr.Evaluate("1.2.3"), ExpressionFormatError);
  for (const char* noValue : {"", "1+", "*2", "-"})
    EXPECT_FALSE(Failure([&] { expr.Evaluate(noValue); }).empty()) << "'" << noValue << "'";
}

TEST(MathematicalExpression, TokensRecordArgumentCountsAndPostfixOrder) {
  MathematicalExpression expr;
  auto tokens = expr.Tokenize("Max(1, -x)");
  ASSERT_EQ(tokens.size(), 7u);
  EXPECT_EQ(tokens[0].ToString(), "Function: max");
  EXPECT_EQ(tokens[0].NumArguments, 2);
  // The minus follows a comma, so it is a sign and not a subtraction.
  EXPECT_EQ(tokens[4].ToString(), "NegativeSign: -");
  std::string rpn;
  for (auto& t : expr.ShuntingYard("1 + 2 * 3 - 4")) rpn += t.Value + " ";
  EXPECT_EQ(rpn, "1 2 3 * + 4 - ");
  auto postfix = expr.ShuntingYard("x * 2");
  MathematicalExpression::VarValues vars{{"x", 5}};
  EXPECT_FLOAT_EQ(expr.Evaluate(postfix, &vars), 10);
  // Without a variable table the lookup of x has nowhere to go and throws.
  EXPECT_THROW(expr.Evaluate(postfix, nullptr), std::invalid_argument);
  EXPECT_EQ(Failure([&] {
              expr.ShuntingYard(std::vector<Token>{Token{TokenType::None, "?", 0}});
            }),
            "Wrong token: None: ?");
}

TEST(MathematicalExpression, AddedFunctionsAreTrimmedLowerCasedAndReplacedOnlyByForce) {
  MathematicalExpression expr(true);
  // The name is stored as "double", which is why the second AddFunction collides with it.
  expr.AddFunction("  Double ", 1, [](std::span<const float> a) { return a[0] * 2; });
  EXPECT_FLOAT_EQ(expr.Evaluate("double(4)"), 8);
  try {
    expr.AddFunction("double", 1, [](std::span<const float> a) { return a[0]; });
    ADD_FAILURE() << "a second double";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "function \"double\" is already exists, to replace it, you must specify argument \"force\" "
                 "equals \"true\"");
  }
  expr.AddFunction(
      "double", 1, [](std::span<const float> a) { return a[0] * 3; }, true);
  // The same text gave 8 before the replacement; a result or function kept from then would show up
  // here.
  EXPECT_FLOAT_EQ(expr.Evaluate("double(4)"), 12);
  // A failed call leaves the caching instance usable.
  EXPECT_THROW(expr.Evaluate("double(4"), std::invalid_argument);
  EXPECT_FLOAT_EQ(expr.Evaluate("double(1) + 1"), 4);
}

}  // namespace
}  // namespace Tovaro::Orn
