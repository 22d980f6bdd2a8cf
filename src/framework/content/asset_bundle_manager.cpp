// The bundle manager's launch, its three bundle sets and their unloading.
#include "framework/content/asset_bundle_manager.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "framework/content/asset_bundle_audio_catalog.h"
#include "framework/content/asset_bundle_manager_catalog.h"
#include "framework/content/common.h"
#include "framework/content/content_log.h"
#include "framework/content/package_file_request.h"
#include "framework/content/platform.h"
#include "framework/content/worker_thread_task.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/extension/string_extension.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Orn {
namespace {

constexpr const char* kLoadManifestFailed = "加载主配置文件失败";

// A value that cannot be read as a flag is logged and counts as off, so a mistake in the config
// does not stop OnAwake.
bool AppFlag(const char* key) {
  try {
    return OrnCfg::App().GetBool(key);
  } catch (const std::exception& e) {
    clay::LogError("[app] {} in orn.cfg is neither true nor false ({}); it counts as false", key, e.what());
    return false;
  }
}

std::string ErrorText(emErrorCode ec, const std::string& message) {
  std::string text = "[AssetBundleError] - " + ErrorCodeName(ec);
  if (!message.empty()) text += "\n" + message;
  return text;
}

}  // namespace

/// What one launch reads, staged apart from the manager until its last main-thread step publishes it, so
/// the worker never writes what the main thread reads.
struct AssetBundleManager::Launch {
  // Both tables start as empty objects, not null, so FinishLaunch can publish and read them even
  // when loading failed.
  ManifestPtr manifest = std::make_shared<Tovaro::Orn::ResourcesManifest>();
  PackagesPtr packages = std::make_shared<Tovaro::Orn::ResourcesPackages>();
  emErrorCode errorCode = emErrorCode::None;
  std::string manifestError, packageError;

  // Only a manifest failure sets the error code, and with it keeps the manager from becoming
  // ready; a package failure leaves just a text to be logged as a warning.
  void FailManifest(const std::string& message) {
    errorCode = emErrorCode::LoadResourcesManiFestFailed;
    manifestError = ErrorText(errorCode, message);
  }
};

void AssetBundleManager::OnAwake() {
  Platform::Init();
  BundleCatalog::Install(std::make_shared<AssetBundleManagerCatalog>());
  clay::Object::DontDestroyOnLoad(&GetObject());
  // The copy may be started before any launch, because the coroutine itself waits for one to end.
  if (AppFlag("is_copy_streamingassets_ab"))
    StartCoroutine(CopyNativeAssetbundles(), "CopyNativeAssetbundles");
}

void AssetBundleManager::OnDestroying() { ShutDown(); }

void AssetBundleManager::ShutDown() {
  UnloadAssetBundleCache(true);
  UnloadAssetBundlePermanent(true);
}

// Takes the ready state back first, so a second launch does not look ready while its tables are
// still being read.
void AssetBundleManager::LaunchPre() {
  _isReady = false;
  _errorCode = emErrorCode::None;
}

// Records the code as the manager's current error as well as formatting it, so calling this just
// for the text also changes the state.
std::string AssetBundleManager::ErrorStr(emErrorCode ec, const std::string& message) {
  _errorCode = ec;
  return ErrorText(ec, message);
}

void AssetBundleManager::Error(emErrorCode ec, const std::string& message) {
  clay::LogWarning("{}", ErrorStr(ec, message));
}

std::shared_ptr<WorkerThreadTask> AssetBundleManager::StartLaunchTask() {
  // The platform is asked here, on the calling thread, and the answer is captured by value for the
  // task.
  bool android = BasicEntry::Ins().IsAndroidPlatform();
  auto task = std::make_shared<WorkerThreadTask>(
      [this, android](WorkerThreadTask& t) { return android ? LaunchAnd(t) : LaunchNotAnd(t); });
  // Stored before Start, so the member already names the new task when its first steps run.
  _launchTask = task;
  task->Start(RefObject(this));
  return task;
}

// Reads both tables through package requests, one after the other, and parses each on the worker.
// Failures of the tables are collected in `launch` and reported at the end. A failed task returns
// early and publishes nothing, so the manager stays not ready and keeps the tables it had.
clay::Routine AssetBundleManager::LaunchAnd(WorkerThreadTask& task) {
  LaunchPre();
  auto launch = std::make_shared<Launch>();
  // g++ 12 destroys temporaries inside a co_await twice, so every awaited step is a named local.
  std::function<void()> makeFolder = [] {
    // The error_code form reports a failure without throwing, so the launch goes on when the
    // folder cannot be made.
    std::error_code ec;
    std::filesystem::create_directories(Common::PATH(), ec);
    if (ec) ContentLog(clay::LogLevel::Exception, "cannot create '" + Common::PATH() + "': " + ec.message());
  };
  clay::Routine step = task.OnWorker(makeFolder);
  co_await std::move(step);
  if (task.Failed()) co_return;

  Platform::Init();
  std::string manifestPath = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
  ULog::Info("initial_full_name 路径: " + manifestPath);
  auto request = PackageFileRequest::Start(StringExtension::ToWWWUrl(manifestPath));
  step = WorkerThreadTask::Await(request->Work());
  co_await std::move(step);
  // A failed request skips the parsing but not the rest: the packages are still read, and
  // FinishLaunch reports the error.
  if (!request->Error().empty()) {
    launch->FailManifest(std::string(kLoadManifestFailed) + ":" + request->Error());
  } else {
    // The lambda holds shared pointers, so the staged tables and the request outlive the worker's
    // use of them. It writes only to `launch`, never to the manager.
    std::function<void()> parse = [launch, request] {
      if (!launch->manifest->LoadFromBytes(request->Bytes()))
        launch->FailManifest(std::string(kLoadManifestFailed) + ":无法转换数据");
      request->Dispose();
    };
    step = task.OnWorker(parse);
    co_await std::move(step);
    if (task.Failed()) co_return;
  }
  // Needed for the branch where the request failed and no parsing ran. After a successful parse it
  // is the second call, so Dispose must tolerate being repeated.
  request->Dispose();

  std::string packagesPath = Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME);
  ULog::Info("initial_pkg_full_name 路径: " + packagesPath);
  auto packages = PackageFileRequest::Start(StringExtension::ToWWWUrl(packagesPath));
  step = WorkerThreadTask::Await(packages->Work());
  co_await std::move(step);
  // A package table that cannot be fetched is passed over without a warning, and the empty table
  // made with `launch` is published.
  if (packages->Error().empty()) {
    std::function<void()> parse = [launch, packages] {
      // A damaged table reads as none: the game goes on with no packages.
      if (!launch->packages->LoadFromBytes(packages->Bytes())) {
        launch->packages = std::make_shared<Tovaro::Orn::ResourcesPackages>();
        launch->packageError = "加载Package配置文件失败";
      }
      packages->Dispose();
    };
    step = task.OnWorker(parse);
    co_await std::move(step);
    if (task.Failed()) co_return;
  }
  packages->Dispose();
  FinishLaunch(*launch);
}

// Opens the two files by path, so a single worker step can read both. The paths are worked out
// before that step, and the worker gets copies of them.
clay::Routine AssetBundleManager::LaunchNotAnd(WorkerThreadTask& task) {
  LaunchPre();
  Platform::Init();
  auto launch = std::make_shared<Launch>();
  std::string manifestPath = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
  std::string packagesPath = Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME);
  std::function<void()> read = [launch, manifestPath, packagesPath] {
    if (!launch->manifest->Load(manifestPath)) launch->FailManifest(kLoadManifestFailed);
    if (!launch->packages->Load(packagesPath)) {
      launch->packages = std::make_shared<Tovaro::Orn::ResourcesPackages>();
      launch->packageError = "没有正确加载Packge配置文件";
    }
  };
  clay::Routine step = task.OnWorker(read);
  co_await std::move(step);
  if (task.Failed()) co_return;
  ULog::Info("res_full_name 路径: " + manifestPath);
  FinishLaunch(*launch);
}

// Goes through the same stages on the calling thread and blocks until both tables are read. No
// worker shares the staged data here, so it can live on the stack.
void AssetBundleManager::LaunchSync() {
  LaunchPre();
  Platform::Init();
  Launch launch;
  std::string manifestPath = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
  ULog::Info("res_full_name 路径: " + manifestPath);
  if (!launch.manifest->Load(manifestPath)) launch.FailManifest(kLoadManifestFailed);
  if (!launch.packages->Load(Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME))) {
    launch.packages = std::make_shared<Tovaro::Orn::ResourcesPackages>();
    launch.packageError = "没有正确加载Packge配置文件";
  }
  FinishLaunch(launch);
}

// The one place where a launch changes the manager's tables, used by all three launch paths. After
// a manifest failure the staged manifest is published too, but the manager does not become ready.
void AssetBundleManager::FinishLaunch(Launch& launch) {
  if (!launch.manifestError.empty()) clay::LogError("{}", launch.manifestError);
  if (!launch.packageError.empty()) clay::LogWarning("{}", launch.packageError);
  _manifest = launch.manifest;
  _packages = launch.packages;
  Version = _manifest->Data.Version;
  _errorCode = launch.errorCode;
  _isReady = launch.errorCode == emErrorCode::None;
  clay::LogInfo("数据量：{}", _manifest->Data.AssetBundles.size());
  // Comes last because the audio catalog answers from this manager: the manifest and the ready
  // flag must be in place before the index can ask it.
  if (IsReady()) AssetBundleAudioCatalog::InstallWhenItServes(*_manifest);
}

// Refuses with false while WaitForLaunch reports an unfinished launch, so two launches do not
// overlap. True means that a new launch was started, not that it is done.
bool AssetBundleManager::Relaunch() {
  if (!WaitForLaunch()) return false;
  UnloadAssetBundleCache(true);
  UnloadAssetBundlePermanent(true);
  StartLaunchTask();
  return true;
}

clay::Routine AssetBundleManager::CopyNativeAssetbundles() {
  co_await clay::NextFrame();
  // WaitForLaunch is used as a poll: each false answer costs two frames before it is asked again.
  while (!WaitForLaunch()) {
    co_await clay::NextFrame();
    co_await clay::NextFrame();
  }
  if (!_manifest) co_return;
  // The names first: a table swapped in meanwhile must not pull the list from under the loop.
  std::vector<std::string> files;
  // Only native bundles whose versioned file is not there yet are listed, so a run that was cut
  // short picks up the remaining files next time.
  for (auto& [name, record] : _manifest->Data.AssetBundles)
    if (record.IsNative &&
        !std::filesystem::exists(Common::GetFileFullName(record.AssetBundleNameWithVersion())))
      files.push_back(record.AssetBundleNameWithVersion());
  for (auto& file : files) {
    clay::Routine copy = Common::StartCopyInitialFile(file);
    // Each copy is awaited before the next starts, so one file is copied at a time.
    co_await std::move(copy);
  }
}

// ---- sets ----

void AssetBundleManager::AddAssetBundle(const std::string& assetbundlename, BundlePtr assetBundle) {
  // Without a manifest no bundle counts as permanent, and it goes to the temporary set. A null
  // bundle is stored too and marks a failed load; an entry of the same name in that set is
  // replaced.
  bool permanent = _manifest && _manifest->IsPermanent(assetbundlename);
  (permanent ? _permanent : _temporary)[assetbundlename] = std::move(assetBundle);
}

// Looks through the sets in a fixed order and names the first that holds the bundle. A failed load
// still has a set: a null entry in the cache returns "cache" with `loaded` false, while an unknown
// name returns an empty string.
std::string AssetBundleManager::SetOf(const std::string& name, bool* loaded) const {
  const std::pair<const BundleSet*, const char*> sets[] = {
      {&_permanent, "permanent"}, {&_cache, "cache"}, {&_temporary, "temporary"}};
  for (auto [set, label] : sets) {
    auto it = set->find(name);
    if (it == set->end()) continue;
    if (loaded) *loaded = it->second != nullptr;
    return label;
  }
  if (loaded) *loaded = false;
  return {};
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetbundlename, bool) {
  for (BundleSet* set : {&_permanent, &_cache, &_temporary}) {
    // Stops at the first set that held the name, in the order SetOf uses, so afterwards SetOf may
    // still find the name in a later set.
    if (set->erase(assetbundlename)) return;
  }
}

// The engine keeps an asset alive for as long as anything holds it, so unloading a bundle drops its bytes
// and never pulls an asset from under a user; the flag has nothing more to destroy.
void AssetBundleManager::UnloadAssetBundleCache(bool) { _cache.clear(); }
void AssetBundleManager::UnloadAssetBundlePermanent(bool) { _permanent.clear(); }

// Leaves the temporary set alone; its bundles are dropped or moved to the cache by
// DisposeAssetBundleTemporary.
void AssetBundleManager::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
  UnloadAssetBundleCache(unloadAllLoadedObjects);
  UnloadAssetBundlePermanent(unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundleTemporary(bool) { _temporary.clear(); }

void AssetBundleManager::SaveAssetBundleToCache() {
  // Assignment lets the temporary entry replace a cached one of the same name. Null entries of
  // failed loads move along with the rest.
  for (auto& [name, bundle] : _temporary) _cache[name] = bundle;
  _temporary.clear();
}

// Either way the temporary set ends up empty; the first flag decides whether its bundles are
// dropped or kept in the cache.
void AssetBundleManager::DisposeAssetBundleTemporary(bool unloadAssetbundle, bool unloadAllLoadedObjects) {
  if (unloadAssetbundle)
    UnloadAssetBundleTemporary(unloadAllLoadedObjects);
  else
    SaveAssetBundleToCache();
}

// Drops the null entries from the three sets and keeps loaded bundles: of "a" loaded and "b" null,
// only "a" stays, and SetOf no longer knows "b".
void AssetBundleManager::ForgetFailedLoads() {
  for (BundleSet* set : {&_permanent, &_cache, &_temporary})
    std::erase_if(*set, [](auto& entry) { return entry.second == nullptr; });
}

void AssetBundleManager::RefreshConfig(ManifestPtr manifest, PackagesPtr packages) {
  // The two tables are judged separately: null leaves the current one, and so does an equal MD5.
  // Bundles already loaded stay in their sets.
  if (manifest && (!_manifest || _manifest->Md5String != manifest->Md5String)) {
    clay::LogInfo("更新ResourcesManifest,新MD5:{}", manifest->Md5String);
    // The old table is released, not cleared, so code still holding a shared pointer to it can
    // finish with it.
    _manifest = std::move(manifest);
  }
  if (packages && (!_packages || _packages->Md5String != packages->Md5String)) {
    clay::LogInfo("更新PackageManifest,新MD5:{}", packages->Md5String);
    _packages = std::move(packages);
  }
}

}  // namespace Tovaro::Orn
