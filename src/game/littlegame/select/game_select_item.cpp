/*
 * Draws one card from a single measure, its horizontal world distance to the list's own object.
 * Awake and Start collect the card's parts and the middle's position, which is read once and then
 * kept. LateUpdate turns the distance into mask, frame, lean and scale. The distance is taken at
 * the root while only the holder and icon are moved or scaled, so these effects do not feed back
 * into it.
 */
#include "game/littlegame/select/game_select_item.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/littlegame/select/game_select_scroll.h"

namespace Pantrovia::LittleGame {

clay::Transform* GameSelectItem::Holder() const {
  clay::Object& o = GetObject();
  return o.ChildCount() > 0 ? &o.Child(0).GetTransform() : nullptr;
}

clay::Transform* GameSelectItem::Icon() const {
  clay::Transform* holder = Holder();
  if (!holder || holder->GetObject().ChildCount() == 0) return nullptr;
  return &holder->GetObject().Child(0).GetTransform();
}

void GameSelectItem::Awake() {
  if (clay::Transform* icon = Icon(); icon && icon->GetObject().ChildCount() > 0)
    itemMask = clay::Ref<clay::Object>(&icon->GetObject().Child(0));
  image = clay::Ref<clay::Image>(GetObject().GetComponent<clay::Image>());
}

void GameSelectItem::Start() {
  // The carousel's middle: the list's own object, the card's grandparent.
  if (clay::Object* parent = GetObject().Parent(); parent && parent->Parent())
    pivotPosition = parent->Parent()->GetTransform().Position();
  _scroll = GameSelectScroll::Instance();
}

float GameSelectItem::GetCentreXDifference() const {
  return GetObject().GetTransform().Position().x - pivotPosition.x;
}

// With the default values a card 300 units to the right gets -40 * 300 / 600 = -20, a shift to the
// left; one 900 to the left is clamped to -600 and gets +40. A zero radius becomes 1 so the
// division stays defined.
float GameSelectItem::GetXOffset() {
  if (offsetRadius == 0) offsetRadius = 1;
  float dx = std::clamp(GetCentreXDifference(), -offsetRadius, offsetRadius);
  return XOffset * dx / offsetRadius;
}

// Scale falls linearly with distance: at 300 of 600 units `near` is 0.5, giving 0.8 + 0.45 * 0.5 =
// 1.025. A radius of zero or less gives `maxSize` at every distance.
float GameSelectItem::GetSize() const {
  float d = std::abs(GetCentreXDifference());
  float near = effectRadius > 0 ? 1 - std::min(d, effectRadius) / effectRadius : 1;
  return minSize + (maxSize - minSize) * near;
}

void GameSelectItem::ChangeUIDepth(int order) {
  clay::Transform* icon = Icon();
  if (!icon) return;
  if (auto* canvas = icon->GetObject().GetComponent<clay::Canvas>()) canvas->sortingOrder = order;
}

void GameSelectItem::LateUpdate() {
  float d = std::abs(GetCentreXDifference());
  bool controlled =
      _scroll && _scroll->Panel() && _scroll->Panel()->ScrollManager().CurrentControllerCount() > 0;
  isCentreItem = d < kCentreRadius;
  if (itemMask) itemMask->SetActive(!isCentreItem);
  if (selectEffect) selectEffect->SetActive(isCentreItem && !hideSelectEffect);
  // The root's own picture never takes touches while it could be moving; the holder's pictures do.
  if (image && (!isCentreItem || controlled)) image->raycastTarget = false;
  if (clay::Transform* holder = Holder()) holder->SetLocalPosition({GetXOffset(), 0, 0});
  if (clay::Transform* icon = Icon()) icon->SetLocalScale(glm::vec3(GetSize()));
}

}  // namespace Pantrovia::LittleGame
