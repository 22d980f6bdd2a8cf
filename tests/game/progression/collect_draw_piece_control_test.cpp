// The piece collection store: wins counted per piece, completed prizes queued for presentation (never
// by granted pieces), the not-drawn counters, and a clear that keeps the first-piece flag.
#include "game/progression/collect_draw_piece_control.h"

#include <gtest/gtest.h>

#include "game/foundation/save_fixture.h"

namespace {

using namespace Pantrovia;
using P = CollectDrawPieceControl;

class CollectDrawPieceControlTest : public SaveFixture {};

TEST_F(CollectDrawPieceControlTest, WonPiecesCountAndCompletePrizesQueueOldestFirst) {
  EXPECT_FALSE(P::IsItemCollectAll(DrawItemType::西式可乐机)) << "no entry yet";
  P::AddCollect(DrawItemType::西式可乐机, 0, false);
  P::AddCollect(DrawItemType::西式可乐机, 0, false);
  P::AddCollect(DrawItemType::西式可乐机, 0, false);
  EXPECT_EQ(P::ItemCollectState(DrawItemType::西式可乐机), (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(P::GetTotalPieceTypeCount(), 1) << "a piece won three times counts once";
  EXPECT_TRUE(P::GetNewCollectAllTypeList().empty());

  // Completing the sake jug first, then the cola machine: the cola machine is last in the queue.
  for (int i = 0; i < 4; ++i) P::AddCollect(DrawItemType::日式清酒壶, i, false);
  P::AddCollect(DrawItemType::西式可乐机, 1, false);
  EXPECT_TRUE(P::IsItemCollectAll(DrawItemType::西式可乐机));
  EXPECT_EQ(P::GetNewCollectAllTypeList(),
            (std::vector<DrawItemType>{DrawItemType::日式清酒壶, DrawItemType::西式可乐机}));

  // The store is the save: a new run reads the same.
  Restart();
  EXPECT_EQ(P::GetTotalPieceTypeCount(), 6);
  P::RemoveNewCollectAllType(DrawItemType::日式清酒壶);
  EXPECT_EQ(P::GetNewCollectAllTypeList(), (std::vector<DrawItemType>{DrawItemType::西式可乐机}));
}

TEST_F(CollectDrawPieceControlTest, GrantedPiecesNeverQueueAndAnAllZeroEntryIsNotComplete) {
  EXPECT_EQ(P::ItemCollectState(DrawItemType::高级锅), std::vector<int32_t>(6, 0));
  EXPECT_FALSE(P::IsItemCollectAll(DrawItemType::高级锅)) << "an all-zero entry";
  for (int i = 0; i < 6; ++i) P::AddCollect(DrawItemType::高级锅, i, true);
  EXPECT_TRUE(P::IsItemCollectAll(DrawItemType::高级锅));
  EXPECT_TRUE(P::GetNewCollectAllTypeList().empty()) << "granted pieces are not presented";
}

TEST_F(CollectDrawPieceControlTest, CountersStartAtZeroAndClearingKeepsTheFirstPieceFlag) {
  EXPECT_EQ(P::GetItemNotDrawCount(DrawItemType::高级烤箱), 0);
  EXPECT_EQ(P::AddNotDrawCount(DrawItemType::高级烤箱), 1);
  EXPECT_EQ(P::AddNotDrawCount(DrawItemType::高级烤箱), 2);
  P::ResetNotDrawCount(DrawItemType::高级烤箱);
  EXPECT_EQ(P::GetItemNotDrawCount(DrawItemType::高级烤箱), 0);

  P::AddCollect(DrawItemType::高级铁板);
  P::SetIsFirstEnterDrawModule(false);
  P::SetIsGetFirstPiece(true);
  P::AddNotDrawCount(DrawItemType::高级炸篮);
  P::ClearAllData();
  EXPECT_TRUE(P::IsFirstEnterDrawModule());
  EXPECT_TRUE(P::IsGetFirstPiece());
  EXPECT_FALSE(P::IsItemCollectAll(DrawItemType::高级铁板));
  EXPECT_EQ(P::GetItemNotDrawCount(DrawItemType::高级炸篮), 0);
  Restart();
  EXPECT_EQ(P::GetTotalPieceTypeCount(), 0) << "cleared in the save too";
}

}  // namespace
