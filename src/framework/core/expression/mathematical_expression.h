#pragma once
// Infix arithmetic over floats, with variables given per call, the operators + - * / %, a unary minus and
// named functions that callers may add to. It works in three stages, each callable on its own: tokens
// (with every call's argument count checked), postfix order by the shunting-yard method, and evaluation
// on a value stack.
//
//   MathematicalExpression expr(true);          // caching: repeated use allocates no new buffers
//   expr.Evaluate("max(1, x) * 2", {{"x", 3}});  // 6
//
// Names start with a letter and go on through letters and digits ("atan2", "x2"). Function names are
// case-insensitive, variable names are not. Arguments are counted as written: an
// argument that is a sum must be parenthesised (pow((x*2), 2)), and arguments separated only by spaces
// count too (max(3 1 2) has three).
//
// Errors are exceptions carrying the texts below: std::invalid_argument for bad characters, unknown
// functions, misplaced or mismatched parentheses, wrong argument counts, missing variables and missing
// operands; std::logic_error for adding a function twice; ExpressionFormatError for a malformed number.
#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tovaro::Orn {

enum class TokenType {
  Number = 0,
  Variable = 1,
  Function = 2,
  Parenthesis = 3,
  Operator = 4,
  NegativeSign = 5,
  Comma = 6,
  None = 7
};
BOOST_DESCRIBE_ENUM(TokenType, Number, Variable, Function, Parenthesis, Operator, NegativeSign, Comma, None)

struct Token {
  TokenType Type = TokenType::None;
  /// The text; "-" for a negative sign, the lower-cased name for a function.
  std::string Value;
  /// For a function: the argument count the tokenizer found.
  int NumArguments = 0;
  /// "Operator: +".
  std::string ToString() const;
};

struct Operator {
  std::string Name;
  int Precedence = 0;
  bool RightAssociative = false;
  std::function<float(float left, float right)> Evaluator;
};

class Function {
 public:
  /// `numArguments` -1 takes any number.
  Function(std::string name, int numArguments, std::function<float(std::span<const float>)> evalueator)
      : Name(std::move(name)), NumArguments(numArguments), Evalueator(std::move(evalueator)) {}
  const std::string Name;
  const int NumArguments;
  /// Takes the arguments in source order.
  const std::function<float(std::span<const float>)> Evalueator;
};

class ExpressionFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class MathematicalExpression {
 public:
  using VarValues = std::unordered_map<std::string, float>;

  /// With `doCache` the instance keeps its token buffers and reuses them for every call.
  explicit MathematicalExpression(bool doCache = false);

  /// Adds a function under its trimmed, lower-cased name; an existing name is replaced only with `force`.
  void AddFunction(std::string name, int numArguments, std::function<float(std::span<const float>)> evaluator,
                   bool force = false);
  /// Registered operators by name, for callers that change or add one.
  std::map<std::string, Operator, std::less<>>& Operators() { return _operators; }

  std::vector<Token> Tokenize(std::string_view expression);
  std::vector<Token> ShuntingYard(std::string_view expression);
  std::vector<Token> ShuntingYard(const std::vector<Token>& tokens);
  float Evaluate(std::string_view expression, const VarValues& varValues = {});
  /// Evaluates postfix tokens; `varValues` null means none were given.
  float Evaluate(const std::vector<Token>& rpnTokens, const VarValues* varValues);

 private:
  struct Buffers {
    std::string tokenBuilder;
    std::vector<Token> tokens, shuntingList, shuntingStack;
    std::vector<float> evalStack;
    void Clear();
  };
  void TokenizeInto(std::string_view text, Buffers& b, std::vector<Token>& out);
  void ShuntingYardInto(const std::vector<Token>& tokens, std::vector<Token>& out, std::vector<Token>& stack);
  float EvaluateRpn(const std::vector<Token>& rpn, const VarValues* vars, std::vector<float>& stack);
  /// Checks the call whose function token is at `at`; returns the index of its closing parenthesis, or
  /// the token count when the text ends first.
  size_t CheckCall(std::vector<Token>& tokens, size_t at);
  /// The fresh buffers of one call: the instance's own when caching, else `local`.
  Buffers& BuffersFor(Buffers& local);

  std::map<std::string, Operator, std::less<>> _operators;
  std::map<std::string, Function, std::less<>> _functions;
  bool _doCache;
  Buffers _cache;
};

}  // namespace Tovaro::Orn
