/*
 * Runs the end-of-game button pair as one coroutine: both buttons grow from nothing while they
 * ignore input, then turn clickable, and the next button pulses until the coroutine is stopped.
 * The click guard is separate, so a result screen has to call it in its own click handler.
 */
#include "game/littlegame/result/result_buttons.h"

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/restaurant/ads/video_ad_manager.h"

namespace Pantrovia::LittleGame {

bool ResultButtons::MayClick() { return !VideoADManager::Instance().IsWaitCallback(); }

clay::Routine ResultButtons::GrowAndPulse(clay::Ref<Pantrovia::CommonUIButtonBase> next,
                                          clay::Ref<Pantrovia::CommonUIButtonBase> again, bool soundFirst) {
  for (auto* button : {next.Get(), again.Get()}) {
    if (!button) continue;
    button->interactable = false;
    button->GetObject().SetActive(true);
    button->GetTransform().SetLocalScale(glm::vec3(0));
    clay::Tween::Scale(button->GetTransform(), 1, kGrowSeconds);
  }
  if (soundFirst) AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF011);
  // This wait equals the grow time, so the buttons are enabled at full size.
  co_await clay::Seconds(kGrowSeconds);
  for (auto* button : {next.Get(), again.Get()})
    if (button) button->interactable = true;
  if (!soundFirst) AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF011);
  // An empty reference ends the loop. Each round swells for 0.3 s, shrinks for 0.3 s and rests for
  // the remaining 0.4 s.
  while (next) {
    clay::Transform& t = next->GetTransform();
    clay::Tween::Scale(t, kPulseScale, kPulseHalf).SetEase(clay::Ease::Linear);
    clay::Tween::Scale(t, 1, kPulseHalf).SetEase(clay::Ease::Linear).SetDelay(kPulseHalf);
    co_await clay::Seconds(kPulseEvery);
  }
}

}  // namespace Pantrovia::LittleGame
