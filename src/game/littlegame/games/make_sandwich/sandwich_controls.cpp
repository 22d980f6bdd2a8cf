/*
 * Runs one player's sandwich orders: a bubble shows the wanted layers, ingredients are dragged
 * from cells to a plate, and each right one uncovers the next layer there. MakeSandwichControl
 * holds the order and the type wanted now; its SetTarget opens the bubble and brings the plate in,
 * and the bubble sets IsReady once its layers stand apart. A drop goes from OptionGridCollider to
 * IngredientOptionsControl, which compares types and either calls DoneOneIngredient or sends the
 * copy back. After the last layer the plate moves out and _doneOneCallback runs.
 * IngredientOptionsControl's Awake must come before its Init and SetOptions, since it fills the
 * stacks they use.
 */
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"

#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/effects/little_game_guid.h"

namespace Pantrovia::LittleGame::MakeSandwich {

namespace Fx = AudioKeys::Effect;

// ---- ShowSandwichItemControl ----

void ShowSandwichItemControl::Init() {
  // With a point missing _isInit stays false, and the next SetSandwichItem tries again.
  if (!FirstPoint || !SecondPoint) return;
  _firstPos = FirstPoint->Position();
  _rotation = FirstPoint->EulerAngles();
  // Only the height between the two points counts. With points at heights 2.0 and 2.3 the step is
  // 0.3, and layer 3 goes to 2.9.
  _distance = SecondPoint->Position().y - FirstPoint->Position().y;
  _isInit = true;
}

void ShowSandwichItemControl::PlaceOverAnchor() {
  if (!TipCamera || !AnchorCamera || !Anchor || !Bubble) return;
  // The anchor is seen by one camera and the bubble by another, so the place is carried over
  // through screen coordinates, which both cameras must share.
  glm::vec3 screen = AnchorCamera->WorldToScreenPoint(Anchor->Position());
  // The depth is measured along the camera's view direction from where the bubble stands now, so
  // the bubble moves sideways without coming nearer or going farther.
  float depth = glm::dot(Bubble->Position() - TipCamera->GetTransform().Position(),
                         TipCamera->GetTransform().Forward());
  glm::vec3 at = TipCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
  // Up in the bubble's own space: the player's up, however the camera of a screen's half is turned.
  clay::Transform* space = Bubble->Parent();
  Bubble->SetPosition(at + (space ? space->Up() : glm::vec3(0, 1, 0)) * AnchorLift);
  // The bubble has a new place, so the column's points are measured again instead of keeping the
  // values from an earlier order.
  Init();
}

void ShowSandwichItemControl::SetSandwichItem(const std::vector<IngredientType>& types) {
  // The bubble is at full size while the points are measured and the sandwich is built. At the end
  // it is shrunk to 0, from where ShowBubble lets it grow.
  if (Bubble) Bubble->SetLocalScale(glm::vec3(1));
  PlaceOverAnchor();
  // PlaceOverAnchor returns before measuring when a camera, the anchor or the bubble is not set;
  // the points are then measured here, once.
  if (!_isInit) Init();
  _currentShowIndex = 0;
  if (!SandwichItem) return;
  SandwichItem->ResetItem();
  clay::Transform& t = SandwichItem->GetTransform();
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  SandwichItem->SetSandwich(types, true);
  if (Bubble) Bubble->SetLocalScale(glm::vec3(0));
}

void ShowSandwichItemControl::ShowBubble() {
  if (Bubble) clay::Tween::Scale(*Bubble, 1, kBubbleSeconds).SetOwner(this);
  clay::DelayedCall(this, kExpandAfter, clay::Owned(this, [this] { ExpandSandwich(); }));
}

void ShowSandwichItemControl::ExpandSandwich() {
  AudioPlayManager::PlayEffectSound(Fx::CTXS09002);
  if (!SandwichItem) return;
  const auto& layers = SandwichItem->Layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i]) continue;
    clay::Transform& t = layers[i]->GetTransform();
    clay::Tween::Rotate(t, _rotation, kLayerMove).SetOwner(this);
    clay::Tween::Scale(t, IngredientItem::kSmaller, IngredientItem::kResizeSeconds).SetOwner(this);
    clay::Tween::Move(t, _firstPos + glm::vec3(0, 1, 0) * (float(i) * _distance), kLayerMove)
        .SetOwner(this)
        .SetEase(clay::Ease::Linear);
  }
  // Until this runs OnIngredientHitPlate refuses every drop, since it asks for IsReady. The
  // highlight comes at the same moment, so a marked layer is one that can be served.
  clay::DelayedCall(this, kReadyAfter, clay::Owned(this, [this] {
                      if (MakeSandwichControl) MakeSandwichControl->IsReady = true;
                      ShowTarget();
                    }));
}

void ShowSandwichItemControl::ShowTarget() {
  if (!SandwichItem) return;
  const auto& layers = SandwichItem->Layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i]) continue;
    // Layers before the current one are already served and keep the look NextTarget gave them.
    if (int(i) == _currentShowIndex) {
      layers[i]->SetNormal();
      layers[i]->GoBigger();
    } else if (int(i) > _currentShowIndex) {
      layers[i]->SetTranslucent();
    }
  }
}

bool ShowSandwichItemControl::NextTarget() {
  if (!SandwichItem) return false;
  const auto& layers = SandwichItem->Layers();
  // The layer just served shrinks and fades before the index moves on.
  if (_currentShowIndex < int(layers.size()) && layers[size_t(_currentShowIndex)]) {
    layers[size_t(_currentShowIndex)]->GoSmaller();
    layers[size_t(_currentShowIndex)]->SetTranslucent();
  }
  ++_currentShowIndex;
  // Past the last layer there is nothing to mark, and the column stays where it is.
  if (_currentShowIndex >= int(layers.size())) return false;
  if (auto& now = layers[size_t(_currentShowIndex)]) {
    now->SetNormal();
    now->GoBigger();
  }
  // Both size changes at once; then the column steps down so the wanted layer stands at the first point.
  for (auto& layer : layers) {
    if (!layer) continue;
    // A column step still running from a quick earlier catch is finished too. The next line reads
    // the position as the start of a new step, and a reading taken halfway would leave the column
    // out of place.
    clay::Tweens::Complete(&layer->GetTransform());
    // Every layer goes down by one gap, served ones too. With a gap of 0.3, layer 2 starts 0.6
    // above the first point, stands at 0.3 after one catch and on the point after two.
    clay::Tween::Move(layer->GetTransform(), layer->GetTransform().Position() - glm::vec3(0, _distance, 0),
                      kColumnStep)
        .SetOwner(this)
        .SetEase(clay::Ease::Linear);
  }
  return true;
}

void ShowSandwichItemControl::HideBubble() {
  if (SandwichItem) SandwichItem->ResetItem();
  if (Bubble) clay::Tween::Scale(*Bubble, 0, kBubbleSeconds).SetOwner(this);
}

// ---- MakeSandwichControl ----

void MakeSandwichControl::Awake() {
  // The plate starts out of place by kPlateShift. SetTarget moves it in by the same amount and
  // PlateOut moves it out again; both moves are relative, so they must take turns.
  if (Plate) Plate->SetPosition(Plate->Position() + Plate->Forward() * kPlateShift);
  auto* start = CookGameStartManager::Instance();
  // Only the two-player mode keeps the set code. In other modes, or without a start manager, the
  // player counts as 0, which means the whole screen.
  if (!start || start->CurrentMode != Pantrovia::GameMode::双人模式) PlayerCode = 0;
}

void MakeSandwichControl::SetGuide(bool isGuide) {
  _isGuide = isGuide;
  // _isGuide stays set for later orders, while _isNeedHint is dropped with the first right
  // ingredient.
  _isNeedHint = isGuide;
}

void MakeSandwichControl::ShowHint() {
  LittleGameGuid::SetDragGuidShow(_guidePos1, _guidePos2, kHintPass, true, PlayerCode);
}

void MakeSandwichControl::SetTarget(const std::vector<IngredientType>& types) {
  _currentTargetIndex = 0;
  _targetTypeList = types;
  if (ShowSandwichItemControl) {
    // SetSandwichItem leaves the bubble at size 0, so it must come before ShowBubble, which makes
    // it grow.
    ShowSandwichItemControl->SetSandwichItem(types);
    ShowSandwichItemControl->ShowBubble();
  }
  AudioPlayManager::PlayEffectSound(Fx::CTXS09002);
  // The list is captured by value, because the sandwich on the plate is built only when the plate
  // has arrived, after this call has returned. Its layers are then hidden, and DoneOneIngredient
  // shows them one by one.
  if (Plate)
    clay::Tween::Move(*Plate, Plate->Position() - Plate->Forward() * kPlateShift, kPlateSeconds)
        .SetOwner(this)
        .OnComplete(clay::Owned(this, [this, types] {
          if (!SandwithItem) return;
          SandwithItem->SetSandwich(types, false);
          SandwithItem->Hide();
        }));
  if (!types.empty()) CurrentTargetType = types.front();
  if (!_isGuide) return;
  clay::DelayedCall(this, kHintFirst, clay::Owned(this, [this] {
                      if (!_isNeedHint || !MainCam || !Plate) return;
                      _guidePos2 = MainCam->WorldToScreenPoint(Plate->Position());
                      // The hint's hand starts beside the plate in screen space and moves to it:
                      // from the +x side for player 1, from the -x side for player 2, and from +y
                      // for a single player.
                      glm::vec3 way = PlayerCode == 1   ? glm::vec3(1, 0, 0)
                                      : PlayerCode == 2 ? glm::vec3(-1, 0, 0)
                                                        : glm::vec3(0, 1, 0);
                      float reach = PlayerCode != 0 && CookUITool::GetScreenResolution(0.5f) ==
                                                           CookUITool::ScreenResolution::Screen4To3
                                        ? kHintReach / 2
                                        : kHintReach;
                      _guidePos1 = _guidePos2 + way * reach;
                      // A player already dragging needs no hint now; OnDropIngredient shows it
                      // after the drop if it is still wanted.
                      if (!_isDragItem) ShowHint();
                    }));
}

void MakeSandwichControl::DoneOneIngredient() {
  _isNeedHint = false;
  LittleGameGuid::HideGuid(PlayerCode);
  AudioPlayManager::PlayEffectSound(Fx::CTXS09002);
  clay::Ref<IngredientItem> layer;
  // The layer is picked before the index moves on, so the callbacks below work with the one just
  // served.
  if (SandwithItem && _currentTargetIndex < int(SandwithItem->Layers().size()))
    layer = SandwithItem->Layers()[size_t(_currentTargetIndex)];
  if (SandwithItem) SandwithItem->ShowTarget(_currentTargetIndex);
  // One squash at a time: the one running ends at once and this one takes over.
  _pressedTween.Complete();
  _pressedTween.Kill();
  if (FinishedPartsParent) {
    float p = PressStrength;
    // The callbacks run later, when the parent may be gone, so they keep this reference and test
    // it again.
    clay::Ref<clay::Transform> parent = FinishedPartsParent;
    auto ease = [curve = PressCurve](float x) { return curve.Evaluate(x); };
    // The parent widens as it flattens: a PressStrength of 0.1 gives a scale of 1.1, 0.85, 1.1.
    // The second tween brings it back to 1.
    _pressedTween = clay::Tween::Scale(*parent, glm::vec3(1 + p, 1 - 1.5f * p, 1 + p), kSquashSeconds)
                        .SetOwner(this)
                        .SetDelay(kSquashAfter)
                        .SetEase(ease)
                        .OnComplete(clay::Owned(this, [this, parent, layer, ease] {
                          if (!parent) return;
                          _pressedTween = clay::Tween::Scale(*parent, glm::vec3(1), kSquashSeconds)
                                              .SetOwner(this)
                                              .SetDelay(kSquashHold)
                                              .SetEase(ease)
                                              .OnComplete(clay::Owned(this, [parent, layer] {
                                                // The new layer joins the parent only when the scale
                                                // is back at 1, so later presses squash it along
                                                // with the others.
                                                if (parent && layer)
                                                  layer->GetObject().SetParent(&parent->GetObject(), true);
                                              }));
                        }));
  }
  ++_currentTargetIndex;
  // In an order of three the first two catches move the index to 1 and 2 and return here; the
  // third makes it 3 and goes on to finish the order.
  if (_currentTargetIndex < int(_targetTypeList.size())) {
    CurrentTargetType = _targetTypeList[size_t(_currentTargetIndex)];
    if (ShowSandwichItemControl) ShowSandwichItemControl->NextTarget();
    return;
  }
  // Drops are refused from now until the next order's bubble has opened and sets this again.
  IsReady = false;
  if (ShowSandwichItemControl) ShowSandwichItemControl->HideBubble();
  clay::DelayedCall(this, kOutAfter, clay::Owned(this, [this] { PlateOut(); }));
}

void MakeSandwichControl::PlateOut() {
  if (!Plate) return;
  clay::Tween::Move(*Plate, Plate->Position() + Plate->Forward() * kPlateShift, kPlateSeconds)
      .SetOwner(this)
      .OnComplete(clay::Owned(this, [this] {
        if (SandwithItem) SandwithItem->ResetItem();
        // Called last, with the plate out and the sandwich reset, which is the state SetTarget
        // starts from.
        if (_doneOneCallback) _doneOneCallback();
      }));
}

void MakeSandwichControl::OnDownIngredient() {
  _isDragItem = true;
  if (_isNeedHint) LittleGameGuid::HideGuid(PlayerCode);
}

void MakeSandwichControl::OnDropIngredient() {
  _isDragItem = false;
  if (_isNeedHint) ShowHint();
}

// ---- OptionGridCollider ----

void OptionGridCollider::Attach() {
  // SetDragIngredient and SetDragable may be called before Start, so each attaches first, and the
  // flag keeps it to one time.
  if (_attached) return;
  _attached = true;
  // The code is read once here, so MakeSandwichControl's Awake must have settled it before the
  // first attach.
  int player = MakeSandwichControl ? MakeSandwichControl->PlayerCode : 0;
  _drag.Attach(GetObject(), PropCam.Get(), GetTransform().Position() + GetTransform().Up() * 0.5f, player,
               false, clay::Owned(this, [this] { OnDown(); }),
               clay::Owned(this, [this](FoodDrop at) { OnDropIngredient(at); }));
  _drag.SetDragLayer(kDragLayer);
  if (CurrentDragIngredient) _drag.SetDragObject(&CurrentDragIngredient->GetTransform());
}

void OptionGridCollider::Start() { Attach(); }

void OptionGridCollider::Update() { _drag.Track(); }

void OptionGridCollider::SetDragIngredient(IngredientItem* item) {
  Attach();
  CurrentDragIngredient = item;
  _drag.SetDragObject(item ? &item->GetTransform() : nullptr);
  // A null item turns the drag off, so an empty cell cannot be dragged.
  _drag.SetEnabled(item != nullptr);
}

void OptionGridCollider::SetDragable(bool dragable) {
  Attach();
  _drag.SetEnabled(dragable && CurrentDragIngredient);
}

void OptionGridCollider::IngredientMoveBack() {
  if (!CurrentDragIngredient) return;
  AudioPlayManager::PlayEffectSound(Fx::CTXS09003);
  // The drag comes back only when the copy is home, and only if the cell is still on offer by
  // then.
  CurrentDragIngredient->MoveBack(false, clay::Owned(this, [this] {
                                    if (IsUsing) SetDragable(true);
                                  }));
}

void OptionGridCollider::OnDown() {
  AudioPlayManager::PlayEffectSound(Fx::CTXS03003);
  if (MakeSandwichControl) MakeSandwichControl->OnDownIngredient();
}

void OptionGridCollider::OnDropIngredient(FoodDrop at) {
  // Off from the moment of the drop, so that the copy cannot be grabbed again on its way back.
  _drag.SetEnabled(false);
  if (at == FoodDrop::Plate && _hitPlateCallback)
    _hitPlateCallback(this, CurrentDragIngredient.Get());
  else
    IngredientMoveBack();
  // This follows the plate's callback on purpose of order: a right ingredient has already cleared
  // _isNeedHint, so no hint returns, while a wrong one brings it back.
  if (MakeSandwichControl) MakeSandwichControl->OnDropIngredient();
}

// ---- IngredientOptionsControl ----

void IngredientOptionsControl::Awake() {
  // The stacks are indexed by ingredient type, with one place for each type even when no cell
  // offers it. Cells whose type is out of range are skipped below.
  AllIngredientList.assign(size_t(kIngredientTypes), {});
  for (auto& cell : GridList) {
    if (!cell || int(cell->Type) < 0 || int(cell->Type) >= kIngredientTypes) continue;
    auto& stack = AllIngredientList[size_t(cell->Type)];
    for (auto* copy : cell->GetObject().GetComponentsInChildren<IngredientItem>(true))
      if (copy->Type == cell->Type) stack.IngredientList.emplace_back(copy);
  }
}

void IngredientOptionsControl::Init(std::function<void()> hitWrongCallback) {
  for (size_t i = 0; i < GridList.size() && i < AllIngredientList.size(); ++i) AllIngredientList[i].Hide();
  for (auto& cell : GridList) {
    if (!cell) continue;
    cell->SetHitPlateCallback(clay::Owned(
        this, [this](OptionGridCollider* c, IngredientItem* item) { OnIngredientHitPlate(c, item); }));
    // Every cell starts off offer and empty; SetOptions then opens the ones an order needs.
    cell->IsUsing = false;
    cell->SetDragIngredient(nullptr);
  }
  _hitWrongCallback = std::move(hitWrongCallback);
}

void IngredientOptionsControl::SetOptions(const std::vector<IngredientType>& optionTypes, bool isInit) {
  for (IngredientType type : optionTypes) {
    for (auto& cell : GridList) {
      // A type takes the first free cell made for it. When none is left, the type is passed over
      // silently.
      if (!cell || cell->Type != type || cell->IsUsing) continue;
      cell->IsUsing = true;
      size_t stack = size_t(type);
      if (stack < AllIngredientList.size()) {
        AllIngredientList[stack].Reset();
        cell->SetDragIngredient(AllIngredientList[stack].GetFirstUsable());
      }
      if (!isInit) {
        AudioPlayManager::PlayEffectSound(Fx::CTXS09004);
        if (auto* effects = IngredientAppearEffectPool::Instance())
          effects->ShowApearEffect(cell->GetTransform());
      }
      break;
    }
  }
}

void IngredientOptionsControl::OnIngredientHitPlate(OptionGridCollider* cell, IngredientItem* item) {
  if (!cell || !item) return;
  if (MakeSandwichControl && MakeSandwichControl->IsReady &&
      item->Type == MakeSandwichControl->CurrentTargetType) {
    AudioPlayManager::PlayEffectSound(Fx::CTXS09001);
    // The used copy is hidden and sent home, while DoneOneIngredient shows the matching layer on
    // the plate in its place.
    item->Hide();
    item->MoveBack(true, {});
    size_t stack = size_t(item->Type);
    if (stack < AllIngredientList.size()) {
      // The copy is marked as used before the next one is asked for, so the cell does not get the
      // same one back. If the stack gives none, SetDragIngredient turns the cell's drag off.
      AllIngredientList[stack].UseOne();
      cell->SetDragIngredient(AllIngredientList[stack].GetFirstUsable());
    }
    MakeSandwichControl->DoneOneIngredient();
    return;
  }
  // The wrong layer, or any before the order stands in the bubble: refused, and back to its cell.
  cell->IngredientMoveBack();
  if (_hitWrongCallback) _hitWrongCallback();
}

void IngredientOptionsControl::StopAllDrag() {
  for (auto& cell : GridList)
    if (cell && cell->IsUsing) {
      // IsUsing stays set here, so this is only a break: IngredientMoveBack turns each drag on
      // again when its copy is home.
      cell->SetDragable(false);
      cell->IngredientMoveBack();
    }
}

void IngredientOptionsControl::StopDrag() {
  for (auto& cell : GridList)
    if (cell) {
      // The game is over: nothing comes on offer again, not even a copy still on its way home.
      cell->IsUsing = false;
      cell->SetDragable(false);
    }
}

int IngredientOptionsControl::OnOffer() const {
  int n = 0;
  // Each cell adds 1 when it is set and in use, otherwise 0.
  for (auto& cell : GridList) n += cell && cell->IsUsing;
  return n;
}

}  // namespace Pantrovia::LittleGame::MakeSandwich
