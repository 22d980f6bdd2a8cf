/*
 * Reads, compares and writes out boxed values. The readers take a pointer to the stored
 * alternative and end in WrongKind, which throws, when the value is of another kind. Kind is the
 * variant's index cast to an enum, so both lists must keep the same order. ToString and ToJson
 * lean on each other: ToString hands lists and dictionaries to ToJson, which asks ToString for the
 * text of numbers, strings, enumerators and objects, so the two do not loop.
 */
#include "engine/reflect/box.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/reflect/type_info.h"

namespace clay {
namespace {

[[noreturn]] void WrongKind(Box::Kind want, Box::Kind have) {
  throw std::runtime_error(
      fmt::format("expected a {} value but found {}", Box::KindName(want), Box::KindName(have)));
}

void AppendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", int(c));
        else
          out += c;
    }
  }
  out += '"';
}

// Shortest round-trip text; exponents as "1E-05" so that .NET-style readers take them back.
template <typename T>
std::string FormatShortest(T v) {
  // These are handled before to_chars, which spells them in lower case. ToJson compares against
  // exactly these three texts, so they must change together.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  auto e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mantissa = s.substr(0, e);
  std::string exp = s.substr(e + 1);
  char sign = '+';
  // For 1e-05 the mantissa is 1 and the exponent part -05, which splits into the sign - and the
  // digits 05 and gives 1E-05; 1e+20 becomes 1E+20.
  if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) {
    sign = exp[0];
    exp = exp.substr(1);
  }
  while (exp.size() < 2) exp = "0" + exp;
  return mantissa + "E" + sign + exp;
}

}  // namespace

std::string FormatFloat(float v) { return FormatShortest(v); }
std::string FormatDouble(double v) { return FormatShortest(v); }

std::string_view Box::KindName(Kind k) {
  switch (k) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "boolean";
    case Kind::Int:
      return "integer";
    case Kind::Float:
      return "float";
    case Kind::Double:
      return "double";
    case Kind::String:
      return "string";
    case Kind::List:
      return "list";
    case Kind::Dict:
      return "dictionary";
    case Kind::Enum:
      return "enumerator";
    case Kind::Object:
      return "object";
  }
  return "?";
}

bool Box::AsBool() const {
  if (auto p = std::get_if<bool>(&_v)) return *p;
  WrongKind(Kind::Bool, kind());
}

int64_t Box::AsInt() const {
  if (auto p = std::get_if<int64_t>(&_v)) return *p;
  if (auto p = std::get_if<BoxEnum>(&_v)) return p->value;
  if (IsNumber()) {
    double d = AsDouble();
    // A float of 3.0 reads as 3, while 3.5 and NaN fail the comparison and end in WrongKind.
    if (std::floor(d) == d) return int64_t(d);
  }
  WrongKind(Kind::Int, kind());
}

double Box::AsDouble() const {
  if (auto p = std::get_if<int64_t>(&_v)) return double(*p);
  if (auto p = std::get_if<float>(&_v)) return *p;
  if (auto p = std::get_if<double>(&_v)) return *p;
  WrongKind(Kind::Double, kind());
}

const std::string& Box::AsString() const {
  if (auto p = std::get_if<std::string>(&_v)) return *p;
  WrongKind(Kind::String, kind());
}

const BoxList& Box::AsList() const {
  if (auto p = std::get_if<std::shared_ptr<BoxList>>(&_v)) return **p;
  WrongKind(Kind::List, kind());
}
// Copies of a Box share one list, so a change made through this reference shows in all of them.
// AsDict behaves the same way.
BoxList& Box::AsList() {
  if (auto p = std::get_if<std::shared_ptr<BoxList>>(&_v)) return **p;
  WrongKind(Kind::List, kind());
}
const BoxDict& Box::AsDict() const {
  if (auto p = std::get_if<std::shared_ptr<BoxDict>>(&_v)) return **p;
  WrongKind(Kind::Dict, kind());
}
BoxDict& Box::AsDict() {
  if (auto p = std::get_if<std::shared_ptr<BoxDict>>(&_v)) return **p;
  WrongKind(Kind::Dict, kind());
}
const BoxEnum& Box::AsEnum() const {
  if (auto p = std::get_if<BoxEnum>(&_v)) return *p;
  WrongKind(Kind::Enum, kind());
}
const BoxObject& Box::AsObject() const {
  if (auto p = std::get_if<BoxObject>(&_v)) return *p;
  WrongKind(Kind::Object, kind());
}

const Box* Box::Find(std::string_view key) const {
  auto p = std::get_if<std::shared_ptr<BoxDict>>(&_v);
  if (!p) return nullptr;
  // Keys are searched in order, so the first of two equal keys wins. The returned pointer lasts
  // only as long as the dictionary keeps its entries in place.
  for (auto& [k, v] : **p)
    if (k == key) return &v;
  return nullptr;
}

bool Box::operator==(const Box& o) const {
  // Numbers of different kinds are never equal: integer 1 differs from float 1.
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::List:
      // Comparing _v here would compare shared pointers; this compares the contents, element by
      // element.
      return AsList() == o.AsList();
    case Kind::Dict:
      return AsDict() == o.AsDict();
    default:
      return _v == o._v;
  }
}

std::string Box::ToString() const {
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return AsBool() ? "True" : "False";
    case Kind::Int:
      return std::to_string(AsInt());
    case Kind::Float:
      return FormatFloat(std::get<float>(_v));
    case Kind::Double:
      return FormatDouble(std::get<double>(_v));
    case Kind::String:
      return AsString();
    case Kind::Enum: {
      auto& e = AsEnum();
      if (e.type)
        if (auto name = e.type->EnumeratorName(e.value)) return std::string(*name);
      // A value with no type or no matching enumerator is written as its number.
      return std::to_string(e.value);
    }
    case Kind::Object: {
      auto& o = AsObject();
      return o.type ? o.type->fullName : "object";
    }
    default:
      return ToJson();
  }
}

std::string Box::ToJson() const {
  std::string out;
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return AsBool() ? "true" : "false";
    case Kind::Int:
    case Kind::Float:
    case Kind::Double: {
      std::string s = ToString();
      // JSON has no such numbers, so they are written as null and do not read back as what they
      // were.
      if (s == "NaN" || s == "Infinity" || s == "-Infinity") return "null";
      return s;
    }
    case Kind::String:
    case Kind::Enum:
    case Kind::Object:
      // Enumerators are quoted by name and objects by type name, so an object's fields are not
      // written.
      AppendJsonString(out, ToString());
      return out;
    case Kind::List: {
      out += '[';
      bool first = true;
      for (auto& v : AsList()) {
        if (!first) out += ',';
        first = false;
        out += v.ToJson();
      }
      out += ']';
      return out;
    }
    case Kind::Dict: {
      out += '{';
      bool first = true;
      for (auto& [k, v] : AsDict()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, k);
        out += ':';
        out += v.ToJson();
      }
      out += '}';
      return out;
    }
  }
  return out;
}

}  // namespace clay
