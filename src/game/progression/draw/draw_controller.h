#pragma once
// The capsule lottery's rules: a pool of candidate prizes built from the lottery settings and the
// player's piece collection, and one weighted draw a capsule. The premium appliance set is owned from
// the start, so every tool row weighs nothing and a draw gives one of the three coin prizes or nothing,
// in proportion to their rows' weights; the tools' not-drawn counters still grow and are saved.
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/collect_item_data.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Draw {

/// One row of the lottery settings ("InitiakWeight" keeps the settings' own spelling).
struct DrawItemConfig {
  DrawItemType ItemType = DrawItemType::高级锅;
  float InitiakWeight = 1;
  /// Weight added per draw without the prize, times the pool's factor.
  float Increment = 1;
  /// Pieces that make the prize complete.
  int PieceCount = 6;
};
BOOST_DESCRIBE_STRUCT(DrawItemConfig, (), (ItemType, InitiakWeight, Increment, PieceCount))

/// The lottery settings: one row per prize kind, in `DrawItemType` order. Shared: a change made to a
/// row holds for every later reader while the settings stay loaded.
struct DrawItemsConfig {
  std::vector<std::shared_ptr<DrawItemConfig>> ItemDataList;
};
BOOST_DESCRIBE_STRUCT(DrawItemsConfig, (), (ItemDataList))

struct DrawResult {
  DrawItemType Type = DrawItemType::高级锅;
  int PieceIndex = 0;
};
BOOST_DESCRIBE_STRUCT(DrawResult, (), (Type, PieceIndex))

/// A pool entry: the settings' row itself, not a copy.
struct DrawItem {
  std::shared_ptr<DrawItemConfig> ItemData;

  /// InitiakWeight + Increment × incrementTimes × notDrawCount, in single precision.
  float GetWeight(float incrementTimes, int notDrawCount) const;
  int GetRandomPieceIndex() const;
};

class DrawController : public Singleton<DrawController> {
 public:
  /// Rows 0 to this plus the restaurant type are candidates: both drink machines once the inn is open.
  int GeneralItemCount = 8;
  Pantrovia::RestaurantType CurrentRestaurantType = Pantrovia::RestaurantType::西式;

  void Awake() override;

  void InitPools();
  /// One draw, with the tools' not-drawn counters updated and saved.
  DrawResult Draw();
  DrawResult DrawFromPool1();
  void AddOrtherNotGetDrawCount(DrawItemType drawType);
  /// The simulator's coin count of a prize: 10, 50 and 100 for the three coin prizes.
  static int GetCoint(DrawItemType type);
  static bool IsTool(DrawItemType type);
  /// The pool's increment factor for `pieces` pieces held.
  static float IncrementTimes(int pieces);
  /// The weighted pick over `weights` at `r` in [0, sum): the first whose running total passes r, or -1
  /// when none does (every weight 0).
  static int Pick(const std::vector<float>& weights, float r);

  const std::vector<DrawItem>& Pool() const { return _drawPool1; }
  float IncrementTimes() const { return _incrementTimes; }

 private:
  std::vector<DrawItem> _drawPool1;
  float _incrementTimes = 2;

 public:
  BOOST_DESCRIBE_CLASS(DrawController, (Singleton<DrawController>), (GeneralItemCount, CurrentRestaurantType),
                       (), (_incrementTimes))
};

}  // namespace Pantrovia::Draw
