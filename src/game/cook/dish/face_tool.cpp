#include "game/cook/dish/face_tool.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/cook/cook_resources.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia::Cook {
namespace {
std::shared_ptr<FaceData> gFaceData;
std::shared_ptr<CookTypeData> gCookTypeData;
}  // namespace

std::shared_ptr<const clay::Sprite> FaceTool::GetFaceSprite(int level) {
  if (!gFaceData) gFaceData = CookResources::LoadFaceData();
  if (!gFaceData || level < 0 || level >= int(gFaceData->FaceInfoList.size()))
    throw std::out_of_range(
        fmt::format("the face asset '{}' has no face {}; it needs three (sad, middling, happy)",
                    ResourcesLoader::kFaceData, level));
  return gFaceData->FaceInfoList[size_t(level)];
}

void FaceTool::Reset() { gFaceData.reset(); }

std::shared_ptr<const clay::Sprite> CookTypeTool::GetCookTpyeSprite(Pantrovia::CookType cookType) {
  if (!gCookTypeData) gCookTypeData = CookResources::LoadCookTypeData();
  if (!gCookTypeData) return nullptr;
  for (const CookTypeInfo& info : gCookTypeData->CookTypeInfoList)
    if (info.cookType == cookType) return info.cookTypeSprite;
  return nullptr;
}

void CookTypeTool::Reset() { gCookTypeData.reset(); }

}  // namespace Pantrovia::Cook
