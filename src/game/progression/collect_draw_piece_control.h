#pragma once
// The player's piece collection and the lottery's counters, kept in the save: how often each piece of
// each prize was won, which prizes a won piece completed and were not yet presented, the draws since
// each tool prize last came out, and the first-visit and first-piece flags. Every change writes the save.
#include <cstdint>
#include <vector>

#include "game/foundation/data/collect_item_data.h"

namespace Pantrovia {

class CollectDrawPieceControl {
 public:
  /// Pieces of a prize: six for each premium cooker, two for the cola machine, four for the sake jug;
  /// coins and the empty draw have none.
  static int PieceCount(DrawItemType type);

  static bool IsFirstEnterDrawModule();
  static void SetIsFirstEnterDrawModule(bool value);
  static bool IsGetFirstPiece();
  static void SetIsGetFirstPiece(bool value);

  /// Erases the collection and the counters and marks the lottery as not yet visited.
  static void ClearAllData();
  /// One won (or, with `isDefault`, granted) piece. A won piece that completes its prize moves the prize
  /// to the end of the newly completed list; a granted one never touches that list.
  static void AddCollect(DrawItemType type, int pieceIndex, bool isDefault);
  /// Every piece of the prize won at least once.
  static void AddCollect(DrawItemType type);
  /// True when the prize has an entry and every piece of it was won.
  static bool IsItemCollectAll(DrawItemType type);
  static void AddNewCollectAllType(DrawItemType type);
  static std::vector<DrawItemType> GetNewCollectAllTypeList();
  static void RemoveNewCollectAllType(DrawItemType type);
  static void RemoveAllNewCollectAllType();
  /// The prize's win counts; an all-zero entry is made (and saved) when there is none.
  static std::vector<int32_t> ItemCollectState(DrawItemType type);
  /// Pieces, over all prizes, won at least once.
  static int GetTotalPieceTypeCount();
  static int GetItemNotDrawCount(DrawItemType type);
  /// One more draw without the prize; returns the new count.
  static int AddNotDrawCount(DrawItemType type);
  static void ResetNotDrawCount(DrawItemType type);
};

}  // namespace Pantrovia
