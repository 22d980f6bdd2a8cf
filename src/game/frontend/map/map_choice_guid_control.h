#pragma once
// The map's tutorial spotlight: a dark mask with a hole over the Western building, the Japanese building
// or the airship.
#include <boost/describe.hpp>

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::MapChoice {

enum class GuidPointType : int32_t { 西式 = 0, 日式 = 1, 小游戏 = 2 };  // Western, Japanese, the airship
BOOST_DESCRIBE_ENUM(GuidPointType, 西式, 日式, 小游戏)

class MapChoiceGuidControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> MaskTrans;
  clay::Ref<clay::Transform> WesternPoint;
  clay::Ref<clay::Transform> japanesePoint;
  clay::Ref<clay::Transform> LittlegamePoint;

  /// Puts the hole over the point and shows the mask (where it is for an unknown point).
  void ShowMask(GuidPointType type);
  /// Glides the hole to the point in 0.5 s (to the origin for an unknown point), then `callback`.
  void ShowMaskDomove(GuidPointType type, std::function<void()> callback = {});
  void HideMask();
  bool IsShown() const { return MaskTrans && MaskTrans->GetObject().ActiveSelf(); }

 private:
  clay::Transform* Point(GuidPointType type) const;
};

BOOST_DESCRIBE_STRUCT(MapChoiceGuidControl, (clay::Component),
                      (MaskTrans, WesternPoint, japanesePoint, LittlegamePoint))

}  // namespace Pantrovia::MapChoice
