#include "game/foundation/storage/storage_data_tool.h"

#include <gtest/gtest.h>

#include "engine/codec/base64.h"
#include "engine/codec/nrbf.h"
#include "game/foundation/save_fixture.h"

namespace {

using Pantrovia::Data::StorageData::StorageDataTool;
using Tool = StorageDataTool;

class StorageDataToolTest : public SaveFixture {
 protected:
  /// The dictionary the preferences hold, read with the codec alone.
  clay::NrbfDictionaryPtr StoredDictionary() {
    clay::NrbfValue root = clay::NrbfRead(clay::Base64Decode(StoredText()));
    auto* d = root.If<clay::NrbfDictionaryPtr>();
    return d ? *d : nullptr;
  }
};

TEST_F(StorageDataToolTest, EveryValueTypeSurvivesANewRunAsItself) {
  Tool::SetString("Name", "小厨师 Ann");
  Tool::SetInt("Coins", -7);
  Tool::SetLong("Big", int64_t(1) << 40);
  Tool::SetFloat("Ratio", 7.5f);
  Tool::SetBool("Flag", true);
  Tool::SetByteArray("Bytes", clay::Bytes{0, 1, 255});
  Tool::SetByteArray("NoBytes", std::nullopt);
  auto list = std::make_shared<clay::NrbfList>();
  list->element = clay::NrbfType::Int32;
  list->items = {int32_t(3), int32_t(4)};
  Tool::SetObject("List", list);

  // The preferences hold Base64 of a Dictionary<String, Object> with the values as their own types.
  auto stored = StoredDictionary();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->key, clay::NrbfType::String);
  EXPECT_EQ(stored->value, clay::NrbfType::Object);
  EXPECT_EQ(*stored->Find("Coins"), clay::NrbfValue(int32_t(-7)));
  EXPECT_EQ(*stored->Find("Big"), clay::NrbfValue(int64_t(1) << 40));
  EXPECT_EQ(*stored->Find("Flag"), clay::NrbfValue(true));

  Restart();
  EXPECT_EQ(Tool::GetString("Name", ""), "小厨师 Ann");
  EXPECT_EQ(Tool::GetInt("Coins", 0), -7);
  EXPECT_EQ(Tool::GetLong("Big", 0), int64_t(1) << 40);
  EXPECT_EQ(Tool::GetFloat("Ratio", 0), 7.5f);
  EXPECT_TRUE(Tool::GetBool("Flag", false));
  EXPECT_EQ(Tool::GetByteArray("Bytes", std::nullopt), (clay::Bytes{0, 1, 255}));
  EXPECT_EQ(Tool::GetByteArray("NoBytes", clay::Bytes{9}), std::nullopt);
  EXPECT_EQ(Tool::GetObject("List", {}), clay::NrbfValue(list));
  // Text forms as the platform prints them.
  EXPECT_EQ(Tool::GetString("Coins", ""), "-7");
  EXPECT_EQ(Tool::GetString("Flag", ""), "True");
  EXPECT_EQ(Tool::GetString("Ratio", ""), "7.5");
  // A typed read of another type is refused with the default and a message naming the key.
  EXPECT_EQ(Tool::GetInt("Flag", 42), 42);
  EXPECT_TRUE(Logged("'Flag'"));
}

TEST_F(StorageDataToolTest, ANewPlayerHasNothingAndNothingIsWrittenUntilTheFirstChange) {
  EXPECT_FALSE(Tool::HasKey("CoinCount"));
  EXPECT_EQ(Tool::GetInt("CoinCount", 5), 5);
  EXPECT_EQ(Tool::GetString("Scene", "none"), "none");
  EXPECT_FALSE(Prefs().HasKey(Tool::kStorageName));
  EXPECT_FALSE(std::filesystem::exists(folder / clay::Preferences::kFileName));
}

TEST_F(StorageDataToolTest, DeletesRewriteTheWholeStore) {
  Tool::SetInt("A", 1);
  // Deleting an absent key still saves: the file is rewritten from the store in memory.
  Prefs().SetString(Tool::kStorageName, "stale");
  Tool::DeleteKey("Absent");
  EXPECT_EQ(StoredDictionary()->entries.size(), 1u);
  Tool::DeleteKey("A");
  EXPECT_TRUE(StoredDictionary()->entries.empty());
  Tool::SetInt("B", 2);
  Tool::DeleteAll();
  // The entry stays, holding an empty dictionary.
  ASSERT_TRUE(Prefs().HasKey(Tool::kStorageName));
  EXPECT_TRUE(StoredDictionary()->entries.empty());
  Restart();
  EXPECT_FALSE(Tool::HasKey("B"));
}

TEST_F(StorageDataToolTest, ADamagedSaveIsCopiedAsideLoggedAndTheGameStartsEmpty) {
  auto notADictionary = [] {
    auto list = std::make_shared<clay::NrbfList>();
    list->element = clay::NrbfType::Int32;
    return clay::Base64Encode(clay::NrbfWrite(clay::NrbfValue(list)));
  };
  const std::string cases[] = {"not Base64 at all!", clay::Base64Encode(clay::AsBytes("plain bytes")),
                               notADictionary()};
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged);
    for (auto& f : FilesStartingWith("PantroviaStorageData")) std::filesystem::remove(f);
    errors.clear();
    Prefs().SetString(Tool::kStorageName, damaged);
    ASSERT_TRUE(Prefs().Save());
    Restart();

    EXPECT_FALSE(Tool::HasKey("Anything"));
    auto copies = FilesStartingWith("PantroviaStorageData.damaged-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Read(copies[0]), damaged);
    EXPECT_TRUE(Logged(copies[0].string())) << (errors.empty() ? "" : errors[0]);
    // The game plays on and its first change replaces the damaged text with a good save.
    Tool::SetInt("CoinCount", 3);
    Restart();
    EXPECT_EQ(Tool::GetInt("CoinCount", 0), 3);
  }
}

TEST_F(StorageDataToolTest, AValueThatCannotBeSerialisedLeavesThePreviousSaveIntact) {
  Tool::SetInt("CoinCount", 10);
  Tool::SetString("Bad", "before");
  const std::string onDisk = FileText();

  auto bad = std::make_shared<clay::NrbfList>();
  bad->element = clay::NrbfType::Int32;
  bad->items = {std::string("not a number")};
  for (const char* key : {"Bad", "NewKey"}) {
    EXPECT_THROW(Tool::SetObject(key, bad), clay::CodecError) << key;
    EXPECT_EQ(FileText(), onDisk) << key;
  }
  // The key keeps its previous value (or stays absent), so later saves still work.
  EXPECT_EQ(Tool::GetString("Bad", ""), "before");
  EXPECT_FALSE(Tool::HasKey("NewKey"));
  Tool::SetInt("CoinCount", 11);
  Restart();
  EXPECT_EQ(Tool::GetInt("CoinCount", 0), 11);
  EXPECT_EQ(Tool::GetString("Bad", ""), "before");
}

TEST_F(StorageDataToolTest, TheServerCopyIsReadOnlyFromItsSourceAndTakenInMemoryOnly) {
  Tool::SetInt("CoinCount", 5);
  // Without a source there is no server copy; every read asks again.
  EXPECT_EQ(Tool::GetServeInt("CoinCount", -1), -1);
  int asked = 0;
  Tool::SetServerSource([&] {
    ++asked;
    return std::string(R"({"CoinCount": 50, "Name": "server"})");
  });
  EXPECT_EQ(Tool::GetServeInt("CoinCount", -1), 50);
  EXPECT_EQ(Tool::GetServeString("Name", ""), "server");
  EXPECT_EQ(Tool::GetServeString("Missing", "d"), "d");
  EXPECT_EQ(asked, 1);

  Tool::OnChageData("CoinCount", false);
  EXPECT_EQ(Tool::GetInt("CoinCount", 0), 5);
  Tool::OnChageData("CoinCount", true);
  EXPECT_EQ(Tool::GetInt("CoinCount", 0), 50);
  EXPECT_EQ(*StoredDictionary()->Find("CoinCount"), clay::NrbfValue(int32_t(5)));
  EXPECT_NE(Tool::SendStorageDataToServe().find(R"("CoinCount":50)"), std::string::npos);
}

// Changes made under a hold reach the file together when the last hold goes: a game killed before that
// finds none of them, never the first without the second (a star without the end of the lessons that
// earned it brought the lesson day back for a second star).
TEST_F(StorageDataToolTest, ChangesUnderAHoldReachTheFileInOneSave) {
  Tool::SetInt("Stars", 0);
  Tool::SetBool("InLessons", true);
  const std::string before = FileText();
  {
    Tool::SaveHold outer;
    Tool::SetInt("Stars", 1);
    {
      Tool::SaveHold inner;
      Tool::SetBool("InLessons", false);
    }
    EXPECT_EQ(FileText(), before) << "an inner hold wrote before the outer one went";
    EXPECT_EQ(Tool::GetInt("Stars", -1), 1) << "the game reads what it holds";
  }
  EXPECT_NE(FileText(), before);
  Restart();
  EXPECT_EQ(Tool::GetInt("Stars", -1), 1);
  EXPECT_FALSE(Tool::GetBool("InLessons", true));
  // Without a change, a hold writes nothing.
  const std::string after = FileText();
  { Tool::SaveHold idle; }
  EXPECT_EQ(FileText(), after);
}

}  // namespace
