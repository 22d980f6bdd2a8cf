/*
 * Turns a press on a hole into a sound, a splash and, when an item is registered in `Item`, that
 * item's ClickCallback. Items register themselves here and take themselves off again. `IsCanClick`
 * shuts the hole to taps: a tapped bone leaves it shut and opens it at the end of its sink.
 */
#include "game/littlegame/games/huo_guo/huo_guo_click_control.h"

#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"

namespace Pantrovia::LittleGame::HuoGuo {

void HuoGuoClickControl::Awake() {
  if (!Trans) Trans = clay::Ref<clay::Transform>(&GetObject().GetTransform());
}

void HuoGuoClickControl::OnPointerDown(clay::PointerEventData&) { Tap(); }

void HuoGuoClickControl::Splash(const char* pool) {
  if (!PoolManager || !Trans) return;
  clay::Object* splash = PoolManager->GetPooledObject(pool, &Trans->GetObject());
  if (!splash) return;
  splash->GetTransform().SetLocalPosition(glm::vec3(0));
  splash->SetActive(true);
  clay::Ref<clay::Object> ref(splash);
  clay::DelayedCall(this, kSplashSeconds, [ref] {
    if (ref) ref->SetActive(false);
  });
}

void HuoGuoClickControl::Tap() {
  if (!IsCanClick) return;
  HuoGuoItemControl* item = Item.Get();
  if (!item) {
    AudioPlayManager::PlayEffectSound(clay::Random::Range(0, 2) == 0 ? AudioKeys::Effect::CTXS06001
                                                                     : AudioKeys::Effect::CTXS06002);
    Splash("点空小汤汁");
    return;
  }
  if (item->Type == HuoGuoToolType::骨头) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS06004);
    // Shut before the callback, since the bone stays registered here until it has sunk and a
    // second tap would find it again.
    IsCanClick = false;
    Splash("骨头大汤汁");
    item->ClickCallback();
    return;
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS06003);
  item->ClickCallback();
  // Taken off at once, so a tap during the slice's flight counts as one on the broth.
  Item = {};
}

}  // namespace Pantrovia::LittleGame::HuoGuo
