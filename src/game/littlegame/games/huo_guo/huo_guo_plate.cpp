/*
 * Hands out a plate's landing slots one by one and empties them for reuse. The slots are the
 * children of TargetPoint, collected when first needed, so GetTarget works even before Start has
 * run. _currentIndex, the last slot given out, drives both the next choice and the full test, and
 * a reset returns it to -1.
 */
#include "game/littlegame/games/huo_guo/huo_guo_plate.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame::HuoGuo {

namespace {
// Where a slice taken off a plate goes: out of every camera's sight.
constexpr glm::vec3 kAway{100, 100, 100}, kTutorialAway{20, 20, 20};
}  // namespace

void HuoGuoPlate::TakeSlots() {
  if (!_targetLists.empty() || !TargetPoint) return;
  clay::Object& slots = TargetPoint->GetObject();
  for (size_t i = 0; i < slots.ChildCount(); ++i) _targetLists.emplace_back(&slots.Child(i).GetTransform());
}

void HuoGuoPlate::Start() {
  TakeSlots();
  // ResetPlate puts the plate back here, so it must not run before Start.
  initPos = GetObject().GetTransform().Position();
}

clay::Transform* HuoGuoPlate::GetTarget() {
  TakeSlots();
  ++_currentIndex;
  if (_currentIndex >= int(_targetLists.size())) {
    clay::LogError("target越界！");
    // Held at the slot count, so further calls fail the same way until a reset.
    _currentIndex = int(_targetLists.size());
    return nullptr;
  }
  return _targetLists[_currentIndex].Get();
}

bool HuoGuoPlate::OnJudeIsOver(bool arcade) const {
  if (arcade) return _currentIndex == kArcadeSlices - 1;
  return _currentIndex == int(_targetLists.size()) - 1;
}

void HuoGuoPlate::ClearMeat() {
  for (auto& slot : _targetLists)
    if (slot && slot->GetObject().ChildCount() > 0) {
      clay::Object& slice = slot->GetObject().Child(0);
      slice.GetTransform().SetPosition(kAway);
      slice.SetParent(nullptr, true);
    }
}

void HuoGuoPlate::ResetPlate() {
  ClearMeat();
  _currentIndex = -1;
  clay::Transform& t = GetObject().GetTransform();
  // A slide still running would move the plate again after it is put back.
  clay::Tweens::Kill(&t);
  t.SetPosition(initPos);
}

void HuoGuoPlate::ResetAll() {
  _currentIndex = -1;
  for (auto& slot : _targetLists)
    if (slot && slot->GetObject().ChildCount() > 0)
      slot->GetObject().Child(0).GetTransform().SetPosition(kTutorialAway);
}

}  // namespace Pantrovia::LittleGame::HuoGuo
