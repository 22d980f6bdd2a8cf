// What the reader must refuse, with a message that says why, and what it must survive.
#include <gtest/gtest.h>

#include "engine/codec/nrbf.h"
#include "engine/codec/nrbf_stream.h"

using codec_test::Args;
using codec_test::Stream;

namespace {

// Record 00 opens a stream with root id 1, header id -1 and version 1.0, as little-endian Int32s.
// A fixture must therefore give id 1 to the object it wants read as the root.
Stream Header() { return std::move(Stream().Hex("00 01000000 ffffffff 01000000 00000000")); }

// Turns both outcomes into text: a stream accepted by mistake gives "read ...", which fails the
// search for a message and shows what was read. Exceptions other than CodecError pass through.
std::string ReadError(const clay::Bytes& bytes) {
  try {
    clay::NrbfValue value = clay::NrbfRead(bytes);
    return "read " + clay::NrbfDescribe(value);
  } catch (const clay::CodecError& e) {
    return e.what();
  }
}

clay::Bytes SampleSave() {
  auto d = std::make_shared<clay::NrbfDictionary>();
  auto names = std::make_shared<clay::NrbfList>();
  names->element = clay::NrbfType::String;
  names->items = {"ann", {}, "bo"};
  d->Set("coins", int32_t(120));
  d->Set("chef", "{\"Hat\":3,\"Name\":\"Ann\"}");
  d->Set("music", true);
  d->Set("names", names);
  d->Set("when", int64_t(638000000000000000));
  return clay::NrbfWrite(d);
}

}  // namespace

TEST(NrbfRefusal, NamesWhatIsWrongWithTheStream) {
  const std::string user = "Pantrovia.Chef";
  struct Case {
    const char* name;
    Stream stream;
    const char* says;
  };
  // Numbers are little-endian: ffffff7f claims 2147483647 items with one byte left. String lengths
  // carry 7 bits a byte, so ffffffff07 is the same number, while ffffffffff01 still has its
  // continuation bit set in the fifth byte. 0d 03 puts three nulls into an array of two, feffffff
  // is -2, and in c328 the lead byte c3 is not followed by a continuation byte.
  Case cases[] = {
      {"a class of the game",
       std::move(Header()
                     .Hex("0c 02000000")
                     .Str("Assembly-CSharp")
                     .Hex("05 01000000")
                     .Str(user)
                     .Hex("01000000")
                     .Str("hat")
                     .Hex("00 08 02000000 03000000 0b")),
       "class Pantrovia.Chef is not supported"},
      {"a system class not modelled",
       std::move(Header().Hex("04 01000000").Str("System.Version").Hex("00000000 0b")),
       "class System.Version is not supported"},
      {"a dictionary of game values",
       std::move(
           Header()
               .Hex("04 01000000")
               .Str("System.Collections.Generic.Dictionary`2" + Args({"System.String", "Pantrovia.Chef"}))
               .Hex("00000000 0b")),
       "type argument Pantrovia.Chef"},
      {"a cycle", std::move(Header().Hex("10 01000000 01000000 09 01000000 0b")), "cycles are not supported"},
      {"a dangling reference", std::move(Header().Hex("10 01000000 01000000 09 05000000 0b")),
       "object 5, which the stream does not hold"},
      {"a missing root", std::move(Header().Hex("06 02000000").Str("x").Hex("0b")),
       "root object 1 is missing"},
      {"an id used twice",
       std::move(Header().Hex("06 01000000").Str("a").Hex("06 01000000").Str("b").Hex("0b")), "used twice"},
      {"a remoting call", std::move(Header().Hex("15 00000000")), "remoting"},
      {"an unknown record", std::move(Header().Hex("63")), "record type 99"},
      {"another version", std::move(Stream().Hex("00 01000000 ffffffff 02000000 00000000")), "version 2.0"},
      {"not a stream", std::move(Stream().Hex("7b 22 61 22")), "not an MS-NRBF stream"},
      {"a huge array", std::move(Header().Hex("10 01000000 ffffff7f 0b")), "more than the data can hold"},
      {"a huge primitive array", std::move(Header().Hex("0f 01000000 00000010 09 00")),
       "more than the data can hold"},
      {"a huge string", std::move(Header().Hex("06 01000000 ffffffff07")), "ends early"},
      {"a length of six groups", std::move(Header().Hex("06 01000000 ffffffffff01")), "five bytes"},
      {"a run of nulls past the end", std::move(Header().Hex("10 01000000 02000000 0d 03 0b")), "overflows"},
      {"a null run outside an array",
       std::move(
           Header().Hex("04 01000000").Str("System.Int32").Hex("01000000").Str("m_value").Hex("02 0d 02 0b")),
       "outside an array"},
      {"bad UTF-8", std::move(Header().Hex("06 01000000 02 c328 0b")), "not valid UTF-8"},
      {"a two-dimensional array",
       std::move(Header().Hex("07 01000000 02 02000000 01000000 01000000 00 08 0b")), "rank 2"},
      {"an array of arrays", std::move(Header().Hex("07 01000000 01 01000000 01000000 07 08 0b")), "jagged"},
      {"a negative count", std::move(Header().Hex("11 01000000 feffffff 0b")), "negative"},
      {"a list longer than its items",
       std::move(
           Header()
               .Hex("04 01000000")
               .Str("System.Collections.Generic.List`1" + Args({"System.Int32"}))
               .Hex("03000000")
               .Str("_items")
               .Str("_size")
               .Str("_version")
               .Hex("07 00 00 08 08 08 09 02000000 05000000 00000000 0f 02000000 01000000 08 01000000 0b")),
       "claims 5"},
      {"an array count smaller than its items",
       std::move(
           Header().Hex("11 01000000 01000000 06 02000000").Str("a").Hex("06 03000000").Str("b").Hex("0b")),
       "nothing refers to"},
      {"a string array holding a number", std::move(Header().Hex("11 01000000 01000000 08 08 01000000 0b")),
       "array of String holds Int32"},
  };
  for (auto& c : cases)
    EXPECT_NE(ReadError(c.stream.bytes).find(c.says), std::string::npos)
        << c.name << ": " << ReadError(c.stream.bytes);
}

TEST(NrbfRefusal, LimitsNestingBothInRecordsAndThroughReferences) {
  // Each array holds the next one's record directly as its only item, and 0a puts a null in the
  // innermost. Depth 2 gives array 1, array 2 inside it, the null, then the end record 0b.
  auto inlineNest = [](int depth) {
    Stream s = Header();
    for (int i = 1; i <= depth; ++i) s.Hex("10").I32(i).Hex("01000000");  // object[1] holding the next
    s.Hex("0a 0b");
    return s.bytes;
  };
  // Here the arrays lie side by side and point to the next by id: depth 3 gives 1 to 2, 2 to 3,
  // and an empty 3. No record sits inside another, so a limit on record nesting alone would miss
  // this depth.
  auto referenceChain = [](int depth) {
    Stream s = Header();
    for (int i = 1; i < depth; ++i) s.Hex("10").I32(i).Hex("01000000 09").I32(i + 1);
    s.Hex("10").I32(depth).Hex("00000000 0b");
    return s.bytes;
  };
  EXPECT_NO_THROW(clay::NrbfRead(inlineNest(20)));
  EXPECT_NO_THROW(clay::NrbfRead(referenceChain(20)));
  // At this depth a reader that recursed without a limit could exhaust the stack, which no catch
  // can turn into a CodecError.
  EXPECT_NE(ReadError(inlineNest(100'000)).find("deeper than"), std::string::npos);
  EXPECT_NE(ReadError(referenceChain(100'000)).find("deeper than"), std::string::npos);
}

TEST(NrbfRefusal, EveryCutAndEveryByteDamageGivesACodecErrorOrAValue) {
  clay::Bytes save = SampleSave();
  ASSERT_NO_THROW(clay::NrbfRead(save));
  // Every proper prefix must fail, from the empty one to the one that lacks only the closing 0b
  // record.
  for (size_t cut = 0; cut < save.size(); ++cut)
    EXPECT_THROW(clay::NrbfRead(clay::ByteSpan(save).first(cut)), clay::CodecError) << cut;
  size_t refused = 0;
  for (size_t at = 0; at < save.size(); ++at) {
    // A damaged byte may still leave a readable stream, for example with another letter in a
    // string or the value already there, so a normal return is accepted.
    for (uint8_t value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
      clay::Bytes damaged = save;
      damaged[at] = value;
      try {
        clay::NrbfRead(damaged);
      } catch (const clay::CodecError&) {
        ++refused;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "byte " << at << " set to " << int(value) << " threw " << e.what();
      }
    }
  }
  // Five values are tried per byte, so more than a fifth of the attempts must be refused; a reader
  // that took nearly everything would fail here.
  EXPECT_GT(refused, save.size());
}

TEST(NrbfRefusal, WriterRefusesValuesTheirContainersDoNotAllow) {
  // Set has to accept the string here, since a throw outside EXPECT_THROW would fail the test; the
  // mismatch is the writer's to find.
  auto ints = std::make_shared<clay::NrbfDictionary>();
  ints->value = clay::NrbfType::Int32;
  ints->Set("coins", "many");
  auto nullKey = std::make_shared<clay::NrbfDictionary>();
  nullKey->entries.emplace_back(clay::NrbfValue(), int32_t(1));
  auto strings = std::make_shared<clay::NrbfArray>();
  strings->element = clay::NrbfType::String;
  strings->items = {int32_t(3)};
  auto bools = std::make_shared<clay::NrbfList>();
  bools->element = clay::NrbfType::Boolean;
  // A Boolean list has no room for an empty item, whereas the String list in SampleSave is written
  // with one.
  bools->items = {true, {}};
  // 0xd800 is half of a surrogate pair and has no UTF-8 form on its own. The last two are roots
  // with nothing in them.
  for (auto& value :
       {clay::NrbfValue(ints), clay::NrbfValue(nullKey), clay::NrbfValue(strings), clay::NrbfValue(bools),
        clay::NrbfValue(char16_t(0xd800)), clay::NrbfValue(), clay::NrbfValue(clay::NrbfArrayPtr())})
    EXPECT_THROW(clay::NrbfWrite(value), clay::CodecError) << clay::NrbfDescribe(value);
}
