/*
 * Runs a one-armed-bandit draw for a free dish. The winner is chosen and recorded before anything
 * moves, so the lever and the reels only reveal a result that already stands. Control passes along
 * a chain of delays and tween completions: the panel slides in, the lever's release calls back
 * into the manager, both strips lap, the first one settles on the winner, and the panel returns to
 * where it started before the caller's callback runs. The lap counter is shared by both strips,
 * and it is the first strip's count that stops the second.
 */
#include "game/foundation/oldmenu/food_menu_free_food.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia::Menu {

// ---- a dish place ----

void FoodMenuFreeFoodControl::OnInitItemData(const FoodItem& item) {
  ShowSprite(ResourcesLoader::GeFoodSprite(item.ItemName));
}

// Clears or replaces the picture. With a null sprite the image is switched off and its size left
// alone, so an empty place draws no blank box.
void FoodMenuFreeFoodControl::ShowSprite(std::shared_ptr<const clay::Sprite> sprite) {
  if (!FoodImage) return;
  FoodImage->sprite = std::move(sprite);
  FoodImage->SetEnabled(FoodImage->sprite != nullptr);
  if (FoodImage->sprite) FoodImage->SetNativeSize();
}

// ---- the lever ----

void FoodMenuFreeDragControl::OnPointerDown(clay::PointerEventData& e) {
  // Kept for OnPointerUp, which measures the pull from here.
  _oriClickPos = e.position;
  clay::LogInfo("Down");
}

void FoodMenuFreeDragControl::OnBeginDrag(clay::PointerEventData&) { clay::LogInfo("Drag"); }

// Height alone decides, sideways movement is ignored. A press at y 400 released at 390 gives
// exactly 10 and does nothing; released at 389 it gives 11 and pulls.
void FoodMenuFreeDragControl::OnPointerUp(clay::PointerEventData& e) {
  // Screen points count up from the bottom: a pull ends below its press.
  if (_oriClickPos.y - e.position.y <= kPullPixels) return;
  clay::LogInfo("Up");
  if (_clickUpCallback) _clickUpCallback();
}

// ---- the draw ----

void FoodMenuFreeFoodManager::OnInitFreeFood(const std::vector<FoodItem>& foodItems,
                                             std::function<void()> action) {
  _showContainerAfterFreeFoodCallback = std::move(action);
  _isDone = false;
  // Must be read before ShowContainer moves the panel, because EndDraw slides it back to this
  // local position.
  if (FreeContainerRectTrans) oriPos = FreeContainerRectTrans->LocalPosition();

  _currentFoodItemLists.clear();
  for (const FoodItem& item : foodItems)
    if (item.ItemLevel == FoodLevel::FREE) _currentFoodItemLists.push_back(item);

  _currentChooseFoodItem.reset();
  // Catalogue order decides, not chance: the first free dish whose name is not yet taken wins.
  for (const FoodItem& item : _currentFoodItemLists)
    if (!RestaurantCommonData::OnJudgeIsTakeFreeFood(item.ItemName)) {
      _currentChooseFoodItem = item;
      break;
    }
  // Every free dish taken and the cycle not yet full (fewer than five free dishes): the first one is
  // handed out again, and it is this draw's dish, so the reel ends on its picture.
  if (!_currentChooseFoodItem && !_currentFoodItemLists.empty())
    _currentChooseFoodItem = _currentFoodItemLists.front();
  if (_currentChooseFoodItem) {
    // Recorded ahead of the spin, so the outcome does not depend on the animation finishing.
    RestaurantCommonData::Running()->FoodData.ChosedFreeFood.push_back(*_currentChooseFoodItem);
    RestaurantCommonData::SaveRunning(false);
  }

  // The won dish stands at place 0 under the free picture and shows itself at place 5; the other free
  // dishes follow in order on both strips, and the places left over repeat the free dishes, so no place
  // of a turning strip stands empty.
  std::vector<FoodItem> order;
  if (_currentChooseFoodItem) order.push_back(*_currentChooseFoodItem);
  // Compared by name, so the winner is not listed a second time behind itself.
  for (const FoodItem& item : _currentFoodItemLists)
    if (!_currentChooseFoodItem || item.ItemName != _currentChooseFoodItem->ItemName) order.push_back(item);
  _tempSprite =
      _currentChooseFoodItem ? ResourcesLoader::GeFoodSprite(_currentChooseFoodItem->ItemName) : nullptr;
  // With free dishes A, B, C and B won, the order is B, A, C. Places 1 to 4 show A, C, B, A, the
  // last two by wrapping: k 3 gives (3 - 3) % 3 = 0 and k 4 gives 1. Place 5 has k 0 and shows B.
  for (size_t i = 0; i < FreeFoodCtrls.size(); ++i) {
    auto& place = FreeFoodCtrls[i];
    if (!place) continue;
    const size_t k = i % kPlacesPerStrip;
    if (order.empty())
      place->ShowSprite(nullptr);
    else if (i == 0)
      place->ShowSprite(FreeSprite);
    else
      place->OnInitItemData(order[k < order.size() ? k : (k - order.size()) % order.size()]);
  }

  if (FreeDragControl) FreeDragControl->SetClickUpCallback(clay::Owned(this, [this] { OnPull(); }));
  // Runs even when there is no free dish: the places are then blank, and a pull still leads to the
  // end of the draw.
  ShowContainer();
}

void FoodMenuFreeFoodManager::ShowContainer() {
  if (!FreeContainerRectTrans) return;
  if (clay::Object* parent = FreeContainerRectTrans->GetObject().Parent())
    if (clay::Object* grand = parent->Parent()) grand->SetAsLastSibling();
  clay::DelayedCall(this, kShowDelay, [this] {
    if (ShowMask) ShowMask->SetActive(true);
    if (HandAnima) HandAnima->GetObject().SetActive(true);
    clay::Transform& panel = FreeContainerRectTrans->GetTransform();
    glm::vec3 at = FreeContainerShowPoint ? FreeContainerShowPoint->Position() : panel.Position();
    glm::vec3 scale = FreeContainerShowPoint ? FreeContainerShowPoint->LocalScale() : glm::vec3(1);
    clay::Tween::Scale(panel, scale, kSlideSeconds);
    // Pulls are accepted from this tween's completion on, so one made while the panel is still
    // sliding is ignored.
    clay::Tween::Move(panel, at, kSlideSeconds).SetOwner(this).OnComplete([this] {
      auto* day = clay::Object::FindObjectOfType<RestaurantManager>();
      CharacterSoundControl::PlayFreeFoodChoice(day ? day->ChefSex() : CharacterSex::男);
      _isCanClick = true;
      clay::StartRoutine(this, HandWiggle(), "HandWiggle");
    });
  });
}

// Four turns of 20, -20, 20 and -20 degrees add up to zero, so the lever gains no net angle. They
// take 0.6 seconds, and with the rest of 2.3 a cycle lasts 2.9.
clay::Routine FoodMenuFreeFoodManager::HandWiggle() {
  while (_isCanClick && HandShakeRotatePoint) {
    for (float turn : {kWiggleDegrees, -kWiggleDegrees, kWiggleDegrees, -kWiggleDegrees}) {
      clay::Tween::BlendableLocalRotate(*HandShakeRotatePoint, glm::vec3(turn, 0, 0), kWiggleSeconds);
      co_await clay::Seconds(kWiggleSeconds);
    }
    co_await clay::Seconds(kWiggleRest);
  }
}

void FoodMenuFreeFoodManager::OnPull() {
  if (!_isCanClick) return;
  // Dropped at once, so a second pull during the delay or the spin cannot start the strips again.
  _isCanClick = false;
  // The name must match the one given to StartRoutine. Stopping the routine leaves a turn already
  // under way, hence the Kill that follows.
  clay::StopRoutine(this, "HandWiggle");
  if (HandShakeRotatePoint) clay::Tweens::Kill(HandShakeRotatePoint.Get());
  if (HandAnima) HandAnima->SetTrigger("按下");
  clay::DelayedCall(this, kStartDelay, [this] { OnStartMoveItem(); });
}

void FoodMenuFreeFoodManager::OnStartMoveItem() {
  _moveCount_1 = 0;
  if (Trans1) Lap(*Trans1, [this] { OnLapOne(); });
  if (Trans2) Lap(*Trans2, [this] { OnLapTwo(); });
}

// The time follows from the distance, so strips starting at different heights keep the same
// average speed. From the bottom at -700 to the top at 300 is 1000 units, about 3.3 seconds at
// speed 300.
void FoodMenuFreeFoodManager::Lap(clay::RectTransform& strip, std::function<void()> then) {
  float distance = std::abs(_topPosY - strip.AnchoredPosition().y);
  clay::Ref<clay::RectTransform> held(&strip);
  clay::Tween::AnchorPosAxis(strip, 1, _topPosY, distance / MoveSpeed)
      .SetEase(clay::Ease::OutCubic)
      .SetOwner(this)
      .OnComplete([this, held, then = std::move(then)] {
        // The jump comes before `then`, so the next lap or the final glide measures from the
        // bottom. The strip is checked because it may have gone during the tween.
        if (held) held->SetAnchoredPosition({0, _buttonPosY});
        then();
      });
}

// The count rises before the test: with _moveMax 1 the first finished lap makes it 1, and the
// strip goes straight to its final glide.
void FoodMenuFreeFoodManager::OnLapOne() {
  ++_moveCount_1;
  if (_moveCount_1 < _moveMax) {
    Lap(*Trans1, [this] { OnLapOne(); });
    return;
  }
  // The last lap: the free picture gives way to the won dish, which comes to rest in the window.
  if (!FreeFoodCtrls.empty() && FreeFoodCtrls[0]) FreeFoodCtrls[0]->ShowSprite(_tempSprite);
  // Lap has just put the strip at -700, so the glide to -200 covers 500 units, about 1.7 seconds
  // at speed 300.
  float distance = std::abs(_showPosY - _buttonPosY);
  clay::Tween::AnchorPosAxis(*Trans1, 1, _showPosY, distance / MoveSpeed)
      .SetEase(clay::Ease::OutCubic)
      .SetOwner(this)
      .OnComplete([this] { EndDraw(); });
}

// Laps again for as long as the first strip has not reached its count, so a second strip that
// arrives early goes round once more.
void FoodMenuFreeFoodManager::OnLapTwo() {
  if (_moveCount_1 >= _moveMax) return;  // it rests at the bottom
  Lap(*Trans2, [this] { OnLapTwo(); });
}

void FoodMenuFreeFoodManager::EndDraw() {
  if (FreeFoodEffect) FreeFoodEffect->SetActive(true);
  // The hold leaves the effect and the won dish in view for a second before the panel shrinks
  // back.
  clay::DelayedCall(this, kEndHold, [this] {
    if (HandAnima) HandAnima->SetTrigger("消失");
    if (!FreeContainerRectTrans) return;
    clay::Transform& panel = FreeContainerRectTrans->GetTransform();
    clay::Tween::Scale(panel, 1.f, kSlideSeconds);
    clay::Tween::LocalMove(panel, oriPos, kSlideSeconds).SetOwner(this).OnComplete([this] {
      if (Canvas) Canvas->overrideSorting = false;
      _isDone = true;
      // Moved into a local first, so the function stays alive while it runs even if the member is
      // assigned meanwhile. _isDone is already true by then, so the callback sees a finished draw.
      if (auto then = std::move(_showContainerAfterFreeFoodCallback)) then();
      if (ShowMask) ShowMask->SetActive(false);
      // Undoes ShowContainer's raising of the grandparent, and puts the parent first among its
      // siblings as well.
      if (clay::Object* parent = FreeContainerRectTrans->GetObject().Parent()) {
        parent->SetAsFirstSibling();
        if (clay::Object* grand = parent->Parent()) grand->SetAsFirstSibling();
      }
    });
  });
}

}  // namespace Pantrovia::Menu
