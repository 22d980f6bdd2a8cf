/*
 * Runs a package download as one coroutine that verifies the URL, works out the missing bundles
 * and polls an AssetBundleDownloader until it ends. A step that fails records a code with Error
 * and returns, and DownloadRoutine carries on to its normal end. End, reached from the watchdog,
 * the reachability check and outside callers, instead stops the coroutines and raises the events
 * at once. Both ways meet in RaiseDone. Verify reads Common::CommonUrlName, so it must be filled
 * before StartDownload.
 */
#include "framework/content/package/package_downloader.h"

#include <filesystem>
#include <set>

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/common.h"
#include "framework/content/download/file_downloader.h"
#include "framework/content/package/asset_bundle_downloader.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/content/server/tovaro_signer.h"

namespace Tovaro::Orn {

// A value without a described enum member comes back as its number in text, so a log line still
// tells which code it was.
std::string ContentErrorName(emErrorCode code) {
  const char* name = boost::describe::enum_to_string(code, nullptr);
  return name ? name : std::to_string(int(code));
}

PackageDownloader::PackageDownloader() {
  OnUpdate.SetName("PackageDownloader.OnUpdate");
  OnDone.SetName("PackageDownloader.OnDone");
  OnSuccessDone.SetName("PackageDownloader.OnSuccessDone");
  OnFailDone.SetName("PackageDownloader.OnFailDone");
}

// Defined here because the header only forward-declares the two downloader classes, and unique_ptr
// needs their complete types to delete them.
PackageDownloader::~PackageDownloader() = default;

void PackageDownloader::Awake() {
  _isDone = false;
  _complete = _total = 0;
  _errorCode = emErrorCode::None;
  _state = emState::None;
  _currentUrl.clear();
}

// Destruction goes through End, so handlers still attached are called with state Abort while the
// component is being destroyed.
void PackageDownloader::OnDestroy() { AbortDownload(); }

// Tickets start at 1 while _voidedTickets starts at 0, so the first one is valid.
uint64_t PackageDownloader::ReserveStart() { return ++_nextTicket; }

bool PackageDownloader::StartDownload(std::vector<std::string> urlGroup, std::vector<std::string> packList,
                                      Handler onUpdate, Handler onDone) {
  auto catalog = BundleCatalog::Current();
  if (!catalog || !catalog->IsReady()) return false;
  // State None means nothing has begun and _isDone means the last download has ended; every other
  // combination is a download under way.
  if (!_isDone && _state != emState::None) return false;
  _isDone = false;
  _complete = _total = 0;
  _errorCode = emErrorCode::None;
  _state = emState::None;
  _urlGroup = std::move(urlGroup);
  _packagesName = std::move(packList);
  _currentUrl.clear();
  if (onUpdate) OnUpdate.Add(std::move(onUpdate));
  if (onDone) OnDone.Add(std::move(onDone));
  // Copied into both log handlers because they run long after this call; the error code, in
  // contrast, is read when the event is raised.
  std::string first = FirstPackage();
  OnSuccessDone.Add([first](PackageDownloader&) { clay::LogWarning("Package:{} 下载完成", first); });
  OnFailDone.Add([first](PackageDownloader& d) {
    clay::LogError("Package:{} 下载失败{}", first, ContentErrorName(d.ErrorCode()));
  });
  StartCoroutine(DownloadRoutine(), "DownloadRoutine");
  return true;
}

void PackageDownloader::SetState(emState state) {
  _state = state;
  OnUpdate.Emit(*this);
}

// Failures travel in _errorCode, not as exceptions. After a failed Verify, DownloadBundles returns
// at its first check, so handlers see VerifyURL, DownloadAssetBundle and then Failed.
clay::Routine PackageDownloader::DownloadRoutine() {
  SetState(emState::VerifyURL);
  co_await Verify();
  SetState(emState::DownloadAssetBundle);
  co_await DownloadBundles();
  SetState(_errorCode != emErrorCode::None ? emState::Failed : emState::Completed);
  _isDone = true;
  RaiseDone();
  // Ends a watchdog that is still counting, as when the whole download took less than
  // kVerifyLimit.
  StopAllCoroutines();
}

// With tickets 1 and 2 reserved, an end sets _voidedTickets to 2: both are refused and ticket 3 is
// accepted. This happens before OnDone, so a ticket reserved inside a handler stays valid.
void PackageDownloader::RaiseDone() {
  // Any end voids the starts reserved before it.
  _voidedTickets = _nextTicket;
  OnDone.Emit(*this);
  if (_errorCode != emErrorCode::None) {
    OnFailDone.Emit(*this);
  } else {
    // Bundles asked for before they were here load now.
    if (auto* manager = AssetBundleManager::Ins()) manager->ForgetFailedLoads();
    // Raised after the failed loads are forgotten, so a handler can ask for the new bundles
    // straight away.
    OnSuccessDone.Emit(*this);
  }
}

clay::Routine PackageDownloader::Watchdog() {
  co_await clay::Seconds(kVerifyLimit);
  // The limit covers both attempts of Verify together. Waking after verification has finished
  // finds another state and does nothing.
  if (_state == emState::VerifyURL) FailedDownload(emErrorCode::InvalidCommonURL);
}

clay::Routine PackageDownloader::Verify() {
  if (_errorCode != emErrorCode::None) co_return;
  _complete = 0;
  _total = 1;
  OnUpdate.Emit(*this);
  // The base is kept alone for now; the path the server answers is appended to it below. An empty
  // group leaves just that path.
  _currentUrl = _urlGroup.empty() ? std::string() : _urlGroup.front();
  StopCoroutine("Watchdog");
  StartCoroutine(Watchdog(), "Watchdog");
  // A request error and an answer without a real path both use up an attempt; each attempt sends a
  // newly signed request.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::shared_ptr<clay::WebRequest> request =
        TovaroSigner::CreateWWW(Common::CommonUrlName, kSignedSeconds);
    while (!request->IsDone()) co_await clay::NextFrame();
    std::string trueUrl;
    if (!request->Error().empty())
      clay::LogError("{}", request->Error());
    else
      trueUrl = TovaroSigner::ReadTrueUrl(request->Text());
    if (!trueUrl.empty()) {
      Common::CommonTrueUrlName = trueUrl;
      _currentUrl += trueUrl;
      _complete = 1;
      _total = 1;
      OnUpdate.Emit(*this);
      co_return;
    }
  }
  Error(emErrorCode::InvalidCommonURL);
}

std::vector<std::string> PackageDownloader::MissingBundles(IBundleCatalog& catalog,
                                                           const std::vector<std::string>& packs,
                                                           bool& anyBundle) {
  namespace fs = std::filesystem;
  anyBundle = false;
  std::vector<std::string> missing;
  std::set<std::string> seen;
  std::string folder = catalog.BundleFolder();
  for (const std::string& pack : packs) {
    for (const std::string& bundle : catalog.BundlesOfPackage(pack)) {
      // Set before the filters below, so packages whose bundles are all native or already on disk
      // give true with an empty result. That lets callers tell "nothing left to fetch" from "no
      // bundles at all".
      anyBundle = true;
      // The set spans all packs: with x, y in one and y, z in the next, y is examined once.
      if (!seen.insert(bundle).second) continue;
      auto record = catalog.Find(bundle);
      // A native bundle ships inside the application: it is present and never downloaded.
      if (record && record->isNative) continue;
      std::error_code ec;
      // Existence alone decides; size and digest are not compared here. As the version is part of
      // the file name, an older version on disk does not count. The error_code overload yields
      // false on a file system error, so such a bundle is listed as missing instead of throwing.
      if (!fs::exists(folder + "/" + (record ? record->fileName : bundle), ec)) missing.push_back(bundle);
    }
  }
  return missing;
}

clay::Routine PackageDownloader::DownloadBundles() {
  if (_errorCode != emErrorCode::None) co_return;
  _complete = _total = 0;
  OnUpdate.Emit(*this);
  if (_packagesName.empty()) {
    Error(emErrorCode::InvalidPackageName);
    co_return;
  }
  auto catalog = BundleCatalog::Current();
  bool anyBundle = false;
  std::vector<std::string> missing =
      catalog ? MissingBundles(*catalog, _packagesName, anyBundle) : std::vector<std::string>{};
  // A null catalog leaves anyBundle false and ends here too, so catalog can be dereferenced below.
  if (!anyBundle) {
    Error(emErrorCode::NotFindAssetBundle);
    co_return;
  }
  // Returning without an error code makes DownloadRoutine end in Completed with no downloader
  // created.
  if (missing.empty()) co_return;
  _abDownload = std::make_unique<AssetBundleDownloader>(_currentUrl,
                                                        AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER);
  _abDownload->Start(catalog->BundleFolder(), std::move(missing), catalog);
  while (true) {
    // Tested before reachability, so files that have all arrived are not failed by a network lost
    // in the same frame.
    if (_abDownload->IsDone()) {
      clay::LogInfo("ab_download_.IsDoneend");
      if (_abDownload->IsFailed()) {
        Error(emErrorCode::DownloadAssetBundleFailed);
        co_return;
      }
      _abDownload.reset();
      co_await clay::NextFrame();
      co_return;
    }
    _complete = float(_abDownload->CompletedSize());
    _total = float(_abDownload->TotalSize());
    OnUpdate.Emit(*this);
    if (clay::Network::Reachability() == clay::Reachability::None) {
      // Unlike Error, this has already reset _abDownload and raised the end events when it
      // returns, so the loop must not go round again.
      FailedDownload(emErrorCode::NotReachable);
      co_return;
    }
    co_await clay::NextFrame();
  }
}

void PackageDownloader::Error(emErrorCode ec, std::string_view message) {
  _errorCode = ec;
  std::string first = FirstPackage();
  if (message.empty())
    clay::LogError("{} {}", first, ContentErrorName(ec));
  else
    clay::LogError("{} {} - {}", first, ContentErrorName(ec), message);
}

// The coroutines stop first so that DownloadBundles cannot poll the downloader released next. The
// code and _isDone are set before RaiseDone, which chooses between OnFailDone and OnSuccessDone by
// the code.
void PackageDownloader::End(emState state, emErrorCode code) {
  StopAllCoroutines();
  if (_abDownload) {
    _abDownload->Abort();
    _abDownload.reset();
  }
  _state = state;
  OnUpdate.Emit(*this);
  Error(code);
  _isDone = true;
  RaiseDone();
  StopAllCoroutines();
}

void PackageDownloader::FailedDownload(emErrorCode failedCode) { End(emState::Failed, failedCode); }
void PackageDownloader::AbortDownload() { End(emState::Abort, emErrorCode::Abort); }

bool PackageDownloader::DownloadSuccessfullyBefore(const std::vector<std::string>& packNames) {
  std::string first = packNames.empty() ? std::string() : packNames.front();
  // Only the first package's icon is checked, while the bundles of all packages are.
  if (IsNeedDownIcon && !IsDownedIcoon(first)) return false;
  auto catalog = BundleCatalog::Current();
  bool anyBundle = false;
  auto missing = catalog ? MissingBundles(*catalog, packNames, anyBundle) : std::vector<std::string>{};
  if (!anyBundle) {
    clay::LogError("Packgage包:{}没有包含Assetbundle文件，请检查", first);
    return false;
  }
  return missing.empty();
}

bool PackageDownloader::IsDownedIcoon(const std::string& packageName) {
  if (packageName.empty()) {
    clay::LogError("PackageName没有，icon是否下载成功没法判断");
    // An empty name does not block on the icon; DownloadSuccessfullyBefore then goes on to judge
    // by the bundles.
    return true;
  }
  auto catalog = BundleCatalog::Current();
  if (!catalog) return false;
  std::error_code ec;
  return std::filesystem::exists(catalog->BundleFolder() + "/" + packageName + "/Icon.png", ec);
}

void PackageDownloader::DownLoadIcon(const std::string&) {
  auto catalog = BundleCatalog::Current();
  if (!catalog || _packagesName.empty()) return;
  std::string first = FirstPackage();
  // Uses the folder and file name that IsDownedIcoon tests. Assigning destroys the previous icon
  // downloader, if there was one.
  _fileDownloader = std::make_unique<FileDownloader>(
      TovaroSigner::NowStandbyDomainUrl() + TovaroSigner::CommonMidUrl() + first,
      catalog->BundleFolder() + "/" + first, "Icon.png");
  _fileDownloader->Start(nullptr);
}

void PackageDownloader::DropIconDownloader() { _fileDownloader.reset(); }

void PackageDownloader::RemoveAction() {
  OnUpdate.Clear();
  OnDone.Clear();
}

// Also removes the log handlers StartDownload added, so the outcome of a running download is no
// longer logged through them.
void PackageDownloader::RemoveDownAction() {
  OnSuccessDone.Clear();
  OnFailDone.Clear();
}

}  // namespace Tovaro::Orn
