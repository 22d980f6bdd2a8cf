/*
 * Ties the coin bar to the rest of the restaurant: it passes payments to the counter, slides the
 * bar in and out, and gives flying coins their goal. The balance itself lives in the counter, and
 * without one additions are dropped and spends refused.
 */
#include "game/restaurant/economy/economy_manager.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Pantrovia {

void EconomyManager::Awake() {
  Singleton<EconomyManager>::Awake();
  if (!CoinControl) CoinControl = GetObject().GetComponentInChildren<EconomyCoinControl>(true);
}

void EconomyManager::TakeRect() {
  // Looked up on demand by the methods that move the bar; a rect that is already set is kept.
  if (!CoinRect && CoinControl) CoinRect = CoinControl->GetObject().GetComponent<clay::RectTransform>();
}

void EconomyManager::InitEconomyData(int coinNum, bool isShow) {
  if (CoinControl) CoinControl->OnInitData(coinNum);
  TakeRect();
  if (isShow) ShowEconomy();
}

void EconomyManager::ShowEconomy() {
  TakeRect();
  if (CoinRect) clay::Tween::AnchorPosAxis(*CoinRect, 1, _showPosY + kShowLift, kSlideSeconds);
}

void EconomyManager::HideEconomy(bool isSnap) {
  TakeRect();
  if (!CoinRect) return;
  if (isSnap) {
    // A slide still running would carry the bar away from the place set here.
    clay::Tweens::Kill(CoinRect.Get());
    CoinRect->SetAnchoredPosition({CoinRect->AnchoredPosition().x, _hidePosY});
    return;
  }
  clay::Tween::AnchorPosAxis(*CoinRect, 1, _hidePosY, kSlideSeconds);
}

void EconomyManager::SetAddCoin(int price) {
  // A duration of 0 selects the counter's default time, a second at most.
  if (CoinControl) CoinControl->OnAddCoin(price, 0);
}

bool EconomyManager::SetReduceCoin(int price, bool isPlayVoice) {
  return CoinControl && CoinControl->OnReduceCoin(price, isPlayVoice);
}

void EconomyManager::PlayGetCoinEffect() {
  if (!GetCoinEffect) return;
  for (auto* p : GetCoinEffect->GetObject().GetComponentsInChildren<clay::ParticleSystem>(true)) p->Play();
}

clay::Camera* EconomyManager::BarCamera() const {
  if (UICamera) return UICamera.Get();
  // A bar made from its template draws through the camera of the canvas it is in.
  if (auto* canvas = GetObject().GetComponentInParent<clay::Canvas>())
    if (auto* camera = dynamic_cast<clay::Camera*>(canvas->RootCanvas().worldCamera.Get())) return camera;
  return clay::Camera::Main();
}

glm::vec2 EconomyManager::GetCoinEndPointScreenPos() const {
  // Without an end point or a camera the result is (0, 0), which looks like a real screen position
  // to the caller.
  if (!CoinEndPoint) return {};
  const clay::Camera* camera = BarCamera();
  if (!camera) return {};
  return glm::vec2(camera->WorldToScreenPoint(CoinEndPoint->Position()));
}

void EconomyManager::OnClickShopButtonCallback() { clay::LogInfo("打开商城"); }

}  // namespace Pantrovia
