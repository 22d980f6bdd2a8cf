#pragma once
// The chef-rank strip's scroll view: the engine's own, which also tells its owner when a drag begins,
// moves and ends. And the strip's rule for which rank lies under its position: the map panel and the
// select screen's mode panel open that rank's stars while the strip is dragged, and snap to it at the
// end; a strip pulled past either end snaps to the rank at that end.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/ui/scroll_rect.h"
#include "game/littlegame/little_game_start_item.h"

namespace Pantrovia::LittleGame {

class LittleGameStarScrollRect : public clay::ScrollRect {
 public:
  void InitCallback(std::function<void()> startDrag, std::function<void()> onDrag,
                    std::function<void()> endDrag);
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

 private:
  std::function<void()> _startDragCallback, _onDragCallback, _endDragCallback;
};

BOOST_DESCRIBE_STRUCT(LittleGameStarScrollRect, (clay::ScrollRect), ())

/// The strip's ranks: which one lies under a position, its star row opened, and the snap to it.
class RankStrip {
 public:
  /// `lastLimit` is where the top rank's share of the strip ends (the positions run from 0).
  void SetPositions(const std::vector<float>& scrollPos, float lastLimit);
  const std::vector<float>& Limits() const { return _limits; }
  /// The rank under normalised position `p`; -1, logged, past either end. `lastInclusive` lets the top
  /// rank's share include its end.
  int RankUnder(float p, bool lastInclusive) const;
  /// The rank a drag ending at `p` settles on: the open one, else (pulled past an end) the end's.
  int SnapIndex(float p) const;
  /// While dragging: opens the star row of the rank under the strip, hides the others.
  void Follow(LittleGameStarScrollRect& strip, std::vector<clay::Ref<LittleGameStartItem>>& items,
              bool lastInclusive);
  /// At the drag's end: glides to the open rank (the end rank when pulled past an end), at a tenth of
  /// the strip a second.
  void Snap(LittleGameStarScrollRect& strip, std::vector<clay::Ref<LittleGameStartItem>>& items);
  void Stop() { _t.Kill(); }
  int OpenIndex() const { return _currentOpenItemIndex; }
  void SetOpenIndex(int index) { _currentOpenItemIndex = index; }

 private:
  void Open(std::vector<clay::Ref<LittleGameStartItem>>& items, int index);
  std::vector<float> _scrollPos, _limits;
  int _currentOpenItemIndex = -1;
  float _lastP = 0;
  clay::Tween _t;
};

}  // namespace Pantrovia::LittleGame
