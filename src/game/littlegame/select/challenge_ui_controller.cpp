/*
 * Drives the mode screen from its opening to the hand-over. OnEnable resets the sizes and starts
 * the coroutine that unfolds the three panels; when that ends, couldClickStartBtn opens the gate
 * in ChooseMode. An accepted choice closes the gate, stores the mode and flies the panel through a
 * chain of delayed calls, which then put the panel back, show the carousel and hide this object.
 * Start fills the rank strip and connects the buttons.
 */
#include "game/littlegame/select/challenge_ui_controller.h"

#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/select/game_select_scroll.h"
#include "game/restaurant/ads/video_ad_manager.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
// Turns an empty button into a null transform, so callers need a single pointer test.
clay::Transform* TransformOf(const clay::Ref<CommonUIButtonBase>& b) {
  return b ? &b->GetObject().GetTransform() : nullptr;
}
}  // namespace

void ChallengeUIController::InitData() {}

void ChallengeUIController::Awake() {}

// The list can hold nulls, so each user has to test its entries.
std::vector<clay::Transform*> ChallengeUIController::Panels() const {
  return {ChallengeUIPanel.Get(), TransformOf(TwoPlayerPanel), TransformOf(ArcadePanel)};
}

void ChallengeUIController::MakeChef() {
  // OnEnable and Start both call this; whichever comes first makes the chef, and later calls
  // return here.
  if (_chef || !CharacterPoint) return;
  if (CharacterStage) CharacterStage->SetActive(true);
  _chef = clay::Ref<Character::CharacterControl>(
      LittleGameUIManager::ReplaceWithChef(*CharacterPoint, *PlayerStorageData::PlayerCharacterData()));
}

void ChallengeUIController::OnEnable() {
  MakeChef();
  if (_chef) _chef->PlayWin(false);
  VideoADManager::Instance().HideBanner();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF005);
  PlayerStorageData::SetLittleGameData(PlayerStorageData::LittleGameData());
  for (auto* b : {ArcadePanel.Get(), TwoPlayerPanel.Get()})
    if (b) b->SetOriginalScale(glm::vec3(1));
  if (ChallengeButton) ChallengeButton->SetOriginalScale(glm::vec3(ChallengeButtonSize));
  for (auto* b : {ArcadeButton.Get(), TwoPlayerButton.Get()})
    if (b) b->SetOriginalScale(glm::vec3(OtherModeButtonSize));
  // Taps are refused until ShowAllPanelEffect has finished, even though the buttons are already
  // visible.
  couldClickStartBtn = false;
  // HideGameModeUI leaves these three buttons at scale zero, so a reopened screen has to grow them
  // back to 0.78 or 0.8.
  if (auto* t = TransformOf(ChallengeButton)) clay::Tween::Scale(*t, ChallengeButtonSize, 0.25f);
  for (auto* t : {TransformOf(ArcadeButton), TransformOf(TwoPlayerButton)})
    if (t) clay::Tween::Scale(*t, OtherModeButtonSize, 0.25f);
  // A run left over from an earlier opening must end first, or two coroutines would unfold the
  // same panels.
  StopCoroutine("ShowAllPanelEffect");
  StartCoroutine(ShowAllPanelEffect(), "ShowAllPanelEffect");
}

// Opens a panel by its height. The tweened value x goes from 0 to 1 and the height is sin(x * pi /
// 2), so x = 0.5 gives about 0.71 and x = 1 gives 1. The target is tested at each step in case the
// panel is gone.
void ChallengeUIController::Unfold(clay::Transform& panel, std::function<void()> done) {
  clay::Ref<clay::Object> target(&panel.GetObject());
  auto tween = clay::Tween::To<float>(
      this, [] { return 0.f; },
      [target](float x) {
        if (target) target->GetTransform().SetLocalScale({1, std::sin(x * std::numbers::pi_v<float> / 2), 1});
      },
      1.f, 0.3f);
  // The id is built from the panel's address; EndPanelEffect rebuilds the same string to kill this
  // tween, so the two must stay alike.
  tween.SetEase(clay::Ease::OutBounce).SetId("unfold" + std::to_string(uintptr_t(&panel)));
  if (done) tween.OnComplete(std::move(done));
}

clay::Routine ChallengeUIController::ShowAllPanelEffect() {
  // Older tweens on the transform are killed before the height is set to zero, so they cannot
  // write over it.
  for (clay::Transform* panel : Panels())
    if (panel) clay::Tweens::Kill(panel), panel->SetLocalScale({1, 0, 1});
  if (ChallengeUIPanel) Unfold(*ChallengeUIPanel, {});
  co_await clay::Seconds(effectSpacing);
  if (auto* t = TransformOf(TwoPlayerPanel)) Unfold(*t, {});
  // The arcade panel is the last to unfold, so its completion opens the gate, about 0.15 + 0.3 =
  // 0.45 s after the start. Without that panel the gate opens at once, as no completion would ever
  // do it.
  if (auto* t = TransformOf(ArcadePanel))
    Unfold(*t, clay::Owned(this, [this] { couldClickStartBtn = true; }));
  else
    couldClickStartBtn = true;
}

// Splits the strip at the player's rank r. With r = 2 and five items, items 0 and 1 are unlocked,
// item 2 shows its stars and is scrolled to, and items 3 and 4 are locked. A rank without an entry
// in ScrollPos leaves the scroll position as it is.
void ChallengeUIController::LayOutRanks() {
  auto record = PlayerStorageData::LittleGameData();
  int r = int(record->TempCharacterLevel);
  for (int i = 0; i < int(Items.size()); ++i) {
    LittleGameStartItem* item = Items[i].Get();
    if (!item) continue;
    if (i < r) {
      item->SetUnLockState(UnLockStar);
    } else if (i == r) {
      if (StartScrollRect && r < int(ScrollPos.size()))
        StartScrollRect->SetNormalizedPosition({ScrollPos[r], 0});
      item->SetStarState(record->CharacterStar, UnLockStar, GreyMat);
      item->ShowStarImage();
    } else {
      item->SetLockState(GreyMat);
    }
  }
  _strip.SetOpenIndex(r);
  // Ranks count from zero in the code but from one in the event, so r = 0 is sent as "1".
  CollectingManager::SendEvent(EventCollectType::模式选择界面曝光, std::to_string(r + 1));
}

void ChallengeUIController::Start() {
  MakeChef();
  if (_chef) _chef->PlayWin(false);
  _strip.SetPositions(ScrollPos, 1.1f);
  LayOutRanks();
  if (StartScrollRect) {
    // These callbacks run long after Start, so the ones that use the scroll rect test the
    // reference again.
    StartScrollRect->InitCallback(clay::Owned(this, [this] { _strip.Stop(); }),
                                  clay::Owned(this,
                                              [this] {
                                                if (StartScrollRect)
                                                  _strip.Follow(*StartScrollRect, Items, false);
                                              }),
                                  clay::Owned(this, [this] {
                                    if (StartScrollRect) _strip.Snap(*StartScrollRect, Items);
                                  }));
  }
  // Keeps a second run of Start from adding the same handlers again.
  if (!_wired) {
    _wired = true;
    auto bind = [this](const clay::Ref<CommonUIButtonBase>& b, void (ChallengeUIController::*handler)()) {
      if (b) b->onClick.Add(clay::Owned(this, [this, handler] { (this->*handler)(); }));
    };
    // Arcade and two-player take taps on the panel as well as on its button, and both lead to one
    // handler.
    bind(ChallengeButton, &ChallengeUIController::OnClickStartGameCallback);
    bind(ArcadePanel, &ChallengeUIController::OnClickArcadeCallback);
    bind(ArcadeButton, &ChallengeUIController::OnClickArcadeCallback);
    bind(TwoPlayerPanel, &ChallengeUIController::OnClickTwoPlayerCallback);
    bind(TwoPlayerButton, &ChallengeUIController::OnClickTwoPlayerCallback);
    if (ReturnButton) ReturnButton->onClick.Add([] { RestaurantCommonData::OnClickReturnButton(); });
  }
  // Back from a game: the carousel opens on its own (it spends the flag after this has read it).
  if (RestaurantCommonData::isClickBackToSelectScene) GetObject().SetActive(false);
}

void ChallengeUIController::OnClickStartGameCallback() {
  // Here the button's parent is the panel that flies. If the button is missing the panel is null
  // and ChooseMode ignores the call.
  ChooseMode(GameMode::挑战模式, "挑战模式",
             ChallengeButton ? ChallengeButton->GetTransform().Parent() : nullptr, true);
}
void ChallengeUIController::OnClickArcadeCallback() {
  ChooseMode(GameMode::街机模式, "街机模式", TransformOf(ArcadePanel), false);
}
void ChallengeUIController::OnClickTwoPlayerCallback() {
  ChooseMode(GameMode::双人模式, "双人模式", TransformOf(TwoPlayerPanel), false);
}

void ChallengeUIController::ChooseMode(GameMode mode, const char* label, clay::Transform* panel,
                                       bool isChallengeUI) {
  // Drops taps during the unfolding and second taps during the flight. The gate stays shut until
  // the panels have unfolded at the next opening.
  if (!couldClickStartBtn || !panel) return;
  couldClickStartBtn = false;
  CookGameStartManager::Instance()->CurrentMode = mode;
  CollectingManager::SendEvent(EventCollectType::模式进入, label);
  ChangeSelectModeAllBtnEnable(false);
  // The unfolding must end before the flight starts, since both write the panel's scale.
  EndPanelEffect();
  if (_chef) {
    _chef->GetObject().SetActive(false);
    _chef->GetObject().SetActive(true);
    _chef->PlayWin(false);
  }
  ShowClickModeEffect(*panel, isChallengeUI, clay::Owned(this, [this] {
    if (GameSelectScroll* carousel = GameSelectScroll::Instance()) {
      carousel->ShowTitle();
      carousel->OnOtherPanelHide();
      carousel->GetObject().SetActive(true);
      carousel->ShowGameIconEffect();
    }
    // The buttons are enabled again before this object is hidden, so the next opening finds them
    // ready.
    ChangeSelectModeAllBtnEnable(true);
    HideGameModeUI();
  }));
}

// Lifts the panel out of its parent, flies it to the world origin, holds it there and puts it
// back. With the default times the flight ends at 1 s, the pulse starts then, panelShowEffect
// appears at 1.2 s, and at 3 s everything is restored and the callback runs.
void ChallengeUIController::ShowClickModeEffect(clay::Transform& modePanel, bool isChallengeUI,
                                                std::function<void()> callback) {
  float d = panelFlyDuration;
  clay::Ref<clay::Object> panel(&modePanel.GetObject());
  // Position, scale, parent and sibling index are taken before the reparenting, because afterwards
  // the old place in the hierarchy could not be found again.
  glm::vec3 home = modePanel.Position(), scale = modePanel.LocalScale();
  clay::Ref<clay::Object> parent(modePanel.GetObject().Parent());
  int sibling = modePanel.GetObject().SiblingIndex();
  glm::vec4 maskColour = modeMask ? modeMask->color : glm::vec4(0);
  if (clickEffectCanvas) modePanel.GetObject().SetParent(&clickEffectCanvas->GetObject(), true);
  float s = isChallengeUI ? challengeClickEffectScale : otherClickEffectScale;
  // With the defaults, a two-player or arcade panel of scale 1 grows to 1.5 in flight and then
  // pulses to 1.5 * 1.1 = 1.65.
  clay::Tween::Scale(modePanel, scale * s, d).SetEase(moveChangeSizeEase);
  if (modeMask) {
    modeMask->GetObject().SetActive(true);
    // The mask starts transparent and fades up to its own alpha, not to 1; the stored colour is
    // put back at the end.
    modeMask->color = glm::vec4(glm::vec3(maskColour), 0);
    clay::Tween::Fade(*modeMask, maskColour.w, d);
  }
  if (modePanel.GetObject().ChildCount() > 1) modePanel.GetObject().Child(1).SetActive(true);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF013);
  if (light) {
    clay::Ref<clay::Image> flash = light;
    flash->color = glm::vec4(1, 1, 1, 0);
    // With the defaults the flash starts at 0.8 s, is full at 1.0 s as the panel lands, starts to
    // fade at 1.1 s and is switched off at 1.3 s.
    clay::DelayedCall(this, lightDelay, [flash, this] {
      if (!flash) return;
      flash->GetObject().SetActive(true);
      clay::Tween::Fade(*flash, 1, lightFadeDuration);
    });
    clay::DelayedCall(this, lightDelay + lightShowDuration + lightFadeDuration, [flash, this] {
      if (!flash) return;
      clay::Tween::Fade(*flash, 0, lightFadeDuration).OnComplete([flash] {
        if (flash) flash->GetObject().SetActive(false);
      });
    });
  }
  float pulse = isChallengeUI ? challengePanelShowScale : panelShowScale;
  clay::Tween::Move(modePanel, glm::vec3(0), d)
      .SetEase(moveEase)
      .SetOwner(this)
      .OnComplete([this, panel, parent, sibling, home, scale, s, pulse, maskColour, callback] {
        if (!panel) return;
        clay::DelayedCall(this, showEffectDelay, [this] {
          if (panelShowEffect) panelShowEffect->SetActive(true);
        });
        clay::DelayedCall(this, panelShowDuration, [this, panel, scale, s, pulse] {
          if (panel) clay::Tween::Scale(panel->GetTransform(), scale * s * pulse, panelShowScaleDuration);
        });
        clay::DelayedCall(this, panelShowDuration + showGameScrollDelay,
                          [this, panel, parent, sibling, home, scale, maskColour, callback] {
                            if (!panel) return;
                            clay::Object& o = *panel;
                            // A pulse still running would overwrite the scale restored below, so
                            // it is killed first.
                            clay::Tweens::Kill(&o.GetTransform());
                            // The old parent comes back before the scale is set, since the local
                            // scale is relative to the parent. The sibling index restores the
                            // order among the siblings.
                            if (parent) {
                              o.SetParent(parent.Get(), true);
                              o.SetSiblingIndex(sibling);
                            }
                            o.GetTransform().SetPosition(home);
                            o.GetTransform().SetLocalScale(scale);
                            if (o.ChildCount() > 1) o.Child(1).SetActive(false);
                            if (panelShowEffect) panelShowEffect->SetActive(false);
                            if (modeMask) {
                              modeMask->GetObject().SetActive(false);
                              modeMask->color = maskColour;
                            }
                            // Runs last because the callback from ChooseMode deactivates this
                            // object, and the panel should be home by then.
                            if (callback) callback();
                          });
      });
}

void ChallengeUIController::ChangeSelectModeAllBtnEnable(bool state) {
  for (auto* b : {ChallengeButton.Get(), ArcadePanel.Get(), ArcadeButton.Get(), TwoPlayerPanel.Get(),
                  TwoPlayerButton.Get()})
    if (b) b->interactable = state;
}

void ChallengeUIController::EndPanelEffect() {
  // The coroutine stops before the tweens are killed; otherwise it could still start the unfolding
  // of the later panels.
  StopCoroutine("ShowAllPanelEffect");
  for (clay::Transform* panel : Panels())
    if (panel) clay::Tweens::KillById("unfold" + std::to_string(uintptr_t(panel)));
}

void ChallengeUIController::HideGameModeUI() {
  // Zero scale lets OnEnable grow the buttons from nothing next time.
  for (auto* t : {TransformOf(ChallengeButton), TransformOf(ArcadeButton), TransformOf(TwoPlayerButton)})
    if (t) t->SetLocalScale(glm::vec3(0));
  GetObject().SetActive(false);
  for (auto& effect : {ShowEffect, IdleShowEffect})
    if (effect) effect->SetActive(false);
}

}  // namespace Pantrovia::LittleGame
