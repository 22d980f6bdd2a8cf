/*
 * Turns a collider entering a trigger into a move order for the falling item it belongs to. The
 * tag is checked first, then the item is sought up the hierarchy and given a slot, or null for a
 * bomb, along with the callback stored beforehand. Slots are handed out in rotation, and a slot
 * switches its old fruit off when another is placed in it.
 */
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_basket.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

namespace {
/// The falling item a collider belongs to, while it still falls.
JieShuIGuoItemControl* FallingItem(clay::Collider& other) {
  // The collider may sit on a child of the item, so the parents are searched too; the first item
  // found decides.
  for (clay::Object* o = &other.GetObject(); o; o = o->Parent()) {
    if (auto* item = o->GetComponent<JieShuIGuoItemControl>()) return item->IsFalling() ? item : nullptr;
  }
  return nullptr;
}
}  // namespace

void JieShuiGuoBasketPoint::OnChangeChild(clay::Transform& fruit) {
  // Placing the same fruit again must not switch it off.
  if (child && child.Get() != &fruit) child->GetObject().SetActive(false);
  child = &fruit;
  fruit.GetObject().SetParent(Trans ? &Trans->GetObject() : nullptr, false);
  fruit.SetLocalPosition(glm::vec3(0));
  fruit.SetLocalEulerAngles(glm::vec3(0));
  fruit.SetLocalScale(glm::vec3(1));
}

void JieShuiGuoBasketPoint::ResetAll() {
  if (child) child->GetObject().SetActive(false);
  child = nullptr;
}

void JieShuiGuoTriggerControl::SetPutSuccessCallback(std::function<void(int)> action,
                                                     const std::vector<clay::Ref<clay::Transform>>& slots) {
  _putCallback = std::move(action);
  // Only the count is compared: a list of the same length keeps the slots and the fruit in them.
  if (TargetPoint.size() == slots.size()) return;
  TargetPoint.clear();
  for (const auto& s : slots) TargetPoint.emplace_back(s.Get());
}

JieShuiGuoBasketPoint* JieShuiGuoTriggerControl::GetTarget() {
  if (TargetPoint.empty()) return nullptr;
  _targetIndex = (_targetIndex + 1) % int(TargetPoint.size());
  return &TargetPoint[size_t(_targetIndex)];
}

void JieShuiGuoTriggerControl::RestAll() {
  for (auto& p : TargetPoint) p.ResetAll();
  _targetIndex = -1;
}

void JieShuiGuoTriggerControl::OnTriggerEnter(clay::Collider& other) {
  if (!_putCallback || !other.GetObject().CompareTag("Target")) return;
  // GetTarget is called only once a falling item is found, so other contacts use up no slot.
  if (auto* item = FallingItem(other)) item->SetMoveToTarget(GetTarget(), _putCallback);
}

void JieShuiGuoBoomTriggerControl::OnTriggerEnter(clay::Collider& other) {
  if (!_putCallback || !other.GetObject().CompareTag("Boom")) return;
  if (auto* item = FallingItem(other)) item->SetMoveToTarget(nullptr, _putCallback);
}

}  // namespace Pantrovia::LittleGame::JieShuiGuo
