#pragma once
// The container app's self-promotion inside the game. It offers a promotion only when the player's runs
// are of a typical length (the current one and the mean of the last two recorded between 5 and 30
// minutes, the current one at least that mean), and within a run stops once one was accepted, an
// install or update offer was answered, or regular offers were declined twice. What it offers follows
// the target app's state: not installed, an install (store); older than the server's newest update,
// an update (store); current, a regular promotion that opens one of its modules in turn. Failed
// installs and updates block their kind for the next two starts; holidays and four similar run lengths
// in a row restart the statistics.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/calendar/holiday_util.h"
#include "framework/core/startup/app_initializer.h"
#include "product/hubora/self_ad_services.h"

namespace Tovaro::Product::Hubora {

class SelfAD {
 public:
  static constexpr int MAX_FAIL_TIMES = 2;
  static constexpr const char* PLAY_TIME_KEY = "SELF_AD_PLAY_TIME";
  static constexpr float kMinPlayTime = 300;
  static constexpr float kMaxPlayTime = 1800;
  static constexpr uint8_t kBlockedStarts = 2;

  static void Init();
  static SelfAD* Ins() { return _instance.get(); }
  static void Reset() { _instance.reset(); }

  /// Not international, Chinese, the phone's welcome switch not "0", a container-app build.
  bool IsAvailable() const;
  std::optional<SelfADLaunchData> GetLaunchData();
  /// The promotion to show now, or none.
  std::optional<SelfADOutputData> ShowSelfAD();
  void AcceptAD(const std::vector<std::string>& pars);
  void RejectAD(const std::vector<std::string>& pars);
  /// Forgets the current promotion without bookkeeping.
  void Cleanup();
  /// Stores the run's length so far (whole seconds) for the next start.
  void RecordPlayTime();
  void AddModule(const std::string& name);
  void RemoveModule(const std::string& name);
  /// The start-of-run bookkeeping.
  void CheckResetTimeData();

  const SelfADData& Data() const { return _data; }
  const std::optional<SelfADOutputData>& Session() const { return _session; }
  bool AcceptPending() const { return _acceptPending; }

  ~SelfAD();

 private:
  SelfAD();
  void SaveData();
  void OnPause(bool paused);
  SelfADOutputData GetOutputData(SelfADType type);
  void EndAD(bool accept);
  SelfADConfig GetSelfConfig();
  void SaveSelfConfig(const SelfADConfig& config);

  static inline std::unique_ptr<SelfAD> _instance;
  SelfADData _data;
  std::optional<SelfADOutputData> _session;
  std::optional<ServerEntries> _serverData;
  bool _acceptPending = false;
  std::shared_ptr<ISelfADWatchDog> _watchDog;
  clay::ListenerId _pauseListener = 0, _quitListener = 0;
};

struct SelfADReset {
  static constexpr size_t MAX_PLAY_TIME_COUNT = 8;
  static constexpr size_t PLAY_TIME_CHECK_NUM = 4;
  static constexpr float kSimilarSeconds = 180;
  /// The similarity check, then the holiday step.
  static void Calculate(SelfADData& data);
  static void Reset(SelfADData& data, Orn::ChineseHoliday holiday);
};

/// Makes the watch dog's object and the services, then the service and its start-of-run bookkeeping.
class SelfADInitializer : public Orn::IAppInitializer {
 public:
  static constexpr const char* kObjectName = "[HuboraSelfAD]";
  void Initialize() override;
};

}  // namespace Tovaro::Product::Hubora
