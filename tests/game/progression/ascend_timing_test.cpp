// The star-up ceremony's applause camera comes at the times the two restaurants' ceremonies are cut to:
// the Japanese camera waits 3 s past its table.
#include <gtest/gtest.h>

#include "game/progression/ascend/ascend_satr_manager.h"

namespace {

using Pantrovia::RestaurantLevel;
using Pantrovia::RestaurantType;
using Pantrovia::Ascend::AscendSatrManager;

TEST(AscendTiming, TheApplauseCameraComesAtEachLevelsCut) {
  struct Case {
    RestaurantLevel level;
    float western, japanese;
  };
  for (Case c : {Case{RestaurantLevel::一星, 11.333f, 11.633f}, Case{RestaurantLevel::二星, 17.533f, 16.833f},
                 Case{RestaurantLevel::三星, 22.f, 17.f}, Case{RestaurantLevel::四星, 16.1f, 13.f},
                 Case{RestaurantLevel::五星, 20.5f, 11.8f}}) {
    EXPECT_FLOAT_EQ(AscendSatrManager::ApplauseTime(RestaurantType::西式, c.level), c.western)
        << int(c.level);
    EXPECT_FLOAT_EQ(AscendSatrManager::ApplauseTime(RestaurantType::日式, c.level), c.japanese)
        << int(c.level);
    EXPECT_LT(AscendSatrManager::CrowdTime(RestaurantType::日式, c.level),
              AscendSatrManager::ApplauseTime(RestaurantType::日式, c.level))
        << "the crowd is out before the applause";
  }
}

}  // namespace
