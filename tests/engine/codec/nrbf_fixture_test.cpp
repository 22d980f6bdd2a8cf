// Streams derived by hand from the published record layouts, read and written both ways. Integers are
// little-endian; a class record lists member names, then one type code each (0 primitive, 1 string,
// 2 object, 3 system class, 5 object array, 6 string array, 7 primitive array), then the extra type
// information (a primitive code, or a class name), then the values.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/codec/nrbf.h"
#include "engine/codec/nrbf_stream.h"

using codec_test::Args;
using codec_test::Stream;

namespace {

const std::string kStringObject = Args({"System.String", "System.Object"});
const std::string kDictionary = "System.Collections.Generic.Dictionary`2" + kStringObject;
const std::string kPair = "System.Collections.Generic.KeyValuePair`2" + kStringObject;
const std::string kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1" + Args({"System.String"});

Stream Header() {
  // SerializedStreamHeader: record 0, root id 1, header id -1, format version 1.0.
  return std::move(Stream().Hex("00 01000000 ffffffff 01000000 00000000"));
}

// The save: Dictionary<string, object> {coins: 120, name: "Ann", music: true, volume: 0.5f}, as the
// platform writes it. Objects get ids in the order first met; the KeyValuePair structs, written inline
// in the pair array, get negative ids; text is written inline where it occurs.
clay::Bytes SaveFixture() {
  Stream s = Header();
  s.Hex("04 01000000").Str(kDictionary).Hex("04000000");  // SystemClassWithMembersAndTypes, id 1, 4 members
  s.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs");
  s.Hex("00 03 00 03");                                     // Primitive, SystemClass, Primitive, SystemClass
  s.Hex("08").Str(kComparer).Hex("08").Str(kPair + "[]");   // Int32; the comparer; Int32; the pair array
  s.Hex("04000000");                                        // Version: four Adds
  s.Hex("09 02000000");                                     // Comparer: MemberReference to id 2
  s.Hex("07000000");                                        // HashSize: 3 buckets, grown to 7 at the 4th Add
  s.Hex("09 03000000");                                     // KeyValuePairs: MemberReference to id 3
  s.Hex("04 02000000").Str(kComparer).Hex("00000000");      // the comparer, id 2: no members
  s.Hex("07 03000000 00 01000000 04000000 03").Str(kPair);  // BinaryArray id 3: single, rank 1, 4 of KVP
  s.Hex("04 fcffffff").Str(kPair).Hex("02000000").Str("key").Str("value").Hex("01 02");  // pair -4
  s.Hex("06 05000000").Str("coins").Hex("08 08 78000000");  // key: string id 5; value: Int32 120
  s.Hex("01 faffffff fcffffff");                            // ClassWithId -6, layout of -4
  s.Hex("06 07000000").Str("name").Hex("06 08000000").Str("Ann");
  s.Hex("01 f7ffffff fcffffff");
  s.Hex("06 0a000000").Str("music").Hex("08 01 01");  // Boolean true
  s.Hex("01 f5ffffff fcffffff");
  s.Hex("06 0c000000").Str("volume").Hex("08 0b 0000003f");  // Single 0.5
  s.Hex("0b");                                               // MessageEnd
  return s.bytes;
}

clay::NrbfDictionaryPtr SaveValue() {
  auto d = std::make_shared<clay::NrbfDictionary>();
  d->Set("coins", int32_t(120));
  d->Set("name", "Ann");
  d->Set("music", true);
  d->Set("volume", 0.5f);
  return d;
}

// A dictionary that never held an entry has no KeyValuePairs member and HashSize 0.
clay::Bytes EmptyFixture() {
  Stream s = Header();
  s.Hex("04 01000000").Str(kDictionary).Hex("03000000");
  s.Str("Version").Str("Comparer").Str("HashSize").Hex("00 03 00").Hex("08").Str(kComparer).Hex("08");
  s.Hex("00000000 09 02000000 00000000");
  s.Hex("04 02000000").Str(kComparer).Hex("00000000 0b");
  return s.bytes;
}

// The settings store's nested form: {PlayDownComplete: Dictionary<string, bool> {kitchen: true}}. The
// inner dictionary is referenced from the pair and written after the outer pairs; both refer to the one
// comparer, id 2. Its Boolean values are typed members, so they stand inline without a record.
clay::Bytes NestedFixture() {
  const std::string boolArgs = Args({"System.String", "System.Boolean"});
  const std::string innerName = "System.Collections.Generic.Dictionary`2" + boolArgs;
  const std::string innerPair = "System.Collections.Generic.KeyValuePair`2" + boolArgs;
  Stream s = Header();
  s.Hex("04 01000000").Str(kDictionary).Hex("04000000");
  s.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs").Hex("00 03 00 03");
  s.Hex("08").Str(kComparer).Hex("08").Str(kPair + "[]");
  s.Hex("01000000 09 02000000 03000000 09 03000000");  // Version 1, comparer 2, 3 buckets, pairs 3
  s.Hex("04 02000000").Str(kComparer).Hex("00000000");
  s.Hex("07 03000000 00 01000000 01000000 03").Str(kPair);
  s.Hex("04 fcffffff").Str(kPair).Hex("02000000").Str("key").Str("value").Hex("01 02");
  s.Hex("06 05000000").Str("PlayDownComplete").Hex("09 06000000");  // value: reference to id 6
  s.Hex("04 06000000").Str(innerName).Hex("04000000");
  s.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs").Hex("00 03 00 03");
  s.Hex("08").Str(kComparer).Hex("08").Str(innerPair + "[]");
  s.Hex("01000000 09 02000000 03000000 09 07000000");
  s.Hex("07 07000000 00 01000000 01000000 03").Str(innerPair);
  s.Hex("04 f8ffffff").Str(innerPair).Hex("02000000").Str("key").Str("value").Hex("01 00 01");  // value
                                                                                                // Boolean
  s.Hex("06 09000000").Str("kitchen").Hex("01");                                                // inline true
  s.Hex("0b");
  return s.bytes;
}

clay::NrbfDictionaryPtr NestedValue() {
  auto inner = std::make_shared<clay::NrbfDictionary>();
  inner->value = clay::NrbfType::Boolean;
  inner->Set("kitchen", true);
  auto outer = std::make_shared<clay::NrbfDictionary>();
  outer->Set("PlayDownComplete", inner);
  return outer;
}

// List<int> {7, 8, 9}: _items is an Int32[] of the list's capacity (4), the spare slot zero.
clay::Bytes ListFixture() {
  Stream s = Header();
  s.Hex("04 01000000").Str("System.Collections.Generic.List`1" + Args({"System.Int32"})).Hex("03000000");
  s.Str("_items").Str("_size").Str("_version").Hex("07 00 00 08 08 08");
  s.Hex("09 02000000 03000000 03000000");  // items in id 2, size 3, three changes
  s.Hex("0f 02000000 04000000 08 07000000 08000000 09000000 00000000");  // ArraySinglePrimitive Int32[4]
  s.Hex("0b");
  return s.bytes;
}

clay::NrbfListPtr ListValue() {
  auto list = std::make_shared<clay::NrbfList>();
  list->element = clay::NrbfType::Int32;
  list->items = {int32_t(7), int32_t(8), int32_t(9)};
  list->version = 3;
  return list;
}

// object[] {"tea", null, null, null, 2.5 (Double), byte[] {1, 2}}: nulls in one run.
clay::Bytes ObjectArrayFixture() {
  Stream s = Header();
  s.Hex("10 01000000 06000000");          // ArraySingleObject id 1, 6 items
  s.Hex("06 02000000").Str("tea");        // "tea", id 2
  s.Hex("0d 03");                         // ObjectNullMultiple256: 3 nulls
  s.Hex("08 06 0000000000000440");        // Double 2.5
  s.Hex("09 03000000");                   // reference to id 3
  s.Hex("0f 03000000 02000000 02 0102");  // Byte[2]
  s.Hex("0b");
  return s.bytes;
}

clay::NrbfArrayPtr ObjectArrayValue() {
  auto bytes = std::make_shared<clay::NrbfArray>();
  bytes->element = clay::NrbfType::Byte;
  bytes->items = {uint8_t(1), uint8_t(2)};
  auto array = std::make_shared<clay::NrbfArray>();
  array->items = {"tea", {}, {}, {}, 2.5, bytes};
  return array;
}

}  // namespace

TEST(NrbfFixtures, ReadAndWriteThePlatformsLayoutBothWays) {
  struct Case {
    const char* name;
    clay::Bytes bytes;
    clay::NrbfValue value;
  };
  auto empty = std::make_shared<clay::NrbfDictionary>();
  Case cases[] = {{"save", SaveFixture(), SaveValue()},
                  {"empty dictionary", EmptyFixture(), empty},
                  {"nested dictionary", NestedFixture(), NestedValue()},
                  {"list", ListFixture(), ListValue()},
                  {"object array", ObjectArrayFixture(), ObjectArrayValue()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clay::NrbfRead(c.bytes), c.value);
    EXPECT_EQ(clay::NrbfWrite(c.value), c.bytes);
  }
}

TEST(NrbfFixtures, KeepsTheChangeCounterAndBucketCountThroughARewrite) {
  auto d = *clay::NrbfRead(SaveFixture()).If<clay::NrbfDictionaryPtr>();
  EXPECT_EQ(d->version, 4);
  EXPECT_EQ(d->hashSize, 7);
  ASSERT_TRUE(d->Find("coins"));
  EXPECT_TRUE(d->Find("coins")->Is<int32_t>());
  EXPECT_TRUE(d->Find("volume")->Is<float>());
  // A dictionary that held keys and lost them all keeps its buckets and writes an empty pair array.
  for (auto key : {"coins", "name", "music", "volume"}) EXPECT_TRUE(d->Erase(std::string(key)));
  auto again = *clay::NrbfRead(clay::NrbfWrite(d)).If<clay::NrbfDictionaryPtr>();
  EXPECT_TRUE(again->entries.empty());
  EXPECT_EQ(again->hashSize, 7);
  EXPECT_EQ(again->version, 8);
}

// Other writers lay the same graph out differently; all of these must read.
TEST(NrbfFixtures, ReadsOtherValidLayoutsOfTheSameGraph) {
  // Member values as records without member types, members in another order, a library record before
  // a class, a forward reference, the pair array present but empty, and a string shared by reference.
  Stream s = Header();
  s.Hex("0c 07000000").Str("mscorlib");                   // BinaryLibrary 7
  s.Hex("02 01000000").Str(kDictionary).Hex("04000000");  // SystemClassWithMembers
  s.Str("KeyValuePairs").Str("HashSize").Str("Comparer").Str("Version");
  s.Hex("09 03000000 08 08 07000000 0a 08 08 02000000");  // pairs 3; HashSize 7; no comparer; Version 2
  s.Hex("07 03000000 00 01000000 02000000 03").Str(kPair);
  s.Hex("04 fcffffff").Str(kPair).Hex("02000000").Str("value").Str("key").Hex("02 01");
  s.Hex("09 06000000 06 05000000").Str("greeting");                   // value refers forward to id 6
  s.Hex("01 fbffffff fcffffff 09 05000000 06 08000000").Str("copy");  // value: the string of id 5
  s.Hex("06 06000000").Str("hello");
  s.Hex("0b");
  auto d = *clay::NrbfRead(s.bytes).If<clay::NrbfDictionaryPtr>();
  ASSERT_EQ(d->entries.size(), 2u);
  EXPECT_EQ(*d->Find("greeting"), clay::NrbfValue("hello"));
  EXPECT_EQ(*d->Find("copy"), clay::NrbfValue("greeting"));
  EXPECT_EQ(d->version, 2);

  Stream mono = Header();  // pairs present although the dictionary is empty
  mono.Hex("04 01000000").Str(kDictionary).Hex("04000000");
  mono.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs").Hex("00 03 00 03");
  mono.Hex("08").Str(kComparer).Hex("08").Str(kPair + "[]");
  mono.Hex("00000000 09 02000000 03000000 09 03000000");
  mono.Hex("04 02000000").Str(kComparer).Hex("00000000");
  mono.Hex("07 03000000 00 01000000 00000000 03").Str(kPair).Hex("0b");
  auto m = *clay::NrbfRead(mono.bytes).If<clay::NrbfDictionaryPtr>();
  EXPECT_TRUE(m->entries.empty());
  EXPECT_EQ(m->hashSize, 3);
}

TEST(NrbfFixtures, RoundTripsEveryPlainTypeAsItself) {
  auto d = std::make_shared<clay::NrbfDictionary>();
  auto strings = std::make_shared<clay::NrbfArray>();
  strings->element = clay::NrbfType::String;
  strings->items = {"a", {}, "ü漢", {}};
  auto longs = std::make_shared<clay::NrbfList>();
  longs->element = clay::NrbfType::Int64;
  longs->items = {int64_t(-1), int64_t(1) << 40, int64_t(3), int64_t(4), int64_t(5)};
  auto objects = std::make_shared<clay::NrbfList>();
  objects->items = {strings, {}, "x"};
  clay::NrbfValue plain[] = {true,
                             uint8_t(200),
                             int8_t(-3),
                             char16_t(0x6f22),
                             int16_t(-300),
                             uint16_t(60000),
                             int32_t(-7),
                             uint32_t(4e9),
                             int64_t(-1125899906842624),
                             uint64_t(1) << 63,
                             -0.0f,
                             1e300,
                             clay::NrbfDecimal{"12.50"},
                             clay::NrbfDateTime{0x48d0f7f5c1a2b3c4},
                             clay::NrbfTimeSpan{-36000000000},
                             std::string(300, 'x'),
                             clay::NrbfValue(),
                             strings,
                             longs,
                             objects};
  for (size_t i = 0; i < std::size(plain); ++i) d->Set(fmt::format("k{}", i), plain[i]);
  d->Set("same list again", longs);
  clay::Bytes bytes = clay::NrbfWrite(d);
  clay::NrbfValue back = clay::NrbfRead(bytes);
  EXPECT_EQ(back, clay::NrbfValue(d));
  auto& read = *back.If<clay::NrbfDictionaryPtr>();
  EXPECT_EQ(read->Find("k18")->If<clay::NrbfListPtr>()->get(),
            read->Find("same list again")->If<clay::NrbfListPtr>()->get());  // one list, referenced twice
  EXPECT_EQ(clay::NrbfWrite(back), bytes);

  for (auto& root : {clay::NrbfValue(int32_t(5)), clay::NrbfValue("just text"), clay::NrbfValue(2.5f)})
    EXPECT_EQ(clay::NrbfRead(clay::NrbfWrite(root)), root) << clay::NrbfDescribe(root);
}
