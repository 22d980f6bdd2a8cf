#pragma once
// The self-promotion service reaches the device, the clock and the server only through three contracts,
// installed at start-up: a watch dog (the run's play time, the clock, pause and quit), app information
// (this app's and the target app's keys, installed and version tests) and a data service (bookkeeping
// in the settings store, module lists in the phone's key store, promotion entries from the server).
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/core/time/date_time.h"
#include "product/hubora/self_ad_data.h"

namespace Tovaro::Orn {
class SimpleTimer;
}
namespace Tovaro::Product {
class KQServerDataExchange;
}

namespace Tovaro::Product::Hubora {

using ServerEntries = std::vector<SelfADServerData>;

class ISelfADWatchDog {
 public:
  virtual ~ISelfADWatchDog() = default;
  virtual float UpTime() const = 0;
  virtual DateTime CurrentTime() const = 0;
  clay::Signal<bool> AppPause;
  clay::Signal<> AppQuit;
};

class ISelfADAppInfo {
 public:
  virtual ~ISelfADAppInfo() = default;
  virtual std::string TargetAppKey() = 0;
  virtual std::string TargetAppNumID() = 0;
  virtual std::string SelfAppKey() = 0;
  virtual bool IsAppInstalled(const std::string& key) = 0;
  /// Null entries are none.
  virtual bool IsAppUpToDate(const std::string& key, const ServerEntries* serverData) = 0;
  virtual bool IsAppVersionTooOld(const std::string& key) = 0;
};

class ISelfADDataService {
 public:
  virtual ~ISelfADDataService() = default;
  virtual std::optional<SelfADConfig> LoadConfig(const std::string& appKey) = 0;
  virtual void SaveConfig(const std::string& appKey, const SelfADConfig& config) = 0;
  virtual SelfADData LoadData() = 0;
  virtual void SaveData(const SelfADData& data) = 0;
  virtual void LoadServerData(const std::string& targetAppKey,
                              std::function<void(const ServerEntries&)> onComplete) = 0;
};

struct SelfADServiceProvider {
  static inline std::shared_ptr<ISelfADWatchDog> WatchDog;
  static inline std::shared_ptr<ISelfADAppInfo> AppInfo;
  static inline std::shared_ptr<ISelfADDataService> DataService;
  static void Reset() {
    WatchDog.reset();
    AppInfo.reset();
    DataService.reset();
  }
};

/// The watch dog's component on "[HuboraSelfAD]": real time since it was made, pause and quit.
class SelfADWatchDogComponent : public clay::Component {
 public:
  static inline float DebugUpTime = 0;
  float uptime = 0;
  /// The contract it serves; the events are raised on it.
  std::shared_ptr<ISelfADWatchDog> watchDog;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  clay::Routine PushBackAction();
};
BOOST_DESCRIBE_STRUCT(SelfADWatchDogComponent, (clay::Component), (uptime))

/// The contract over that component.
class SelfADWatchDog : public ISelfADWatchDog {
 public:
  explicit SelfADWatchDog(SelfADWatchDogComponent* component) : _component(component) {}
  float UpTime() const override;
  DateTime CurrentTime() const override { return DateTime::Now(); }

 private:
  clay::Ref<SelfADWatchDogComponent> _component;
};

class SelfADAppInfo : public ISelfADAppInfo {
 public:
  std::string TargetAppKey() override;
  std::string TargetAppNumID() override;
  std::string SelfAppKey() override;
  bool IsAppInstalled(const std::string& key) override;
  bool IsAppUpToDate(const std::string& key, const ServerEntries* serverData) override;
  bool IsAppVersionTooOld(const std::string& key) override;

  /// The installed version code; none when the phone cannot tell.
  static std::optional<int> InstalledVersion(const std::string& key);

 private:
  std::string _targetApp, _targetAppNumID;
};

class SelfADDataService : public ISelfADDataService {
 public:
  static constexpr const char* APP_SETTINGS_KEY = "hubora_self_ad";
  static constexpr const char* KEY_CHAIN_PREFIX = "hubora_selfad_3d_";
  static constexpr int kMaxRetries = 3;
  static constexpr float kRetryStep = 60;

  ~SelfADDataService() override;
  /// The text after the last '.', or the whole key.
  static std::string GetSimplifiedAppKey(const std::string& appKey);

  std::optional<SelfADConfig> LoadConfig(const std::string& appKey) override;
  void SaveConfig(const std::string& appKey, const SelfADConfig& config) override;
  SelfADData LoadData() override;
  void SaveData(const SelfADData& data) override;
  /// Retries after 60, 120 and 180 s; after that, nothing.
  void LoadServerData(const std::string& targetAppKey,
                      std::function<void(const ServerEntries&)> onComplete) override;

  int serverDataRetryTimes = 0;
  /// The version-notice server; empty: the data server of this build.
  std::string serverBaseUrl;

 private:
  void Request();
  void OnFailed();
  std::function<void(const ServerEntries&)> _onServerDataComplete;
  std::optional<std::string> _targetAppKey;
  /// What the service's timers are bound to.
  std::shared_ptr<int> _owner = std::make_shared<int>(0);
  std::shared_ptr<KQServerDataExchange> _exchange;
  std::shared_ptr<Orn::SimpleTimer> _poll;
};

struct SelfADUtil {
  /// The update entry current now with the highest version (dots removed, read as a number).
  static const SelfADServerData* GetLatestVersionUpdateData(const ServerEntries* serverData);
  /// The mean of the last two run lengths when both lie in 5 to 30 minutes, else 0.
  static float CalculateAveragePlayTime(const SelfADData& data);
  static bool CheckPlayTimeCondition(float time) { return time >= 300 && time <= 1800; }
  /// Digits with the dots removed, read as a number; 0 when it is none.
  static int VersionNumber(const std::string& version);
};

// Test doubles of the three contracts: no device, clock or server.
class MockSelfADAppInfo : public ISelfADAppInfo {
 public:
  std::string selfAppKey, targetAppKey, targetAppNumID, TargetAppIcon;
  bool appInstalled = false, appUpToDate = true, isTooOld = false;
  std::string TargetAppKey() override { return targetAppKey; }
  std::string TargetAppNumID() override { return targetAppNumID; }
  std::string SelfAppKey() override { return selfAppKey; }
  bool IsAppInstalled(const std::string&) override { return appInstalled; }
  bool IsAppUpToDate(const std::string&, const ServerEntries*) override { return appUpToDate; }
  bool IsAppVersionTooOld(const std::string&) override { return isTooOld; }
};

class MockSelfADDataService : public ISelfADDataService {
 public:
  std::vector<std::pair<std::string, SelfADConfig>> configs;
  std::optional<SelfADData> data;
  ServerEntries serverData;
  std::optional<SelfADConfig> LoadConfig(const std::string& appKey) override;
  void SaveConfig(const std::string& appKey, const SelfADConfig& config) override;
  SelfADData LoadData() override {
    if (!data) data = SelfADData{};
    return *data;
  }
  void SaveData(const SelfADData& d) override { data = d; }
  void LoadServerData(const std::string&, std::function<void(const ServerEntries&)> onComplete) override {
    if (onComplete) onComplete(serverData);
  }
};

class MockSelfADWatchDog : public ISelfADWatchDog {
 public:
  float upTime = 0;
  DateTime currentTime;
  float UpTime() const override { return upTime; }
  DateTime CurrentTime() const override { return currentTime; }
  void Pause(bool state) { AppPause.Emit(state); }
  void Quit() { AppQuit.Emit(); }
};

}  // namespace Tovaro::Product::Hubora
