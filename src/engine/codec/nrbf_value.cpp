#include "engine/codec/nrbf_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <ostream>

namespace clay {
namespace {

// The bucket counts .NET's hash tables step through; past the table it takes the next odd prime.
constexpr std::array<int32_t, 36> kPrimes = {
    3,   7,   11,  17,  23,  29,   37,   47,   59,   71,   89,   107,  131,  163,  197,  239,  293,  353,
    431, 521, 631, 761, 919, 1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};

bool IsPrime(int64_t n) {
  if (n % 2 == 0) return n == 2;
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

int64_t PrimeAtLeast(int64_t n) {
  for (int32_t p : kPrimes)
    if (p >= n) return p;
  for (int64_t c = n | 1;; c += 2)
    if (IsPrime(c)) return c;
}

void Describe(const NrbfValue& value, std::string& out, int depth);

void DescribeItems(const std::vector<NrbfValue>& items, std::string& out, int depth) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    Describe(items[i], out, depth + 1);
  }
  out += ']';
}

void Describe(const NrbfValue& value, std::string& out, int depth) {
  if (depth > 32) {
    out += "...";
    return;
  }
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          out += fmt::format("\"{}\"", v);
        } else if constexpr (std::is_same_v<T, char16_t>) {
          out += fmt::format("Char({})", int(v));
        } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
          out += fmt::format("Decimal({})", v.text);
        } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
          out += fmt::format("DateTime({})", v.raw);
        } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
          out += fmt::format("TimeSpan({})", v.ticks);
        } else if constexpr (std::is_same_v<T, NrbfArrayPtr>) {
          out += fmt::format("{}[]", NrbfTypeName(v->element));
          DescribeItems(v->items, out, depth);
        } else if constexpr (std::is_same_v<T, NrbfListPtr>) {
          out += fmt::format("List<{}>", NrbfTypeName(v->element));
          DescribeItems(v->items, out, depth);
        } else if constexpr (std::is_same_v<T, NrbfDictionaryPtr>) {
          out += '{';
          for (size_t i = 0; i < v->entries.size(); ++i) {
            if (i) out += ", ";
            Describe(v->entries[i].first, out, depth + 1);
            out += ": ";
            Describe(v->entries[i].second, out, depth + 1);
          }
          out += '}';
        } else if constexpr (std::is_same_v<T, NrbfObjectPtr>) {
          out += v->className + '{';
          for (size_t i = 0; i < v->fields.size(); ++i) {
            out += fmt::format("{}{}: ", i ? ", " : "", v->fields[i].name);
            Describe(v->fields[i].value, out, depth + 1);
          }
          out += '}';
        } else if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
          out += fmt::format("{}({})", NrbfTypeName(value.Type()), int(v));
        } else if constexpr (std::is_same_v<T, int32_t>) {
          out += fmt::format("{}", v);
        } else {
          out += fmt::format("{}({})", NrbfTypeName(value.Type()), v);
        }
      },
      value.Raw());
}

}  // namespace

std::string_view NrbfTypeName(NrbfType type) {
  static constexpr std::string_view kNames[] = {
      "Object", "String", "Boolean", "Byte",   "SByte",  "Char",    "Int16",    "UInt16",  "Int32",
      "UInt32", "Int64",  "UInt64",  "Single", "Double", "Decimal", "DateTime", "TimeSpan"};
  auto index = size_t(type);
  return index < std::size(kNames) ? kNames[index] : "?";
}

NrbfType NrbfValue::Type() const {
  // Variant order: monostate, bool, u8, i8, char16, i16, u16, i32, u32, i64, u64, float, double,
  // decimal, datetime, timespan, string, then the containers.
  static constexpr NrbfType kByIndex[] = {
      NrbfType::Object,   NrbfType::Boolean, NrbfType::Byte,   NrbfType::SByte,   NrbfType::Char,
      NrbfType::Int16,    NrbfType::UInt16,  NrbfType::Int32,  NrbfType::UInt32,  NrbfType::Int64,
      NrbfType::UInt64,   NrbfType::Single,  NrbfType::Double, NrbfType::Decimal, NrbfType::DateTime,
      NrbfType::TimeSpan, NrbfType::String,  NrbfType::Object, NrbfType::Object,  NrbfType::Object,
      NrbfType::Object};
  static_assert(std::size(kByIndex) == std::variant_size_v<Variant>);
  return kByIndex[_value.index()];
}

bool NrbfValue::Fits(NrbfType slot) const {
  if (slot == NrbfType::Object) return true;
  if (slot == NrbfType::String) return IsNull() || Is<std::string>();
  return !IsNull() && Type() == slot;
}

bool NrbfValue::operator==(const NrbfValue& other) const {
  if (_value.index() != other._value.index()) return false;
  if (auto* a = If<NrbfArrayPtr>()) {
    auto& b = *other.If<NrbfArrayPtr>();
    return *a == b || (a->get() && b && (*a)->element == b->element && (*a)->items == b->items);
  }
  if (auto* a = If<NrbfListPtr>()) {
    auto& b = *other.If<NrbfListPtr>();
    return *a == b || (a->get() && b && (*a)->element == b->element && (*a)->items == b->items);
  }
  if (auto* a = If<NrbfDictionaryPtr>()) {
    auto& b = *other.If<NrbfDictionaryPtr>();
    return *a == b ||
           (a->get() && b && (*a)->key == b->key && (*a)->value == b->value && (*a)->entries == b->entries);
  }
  if (auto* a = If<NrbfObjectPtr>()) {
    auto& b = *other.If<NrbfObjectPtr>();
    if (*a == b) return true;
    if (!a->get() || !b || (*a)->className != b->className || (*a)->library != b->library ||
        (*a)->fields.size() != b->fields.size())
      return false;
    for (size_t i = 0; i < b->fields.size(); ++i) {
      auto &x = (*a)->fields[i], &y = b->fields[i];
      if (x.name != y.name || x.type != y.type || x.className != y.className || !(x.value == y.value))
        return false;
    }
    return true;
  }
  // Floats compare by their bits, so NaN equals itself and -0 differs from 0, as a round trip needs.
  if (auto* a = If<float>())
    return std::bit_cast<uint32_t>(*a) == std::bit_cast<uint32_t>(*other.If<float>());
  if (auto* a = If<double>())
    return std::bit_cast<uint64_t>(*a) == std::bit_cast<uint64_t>(*other.If<double>());
  return _value == other._value;
}

const NrbfValue* NrbfDictionary::Find(const NrbfValue& k) const {
  auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == k; });
  return it == entries.end() ? nullptr : &it->second;
}

void NrbfDictionary::Set(NrbfValue k, NrbfValue v) {
  ++version;
  for (auto& e : entries) {
    if (e.first == k) {
      e.second = std::move(v);
      return;
    }
  }
  if (entries.size() >= size_t(hashSize)) hashSize = NrbfHashSizeFor(entries.size() + 1);
  entries.emplace_back(std::move(k), std::move(v));
}

bool NrbfDictionary::Erase(const NrbfValue& k) {
  auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == k; });
  if (it == entries.end()) return false;
  entries.erase(it);
  ++version;
  return true;
}

int32_t NrbfHashSizeFor(size_t count) {
  if (count == 0) return 0;
  // .NET starts at 3 buckets and, when full, moves to the first prime at least twice the count.
  int64_t size = 3;
  while (size_t(size) < count) size = PrimeAtLeast(size * 2);
  return int32_t(std::min<int64_t>(size, INT32_MAX));
}

const NrbfValue* NrbfObject::Find(std::string_view name) const {
  for (auto& f : fields)
    if (f.name == name) return &f.value;
  return nullptr;
}

std::string NrbfDescribe(const NrbfValue& value) {
  std::string out;
  Describe(value, out, 0);
  return out;
}

void PrintTo(const NrbfValue& value, std::ostream* os) { *os << NrbfDescribe(value); }

}  // namespace clay
