// Record classes of the program's own library: the layout derived by hand from the published record
// types (a library record, then a class with member types naming that library), read and written both
// ways; the platform's inline layout of a struct member; and the refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/codec/nrbf.h"
#include "engine/codec/nrbf_stream.h"

using codec_test::Stream;

namespace {

clay::NrbfValue Spot() {
  auto at = std::make_shared<clay::NrbfObject>();
  at->className = "Vector2";
  at->library = "Game";
  at->fields = {{"x", clay::NrbfType::Single, {}, 1.5f}, {"y", clay::NrbfType::Single, {}, -2.0f}};
  auto spot = std::make_shared<clay::NrbfObject>();
  spot->className = "Spot";
  spot->library = "Game";
  spot->fields = {{"desc", clay::NrbfType::String, {}, std::string("door")},
                  {"count", clay::NrbfType::Int32, {}, int32_t(3)},
                  {"at", clay::NrbfType::Object, "Vector2", at}};
  return spot;
}

Stream Header() { return std::move(Stream().Hex("00 01000000 ffffffff 01000000 00000000")); }

// Spot {desc: "door", count: 3, at: Vector2 {1.5, -2}} with the vector as an object of its own.
clay::Bytes SpotFixture() {
  Stream s = Header();
  s.Hex("0c 02000000").Str("Game");                  // BinaryLibrary, id 2
  s.Hex("05 01000000").Str("Spot").Hex("03000000");  // ClassWithMembersAndTypes, id 1, 3 members
  s.Str("desc").Str("count").Str("at");
  s.Hex("01 00 04");                           // String, Primitive, Class
  s.Hex("08").Str("Vector2").Hex("02000000");  // Int32; Vector2 of library 2
  s.Hex("02000000");                           // the class's library
  s.Hex("06 03000000").Str("door");            // desc: inline text, id 3
  s.Hex("03000000");                           // count
  s.Hex("09 04000000");                        // at: MemberReference to id 4
  s.Hex("05 04000000").Str("Vector2").Hex("02000000").Str("x").Str("y");
  s.Hex("00 00 0b 0b 02000000");  // two Singles, library 2
  s.Hex("0000c03f 000000c0");     // 1.5, -2
  s.Hex("0b");                    // MessageEnd
  return s.bytes;
}

TEST(NrbfRecords, ReadAndWriteTheLayoutBothWays) {
  EXPECT_EQ(clay::NrbfWrite(Spot()), SpotFixture());
  EXPECT_EQ(clay::NrbfRead(SpotFixture(), {.records = true}), Spot());
}

TEST(NrbfRecords, ReadsAStructMemberWrittenInlineAndAReusedLayout) {
  Stream s = Header();
  s.Hex("0c 02000000").Str("Game");
  s.Hex("05 01000000").Str("Spot").Hex("03000000").Str("desc").Str("count").Str("at");
  s.Hex("01 00 04 08").Str("Vector2").Hex("02000000 02000000");
  s.Hex("06 03000000").Str("door").Hex("03000000");
  // at: the vector's record stands where its value goes, as the platform writes a struct.
  s.Hex("05 05000000").Str("Vector2").Hex("02000000").Str("x").Str("y").Hex("00 00 0b 0b 02000000");
  s.Hex("0000c03f 000000c0 0b");
  EXPECT_EQ(clay::NrbfRead(s.bytes, {.records = true}), Spot());

  // Two records of one class: the second reuses the first's layout by id.
  auto list = std::make_shared<clay::NrbfArray>();
  list->items = {Spot(), Spot()};
  clay::NrbfValue graph(list);
  auto bytes = clay::NrbfWrite(graph);
  EXPECT_EQ(clay::NrbfRead(bytes, {.records = true}), graph);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("Spot"), text.rfind("Spot")) << "the class and its members are named once";
  EXPECT_EQ(text.find("Game"), text.rfind("Game")) << "the library is declared once";
}

TEST(NrbfRecords, RefusesRecordsUnlessAskedAndFieldsThatBreakTheirDeclaration) {
  // Data that should hold plain values (the save, the settings) never admits a record.
  EXPECT_THROW(clay::NrbfRead(SpotFixture()), clay::CodecError);

  auto wrong = [](auto change) {
    auto value = Spot();
    change(**value.If<clay::NrbfObjectPtr>());
    return value;
  };
  const clay::NrbfValue broken[] = {
      wrong([](clay::NrbfObject& o) { o.fields[1].value = std::string("three"); }),
      wrong([](clay::NrbfObject& o) { o.fields[0].value = int32_t(1); }),
      wrong(
          [](clay::NrbfObject& o) { (*o.fields[2].value.If<clay::NrbfObjectPtr>())->className = "Vector3"; }),
      wrong([](clay::NrbfObject& o) { o.library.clear(); }),
  };
  for (auto& value : broken)
    EXPECT_THROW(clay::NrbfWrite(value), clay::CodecError) << clay::NrbfDescribe(value);

  // A stream whose field holds another class than it declares.
  auto bytes = SpotFixture();
  auto at = std::search(bytes.begin() + 60, bytes.end(), std::begin("Vector2"), std::end("Vector2") - 1);
  ASSERT_NE(at, bytes.end());
  at[6] = '3';
  EXPECT_THROW(clay::NrbfRead(bytes, {.records = true}), clay::CodecError);
}

}  // namespace
