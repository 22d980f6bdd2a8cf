/*
 * Resolves an entry's picture path and picks entries from a list by ad kind and media type,
 * copying those it returns and leaving the input as it was.
 */
#include "product/ads/nilo_advertisment_data.h"

#include <functional>

#include "engine/assets/app_folders.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Product {

std::string NiloAdvertismentData::LocalImagePath() const {
  if (!iconPath.empty()) return iconPath;
  if (adType == AdKind::DEFAULTAD) return clay::AppFolders::StreamingAssetsPath() + "/" + localImagePath;
  return localImagePath;
}

// A null list gives an empty result, while a list without a match gives one entry with blank
// fields, so callers can tell the two apart.
std::vector<NiloAdvertismentData> NiloAdDataHelper::StartUpData(
    const std::vector<NiloAdvertismentData>* tempData) {
  if (!tempData) {
    ULog::Error("StartUpData null ");
    return {};
  }
  using Test = std::function<bool(const NiloAdvertismentData&)>;
  // The classes in order of preference, each with its log line.
  const std::pair<Test, const char*> classes[] = {
      {[](auto& d) { return d.adType == AdKind::AD; }, "StartUpData ad "},
      {[](auto& d) { return d.mediaType == NiloAdMediaType::INDEPENDENT; }, "StartUpData INDEPENDENT "},
      {[](auto& d) { return d.mediaType == NiloAdMediaType::ALL_AGE; }, "StartUpData ALL_AGE "},
      {[](auto& d) { return d.mediaType == NiloAdMediaType::ONE_AGE; }, "StartUpData ONE_AGE "},
  };
  // Classes form the outer loop, so rank beats position: a media type "1" entry at the end wins
  // over a "2" at the front.
  for (auto& [test, line] : classes)
    for (auto& entry : *tempData)
      if (test(entry)) {
        ULog::Error(line);
        return {entry};
      }
  ULog::Info("data error");
  return {NiloAdvertismentData{}};
}

std::vector<NiloAdvertismentData> NiloAdDataHelper::SortKQData(
    const std::vector<NiloAdvertismentData>& data) {
  for (auto& entry : data)
    if (entry.adType == AdKind::AD) return {entry};
  std::vector<NiloAdvertismentData> out;
  // One pass per media type keeps array order within each: self-promotions typed "3", "2", "2"
  // come out as both "2" entries, then the "3". Other types are left out.
  for (const char* media : {NiloAdMediaType::ALL_AGE, NiloAdMediaType::ONE_AGE})
    for (auto& entry : data)
      if (entry.adType == AdKind::SELFAD && entry.mediaType == media) out.push_back(entry);
  return out;
}

}  // namespace Tovaro::Product
