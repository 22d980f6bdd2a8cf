#pragma once
// The pot on the pot station (and the pan on the pan station): its oil shimmer, the white steam that
// rises while food simmers, the burn smoke that takes over when it burns (or the rice steamer's own
// steam and smoke), and the pot's two motions: a simmering wobble and a toss of the pan.
#include <boost/describe.hpp>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cooker_base.h"

namespace Pantrovia::Cook {

class PotCooker : public CookerBase {
 public:
  clay::Ref<clay::Object> OilEffectObj;
  clay::Ref<clay::ParticleSystem> WhiteSmokeEffect;
  clay::Ref<clay::ParticleSystem> BurnSmokeEffect;
  /// Templates (asset paths) of the rice steamer's steam and burn smoke, made under the pot on first use.
  std::string OriBoilRiceWhiteSmakeEffect;
  std::string OriBoilRiceBurnSmakeEffect;
  /// The part that wobbles and tosses: the pot's model unless the template names another.
  clay::Ref<clay::Transform> Body;
  clay::Ref<clay::Object> ExtraMesh;
  /// Degrees of the simmering wobble and its half-period in seconds.
  float ShakeAngle = 2.5f;
  float ShakePeriod = 0.16f;

  void ShowOilEffect();
  void ShowWhiteSmoke(bool isUseRiceEffect);
  void ShowBoilRiceWhiteSmoke();
  void FadeWhiteSmoke();
  void ShowBurnSmokeEffect(bool isUseRiceEffect);
  void ShowBoilRiceBurnSmokeEffect();
  void FadeBoilRiceWhiteSmoke();
  void HideAllEffect();
  /// The simmering wobble ("摇晃"), until StopShakePot, which also stands the pot straight.
  void ShakePot();
  void StopShakePot();
  /// One toss of the pan ("颠锅").
  void PlayPot();
  bool IsShaking() const { return _isShaking; }

  void Awake() override;

 private:
  clay::Transform* Moving() const;
  clay::ParticleSystem* RiceEffect(clay::Ref<clay::ParticleSystem>& slot, const std::string& path);
  clay::Ref<clay::ParticleSystem> _whiteSmokeEffect, _burnSmokeEffect;
  clay::Ref<clay::Animator> PotAnim;
  clay::Tween _shake;
  bool _isShaking = false;

 public:
  BOOST_DESCRIBE_CLASS(PotCooker, (CookerBase),
                       (OilEffectObj, WhiteSmokeEffect, BurnSmokeEffect, OriBoilRiceWhiteSmakeEffect,
                        OriBoilRiceBurnSmakeEffect, Body, ExtraMesh, ShakeAngle, ShakePeriod),
                       (), ())
};

}  // namespace Pantrovia::Cook
