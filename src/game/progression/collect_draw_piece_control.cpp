/*
 * Keeps the player's collected pieces and the count of draws that missed each item. Every call
 * fetches the stored record, works on it and, if it changes something, hands it back to storage,
 * so no state lives in this class. A type's record is made on first need, with one counter per
 * piece. Types whose set has been completed wait in a separate list until they are removed from
 * it.
 */
#include "game/progression/collect_draw_piece_control.h"

#include <algorithm>

#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"

namespace Pantrovia {

using Data::CollectItemData;
using Data::DrawItemData;
using Data::StorageData::PlayerStorageData;
using Data::StorageData::StorageDataTool;

namespace {

// The pointer leads into the list itself, so edits through it change the record; it must not be
// used after the list grows.
CollectItemData* FindCollect(Data::CollectItemDatas& all, DrawItemType type) {
  auto it = std::find_if(all.CollectItemDataList.begin(), all.CollectItemDataList.end(),
                         [type](const CollectItemData& d) { return d.Type == type; });
  return it == all.CollectItemDataList.end() ? nullptr : &*it;
}

// Duplicates don't help: [2, 0] is incomplete, [1, 1] is complete. An empty piece list passes too,
// since all_of is true of an empty range.
bool Complete(const CollectItemData& entry) {
  return std::all_of(entry.PieceCollectState.begin(), entry.PieceCollectState.end(),
                     [](int32_t c) { return c >= 1; });
}

void SaveCollect(const std::shared_ptr<Data::CollectItemDatas>& all) {
  PlayerStorageData::SetCollectItemDatas(all);
}

}  // namespace

// This sets the length of a new record's piece list, and so the valid piece indexes, 0 to one less
// than the count. A type that falls to the default gets an empty list.
int CollectDrawPieceControl::PieceCount(DrawItemType type) {
  switch (type) {
    case DrawItemType::高级锅:
    case DrawItemType::高级烤箱:
    case DrawItemType::高级铁板:
    case DrawItemType::高级炸篮:
      return 6;
    case DrawItemType::西式可乐机:
      return 2;
    case DrawItemType::日式清酒壶:
      return 4;
    default:
      return 0;
  }
}

bool CollectDrawPieceControl::IsFirstEnterDrawModule() { return PlayerStorageData::IsFirstEnterDrawModule(); }
void CollectDrawPieceControl::SetIsFirstEnterDrawModule(bool v) {
  PlayerStorageData::SetIsFirstEnterDrawModule(v);
}
bool CollectDrawPieceControl::IsGetFirstPiece() { return PlayerStorageData::IsGetFirstPiece(); }
void CollectDrawPieceControl::SetIsGetFirstPiece(bool v) { PlayerStorageData::SetIsGetFirstPiece(v); }

void CollectDrawPieceControl::ClearAllData() {
  StorageDataTool::DeleteKey("CollectItemDatas");
  StorageDataTool::DeleteKey("DrawItemDatas");
  SetIsFirstEnterDrawModule(true);
  // Empty records read back as new ones.
  PlayerStorageData::SetCollectItemDatas(nullptr);
  PlayerStorageData::SetDrawItemDatas(nullptr);
}

// Adds one piece, and a repeat raises its counter. A piece index outside the record makes at()
// throw before anything is saved.
void CollectDrawPieceControl::AddCollect(DrawItemType type, int pieceIndex, bool isDefault) {
  auto all = PlayerStorageData::CollectItemDatas();
  if (CollectItemData* entry = FindCollect(*all, type)) {
    entry->PieceCollectState.at(pieceIndex) += 1;
    // For a two-piece item at [1, 0], piece 1 gives [1, 1] and the type is listed as newly
    // complete. Another piece of a complete set lists it again, moved to the end and never twice.
    // Default pieces are counted without being listed.
    if (!isDefault && Complete(*entry)) {
      auto& fresh = all->NewCollectTypeList;
      if (auto it = std::find(fresh.begin(), fresh.end(), type); it != fresh.end()) fresh.erase(it);
      fresh.push_back(type);
    }
  } else {
    // A first piece can't complete a set, as the sets have at least two pieces, so nothing is
    // listed here.
    CollectItemData created;
    created.Type = type;
    created.PieceCollectState.assign(PieceCount(type), 0);
    created.PieceCollectState.at(pieceIndex) = 1;
    all->CollectItemDataList.push_back(std::move(created));
  }
  SaveCollect(all);
}

// Completes the set in one go without listing it as new. Missing pieces rise to 1 and higher
// counts stay: [3, 0] becomes [3, 1].
void CollectDrawPieceControl::AddCollect(DrawItemType type) {
  auto all = PlayerStorageData::CollectItemDatas();
  if (CollectItemData* entry = FindCollect(*all, type)) {
    for (int32_t& c : entry->PieceCollectState) c = std::max(c, 1);
  } else {
    CollectItemData created;
    created.Type = type;
    created.PieceCollectState.assign(PieceCount(type), 1);
    all->CollectItemDataList.push_back(std::move(created));
  }
  SaveCollect(all);
}

bool CollectDrawPieceControl::IsItemCollectAll(DrawItemType type) {
  const CollectItemData* entry = FindCollect(*PlayerStorageData::CollectItemDatas(), type);
  return entry && Complete(*entry);
}

void CollectDrawPieceControl::AddNewCollectAllType(DrawItemType type) {
  auto all = PlayerStorageData::CollectItemDatas();
  auto& fresh = all->NewCollectTypeList;
  // Taking out the old entry first keeps the type in the list once, at its newest place.
  if (auto it = std::find(fresh.begin(), fresh.end(), type); it != fresh.end()) fresh.erase(it);
  fresh.push_back(type);
  SaveCollect(all);
}

std::vector<DrawItemType> CollectDrawPieceControl::GetNewCollectAllTypeList() {
  return PlayerStorageData::CollectItemDatas()->NewCollectTypeList;
}

void CollectDrawPieceControl::RemoveNewCollectAllType(DrawItemType type) {
  auto all = PlayerStorageData::CollectItemDatas();
  auto& fresh = all->NewCollectTypeList;
  if (auto it = std::find(fresh.begin(), fresh.end(), type); it != fresh.end()) fresh.erase(it);
  SaveCollect(all);
}

void CollectDrawPieceControl::RemoveAllNewCollectAllType() {
  auto all = PlayerStorageData::CollectItemDatas();
  all->NewCollectTypeList.clear();
  SaveCollect(all);
}

// Not a pure read: asking about an unknown type stores an all-zero record for it. The caller gets
// a copy, so changing it doesn't touch the stored counts.
std::vector<int32_t> CollectDrawPieceControl::ItemCollectState(DrawItemType type) {
  auto all = PlayerStorageData::CollectItemDatas();
  if (const CollectItemData* entry = FindCollect(*all, type)) return entry->PieceCollectState;
  CollectItemData created;
  created.Type = type;
  created.PieceCollectState.assign(PieceCount(type), 0);
  all->CollectItemDataList.push_back(created);
  SaveCollect(all);
  return created.PieceCollectState;
}

// Counts different pieces, not copies: records [3, 0] and [1, 1, 0, 2] give 1 + 3 = 4.
int CollectDrawPieceControl::GetTotalPieceTypeCount() {
  int total = 0;
  for (const CollectItemData& entry : PlayerStorageData::CollectItemDatas()->CollectItemDataList)
    total += int(std::count_if(entry.PieceCollectState.begin(), entry.PieceCollectState.end(),
                               [](int32_t c) { return c > 0; }));
  return total;
}

int CollectDrawPieceControl::GetItemNotDrawCount(DrawItemType type) {
  for (const DrawItemData& d : PlayerStorageData::DrawItemDatas()->DrawItemDataList)
    if (d.Type == type) return d.NotDrawTime;
  return 0;
}

int CollectDrawPieceControl::AddNotDrawCount(DrawItemType type) {
  auto all = PlayerStorageData::DrawItemDatas();
  // Stays -1 when no record matches; the type then gets one that starts at 1, this miss included.
  int count = -1;
  for (DrawItemData& d : all->DrawItemDataList)
    if (d.Type == type) count = ++d.NotDrawTime;
  if (count < 0) {
    all->DrawItemDataList.push_back({type, 1});
    count = 1;
  }
  PlayerStorageData::SetDrawItemDatas(all);
  return count;
}

void CollectDrawPieceControl::ResetNotDrawCount(DrawItemType type) {
  auto all = PlayerStorageData::DrawItemDatas();
  bool found = false;
  for (DrawItemData& d : all->DrawItemDataList)
    if (d.Type == type) d.NotDrawTime = 0, found = true;
  // A type without a record gets one at 0, which reads the same as having none.
  if (!found) all->DrawItemDataList.push_back({type, 0});
  PlayerStorageData::SetDrawItemDatas(all);
}

}  // namespace Pantrovia
