/*
 * Downloads a list of bundles with a limited number in progress at once, unpacks and checks the
 * compressed ones, and files each finished name as complete or failed. The working state lives in
 * a Core, which the download callbacks reach through weak pointers; each Start makes a new Core,
 * so a late callback from an earlier run cannot alter the current lists. A name stays in
 * incomplete until its outcome is known, and each outcome frees a slot for the next name. The
 * observer is called with the Core's lock released.
 */
#include "framework/content/package/asset_bundle_downloader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "framework/content/download/http_asy_download.h"
#include "framework/core/io/compress.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPacked = ".7z";
// The unpacked file's name until its digest has been checked.
constexpr std::string_view kUnpacking = ".unpack";

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
  return text;
}

void Erase(std::vector<std::string>& list, const std::string& name) {
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

}  // namespace

// Held by shared pointer apart from the downloader: a callback that has locked its weak pointer
// keeps the Core alive, even if the downloader is destroyed meanwhile.
struct AssetBundleDownloader::Core : std::enable_shared_from_this<Core> {
  std::string url;
  int connectCount = CONCURRENCE_DOWNLOAD_NUMBER;
  mutable std::mutex lock;
  std::string root;
  std::vector<std::string> incomplete, complete, failed;
  // Keyed by the local file name (".7z" included for a compressed bundle).
  std::map<std::string, BundleFileRecord> records;
  std::map<std::string, std::shared_ptr<HttpAsyDownload>> downloads;
  // Names whose download has ended but whose unpacking is still running. They are still in
  // incomplete, so this set keeps them from being started again, and they go on using a slot.
  std::set<std::string> unpacking;
  NotifyFn onNotify;
  // Null once the downloader is being destroyed or has moved on to another Core; Notify then calls
  // nobody.
  AssetBundleDownloader* owner = nullptr;
  bool aborted = false;
  bool isDone = false;
  emErrorCode errorCode = emErrorCode::None;
  // Atomic because the callbacks add to it without holding the lock.
  std::atomic<int64_t> completedSize{0};
  std::atomic<int64_t> totalSize{0};
  int peak = 0;

  // The caller must hold the lock. The pointer is compared as well as the name, so only the
  // download now registered under that name is listened to.
  bool Stale(const std::string& name, const std::shared_ptr<HttpAsyDownload>& d) const {
    auto it = downloads.find(name);
    return aborted || it == downloads.end() || it->second != d;
  }

  // A failure sets the error code at once while other files go on, so DownloadFailed can be seen
  // before isDone. Abort empties incomplete and therefore also ends as done, with None as the
  // error if nothing had failed.
  void UpdateStateLocked() {
    isDone = incomplete.empty();
    if (!failed.empty()) errorCode = emErrorCode::DownloadFailed;
  }

  void StartDownloadsLocked() {
    for (const std::string& name : incomplete) {
      if (downloads.count(name) || unpacking.count(name)) continue;
      // With connectCount 3, one file downloading and one unpacking, one more download starts and
      // then the loop stops.
      if (int(downloads.size() + unpacking.size()) >= connectCount) break;
      auto d = std::make_shared<HttpAsyDownload>(url, false);
      auto it = records.find(name);
      // For a compressed bundle the record's digest is that of the unpacked content, so it cannot
      // be checked against the download; Unpack does it.
      if (it != records.end() && !it->second.isCompress) d->SetExpectedMd5(it->second.md5);
      // The manifest's size bounds what the server may send for this file.
      if (it != records.end())
        d->SetExpectedLength(it->second.isCompress ? it->second.compressSize : it->second.size);
      // Entered before Start, because a callback whose name has no entry is dropped as stale.
      downloads[name] = d;
      peak = std::max(peak, int(downloads.size() + unpacking.size()));
      // A strong pointer in the callbacks would close a cycle, Core to download to callback to
      // Core, and keep them all alive.
      std::weak_ptr<Core> weak = shared_from_this();
      // Start takes only the new download's own lock, which nobody else holds yet.
      d->Start(
          root, name,
          [weak, name](HttpAsyDownload& self, int64_t count) {
            if (auto core = weak.lock()) core->OnBytes(name, self.shared_from_this(), count);
          },
          [weak, name](HttpAsyDownload& self) {
            if (auto core = weak.lock()) core->OnError(name, self.shared_from_this());
          },
          [weak](int64_t offset) {
            if (auto core = weak.lock()) core->completedSize += offset;
          });
    }
  }

  // The observer is copied under the lock and called after its release. The mutex is not
  // recursive, so an observer asking IsDone or calling Abort would otherwise block itself.
  void Notify(int64_t count) {
    NotifyFn notify;
    AssetBundleDownloader* who = nullptr;
    {
      std::lock_guard guard(lock);
      notify = onNotify;
      who = owner;
    }
    if (notify && who) notify(*who, count);
  }

  // A positive count reports received bytes; a count of 0 reports the end of the file.
  void OnBytes(const std::string& name, const std::shared_ptr<HttpAsyDownload>& d, int64_t count) {
    if (count > 0) {
      {
        std::lock_guard guard(lock);
        if (Stale(name, d)) return;
      }
      completedSize += count;
      Notify(count);
      return;
    }
    // The file is complete under its name: a compressed one still has to be unpacked and checked.
    BundleFileRecord record;
    {
      std::lock_guard guard(lock);
      if (Stale(name, d)) return;
      // Both changes happen under one lock, so the file's slot never looks free between download
      // and unpacking.
      downloads.erase(name);
      unpacking.insert(name);
      if (auto it = records.find(name); it != records.end()) record = it->second;
    }
    // Unpacking runs without the lock, so other downloads can report meanwhile. That is why the
    // record was copied above.
    bool ok = true;
    if (name.find(kPacked) != std::string::npos) ok = Unpack(name, record);
    {
      std::lock_guard guard(lock);
      unpacking.erase(name);
      // After an abort during the unpacking the result is not listed, no further download starts
      // and the observer is not called.
      if (aborted) return;
      Erase(incomplete, name);
      (ok ? complete : failed).push_back(name);
      StartDownloadsLocked();
      UpdateStateLocked();
    }
    Notify(0);
  }

  // A failed file is not tried again here; its slot passes to the next waiting name.
  void OnError(const std::string& name, const std::shared_ptr<HttpAsyDownload>& d) {
    {
      std::lock_guard guard(lock);
      if (Stale(name, d)) return;
      clay::LogError("Assetbundle失败:{}", name);
      downloads.erase(name);
      Erase(incomplete, name);
      failed.push_back(name);
      StartDownloadsLocked();
      UpdateStateLocked();
    }
    Notify(0);
  }

  /// Unpacks `name` (a ".7z") beside itself, checks the digest and gives the result its final name. On any
  /// failure neither the packed nor the unpacked file is left.
  bool Unpack(const std::string& name, const BundleFileRecord& record) {
    std::string packed = root + "/" + name;
    std::string target = root + "/" + Compress::GetDefaultFileName(name);
    std::string temp = target + std::string(kUnpacking);
    std::error_code ec;
    bool ok = Compress::DecompressFile(packed, temp);
    if (!ok) clay::LogError("cannot unpack {}: the file is damaged or the disk is full", packed);
    if (ok && !record.md5.empty()) {
      // Stays empty when the file cannot be read, which then counts as a mismatch.
      std::string digest;
      try {
        digest = Upper(clay::Md5FileHex(temp));
      } catch (const std::exception& e) {
        clay::LogError("{}", e.what());
      }
      if (digest != Upper(record.md5)) {
        clay::LogError("{} md5 不匹配，下载失败", Compress::GetDefaultFileName(name));
        ok = false;
      }
    }
    if (ok) {
      fs::rename(temp, target, ec);
      if (ec) {
        clay::LogError("cannot move {} into place: {}", temp, ec.message());
        ok = false;
      }
    }
    // After a successful rename there is no temp file left, so this removes nothing and only the
    // packed file goes.
    fs::remove(temp, ec);
    fs::remove(packed, ec);
    return ok;
  }
};

AssetBundleDownloader::AssetBundleDownloader(std::string url, int concurrenceDownloadNumber)
    : _url(std::move(url)), _core(std::make_shared<Core>()) {
  _core->url = _url;
  // A limit of 0 or less becomes 1; otherwise the start loop would stop at once and the run would
  // never be done.
  _core->connectCount = std::max(1, concurrenceDownloadNumber);
  _core->owner = this;
}

AssetBundleDownloader::~AssetBundleDownloader() {
  {
    std::lock_guard guard(_core->lock);
    // Cleared before Abort, so that a callback arriving from now on finds no downloader to report
    // to.
    _core->owner = nullptr;
  }
  Abort();
}

bool AssetBundleDownloader::Start(std::string root, std::vector<std::string> assetbundles,
                                  std::shared_ptr<IBundleCatalog> manifest, NotifyFn onNotify) {
  Abort();
  auto core = std::make_shared<Core>();
  core->url = _url;
  core->connectCount = _core->connectCount;
  core->owner = this;
  core->onNotify = std::move(onNotify);
  {
    std::lock_guard guard(_core->lock);
    _core->owner = nullptr;
  }
  _core = core;
  // The run is marked as done with its error, so a caller polling IsDone does not wait forever.
  if (!manifest) {
    clay::LogError("Error!!!");
    std::lock_guard guard(core->lock);
    core->isDone = true;
    core->errorCode = emErrorCode::ParameterError;
    return false;
  }
  std::lock_guard guard(core->lock);
  core->root = std::move(root);
  std::set<std::string> seen;
  for (const std::string& bundle : assetbundles) {
    std::string name = bundle;
    // A name missing from the manifest is fetched as given, without an expected size or digest,
    // and adds nothing to TotalSize. A compressed record with the file name "ui" is fetched as
    // "ui.7z".
    auto record = manifest->Find(bundle);
    if (record) name = record->fileName + (record->isCompress ? std::string(kPacked) : "");
    // A bundle listed twice is fetched once.
    if (!seen.insert(name).second) continue;
    if (record) {
      // Counts the bytes to transfer: a bundle of 500 bytes packed into 120 adds 120.
      core->totalSize += record->isCompress ? record->compressSize : record->size;
      core->records[name] = *record;
    }
    core->incomplete.push_back(name);
  }
  clay::LogInfo("AbundleDownloader {}", boost::describe::enum_to_string(core->errorCode, "?"));
  // An empty list is done at this point, before any callback.
  core->UpdateStateLocked();
  clay::LogInfo("AbundleDownloader 开始 {}", boost::describe::enum_to_string(core->errorCode, "?"));
  core->StartDownloadsLocked();
  return true;
}

void AssetBundleDownloader::Abort() {
  std::map<std::string, std::shared_ptr<HttpAsyDownload>> detached;
  {
    std::lock_guard guard(_core->lock);
    _core->incomplete.clear();
    _core->aborted = true;
    // The downloads are taken out under the lock but stopped after its release, since a callback
    // may be waiting for that same lock. The complete and failed lists stay readable after an
    // abort.
    detached.swap(_core->downloads);
    _core->UpdateStateLocked();
  }
  for (auto& [name, d] : detached) {
    d->ClearCallback();
    d->Abort();
  }
}

bool AssetBundleDownloader::IsDone() const {
  std::lock_guard guard(_core->lock);
  return _core->isDone;
}

emErrorCode AssetBundleDownloader::ErrorCode() const {
  std::lock_guard guard(_core->lock);
  return _core->errorCode;
}

int64_t AssetBundleDownloader::CompletedSize() const { return _core->completedSize.load(); }
int64_t AssetBundleDownloader::TotalSize() const { return _core->totalSize.load(); }

// The lists are returned as copies made under the lock, because callbacks may change the originals
// at any time.
std::vector<std::string> AssetBundleDownloader::ImcompleteDownloads() const {
  std::lock_guard guard(_core->lock);
  return _core->incomplete;
}
std::vector<std::string> AssetBundleDownloader::CompleteDownloads() const {
  std::lock_guard guard(_core->lock);
  return _core->complete;
}
std::vector<std::string> AssetBundleDownloader::FailedDownloads() const {
  std::lock_guard guard(_core->lock);
  return _core->failed;
}
// The highest number of files downloading or unpacking at the same moment in the current run.
int AssetBundleDownloader::PeakRunning() const {
  std::lock_guard guard(_core->lock);
  return _core->peak;
}

}  // namespace Tovaro::Orn
