/*
 * Runs the chopping board as a cycle: InitChopFood picks a food, sets its cuts and slides it in,
 * and Update turns touches into ChopOnce calls. The cuts of a food come in batches, and ChopOnce
 * compares the cuts made in a batch with the lines revealed in it, so a cut ahead of the lines
 * goes to CutFinger. A completed batch leads either to ResetChopCount, which moves the hand back
 * and reveals more lines, or to ConfirmDone, which reports the food. IsChopable gates input: it
 * turns true when a food has arrived and false on a finger cut or a finished food.
 */
#include "game/littlegame/games/ri_shi_liao_li/chop_board.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/shake_camera_control.h"

namespace Pantrovia::LittleGame::RiShiLiaoLi {

namespace {
constexpr const char* kTransition = "_Transition";
// The hand material's transition value runs between these two ends; InitChopFood puts it back to
// the healthy one for every food.
constexpr float kHealthy = -0.5f, kHurt = 1;
// A downward stroke this long, in pixels, is one cut.
constexpr float kStroke = 5;
// After a finger cut: the hurt hand, its withdrawal, the slices it carries off and the next food.
constexpr float kHurtSeconds = 0.8f, kTakeSlices = 0.25f, kNextFoodAfterWithdraw = 0.6f;
constexpr float kHurtFade = 0.5f;
constexpr float kSliceFollow = 0.02f;
// The hand gets out of the way of a finished food after a moment.
constexpr float kHandAwayDelay = 0.2f, kHandAwaySeconds = 0.3f;
// Every cut jolts the food and the block.
constexpr float kShakeSeconds = 0.04f;
constexpr float kFoodShake = 20, kBlockShake = 10;
// The knife drops onto the cut and lifts again.
constexpr float kKnifeDrop = 0.05f, kKnifeLift = 0.09f;

void SetLayerAll(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerAll(o.Child(i), layer);
}
}  // namespace

// Gives the renderer its own copy of its first material, so that fading this hand to hurt does not
// change other objects that use the same material. Without a renderer or material `_handMaterial`
// stays null and the hurt fade is skipped.
void ChopControl::Awake() {
  if (HandRenderer && HandRenderer->MaterialCount() > 0) {
    _handMaterial = std::make_shared<clay::render::Material>(*HandRenderer->SharedMaterial(0));
    HandRenderer->SetSharedMaterial(_handMaterial, 0);
  }
}

void ChopControl::SetHandTransition(float value) {
  if (_handMaterial) _handMaterial->SetFloat(kTransition, value);
}

// Draws the number of lines for one batch. The default ChopRange {1, 4} gives 1, 2 or 3; a range
// that is empty or reversed gives its lower end.
int ChopControl::RandomBatch() const {
  int low = int(ChopRange.x), high = int(ChopRange.y);
  return high > low ? clay::Random::Range(low, high) : low;
}

// Resets the counters and the food queue for a new round, but puts no food on the board: StartChop
// or InitChopFood does that afterwards. With `isNormal` false the hand is scaled to nothing, all
// lines of a food are shown as one batch and a surplus cut does not hurt the finger.
void ChopControl::InitChop(int typeCount, int minCount, int maxCount, std::function<void()> cutFingerCallback,
                           std::function<void(ChopFoodItem*)> doneChopCallback, bool isNormal,
                           int playerCode) {
  _playerCode = playerCode;
  _input = TwoPlayerInputControl(playerCode);
  _currentFoodIndex = 0;
  _targetCutCount = 0;
  _currentFood = {};
  _currentChopCount = 0;
  _totalChopCount = 0;
  _targetCutIndex = -1;
  _onceChopCount = 0;
  _showCount = 0;
  SetChopInfo(typeCount, minCount, maxCount);
  _targetTypeList.clear();
  _cutFingerCallback = std::move(cutFingerCallback);
  _doneChopCallback = std::move(doneChopCallback);
  _isNormal = isNormal;
  if (Hand) Hand->SetLocalScale(glm::vec3(isNormal ? 1.f : 0.f));
}

// Keeps the ranges usable for the random draw in InitChopFood, whose upper end is exclusive. A
// call with minimum 4 and maximum 4 stores 4 and 5, so every food gets exactly 4 cuts.
void ChopControl::SetChopInfo(int typeCount, int minCount, int maxCount) {
  _typeCount = std::max(typeCount, 1);
  _minCount = std::max(minCount, 1);
  _maxCount = std::max(maxCount, _minCount + 1);
}

// Adds one shuffled round holding each food type once, or a single 寿司 when there is only one type.
// The single-type return also guarantees at least two entries below, which the swap of the first
// two needs.
void ChopControl::AppendQueue() {
  if (_typeCount == 1) {
    _targetTypeList.push_back(FoodType::寿司);
    return;
  }
  _nameIndexList.clear();
  for (int i = 0; i < _typeCount; ++i) _nameIndexList.push_back(i);
  Utility::OutOfOrder(_nameIndexList);
  // Never the same food twice running, across two shuffled rounds either.
  if (!_targetTypeList.empty() && int(_targetTypeList.back()) == _nameIndexList[0])
    std::swap(_nameIndexList[0], _nameIndexList[1]);
  for (int i : _nameIndexList) _targetTypeList.push_back(FoodType(i));
}

// The offset a food travels on its way in, its length being the distance. MoveIn starts the food
// at its place minus this vector, and ConfirmDone sends the hand off by the same vector reversed.
glm::vec3 ChopControl::ArrivalDirection() const {
  if (_currentFood && _currentFood->Type == FoodType::炸猪排) return glm::vec3(0, 0, 1);
  if (!ChopCameraPoint) return glm::vec3(0, 1, 0);
  if (CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式)
    return _playerCode == 2 ? -ChopCameraPoint->Right() : ChopCameraPoint->Right();
  return ChopCameraPoint->Up();
}

// Clamps the index into the chop points. When a food has no points the hand's present position is
// returned, so that moving it there leaves it where it is.
glm::vec3 ChopControl::HandAt(int index) const {
  if (_chopPoints.empty()) return Hand ? Hand->Position() : glm::vec3(0);
  return _chopPoints[size_t(std::clamp(index, 0, int(_chopPoints.size()) - 1))];
}

// Clears away the last food, then builds the next one at its final place and only at the end
// slides it in. That order matters: chop points, hand and lines are all placed from world
// positions taken while the food stands where it will come to rest.
void ChopControl::InitChopFood() {
  _hurt = false;
  if (HandAnim) HandAnim->SetTrigger("Hold");
  SetHandTransition(kHealthy);
  clay::LogError("initchopfood!");
  // What the last food left: the slices the hand carried off, and the food itself (its slices on a
  // plate are the plate's now).
  if (_hasPlayed) {
    for (auto& slice : _withdrawList)
      if (slice) clay::Object::Destroy(&slice->GetObject());
    _withdrawList.clear();
    if (_currentFood) {
      // The hand is a child of the food while it slides in. If it still is, it has to be moved out
      // first, or it would be destroyed along with the food.
      if (Hand && Hand->Parent() == &_currentFood->GetTransform() && FoodParent)
        Hand->GetObject().SetParent(&FoodParent->GetObject(), true);
      clay::Object::Destroy(&_currentFood->GetObject());
    }
  }
  _hasPlayed = true;
  // The queue grows by a round only when it has been used up, so the last entry is still there for
  // AppendQueue to compare with the new round.
  if (_currentFoodIndex >= int(_targetTypeList.size())) AppendQueue();
  FoodType type = _targetTypeList[size_t(_currentFoodIndex)];
  clay::Object* tmpl =
      size_t(type) < OriginalFoodItemList.size() ? OriginalFoodItemList[size_t(type)].Get() : nullptr;
  _currentFood = {};
  if (!tmpl || !FoodParent || !Generator) {
    clay::LogError("no food template for {}", int(type));
    return;
  }
  clay::Object* food = Utility::InstantiateGO(tmpl, FoodParent.Get(), true, false);
  food->SetActive(true);
  auto* item = food->GetComponent<ChopFoodItem>();
  if (!item) return;
  _currentFood = clay::Ref<ChopFoodItem>(item);
  // The cuts of this food.
  int n = clay::Random::Range(_minCount, _maxCount);
  _targetCutCount = n;
  _totalChopCount = 0;
  // n cuts make n + 1 pieces, hence n + 1 chop points: point 0 is the left edge and points 1 to n
  // are where the knife goes.
  item->SetPieceCount(n + 1, *Generator);
  _chopPoints = item->GetChopPoints();
  if (_isNormal) {
    // The first batch is taken from the right. With n = 5 and a = 2, `_onceChopCount` is 2 and
    // `_targetCutIndex` is 3: the hand holds at point 3 and the lines at points 4 and 5 are shown.
    // If a exceeds n, the batch is the whole food and the index is 0.
    int a = RandomBatch();
    _onceChopCount = std::min(a, n);
    _targetCutIndex = std::max(n - a, 0);
  } else {
    _onceChopCount = n;
    _targetCutIndex = 0;
  }
  _showCount = _onceChopCount;
  _currentChopCount = 0;
  bool cutlet = type == FoodType::炸猪排;
  int layer = cutlet ? kMainLayer : kOrthogonalLayer;
  if (Hand) {
    clay::Tweens::Kill(Hand.Get());
    // The hand is set on its chop point before it is parented with its world pose kept, so it then
    // rides in with the food and ends on that same point.
    Hand->SetPosition(HandAt(_targetCutIndex));
    Hand->GetObject().SetParent(food, true);
    SetLayerAll(Hand->GetObject(), layer);
  }
  if (LineControl) {
    SetLayerAll(LineControl->GetObject(), layer);
    // Starts at point 1, since no cut is made at the left edge. Line i therefore lies at chop
    // point i + 1, and ShowLine(`_targetCutIndex`) reveals just the lines to the right of the
    // hand.
    LineControl->SetLine(!cutlet, _chopPoints, 1);
  }
  if (Knife) SetLayerAll(Knife->GetObject(), layer);
  SetLayerAll(*food, layer);
  glm::vec3 direction = ArrivalDirection();
  clay::Ref<ChopFoodItem> ref(item);
  item->MoveIn(direction, clay::Owned(this, [this, ref] {
                 // A food replaced during its slide must not open the board for its successor, so
                 // only the current food's arrival shows lines and allows cuts.
                 if (!ref || ref.Get() != _currentFood.Get()) return;
                 if (LineControl) LineControl->ShowLine(_targetCutIndex);
                 if (Hand && FoodParent) Hand->GetObject().SetParent(&FoodParent->GetObject(), true);
                 IsChopable = true;
               }));
  ++_currentFoodIndex;
}

// Reads one touch as either a tap or a series of strokes. A tap cuts on release; a stroke cuts as
// soon as it is long enough, and any movement marks the touch as a drag so that its release does
// not cut again.
void ChopControl::Update() {
  if (IsFinished || !IsChopable) return;
  _input.SetPlayerTouch();
  if (!_input.HasFingerTouch()) return;
  const clay::Touch& touch = _input.PlayerTouch();
  switch (touch.phase) {
    case clay::TouchPhase::Began:
      // A press that begins on the UI clears `_isDown`, which makes the rest of that touch do
      // nothing here.
      if (Utility::IsPointerOverUIObject()) {
        _isDown = false;
        return;
      }
      _isDrag = false;
      _isDown = true;
      _delta = _totalDelta = 0;
      _lastPos = _currentPos = touch.position;
      break;
    case clay::TouchPhase::Moved:
    case clay::TouchPhase::Stationary: {
      if (!_isDown) return;
      _currentPos = touch.position;
      bool two = CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式;
      // The halves are turned a quarter: "down" on the left half is rightwards, on the right leftwards.
      _delta = !two               ? _currentPos.y - _lastPos.y
               : _playerCode == 1 ? _currentPos.x - _lastPos.x
                                  : _lastPos.x - _currentPos.x;
      if (_delta < 0) {
        _isDrag = true;
        // Infinity marks a stroke that has already cut. Steps of -3 and -3 add up to -6, past -5,
        // and cut once; further downward steps are ignored because the total is above 0. Any
        // upward step resets the total to 0, so a finger can saw up and down without lifting.
        if (_totalDelta <= 0) {
          _totalDelta += _delta;
          if (_totalDelta < -kStroke) {
            _totalDelta = std::numeric_limits<float>::infinity();
            ChopOnce();
          }
        }
      } else if (_delta > 0) {
        _isDrag = true;
        _totalDelta = 0;
      }
      _lastPos = _currentPos;
      break;
    }
    case clay::TouchPhase::Ended:
      if (_isDown && !_isDrag) ChopOnce();
      _isDown = false;
      break;
    default:
      break;
  }
}

// The previous shake on each transform is killed before the next begins, so that quick cuts do not
// leave several shakes turning the same transform.
void ChopControl::ShakeAtCut() {
  if (FoodParent) {
    clay::Tweens::Kill(FoodParent.Get(), true);
    clay::Tween::ShakeRotation(*FoodParent, kShakeSeconds, FoodParent->Up() * kFoodShake, 10, 90, true)
        .SetLoops(2, clay::LoopType::Yoyo)
        .SetEase(clay::Ease::Linear);
  }
  if (ChoppingBlock) {
    clay::Tweens::Kill(ChoppingBlock.Get(), true);
    clay::Tween::ShakeRotation(*ChoppingBlock, kShakeSeconds, ChoppingBlock->Up() * kBlockShake, 10, 90, true)
        .SetLoops(2, clay::LoopType::Yoyo)
        .SetEase(clay::Ease::Linear);
  }
}

// Counts the cut first and then compares it with the lines shown. With 2 lines revealed, cuts 1
// and 2 go into the food; a third before the next line appears makes the count 3 and hurts the
// finger in normal mode.
void ChopControl::ChopOnce() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS08001);
  ShakeAtCut();
  ++_currentChopCount;
  ++_totalChopCount;
  if (_showCount >= _currentChopCount) {
    if (_currentFood) _currentFood->Chop();
    // The line comes back already recycled, but recycling changes only its scale, so its position
    // still marks the cut for the effect and the knife.
    clay::Transform* line = LineControl ? LineControl->ReduceOneLine() : nullptr;
    if (line && EffectPool && _currentFood) EffectPool->ShowEffect(*line, _currentFood->Type);
    if (Knife && line) {
      clay::Tweens::Kill(Knife.Get(), true);
      glm::vec3 rest = Knife->LocalPosition();
      // The knife moves by local coordinates, so the line's world position is converted into the
      // knife's parent space. Only x and y follow the line; z stays at its resting value.
      glm::vec3 at =
          Knife->Parent() ? Knife->Parent()->InverseTransformPoint(line->Position()) : line->Position();
      Knife->SetLocalPosition({at.x, rest.y, rest.z});
      clay::Tween::LocalMoveY(*Knife, at.y, kKnifeDrop).SetEase(clay::Ease::InQuad).OnComplete([this, rest] {
        if (Knife) clay::Tween::LocalMoveY(*Knife, rest.y, kKnifeLift).SetEase(clay::Ease::OutQuad);
      });
    }
    // Getting here with the full batch cut means every line of it was revealed, so the hand's
    // slide is over and `_targetCutIndex` is final. Zero means no lines remain and the food is
    // done; otherwise another batch follows after a short wait.
    if (_currentChopCount == _onceChopCount) {
      if (_targetCutIndex != 0)
        _resetChop = clay::DelayedCall(this, DoneChopWaitTime, [this] { ResetChopCount(); });
      else
        _confirmDone = clay::DelayedCall(this, DoneFoodWaitTime, [this] { ConfirmDone(); });
    }
    if (!_isNormal) LittleGameGuid::HideGuid(_playerCode);
    return;
  }
  if (_isNormal) CutFinger();
}

// Stops all that could still advance this food, then plays out the injury on timers. The hand
// withdraws after 0.8 s, the slices follow it at 1.05 s and the next food comes at 1.4 s, unless
// IsFinished has been set by then.
void ChopControl::CutFinger() {
  _hurt = true;
  if (WorldCam) ShakeCameraControl::ShakeCamera(&WorldCam->GetTransform(), 1);
  if (_cutFingerCallback) _cutFingerCallback();
  IsChopable = false;
  // A finger can be cut while a batch change or the finish is pending. Both delays, the line
  // routine and the hand's tween are stopped, because the tween's completion would reveal another
  // line even with the routine gone.
  _confirmDone.Kill();
  _resetChop.Kill();
  if (_lineRoutine) StopCoroutine(_lineRoutine);
  if (Hand) clay::Tweens::Kill(Hand.Get(), false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS08005);
  if (CutEffect) CutEffect->Play();
  if (_handMaterial) {
    _handMaterial->SetFloat(kTransition, kHealthy);
    clay::Tween::MaterialFloat(this, _handMaterial, kTransition, kHurt, kHurtFade);
  }
  if (HandAnim) HandAnim->SetTrigger("Hurt");
  // Remembers which food was hurt, so that the delayed step takes no slices from a different one.
  clay::Ref<ChopFoodItem> food = _currentFood;
  clay::DelayedCall(this, kHurtSeconds, [this, food] {
    if (HandAnim) HandAnim->SetTrigger("Withdraw");
    clay::DelayedCall(this, kTakeSlices, [this, food] {
      if (!food || food.Get() != _currentFood.Get()) return;
      _withdrawList.clear();
      // These holders leave the food for the hand, so they are not destroyed with it; the list
      // lets InitChopFood destroy them.
      for (clay::Transform* slice : food->GetPieceList()) _withdrawList.emplace_back(slice);
      StartCoroutine(PutPieceInHand(), "PutPieceInHand");
    });
    clay::DelayedCall(this, kNextFoodAfterWithdraw, [this] {
      if (!IsFinished) InitChopFood();
    });
  });
}

// Moves the holders to the hand from left to right. The finger cut is in `_totalChopCount` too:
// with 5 target cuts, 2 good ones and the finger, the first 2 holders go together and a 0.02 s
// wait follows each later one.
clay::Routine ChopControl::PutPieceInHand() {
  int atOnce = _targetCutCount - _totalChopCount;
  for (size_t i = 0; i < _withdrawList.size(); ++i) {
    if (_withdrawList[i] && HandPoint) _withdrawList[i]->GetObject().SetParent(&HandPoint->GetObject(), true);
    if (int(i) >= atOnce) co_await clay::Seconds(kSliceFollow);
  }
}

// Starts the next batch, no larger than the lines still left. `_showCount` goes back to 0, so a
// cut before the hand has reached its first new point counts as a cut finger.
void ChopControl::ResetChopCount() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS08002);
  int a = RandomBatch();
  _showCount = 0;
  _currentChopCount = 0;
  _onceChopCount = std::min(a, _targetCutIndex);
  _lineRoutine = StartCoroutine(MoveToShowTargetLine(), "MoveToShowTargetLine");
}

// Slides the hand one chop point left per step and reveals a line on each arrival.
// `_targetCutIndex` changes only on arrival, so `working` tracks the steps; each tween captures
// its own `index` because `working` moves on. From index 3 with a batch of 2, the hand goes to
// points 2 and 1.
clay::Routine ChopControl::MoveToShowTargetLine() {
  int working = _targetCutIndex;
  for (int step = 0; step < _onceChopCount; ++step) {
    --working;
    if (Hand) {
      int index = working;
      clay::Tween::Move(*Hand, HandAt(index), MoveOneLineDuration)
          .SetEase(clay::Ease::Linear)
          .OnComplete([this, index] {
            ++_showCount;
            if (LineControl) LineControl->ShowLine(index);
            _targetCutIndex = index;
          });
    } else {
      ++_showCount;
      if (LineControl) LineControl->ShowLine(working);
      _targetCutIndex = working;
    }
    co_await clay::Seconds(MoveOneLineDuration);
  }
}

// Closes the board, sends the hand off and passes the food to the callback. No new food is started
// here; after a finished food InitChopFood has to be called from outside this class.
void ChopControl::ConfirmDone() {
  IsChopable = false;
  if (Hand)
    clay::Tween::Move(*Hand, Hand->Position() - ArrivalDirection(), kHandAwaySeconds)
        .SetDelay(kHandAwayDelay)
        .SetEase(clay::Ease::Linear);
  if (_doneChopCallback) _doneChopCallback(_currentFood.Get());
}

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
