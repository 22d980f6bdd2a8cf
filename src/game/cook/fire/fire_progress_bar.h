#pragma once
// The fire-out bar over a burning station while the player fights the fire: its green fill drains while
// the extinguisher sprays the station and refills otherwise, and it reports once when it is empty. It is
// shown only while sprayed, and hides half a second after the spray moves away.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/audio/audio_keys.h"

namespace Pantrovia::Cook {

class FireProgressBar : public clay::Component {
 public:
  static constexpr float kHideDelay = 0.5f;
  static constexpr float kDestroyDelay = 2;

  /// The fill: its local x scale is the share of fire left.
  clay::Ref<clay::Transform> GreenBar;
  /// Seconds of spraying that empty a full bar.
  float PutOutDuratin = 3;
  clay::Ref<clay::Object> ProgressBarObj;
  clay::Ref<clay::AudioSource> As;
  /// What the bar plays when it starts, when `As` holds no clip of its own: the roar of a new fire.
  std::string StartSound = AudioKeys::Effect::CTXS14002;

  void Init(clay::Object* fireEffect, std::function<void(FireProgressBar*)> callback, bool isPlaySound);
  void StartPuttingOut();
  void StopPuttingOut();
  /// Hides the bar, lets the fire effect go out and removes both 2 s later.
  void PutOut();
  void Show();
  void Hide();

  float Fill() const { return _currentSizeX; }
  bool IsPuttingOut() const { return _isPuttingOut; }

  void LateUpdate() override;

 private:
  float _speed = 1.f / 3;
  float _currentSizeX = 1;
  bool _isPuttingOut = false;
  bool _isUpdating = false;
  clay::Ref<clay::Object> _fireEffectObj;
  std::function<void(FireProgressBar*)> _putOutFireCallback;
  clay::Tween _delayHideTween;

 public:
  BOOST_DESCRIBE_CLASS(FireProgressBar, (clay::Component),
                       (GreenBar, PutOutDuratin, ProgressBarObj, As, StartSound), (), ())
};

}  // namespace Pantrovia::Cook
