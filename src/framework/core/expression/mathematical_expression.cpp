/*
 * Evaluates float formulas given as text in three steps: the text is cut into tokens, the tokens
 * are reordered into reverse Polish notation, and a stack of values computes the result. The
 * operator and function tables, filled by the constructor and extended by AddFunction, decide what
 * the steps accept. The steps can also be run one by one, in that order, because the argument
 * count that a function needs at evaluation is stored in its token during tokenizing. With caching
 * on, all calls on one object work in the same buffers.
 */
#include "framework/core/expression/mathematical_expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tovaro::Orn {
namespace {

using Chars = std::vector<std::string_view>;

/// The text split into UTF-8 characters.
Chars SplitChars(std::string_view s) {
  // A character is a lead byte plus the bytes of the form 10xxxxxx that follow it, so "a中" gives
  // two views of 1 and 3 bytes. The views point into the caller's text, which must outlive them.
  Chars out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && (uint8_t(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

enum class CharClass { Space, Letter, Digit, Parenthesis, Comma, Operator, Wrong };

bool IsSpace(std::string_view c) {
  return c == " " || c == "\t" || c == "\n" || c == "\r" || c == "\v" || c == "\f" || c == "\u00A0" ||
         c == "\u3000";
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(uint8_t(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(uint8_t(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// Space and Wrong have no token type and give None; the tokenizer deals with both before a token
// is built.
TokenType TypeOf(CharClass c) {
  switch (c) {
    case CharClass::Letter:
      return TokenType::Variable;
    case CharClass::Digit:
      return TokenType::Number;
    case CharClass::Parenthesis:
      return TokenType::Parenthesis;
    case CharClass::Comma:
      return TokenType::Comma;
    case CharClass::Operator:
      return TokenType::Operator;
    default:
      return TokenType::None;
  }
}

float RoundHalfEven(float x) {
  float r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5f) r = 2.0f * std::round(x / 2.0f);
  return r;
}

[[noreturn]] void NotEnoughValues(std::string_view what) {
  throw std::invalid_argument(fmt::format("the expression has too few values for {}", what));
}

}  // namespace

std::string Token::ToString() const {
  auto name = boost::describe::enum_to_string(Type, "None");
  return fmt::format("{}: {}", name, Value);
}

// Clearing a vector keeps its capacity, which is what makes the cached buffers worth reusing.
void MathematicalExpression::Buffers::Clear() {
  tokenBuilder.clear();
  tokens.clear();
  shuntingList.clear();
  shuntingStack.clear();
  evalStack.clear();
}

MathematicalExpression::MathematicalExpression(bool doCache) : _doCache(doCache) {
  auto op = [&](std::string name, int precedence, std::function<float(float, float)> f) {
    // The false marks the operator as left associative, so 8-3-2 is (8-3)-2 = 3.
    _operators[name] = Operator{name, precedence, false, std::move(f)};
  };
  op("+", 2, [](float a, float b) { return a + b; });
  op("-", 2, [](float a, float b) { return a - b; });
  op("*", 3, [](float a, float b) { return a * b; });
  op("/", 3, [](float a, float b) { return a / b; });
  // fmod keeps the sign of the left operand: -7 % 3 is -1.
  op("%", 3, [](float a, float b) { return std::fmod(a, b); });

  using Args = std::span<const float>;
  auto one = [&](const char* name, float (*f)(float)) {
    AddFunction(name, 1, [f](Args a) { return f(a[0]); });
  };
  one("abs", [](float x) { return std::fabs(x); });
  one("floor", [](float x) { return std::floor(x); });
  one("ceil", [](float x) { return std::ceil(x); });
  one("round", RoundHalfEven);
  one("sin", [](float x) { return std::sin(x); });
  one("asin", [](float x) { return std::asin(x); });
  one("cos", [](float x) { return std::cos(x); });
  one("acos", [](float x) { return std::acos(x); });
  one("tan", [](float x) { return std::tan(x); });
  one("atan", [](float x) { return std::atan(x); });
  one("sqrt", [](float x) { return std::sqrt(x); });
  AddFunction("pow", 2, [](Args a) { return std::pow(a[0], a[1]); });
  AddFunction("atan2", 2, [](Args a) { return std::atan2(a[0], a[1]); });
  // A count of -1 accepts any number of arguments, including none, hence the guard: min_element on
  // an empty range returns the end, which must not be read.
  AddFunction("min", -1, [](Args a) { return a.empty() ? 0.0f : *std::min_element(a.begin(), a.end()); });
  AddFunction("max", -1, [](Args a) { return a.empty() ? 0.0f : *std::max_element(a.begin(), a.end()); });
}

void MathematicalExpression::AddFunction(std::string name, int numArguments,
                                         std::function<float(std::span<const float>)> evaluator, bool force) {
  // Names are stored in lower case because the tokenizer lowers the name of a call, so "ABS(x)"
  // finds "abs". Variable names keep their case.
  std::string key = Lower(Trim(name));
  auto it = _functions.find(key);
  if (it != _functions.end()) {
    // Thrown before the table is touched, so a refused replacement leaves the old function in
    // place.
    if (!force)
      throw std::logic_error(
          fmt::format("function \"{}\" is already exists, to replace it, you must specify argument \"force\" "
                      "equals \"true\"",
                      key));
    _functions.erase(it);
  }
  _functions.emplace(key, Function(key, numArguments, std::move(evaluator)));
}

MathematicalExpression::Buffers& MathematicalExpression::BuffersFor(Buffers& local) {
  Buffers& b = _doCache ? _cache : local;
  // A failed call may have left partial contents behind.
  b.Clear();
  return b;
}

std::vector<Token> MathematicalExpression::Tokenize(std::string_view expression) {
  Buffers local;
  Buffers& b = BuffersFor(local);
  TokenizeInto(expression, b, b.tokens);
  // Returns a copy, since the buffer may be the cache that the next call clears.
  return b.tokens;
}

void MathematicalExpression::TokenizeInto(std::string_view text, Buffers& b, std::vector<Token>& out) {
  Chars chars = SplitChars(text);
  auto classify = [&](std::string_view c) {
    // Must come before the letter test: the no-break and ideographic spaces start with bytes of
    // 0x80 or more and would otherwise count as letters.
    if (IsSpace(c)) return CharClass::Space;
    unsigned char first = uint8_t(c[0]);
    // Any character beyond ASCII is taken as a letter, so that names can be Chinese.
    if (std::isalpha(first) || first >= 0x80) return CharClass::Letter;
    if (std::isdigit(first) || c == ".") return CharClass::Digit;
    if (c == "(" || c == ")") return CharClass::Parenthesis;
    if (c == ",") return CharClass::Comma;
    if (_operators.contains(c)) return CharClass::Operator;
    return CharClass::Wrong;
  };
  // The value is a parameter of its own because callers pass tokenBuilder itself, which is cleared
  // here for the next token.
  auto emit = [&](TokenType type, std::string value) {
    out.push_back(Token{type, std::move(value), 0});
    b.tokenBuilder.clear();
  };
  CharClass tokenClass = CharClass::Space;  // the class of the token's first character
  for (size_t i = 0; i < chars.size(); ++i) {
    std::string_view c = chars[i];
    CharClass cls = classify(c);
    if (cls == CharClass::Space) continue;
    if (cls == CharClass::Wrong) throw std::invalid_argument(fmt::format("Wrong character: \"{}\"", c));
    if (b.tokenBuilder.empty()) tokenClass = cls;
    b.tokenBuilder += c;
    // The end of the text counts as a space, so the last token is closed like the others.
    CharClass next = i + 1 < chars.size() ? classify(chars[i + 1]) : CharClass::Space;
    TokenType type = TypeOf(tokenClass);
    // A minus is a sign at the start or after an operator, a comma, another sign or "(", and a
    // subtraction after a value or ")". In "2*-3" it follows "*" and is a sign; in "(1)-2" it is
    // an operator.
    if (c == "-") {
      bool unary = out.empty();
      if (!unary) {
        const Token& last = out.back();
        unary = (last.Type == TokenType::Function || last.Type == TokenType::Parenthesis ||
                 last.Type == TokenType::Operator || last.Type == TokenType::NegativeSign ||
                 last.Type == TokenType::Comma) &&
                last.Value != ")";
      }
      if (unary) type = TokenType::NegativeSign;
    }
    // Commas are emitted at once, because the test below would let two adjacent ones run together.
    if (type == TokenType::Comma) {
      emit(type, b.tokenBuilder);
      continue;
    }
    // Numbers and names are read whole; parentheses, operators and negative signs are single. A name
    // goes on through digits, or "atan2" could never be called.
    bool continues = next == tokenClass ||
                     (tokenClass == CharClass::Letter && next == CharClass::Digit && chars[i + 1] != ".");
    if (continues && type != TokenType::Parenthesis && type != TokenType::Operator &&
        type != TokenType::NegativeSign)
      continue;
    // Only a "(" directly after the name makes a call; in "abs (1)" the name is read as a
    // variable.
    if (type == TokenType::Variable && i + 1 < chars.size() && chars[i + 1] == "(")
      emit(TokenType::Function, Lower(b.tokenBuilder));
    else
      emit(type, b.tokenBuilder);
  }
  // CheckCall has already handled the calls nested inside, so the scan resumes behind the closing
  // parenthesis it returns.
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i].Type == TokenType::Function) i = CheckCall(out, i);
}

// Checks the call at `at` and returns the index of its closing parenthesis, or the token count
// when the text ends first. The references into the list stay valid through the recursion because
// no tokens are added or removed.
size_t MathematicalExpression::CheckCall(std::vector<Token>& tokens, size_t at) {
  Token& call = tokens[at];
  auto fn = _functions.find(call.Value);
  if (fn == _functions.end())
    throw std::invalid_argument(fmt::format(
        "the function \"{}\" is not supported, you can add your custom function by calling \"AddFunction()\" "
        "Method.",
        call.Value));
  if (at + 1 >= tokens.size() || tokens[at + 1].Value != "(")
    throw std::invalid_argument("Wrong parentheses position");
  int depth = 0, count = 0;
  size_t j = at + 2;
  for (; j < tokens.size(); ++j) {
    Token& t = tokens[j];
    if (t.Type == TokenType::Function) {
      // The index now stands on the inner call's ")", so the inner arguments are not seen by this
      // loop.
      j = CheckCall(tokens, j);
      ++count;
      if (j >= tokens.size()) break;
    } else if (t.Value == "(") {
      ++depth;
    } else if (t.Value == ")") {
      // At depth 0 the parenthesis closes this call; a deeper one closes a group inside it.
      if (depth == 0) break;
      if (--depth == 0) ++count;
    } else if ((t.Type == TokenType::Number || t.Type == TokenType::Variable) && depth == 0) {
      ++count;
    }
  }
  // A call the text ends inside is left to the conversion, which reports the parentheses.
  if (j >= tokens.size()) return tokens.size();
  if (fn->second.NumArguments >= 0 && fn->second.NumArguments != count)
    throw std::invalid_argument(fmt::format("function \"{}\"NumArguments mismatch! expect: {}, actual: {}.",
                                            call.Value, fn->second.NumArguments, count));
  tokens[at].NumArguments = count;
  return j;
}

std::vector<Token> MathematicalExpression::ShuntingYard(std::string_view expression) {
  Buffers local;
  Buffers& b = BuffersFor(local);
  TokenizeInto(expression, b, b.tokens);
  ShuntingYardInto(b.tokens, b.shuntingList, b.shuntingStack);
  return b.shuntingList;
}

std::vector<Token> MathematicalExpression::ShuntingYard(const std::vector<Token>& tokens) {
  Buffers local;
  Buffers& b = BuffersFor(local);
  ShuntingYardInto(tokens, b.shuntingList, b.shuntingStack);
  return b.shuntingList;
}

// Moves tokens to `out` in evaluation order and holds operators, signs, calls and open parentheses
// on `stack` until their operands are out. "1+2*3" becomes 1 2 3 * +. Unbalanced parentheses
// throw.
void MathematicalExpression::ShuntingYardInto(const std::vector<Token>& tokens, std::vector<Token>& out,
                                              std::vector<Token>& stack) {
  out.clear();
  stack.clear();
  auto mismatched = [] { return std::invalid_argument("Mismatched parentheses"); };
  // Leaves the "(" on the stack: a comma still needs it for the next argument, and ")" removes it
  // itself. Running out of stack means there was no "(", as with a comma outside parentheses.
  auto popUntilOpen = [&] {
    while (!stack.empty() && stack.back().Value != "(") {
      out.push_back(std::move(stack.back()));
      stack.pop_back();
    }
    if (stack.empty()) throw mismatched();
  };
  for (const Token& t : tokens) {
    switch (t.Type) {
      case TokenType::Number:
      case TokenType::Variable:
        out.push_back(t);
        break;
      case TokenType::Function:
      case TokenType::NegativeSign:
        stack.push_back(t);
        break;
      case TokenType::Parenthesis:
        if (t.Value == "(") {
          stack.push_back(t);
        } else {
          popUntilOpen();
          stack.pop_back();
          // A function right below the "(" owns these parentheses, and its arguments are now
          // complete in the output.
          if (!stack.empty() && stack.back().Type == TokenType::Function) {
            out.push_back(std::move(stack.back()));
            stack.pop_back();
          }
        }
        break;
      case TokenType::Comma:
        popUntilOpen();
        break;
      case TokenType::Operator: {
        // Signs bind tighter than any binary operator, so they leave first: "-2*3" becomes 2,
        // sign, 3, *. This also uncovers the operator beneath for the comparison below.
        while (!stack.empty() && stack.back().Type == TokenType::NegativeSign) {
          out.push_back(std::move(stack.back()));
          stack.pop_back();
        }
        const Operator& op = _operators.at(t.Value);
        while (!stack.empty() && stack.back().Type == TokenType::Operator) {
          const Operator& top = _operators.at(stack.back().Value);
          // Equal precedence yields for a left-associative operator: at the second minus of 8-3-2
          // the first one moves out, giving 8 3 - 2 -. In 1+2*3 the "*" has 3 against 2, so "+"
          // stays.
          bool yields =
              op.RightAssociative ? op.Precedence < top.Precedence : op.Precedence <= top.Precedence;
          if (!yields) break;
          out.push_back(std::move(stack.back()));
          stack.pop_back();
        }
        stack.push_back(t);
        break;
      }
      default:
        throw std::invalid_argument("Wrong token: " + t.ToString());
    }
  }
  while (!stack.empty()) {
    // An open parenthesis still here was never closed, as in "abs(1".
    if (stack.back().Type == TokenType::Parenthesis) throw mismatched();
    out.push_back(std::move(stack.back()));
    stack.pop_back();
  }
}

float MathematicalExpression::Evaluate(std::string_view expression, const VarValues& varValues) {
  Buffers local;
  Buffers& b = BuffersFor(local);
  TokenizeInto(expression, b, b.tokens);
  ShuntingYardInto(b.tokens, b.shuntingList, b.shuntingStack);
  float result = EvaluateRpn(b.shuntingList, &varValues, b.evalStack);
  // Skipped when a step throws, which is why BuffersFor clears again at the start of the next
  // call.
  b.Clear();
  return result;
}

float MathematicalExpression::Evaluate(const std::vector<Token>& rpnTokens, const VarValues* varValues) {
  Buffers local;
  Buffers& b = BuffersFor(local);
  float result = EvaluateRpn(rpnTokens, varValues, b.evalStack);
  b.Clear();
  return result;
}

// Values go on the stack, and each function, operator or sign replaces its operands there with its
// result. `vars` may be null as long as no variable occurs.
float MathematicalExpression::EvaluateRpn(const std::vector<Token>& rpn, const VarValues* vars,
                                          std::vector<float>& stack) {
  stack.clear();
  auto pop = [&](std::string_view what) {
    if (stack.empty()) NotEnoughValues(what);
    float v = stack.back();
    stack.pop_back();
    return v;
  };
  for (const Token& t : rpn) {
    switch (t.Type) {
      case TokenType::Number: {
        float v = 0;
        const char* end = t.Value.data() + t.Value.size();
        auto [stop, error] = std::from_chars(t.Value.data(), end, v, std::chars_format::fixed);
        // The whole text must be consumed: "1.2.3" is a single number token, but parsing stops at
        // the second point and raises the error.
        if (error != std::errc() || stop != end)
          throw ExpressionFormatError(fmt::format("\"{}\" is not a number", t.Value));
        stack.push_back(v);
        break;
      }
      case TokenType::Variable: {
        auto it = vars ? vars->find(t.Value) : VarValues::const_iterator();
        if (!vars || it == vars->end())
          throw std::invalid_argument("couldn't evaluate variable: " + t.Value +
                                      ", please check your varValues");
        stack.push_back(it->second);
        break;
      }
      case TokenType::Function: {
        const Function& fn = _functions.at(t.Value);
        size_t n = size_t(std::max(0, t.NumArguments));
        if (stack.size() < n) NotEnoughValues("function \"" + t.Value + "\"");
        // The first value popped is the last argument, so the arguments lie in order at the top.
        float result = fn.Evalueator(std::span<const float>(stack.data() + (stack.size() - n), n));
        stack.resize(stack.size() - n);
        stack.push_back(result);
        break;
      }
      case TokenType::Operator: {
        // The right operand was pushed last and comes off first: 8/2 pops 2, then 8.
        float right = pop("operator " + t.Value);
        float left = pop("operator " + t.Value);
        stack.push_back(_operators.at(t.Value).Evaluator(left, right));
        break;
      }
      case TokenType::NegativeSign:
        if (stack.empty()) NotEnoughValues("a minus sign");
        stack.back() = -stack.back();
        break;
      default:
        break;
    }
  }
  // Reached with nothing on the stack for an empty expression or one made of spaces.
  if (stack.empty()) NotEnoughValues("a result");
  return stack.back();
}

}  // namespace Tovaro::Orn
