#include "framework/core/io/xml_utility.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn {
namespace {

enum class Shelf { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(Shelf, Top, Middle, Bottom)

struct Jar {
  std::string label;
  float fill = 0;
  bool operator==(const Jar&) const = default;
};
BOOST_DESCRIBE_STRUCT(Jar, (), (label, fill))

struct Pantry {
  int Count = 0;
  bool IsOpen = false;
  std::string Name;
  Shelf Where = Shelf::Top;
  std::vector<int> Days;
  std::vector<Jar> Jars;
  Jar Spare;
  bool operator==(const Pantry&) const = default;
};
BOOST_DESCRIBE_STRUCT(Pantry, (), (Count, IsOpen, Name, Where, Days, Jars, Spare))

TEST(XmlUtility, RecordsReadBackEqualFromTextBytesNodesAndFiles) {
  Pantry pantry{
      3,      true, "Tom & <Ann>", Shelf::Bottom, {5}, {{"jam", 0.5f}, {"honey", 1e-5f}, {"oil", 1.0f / 3}},
      {"", 0}};
  auto text = XmlUtility::SerializeXml(pantry);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  EXPECT_NE(text->find("Tom &amp; &lt;Ann&gt;"), std::string::npos) << *text;

  EXPECT_EQ(XmlUtility::DeserializeXml<Pantry>(*text), pantry) << "a one-entry list stays a list";
  auto bytes = std::as_bytes(std::span(text->data(), text->size()));
  EXPECT_EQ(XmlUtility::DeserializeXml<Pantry>(bytes), pantry);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text->c_str()));
  EXPECT_EQ(XmlUtility::DeserializeXml<Pantry>(doc.document_element()), pantry);

  ScratchFolder folder;
  std::filesystem::path path = folder.Path() / "deep" / "pantry.xml";
  XmlUtility::SerializeXmlToFile(path, pantry);
  EXPECT_EQ(XmlUtility::DeserializeXmlFromFile<Pantry>(path), pantry) << "the parent folder was made";
  EXPECT_EQ(XmlUtility::DeserializeXmlFromFile<Pantry>(folder.Path() / "none.xml"), std::nullopt);
  XmlUtility::SerializeXmlToFile("", pantry);  // nothing, no error
}

TEST(XmlUtility, BadTextIsReportedAndGivesNothing) {
  ConsoleCapture console;
  EXPECT_EQ(XmlUtility::DeserializeXml<Pantry>(std::string_view("<Pantry><Count>3</Pantry>")), std::nullopt);
  EXPECT_TRUE(console.Contains("no XML"));
  EXPECT_EQ(XmlUtility::DeserializeXml<Pantry>(std::string_view("<Pantry><Count>many</Count></Pantry>")),
            std::nullopt);
  EXPECT_TRUE(console.Contains("many"));
  // Missing fields keep their defaults, unknown ones are ignored.
  auto partial =
      XmlUtility::DeserializeXml<Pantry>(std::string_view("<P><Name>x</Name><Extra>1</Extra></P>"));
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Name, "x");
  EXPECT_EQ(partial->Count, 0);
}

}  // namespace
}  // namespace Tovaro::Orn
