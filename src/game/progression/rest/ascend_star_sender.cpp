#include "game/progression/rest/ascend_star_sender.h"

#include <glm/glm.hpp>

#include "engine/base/log.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Ascend {

void AscendStarSenderControl::SetFlyerClickCallback(std::function<void()> action) {
  if (FlyerButton) FlyerButton->SetClickCallback(std::move(action));
}

void AscendStarSenderControl::StartMove(float delayTime) {
  if (!MoveTrans || !SendFlyerPoint) return;
  float toThrow = glm::distance(MoveTrans->Position(), SendFlyerPoint->Position()) / MoveSpeed;
  t = clay::DelayedCall(this, delayTime, [this, toThrow] {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS21001);
    clay::Tween::Move(*MoveTrans, SendFlyerPoint->Position(), toThrow)
        .SetEase(clay::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this] {
          CollectingManager::SendEvent(EventCollectType::休业传单_展示);
          PlaySend();
          if (!MoveEndPoint) return;
          float toEnd = glm::distance(MoveTrans->Position(), MoveEndPoint->Position()) / MoveSpeed;
          clay::Tween::Move(*MoveTrans, MoveEndPoint->Position(), toEnd)
              .SetEase(clay::Ease::Linear)
              .SetOwner(this);
        });
  });
}

void AscendStarSenderControl::PlaySend() {
  if (CharacterAnima) CharacterAnima->SetTrigger("丢传单");
  if (!FlyerAnima || !FlyerFallPoint) return;
  _thrown = true;
  clay::Object& flyer = FlyerAnima->GetObject();
  flyer.SetActive(true);
  glm::vec3 from = flyer.GetTransform().Position();
  glm::vec3 to = FlyerFallPoint->Position();
  // Up over the lawn and down onto it: a lifted point six tenths of the way.
  glm::vec3 lifted = from + .6f * (to - from) + glm::vec3(0, 1.5f, 0);
  flyer.SetParent(&FlyerFallPoint->GetObject(), true);
  clay::AnimationCurve ease = Cureve;
  clay::Tween::Path(flyer.GetTransform(), {lifted, to}, kFlightSeconds, clay::PathType::CatmullRom)
      .SetEase([ease](float x) { return ease.Evaluate(x); })
      .SetOwner(this)
      .OnComplete([this] {
        _landed = true;
        if (FlyerAnima) FlyerAnima->SetTrigger("落地");
      });
}

}  // namespace Pantrovia::Ascend
