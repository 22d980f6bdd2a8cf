#include "game/foundation/loading/resources_loader.h"

#include "engine/assets/resources.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

std::shared_ptr<FoodItemScriptsObject> ResourcesLoader::LoadFoodScriptsObject(RestaurantType type) {
  return clay::Resources::Load<FoodItemScriptsObject>("DataAssets/" + Utility::EnumName(type));
}

}  // namespace Pantrovia
