/*
 * Carries one lottery draw from its request to the caller's callbacks. StartDraw settles the
 * result and records the piece before the machine appears, so the later steps only present what
 * `_drawResult` already holds. A prize goes through ShowControl, which gets this manager as its
 * listener for the coin and closing steps, while an empty capsule just waits out a delay. Both
 * routes, and a scene without a machine, meet in End.
 */
#include "game/littlegame/cook_draw_manager.h"

#include <utility>
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {

constexpr float kBarShownY = 320, kBarHiddenY = 420, kBarSlideSeconds = .3f;

/// The scene's coin bar, made from its template when the game's scene has none.
EconomyManager* CoinBar(clay::Object& owner) {
  if (auto* bar = clay::Object::FindObjectOfType<EconomyManager>()) return bar;
  auto tpl = ResourcesLoader::LoadEconomyBar();
  if (!tpl) return nullptr;
  clay::Object* made = clay::Object::Instantiate(*tpl, &owner);
  made->SetActive(true);
  auto* bar = made->GetComponentInChildren<EconomyManager>();
  // A bar made here starts from the saved coin count; one found in the scene is returned
  // untouched.
  if (bar) bar->InitEconomyData(PlayerStorageData::CoinCount(), false);
  return bar;
}

void SlideCoinBar(float y) {
  auto* bar = clay::Object::FindObjectOfType<EconomyManager>();
  if (!bar || !bar->CoinRect) return;
  // Hiding may begin before the 0.3 s show slide is over, so the old tween is stopped first;
  // otherwise two tweens would pull the same axis to 320 and 420.
  clay::Tweens::Kill(bar->CoinRect.Get());
  clay::Tween::AnchorPosAxis(*bar->CoinRect, 1, y, kBarSlideSeconds);
}

}  // namespace

void CookDrawManager::StartDraw(std::function<void()> done, std::function<void()> finish) {
  _done = std::move(done);
  _finish = std::move(finish);
  // Arms the payment for this capsule; OnCoinFlyEnd uses it up.
  _paid = false;
  if (UIMask) UIMask->SetActive(true);
  CoinBar(GetObject());
  if (DrawControllerIns) {
    DrawControllerIns->InitPools();
    _drawResult = DrawControllerIns->Draw();
    // The piece is recorded at the draw, but PayPrize waits until the coins have landed.
    Draw::RecordWonPiece(_drawResult.Type, _drawResult.PieceIndex);
  }
  clay::LogInfo("小游戏抽奖: {}", Utility::EnumName(_drawResult.Type));
  // Without a machine no capsule could be tapped or opened, so the draw ends at once and the
  // caller still gets both callbacks.
  if (!EggMachine) return End();
  EggMachine->Show(clay::Owned(this, [this] {
    if (EggMachine) EggMachine->StartDraw();
  }));
}

void CookDrawManager::OnceAgain() {
  if (EggMachine) EggMachine->StartDraw();
}

void CookDrawManager::AfterFirstDraw() {
  if (EggMachine) EggMachine->SwitchToUIMask();
}

void CookDrawManager::FinishDraw() {
  if (EggMachine) EggMachine->HideMachine(false);
}

void CookDrawManager::OnClickEgg() {
  bool empty = _drawResult.Type == DrawItemType::空;
  clay::DelayedCall(this, kEffectDelay, [this, empty] {
    if (!EggMachine) return;
    if (empty) {
      EggMachine->PlayGetEmptyEffect();
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02014);
    } else {
      EggMachine->PlayGetSomethingEffect();
    }
  });
}

void CookDrawManager::OnEggOpenInGame() {
  if (_drawResult.Type == DrawItemType::空 || !ShowControl) {
    // This route never starts the prize show, so it takes the closing steps of AfterGetPrize
    // itself, leaving out the coin bar, which was not slid in.
    clay::DelayedCall(this, kEmptyEndDelay, [this] {
      AfterFirstDraw();
      End();
    });
    return;
  }
  auto* generator = Draw::PrizeGenerator::Instance();
  clay::Object* prize = generator ? generator->GetPrize(_drawResult.Type, _drawResult.PieceIndex) : nullptr;
  glm::vec2 end(0);
  if (auto* bar = clay::Object::FindObjectOfType<EconomyManager>()) end = bar->GetCoinEndPointScreenPos();
  ShowControl->SetPrize(_drawResult.Type, prize, end.x, end.y);
  ShowControl->StartShowPrize(this);
}

void CookDrawManager::OnCoinStartFly() { SlideCoinBar(kBarShownY); }

void CookDrawManager::OnCoinFlyEnd() {
  // One capsule pays once, whatever calls arrive.
  if (std::exchange(_paid, true)) return;
  Draw::PayPrize(_drawResult.Type);
}

void CookDrawManager::AfterGetPrize() {
  AfterFirstDraw();
  SlideCoinBar(kBarHiddenY);
  End();
}

// Each callback is moved out of its member before it runs, so a second End finds nothing to call.
// The order matters to callers: `done` runs while the mask is still up, `finish` after the machine
// was told to hide and the masks are off.
void CookDrawManager::End() {
  if (auto done = std::exchange(_done, nullptr)) done();
  FinishDraw();
  if (ShowControl) ShowControl->HideMask();
  if (UIMask) UIMask->SetActive(false);
  if (auto finish = std::exchange(_finish, nullptr)) finish();
}

}  // namespace Pantrovia::LittleGame
