/*
 * Shows a pooled explosion at the origin of the given parent and switches it off after a second;
 * without a pool or a free object nothing is shown.
 */
#include "game/littlegame/games/ba_luo_bo/qie_luo_bo_effect.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/littlegame/effects/little_game_pool_manager.h"

namespace Pantrovia::LittleGame::BaLuoBo {

void QieLuoBoEffect::ShowBoom(clay::Object& parent) {
  if (!PoolManager) return;
  clay::Object* boom = PoolManager->GetPooledObject(kPool, &parent);
  if (!boom) return;
  boom->GetTransform().SetLocalPosition(glm::vec3(0));
  boom->SetActive(true);
  StartCoroutine(Hide(boom));
}

clay::Routine QieLuoBoEffect::Hide(clay::Ref<clay::Object> boom) {
  co_await clay::Seconds(1);
  // The reference is tested because the object may have been destroyed during the wait.
  if (boom) boom->SetActive(false);
}

}  // namespace Pantrovia::LittleGame::BaLuoBo
