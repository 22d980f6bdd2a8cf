/*
 * Moves one pooled item from activation to deactivation. OnEnable restores its look and tag and
 * starts the fall, Update lowers it until the drop is covered, and SetMoveToTarget ends the fall
 * early and branches on the kind. Only a stone goes on acting after its catch, in the Break
 * coroutine, which puts its look and tag back before it deactivates the object.
 */
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_basket.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

namespace {
constexpr int kCatchSounds = 4;
}

void JieShuIGuoItemControl::OnEnable() {
  // A stone taken back to its pool while it broke comes out whole.
  if (DisObj) DisObj->SetActive(true);
  if (Effect) Effect->SetActive(false);
  if (ItemTrans) {
    // The tag still reads "Part" if the item was deactivated in the middle of its break. It must
    // be put back before the next line saves it, or "Part" would be kept as the original tag.
    if (ItemTrans->GetObject().CompareTag("Part")) ItemTrans->GetObject().SetTag(_oriTag);
    _oriTag = ItemTrans->GetObject().Tag();
  }
  _startY = GetTransform().Position().y;
  _fallen = 0;
  _isFalling = true;
}

void JieShuIGuoItemControl::OnDisable() {
  _isFalling = false;
  // Both a caught bomb and one that fell to the end are deactivated, so the loop is stopped here
  // for either.
  if (ItemType == ItemType::炸弹) AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS10007);
  GetTransform().SetLocalScale(glm::vec3(1));
}

void JieShuIGuoItemControl::Update() {
  if (!_isFalling) return;
  _fallen += clay::Clock::DeltaTime();
  // From rest, at a constant acceleration that covers the drop in MoveSpeed seconds.
  float t = MoveSpeed > 0 ? std::min(1.f, _fallen / MoveSpeed) : 1.f;
  glm::vec3 at = GetTransform().Position();
  // With MoveSpeed 2, after one second t is 0.5 and the item is 3 * 0.25 = 0.75 below its start;
  // after two it is 3 below.
  at.y = _startY - kFall * t * t;
  GetTransform().SetPosition(at);
  if (t >= 1) GetObject().SetActive(false);
}

void JieShuIGuoItemControl::SetMoveToTarget(JieShuiGuoBasketPoint* targetPoint,
                                            std::function<void(int)> action) {
  StopMove();
  switch (ItemType) {
    case ItemType::水果:
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS11001, kCatchSounds, true);
      if (targetPoint) targetPoint->OnChangeChild(GetTransform());
      if (action) action(1);
      break;
    case ItemType::炸弹:
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10008);
      clay::LogInfo("炸弹！！！{}", GetObject().Name());
      if (action) action(3);
      GetObject().SetActive(false);
      break;
    case ItemType::石头:
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS11003);
      if (action) action(2);
      // No trigger meets it again while it breaks.
      if (ItemTrans) ItemTrans->GetObject().SetTag("Part");
      if (Effect) Effect->SetActive(true);
      if (DisObj) DisObj->SetActive(false);
      StartCoroutine(Break(), "Break");
      break;
  }
}

clay::Routine JieShuIGuoItemControl::Break() {
  co_await clay::Seconds(kBreak);
  if (DisObj) DisObj->SetActive(true);
  if (Effect) Effect->SetActive(false);
  if (ItemTrans) ItemTrans->GetObject().SetTag(_oriTag);
  GetObject().SetActive(false);
}

}  // namespace Pantrovia::LittleGame::JieShuiGuo
