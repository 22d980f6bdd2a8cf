#pragma once
// The shared corner of the restaurant interiors and the cook challenge: the coin bar and the corner
// button with its pause panel. Screens that cover the corner hide and show the pause control through it.
#include <boost/describe.hpp>

#include "engine/graphics/camera.h"
#include "framework/core/singleton/singleton.h"
#include "game/restaurant/ui/restaurant_pause_control.h"

namespace Pantrovia {

class RestaurantCommonUIManager : public Singleton<RestaurantCommonUIManager> {
 public:
  clay::Ref<clay::Camera> UICamera;
  /// The coin bar's object (its own component runs it).
  clay::Ref<clay::Object> EconomyObj;
  clay::Ref<RestaurantPauseControl> PauseControl;

  /// Its canvas draws through the UI camera.
  void Awake() override;
  void HidePauseControl();
  void ShowPauseConatrol();

  BOOST_DESCRIBE_CLASS(RestaurantCommonUIManager, (Singleton<RestaurantCommonUIManager>),
                       (UICamera, EconomyObj, PauseControl), (), ())
};

}  // namespace Pantrovia
