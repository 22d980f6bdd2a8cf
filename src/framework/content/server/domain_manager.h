#pragma once
// Chooses the content server for each package download: the domain stored from earlier downloads, or the
// first of a domain list fetched from the domain-list service and cached as "domain.json" in the
// persistent data folder; then starts the package's download there. One instance lives on the download
// service's object (its template places it); its choices are process-wide.
//
//   DomainManager::Ins()->DownloadFromUrlCombine(packageDownloader, "japaneserestaurant");
#include <functional>
#include <map>
#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Orn {

class PackageDownloader;

class DomainManager : public MonoSingleton<DomainManager> {
 public:
  /// The base URL chosen for a package's pending download; set empty when a choice starts.
  static inline std::map<std::string, std::string> realUrlList;
  /// -1 while the package may take the stored domain; 0 once a stored domain was discarded for it.
  static inline std::map<std::string, int> downLoadTypeDic;

  /// Chooses the server for `filename` and starts that package's download on `packageDownloader`. The
  /// outcome arrives through the downloader's events; a download that ended meanwhile is not started.
  void DownloadFromUrlCombine(PackageDownloader& packageDownloader, const std::string& filename);

  /// Makes sure a domain list is read (the cached file first, else a download), then runs `action`.
  static void GetDomainUrlJson(std::function<void()> action);
  /// Downloads the domain list afresh (the cached file when that fails), then runs `action`.
  static void DownLoadDomainUrlJson(std::function<void()> action);
  static void ClearAllDownLoadData(const std::string& filename);
  static void ClearRealUrlList(const std::string& filename);
  static void ClearDownLoadTypeDic(const std::string& filename);

  /// "domain.json" in the persistent data folder.
  static std::string DomainFilePath();
  /// The settings key naming the domain-list service that the cached list and the stored domain came
  /// from; when it is not the configured one, both are dropped as the component wakes.
  static constexpr const char* kListSourceKey = "DomainListSource";
  /// Forgets the process-wide choices (tests and the driver between runs).
  static void ResetState();

 protected:
  void OnAwake() override;

 private:
  static void UseDomainUrlJsonUrl(const std::string& filename, std::function<void()> action);
  clay::Routine FetchDomainList(std::function<void()> action);
};

BOOST_DESCRIBE_STRUCT(DomainManager, (clay::Component), ())

}  // namespace Tovaro::Orn
