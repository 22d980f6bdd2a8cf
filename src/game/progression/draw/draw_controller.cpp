/*
 * Turns the lottery settings and the saved collection into a pool of candidates, then picks one by
 * weight. InitPools has to run before Draw: the pool, the completed prizes left out of it and the
 * increment factor stay as they were at that moment. The not-drawn counts are read afresh at each
 * draw, so weights can grow between draws of one pool. Draw raises those counts only after the
 * pick, so a draw never affects its own odds.
 */
#include "game/progression/draw/draw_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/collect_draw_piece_control.h"

namespace Pantrovia::Draw {

using Data::StorageData::PlayerStorageData;

// With InitiakWeight 1, Increment 0.5, a factor of 2 and 3 draws missed, the step is 1 and the
// weight 4.
float DrawItem::GetWeight(float incrementTimes, int notDrawCount) const {
  float step = ItemData->Increment * incrementTimes;
  return ItemData->InitiakWeight + step * float(notDrawCount);
}

int DrawItem::GetRandomPieceIndex() const { return clay::Random::Range(0, ItemData->PieceCount); }

void DrawController::Awake() {
  Singleton<DrawController>::Awake();
  auto inn = PlayerStorageData::JapaneseRestaurantData();
  if (inn && inn->BuildingState == BuildingState::已解锁) CurrentRestaurantType = RestaurantType::日式;
}

// Values 4 to 7 are the coins and the empty draw; kinds from 8 up are tools again, hence two
// comparisons.
bool DrawController::IsTool(DrawItemType type) { return int(type) < 4 || int(type) > 7; }

int DrawController::GetCoint(DrawItemType type) {
  switch (type) {
    case DrawItemType::金币1:
      return 10;
    case DrawItemType::金币2:
      return 50;
    case DrawItemType::金币3:
      return 100;
    default:
      return 0;
  }
}

// Growth slows as the collection fills: 10 pieces still give 2, 11 to 20 give 0.4, and 21 or more
// give 0.2.
float DrawController::IncrementTimes(int pieces) {
  if (pieces <= 10) return 2;
  if (pieces <= 20) return .4f;
  return .2f;
}

void DrawController::InitPools() {
  // Emptied before the settings are checked, so a failed load leaves no stale candidates and the
  // next draw comes out empty.
  _drawPool1.clear();
  auto config = ResourcesLoader::LoadDrawData<DrawItemsConfig>();
  if (!config) {
    clay::LogError("抽奖数据配置 is missing: the lottery has no prizes to draw");
    return;
  }
  // The premium appliance set is owned from the start: its rows weigh nothing.
  for (auto& row : config->ItemDataList)
    if (row && IsTool(row->ItemType)) row->InitiakWeight = row->Increment = 0;
  _incrementTimes = IncrementTimes(CollectDrawPieceControl::GetTotalPieceTypeCount());
  // A restaurant value of 0 admits rows 0 to 8 and a value of 1 rows 0 to 9, capped at the last
  // row; an empty list gives -1 and the loop does not run.
  int last = std::min(GeneralItemCount + int(CurrentRestaurantType), int(config->ItemDataList.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    auto& row = config->ItemDataList[size_t(i)];
    // Skipped rows close up the pool, so a pool index is not a settings row index.
    if (!row || CollectDrawPieceControl::IsItemCollectAll(row->ItemType)) continue;
    _drawPool1.push_back(DrawItem{row});
  }
}

DrawResult DrawController::Draw() {
  clay::LogError("去池子1!!");
  DrawResult result = DrawFromPool1();
  AddOrtherNotGetDrawCount(result.Type);
  return result;
}

// The comparison is strict, so a zero weight can't win: with weights 0, 3, 1, r = 0 picks index 1
// and r = 3 picks index 2.
int DrawController::Pick(const std::vector<float>& weights, float r) {
  float total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total > r) return int(i);
  }
  return -1;
}

DrawResult DrawController::DrawFromPool1() {
  std::vector<float> weights;
  float sum = 0;
  for (const DrawItem& item : _drawPool1) {
    // Coins and the empty draw pass a count of 0 and so keep their initial weight.
    int notDrawn = IsTool(item.ItemData->ItemType)
                       ? CollectDrawPieceControl::GetItemNotDrawCount(item.ItemData->ItemType)
                       : 0;
    weights.push_back(item.GetWeight(_incrementTimes, notDrawn));
    sum += weights.back();
  }
  DrawResult result;
  int winner = sum > 0 ? Pick(weights, clay::Random::Range(0.f, sum)) : -1;
  // The float range takes in the sum itself, which no running total passes: that draw is the last prize.
  if (winner < 0 && sum > 0)
    for (size_t i = weights.size(); i-- > 0 && winner < 0;)
      if (weights[i] > 0) winner = int(i);
  // A pool that weighs nothing has no winner: the capsule is empty.
  if (winner < 0) {
    result.Type = DrawItemType::空;
    return result;
  }
  const DrawItem& won = _drawPool1[size_t(winner)];
  result.Type = won.ItemData->ItemType;
  result.PieceIndex = won.GetRandomPieceIndex();
  return result;
}

// Walks the pool, not the settings, so a tool left out of the pool keeps its count unchanged.
void DrawController::AddOrtherNotGetDrawCount(DrawItemType drawType) {
  for (const DrawItem& item : _drawPool1)
    if (IsTool(item.ItemData->ItemType) && item.ItemData->ItemType != drawType)
      CollectDrawPieceControl::AddNotDrawCount(item.ItemData->ItemType);
}

}  // namespace Pantrovia::Draw
