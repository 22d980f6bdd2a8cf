// The appliance shop's record rules: which owned cookers count for a kind's free grade-D cooker, and a
// cooker saved with no uses left (its last use spent just before a quit) being used out at the start of
// the next service.
#include <gtest/gtest.h>

#include "game/appliance/cooker_manager.h"
#include "game/appliance/cooker_shop_item.h"

namespace {
using Pantrovia::Appliance::CookerManager;
using Pantrovia::Appliance::CookerScrollUIBase;
using Pantrovia::Data::Restaurant::CookerInfo;
using Pantrovia::Data::Restaurant::RestaurantCookerData;

TEST(ApplianceShop, AnOwnedCookerCountsOnlyForItsOwnKind) {
  struct Case {
    std::vector<CookerInfo> owned;
    const char* word;
    const char* ignore;
    bool counts;
  };
  const Case cases[] = {
      {{}, "锅", "铁板", false},
      {{{"C级锅", 2}}, "锅", "铁板", true},
      // Iron-plate names contain the pot's word: an iron plate leaves the pot station without a cooker.
      {{{"B级铁板锅", 3}}, "锅", "铁板", false},
      {{{"B级铁板锅", 3}}, "铁板锅", "null", true},
      {{{"D级油炸沙漏", 1}, {"B级烤箱", 1}}, "烤箱", "null", true},
      {{{"D级油炸沙漏", 1}}, "烤箱", "null", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CookerScrollUIBase::JudgeUnlockCooker(c.owned, c.word, c.ignore), c.counts)
        << c.word << " among " << c.owned.size();
}

TEST(ApplianceShop, ACookerSavedWithNoUsesIsUsedOutAtTheStartOfService) {
  RestaurantCookerData cookers;
  cookers.Guo = Pantrovia::GuoType::B级锅;
  cookers.TieBanGuo = Pantrovia::TieBanGuoType::C级铁板锅;
  cookers.KaoXiang = Pantrovia::KaoXiangType::A级烤箱;
  cookers.UnLockCookers = {{"B级锅", 0}, {"C级铁板锅", 2}, {"D级烤箱", 0}};
  CookerManager::RetireUsedOutCookers(cookers);
  EXPECT_EQ(cookers.Guo, Pantrovia::GuoType::无) << "the spent pot left its station";
  EXPECT_EQ(cookers.TieBanGuo, Pantrovia::TieBanGuoType::C级铁板锅) << "a cooker with uses stays";
  EXPECT_EQ(cookers.KaoXiang, Pantrovia::KaoXiangType::A级烤箱) << "grade A never wears";
  ASSERT_EQ(cookers.UnLockCookers.size(), 2u);
  EXPECT_EQ(cookers.UnLockCookers[0].name, "C级铁板锅");
  EXPECT_EQ(cookers.UnLockCookers[1].name, "D级烤箱")
      << "an owned cooker off its station is left to the card";
}

}  // namespace
