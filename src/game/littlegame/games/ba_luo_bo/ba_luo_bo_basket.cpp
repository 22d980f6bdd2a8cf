/*
 * Hands out the basket's landing points in child order and stays on index 4 once it is reached.
 * The points are collected on first need, so a radish can be caught before Start has run.
 */
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_basket.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame::BaLuoBo {

namespace {
constexpr int kLastPoint = 4;
constexpr glm::vec3 kOutOfSight{50, 50, 50};
}  // namespace

void BaLuoBoBasket::Collect() {
  if (!_targetPointLists.empty() || !TargetPoint) return;
  for (size_t i = 0; i < TargetPoint->GetObject().ChildCount(); ++i)
    _targetPointLists.emplace_back(&TargetPoint->GetObject().Child(i).GetTransform());
}

void BaLuoBoBasket::Start() { Collect(); }

clay::Transform* BaLuoBoBasket::GetTargetPoint() {
  Collect();
  if (_currentIndex != kLastPoint) ++_currentIndex;
  // The index starts at -1, so the first call gives point 0. With three points the fourth call
  // gives null, which the caller must handle.
  if (_currentIndex >= int(_targetPointLists.size())) return nullptr;
  return _targetPointLists[_currentIndex].Get();
}

void BaLuoBoBasket::Sueecss() {
  if (!BasketEffect) return;
  // Switching off first makes an effect that is still active start again.
  BasketEffect->SetActive(false);
  BasketEffect->SetActive(true);
}

void BaLuoBoBasket::ResetBasket() {
  _currentIndex = -1;
  Collect();
  if (_targetPointLists.empty() || !_targetPointLists[0]) return;
  clay::Object& first = _targetPointLists[0]->GetObject();
  if (first.ChildCount() > 0) first.Child(0).GetTransform().SetPosition(kOutOfSight);
}

}  // namespace Pantrovia::LittleGame::BaLuoBo
