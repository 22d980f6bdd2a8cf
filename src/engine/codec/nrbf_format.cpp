/*
 * Translates between the codec's plain types, their one-byte primitive codes and their .NET names,
 * and splits or builds generic class names. The type lookups scan one constant table, so a plain
 * type is known to them only through its row there. A generic name is parsed into a base and bare
 * argument names, which can then be looked up as system names. Unknown codes and malformed names
 * give nullopt, and the caller decides whether that is an error.
 */
#include "engine/codec/nrbf_format.h"

#include <fmt/format.h>

namespace clay::nrbf {
namespace {

struct TypeRow {
  NrbfType type;
  std::optional<Primitive> primitive;
};
// Object and String have no code, so they can be found by name but not by code. Scans stop at the
// first match, so a code or type belongs in one row only.
constexpr TypeRow kRows[] = {
    {NrbfType::Object, std::nullopt},          {NrbfType::String, std::nullopt},
    {NrbfType::Boolean, Primitive::Boolean},   {NrbfType::Byte, Primitive::Byte},
    {NrbfType::SByte, Primitive::SByte},       {NrbfType::Char, Primitive::Char},
    {NrbfType::Int16, Primitive::Int16},       {NrbfType::UInt16, Primitive::UInt16},
    {NrbfType::Int32, Primitive::Int32},       {NrbfType::UInt32, Primitive::UInt32},
    {NrbfType::Int64, Primitive::Int64},       {NrbfType::UInt64, Primitive::UInt64},
    {NrbfType::Single, Primitive::Single},     {NrbfType::Double, Primitive::Double},
    {NrbfType::Decimal, Primitive::Decimal},   {NrbfType::DateTime, Primitive::DateTime},
    {NrbfType::TimeSpan, Primitive::TimeSpan},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<NrbfType> TypeOfPrimitive(uint8_t code) {
  for (auto& row : kRows)
    if (row.primitive && uint8_t(*row.primitive) == code) return row.type;
  return std::nullopt;
}

std::optional<Primitive> PrimitiveOf(NrbfType type) {
  for (auto& row : kRows)
    if (row.type == type) return row.primitive;
  return std::nullopt;
}

std::string SystemName(NrbfType type) { return fmt::format("System.{}", NrbfTypeName(type)); }

std::optional<NrbfType> TypeOfSystemName(std::string_view name) {
  for (auto& row : kRows)
    if (name == SystemName(row.type)) return row.type;
  return std::nullopt;
}

std::optional<GenericName> ParseGenericName(std::string_view name) {
  // Base`N[[Arg, Assembly...],[Arg, Assembly...]]; an argument may itself hold brackets.
  size_t open = name.find('[');
  // A name without brackets, the empty one included, stops at the first test, so back() is not
  // called on an empty view.
  if (open == std::string_view::npos || name.back() != ']') return std::nullopt;
  GenericName result{std::string(name.substr(0, open)), {}};
  std::string_view rest = name.substr(open + 1, name.size() - open - 2);
  while (!rest.empty()) {
    if (rest.front() != '[') return std::nullopt;
    int depth = 0;
    size_t end = 0;
    for (; end < rest.size(); ++end) {
      if (rest[end] == '[') ++depth;
      // The text starts with '[', so depth is already 1 at the first ']'. The loop stops at the
      // bracket that closes this argument, not at a nested one.
      if (rest[end] == ']' && --depth == 0) break;
    }
    if (end == rest.size()) return std::nullopt;
    std::string_view argument = rest.substr(1, end - 1);
    // The type name ends at the first comma outside brackets; the assembly follows it.
    int inner = 0;
    size_t comma = 0;
    for (; comma < argument.size(); ++comma) {
      if (argument[comma] == '[') ++inner;
      if (argument[comma] == ']') --inner;
      if (argument[comma] == ',' && inner == 0) break;
    }
    // "System.Int32, mscorlib" gives "System.Int32"; without a comma the whole argument is the
    // name.
    result.arguments.emplace_back(Trim(argument.substr(0, comma)));
    rest = rest.substr(end + 1);
    if (!rest.empty()) {
      if (rest.front() != ',') return std::nullopt;
      rest.remove_prefix(1);
    }
  }
  // "System.Int32[]" has nothing between its brackets and is refused here.
  if (result.arguments.empty()) return std::nullopt;
  return result;
}

std::string MakeGenericName(std::string_view base, const std::vector<NrbfType>& arguments) {
  std::string name(base);
  name += '[';
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i) name += ',';
    name += fmt::format("[{}, {}]", SystemName(arguments[i]), kCoreLibrary);
  }
  name += ']';
  return name;
}

bool IsDefaultComparer(std::string_view className) {
  // Prefixes are compared because a comparer's type arguments follow its name in brackets.
  for (std::string_view prefix :
       {kGenericComparer, kObjectComparer, std::string_view("System.Collections.Generic.NonRandomized")})
    if (className.starts_with(prefix)) return true;
  return false;
}

}  // namespace clay::nrbf
