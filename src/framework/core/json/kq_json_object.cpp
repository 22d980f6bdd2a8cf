/*
 * Converts JSON wrappers to plain values, to boxes and to objects of types known only at run time,
 * and builds wrappers back from boxes. Each conversion visits the raw variant, returns for the
 * kinds it accepts and raises KQJsonError for the rest. The helpers in json_detail carry the
 * shared rules on integer ranges, enumerators, member lookup and repeated keys, which the
 * templates of the binding header use too. Errors travel up to a binding entry point such as To,
 * which logs them and returns an empty result.
 */
#include "framework/core/json/kq_json_object.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "framework/core/json/json_text.h"

namespace Tovaro::Orn {
namespace {

// The names follow the order of the alternatives in Raw, since the variant's index picks them; a
// new alternative needs its name at the same position.
const char* KindName(const KQJsonObject::Raw& raw) {
  static constexpr const char* kNames[] = {"null",   "boolean", "integer", "float",
                                           "double", "text",    "object",  "array"};
  return kNames[raw.index()];
}

// Being noreturn, it can close a visitor that has a return type: the branches before it have
// returned or thrown for the kinds they accept.
[[noreturn]] void CannotTake(const KQJsonObject::Raw& raw, std::string_view as) {
  throw KQJsonError(fmt::format("a JSON {} cannot be taken as {}", KindName(raw), as));
}

/// Halves go to the even neighbour, as the platform's conversions round.
double RoundHalfEven(double v) {
  // std::round moves halves away from zero, so the next line corrects them: 2.5 first gives 3,
  // then 2 * round(1.25) = 2, while 3.5 gives 2 * round(1.75) = 4. NaN passes through and is left
  // to the caller's range check.
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

}  // namespace

// Lists, dictionaries and objects are converted recursively, so the result is a complete new tree.
KQJsonPtr KQJsonObject::FromBox(const clay::Box& value) {
  using K = clay::Box::Kind;
  switch (value.kind()) {
    case K::Null:
      return std::make_shared<KQJsonObject>();
    case K::Bool:
      return std::make_shared<KQJsonObject>(value.AsBool());
    case K::Int:
    // Enumerators are written as their numbers, as KQJsonTraits does for described enumerations.
    case K::Enum:
      return std::make_shared<KQJsonObject>(value.AsInt());
    case K::Float:
      return std::make_shared<KQJsonObject>(value.AsFloat());
    case K::Double:
      return std::make_shared<KQJsonObject>(value.AsDouble());
    case K::String:
      return std::make_shared<KQJsonObject>(value.AsString());
    case K::List: {
      KQJsonList items;
      for (auto& e : value.AsList()) items.push_back(FromBox(e));
      return json_detail::MakeList(std::move(items));
    }
    case K::Dict: {
      json_detail::DictBuilder members;
      for (auto& [k, e] : value.AsDict()) members.Set(k, FromBox(e));
      return members.Make();
    }
    case K::Object: {
      // A registered object is written as its fields, bases first.
      auto& o = value.AsObject();
      // An object box without a type or an instance has no fields to read and becomes null.
      if (!o.type || !o.ptr) return std::make_shared<KQJsonObject>();
      // With bases first, a derived field that repeats a base field's name keeps the base's
      // position and supplies the value. Fields without a getter are left out.
      json_detail::DictBuilder members;
      for (auto* f : o.type->AllFields())
        if (f->get) members.Set(f->name, FromBox(f->get(o.ptr.get())));
      return members.Make();
    }
  }
  return std::make_shared<KQJsonObject>();
}

// Null means the value is not an object. The pointer is borrowed from the wrapper and must not
// outlive what it holds.
const KQJsonDict* KQJsonObject::AsDictionary() const {
  auto* p = std::get_if<std::shared_ptr<KQJsonDict>>(&_obj);
  return p ? p->get() : nullptr;
}
// Changes made through this pointer are seen by any wrapper that holds the same shared dictionary.
KQJsonDict* KQJsonObject::AsDictionary() {
  auto* p = std::get_if<std::shared_ptr<KQJsonDict>>(&_obj);
  return p ? p->get() : nullptr;
}
const KQJsonList* KQJsonObject::AsList() const {
  auto* p = std::get_if<std::shared_ptr<KQJsonList>>(&_obj);
  return p ? p->get() : nullptr;
}

// Scans in order for the exact key. Null is returned for a missing key, for a value that is not an
// object and for an entry stored as a null pointer; FindMember tells these apart with its flag.
const KQJsonObject* KQJsonObject::Find(std::string_view key) const {
  if (auto* dict = AsDictionary())
    for (auto& [k, v] : *dict)
      if (k == key) return v.get();
  return nullptr;
}

bool KQJsonObject::AsBool() const {
  return std::visit(
      [&](auto& v) -> bool {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return false;
        if constexpr (std::is_same_v<V, bool>) return v;
        // Any number other than zero is true, NaN included.
        if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) return v != 0;
        if constexpr (std::is_same_v<V, std::string>) {
          auto t = json_detail::Trim(v);
          // Only the text is lower-cased, so `word` must be given in lower case. "TRUE" is
          // accepted, but the text "1" raises although the number 1 reads as true.
          auto is = [&](std::string_view word) {
            if (t.size() != word.size()) return false;
            for (size_t i = 0; i < t.size(); ++i)
              if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
            return true;
          };
          if (is("true")) return true;
          if (is("false")) return false;
          throw KQJsonError(fmt::format("the text \"{}\" is not a boolean (true or false)", v));
        }
        // Reached by objects and arrays only; each other kind has left through its branch above.
        CannotTake(_obj, "a boolean");
      },
      _obj);
}

int32_t KQJsonObject::AsInt() const {
  // The range is checked before the cast, so 2147483648 raises instead of wrapping to a negative
  // number.
  return int32_t(json_detail::ToSigned(*this, INT32_MIN, INT32_MAX, "a 32-bit integer"));
}

int64_t KQJsonObject::AsLong() const {
  return json_detail::ToSigned(*this, INT64_MIN, INT64_MAX, "a 64-bit integer");
}

double KQJsonObject::AsDouble() const {
  return std::visit(
      [&](auto& v) -> double {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return 0;
        if constexpr (std::is_same_v<V, bool>) return v ? 1 : 0;
        // Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
        // 9007199254740992. AsLong keeps them exact.
        if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) return double(v);
        if constexpr (std::is_same_v<V, std::string>) {
          if (auto d = json_detail::ParseDouble(json_detail::Trim(v))) return *d;
          throw KQJsonError(fmt::format("the text \"{}\" is not a number", v));
        }
        CannotTake(_obj, "a number");
      },
      _obj);
}

float KQJsonObject::AsFloat() const {
  // A stored float is returned untouched; other kinds go through AsDouble and are then narrowed.
  if (auto* f = std::get_if<float>(&_obj)) return *f;
  return float(AsDouble());
}

std::optional<std::string> KQJsonObject::AsString() const {
  return std::visit(
      [&](auto& v) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return std::nullopt;
        // AsBool reads these capitalised words back, because it ignores case.
        if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
        if constexpr (std::is_same_v<V, int64_t>) return std::to_string(v);
        if constexpr (std::is_same_v<V, float>) return json_detail::FormatGeneral(v, 7);
        if constexpr (std::is_same_v<V, double>) return json_detail::FormatGeneral(v, 15);
        if constexpr (std::is_same_v<V, std::string>) return v;
        // Nothing relies on the text of a container; its JSON is the most useful.
        return Unwrap().ToJson();
      },
      _obj);
}

std::string KQJsonObject::ToString() const {
  // Null is the one kind for which AsString returns no value, so this check must come before the
  // dereference.
  if (IsNull()) throw KQJsonError("a wrapper of null has no text form");
  return *AsString();
}

clay::Box KQJsonObject::Unwrap() const {
  // Children are unwrapped recursively into new boxes, and a child stored as a null pointer
  // becomes a null box. Members keep their order.
  return std::visit(
      [&](auto& v) -> clay::Box {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return clay::Box();
        } else if constexpr (std::is_same_v<V, std::shared_ptr<KQJsonDict>>) {
          clay::BoxDict out;
          out.reserve(v->size());
          for (auto& [k, e] : *v) out.emplace_back(k, e ? e->Unwrap() : clay::Box());
          return out;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<KQJsonList>>) {
          clay::BoxList out;
          out.reserve(v->size());
          for (auto& e : *v) out.push_back(e ? e->Unwrap() : clay::Box());
          return out;
        } else {
          return clay::Box(v);
        }
      },
      _obj);
}

// Compares content, not pointers. Both trees are copied into boxes first, so the cost grows with
// their full size, and the equality of Box decides whether values of different kinds match.
bool KQJsonObject::operator==(const KQJsonObject& other) const { return Unwrap() == other.Unwrap(); }

namespace {

/// Binds a member of a registered record to the kind its field holds now.
clay::Box BindLike(const KQJsonObject& v, const clay::Box& current, const clay::FieldInfo& field) {
  using K = clay::Box::Kind;
  // An enumeration goes through To, which logs a bad value and returns a null box, so the other
  // fields still bind. A bad plain value below throws instead and gives up the whole record.
  if (field.type && field.type->isEnum) return v.To(*field.type);
  // The field's present value stands in for its declared type: one that holds a float makes the
  // text "2" bind as a float.
  switch (current.kind()) {
    case K::Bool:
      return v.AsBool();
    case K::Int:
      return v.AsLong();
    case K::Float:
      return v.AsFloat();
    case K::Double:
      return v.AsDouble();
    case K::String:
      return v.AsText();
    // With no plain kind to follow, the setter receives the unwrapped value; a JSON object arrives
    // as a dictionary box.
    default:
      return v.Unwrap();
  }
}

clay::Box BindType(const KQJsonObject& v, const clay::TypeInfo& t) {
  // Enumerations are settled first, then the plain types by exact match, then types that can be
  // instantiated. What is left is returned unwrapped.
  if (t.isEnum) {
    std::vector<std::pair<std::string, int64_t>> members(t.enumerators.begin(), t.enumerators.end());
    return clay::BoxEnum{&t, json_detail::ToEnumerator(v, members, t.fullName)};
  }
  if (t.cppType == typeid(bool)) return v.AsBool();
  if (t.cppType == typeid(int)) return v.AsInt();
  if (t.cppType == typeid(int64_t)) return v.AsLong();
  if (t.cppType == typeid(float)) return v.AsFloat();
  if (t.cppType == typeid(double)) return v.AsDouble();
  if (t.cppType == typeid(std::string)) return v.AsText();
  if (t.make && !t.isInterface) {
    // Gives a null box without an error, unlike the typed record binding, which gives a default
    // record.
    if (!v.IsDictionary()) return clay::Box();
    // Members absent from the JSON keep what this fresh instance holds.
    auto instance = t.make();
    for (auto* f : t.AllFields()) {
      bool found = false;
      auto* member = json_detail::FindMember(v, f->name, &found);
      if (!found || !f->set) continue;
      auto& m = json_detail::Deref(member);
      // The getter reads the instance's default to tell BindLike which kind to produce. For a
      // field Level holding the integer 0, {"level": "5"} is found under the lower-cased name and
      // set as the integer 5. Without a getter the value is passed on unwrapped.
      f->set(instance.get(), BindLike(m, f->get ? f->get(instance.get()) : clay::Box(), *f));
    }
    return clay::BoxObject{&t, instance};
  }
  return v.Unwrap();
}

}  // namespace

clay::Box KQJsonObject::To(const clay::TypeInfo& type) const {
  // No std::exception leaves this method. A record that fails halfway is dropped whole, and the
  // caller gets a null box.
  try {
    return BindType(*this, type);
  } catch (const std::exception& e) {
    json_detail::ReportBindError(type.fullName, e);
    return clay::Box();
  }
}

std::string FirstLetterToLower(std::string_view name) {
  std::string out(name);
  // Changes the first byte only, so "HTTPPort" becomes "hTTPPort". The cast is needed because
  // std::tolower is undefined for negative char values.
  if (!out.empty()) out[0] = char(std::tolower(static_cast<unsigned char>(out[0])));
  return out;
}

namespace json_detail {

const KQJsonObject& NullObject() {
  // One shared instance that lives until the program ends, so Deref can hand out references to it.
  static const KQJsonObject null;
  return null;
}

void ReportBindError(std::string_view target, const std::exception& e) {
  // The callers go on with an empty or default value, so this entry is what tells a failed binding
  // from an absent one.
  clay::Log(clay::LogLevel::Exception,
            fmt::format("KQJson: cannot bind the value to {}: {}", target, e.what()));
}

int64_t ToSigned(const KQJsonObject& v, int64_t min, int64_t max, std::string_view name) {
  auto outOfRange = [&](auto x) {
    return KQJsonError(fmt::format("{} is outside the range of {} ({} to {})", x, name, min, max));
  };
  return std::visit(
      [&](auto& x) -> int64_t {
        using V = std::decay_t<decltype(x)>;
        // Null reads as 0, so a member that is explicitly null resets a number instead of keeping
        // its default.
        if constexpr (std::is_same_v<V, std::monostate>) return 0;
        if constexpr (std::is_same_v<V, bool>) return x ? 1 : 0;
        if constexpr (std::is_same_v<V, int64_t>) {
          if (x < min || x > max) throw outOfRange(x);
          return x;
        }
        if constexpr (std::is_floating_point_v<V>) {
          // Rounding comes before the range check. With a maximum of 127, 127.4 becomes 127 and
          // fits, while 127.5 becomes 128 and is refused. The negated condition also catches NaN,
          // which fails both comparisons, so the cast below always has a value it can represent.
          double r = RoundHalfEven(double(x));
          // double(max) + 1 is exact for every range here, or rounds to the same power of two.
          if (!(r >= double(min) && r < double(max) + 1.0)) throw outOfRange(x);
          return int64_t(r);
        }
        if constexpr (std::is_same_v<V, std::string>) {
          auto n = ParseInt64(Trim(x));
          if (!n) throw KQJsonError(fmt::format("the text \"{}\" is not {}", x, name));
          if (*n < min || *n > max) throw outOfRange(*n);
          return *n;
        }
        CannotTake(v.GetRaw(), name);
      },
      v.GetRaw());
}

uint64_t ToUnsigned(const KQJsonObject& v, uint64_t max, std::string_view name) {
  auto outOfRange = [&](auto x) {
    return KQJsonError(fmt::format("{} is outside the range of {} (0 to {})", x, name, max));
  };
  return std::visit(
      [&](auto& x) -> uint64_t {
        using V = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<V, std::monostate>) return 0;
        if constexpr (std::is_same_v<V, bool>) return x ? 1 : 0;
        if constexpr (std::is_same_v<V, int64_t>) {
          // The sign is tested first, as -1 cast to unsigned would be the largest 64-bit value and
          // could pass the second test.
          if (x < 0 || uint64_t(x) > max) throw outOfRange(x);
          return uint64_t(x);
        }
        if constexpr (std::is_floating_point_v<V>) {
          // Small negatives that round to zero are accepted: -0.4 gives 0, while -1 is refused.
          // With a maximum of 255, 254.5 goes to 254 and fits, and 255.5 goes to 256 and does not.
          double r = RoundHalfEven(double(x));
          if (!(r >= 0 && r < double(max) + 1.0)) throw outOfRange(x);
          return uint64_t(r);
        }
        if constexpr (std::is_same_v<V, std::string>) {
          // Text is parsed as unsigned, so it can carry values above the signed 64-bit maximum,
          // which a JSON integer cannot hold here.
          auto n = ParseUInt64(Trim(x));
          if (!n) throw KQJsonError(fmt::format("the text \"{}\" is not {}", x, name));
          if (*n > max) throw outOfRange(*n);
          return *n;
        }
        CannotTake(v.GetRaw(), name);
      },
      v.GetRaw());
}

int64_t ToEnumerator(const KQJsonObject& v, const std::vector<std::pair<std::string, int64_t>>& members,
                     std::string_view typeName) {
  // Unlike the integer conversions, null is not taken as 0, which might not be an enumerator.
  if (v.IsNull()) throw KQJsonError(fmt::format("null is not a member of {}", typeName));
  if (auto* text = std::get_if<std::string>(&v.GetRaw())) {
    // A number is returned without looking it up, so combined flags pass: with members 1 and 2,
    // the text "3" gives 3.
    if (auto n = ParseInt64(Trim(*text)); n && *n >= INT32_MIN && *n <= INT32_MAX) return *n;
  }
  std::string name = v.AsText();
  // Names must match exactly, including case; if one occurs twice, the first wins.
  for (auto& [n, value] : members)
    if (n == name) return value;
  // A JSON integer ends up here: its digits match no name and are parsed back to the number.
  if (auto n = ParseInt64(Trim(name))) return *n;
  throw KQJsonError(fmt::format("\"{}\" is not a member of {}", name, typeName));
}

KQJsonPtr MakeList(KQJsonList items) {
  // Naming Raw explicitly selects the array alternative; the items are moved, not copied.
  return std::make_shared<KQJsonObject>(KQJsonObject::Raw(std::make_shared<KQJsonList>(std::move(items))));
}

KQJsonPtr MakeDict(KQJsonDict members) {
  return std::make_shared<KQJsonObject>(KQJsonObject::Raw(std::make_shared<KQJsonDict>(std::move(members))));
}

void DictBuilder::Set(std::string key, KQJsonPtr value) {
  // The key is passed as an lvalue, so the index copies it and it can still be moved into the list
  // below. Setting a = 1, b = 2, a = 3 gives {a: 3, b: 2}. Stored positions stay valid because
  // members are only appended, but Make and Take empty the list and not the index, so a builder
  // must not be filled again after them.
  auto [it, added] = _index.try_emplace(key, _members.size());
  if (added)
    _members.emplace_back(std::move(key), std::move(value));
  else
    _members[it->second].second = std::move(value);
}

const KQJsonObject* FindMember(const KQJsonObject& dict, std::string_view name, bool* found) {
  auto* members = dict.AsDictionary();
  *found = false;
  if (!members) return nullptr;
  // The whole object is searched for the exact name before the lower-cased one is tried, so for
  // "Level" the object {"level": 1, "Level": 2} gives 2. The result may be null with *found true
  // when the entry holds a null pointer, which is why callers test the flag and pass the pointer
  // through Deref.
  for (auto& [k, v] : *members)
    if (k == name) {
      *found = true;
      return v.get();
    }
  // The fallback works one way: a member named "level" does not read the key "Level".
  std::string lower = FirstLetterToLower(name);
  for (auto& [k, v] : *members)
    if (k == lower) {
      *found = true;
      return v.get();
    }
  return nullptr;
}

}  // namespace json_detail

char KQJsonTraits<char>::Bind(const KQJsonObject& v) {
  if (auto* text = std::get_if<std::string>(&v.GetRaw())) {
    // Size counts bytes, so a letter that takes two bytes in UTF-8 is refused. The text "7" gives
    // the character '7', not the code 7.
    if (text->size() != 1) throw KQJsonError(fmt::format("the text \"{}\" is not one character", *text));
    return (*text)[0];
  }
  // Other kinds are taken as a character code from 0 to 127: 65 gives 'A', and null gives the zero
  // character.
  return char(json_detail::ToSigned(v, 0, 127, "a character"));
}

}  // namespace Tovaro::Orn
