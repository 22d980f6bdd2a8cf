#pragma once
// Score faces and cook-type icons: the two small picture lookups of the step line and the order slips.
// Both assets load on first use and stay for the life of the application.
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "engine/ui/asset_box.h"
#include "game/cook/cook_type.h"

namespace Pantrovia::Cook {

/// The score faces: 0 sad, 1 middling, 2 happy.
struct FaceData {
  std::vector<std::shared_ptr<const clay::Sprite>> FaceInfoList;
};
BOOST_DESCRIBE_STRUCT(FaceData, (), (FaceInfoList))

struct CookTypeInfo {
  Pantrovia::CookType cookType = Pantrovia::CookType::切;
  std::shared_ptr<const clay::Sprite> cookTypeSprite;
};
BOOST_DESCRIBE_STRUCT(CookTypeInfo, (), (cookType, cookTypeSprite))

struct CookTypeData {
  std::vector<CookTypeInfo> CookTypeInfoList;
};
BOOST_DESCRIBE_STRUCT(CookTypeData, (), (CookTypeInfoList))

/// A score's face: at most 2.5 sad (0), at most 7.5 middling (1), above happy (2).
constexpr int ScoreFaceLevel(float score) { return score <= 2.5f ? 0 : score <= 7.5f ? 1 : 2; }
/// A dish of score at most 2.5 comes out burnt.
constexpr bool IsBurntScore(float score) { return score <= 2.5f; }

class FaceTool {
 public:
  /// The face picture of `level` (0 to 2); throws naming the asset when it holds fewer faces.
  static std::shared_ptr<const clay::Sprite> GetFaceSprite(int level);
  /// Forgets the loaded asset (between tests).
  static void Reset();
};

class CookTypeTool {
 public:
  /// The icon of the first entry for `cookType`, or null (the item then shows no icon).
  static std::shared_ptr<const clay::Sprite> GetCookTpyeSprite(Pantrovia::CookType cookType);
  static void Reset();
};

}  // namespace Pantrovia::Cook
