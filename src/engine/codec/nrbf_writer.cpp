// Lays a graph out as the platform's serializer does: the root first, then every object it refers to in
// the order first met; text and boxed values inline; a class layout declared once and reused by id, a
// record class's library declared before its first class;
// dictionary entries as inline KeyValuePair structs with negative ids; list items in an array padded to
// the list's capacity.
#include <fmt/format.h>

#include <bit>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/codec/nrbf.h"
#include "engine/codec/nrbf_format.h"

namespace clay {
namespace {

using namespace nrbf;

[[noreturn]] void Fail(const std::string& what) { throw CodecError("MS-NRBF write: " + what); }

/// How a member is declared in a class layout.
struct MemberDecl {
  std::string name;
  BinaryType binary;
  uint8_t primitive = 0;
  std::string className;
  int32_t library = 0;  // for a field of a record class
};

MemberDecl DeclOf(std::string name, NrbfType type) {
  if (type == NrbfType::String) return {std::move(name), BinaryType::String};
  if (type == NrbfType::Object) return {std::move(name), BinaryType::Object};
  return {std::move(name), BinaryType::Primitive, uint8_t(*PrimitiveOf(type))};
}

NrbfValue DefaultOf(NrbfType type) {
  switch (type) {
    case NrbfType::Boolean:
      return false;
    case NrbfType::Byte:
      return uint8_t(0);
    case NrbfType::SByte:
      return int8_t(0);
    case NrbfType::Char:
      return char16_t(0);
    case NrbfType::Int16:
      return int16_t(0);
    case NrbfType::UInt16:
      return uint16_t(0);
    case NrbfType::Int32:
      return int32_t(0);
    case NrbfType::UInt32:
      return uint32_t(0);
    case NrbfType::Int64:
      return int64_t(0);
    case NrbfType::UInt64:
      return uint64_t(0);
    case NrbfType::Single:
      return 0.f;
    case NrbfType::Double:
      return 0.0;
    case NrbfType::Decimal:
      return NrbfDecimal{"0"};
    case NrbfType::DateTime:
      return NrbfDateTime{};
    case NrbfType::TimeSpan:
      return NrbfTimeSpan{};
    default:
      return {};
  }
}

size_t ListCapacity(size_t size) {
  if (size == 0) return 0;
  size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return capacity;
}

class Writer {
 public:
  Bytes Run(const NrbfValue& root) {
    U8(uint8_t(Record::SerializedStreamHeader));
    I32(1);   // the root's id
    I32(-1);  // header id, as the platform writes it
    I32(1);
    I32(0);
    if (root.IsNull()) Fail("the root is null; write a value");
    if (auto* text = root.If<std::string>()) {
      U8(uint8_t(Record::BinaryObjectString));
      I32(NewId());
      Text(*text);
    } else if (root.Type() != NrbfType::Object) {
      WriteBoxedRoot(root);
    } else {
      WriteObject(IdOf(root, false), root);
    }
    while (!_pending.empty()) {
      Pending next = std::move(_pending.front());
      _pending.pop_front();
      std::visit([&](auto& item) { WritePending(next.id, item); }, next.item);
    }
    U8(uint8_t(Record::MessageEnd));
    return std::move(_out);
  }

 private:
  struct Comparer {
    std::string name;
  };
  struct Pairs {
    NrbfDictionaryPtr dictionary;
  };
  struct ListItems {
    NrbfListPtr list;
  };
  struct Pending {
    int32_t id;
    std::variant<NrbfValue, Comparer, Pairs, ListItems> item;
  };

  void U8(uint8_t v) { _out.push_back(v); }
  template <typename T>
  void Fixed(T v) {
    auto u = std::make_unsigned_t<T>(v);
    for (size_t i = 0; i < sizeof(T); ++i) _out.push_back(uint8_t(u >> (8 * i)));
  }
  void I32(int32_t v) { Fixed(v); }
  void Text(std::string_view s) {
    if (s.size() > size_t(INT32_MAX)) Fail("a string is longer than 2^31 bytes");
    for (auto n = uint32_t(s.size());; n >>= 7) {
      U8(uint8_t((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      if (n <= 0x7f) break;
    }
    _out.insert(_out.end(), s.begin(), s.end());
  }
  void Char(char16_t c) {
    if (c >= 0xd800 && c <= 0xdfff)
      Fail(fmt::format("Char {:#x} is half a surrogate pair; UTF-8 cannot hold it", int(c)));
    if (c < 0x80) {
      U8(uint8_t(c));
    } else if (c < 0x800) {
      U8(uint8_t(0xc0 | c >> 6));
      U8(uint8_t(0x80 | (c & 0x3f)));
    } else {
      U8(uint8_t(0xe0 | c >> 12));
      U8(uint8_t(0x80 | ((c >> 6) & 0x3f)));
      U8(uint8_t(0x80 | (c & 0x3f)));
    }
  }

  int32_t NewId() { return _nextId++; }

  /// The id of a container, given once; the first time it is also queued to be written.
  int32_t IdOf(const NrbfValue& container, bool queue = true) {
    const void* key = std::visit(
        [](const auto& v) -> const void* {
          if constexpr (requires { v.get(); }) return v.get();
          return nullptr;
        },
        container.Raw());
    if (!key) Fail("a container is empty (a null pointer)");
    auto [it, added] = _ids.emplace(key, 0);
    if (added) {
      it->second = NewId();
      if (queue) _pending.push_back({it->second, container});
    }
    return it->second;
  }

  /// Writes a plain value without a record, as a typed member or array element.
  void Raw(const NrbfValue& v, NrbfType type, std::string_view where) {
    if (v.IsNull() || !v.Fits(type))
      Fail(fmt::format("{} is declared {} but holds {}", where, NrbfTypeName(type), NrbfDescribe(v)));
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, bool>) {
            U8(x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, char16_t>) {
            Char(x);
          } else if constexpr (std::is_integral_v<T>) {
            Fixed(x);
          } else if constexpr (std::is_same_v<T, float>) {
            Fixed(std::bit_cast<uint32_t>(x));
          } else if constexpr (std::is_same_v<T, double>) {
            Fixed(std::bit_cast<uint64_t>(x));
          } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
            Text(x.text);
          } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
            Fixed(x.raw);
          } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
            Fixed(x.ticks);
          }
        },
        v.Raw());
  }

  /// Writes any value as a record: null, inline text, a boxed plain value or a reference.
  void Boxed(const NrbfValue& v) {
    if (v.IsNull()) {
      U8(uint8_t(Record::ObjectNull));
    } else if (auto* text = v.If<std::string>()) {
      U8(uint8_t(Record::BinaryObjectString));
      I32(NewId());
      Text(*text);
    } else if (v.Type() != NrbfType::Object) {
      U8(uint8_t(Record::MemberPrimitiveTyped));
      U8(uint8_t(*PrimitiveOf(v.Type())));
      Raw(v, v.Type(), "a boxed value");
    } else {
      U8(uint8_t(Record::MemberReference));
      I32(IdOf(v));
    }
  }

  void Member(const NrbfValue& v, const MemberDecl& decl, std::string_view where) {
    switch (decl.binary) {
      case BinaryType::Primitive:
        Raw(v, *TypeOfPrimitive(decl.primitive), where);
        return;
      case BinaryType::String:
        if (!v.Fits(NrbfType::String))
          Fail(fmt::format("{} is declared String but holds {}", where, NrbfDescribe(v)));
        Boxed(v);
        return;
      default:
        Boxed(v);
    }
  }

  /// A class record: the full layout the first time a layout is seen, later only a reference to it. A
  /// class of a library other than the core one names that library's id (`library` above 0).
  void ClassHeader(int32_t id, const std::string& name, const std::vector<MemberDecl>& members,
                   int32_t library = 0) {
    std::string signature = fmt::format("{}@{}", name, library);
    for (auto& m : members)
      signature +=
          fmt::format("\n{}:{}:{}:{}@{}", m.name, int(m.binary), m.primitive, m.className, m.library);
    if (auto it = _layouts.find(signature); it != _layouts.end()) {
      U8(uint8_t(Record::ClassWithId));
      I32(id);
      I32(it->second);
      return;
    }
    _layouts.emplace(signature, id);
    U8(uint8_t(library > 0 ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes));
    I32(id);
    Text(name);
    I32(int32_t(members.size()));
    for (auto& m : members) Text(m.name);
    for (auto& m : members) U8(uint8_t(m.binary));
    for (auto& m : members) {
      if (m.binary == BinaryType::Primitive || m.binary == BinaryType::PrimitiveArray) U8(m.primitive);
      if (m.binary == BinaryType::SystemClass) Text(m.className);
      if (m.binary == BinaryType::Class) {
        Text(m.className);
        I32(m.library);
      }
    }
    if (library > 0) I32(library);
  }

  /// The id of a library, declared by a record the first time it is named.
  int32_t Library(const std::string& name) {
    if (name.empty() || name == kCoreLibrary) Fail("a record class needs a library of its own");
    auto [it, added] = _libraries.emplace(name, 0);
    if (added) {
      it->second = NewId();
      U8(uint8_t(Record::BinaryLibrary));
      I32(it->second);
      Text(name);
    }
    return it->second;
  }

  void WriteRecord(int32_t id, const NrbfObjectPtr& o) {
    std::vector<MemberDecl> members;
    for (auto& f : o->fields) {
      std::string where = fmt::format("field {} of {}", f.name, o->className);
      if (f.className.empty()) {
        if (!f.value.Fits(f.type))
          Fail(fmt::format("{} is declared {} but holds {}", where, NrbfTypeName(f.type),
                           NrbfDescribe(f.value)));
        members.push_back(DeclOf(f.name, f.type));
        continue;
      }
      auto* held = f.value.If<NrbfObjectPtr>();
      if (!f.value.IsNull() && (!held || !*held || (*held)->className != f.className))
        Fail(fmt::format("{} is declared {} but holds {}", where, f.className, NrbfDescribe(f.value)));
      // A field's class is declared in the library of the record that holds it, unless the value says.
      MemberDecl decl{f.name, BinaryType::Class, 0, f.className};
      decl.library = Library(held && *held ? (*held)->library : o->library);
      members.push_back(std::move(decl));
    }
    int32_t library = Library(o->library);
    ClassHeader(id, o->className, members, library);
    for (size_t i = 0; i < members.size(); ++i)
      Member(o->fields[i].value, members[i], fmt::format("field {} of {}", o->fields[i].name, o->className));
  }

  void WriteBoxedRoot(const NrbfValue& root) {
    NrbfType type = root.Type();
    ClassHeader(NewId(), SystemName(type), {DeclOf("m_value", type)});
    Raw(root, type, "the root");
  }

  void WriteObject(int32_t id, const NrbfValue& value) {
    if (auto* d = value.If<NrbfDictionaryPtr>()) return WriteDictionary(id, *d);
    if (auto* l = value.If<NrbfListPtr>()) return WriteList(id, *l);
    if (auto* a = value.If<NrbfArrayPtr>()) return WriteArray(id, (*a)->element, (*a)->items);
    if (auto* o = value.If<NrbfObjectPtr>()) return WriteRecord(id, *o);
  }

  void WritePending(int32_t id, const NrbfValue& value) { WriteObject(id, value); }
  void WritePending(int32_t id, const Comparer& comparer) { ClassHeader(id, comparer.name, {}); }
  void WritePending(int32_t id, const Pairs& pairs) { WritePairs(id, *pairs.dictionary); }
  void WritePending(int32_t id, const ListItems& list) {
    std::vector<NrbfValue> items = list.list->items;
    items.resize(ListCapacity(items.size()), DefaultOf(list.list->element));
    WriteArray(id, list.list->element, items);
  }

  void WriteDictionary(int32_t id, const NrbfDictionaryPtr& d) {
    std::vector<NrbfType> types = {d->key, d->value};
    std::string comparerName =
        MakeGenericName(d->key == NrbfType::Object ? kObjectComparer : kGenericComparer, {d->key});
    int32_t hashSize = d->hashSize;
    if (hashSize < 0 || size_t(hashSize) < d->entries.size()) hashSize = NrbfHashSizeFor(d->entries.size());
    // The platform leaves out the pairs of a dictionary that never held an entry.
    bool hasPairs = hashSize != 0;
    std::vector<MemberDecl> members = {
        {"Version", BinaryType::Primitive, uint8_t(Primitive::Int32)},
        {"Comparer", BinaryType::SystemClass, 0, comparerName},
        {"HashSize", BinaryType::Primitive, uint8_t(Primitive::Int32)},
    };
    if (hasPairs)
      members.push_back(
          {"KeyValuePairs", BinaryType::SystemClass, 0, MakeGenericName(kKeyValuePair, types) + "[]"});
    ClassHeader(id, MakeGenericName(kDictionary, types), members);
    I32(d->version);
    // The default comparer is one shared object, so every dictionary with the same key type refers to it.
    auto [comparer, added] = _comparers.emplace(comparerName, 0);
    if (added) {
      comparer->second = NewId();
      _pending.push_back({comparer->second, Comparer{comparerName}});
    }
    U8(uint8_t(Record::MemberReference));
    I32(comparer->second);
    I32(hashSize);
    if (hasPairs) {
      int32_t pairsId = NewId();
      _pending.push_back({pairsId, Pairs{d}});
      U8(uint8_t(Record::MemberReference));
      I32(pairsId);
    }
  }

  void WritePairs(int32_t id, const NrbfDictionary& d) {
    std::string pairName = MakeGenericName(kKeyValuePair, {d.key, d.value});
    U8(uint8_t(Record::BinaryArray));
    I32(id);
    U8(0);  // a single-dimensional array
    I32(1);
    I32(int32_t(d.entries.size()));
    U8(uint8_t(BinaryType::SystemClass));
    Text(pairName);
    std::vector<MemberDecl> members = {DeclOf("key", d.key), DeclOf("value", d.value)};
    for (auto& [k, v] : d.entries) {
      if (k.IsNull()) Fail("a dictionary key is null");
      ClassHeader(-NewId(), pairName, members);  // structs get negative ids
      Member(k, members[0], "a dictionary key");
      Member(v, members[1], fmt::format("the value of key {}", NrbfDescribe(k)));
    }
  }

  void WriteList(int32_t id, const NrbfListPtr& l) {
    MemberDecl items{"_items", BinaryType::ObjectArray};
    if (l->element == NrbfType::String) items.binary = BinaryType::StringArray;
    if (auto p = PrimitiveOf(l->element)) items = {"_items", BinaryType::PrimitiveArray, uint8_t(*p)};
    std::vector<MemberDecl> members = {items,
                                       {"_size", BinaryType::Primitive, uint8_t(Primitive::Int32)},
                                       {"_version", BinaryType::Primitive, uint8_t(Primitive::Int32)}};
    ClassHeader(id, MakeGenericName(kList, {l->element}), members);
    int32_t itemsId = NewId();
    _pending.push_back({itemsId, ListItems{l}});
    U8(uint8_t(Record::MemberReference));
    I32(itemsId);
    I32(int32_t(l->items.size()));
    I32(l->version);
  }

  void WriteArray(int32_t id, NrbfType element, const std::vector<NrbfValue>& items) {
    if (items.size() > size_t(INT32_MAX)) Fail("an array holds more than 2^31 items");
    if (auto p = PrimitiveOf(element)) {
      U8(uint8_t(Record::ArraySinglePrimitive));
      I32(id);
      I32(int32_t(items.size()));
      U8(uint8_t(*p));
      for (auto& item : items)
        Raw(item, element, fmt::format("an item of an array of {}", NrbfTypeName(element)));
      return;
    }
    U8(uint8_t(element == NrbfType::String ? Record::ArraySingleString : Record::ArraySingleObject));
    I32(id);
    I32(int32_t(items.size()));
    for (size_t i = 0; i < items.size();) {
      size_t nulls = 0;
      while (i + nulls < items.size() && items[i + nulls].IsNull()) ++nulls;
      if (nulls > 0) {
        // Runs of nulls take one record, as the platform writes them.
        if (nulls == 1) {
          U8(uint8_t(Record::ObjectNull));
        } else if (nulls < 256) {
          U8(uint8_t(Record::ObjectNullMultiple256));
          U8(uint8_t(nulls));
        } else {
          U8(uint8_t(Record::ObjectNullMultiple));
          I32(int32_t(nulls));
        }
        i += nulls;
        continue;
      }
      if (element == NrbfType::String && !items[i].Is<std::string>())
        Fail(fmt::format("an array of String holds {}", NrbfDescribe(items[i])));
      Boxed(items[i]);
      ++i;
    }
  }

  Bytes _out;
  int32_t _nextId = 1;
  std::deque<Pending> _pending;
  std::unordered_map<const void*, int32_t> _ids;
  std::map<std::string, int32_t> _layouts;
  std::map<std::string, int32_t> _comparers;
  std::map<std::string, int32_t> _libraries;
};

}  // namespace

Bytes NrbfWrite(const NrbfValue& root) { return Writer().Run(root); }

}  // namespace clay
