#pragma once
// The fire of the cook challenge: a station on a worn cooker raises the alarm, catches fire and clears
// through the same bar events as in the restaurant, but here a fire costs the player only the step on
// that station and a moment of blocked input, after which it dies by itself. No panel, extinguisher,
// spreading or firemen. A station that catches fire while another burns waits its turn and burns after
// it, so every fire ends and no step is left on a burning station.
#include <boost/describe.hpp>

#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/kitchen/cook_place_base.h"

namespace Pantrovia::Cook {

class CookChallengeFireControl : public Singleton<CookChallengeFireControl> {
 public:
  static constexpr float kBurnSeconds = 1.5f;
  /// A station nearer the screen's side than this (pixels) is brought into view before it burns.
  static constexpr float kScreenMargin = 100;

  /// The red alarm shine over the view.
  clay::Ref<clay::Object> ShineRedEffect;
  /// The one fire effect, moved to the burning station; its first child carries the particle system.
  clay::Ref<clay::Transform> FireEffect;
  /// Holds every touch while a station burns.
  clay::Ref<clay::Object> BlockBoard;
  bool IsCaughtFire = false;

  /// The challenge fire of the scene, or null (a restaurant kitchen).
  static CookChallengeFireControl* Current();

  void StartFireAlarm(CookPlaceBase* cp);
  void AllClear(CookPlaceBase* cp);
  void GetOnFire(CookPlaceBase* cp);
  /// Stops a burn-out that is waiting.
  void StopFireControl();
  int FireHintCount() const { return int(_almostGetFirePlaceList.size()); }
  CookPlaceBase* BurningPlace() const { return _currentGetFirePlace.Get(); }
  /// Stations that caught fire while another burned, in the order they did.
  int QueuedFires() const { return int(_waitingFirePlaces.size()); }

  void OnDestroy() override;

 private:
  void Burn(CookPlaceBase* cp);
  void StartBurnOut(CookPlaceBase* cp);
  void FireDispear();
  void QuietAlarm();

  std::vector<clay::Ref<CookPlaceBase>> _almostGetFirePlaceList;
  std::vector<clay::Ref<CookPlaceBase>> _waitingFirePlaces;
  clay::Ref<CookPlaceBase> _currentGetFirePlace;
  clay::Tween _burnOut;

 public:
  BOOST_DESCRIBE_CLASS(CookChallengeFireControl, (clay::Component), (ShineRedEffect, FireEffect, BlockBoard),
                       (), ())
};

}  // namespace Pantrovia::Cook
