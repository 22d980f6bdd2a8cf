/*
 * Shows, moves and hides the tutorial hand, and makes a player's overlay on first use. A call on
 * the entry picks an overlay by player code and hands the call on to it. The overlay turns screen
 * pixels into positions on its canvas, places the hand there and keeps the running move, or the
 * pause between two passes, in a single tween field. Hiding kills that tween, which is what ends a
 * repeating guide.
 */
#include "game/littlegame/effects/little_game_guid.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace Pantrovia::LittleGame {

// ---- one hand overlay ----

void LittleGameGuidControl::SetHolderPlayer(int playerCode) {
  // Outside two-player mode the hand is left as it is turned. Player 1's hand gets -90 degrees
  // about z and player 2's 90, so the two point opposite ways.
  if (CookGameStartManager::Instance()->CurrentMode != Pantrovia::GameMode::双人模式 || !GuidHand) return;
  if (playerCode == 1) GuidHand->SetLocalEulerAngles({0, 0, -90});
  if (playerCode == 2) GuidHand->SetLocalEulerAngles({0, 0, 90});
}

glm::vec3 LittleGameGuidControl::OverlayPoint(glm::vec3 screen) const {
  // Without a camera or a hand nothing can be converted, and the pixel x and y come back
  // unchanged.
  if (!GuidCamera || !GuidHand) return glm::vec3(screen.x, screen.y, 0);
  // The hand is placed by its anchored position, on the overlay canvas under its camera.
  glm::vec3 world = GuidCamera->ScreenToWorldPoint(screen);
  clay::Object* canvas = GuidHand->GetObject().Parent();
  // The hand's position counts from its parent, so the world point is taken into the parent's
  // space; z is then dropped to keep the hand flat on the canvas.
  glm::vec3 local = canvas ? canvas->GetTransform().InverseTransformPoint(world) : world;
  return {local.x, local.y, 0};
}

void LittleGameGuidControl::SetTapping(bool on) {
  if (GuidHandAnimation) GuidHandAnimation->SetEnabled(on);
}

bool LittleGameGuidControl::HandShown() const { return GuidHand && GuidHand->GetObject().ActiveSelf(); }

void LittleGameGuidControl::SetClickGuidShow(glm::vec3 clickScreenPos) {
  _oriPos = OverlayPoint(clickScreenPos);
  if (!GuidHand) return;
  GuidHand->SetAnchoredPosition({_oriPos.x, _oriPos.y});
  GuidHand->GetObject().SetActive(true);
  SetTapping(true);
}

// The point skips OverlayPoint and goes straight to the hand, so it is taken as an anchored
// position. _oriPos keeps its earlier value.
void LittleGameGuidControl::SetClickGuidShowForce(glm::vec3 clickScreenPos) {
  if (!GuidHand) return;
  GuidHand->SetAnchoredPosition({clickScreenPos.x, clickScreenPos.y});
  GuidHand->GetObject().SetActive(true);
  SetTapping(true);
}

void LittleGameGuidControl::StartDrag(glm::vec3 from, glm::vec3 to) {
  // The old move goes before the hand jumps to its new start; left running, it would go on writing
  // its own positions over it.
  if (_tween) _tween.Kill();
  _oriPos = OverlayPoint(from);
  _targetPos = OverlayPoint(to);
  if (!GuidHand) return;
  GuidHand->SetAnchoredPosition({_oriPos.x, _oriPos.y});
  GuidHand->GetObject().SetActive(true);
}

void LittleGameGuidControl::SetDragGuidShow(glm::vec3 fromScreenPos, glm::vec3 toScreenPos, float moveTime,
                                            bool isRestart) {
  StartDrag(fromScreenPos, toScreenPos);
  if (!GuidHand) return;
  _tween = clay::Tween::AnchorPos(*GuidHand, {_targetPos.x, _targetPos.y}, moveTime);
  // Restart jumps back to the start after each pass, so the hand moves one way. Yoyo goes there
  // and back at an even speed: with a moveTime of 1, a round trip takes 2 seconds.
  if (isRestart)
    _tween.SetLoops(-1, clay::LoopType::Restart);
  else
    _tween.SetEase(clay::Ease::Linear).SetLoops(-1, clay::LoopType::Yoyo);
}

void LittleGameGuidControl::MoveOnce(float moveTime, std::function<void()> onArrive) {
  if (!GuidHand) return;
  // The arrival calls back into this guide: the move dies with it as well as with the hand.
  _tween = clay::Tween::AnchorPos(*GuidHand, {_targetPos.x, _targetPos.y}, moveTime)
               .SetOwner(this)
               .OnComplete(std::move(onArrive));
}

void LittleGameGuidControl::SetDragGuidShowWithDelayTime(glm::vec3 fromScreenPos, glm::vec3 toScreenPos,
                                                         float moveTime, float delayTime) {
  StartDrag(fromScreenPos, toScreenPos);
  MoveOnce(moveTime,
           clay::Owned(this, [this, moveTime, delayTime] { GuidShowWithDelayTime(moveTime, delayTime); }));
}

// Called at the end of each pass. The hand is hidden before it goes back to the start, so the jump
// is not seen; after the pause it moves again, and that arrival calls this method once more. With
// a moveTime of 1 and a delayTime of 0.5, a pass begins every 1.5 seconds.
void LittleGameGuidControl::GuidShowWithDelayTime(float moveTime, float delayTime) {
  if (!GuidHand) return;
  GuidHand->GetObject().SetActive(false);
  GuidHand->SetAnchoredPosition({_oriPos.x, _oriPos.y});
  // The pause is the running tween, so hiding the guide cancels the next pass too.
  _tween = clay::DelayedCall(this, delayTime, [this, moveTime, delayTime] {
    // The hand can be destroyed during the pause; the cycle then ends here.
    if (!GuidHand) return;
    GuidHand->GetObject().SetActive(true);
    MoveOnce(moveTime, [this, moveTime, delayTime] { GuidShowWithDelayTime(moveTime, delayTime); });
  });
}

// The overlay itself stays for the next guide, and the hand stays where it stopped, since each
// show places it anew.
void LittleGameGuidControl::HideGuid() {
  if (_tween) _tween.Kill();
  SetTapping(false);
  if (GuidHand) GuidHand->GetObject().SetActive(false);
}

void LittleGameGuidControl::SetCovered(bool covered) {
  // The hand's canvas goes, not its camera: a canvas whose camera is off draws over everything.
  clay::Object* holder = GuidHand ? GuidHand->GetObject().Parent() : nullptr;
  if (auto* canvas = holder ? holder->GetComponent<clay::Canvas>() : nullptr) canvas->SetEnabled(!covered);
}

// ---- the entry ----

LittleGameGuidControl* LittleGameGuid::Make(clay::Ref<LittleGameGuidControl>& slot, int holder) {
  // The slot is static and outlives a scene, but its reference turns empty when the overlay is
  // destroyed, so the next call makes a new one.
  if (slot) return slot.Get();
  auto made = ResourcesLoader::LoadGuideLittlegame();
  if (!made) {
    clay::LogError("the mini-game hand guide template is missing; bake the content again");
    return nullptr;
  }
  clay::Object* overlay = Utility::InstantiateGO(made.get(), nullptr, true, false);
  slot = overlay->GetComponent<LittleGameGuidControl>();
  if (slot) {
    slot->SetHolderPlayer(holder);
    // A second hand draws over the second half only.
    if (holder == 2 && slot->GuidCamera) slot->GuidCamera->depth += 1;
  }
  // Still empty when the template carries no control component. Callers must check for null, as
  // the entry's methods do.
  return slot.Get();
}

LittleGameGuidControl* LittleGameGuid::GuideControl() { return Make(_guideControl, 1); }
LittleGameGuidControl* LittleGameGuid::GuideControlTwo() { return Make(_guideControlTwo, 2); }

void LittleGameGuid::SetClickGuidShow(glm::vec3 p, int playerCode) {
  if (auto* g = Of(playerCode)) g->SetClickGuidShow(p);
}
void LittleGameGuid::SetClickGuidShowForce(glm::vec3 p, int playerCode) {
  if (auto* g = Of(playerCode)) g->SetClickGuidShowForce(p);
}
void LittleGameGuid::SetDragGuidShow(glm::vec3 from, glm::vec3 to, float moveTime, bool isRestart,
                                     int playerCode) {
  if (auto* g = Of(playerCode)) g->SetDragGuidShow(from, to, moveTime, isRestart);
}
void LittleGameGuid::SetDragGuidShowWithDelayTime(glm::vec3 from, glm::vec3 to, float moveTime,
                                                  float delayTime, int playerCode) {
  if (auto* g = Of(playerCode)) g->SetDragGuidShowWithDelayTime(from, to, moveTime, delayTime);
}
void LittleGameGuid::HideGuid(int playerCode) {
  if (auto* g = Of(playerCode)) g->HideGuid();
}

void LittleGameGuid::SetCovered(bool covered) {
  // The slots are read directly because Of would make an overlay that is not there yet.
  for (auto* g : {_guideControl.Get(), _guideControlTwo.Get()})
    if (g) g->SetCovered(covered);
}

}  // namespace Pantrovia::LittleGame
