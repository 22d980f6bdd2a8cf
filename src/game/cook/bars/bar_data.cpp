/*
 * Finds a bar's settings row by id, or builds a default row carrying that id.
 */
#include "game/cook/bars/bar_data.h"

namespace Pantrovia::Cook {

ProgressBarDataItem ProgressBarDataItem::Fallback(std::string id) {
  ProgressBarDataItem row;
  row.ID = std::move(id);
  return row;
}

const ProgressBarDataItem* CookProgressBarData::GetProgressBarData(std::string_view id) const {
  for (const ProgressBarDataItem& row : ProgressBarDataList)
    if (row.ID == id) return &row;
  // A row returned above points into the list, so changing the list can invalidate it.
  return nullptr;
}

}  // namespace Pantrovia::Cook
