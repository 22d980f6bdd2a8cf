/*
 * Passes a strip's drag events on to its owner and works out which rank lies under the strip.
 * SetPositions must come first, as it builds the limits that RankUnder searches. Follow then keeps
 * the open rank in step with the position, and Snap glides to that rank.
 */
#include "game/littlegame/little_game_star_scroll_rect.h"

#include <cmath>

#include "engine/base/log.h"

namespace Pantrovia::LittleGame {

void LittleGameStarScrollRect::InitCallback(std::function<void()> startDrag, std::function<void()> onDrag,
                                            std::function<void()> endDrag) {
  _startDragCallback = std::move(startDrag);
  _onDragCallback = std::move(onDrag);
  _endDragCallback = std::move(endDrag);
}

void LittleGameStarScrollRect::OnBeginDrag(clay::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  if (_startDragCallback) _startDragCallback();
}

void LittleGameStarScrollRect::OnDrag(clay::PointerEventData& e) {
  // The base handles the event first, so a callback that reads the strip sees the result of this
  // drag.
  ScrollRect::OnDrag(e);
  if (_onDragCallback) _onDragCallback();
}

void LittleGameStarScrollRect::OnEndDrag(clay::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  if (_endDragCallback) _endDragCallback();
}

void RankStrip::SetPositions(const std::vector<float>& scrollPos, float lastLimit) {
  _scrollPos = scrollPos;
  int n = int(scrollPos.size());
  _limits.assign(n + 1, 0);
  if (n == 0) return;
  _limits[0] = 0;
  _limits[n] = lastLimit;
  // Each inner limit lies halfway between neighbours: positions 0, 0.5, 1 with lastLimit 1 give 0,
  // 0.25, 0.75, 1. The positions must rise.
  for (int i = 1; i < n; ++i) _limits[i] = (scrollPos[i - 1] + scrollPos[i]) / 2;
}

int RankStrip::RankUnder(float p, bool lastInclusive) const {
  int n = int(_scrollPos.size());
  for (int i = 0; i < n; ++i) {
    bool last = i == n - 1;
    // A shared limit belongs to the higher rank: with those limits 0.25 is rank 1, and 1 is rank 2
    // only if lastInclusive is set.
    if (p >= _limits[i] && (p < _limits[i + 1] || (last && lastInclusive && p <= _limits[i + 1]))) return i;
  }
  clay::LogError("边界值出错");
  return -1;
}

void RankStrip::Open(std::vector<clay::Ref<LittleGameStartItem>>& items, int index) {
  // An index of -1 matches no item, so every row is hidden.
  _currentOpenItemIndex = index;
  for (int i = 0; i < int(items.size()); ++i)
    if (LittleGameStartItem* item = items[i].Get())
      i == index ? item->ShowStarImage() : item->HideStarImage();
}

void RankStrip::Follow(LittleGameStarScrollRect& strip, std::vector<clay::Ref<LittleGameStartItem>>& items,
                       bool lastInclusive) {
  _lastP = strip.NormalizedPosition().x;
  int i = RankUnder(_lastP, lastInclusive);
  if (i != _currentOpenItemIndex) Open(items, i);
}

int RankStrip::SnapIndex(float p) const {
  if (_currentOpenItemIndex >= 0 || _scrollPos.empty()) return _currentOpenItemIndex;
  // A drag that ends past an end has no rank open: it goes to the rank at that end.
  return p < _limits.front() ? 0 : int(_scrollPos.size()) - 1;
}

void RankStrip::Snap(LittleGameStarScrollRect& strip, std::vector<clay::Ref<LittleGameStartItem>>& items) {
  // An earlier glide would otherwise go on writing the position against the new one.
  _t.Kill();
  if (_scrollPos.empty()) return;
  float p = strip.NormalizedPosition().x;
  if (_currentOpenItemIndex < 0) Open(items, SnapIndex(p));
  float target = _scrollPos.at(_currentOpenItemIndex);
  clay::Ref<LittleGameStarScrollRect> ref(&strip);
  // The time follows the distance: from 0.4 to 0.5 takes 0.1 / 0.1 = 1 second.
  _t = clay::Tween::To<float>(
      &strip, [ref] { return ref ? ref->NormalizedPosition().x : 0.f; },
      [ref](float x) {
        if (ref) ref->SetNormalizedPosition({x, ref->NormalizedPosition().y});
      },
      target, std::abs(p - target) / 0.1f);
}

}  // namespace Pantrovia::LittleGame
