// The saved records and their enumerations, in the order discovery lists them.
#include "game/foundation/data/foundation_data_types.h"

#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "game/foundation/data/ad_available_times_data.h"
#include "game/foundation/data/character_data.h"
#include "game/foundation/data/collect_item_data.h"
#include "game/foundation/data/cooker_level.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/data/settlement_progress_type.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/rules/restaurant_profile.h"

namespace Pantrovia {

// Registers the saved enumerations, the food types and the saved records with the module it is
// handed, in three passes. The names are string literals that follow the C++ namespaces with dots,
// so Data::Restaurant::CookerInfo goes in as "Pantrovia.Data.Restaurant.CookerInfo". Nothing ties
// a literal to its type: renaming a C++ type leaves the registered text as it was, and the two
// must be kept in step by hand. A new type needs its own line here, placed among its own kind.
void RegisterFoundationDataTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<RestaurantType>(m, "Pantrovia.RestaurantType");
  clay::RegisterEnum<RestaurantLevel>(m, "Pantrovia.RestaurantLevel");
  clay::RegisterEnum<BuildingState>(m, "Pantrovia.BuildingState");
  clay::RegisterEnum<CookerLevel>(m, "Pantrovia.CookerLevel");
  clay::RegisterEnum<SettlementProgressType>(m, "Pantrovia.SettlementProgressType");
  clay::RegisterEnum<WeekDay>(m, "Pantrovia.WeekDay");
  clay::RegisterEnum<CustomerName>(m, "Pantrovia.CustomerName");
  clay::RegisterEnum<AssistantType>(m, "Pantrovia.AssistantType");
  clay::RegisterEnum<ChairType>(m, "Pantrovia.ChairType");
  clay::RegisterEnum<WallType>(m, "Pantrovia.WallType");
  clay::RegisterEnum<FloorType>(m, "Pantrovia.FloorType");
  clay::RegisterEnum<DecorationType>(m, "Pantrovia.DecorationType");
  clay::RegisterEnum<DecorationPutType>(m, "Pantrovia.DecorationPutType");
  // The four cooker enumerations number their members alike, A as 0 to D as 3 and 无 as 4, yet they
  // are separate types with different member names, so they are registered one by one. CookerLevel
  // above is a further type, without 无.
  clay::RegisterEnum<GuoType>(m, "Pantrovia.GuoType");
  clay::RegisterEnum<YouZhaShaLouType>(m, "Pantrovia.YouZhaShaLouType");
  clay::RegisterEnum<TieBanGuoType>(m, "Pantrovia.TieBanGuoType");
  clay::RegisterEnum<KaoXiangType>(m, "Pantrovia.KaoXiangType");
  clay::RegisterEnum<LittleGameType>(m, "Pantrovia.LittleGameType");
  clay::RegisterEnum<GameMode>(m, "Pantrovia.GameMode");
  clay::RegisterEnum<MaterialGuidStep>(m, "Pantrovia.MaterialGuidStep");
  clay::RegisterEnum<RestaurantGuidStep>(m, "Pantrovia.RestaurantGuidStep");
  clay::RegisterEnum<DrawItemType>(m, "Pantrovia.DrawItemType");
  clay::RegisterEnum<ADItemType>(m, "Pantrovia.ADItemType");
  clay::RegisterEnum<FoodLevel>(m, "Pantrovia.FoodLevel");

  clay::Register<FoodItem>(m, "Pantrovia.FoodItem");
  clay::Register<FoodItemScriptsObject>(m, "Pantrovia.FoodItemScriptsObject");
  // The catalogue is registered in two roles: the line above gives it a type name, this one adds
  // it as a kind of data asset and takes no name.
  clay::RegisterDataAssetType<FoodItemScriptsObject>();
  RegisterRestaurantProfileType(m);

  // Parts stand before the records that hold them: CookerInfo before RestaurantCookerData,
  // DecorationItemInfo before RestaurantDecorateData, and the dish, cooker and decoration records
  // before RestaurantData, which has one of each as a field.
  clay::Register<Data::Restaurant::CookerInfo>(m, "Pantrovia.Data.Restaurant.CookerInfo");
  clay::Register<Data::Restaurant::DecorationItemInfo>(m, "Pantrovia.Data.Restaurant.DecorationItemInfo");
  clay::Register<Data::Restaurant::RestaurantFoodData>(m, "Pantrovia.Data.Restaurant.RestaurantFoodData");
  clay::Register<Data::Restaurant::RestaurantCookerData>(m, "Pantrovia.Data.Restaurant.RestaurantCookerData");
  clay::Register<Data::Restaurant::RestaurantDecorateData>(
      m, "Pantrovia.Data.Restaurant.RestaurantDecorateData");
  clay::Register<Data::Restaurant::RestaurantData>(m, "Pantrovia.Data.Restaurant.RestaurantData");
  clay::Register<Data::Character::CharacterData>(m, "Pantrovia.Data.Character.CharacterData");
  clay::Register<Data::Character::CharacterBaughtItemData>(
      m, "Pantrovia.Data.Character.CharacterBaughtItemData");
  clay::Register<Data::LittleGame::LittleGameData>(m, "Pantrovia.Data.LittleGame.LittleGameData");
  // GuideEnded gets no line beside the two tutorial records: it is an empty tag that only picks a
  // constructor and is a field of neither.
  clay::Register<Data::Guid::MaterialGuidData>(m, "Pantrovia.Data.Guid.MaterialGuidData");
  clay::Register<Data::Guid::RestaurantProgressGuidData>(m, "Pantrovia.Data.Guid.RestaurantProgressGuidData");
  clay::Register<Data::CollectItemData>(m, "Pantrovia.Data.CollectItemData");
  clay::Register<Data::CollectItemDatas>(m, "Pantrovia.Data.CollectItemDatas");
  clay::Register<Data::DrawItemData>(m, "Pantrovia.Data.DrawItemData");
  clay::Register<Data::DrawItemDatas>(m, "Pantrovia.Data.DrawItemDatas");
  clay::Register<Data::ADItemTypeUseState>(m, "Pantrovia.Data.ADItemTypeUseState");
  clay::Register<Data::ADAvaliableTimesData>(m, "Pantrovia.Data.ADAvaliableTimesData");
}

}  // namespace Pantrovia
