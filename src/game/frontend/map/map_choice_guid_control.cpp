/*
 * Moves one mask over one of three scene points, at once or by a half-second glide, and switches
 * it on and off.
 */
#include "game/frontend/map/map_choice_guid_control.h"

#include "engine/flow/tween.h"

namespace Pantrovia::MapChoice {

clay::Transform* MapChoiceGuidControl::Point(GuidPointType type) const {
  switch (type) {
    case GuidPointType::西式:
      return WesternPoint.Get();
    case GuidPointType::日式:
      return japanesePoint.Get();
    case GuidPointType::小游戏:
      return LittlegamePoint.Get();
  }
  return nullptr;
}

void MapChoiceGuidControl::ShowMask(GuidPointType type) {
  if (!MaskTrans) return;
  if (clay::Transform* p = Point(type)) MaskTrans->SetPosition(p->Position());
  MaskTrans->GetObject().SetActive(true);
}

void MapChoiceGuidControl::ShowMaskDomove(GuidPointType type, std::function<void()> callback) {
  if (!MaskTrans) {
    // Without a mask the callback still runs, so a sequence waiting for it goes on.
    if (callback) callback();
    return;
  }
  clay::Transform* p = Point(type);
  // The glide does not switch the mask on; ShowMask has to do that.
  clay::Tween::Move(*MaskTrans, p ? p->Position() : glm::vec3(0), 0.5f).SetOwner(this).OnComplete([callback] {
    if (callback) callback();
  });
}

void MapChoiceGuidControl::HideMask() {
  if (MaskTrans) MaskTrans->GetObject().SetActive(false);
}

}  // namespace Pantrovia::MapChoice
