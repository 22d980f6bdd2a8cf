/*
 * Changes the volumes of related sounds in two ways. Ducking keeps its own start volumes and steps
 * them by a frame timer, once down and once back up. Change-volume hands the work to tweens kept
 * in one list shared by its handlers. Both hook the source sound's completion through weak
 * references, so a handler that is gone by then is simply skipped.
 */
#include "framework/audio/audio_relation_handlers.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "framework/core/timer/timer_system.h"

namespace Tovaro::Orn {

void AudioRelationHanderDucking::Handle(const AudioRelationship&, const AudioDataPtr& src,
                                        const std::vector<AudioDataPtr>& targets) {
  _targets = targets;
  std::weak_ptr<AudioRelationHanderDucking> weak = weak_from_this();
  src->Complete().Add([weak] {
    if (auto self = weak.lock()) self->StartFade(false);
  });
  _fromVals.clear();
  // Entry i belongs to target i. These volumes are read before the lowering starts, because they
  // are also what the raising fade returns to.
  for (auto& t : _targets) _fromVals.push_back(t->Volume());
  StartFade(true);
}

void AudioRelationHanderDucking::StartFade(bool lowering) {
  _fadeOut = lowering;
  _fadeTimeLeft = fadeDuration;
  std::weak_ptr<AudioRelationHanderDucking> weak = weak_from_this();
  TimerSystem::FrameLoop(
      [weak] {
        if (auto self = weak.lock()) self->Step();
      },
      shared_from_this());
}

void AudioRelationHanderDucking::Step() {
  _fadeTimeLeft -= clay::Clock::DeltaTime();
  // Example: 0.3 s left of 0.5 s gives t = 0.4. From volume 1.0 with ducking at 0.4, lowering
  // writes 0.76 and raising writes 0.64.
  float t = fadeDuration > 0 ? std::clamp(1 - _fadeTimeLeft / fadeDuration, 0.f, 1.f) : 1.f;
  for (size_t i = 0; i < _targets.size(); ++i) {
    auto& target = _targets[i];
    if (!target->IsLoaded()) continue;
    float from = _fromVals[i];
    target->SetVolume(_fadeOut ? from + t * (duckingVolume - from)
                               : duckingVolume + t * (from - duckingVolume));
  }
  // Removal comes after the volumes are written, so the last step lands exactly on the end values.
  if (t >= 1) TimerSystem::RemoveTimer(RefObject(shared_from_this()));
}

AudioRelationHandlerChangeVolume::TweenWrapper::TweenWrapper(float to, float duration,
                                                             const AudioDataPtr& target)
    : tween(clay::Tween::To<float>(
          clay::FlowOwner::Application(), [target] { return target->Volume(); },
          [target](float v) { target->SetVolume(v); }, to, duration)) {}

std::vector<std::shared_ptr<AudioRelationHandlerChangeVolume::TweenWrapper>>&
AudioRelationHandlerChangeVolume::CurrentTweens() {
  static std::vector<std::shared_ptr<TweenWrapper>> tweens;
  return tweens;
}

void AudioRelationHandlerChangeVolume::Handle(const AudioRelationship&, const AudioDataPtr& src,
                                              const std::vector<AudioDataPtr>& targets) {
  _targets = targets;
  if (mode == ChangeMode::ChangeWhileFinished) {
    std::weak_ptr<AudioRelationHandlerChangeVolume> weak = weak_from_this();
    src->Complete().Add([weak] {
      if (auto self = weak.lock()) self->Change();
    });
  } else {
    Change();
  }
}

void AudioRelationHandlerChangeVolume::Change() {
  auto& current = CurrentTweens();
  // The list is detached before the loop, because completing a tween can run the callback set
  // below, which clears the shared list.
  for (auto& w : std::exchange(current, {})) w->tween.Complete();
  std::vector<std::shared_ptr<TweenWrapper>> next;
  for (auto& t : _targets) next.push_back(std::make_shared<TweenWrapper>(targetVolume, fadeDuration, t));
  // The tweens share one duration, so the last one's end stands for the whole change.
  if (!next.empty()) next.back()->tween.OnComplete([] { CurrentTweens().clear(); });
  current = std::move(next);
}

}  // namespace Tovaro::Orn
