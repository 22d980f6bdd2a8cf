#pragma once
// The two relation handlers. Ducking lowers the related sounds to duckingVolume over fadeDuration while
// the source sound plays and brings them back when it completes. Change-volume moves them to a target
// volume, when the source starts or when it completes; a new change from any change-volume handler first
// lands the running one on its end volumes.
#include <memory>
#include <vector>

#include "engine/flow/tween.h"
#include "framework/audio/audio_relationship.h"

namespace Tovaro::Orn {

class AudioRelationHanderDucking : public IAudioRelationHandler,
                                   public std::enable_shared_from_this<AudioRelationHanderDucking> {
 public:
  float duckingVolume = 0.4f;
  float fadeDuration = 0.5f;

  void Handle(const AudioRelationship& relationship, const AudioDataPtr& src,
              const std::vector<AudioDataPtr>& targets) override;

 private:
  void StartFade(bool lowering);
  void Step();

  bool _fadeOut = true;
  std::vector<float> _fromVals;
  float _fadeTimeLeft = 0;
  std::vector<AudioDataPtr> _targets;
};

class AudioRelationHandlerChangeVolume
    : public IAudioRelationHandler,
      public std::enable_shared_from_this<AudioRelationHandlerChangeVolume> {
 public:
  enum class ChangeMode : int32_t { ChangeWhilePlay = 0, ChangeWhileFinished = 1 };

  /// One value tween from a handle's volume to `to`, writing the handle's volume.
  struct TweenWrapper {
    TweenWrapper(float to, float duration, const AudioDataPtr& target);
    clay::Tween tween;
  };

  ChangeMode mode = ChangeMode::ChangeWhilePlay;
  float targetVolume = 0;
  float fadeDuration = 0;

  void Handle(const AudioRelationship& relationship, const AudioDataPtr& src,
              const std::vector<AudioDataPtr>& targets) override;
  /// The running change, shared by every change-volume handler; empty when none runs.
  static std::vector<std::shared_ptr<TweenWrapper>>& CurrentTweens();

 private:
  void Change();
  std::vector<AudioDataPtr> _targets;
};

}  // namespace Tovaro::Orn
