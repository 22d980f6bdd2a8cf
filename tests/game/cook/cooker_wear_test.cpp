// Cookers dealt from the restaurant's record: a bought cooker spends its uses in the record and
// vanishes on its last one, a grade-A cooker owned for good never wears, and a working station refuses
// a dropped cooker.
#include <gtest/gtest.h>

#include "engine/assets/app_folders.h"
#include "engine/assets/preferences.h"
#include "game/cook/kitchen/cooker_card.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "kitchen_fixture.h"

namespace {
using namespace Pantrovia::Cook;
using Pantrovia::Data::StorageData::PlayerStorageData;

// Rounds to whole 60 Hz ticks: 1.1 s gives 66, and 0.5 s followed by 0.6 s gives 30 + 36, the same
// 66. The added half keeps a product just under a whole number from losing a tick.
void Seconds(float s) {
  for (int i = 0; i < int(s * 60 + 0.5f); ++i) clay::Engine::Tick(1.0 / 60);
}

class CookerWearTest : public KitchenTest {
 protected:
  // The save folder and preferences are in place before the kitchen is built, so the record starts
  // out empty and belongs to this test. The process id in the name keeps test processes running
  // side by side out of each other's folder.
  void SetUp() override {
    _save = std::filesystem::path(testing::TempDir()) / ("pantrovia_wear_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_save);
    std::filesystem::create_directories(_save);
    clay::AppFolders::SetPersistentDataPath(_save.string());
    clay::Preferences::OpenMain(_save);
    PlayerStorageData::Reset();
    KitchenTest::SetUp();
    // Cooker templates name their grade, a type of the game's foundation.
    clay::RegisterEnum<Pantrovia::CookerLevel>(clay::TypeRegistry::Module("app-main"),
                                               "Pantrovia.CookerLevel");
    // Write needs the _root that KitchenTest::SetUp fills in, so the cooker templates come after
    // it. No grade or number of uses is set on the source objects.
    for (const char* name : {"A级锅", "B级锅", "可乐机"}) {
      clay::Object* pot = clay::Object::Create(name);
      pot->AddComponent<CookerBase>();
      clay::Object::Create("Model", pot);
      Write(std::string("厨具/") + name + ".tpl", clay::WriteTemplate(*pot));
      clay::Object::Destroy(pot);
    }
    Frames(1);
  }
  // Undoes SetUp from the inside out: the kitchen goes while the store is still open, and the
  // folder is deleted only after the preferences in it are closed.
  void TearDown() override {
    KitchenTest::TearDown();
    PlayerStorageData::Reset();
    clay::Preferences::CloseMain();
    clay::AppFolders::Reset();
    std::filesystem::remove_all(_save);
  }
  /// The Western record with the pot in use bought with `uses` uses (or owned for good at -1).
  void SavePot(const std::string& name, int uses) {
    // Both lists are emptied first, so the pot is the only cooker listed. SavePot("B级锅", 2) leaves
    // Guo at B级锅, one entry {B级锅, 2} and nothing owned for good; a negative count fills the other
    // list instead. The changed record counts only once it is handed back at the end.
    auto record = PlayerStorageData::WesternRestaurantData();
    auto& cookers = record->CookerData;
    cookers.Guo = name == "A级锅" ? Pantrovia::GuoType::A级锅 : Pantrovia::GuoType::B级锅;
    cookers.UnLockCookers.clear();
    cookers.UnLockUseForeverCookerNameList.clear();
    if (uses < 0)
      cookers.UnLockUseForeverCookerNameList.push_back(name);
    else
      cookers.UnLockCookers.push_back({name, uses});
    PlayerStorageData::SetWesternRestaurantData(record);
  }
  Place* Pot() { return stations[2]; }
  std::filesystem::path _save;
};

// Follows the count 2, 1, gone through both places that hold it: the cooker on the station and the
// entry in the record.
TEST_F(CookerWearTest, ABoughtPotSpendsItsUsesInTheRecordAndVanishesOnItsLast) {
  SavePot("B级锅", 2);
  cook->InitCookerFromRecord();
  ASSERT_TRUE(Pot()->Cooker);
  // The fixture already put a grade-B cooker named "Cooker" on this station, so the name, not the
  // grade, proves that the record's pot replaced it.
  EXPECT_TRUE(Pot()->Cooker->GetObject().Name().starts_with("B级锅"));
  EXPECT_EQ(Pot()->Cooker->CookerLevel, Pantrovia::CookerLevel::B);
  EXPECT_EQ(Pot()->Cooker->LifeTime, 2);

  // First use: one left, the station is usable again after the use is shown.
  Pot()->SetUsing();
  // The record is charged within SetDone itself, before any time passes; only the station's return
  // to 可用 waits.
  Pot()->SetDone();
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.UnLockCookers.at(0).lifeTime, 1);
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::正在工作) << "the use is shown first";
  Seconds(1.1f);
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::可用);

  // Last use: the pot vanishes, the station lacks its cooker and the record forgets the pot.
  Pot()->SetUsing();
  Pot()->SetDone();
  Seconds(0.5f);
  EXPECT_TRUE(Pot()->Cooker) << "still there before it vanishes";
  // 30 ticks have passed since SetDone and these 36 make 66, the same span after which the first
  // use had ended.
  Seconds(0.6f);
  EXPECT_FALSE(Pot()->Cooker);
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::缺少厨具);
  auto cookers = PlayerStorageData::WesternRestaurantData()->CookerData;
  EXPECT_TRUE(cookers.UnLockCookers.empty());
  EXPECT_EQ(cookers.Guo, Pantrovia::GuoType::无);
  EXPECT_TRUE(area->FindEmptyCookPlace(CookType::煮).size() == 1u) << "a boil step now waits for a pot";
}

// The machine's count runs 2, 1, and then back to 5, the number in its list entry, while the
// machine itself is gone from the record, the manager and the station.
TEST_F(CookerWearTest, ADrinkMachineBoughtByUsesPoursItsLastCupAndTheRestaurantHasNoneAfter) {
  auto record = PlayerStorageData::WesternRestaurantData();
  record->CookerData.UnlockSeniorCookerList = {{"饮料机", 5}};
  record->CookerData.CurrentDrinkMachineLifeTime = 2;
  PlayerStorageData::SetWesternRestaurantData(record);
  // The fixture leaves this station without a cooker, so one found here later was put by
  // InitDrinkerCooker.
  Place* drink = stations[0];
  cook->InitDrinkerCooker(Pantrovia::RestaurantType::西式, nullptr);
  ASSERT_TRUE(drink->Cooker);
  EXPECT_EQ(drink->Cooker->LifeTime, 2) << "the uses left come from the record";

  drink->SetUsing();
  drink->SetDone();
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.CurrentDrinkMachineLifeTime, 1);
  // Lets the first use finish being shown before the station is set to work again.
  Seconds(1.1f);
  drink->SetUsing();
  drink->SetDone();
  Seconds(1.1f);
  auto cookers = PlayerStorageData::WesternRestaurantData()->CookerData;
  EXPECT_FALSE(cookers.HasDrinkMachine());
  EXPECT_EQ(cookers.CurrentDrinkMachineLifeTime, 5) << "ready for the next machine";
  EXPECT_FALSE(cook->HasDrinkMachine);
  EXPECT_FALSE(drink->Cooker);
}

TEST_F(CookerWearTest, AnOrderInAKitchenWhoseCookersWereNeverInstalledPutsTheRecordsOnes) {
  SavePot("B级锅", 3);
  // InitCookerFromRecord is not called here; the first order has to bring in the record's pot with
  // its 3 uses.
  cook->AddOrder({"番茄"});
  ASSERT_TRUE(Pot()->Cooker);
  EXPECT_TRUE(Pot()->Cooker->GetObject().Name().starts_with("B级锅"));
  EXPECT_EQ(Pot()->Cooker->LifeTime, 3);
  // Installed once: a later order keeps the cookers as they stand.
  clay::Ref<CookerBase> pot = Pot()->Cooker;
  // Comparing the object itself, not its name, catches a second install that would swap in an
  // identical new pot.
  cook->AddOrder({"番茄"});
  EXPECT_EQ(Pot()->Cooker.Get(), pot.Get());
}

// A LifeTime of -1 marks a cooker without a count, so SetDone frees the station in the same call,
// with no Seconds in between.
TEST_F(CookerWearTest, AGradeAPotOwnedForGoodNeverWearsAndAWorkingStationRefusesADroppedCooker) {
  SavePot("A级锅", -1);
  cook->InitCookerFromRecord();
  ASSERT_TRUE(Pot()->Cooker);
  EXPECT_EQ(Pot()->Cooker->LifeTime, -1);
  Pot()->SetUsing();
  Pot()->SetDone();
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::可用) << "no use to show";
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.UnLockUseForeverCookerNameList.size(), 1u);

  Pot()->SetUsing();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show; the frame
  // after the refusal lets that destruction take effect.
  clay::Ref<clay::Object> dropped(clay::Object::Create("B级锅"));
  dropped->AddComponent<CookerBase>();
  EXPECT_FALSE(Pot()->PutCooker(Pot()->CurrentCard(), dropped.Get(), true));
  Frames(1);
  EXPECT_FALSE(dropped) << "the dragged copy is destroyed";
  EXPECT_TRUE(Pot()->Cooker->GetObject().Name().starts_with("A级锅"));
}

}  // namespace
