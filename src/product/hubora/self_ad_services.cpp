/*
 * Connects the self-promotion to the running device. A scene component counts real time and
 * forwards pause and quit to the watch dog, app information is answered from configuration and
 * native calls, and the data service keeps its records in the settings store and the key chain and
 * fetches promotion entries with timed retries. Version tests share one rule: a dotted version
 * becomes a plain number that is compared with the installed version code. Stored text that cannot
 * be read ends as defaults or none, not as an exception.
 */
#include "product/hubora/self_ad_services.h"

#include <charconv>

#include "engine/base/clock.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/time/time_util.h"
#include "framework/core/timer/timer_system.h"
#include "product/escape/nilo_android_escape_controller.h"
#include "product/hubora/self_ad.h"
#include "product/native/native_entry.h"
#include "product/native/open_protocol.h"
#include "product/server/kq_server_data_exchange.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product::Hubora {
namespace {

constexpr const char* kDebugSwitch = "hubora_debug_selfad";
constexpr int kDebugUpTime = 2;
constexpr const char* kVersionNotice = "v4/version_notifi";
constexpr float kServerTimeout = 10;

// Completes per-platform configuration keys, such as "hubora_selfad_target_ios"; whatever is not
// iOS counts as "and".
std::string PlatformSuffix() { return Orn::BasicEntry::Ins().IsIOSPlatform() ? "ios" : "and"; }

struct AppKeyArgs {
  std::string appKey;
};
BOOST_DESCRIBE_STRUCT(AppKeyArgs, (), (appKey))

struct VersionNoticeArgs {
  std::string app_key;
  int platform = 2;
};
BOOST_DESCRIBE_STRUCT(VersionNoticeArgs, (), (app_key, platform))

}  // namespace

// ---- the watch dog ----

void SelfADWatchDogComponent::Start() { StartCoroutine(PushBackAction(), "PushBackAction"); }

// Unscaled time keeps the count real when the game slows or stops its time scale.
void SelfADWatchDogComponent::Update() { uptime += clay::Clock::UnscaledDeltaTime(); }

// Waits frame by frame because the escape controller may not exist yet when the component starts.
// The callback looks the service up when it runs, so after SelfAD::Reset it does nothing.
clay::Routine SelfADWatchDogComponent::PushBackAction() {
  // On iOS there is no back-key handler, and this waits for good.
  while (!NiloAndroidEscapeController::CurrentInstance()) co_await clay::NextFrame();
  NiloAndroidEscapeController::CurrentInstance()->AddExtraEscape(this, [] {
    if (SelfAD* ad = SelfAD::Ins()) ad->RecordPlayTime();
  });
}

// The events are raised on the contract, so listeners need not know the component; until watchDog
// is assigned they are dropped.
void SelfADWatchDogComponent::OnApplicationPause(bool paused) {
  if (watchDog) watchDog->AppPause.Emit(paused);
}

void SelfADWatchDogComponent::OnApplicationQuit() {
  if (watchDog) watchDog->AppQuit.Emit();
}

// Once the component is gone this reads 0, which lies below the 300 s minimum of a typical run.
float SelfADWatchDog::UpTime() const {
  bool debug = Orn::BasicEntry::Ins().IsDebugBuild();
  // Only a debug build consults the switch; with the value 2 the static DebugUpTime replaces the
  // measured time.
  if (debug && Orn::OrnCfg::App().GetInt(kDebugSwitch) == kDebugUpTime)
    return SelfADWatchDogComponent::DebugUpTime;
  const SelfADWatchDogComponent* component = _component.Get();
  return component ? component->uptime : 0;
}

// ---- app information ----

std::string SelfADAppInfo::SelfAppKey() { return Orn::BasicEntry::Ins().Identifier(); }

std::string SelfADAppInfo::TargetAppKey() {
  // Only a non-empty value is cached, so a key that is not configured yet is looked up again on
  // the next call.
  if (_targetApp.empty())
    _targetApp = Orn::OrnCfg::App().GetString("hubora_selfad_target_" + PlatformSuffix()).value_or("");
  return _targetApp;
}

std::string SelfADAppInfo::TargetAppNumID() {
  if (_targetAppNumID.empty())
    _targetAppNumID = Orn::OrnCfg::App().GetString("hubora_selfad_target_numid").value_or("");
  return _targetAppNumID;
}

bool SelfADAppInfo::IsAppInstalled(const std::string& key) {
  if (key.empty()) return false;
  bool installed = NativeEntry::IsAppInstalled(key);
  ULog::Info(key, "安装情况", installed);
  return installed;
}

// None covers a failed call, a null answer, a code of 0 or less and an exception, so callers can
// rely on a present value being positive.
std::optional<int> SelfADAppInfo::InstalledVersion(const std::string& key) {
  try {
    Orn::KQJsonPtr data;
    if (!OpenProtocol::Invoke("apk/getApkVersionCode", AppKeyArgs{key}, &data) || !data || data->IsNull())
      return std::nullopt;
    int version = data->AsInt();
    if (version <= 0) return std::nullopt;
    return version;
  } catch (const std::exception& e) {
    ULog::Exception(e);
    return std::nullopt;
  }
}

// Doubt counts as up to date: without a key, entries or an installed version, no update is called
// for. Installed code 210 satisfies an entry "2.1.0" (210) but not "2.1.1" (211).
bool SelfADAppInfo::IsAppUpToDate(const std::string& key, const ServerEntries* serverData) {
  if (key.empty() || !serverData || serverData->empty()) return true;
  std::optional<int> installed = InstalledVersion(key);
  if (!installed) return true;
  const SelfADServerData* latest = SelfADUtil::GetLatestVersionUpdateData(serverData);
  // Without a current update entry the target is 0, which the positive installed version always
  // meets.
  int target = latest ? SelfADUtil::VersionNumber(latest->version) : 0;
  bool result = *installed >= target;
  ULog::Info("判断版本更新， 当前版本:", *installed, ", 目标版本:", target, ", 匹配情况:", result);
  return result;
}

// An unknown installed version counts as too old here, the opposite of IsAppUpToDate. With a
// minimum of "1.2.0", read as 120, code 119 is too old and 120 is not.
bool SelfADAppInfo::IsAppVersionTooOld(const std::string& key) {
  std::optional<int> installed = InstalledVersion(key);
  if (!installed) return true;
  std::string minimum =
      Orn::OrnCfg::App().GetString("hubora_selfad_min_version_" + PlatformSuffix()).value_or("");
  if (minimum.empty()) {
    ULog::Info("判断最小版本，开发者未填最小版本默认返回false");
    return false;
  }
  int least = SelfADUtil::VersionNumber(minimum);
  bool result = *installed < least;
  ULog::Info("判断最小版本，当前:", *installed, ", 最小:", least, ", 匹配情况:", result);
  return result;
}

// ---- helpers ----

int SelfADUtil::VersionNumber(const std::string& version) {
  // Dots are removed before comparing, so 2.1.0 reads as 210 and 10.0 as 100.
  std::string digits;
  for (char c : version)
    if (c != '.') digits += c;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be a number: "2.1b" stops at the 'b' and gives 0, as do an empty text
  // and a value too large for int.
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

// The result points into serverData, so it is valid only while that vector lives unchanged.
const SelfADServerData* SelfADUtil::GetLatestVersionUpdateData(const ServerEntries* serverData) {
  if (!serverData) return nullptr;
  // The watch dog's clock comes first, so a double can set the date that decides which entries are
  // current.
  auto watchDog = SelfADServiceProvider::WatchDog;
  uint32_t now = TimeUtil::ToTimeStamp(watchDog ? watchDog->CurrentTime() : DateTime::Now());
  const SelfADServerData* best = nullptr;
  int bestNumber = 0;
  for (const SelfADServerData& entry : *serverData) {
    if (entry.type != SelfADServerDataType::UPDATE) continue;
    // Both ends of the period are inclusive.
    if (entry.starttime <= now && now <= entry.endtime) {
      int number = VersionNumber(entry.version);
      // Starting from 0 with a strict comparison passes over entries whose version reads as 0, and
      // keeps the first of two equal versions.
      if (number > bestNumber) {
        best = &entry;
        bestNumber = number;
      }
    } else {
      ULog::Info("更新数据时间不吻合，更新版本：", entry.version, "，开始时间：", int64_t(entry.starttime),
                 "，当前时间：", int64_t(now), "，结束时间：", int64_t(entry.endtime));
    }
  }
  return best;
}

// Both runs must qualify on their own: 600 and 900 give 750, while 200 and 900 give 0 although
// their mean of 550 would be in range.
float SelfADUtil::CalculateAveragePlayTime(const SelfADData& data) {
  float result = 0;
  const auto& times = data.averagePlayTimes;
  if (times.size() >= 2) {
    float a = times[times.size() - 2], b = times.back();
    ULog::Info("SelfAD Most Recent Play Time:", a, b);
    if (CheckPlayTimeCondition(a) && CheckPlayTimeCondition(b)) result = (a + b) / 2;
  }
  ULog::Info("SelfAD APT:", result);
  return result;
}

// The server's type is not carried over: adType stays Regular until the caller sets it.
SelfADOutputData SelfADOutputData::From(const SelfADServerData& serverData) {
  SelfADOutputData out;
  out.icon = serverData.logo;
  // The braces fill content before url, the order of the output struct and not that of the
  // server's.
  for (auto& line : serverData.audio) out.audio.push_back({line.content, line.url});
  out.moduleName = serverData.child_code;
  return out;
}

// ---- the data service ----

SelfADDataService::~SelfADDataService() { Orn::TimerSystem::RemoveTimer(Orn::RefObject(_owner)); }

// Loading and saving both shorten the key this way and so meet at the same entry; keys with the
// same last part, such as "a.b.game" and "c.game", share one.
std::string SelfADDataService::GetSimplifiedAppKey(const std::string& appKey) {
  size_t dot = appKey.rfind('.');
  return dot == std::string::npos ? appKey : appKey.substr(dot + 1);
}

std::optional<SelfADConfig> SelfADDataService::LoadConfig(const std::string& appKey) {
  std::string text = KeyChainPrefs::GetKeyChain(KEY_CHAIN_PREFIX + GetSimplifiedAppKey(appKey));
  if (text.empty()) return std::nullopt;
  try {
    Orn::KQJsonPtr json = Orn::KQJson::Deserialize(text);
    // Thrown inside the try so that valid JSON of the wrong shape is logged and answered with
    // none, just like a parse error.
    if (!json || !json->IsDictionary()) throw Orn::KQJsonError("the module list is no JSON object: " + text);
    return json->To<SelfADConfig>();
  } catch (const std::exception& e) {
    ULog::Exception(e);
    return std::nullopt;
  }
}

void SelfADDataService::SaveConfig(const std::string& appKey, const SelfADConfig& config) {
  KeyChainPrefs::SetKeyChain(KEY_CHAIN_PREFIX + GetSimplifiedAppKey(appKey), Orn::KQJson::Serialize(config));
}

// Empty, broken or non-object text gives a fresh record, in which holidayIndex is -1 and no run
// lengths are recorded.
SelfADData SelfADDataService::LoadData() {
  std::string text = Orn::AppSettings::Current().GetString(APP_SETTINGS_KEY);
  if (text.empty()) return {};
  ULog::Info("SelfAD Load Data:\n" + text);
  try {
    Orn::KQJsonPtr json = Orn::KQJson::Deserialize(text);
    if (json && json->IsDictionary()) return json->To<SelfADData>();
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
  return {};
}

void SelfADDataService::SaveData(const SelfADData& data) {
  std::string text = Orn::KQJson::Serialize(data);
  ULog::Info("SelfAD Save Data:\n" + text);
  Orn::AppSettings::Current().SetValue(APP_SETTINGS_KEY, text);
}

// Starts over: the new callback and key replace the old ones, and a retry still waiting from an
// earlier load is removed before the first request goes out.
void SelfADDataService::LoadServerData(const std::string& targetAppKey,
                                       std::function<void(const ServerEntries&)> onComplete) {
  _onServerDataComplete = std::move(onComplete);
  _targetAppKey = targetAppKey;
  serverDataRetryTimes = 0;
  Orn::TimerSystem::RemoveTimer(Orn::RefObject(_owner));
  // The frame poll was bound to the same owner and went with the other timers, so its handle is
  // dropped too.
  _poll.reset();
  Request();
}

// Serves the first attempt and each retry, taking the key from _targetAppKey.
void SelfADDataService::Request() {
  VersionNoticeArgs args{_targetAppKey.value_or(""), Orn::BasicEntry::Ins().IsIOSPlatform() ? 1 : 2};
  if (_exchange) _exchange->Abort();
  _exchange = std::make_shared<KQServerDataExchange>(
      serverBaseUrl.empty() ? KQServerDataExchange::ServerBaseUrl() : serverBaseUrl, kVersionNotice,
      Orn::KQJson::Serialize(args),
      [this](const std::vector<Orn::KQJsonPtr>& list) {
        if (_onServerDataComplete) {
          ServerEntries entries;
          // A null item becomes a default entry; its empty type matches no update, so the version
          // search skips it.
          for (auto& item : list) entries.push_back(item ? item->To<SelfADServerData>() : SelfADServerData{});
          _onServerDataComplete(entries);
        }
        _onServerDataComplete = nullptr;
        _targetAppKey.reset();
      },
      [this](const KQServerDataExchangeFailInfo&) { OnFailed(); }, kServerTimeout);
  // Polled once a frame, bound to the service like its retry timers.
  if (_poll) Orn::TimerSystem::RemoveTimer(_poll);
  _poll = Orn::TimerSystem::FrameLoop(
      [this] {
        // The local copy keeps the exchange alive during keepWaiting() even if _exchange is
        // replaced meanwhile; the last comparison then spares the newer one.
        if (auto exchange = _exchange; exchange && !exchange->keepWaiting() && _exchange == exchange)
          _exchange.reset();
      },
      Orn::RefObject(_owner));
}

// Callback and key stay stored for the retry. At most four requests go out, and when the last one
// fails onComplete is not called.
void SelfADDataService::OnFailed() {
  if (serverDataRetryTimes >= kMaxRetries) return;
  ++serverDataRetryTimes;
  // The retry asks for the same target app as the first request.
  Orn::TimerSystem::Timeout(
      float(serverDataRetryTimes) * kRetryStep, [this] { Request(); }, Orn::RefObject(_owner));
}

// ---- the doubles ----

std::optional<SelfADConfig> MockSelfADDataService::LoadConfig(const std::string& appKey) {
  for (auto& [key, config] : configs)
    if (key == appKey) return config;
  return std::nullopt;
}

void MockSelfADDataService::SaveConfig(const std::string& appKey, const SelfADConfig& config) {
  // Replacing a match in place keeps one entry per key, which the first-match search in LoadConfig
  // relies on.
  for (auto& [key, existing] : configs)
    if (key == appKey) {
      existing = config;
      return;
    }
  configs.emplace_back(appKey, config);
}

}  // namespace Tovaro::Product::Hubora
