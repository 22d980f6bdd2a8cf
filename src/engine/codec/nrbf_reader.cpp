// Reading runs in two passes. The first parses records into a table of objects by id, with references
// left as ids (a stream may refer forward). The second turns the table into NrbfValue from the root,
// allowing only the classes this codec models (and, when asked, record classes of other libraries).
#include <fmt/format.h>

#include <bit>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/codec/nrbf.h"
#include "engine/codec/nrbf_format.h"
#include "engine/codec/utf8.h"

namespace clay {
namespace {

using namespace nrbf;

// Null-run records let a few bytes stand for many array slots; this caps the slots they fill in a stream.
constexpr size_t kMaxNullRunSlots = size_t(1) << 20;

// A struct rather than a bare int32_t, so that an id put into a Slot cannot be taken for an Int32
// value.
struct Ref {
  int32_t id;
};
/// A member or element: a plain value or null held inline, or a reference to an object by id.
using Slot = std::variant<NrbfValue, Ref>;

// The other fields depend on `binary`: `primitive` is meaningful for Primitive and PrimitiveArray,
// `className` for SystemClass and Class, and `library` for Class alone.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  uint8_t primitive = 0;
  std::string className;
  std::string library;  // for a member of a record class
};

// The layout of a class, shared by the objects that reuse it. `types` is either empty or runs
// parallel to `members`.
struct ClassMeta {
  std::string name;
  std::string library;  // empty for the core library's classes
  std::vector<std::string> members;
  std::vector<MemberType> types;  // empty for the records that carry no member types
};

// One instance: `values[i]` belongs to `meta->members[i]`, so both must keep the same length and
// order.
struct ClassObject {
  std::shared_ptr<const ClassMeta> meta;
  std::vector<Slot> values;
  const Slot* Member(std::string_view name) const {
    for (size_t i = 0; i < meta->members.size(); ++i)
      if (meta->members[i] == name) return &values[i];
    // A missing member gives nullptr, which differs from a member that is present and holds null.
    return nullptr;
  }
};

// Null runs are already expanded here, so an index into `items` is the element's real position.
struct ArrayObject {
  MemberType element;
  std::vector<Slot> items;
};

using Object = std::variant<std::string, ClassObject, ArrayObject>;

/// Bytes that a primitive of this code takes at least, for checking counts before reading them.
size_t MinSize(NrbfType type) {
  switch (type) {
    case NrbfType::Int16:
    case NrbfType::UInt16:
      return 2;
    case NrbfType::Int32:
    case NrbfType::UInt32:
    case NrbfType::Single:
      return 4;
    case NrbfType::Int64:
    case NrbfType::UInt64:
    case NrbfType::Double:
    case NrbfType::DateTime:
    case NrbfType::TimeSpan:
      return 8;
    // One-byte types, and the two of varying length: a Char takes one to three bytes, and a
    // Decimal is text with at least its length byte.
    default:
      return 1;
  }
}

// A cursor over the bytes that fills `objects`. Run is called once, and `rootId` and `objects` are
// meaningful only after it returns; any error leaves by exception.
class Parser {
 public:
  explicit Parser(ByteSpan bytes) : _bytes(bytes) {}

  int32_t rootId = 0;
  std::unordered_map<int32_t, Object> objects;

  void Run() {
    if (_bytes.empty()) Fail("the data is empty");
    if (U8() != uint8_t(Record::SerializedStreamHeader))
      Fail("the data does not start with a stream header; it is not an MS-NRBF stream");
    // The root may be defined anywhere in the stream, so its presence is checked only after the
    // last record.
    rootId = I32();
    I32();  // the header id means nothing outside remoting
    // The two declarators are evaluated left to right, which is the order of the fields in the
    // stream.
    int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0)
      Fail(fmt::format("format version {}.{} is unknown; only 1.0 exists", major, minor));
    for (;;) {
      uint8_t record = U8();
      if (record == uint8_t(Record::MessageEnd)) break;
      if (record == uint8_t(Record::BinaryLibrary)) {
        ReadLibrary();
        continue;
      }
      // The returned id can be dropped, since the object is in the table by then. Top-level
      // records start at depth 1.
      ReadObjectRecord(record, 1);
    }
    if (!objects.contains(rootId)) Fail(fmt::format("the root object {} is missing from the stream", rootId));
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw CodecError(fmt::format("MS-NRBF: {} (at offset {})", what, _at));
  }

  void Need(size_t n) const {
    // The subtraction cannot wrap, because `_at` moves forward only after a check like this one
    // and so stays within the data. A test of `_at + n` could overflow for a large n.
    if (_bytes.size() - _at < n) Fail(fmt::format("the data ends early, {} more bytes were expected", n));
  }
  size_t Remaining() const { return _bytes.size() - _at; }

  // Reads a little-endian integer whatever the byte order of the host: 2c 01 00 00 gives 0x2c +
  // (0x01 << 8) = 300.
  template <typename T>
  T Fixed() {
    Need(sizeof(T));
    std::make_unsigned_t<T> v = 0;
    // Each byte is widened before the shift; for a 64-bit value, shifting a plain int by 32 or
    // more would be undefined.
    for (size_t i = 0; i < sizeof(T); ++i) v |= std::make_unsigned_t<T>(_bytes[_at + i]) << (8 * i);
    _at += sizeof(T);
    return T(v);
  }
  uint8_t U8() { return Fixed<uint8_t>(); }
  int32_t I32() { return Fixed<int32_t>(); }

  // Refuses negatives, so that callers can cast the result to size_t without getting a huge
  // number.
  int32_t Count(std::string_view what) {
    int32_t n = I32();
    if (n < 0) Fail(fmt::format("{} is negative ({})", what, n));
    return n;
  }

  // Only 0 is refused; negative ids are accepted like positive ones.
  int32_t Id(std::string_view what) {
    int32_t id = I32();
    if (id == 0) Fail(fmt::format("{} is 0, which no object has", what));
    return id;
  }

  /// A length-prefixed UTF-8 string: the length in 7-bit groups, low first, at most five of them.
  std::string Text() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0, 7, 14, 21 and 28 serve the five allowed bytes; a sixth would arrive with shift
      // 35.
      if (shift > 28) Fail("a string length runs past five bytes");
      uint8_t b = U8();
      // The low group comes first: ac 02 gives 0x2c | (2 << 7) = 44 + 256 = 300.
      length |= uint32_t(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > uint32_t(INT32_MAX)) Fail("a string length is beyond 2^31");
    Need(length);
    std::string s(reinterpret_cast<const char*>(_bytes.data() + _at), length);
    // Checked before the cursor moves, so the reported offset is that of the string's first byte.
    if (!IsValidUtf8(s)) Fail("a string is not valid UTF-8");
    _at += length;
    return s;
  }

  // Reads one UTF-16 unit written as one to three UTF-8 bytes. Four-byte sequences are refused,
  // since their code points do not fit one char16_t.
  char16_t Char() {
    uint8_t b = U8();
    if (b < 0x80) return b;
    // Two-byte forms start at 0xc2 because 0xc0 and 0xc1 could only encode values that fit in one
    // byte.
    int extra = b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : -1;
    if (extra < 0) Fail(fmt::format("byte 0x{:02x} does not start a UTF-8 Char", b));
    uint32_t c = b & (extra == 1 ? 0x1f : 0x0f);
    for (int i = 0; i < extra; ++i) {
      uint8_t next = U8();
      if ((next & 0xc0) != 0x80) Fail("a Char is not valid UTF-8");
      // For e2 82 ac, c goes from 0x02 to 0x82 to 0x20ac.
      c = c << 6 | (next & 0x3f);
    }
    // A three-byte form below 0x800 is overlong, and the range from 0xd800 to 0xdfff holds
    // surrogates, which UTF-8 does not encode.
    if ((extra == 2 && c < 0x800) || (c >= 0xd800 && c <= 0xdfff)) Fail("a Char is not valid UTF-8");
    return char16_t(c);
  }

  // Null and String have codes in the enum but no row in the type table, so they fail here like
  // unknown codes.
  NrbfType PrimitiveCode(uint8_t code) {
    auto type = TypeOfPrimitive(code);
    if (!type) Fail(fmt::format("primitive type code {} is not valid here", code));
    return *type;
  }

  // Reads the bare value, with no record byte before it. The C++ type returned selects the type of
  // the NrbfValue, so the widths and signs below matter. Inside this class the name hides the enum
  // Primitive.
  NrbfValue Primitive(NrbfType type) {
    switch (type) {
      case NrbfType::Boolean:
        return U8() != 0;
      case NrbfType::Byte:
        return U8();
      case NrbfType::SByte:
        return Fixed<int8_t>();
      case NrbfType::Char:
        return Char();
      case NrbfType::Int16:
        return Fixed<int16_t>();
      case NrbfType::UInt16:
        return Fixed<uint16_t>();
      case NrbfType::Int32:
        return Fixed<int32_t>();
      case NrbfType::UInt32:
        return Fixed<uint32_t>();
      case NrbfType::Int64:
        return Fixed<int64_t>();
      case NrbfType::UInt64:
        return Fixed<uint64_t>();
      case NrbfType::Single:
        // The bits are taken over unchanged instead of converting the integer's value: 0x3f800000
        // becomes 1.0f, not 1065353216.
        return std::bit_cast<float>(Fixed<uint32_t>());
      case NrbfType::Double:
        return std::bit_cast<double>(Fixed<uint64_t>());
      case NrbfType::Decimal:
        // A Decimal travels as text and is kept as that text, so nothing is rounded.
        return NrbfDecimal{Text()};
      case NrbfType::DateTime:
        return NrbfDateTime{Fixed<uint64_t>()};
      case NrbfType::TimeSpan:
        return NrbfTimeSpan{Fixed<int64_t>()};
      default:
        // PrimitiveCode does not yield Object or String, so its results do not lead here.
        Fail("a primitive of no plain type");
    }
  }

  void ReadLibrary() {
    int32_t id = Id("a library id");
    std::string name = Text();
    // emplace leaves an existing entry alone and reports it through `second`. Libraries have a map
    // of their own, so a library id may equal an object id.
    if (!_libraries.emplace(id, std::move(name)).second)
      Fail(fmt::format("library {} is declared twice", id));
  }

  // The library record must come before the class that names it; unlike object references, library
  // ids are resolved at once.
  const std::string& CheckLibrary(int32_t id) {
    auto it = _libraries.find(id);
    if (it == _libraries.end()) Fail(fmt::format("a class names library {}, which was never declared", id));
    return it->second;
  }

  // Called once an object's contents are read, so nested objects enter the table before the one
  // that holds them, and a repeated id shows up only at that point.
  void AddObject(int32_t id, Object object) {
    if (!objects.emplace(id, std::move(object)).second) Fail(fmt::format("object id {} is used twice", id));
  }

  // Reads what follows a type code. String, Object, ObjectArray and StringArray have nothing after
  // the code, so reading anything for them would shift the rest of the stream.
  MemberType ReadTypeInfo(BinaryType binary) {
    MemberType t{binary};
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = U8();
        // Called only for its check; the converter later dereferences the lookup of this code
        // without testing it.
        PrimitiveCode(t.primitive);
        break;
      case BinaryType::SystemClass:
        t.className = Text();
        break;
      case BinaryType::Class:
        t.className = Text();
        t.library = CheckLibrary(I32());
        break;
      default:
        break;
    }
    return t;
  }

  BinaryType ReadBinaryType() {
    uint8_t b = U8();
    // The codes run from 0 to 7 without gaps, so one upper bound covers them.
    if (b > uint8_t(BinaryType::PrimitiveArray)) Fail(fmt::format("member type code {} is unknown", b));
    return BinaryType(b);
  }

  // Leaves `library` empty, because the library id comes later, after any member types; the caller
  // fills it in.
  std::shared_ptr<ClassMeta> ReadClassInfo(int32_t& id) {
    auto meta = std::make_shared<ClassMeta>();
    id = Id("a class's object id");
    meta->name = Text();
    int32_t count = Count("a class's member count");
    // Each member name takes at least its length byte, so more members than bytes left cannot be
    // real.
    if (size_t(count) > Remaining()) Fail(fmt::format("class {} claims {} members", meta->name, count));
    for (int32_t i = 0; i < count; ++i) meta->members.push_back(Text());
    return meta;
  }

  void ReadMemberTypes(ClassMeta& meta) {
    std::vector<BinaryType> binaries;
    // All type codes come first and the details follow in a second series, so the loops cannot be
    // merged. An Int32 and a Class member are stored as 0, 4, then 8, then the class name and
    // library id.
    for (size_t i = 0; i < meta.members.size(); ++i) binaries.push_back(ReadBinaryType());
    for (BinaryType b : binaries) meta.types.push_back(ReadTypeInfo(b));
  }

  // `meta` is taken by value on purpose: nested classes add to `_metas` during this call and may
  // replace an entry, and the copy keeps this layout alive.
  void ReadClassValues(int32_t id, std::shared_ptr<const ClassMeta> meta, int depth) {
    ClassObject object{meta, {}};
    for (size_t i = 0; i < meta->members.size(); ++i) {
      // Only a member declared primitive is stored bare. Without member types each value is a
      // record, and a primitive then brings its own type code.
      if (!meta->types.empty() && meta->types[i].binary == BinaryType::Primitive)
        object.values.emplace_back(Primitive(PrimitiveCode(meta->types[i].primitive)));
      else
        object.values.push_back(ReadValue(depth + 1, nullptr));
    }
    AddObject(id, std::move(object));
  }

  /// Elements of an array whose slots are records: values, references, nulls and runs of nulls.
  void ReadElements(int32_t id, MemberType element, int32_t length, int depth) {
    // An element takes at least one byte unless a null run supplies it, so the limit is the bytes
    // left plus the unused run allowance. That subtraction cannot wrap, as passing the cap throws
    // below.
    if (size_t(length) > Remaining() + (kMaxNullRunSlots - _nullRunSlots))
      Fail(fmt::format("an array claims {} elements, more than the data can hold", length));
    ArrayObject array{std::move(element), {}};
    // The reservation follows the bytes left rather than the claimed length, so a short stream
    // claiming a million nulls does not allocate them up front.
    array.items.reserve(std::min<size_t>(size_t(length), Remaining()));
    while (array.items.size() < size_t(length)) {
      size_t run = 0;
      Slot slot = ReadValue(depth + 1, &run);
      // ReadValue refuses runs of zero, so 0 here can only mean an ordinary slot.
      if (run == 0) {
        array.items.push_back(std::move(slot));
        continue;
      }
      // With length 5 and 3 items read, 2 slots are open and a run of 3 fails.
      if (run > size_t(length) - array.items.size()) Fail("a run of nulls overflows its array");
      // Counted over the whole stream, not per array, so many small arrays share one allowance; it
      // is checked before the slots are allocated.
      _nullRunSlots += run;
      if (_nullRunSlots > kMaxNullRunSlots) Fail("runs of nulls stand for too many slots");
      // The new slots are default-constructed as the variant's first alternative, an empty
      // NrbfValue, which is also what a single null record gives.
      array.items.resize(array.items.size() + run);
    }
    AddObject(id, std::move(array));
  }

  // The elements follow one another with no record bytes, so nulls and references cannot occur
  // among them.
  void ReadPrimitiveElements(int32_t id, MemberType element, int32_t length) {
    NrbfType type = PrimitiveCode(element.primitive);
    // Dividing avoids the overflow a product could bring. With 10 bytes left, an Int32 array may
    // claim at most 10 / 4 = 2 elements.
    if (size_t(length) > Remaining() / MinSize(type))
      Fail(fmt::format("an array of {} claims {} elements, more than the data can hold", NrbfTypeName(type),
                       length));
    ArrayObject array{std::move(element), {}};
    array.items.reserve(size_t(length));
    for (int32_t i = 0; i < length; ++i) array.items.emplace_back(Primitive(type));
    AddObject(id, std::move(array));
  }

  int32_t ReadBinaryArray(int depth) {
    int32_t id = Id("an array's object id");
    uint8_t kind = U8();
    int32_t rank = I32();
    // Checked before the length, because the stream holds one length and one lower bound per
    // dimension and only one of each is read below.
    if (rank != 1) Fail(fmt::format("an array of rank {} is not supported; only one dimension is", rank));
    int32_t length = Count("an array length");
    // Kinds: 0 single, 1 jagged, 2 rectangular; 3 to 5 the same with lower bounds.
    if (kind > 5) Fail(fmt::format("array kind {} is unknown", kind));
    // The bound is present only for kinds 3 to 5, and the short circuit leaves the cursor alone
    // for the others.
    if (kind >= 3 && I32() != 0) Fail("an array with a lower bound other than 0 is not supported");
    // Kinds 0 and 3 leave remainder 0 and pass; 1, 2, 4 and 5 do not.
    if (kind % 3 != 0) Fail("jagged and rectangular arrays are not supported");
    MemberType element = ReadTypeInfo(ReadBinaryType());
    if (element.binary == BinaryType::ObjectArray || element.binary == BinaryType::StringArray ||
        element.binary == BinaryType::PrimitiveArray)
      Fail("arrays of arrays are not supported");
    if (element.binary == BinaryType::Primitive)
      ReadPrimitiveElements(id, std::move(element), length);
    else
      ReadElements(id, std::move(element), length, depth);
    return id;
  }

  /// Reads one record that defines an object and returns the object's id.
  int32_t ReadObjectRecord(uint8_t record, int depth) {
    // The depth limit bounds the recursion through ReadValue, and so the use of the call stack.
    if (depth > kNrbfMaxDepth) Fail(fmt::format("records nest deeper than {}", kNrbfMaxDepth));
    int32_t id = 0;
    switch (Record(record)) {
      case Record::ClassWithId: {
        id = Id("a class's object id");
        // Names the object whose record carried the layout. Objects read by this case are not
        // entered in `_metas`, so their ids cannot serve here.
        int32_t metaId = I32();
        auto it = _metas.find(metaId);
        if (it == _metas.end())
          Fail(fmt::format("a class reuses the layout of {}, which came before it", metaId));
        ReadClassValues(id, it->second, depth);
        return id;
      }
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: {
        auto meta = ReadClassInfo(id);
        bool typed = record == uint8_t(Record::SystemClassWithMembersAndTypes) ||
                     record == uint8_t(Record::ClassWithMembersAndTypes);
        // The member types come before the library id, so these two steps must keep their order.
        if (typed) ReadMemberTypes(*meta);
        if (record == uint8_t(Record::ClassWithMembers) ||
            record == uint8_t(Record::ClassWithMembersAndTypes))
          meta->library = CheckLibrary(I32());
        // Registered before the values are read, so that an object nested in them can already
        // reuse this layout, as a node holding a node of its own class does.
        _metas[id] = meta;
        ReadClassValues(id, meta, depth);
        return id;
      }
      case Record::BinaryObjectString: {
        id = Id("a string's object id");
        AddObject(id, Text());
        return id;
      }
      case Record::BinaryArray:
        return ReadBinaryArray(depth);
      case Record::ArraySinglePrimitive: {
        id = Id("an array's object id");
        int32_t length = Count("an array length");
        // The type code follows the length; a braced list evaluates its parts in order.
        // ReadPrimitiveElements checks the code.
        MemberType element{BinaryType::Primitive, U8()};
        ReadPrimitiveElements(id, std::move(element), length);
        return id;
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString: {
        id = Id("an array's object id");
        int32_t length = Count("an array length");
        bool strings = record == uint8_t(Record::ArraySingleString);
        // Both kinds store their elements as records. Whether a string array really holds strings
        // is checked during conversion, once references can be followed.
        ReadElements(id, {strings ? BinaryType::String : BinaryType::Object}, length, depth);
        return id;
      }
      case Record::MethodCall:
      case Record::MethodReturn:
        Fail("remoting method calls are not supported; only object graphs are");
      // Nulls, references and typed primitives end here at the top level, because they define no
      // object.
      default:
        Fail(fmt::format("record type {} cannot stand here", record));
    }
  }

  /// A member's or element's record. Null runs are allowed only where `run` receives their count.
  Slot ReadValue(int depth, size_t* run) {
    if (depth > kNrbfMaxDepth) Fail(fmt::format("records nest deeper than {}", kNrbfMaxDepth));
    uint8_t record = U8();
    // A library may be declared right before the class that needs it, even in the middle of
    // another object's values. It fills no slot, so reading goes on to the next record.
    while (record == uint8_t(Record::BinaryLibrary)) {
      ReadLibrary();
      record = U8();
    }
    switch (Record(record)) {
      case Record::ObjectNull:
        return NrbfValue();
      case Record::MemberReference:
        // Not looked up here, as the object may come later in the stream.
        return Ref{Id("a reference")};
      case Record::MemberPrimitiveTyped:
        return Primitive(PrimitiveCode(U8()));
      case Record::ObjectNullMultiple256:
      case Record::ObjectNullMultiple: {
        // A class member has exactly one slot, so a run has no place to go.
        if (!run) Fail("a run of nulls outside an array");
        *run = record == uint8_t(Record::ObjectNullMultiple256) ? U8() : size_t(Count("a null count"));
        // The caller reads a count of 0 as "no run" and would store a null for it.
        if (*run == 0) Fail("a run of zero nulls");
        // The caller drops this value and makes the slots from the count.
        return NrbfValue();
      }
      case Record::SerializedStreamHeader:
      case Record::MessageEnd:
        Fail(fmt::format("record type {} cannot stand for a value", record));
      default:
        // A nested object goes into the table and leaves its id in the slot, so the converter sees
        // inline and referenced objects alike.
        return Ref{ReadObjectRecord(record, depth)};
    }
  }

  ByteSpan _bytes;
  // Offset of the next unread byte; it never passes the end of the data.
  size_t _at = 0;
  size_t _nullRunSlots = 0;
  std::unordered_map<int32_t, std::string> _libraries;
  // Keyed by the id of the object whose record carried the layout.
  std::unordered_map<int32_t, std::shared_ptr<const ClassMeta>> _metas;
};

/// Turns the parsed objects into values, admitting only the modelled classes.
class Converter {
 public:
  // Keeps a reference to the parser's table, so the parser must outlive the converter and its
  // table must not change meanwhile.
  Converter(const Parser& parser, bool records) : _objects(parser.objects), _records(records) {}

  NrbfValue Convert(int32_t id, int depth) {
    if (depth > kNrbfMaxDepth) Fail(fmt::format("the graph nests deeper than {}", kNrbfMaxDepth));
    // Comes before the cycle test: an object that two others refer to is finished by the second
    // visit, so it is reused and not mistaken for a cycle.
    if (auto done = _done.find(id); done != _done.end()) return done->second;
    // The insert fails when the id is still being converted further up the call stack, so the
    // object would have to contain itself.
    if (!_active.insert(id).second)
      Fail(fmt::format("object {} contains itself; cycles are not supported", id));
    // The visitor picks the ConvertObject overload for whichever of string, class or array the
    // table holds.
    NrbfValue value = std::visit([&](const auto& object) { return ConvertObject(object, depth); }, Find(id));
    _active.erase(id);
    _done.emplace(id, value);
    return value;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw CodecError("MS-NRBF: " + what); }

  const Object& Find(int32_t id) const {
    auto it = _objects.find(id);
    if (it == _objects.end())
      Fail(fmt::format("a reference to object {}, which the stream does not hold", id));
    // Objects must be looked up through here even when they are only inspected; otherwise the
    // final count would report them as left over.
    _reached.insert(id);
    return it->second;
  }

  NrbfValue Resolve(const Slot& slot, int depth) {
    if (auto* value = std::get_if<NrbfValue>(&slot)) return *value;
    return Convert(std::get<Ref>(slot).id, depth + 1);
  }

  NrbfValue ConvertObject(const std::string& text, int) { return text; }

  NrbfValue ConvertObject(const ArrayObject& array, int depth) {
    auto out = std::make_shared<NrbfArray>();
    switch (array.element.binary) {
      case BinaryType::Primitive:
        // Dereferenced without a test because the parser already refused codes that have no plain
        // type.
        out->element = *TypeOfPrimitive(array.element.primitive);
        break;
      case BinaryType::String:
        out->element = NrbfType::String;
        break;
      case BinaryType::Object:
        out->element = NrbfType::Object;
        break;
      // Arrays declared with a class as element type end here. A dictionary's pair array is one of
      // them, which is why ConvertDictionary reads its slots directly.
      default:
        Fail(fmt::format("an array of {} is not supported", array.element.className));
    }
    out->items.reserve(array.items.size());
    for (auto& slot : array.items) {
      out->items.push_back(Resolve(slot, depth));
      // Checked after resolving, since a reference does not show its type before that.
      if (!out->items.back().Fits(out->element))
        Fail(fmt::format("an array of {} holds {}", NrbfTypeName(out->element),
                         NrbfTypeName(out->items.back().Type())));
    }
    return out;
  }

  NrbfValue ConvertObject(const ClassObject& object, int depth) {
    const std::string& name = object.meta->name;
    // Classes with no library or with the core library go on to the checks below, so List and
    // Dictionary are still recognised when records are allowed.
    if (_records && !object.meta->library.empty() && object.meta->library != kCoreLibrary)
      return ConvertRecord(object, depth);
    if (auto generic = ParseGenericName(name)) {
      if (generic->base == kDictionary && generic->arguments.size() == 2)
        return ConvertDictionary(object, Types(*generic, name), depth);
      if (generic->base == kList && generic->arguments.size() == 1)
        return ConvertList(object, Types(*generic, name)[0], depth);
    }
    // A boxed plain value at the root is written as its struct with the one member m_value.
    if (auto type = TypeOfSystemName(name); type && type != NrbfType::Object && type != NrbfType::String &&
                                            object.meta->members.size() == 1 &&
                                            object.meta->members[0] == "m_value") {
      NrbfValue value = Resolve(object.values[0], depth);
      // A value of another type falls through to the common failure below.
      if (value.Fits(*type)) return value;
    }
    Fail(fmt::format("class {} is not supported; only plain values, arrays, List and Dictionary are", name));
  }

  NrbfValue ConvertRecord(const ClassObject& object, int depth) {
    const ClassMeta& meta = *object.meta;
    // The declared types decide how each field is typed, and `types` is indexed in step with the
    // members below.
    if (meta.types.empty())
      Fail(fmt::format("class {} is written without its member types, which records need", meta.name));
    auto out = std::make_shared<NrbfObject>();
    out->className = meta.name;
    out->library = meta.library;
    for (size_t i = 0; i < meta.members.size(); ++i) {
      NrbfObject::Field field{meta.members[i]};
      const MemberType& type = meta.types[i];
      field.value = Resolve(object.values[i], depth);
      switch (type.binary) {
        case BinaryType::Primitive:
          field.type = *TypeOfPrimitive(type.primitive);
          break;
        case BinaryType::String:
          field.type = NrbfType::String;
          break;
        case BinaryType::Class: {
          field.className = type.className;
          // A class-typed field may be null or hold a record whose class name equals the declared
          // one; an instance of a derived class is refused.
          auto* held = field.value.If<NrbfObjectPtr>();
          if (!field.value.IsNull() && (!held || (*held)->className != type.className))
            Fail(fmt::format("field {} of {} is declared {} but holds {}", field.name, meta.name,
                             type.className, NrbfDescribe(field.value)));
          break;
        }
        // Members declared as Object, a core-library class or an array become Object fields; the
        // declared class name is not kept.
        default:
          field.type = NrbfType::Object;
      }
      if (!field.value.Fits(field.type))
        Fail(fmt::format("field {} of {} is declared {} but holds {}", field.name, meta.name,
                         NrbfTypeName(field.type), NrbfDescribe(field.value)));
      out->fields.push_back(std::move(field));
    }
    return out;
  }

  // Keeps the order of the arguments, which ConvertDictionary relies on for key and value. `name`
  // serves only the message.
  std::vector<NrbfType> Types(const GenericName& generic, const std::string& name) {
    std::vector<NrbfType> types;
    for (auto& argument : generic.arguments) {
      auto type = TypeOfSystemName(argument);
      if (!type)
        Fail(fmt::format("{} is not supported: its type argument {} is not a plain type", name, argument));
      types.push_back(*type);
    }
    return types;
  }

  // `absent` stands in only for a member that does not exist. A null, a reference or a value of
  // another type is an error.
  int32_t Int32Member(const ClassObject& object, std::string_view member, int32_t absent) {
    const Slot* slot = object.Member(member);
    if (!slot) return absent;
    auto* value = std::get_if<NrbfValue>(slot);
    if (!value || !value->Is<int32_t>())
      Fail(fmt::format("{} of {} is not an Int32", member, object.meta->name));
    return *value->If<int32_t>();
  }

  // Returns nullptr for a missing or null member and fails for anything else that is not an array.
  // The result points into the parser's table with its slots unresolved.
  const ArrayObject* ArrayMember(const ClassObject& object, std::string_view member) {
    const Slot* slot = object.Member(member);
    if (!slot || std::holds_alternative<NrbfValue>(*slot)) {
      if (slot && !std::get<NrbfValue>(*slot).IsNull())
        Fail(fmt::format("{} of {} is not an array", member, object.meta->name));
      return nullptr;
    }
    auto* array = std::get_if<ArrayObject>(&Find(std::get<Ref>(*slot).id));
    if (!array) Fail(fmt::format("{} of {} is not an array", member, object.meta->name));
    return array;
  }

  // `types` must hold exactly two entries, key then value; the caller checks the argument count
  // first.
  NrbfValue ConvertDictionary(const ClassObject& object, const std::vector<NrbfType>& types, int depth) {
    auto out = std::make_shared<NrbfDictionary>();
    out->key = types[0];
    out->value = types[1];
    out->version = Int32Member(object, "Version", 0);
    if (const Slot* comparer = object.Member("Comparer");
        comparer && std::holds_alternative<Ref>(*comparer)) {
      // Only the comparer's class name is inspected, and nothing is converted. The lookup also
      // marks it as reached, so it does not count as left over.
      auto* c = std::get_if<ClassObject>(&Find(std::get<Ref>(*comparer).id));
      if (!c || !IsDefaultComparer(c->meta->name))
        Fail(fmt::format("a dictionary's comparer {} is not supported; only the default comparers are",
                         c ? c->meta->name : "that is not a class"));
    }
    const ArrayObject* pairs = ArrayMember(object, "KeyValuePairs");
    std::string pairName = MakeGenericName(kKeyValuePair, types);
    // Without a pair array the loop does not run and the dictionary is empty.
    for (size_t i = 0; pairs && i < pairs->items.size(); ++i) {
      const Slot& slot = pairs->items[i];
      const ClassObject* pair = nullptr;
      // Pairs are looked up raw, because ConvertObject has no case for their class and would
      // refuse them. A null entry leaves `pair` null and fails below.
      if (auto* ref = std::get_if<Ref>(&slot)) pair = std::get_if<ClassObject>(&Find(ref->id));
      auto generic = pair ? ParseGenericName(pair->meta->name) : std::nullopt;
      // Compares the parsed type arguments rather than the whole name, so a different assembly
      // text in the pair's name does not matter.
      if (!generic || generic->base != kKeyValuePair || Types(*generic, pair->meta->name) != types)
        Fail(fmt::format("entry {} of a dictionary is not a {}", i, pairName));
      const Slot* key = pair->Member("key");
      const Slot* value = pair->Member("value");
      if (!key || !value) Fail(fmt::format("entry {} of a dictionary lacks its key or value", i));
      // The extra level stands for the pair, which does not pass through Convert itself. A cycle
      // through it is still noticed at the dictionary's own id.
      NrbfValue k = Resolve(*key, depth + 1);
      NrbfValue v = Resolve(*value, depth + 1);
      if (k.IsNull() || !k.Fits(out->key) || !v.Fits(out->value))
        Fail(fmt::format("entry {} of a dictionary does not fit Dictionary<{}, {}>", i,
                         NrbfTypeName(out->key), NrbfTypeName(out->value)));
      // Tested before the entry is added, as the search would otherwise find the key itself.
      if (out->Find(k)) Fail(fmt::format("a dictionary holds the key {} twice", NrbfDescribe(k)));
      out->entries.emplace_back(std::move(k), std::move(v));
    }
    out->hashSize = Int32Member(object, "HashSize", 0);
    // The negative test must come first, as the cast would turn -1 into a huge size. Five entries
    // with a HashSize of 3 get a fresh size, while an empty dictionary with 0 keeps it.
    if (out->hashSize < 0 || size_t(out->hashSize) < out->entries.size())
      out->hashSize = NrbfHashSizeFor(out->entries.size());
    return out;
  }

  NrbfValue ConvertList(const ClassObject& object, NrbfType element, int depth) {
    auto out = std::make_shared<NrbfList>();
    out->element = element;
    out->version = Int32Member(object, "_version", 0);
    int32_t size = Int32Member(object, "_size", 0);
    const Slot* itemsSlot = object.Member("_items");
    if (!itemsSlot || !std::holds_alternative<Ref>(*itemsSlot)) {
      // A list without an items array is accepted only when it claims no items.
      if (size != 0) Fail("a list has items but no array holding them");
      return out;
    }
    // The conversion below is dereferenced as an array without a test, so a reference to a string
    // or a class has to fail here.
    ArrayMember(object, "_items");  // checks that it is an array
    NrbfValue items = Convert(std::get<Ref>(*itemsSlot).id, depth + 1);
    auto& array = *items.If<NrbfArrayPtr>();
    if (array->element != element)
      Fail(fmt::format("a List<{}> keeps its items in an array of {}", NrbfTypeName(element),
                       NrbfTypeName(array->element)));
    // The sign is tested before the cast, which would make a negative size huge.
    if (size < 0 || size_t(size) > array->items.size())
      Fail(fmt::format("a list of {} items claims {}", array->items.size(), size));
    // The array may be longer than the list, as a List keeps spare capacity: with 4 slots and a
    // _size of 3, the first 3 are kept. The spare slots were still converted and type-checked.
    out->items.assign(array->items.begin(), array->items.begin() + size);
    return out;
  }

  const std::unordered_map<int32_t, Object>& _objects;
  bool _records;
  // Finished values by object id, so that a shared object is converted only once.
  std::unordered_map<int32_t, NrbfValue> _done;
  // Ids on the current path from the root, not every id seen.
  std::unordered_set<int32_t> _active;
  // Mutable because the const Find records into it. It holds only ids found in `_objects`, so its
  // size never exceeds the table's.
  mutable std::unordered_set<int32_t> _reached;

 public:
  /// Objects of the stream that the root's graph never reached.
  size_t Unreached() const { return _objects.size() - _reached.size(); }
};

}  // namespace

// Runs the two passes in order and throws CodecError on failure; no partial result is returned.
NrbfValue NrbfRead(ByteSpan bytes, NrbfReadOptions options) {
  Parser parser(bytes);
  parser.Run();
  Converter converter(parser, options.records);
  // The leftover count means something only after this call, which marks what the root reaches. If
  // an array claims 2 items but 3 string records follow, the third is parsed as a top-level object
  // that nothing refers to, and one object is left.
  NrbfValue root = converter.Convert(parser.rootId, 0);
  // A writer puts only what the root reaches into the stream. Records left over mean a count that is
  // smaller than what follows it (a dictionary's entries, an array's items): the data is damaged, and
  // reading only what the count covers would silently lose the rest.
  if (size_t left = converter.Unreached())
    throw CodecError(
        fmt::format("MS-NRBF: {} records follow that nothing refers to; a count in the stream is "
                    "smaller than its entries",
                    left));
  return root;
}

}  // namespace clay
