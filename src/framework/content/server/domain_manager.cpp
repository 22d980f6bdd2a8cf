#include "framework/content/server/domain_manager.h"

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "framework/content/common.h"
#include "framework/content/package/package_downloader.h"
#include "framework/content/server/domain_json_data.h"
#include "framework/content/server/tovaro_signer.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/settings/app_settings.h"

namespace Tovaro::Orn {
namespace {

std::shared_ptr<DomainJsonData> ReadCachedList() {
  std::string text = KQFileUtil::LoadTextFile(DomainManager::DomainFilePath());
  if (text.empty()) return nullptr;
  return std::make_shared<DomainJsonData>(text);
}

bool HaveList() { return TovaroSigner::jsonData && TovaroSigner::jsonData->HasDomains(); }

/// A cached list and a stored domain that came from another domain-list service (another configured
/// server, or the same one on another port) name servers this run may not have: both are dropped, so the
/// first download goes to the configured server and the list is fetched from it afresh.
void DropListOfAnotherServer() {
  auto& settings = AppSettings::Current();
  std::string source = TovaroSigner::getDomainJsonUrl();
  std::string kept = settings.HasKey(DomainManager::kListSourceKey)
                         ? settings.GetString(DomainManager::kListSourceKey)
                         : std::string();
  if (kept == source) return;
  bool cached = KQFileUtil::FileExists(DomainManager::DomainFilePath());
  if (cached || settings.HasKey(TovaroSigner::kStandbyDomainKey))
    clay::LogWarning("the domain list and the stored domain came from '{}', not from '{}'; both are dropped",
                     kept.empty() ? "an unknown server" : kept, source);
  if (cached) KQFileUtil::DeleteFile(DomainManager::DomainFilePath());
  settings.DeleteKey(TovaroSigner::kStandbyDomainKey);
  settings.SetValue(DomainManager::kListSourceKey, source);
}

}  // namespace

std::string DomainManager::DomainFilePath() {
  return clay::AppFolders::PersistentDataPath() + "/domain.json";
}

void DomainManager::ResetState() {
  realUrlList.clear();
  downLoadTypeDic.clear();
  TovaroSigner::jsonData.reset();
}

void DomainManager::OnAwake() {
  DropListOfAnotherServer();
  if (auto name = OrnCfg::App().GetString("root_download_name"))
    Common::CalCommonURL(*name);
  else
    clay::LogError("尚未配置下载目录，后续下载均不能进行");
}

void DomainManager::DownloadFromUrlCombine(PackageDownloader& packageDownloader,
                                           const std::string& filename) {
  realUrlList[filename] = "";
  downLoadTypeDic.try_emplace(filename, -1);
  if (!Ins()) return;
  uint64_t ticket = packageDownloader.ReserveStart();
  clay::Ref<PackageDownloader> target = &packageDownloader;
  auto continuation = [target, ticket, filename] {
    std::string url = realUrlList[filename];
    realUrlList.erase(filename);
    // Never start on an empty base URL: the stored domain, else the list's first.
    if (url.empty()) url = TovaroSigner::NowStandbyDomainUrl();
    if (url.empty() && HaveList()) url = TovaroSigner::jsonData->First();
    PackageDownloader* downloader = target.Get();
    if (!downloader || !downloader->IsStartReserved(ticket)) {
      clay::LogWarning("the download of {} ended before its server was chosen; it does not start", filename);
      return;
    }
    if (url.empty()) {
      clay::LogError("no content server is known for {}: neither a stored domain nor a domain list",
                     filename);
      downloader->FailedDownload(emErrorCode::InvalidURL);
      return;
    }
    Common::CommonBaseUrlName = url;
    downloader->StartDownload({url}, {filename});
  };
  std::string stored = TovaroSigner::NowStandbyDomainUrl();
  if (!stored.empty() && stored.find(".org") != std::string::npos) {
    TovaroSigner::SetNowStandbyDomainUrl("");
    stored.clear();
    downLoadTypeDic[filename] = 0;
    clay::LogError("---------国内, 本地存储的域名包括.org，重置--------- {}", filename);
  }
  if (stored.empty() || downLoadTypeDic[filename] != -1) {
    UseDomainUrlJsonUrl(filename, continuation);
    return;
  }
  realUrlList[filename] = stored;
  GetDomainUrlJson(continuation);
}

void DomainManager::GetDomainUrlJson(std::function<void()> action) {
  if (auto cached = ReadCachedList()) {
    TovaroSigner::jsonData = cached;
    if (cached->HasDomains()) {
      if (cached->First() != TovaroSigner::NowStandbyDomainUrl())
        TovaroSigner::SetNowStandbyDomainUrl(cached->First());
      if (action) action();
      return;
    }
  }
  DownLoadDomainUrlJson(std::move(action));
}

void DomainManager::DownLoadDomainUrlJson(std::function<void()> action) {
  if (DomainManager* self = Ins())
    self->StartCoroutine(self->FetchDomainList(std::move(action)), "FetchDomainList");
}

clay::Routine DomainManager::FetchDomainList(std::function<void()> action) {
  std::shared_ptr<clay::WebRequest> request = clay::WebRequest::Get(TovaroSigner::getDomainJsonUrl());
  while (!request->IsDone()) co_await clay::NextFrame();
  if (request->Error().empty()) {
    clay::LogInfo("------获取域名json成功----- {}", request->Text());
    TovaroSigner::jsonData = std::make_shared<DomainJsonData>(request->Text());
    // The list just read stays in use when the file cannot be written.
    if (!KQFileUtil::WriteAllText(DomainFilePath(), request->Text()))
      clay::LogWarning("cannot keep the domain list in {}", DomainFilePath());
    AppSettings::Current().SetValue(DomainManager::kListSourceKey, TovaroSigner::getDomainJsonUrl());
  } else if (auto cached = ReadCachedList()) {
    TovaroSigner::jsonData = cached;
    clay::LogInfo("------下载失败加载本地域名json成功----- {}", KQFileUtil::LoadTextFile(DomainFilePath()));
  }
  if (action) action();
}

void DomainManager::UseDomainUrlJsonUrl(const std::string& filename, std::function<void()> action) {
  auto fallBack = [filename, action] {
    std::string stored = TovaroSigner::NowStandbyDomainUrl();
    clay::LogWarning("域名获取失败，取用本地域名 {}", stored);
    realUrlList[filename] = stored;
    if (action) action();
  };
  if (!TovaroSigner::jsonData) {
    GetDomainUrlJson([filename, action, fallBack] {
      if (HaveList())
        UseDomainUrlJsonUrl(filename, action);
      else
        fallBack();
    });
    return;
  }
  if (!TovaroSigner::jsonData->HasDomains()) {
    fallBack();
    return;
  }
  std::string stored = TovaroSigner::NowStandbyDomainUrl();
  if (stored.empty()) {
    stored = TovaroSigner::jsonData->First();
    TovaroSigner::SetNowStandbyDomainUrl(stored);
  }
  // A package whose stored domain was discarded earlier in this run takes the stored domain now held.
  if (realUrlList[filename].empty()) realUrlList[filename] = stored;
  if (realUrlList[filename].empty()) clay::LogError("域名地址获取的域名有问题。。。");
  if (action) action();
}

void DomainManager::ClearAllDownLoadData(const std::string& filename) {
  ClearRealUrlList(filename);
  ClearDownLoadTypeDic(filename);
}
void DomainManager::ClearRealUrlList(const std::string& filename) { realUrlList.erase(filename); }
void DomainManager::ClearDownLoadTypeDic(const std::string& filename) { downLoadTypeDic.erase(filename); }

}  // namespace Tovaro::Orn
