#pragma once
// The saved progress of the two tutorials: building materials on the world map, and the restaurant's
// first days.
#include <boost/describe.hpp>

#include <cstdint>

#include "game/frontend/material_guid_step.h"

namespace Pantrovia {

// First day, second day, end of the restaurant tutorial.
enum class RestaurantGuidStep : int32_t { 第一天引导 = 0, 第二天引导 = 1, 结束引导 = 2 };
BOOST_DESCRIBE_ENUM(RestaurantGuidStep, 第一天引导, 第二天引导, 结束引导)

}  // namespace Pantrovia

namespace Pantrovia::Data::Guid {

/// Picks the constructor of a tutorial that is over (or skipped).
struct GuideEnded {};

struct MaterialGuidData {
  MaterialGuidData() = default;
  explicit MaterialGuidData(GuideEnded)
      : GuidStep(MaterialGuidStep::结束), IsInMaterialGuid(false), IsUsedMaterial(true) {}

  MaterialGuidStep GuidStep = MaterialGuidStep::开始建设材料引导;
  bool IsInMaterialGuid = true;
  bool IsUsedMaterial = false;
};
BOOST_DESCRIBE_STRUCT(MaterialGuidData, (), (GuidStep, IsInMaterialGuid, IsUsedMaterial))

struct RestaurantProgressGuidData {
  /// The tutorial's start.
  RestaurantProgressGuidData() = default;
  /// The tutorial skipped.
  explicit RestaurantProgressGuidData(GuideEnded)
      : GuidStep(RestaurantGuidStep::结束引导),
        IsInProgressGuid(false),
        IsGetDecorateGuide(true),
        IsGetFireGuided(true),
        IsGetCookerGuide(true),
        IsLearnToMultiLineOperationGuided(true) {}

  RestaurantGuidStep GuidStep = RestaurantGuidStep::第一天引导;
  bool IsInProgressGuid = true;
  bool IsGetDecorateGuide = false;
  bool IsGetFireGuided = false;
  bool IsEnterDecorate = false;
  bool IsGetCookerGuide = false;
  bool IsLearnToMultiLineOperationGuided = false;
  int32_t LearnIronPlateCountTimes = 1;
  int32_t LearnShakeBasketTimes = 1;
  bool IsLearnPressOvenBtn = false;
  bool IsUseFirstFreeAssistant = false;
  bool IsUseFirstFreeFirePutOut = false;
  bool IsUseFirstFreeCleaner = false;
  bool IsNeedGuideAnotherDish = true;
};
BOOST_DESCRIBE_STRUCT(RestaurantProgressGuidData, (),
                      (GuidStep, IsInProgressGuid, IsGetDecorateGuide, IsGetFireGuided, IsEnterDecorate,
                       IsGetCookerGuide, IsLearnToMultiLineOperationGuided, LearnIronPlateCountTimes,
                       LearnShakeBasketTimes, IsLearnPressOvenBtn, IsUseFirstFreeAssistant,
                       IsUseFirstFreeFirePutOut, IsUseFirstFreeCleaner, IsNeedGuideAnotherDish))

}  // namespace Pantrovia::Data::Guid
