#include "game/cook/dish/face_tool.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/cook/cook_resources.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia::Cook {
namespace {
// Held weakly: the asset cache owns them, so a game started after another (on a new drawing device) reads
// them afresh with their pictures instead of keeping sprites whose page the old device drew.
std::weak_ptr<FaceData> gFaceData;
std::weak_ptr<CookTypeData> gCookTypeData;
}  // namespace

std::shared_ptr<const clay::Sprite> FaceTool::GetFaceSprite(int level) {
  auto faces = gFaceData.lock();
  if (!faces) gFaceData = faces = CookResources::LoadFaceData();
  if (!faces || level < 0 || level >= int(faces->FaceInfoList.size()))
    throw std::out_of_range(
        fmt::format("the face asset '{}' has no face {}; it needs three (sad, middling, happy)",
                    ResourcesLoader::kFaceData, level));
  return faces->FaceInfoList[size_t(level)];
}

void FaceTool::Reset() { gFaceData.reset(); }

std::shared_ptr<const clay::Sprite> CookTypeTool::GetCookTpyeSprite(Pantrovia::CookType cookType) {
  auto kinds = gCookTypeData.lock();
  if (!kinds) gCookTypeData = kinds = CookResources::LoadCookTypeData();
  if (!kinds) return nullptr;
  for (const CookTypeInfo& info : kinds->CookTypeInfoList)
    if (info.cookType == cookType) return info.cookTypeSprite;
  return nullptr;
}

void CookTypeTool::Reset() { gCookTypeData.reset(); }

}  // namespace Pantrovia::Cook
