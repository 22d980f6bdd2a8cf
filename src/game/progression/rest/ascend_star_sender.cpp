#include "game/progression/rest/ascend_star_sender.h"

#include <glm/glm.hpp>

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/object.h"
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

BezierCurve* AscendStarSenderControl::FlightPath(glm::vec3 from) {
  clay::Object& lawn = FlyerFallPoint->GetObject();
  auto* path = lawn.GetComponent<BezierCurve>();
  if (!path) path = lawn.AddComponent<BezierCurve>();
  // Node points follow the landing point's position only, so the lawn's turn and scale leave the arc be.
  path->SetApplyRootTransform(false);
  path->nodes.clear();
  glm::vec3 across = FlyerFallPoint->Position() - from, up(0, 1, 0);
  // Out of the hand rising, then down onto the grass from above: the arc tops out about 1.5 units over
  // the line a little past halfway.
  path->AddNode(BezierCurve::BezierCurveNode{BezierCurve::ConnectionType::Linked, -across, glm::vec3(0),
                                             .35f * across + 1.6f * up});
  path->AddNode(BezierCurve::BezierCurveNode{BezierCurve::ConnectionType::Linked, glm::vec3(0),
                                             -.15f * across + 2.4f * up, glm::vec3(0)});
  path->UpdateCurveData();
  return path;
}

void AscendStarSenderControl::PlaySend() {
  if (CharacterAnima) CharacterAnima->SetTrigger("丢传单");
  if (!FlyerAnima || !FlyerFallPoint) return;
  _thrown = true;
  clay::Object& flyer = FlyerAnima->GetObject();
  flyer.SetActive(true);
  glm::vec3 from = flyer.GetTransform().Position();
  clay::Ref<BezierCurve> path = FlightPath(from);
  flyer.SetParent(&FlyerFallPoint->GetObject(), true);
  clay::AnimationCurve ease = Cureve;
  // Evenly along the arc: the ease alone sets how fast the flyer goes.
  FollowPath(this, path, clay::Ref<clay::Transform>(&flyer.GetTransform()), kFlightSeconds)
      .SetEase([ease](float x) { return ease.Evaluate(x); })
      .SetOwner(this)
      .OnComplete([this] {
        _landed = true;
        if (FlyerAnima) FlyerAnima->SetTrigger("落地");
      });
}

}  // namespace Pantrovia::Ascend
