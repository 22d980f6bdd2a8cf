#pragma once
// The coin bar at the top of the screen, the one way money moves in the game: earnings and spends change
// the balance and save it at once, and the shown number counts to it. Flying coins land on its end point.
// Every scene with coins holds one (or creates it from "金币/[金币商城]Canva") and fills it with the saved
// balance.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/restaurant/economy/economy_coin_control.h"

namespace Pantrovia {

class EconomyManager : public Singleton<EconomyManager> {
 public:
  /// The shown bar sits this much above its nominal height.
  static constexpr float kShowLift = 4;
  static constexpr float kSlideSeconds = .3f;

  clay::Ref<EconomyCoinControl> CoinControl;
  clay::Ref<clay::RectTransform> CoinRect;
  clay::Ref<clay::Transform> CoinEndPoint;
  clay::Ref<clay::ParticleSystem> GetCoinEffect;
  clay::Ref<clay::Camera> UICamera;
  float _showPosY = 320;
  float _hidePosY = 450;

  /// Shown number and balance become `coinNum` (not saved: callers pass the saved balance); with
  /// `isShow` the bar slides in.
  void InitEconomyData(int coinNum, bool isShow);
  void ShowEconomy();
  void HideEconomy(bool isSnap);
  void SetAddCoin(int price);
  bool SetReduceCoin(int price, bool isPlayVoice);
  void PlayGetCoinEffect();
  glm::vec2 GetCoinEndPointScreenPos() const;
  /// The camera the bar is drawn through: UICamera, else its canvas's camera, else the main camera.
  clay::Camera* BarCamera() const;
  void OnClickShopButtonCallback();

  void Awake() override;

 private:
  void TakeRect();

 public:
  BOOST_DESCRIBE_CLASS(EconomyManager, (clay::Component),
                       (CoinControl, CoinRect, CoinEndPoint, GetCoinEffect, UICamera, _showPosY, _hidePosY),
                       (), ())
};

/// The bar's shop button: the game's common button, with nothing of its own.
class EconomyShopControl : public CommonUIButtonBase {
 public:
  BOOST_DESCRIBE_CLASS(EconomyShopControl, (CommonUIButtonBase), (), (), ())
};

}  // namespace Pantrovia
