#pragma once
// A hole of the hotpot, which takes the taps: a tap on a bacon slice fishes it out, a tap on a bone
// splashes and blocks the hole until the bone has sunk, a tap on the broth only splashes.
#include <boost/describe.hpp>

#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/littlegame/effects/little_game_pool_manager.h"

namespace Pantrovia::LittleGame::HuoGuo {

class HuoGuoItemControl;

class HuoGuoClickControl : public clay::Component, public clay::IPointerDownHandler {
 public:
  /// Seconds a splash shows before it goes back to its pool.
  static constexpr float kSplashSeconds = 1;

  clay::Ref<clay::Transform> Trans;
  clay::Ref<LittleGamePoolManager> PoolManager;
  /// What a tap here reaches now.
  clay::Ref<HuoGuoItemControl> Item;
  bool IsCanClick = true;

  void Awake() override;
  void OnPointerDown(clay::PointerEventData& e) override;
  /// The tap itself (the pointer's and the tests' way in).
  void Tap();

 private:
  void Splash(const char* pool);
};

BOOST_DESCRIBE_STRUCT(HuoGuoClickControl, (clay::Component), (Trans, PoolManager, IsCanClick))

}  // namespace Pantrovia::LittleGame::HuoGuo
