/*
 * Pays lottery prizes, records won pieces and plays the prize show as one coroutine. SetPrize
 * stores the prize, its type and its landing point, and must come before StartShowPrize, because
 * ShowPrize reads those fields across its waits. The show only animates and reports to its
 * listener; it changes no balance itself, so paying through PayPrize is left to the caller.
 */
#include "game/progression/draw/show_draw_result_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/progression/collect_draw_piece_control.h"
#include "game/progression/draw/draw_controller.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Draw {

using Data::StorageData::PlayerStorageData;

namespace {
constexpr int kUILayer = 5;
}

// Zero doubles as the mark of a prize that is not coins; PayPrize tests for it.
int PrizeCoins(DrawItemType type) {
  switch (type) {
    case DrawItemType::金币1:
      return 10;
    case DrawItemType::金币2:
      return 100;
    case DrawItemType::金币3:
      return 500;
    default:
      return 0;
  }
}

void PayPrize(DrawItemType type) {
  int coins = PrizeCoins(type);
  // Leaving here also keeps zero-coin prizes out of the bonus analytics.
  if (coins <= 0) return;
  if (auto* bar = clay::Object::FindObjectOfType<EconomyManager>(); bar && bar->CoinControl) {
    bar->PlayGetCoinEffect();
    bar->CoinControl->OnAddCoin(coins, 0);
  } else {
    // With no coin bar in the scene the amount goes straight into the saved balance.
    PlayerStorageData::SetCoinCount(PlayerStorageData::CoinCount() + coins);
  }
  auto western = PlayerStorageData::WesternRestaurantData();
  auto japanese = PlayerStorageData::JapaneseRestaurantData();
  // The inn is reported only when both records exist and its level is strictly higher: levels 3
  // and 3 report 西式, levels 4 and 3 report 日式.
  bool inn = japanese && western && int(japanese->RestaurantLevel) > int(western->RestaurantLevel);
  auto& better = inn ? japanese : western;
  CollectingManager::SendBonusEvent(BonusType::小游戏抽奖, coins,
                                    inn ? RestaurantType::日式 : RestaurantType::西式,
                                    better ? better->RestaurantLevel : RestaurantLevel::零星);
}

void RecordWonPiece(DrawItemType type, int pieceIndex) {
  if (!DrawController::IsTool(type)) return;
  CollectDrawPieceControl::AddCollect(type, pieceIndex, false);
  if (!CollectDrawPieceControl::IsGetFirstPiece()) CollectDrawPieceControl::SetIsGetFirstPiece(true);
}

void ShowDrawResultControl::SetPrize(DrawItemType type, clay::Object* prize, float endScreenPosX,
                                     float endScreenPosY) {
  _prizeType = type;
  _prize = prize;
  _endScreenPos = {endScreenPosX, endScreenPosY};
  // The fields are stored before this check, so the show still knows the type and landing point
  // when there is nothing to attach.
  if (!PrizeParent || !prize) return;
  PrizeParent->SetLocalScale(glm::vec3(1));
  prize->SetParent(&PrizeParent->GetObject(), false);
  prize->GetTransform().SetLocalPosition(glm::vec3(0));
  prize->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  prize->GetTransform().SetLocalScale(glm::vec3(kPrizeScale));
  // A show with a camera of its own films the interface layer; among the widgets it stays as it is.
  if (ShowCam) Utility::ChangeLayer(&PrizeParent->GetObject(), kUILayer, true);
  // Collapsed so the prize stays unseen until ShowPrize grows the parent back to 1; the prize
  // keeps its own scale of 100 inside it.
  PrizeParent->SetLocalScale(glm::vec3(0));
}

void ShowDrawResultControl::StartShowPrize(PrizeShowListener* listener) {
  _listener = listener;
  // The raw pointer cannot tell whether the listener still exists, so a Ref to the same object is
  // kept beside it. A listener that is not a component gives null here and is never called.
  _listenerLife = dynamic_cast<clay::Component*>(listener);
  StartCoroutine(ShowPrize(), "ShowPrize");
}

void ShowDrawResultControl::HideMask() {
  if (Mask) Mask->SetActive(false);
}

void ShowDrawResultControl::SetCameraDepth(float depth) {
  if (ShowCam) ShowCam->depth = depth;
}

clay::Routine ShowDrawResultControl::ShowPrize() {
  _showing = true;
  auto tell = [this](void (PrizeShowListener::*moment)()) {
    if (_listener && _listenerLife) (_listener->*moment)();
  };
  if (!PrizeParent) {
    // The listener is told even without a stage to show on, so a lottery waiting for the end can
    // go on.
    tell(&PrizeShowListener::AfterGetPrize);
    _showing = false;
    co_return;
  }
  SetCameraDepth(7);
  clay::Tween::Scale(*PrizeParent, 1, kGrowSeconds).SetOwner(this);
  // An empty prize takes this short path: only AfterGetPrize is sent, never the two coin moments.
  if (_prizeType == DrawItemType::空) {
    co_await clay::Seconds(kEmptySeconds);
    PrizeParent->SetLocalScale(glm::vec3(0));
    if (_prize) clay::Object::Destroy(_prize.Get());
    _showing = false;
    tell(&PrizeShowListener::AfterGetPrize);
    SetCameraDepth(5);
    co_return;
  }
  // Where the coins land, in the plane of the prize.
  glm::vec3 target = PrizeParent->LocalPosition();
  // The coin later flies as a child of this parent, so the screen point is converted into its
  // space. Without a canvas or a rect parent the target stays at the prize's own place.
  clay::Transform* space = PrizeParent->Parent();
  if (auto* canvas = clay::Canvas::Of(PrizeParent->GetObject()); canvas && space && space->IsRect()) {
    if (auto local = canvas->ScreenToLocal(static_cast<clay::RectTransform&>(*space), _endScreenPos))
      target = glm::vec3(*local, target.z);
  }
  if (ShowCoinEffectObj) ShowCoinEffectObj->SetActive(true);
  if (CoinDragEffectObj && _prize) {
    clay::Object* trail = clay::Object::Instantiate(*CoinDragEffectObj, _prize.Get());
    trail->SetActive(true);
  }
  // 金币1 gives label 0. Types before it come out negative and types past the list fail the size
  // check, so neither lights a label.
  int label = int(_prizeType) - int(DrawItemType::金币1);
  if (label >= 0 && size_t(label) < CoinNumList.size() && CoinNumList[size_t(label)])
    CoinNumList[size_t(label)]->SetActive(true);
  if (CoinRibbon) clay::Tween::Scale(*CoinRibbon, 1, kGrowSeconds).SetOwner(this);
  // Half a second of growth and half a second at full size, so the start of the flight is
  // announced after 1 second.
  co_await clay::Seconds(kGrowSeconds + .5f);
  tell(&PrizeShowListener::OnCoinStartFly);
  co_await clay::Seconds(1);

  if (ShowCoinEffectObj) ShowCoinEffectObj->SetActive(false);
  // Taken out of PrizeParent before that is scaled to zero, or the coin would vanish with it
  // instead of flying.
  if (_prize) _prize->SetParent(space ? &space->GetObject() : nullptr, true);
  PrizeParent->SetLocalScale(glm::vec3(0));
  for (auto& n : CoinNumList)
    if (n) n->SetActive(false);
  if (CoinRibbon) CoinRibbon->SetLocalScale(glm::vec3(0));
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02010);
  if (_prize) {
    auto& coin = _prize->GetTransform();
    clay::Tween::LocalMove(coin, target, 1).SetOwner(this);
    clay::Tween::Scale(coin, 0, 1).SetOwner(this);
  }
  // The flight lasts 1 second but the landing is told at .8, while the coin is nearly gone. The
  // next .6 brings the total to 1.4, so both tweens have ended before the coin is destroyed.
  co_await clay::Seconds(.8f);
  tell(&PrizeShowListener::OnCoinFlyEnd);
  co_await clay::Seconds(.6f);
  if (_prize) clay::Object::Destroy(_prize.Get());
  // Cleared before the call, so a listener that asks IsShowing from AfterGetPrize gets false.
  _showing = false;
  tell(&PrizeShowListener::AfterGetPrize);
  SetCameraDepth(5);
}

clay::Object* PrizeGenerator::GetPrize(DrawItemType type, int) {
  int coin = int(type) - int(DrawItemType::金币1);
  if (coin >= 0 && coin < 3) {
    // CoinList needs an entry for each of the three coin prizes, since at() throws past the end.
    // An entry left empty falls through to the placeholder below.
    const clay::Ref<clay::Object>& tpl = CoinList.at(size_t(coin));
    if (tpl) {
      clay::Object* made = clay::Object::Instantiate(*tpl, &GetObject());
      made->SetActive(true);
      return made;
    }
  }
  return clay::Object::Create("空", &GetObject());
}

}  // namespace Pantrovia::Draw
