/*
 * Checks the player's save from its typed records down to the stored text. A getter hands out one
 * shared record per run, and its setter writes that record as JSON text under a key of the store.
 * Restart drops what is in memory, so a read after it shows what really reached the disk, while a
 * read before it may only show the shared record. The later tests put bad text, numbers out of
 * range or server values underneath the getters and check what is served, what is stored and which
 * copies are kept aside.
 */
#include "game/foundation/storage/player_storage_data.h"

#include <gtest/gtest.h>

#include "game/foundation/save_fixture.h"
#include "game/foundation/storage/record_json.h"
#include "game/foundation/storage/saved_counts.h"
#include "game/progression/menu/menu_wallet.h"

#include <limits>

namespace {

using namespace Pantrovia;
using namespace Pantrovia::Data;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::Data::StorageData::RecordJson;
using Pantrovia::Data::StorageData::StorageDataTool;
using P = PlayerStorageData;

class PlayerStorageDataTest : public SaveFixture {};

/// Changes a record in place away from its defaults, stores it, and reads it back in a new run.
template <typename T>
void ExpectRecordSurvivesRestart(SaveFixture& run, std::shared_ptr<T> (*get)(),
                                 void (*set)(std::shared_ptr<T>), void (*change)(T&), const char* name) {
  // The text is compared rather than the fields, so one helper serves every record type. After the
  // restart the getter has to build a new record from the store, and the old pointer plays no part
  // in the result.
  SCOPED_TRACE(name);
  auto record = get();
  std::string before = RecordJson::Write(*record);
  change(*record);
  EXPECT_EQ(get(), record) << "one shared record";
  std::string changed = RecordJson::Write(*record);
  // Without this guard, a change to a field that is not written would leave both texts equal and
  // the final comparison would prove nothing. The assertion leaves only this helper; the calling
  // test goes on with its next record.
  ASSERT_NE(changed, before) << "the change must show in the saved text";
  set(record);
  run.Restart();
  EXPECT_EQ(RecordJson::Write(*get()), changed);
}

TEST_F(PlayerStorageDataTest, EveryRecordSurvivesANewRun) {
  // The record type has to be spelled out: a lambda converts to a function pointer only when the
  // parameter type is already known, and template deduction does not try that conversion.
  ExpectRecordSurvivesRestart<Character::CharacterData>(
      *this, &P::PlayerCharacterData, &P::SetPlayerCharacterData,
      [](Character::CharacterData& c) {
        c.Sex = Configs::Character::CharacterSex::女;
        c.SkinColor = Configs::Character::CharacterSkinColor::肤色05;
      },
      "PlayerCharacterData");
  ExpectRecordSurvivesRestart<Character::CharacterData>(
      *this, &P::LittleGameCharacterData, &P::SetLittleGameCharacterData,
      [](Character::CharacterData& c) { c.Hat = Configs::Character::CharacterHatType::帽子02; },
      "LittleGameCharacterData");
  ExpectRecordSurvivesRestart<Restaurant::RestaurantData>(
      *this, &P::WesternRestaurantData, &P::SetWesternRestaurantData,
      [](Restaurant::RestaurantData& r) {
        // This change reaches into the nested food, cooker and decoration data and their lists, so
        // a nested part that is lost in writing or reading shows up as a text difference.
        r.AddStar();
        r.ChangeDay();
        r.CurrentCustomerLists.push_back(CustomerName::客人10女);
        r.FoodData.ChosedFreeFood.push_back(
            {.ItemName = "烤鸡", .ItemLevel = FoodLevel::FREE, .ItemSailPrice = 12});
        r.CookerData.UnLockCookers.push_back({"C级锅", 2});
        r.DecorateData.decorationItemInfos.push_back({"花瓶", DecorationPutType::右_2, DecorationType::花瓶});
      },
      "WesternRestaurantData");
  ExpectRecordSurvivesRestart<Restaurant::RestaurantData>(
      *this, &P::JapaneseRestaurantData, &P::SetJapaneseRestaurantData,
      [](Restaurant::RestaurantData& r) { r.BuildingState = BuildingState::建造中; },
      "JapaneseRestaurantData");
  ExpectRecordSurvivesRestart<Data::LittleGame::LittleGameData>(
      *this, &P::LittleGameData, &P::SetLittleGameData,
      [](Data::LittleGame::LittleGameData& g) {
        g.SetHighestPoint(LittleGameType::拔萝卜大赛, 77);
        g.UsedLittleGameTypeName.push_back("火锅");
      },
      "LittleGameData");
  ExpectRecordSurvivesRestart<CollectItemDatas>(
      *this, &P::CollectItemDatas, &P::SetCollectItemDatas,
      [](CollectItemDatas& c) {
        c.CollectItemDataList.push_back({DrawItemType::日式清酒壶, {1, 0, 1}});
      },
      "CollectItemDatas");
  ExpectRecordSurvivesRestart<DrawItemDatas>(
      *this, &P::DrawItemDatas, &P::SetDrawItemDatas,
      [](DrawItemDatas& d) {
        d.DrawItemDataList.push_back({DrawItemType::金币2, 4});
      },
      "DrawItemDatas");
  // The assignment replaces the contents of the shared record and not the pointer, so the helper's
  // check for one shared record still holds. The same goes for the progress guide below.
  ExpectRecordSurvivesRestart<Guid::MaterialGuidData>(
      *this, &P::MaterialGuidData, &P::SetMaterialGuidData,
      [](Guid::MaterialGuidData& m) { m = Guid::MaterialGuidData(Guid::GuideEnded{}); }, "MaterialGuidData");
  ExpectRecordSurvivesRestart<Guid::RestaurantProgressGuidData>(
      *this, &P::RestaurantProgressGuidData, &P::SetRestaurantProgressGuidData,
      [](Guid::RestaurantProgressGuidData& g) { g = Guid::RestaurantProgressGuidData(Guid::GuideEnded{}); },
      "RestaurantProgressGuidData");
  // Relies on the default record already having a first state entry.
  ExpectRecordSurvivesRestart<ADAvaliableTimesData>(
      *this, &P::ADAvaliableTimesData, &P::SetADAvaliableTimesData,
      [](ADAvaliableTimesData& a) { a.StateList.at(0).UseTimes = 2; }, "ADAvaliableTimesData");
}

TEST_F(PlayerStorageDataTest, RecordTextNamesFieldsExactlyAndNumbersEnumerations) {
  auto western = P::WesternRestaurantData();
  western->RestaurantLevel = RestaurantLevel::三星;
  western->IsMustLoseChallengeThisTime();  // draws the private streak limit
  std::string json = RecordJson::Write(*western);
  const std::string start =
      R"({"RestaurantType":0,"RestaurantLevel":3,"DecorateData":{"Chair":0,"UnlockChairs":["桌椅1"])";
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. It fixes the order of the fields as well as their names, and shows 三星 written as the
  // number 3.
  EXPECT_EQ(json.rfind(start, 0), 0u) << json;
  EXPECT_EQ(json.find("_maxContinueWinCount"), std::string::npos);
  EXPECT_EQ(RecordJson::Write(Character::CharacterData()),
            R"({"Sex":0,"Hair":0,"Eye":0,"Blusher":0,"Mouth":0,"Cloth":0,"Hat":0,"SkinColor":0})");
  // Reading starts from the parameterless record: absent members keep its values, unknown ones are ignored.
  auto read = RecordJson::Read<Restaurant::RestaurantData>(R"({"DayCount": 9, "Unknown": [1]})");
  // Only the day count comes from the text. The two values of 1 below come from the parameterless
  // record, so they would read 0 if absent members were cleared instead.
  EXPECT_EQ(read->DayCount, 9);
  EXPECT_EQ(read->FreeChallengeTimes, 1);
  EXPECT_EQ(read->LastGuideCleanCount, 1);
}

TEST_F(PlayerStorageDataTest, ANewPlayerGetsDefaultsAndPlainDefaultsAreStoredOnFirstRead) {
  // Nothing has been set yet, so the key found on the next line was written by this read.
  EXPECT_TRUE(P::IsFirstEnterGame());
  EXPECT_TRUE(StorageDataTool::HasKey("isFirstEnterGame"));
  EXPECT_EQ(P::CoinCount(), 0);
  // The fallback passed here is an empty value, so getting an int32 zero shows that the read of
  // CoinCount stored it, with its type.
  EXPECT_EQ(StorageDataTool::GetObject("CoinCount", {}), clay::NrbfValue(int32_t(0)));
  EXPECT_EQ(P::CurrentProjectSceneName(), "");

  // A new player begins with the western restaurant open on day 1 and the Japanese one locked on
  // day 0. Both come from the same record type, so the difference lies in the defaults given to
  // each.
  auto western = P::WesternRestaurantData();
  EXPECT_EQ(western->BuildingState, BuildingState::已解锁);
  EXPECT_EQ(western->DayCount, 1);
  EXPECT_TRUE(western->FoodData.IsAllUnlck);
  EXPECT_TRUE(western->FoodData.LockFoodLists.empty());
  EXPECT_TRUE(western->CookerData.IsUnlockAllCooker);
  EXPECT_EQ(western->CookerData.UnLockUseForeverCookerNameList,
            (std::vector<std::string>{"A级锅", "A级油炸沙漏", "A级铁板锅", "A级烤箱", "饮料机"}));
  EXPECT_EQ(western->CookerData.UnlockSeniorCookerList,
            (std::vector<Restaurant::CookerInfo>{{"饮料机", -1}}));
  auto japanese = P::JapaneseRestaurantData();
  EXPECT_EQ(japanese->BuildingState, BuildingState::未解锁);
  EXPECT_EQ(japanese->DayCount, 0);
  // Default records are not stored by reading them.
  EXPECT_FALSE(StorageDataTool::HasKey("WesternRestaurantData"));

  // A change without the setter is seen in this run and lost in the next.
  japanese->MedalCount = 4;
  EXPECT_EQ(P::JapaneseRestaurantData()->MedalCount, 4);
  Restart();
  EXPECT_EQ(P::JapaneseRestaurantData()->MedalCount, 0);
}

TEST_F(PlayerStorageDataTest, ANullRecordStoresEmptyTextAndReadsAsTheDefaultAgain) {
  // Something real is stored first, so that the null has an earlier text to replace. If the null
  // were ignored, the item would still be there afterwards.
  P::CollectItemDatas()->CollectItemDataList.push_back({DrawItemType::高级锅, {1}});
  P::SetCollectItemDatas(P::CollectItemDatas());
  P::SetCollectItemDatas(nullptr);
  // The fallback "?" tells a stored empty text from a missing key: the key is still there, and the
  // getter takes its empty text as no record.
  EXPECT_EQ(StorageDataTool::GetString("CollectItemDatas", "?"), "");
  EXPECT_TRUE(P::CollectItemDatas()->CollectItemDataList.empty());
  P::SetLittleGameData(nullptr);
  EXPECT_TRUE(Logged("正在将空赋给存档！！！"));
}

TEST_F(PlayerStorageDataTest, ARecordTextThatDoesNotReadIsKeptAsideAndTheDefaultServes) {
  // Valid JSON nested 20,000 deep would overflow the stack of a recursive reader.
  const std::string deep = R"({"DayCount": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
  // Four ways to fail: text that breaks off, valid JSON that is no object, a member of the wrong
  // type, and nesting too deep to follow. The last two share a key, which is why copies are
  // counted from a starting number and not from zero.
  const std::pair<const char*, std::string> cases[] = {{"PlayerCharacterData", "{\"Sex\": "},
                                                       {"LittleGameData", "[1, 2]"},
                                                       {"WesternRestaurantData", R"({"DayCount": "many"})"},
                                                       {"WesternRestaurantData", deep}};
  for (auto& [key, text] : cases) {
    SCOPED_TRACE(key);
    const size_t copiesBefore = FilesStartingWith(std::string(key) + ".damaged-").size();
    // Writes straight to the store, past the typed setter. The restart that follows is needed
    // because a record already in memory would be served without a look at this text.
    StorageDataTool::SetString(key, text);
    Restart();
    // Cleared after the restart and before the getter runs, so the message looked for below must
    // come from this read.
    errors.clear();
    // Each default differs from what the parameterless record gives.
    if (std::string(key) == "PlayerCharacterData") {
      EXPECT_EQ(P::PlayerCharacterData()->Sex, Configs::Character::CharacterSex::男);
    } else if (std::string(key) == "LittleGameData") {
      EXPECT_EQ(P::LittleGameData()->GameType, LittleGameType::爆米花);
    } else {
      EXPECT_EQ(P::WesternRestaurantData()->DayCount, 1);
    }
    auto copies = FilesStartingWith(std::string(key) + ".damaged-");
    ASSERT_EQ(copies.size(), copiesBefore + 1);
    // The list is sorted by name and its last entry is taken as the newest copy, so the suffixes
    // have to sort in the order the copies were made. The copy must match the bad text byte for
    // byte.
    EXPECT_EQ(Read(copies.back()), text);
    EXPECT_TRUE(Logged(key));
    // The text is safe aside, so the store no longer holds it and the next run reads cleanly.
    Restart();
    // The default that was served is not stored in place of the bad text; the key is simply gone.
    EXPECT_FALSE(StorageDataTool::HasKey(key));
  }
}

TEST_F(PlayerStorageDataTest, CountsOutOfRangeAreBroughtBackAndWhatWasStoredIsKeptAside) {
  struct Case {
    int32_t stored, read;
  };
  // One value below the range and one above it: -50 is read as 0, and the largest int32 as
  // kMaxCoinCount.
  for (Case c : {Case{-50, 0}, Case{std::numeric_limits<int32_t>::max(), StorageData::kMaxCoinCount}}) {
    SCOPED_TRACE(c.stored);
    const size_t copiesBefore = FilesStartingWith("CoinCount.damaged-").size();
    StorageDataTool::SetInt("CoinCount", c.stored);
    Restart();
    EXPECT_EQ(P::CoinCount(), c.read);
    auto copies = FilesStartingWith("CoinCount.damaged-");
    ASSERT_EQ(copies.size(), copiesBefore + 1);
    // The copy holds the number as plain decimal text, so the first case leaves a file that reads
    // -50.
    EXPECT_EQ(Read(copies.back()), std::to_string(c.stored));
    // The corrected count was stored by the first read, so the second run finds a good value and
    // adds no further copy. Were it corrected in memory only, each run would leave another file.
    Restart();
    EXPECT_EQ(P::CoinCount(), c.read) << "stored in range";
    EXPECT_EQ(FilesStartingWith("CoinCount.damaged-").size(), copiesBefore + 1);
  }
  // Coins added at the top stay there rather than wrapping to a negative balance.
  P::SetCoinCount(StorageData::kMaxCoinCount - 1);
  // The balance is one below the top, so 1000 more coins add just one.
  Pantrovia::Menu::MenuWallet::Add(1000);
  EXPECT_EQ(P::CoinCount(), StorageData::kMaxCoinCount);

  // A restaurant whose day count is at the top of its type keeps the rest of its record, and its next day
  // does not wrap.
  auto record = P::WesternRestaurantData();
  record->CustomerCount = 7;
  record->DayCount = std::numeric_limits<int32_t>::max();
  P::SetWesternRestaurantData(record);
  Restart();
  EXPECT_EQ(P::WesternRestaurantData()->DayCount, StorageData::kMaxDayCount);
  EXPECT_EQ(P::WesternRestaurantData()->CustomerCount, 7) << "the rest of the record stands";
  EXPECT_EQ(FilesStartingWith("WesternRestaurantData.damaged-").size(), 1u);
  // Two limits are at work. Reading a stored record brings the day count down to kMaxDayCount,
  // while ChangeDay on a record in memory stops at the largest int32. The copy is a value, so the
  // shared record is not touched.
  Restaurant::RestaurantData top = *record;
  top.DayCount = std::numeric_limits<int32_t>::max();
  top.ChangeDay();
  EXPECT_EQ(top.DayCount, std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerStorageDataTest, ServerValuesThatAreAheadReachTheRecordsAndTheSave) {
  P::SetCoinCount(10);
  P::SetMaterialCount(30);
  auto local = P::WesternRestaurantData();
  P::SetWesternRestaurantData(local);
  // Without a server copy nothing is taken.
  EXPECT_FALSE(P::CompareStorageData());
  EXPECT_TRUE(Logged("西式服务端无数据，使用本地数据为新"));
  EXPECT_TRUE(Logged("日式服务端无数据，使用本地数据为新"));

  Restart();
  Restaurant::RestaurantData server(RestaurantType::西式, BuildingState::已解锁);
  server.RestaurantLevel = RestaurantLevel::二星;
  // The record goes in as a JSON string inside the JSON object, because the store keeps records as
  // text. Boxing the text before ToJson adds the quotes and escapes that this needs.
  std::string serverText = R"({"CoinCount": 99, "MaterialCount": 5, "WesternRestaurantData": )" +
                           clay::Box(RecordJson::Write(server)).ToJson() + "}";
  StorageDataTool::SetServerSource([&] { return serverText; });
  // This read puts the local record in memory on purpose. The same getter must give 二星 after the
  // pull, so the comparison has to renew the record in memory as well as the stored text.
  EXPECT_EQ(P::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::零星);  // cached before the pull
  EXPECT_TRUE(P::CompareStorageData());
  EXPECT_EQ(P::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::二星);
  // Each value is judged by itself: the server's 99 coins beat the local 10, while its 5 materials
  // lose to the local 30.
  EXPECT_EQ(P::CoinCount(), 99);
  EXPECT_EQ(P::MaterialCount(), 30);  // the local count is ahead
  // Taking a server value into the store changes memory only, so what is still there after this
  // restart was also saved by the comparison.
  Restart();
  EXPECT_EQ(P::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::二星);
  EXPECT_EQ(P::CoinCount(), 99);
}

}  // namespace
