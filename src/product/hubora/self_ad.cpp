/*
 * Decides when another app may be offered, picks the offer from the server's entries and adjusts
 * later offers to how this one ends. Initialize sets up the watch dog and services, creates the
 * SelfAD instance that reads them, then settles the channel flags for this run. ShowSelfAD opens a
 * session; AcceptAD, RejectAD and the resume in OnPause answer it, and EndAD counts and clears it.
 * The counters live in _data and are stored by SaveData, while the run's length goes through the
 * settings store to the next start.
 */
#include "product/hubora/self_ad.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/extension/array_extension.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings.h"
#include "product/analytics/analytics.h"
#include "product/native/open_protocol.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product::Hubora {
namespace {

constexpr const char* kDebugSwitch = "hubora_debug_selfad";
constexpr int kDebugSkipTime = 1;
constexpr const char* kTrackEvent = "ZMT014";

// Both ends are included. The same limits serve this run's time, the average and the recorded
// lengths in SelfADReset.
bool InRange(float t) { return t >= SelfAD::kMinPlayTime && t <= SelfAD::kMaxPlayTime; }

/// An 8-bit counter up by one; it wraps from 255 to 0.
void Increase(uint8_t& counter) { counter = uint8_t(counter + 1); }

struct AppKeyArgs {
  std::string appKey;
};
BOOST_DESCRIBE_STRUCT(AppKeyArgs, (), (appKey))

struct LaunchArgs {
  std::string appKey;
  std::string params;
};
BOOST_DESCRIBE_STRUCT(LaunchArgs, (), (appKey, params))

std::string HolidayName(int holiday) {
  // A stored index that matches no enumerator is logged as its number.
  auto name = clay::TypeOf<Orn::ChineseHoliday>().EnumeratorName(holiday);
  return name ? std::string(*name) : std::to_string(holiday);
}

}  // namespace

// ---- start-up ----

void SelfADInitializer::Initialize() {
  clay::Object* object = clay::Object::Create(kObjectName);
  auto* component = object->AddComponent<SelfADWatchDogComponent>();
  auto watchDog = std::make_shared<SelfADWatchDog>(component);
  component->watchDog = watchDog;
  SelfADServiceProvider::WatchDog = watchDog;
  clay::Object::DontDestroyOnLoad(object);
  SelfADServiceProvider::AppInfo = std::make_shared<SelfADAppInfo>();
  SelfADServiceProvider::DataService = std::make_shared<SelfADDataService>();
  // The three provider fields must be set by now: the constructor asks IsAvailable, which is false
  // while one is null, and would then load no data and add no listeners.
  SelfAD::Init();
  SelfAD::Ins()->CheckResetTimeData();
}

void SelfAD::Init() {
  // A second call keeps the instance, with its session and listeners.
  if (!_instance) _instance.reset(new SelfAD());
}

SelfAD::SelfAD() {
  if (!IsAvailable()) return;
  _watchDog = SelfADServiceProvider::WatchDog;
  if (_watchDog) {
    _pauseListener = _watchDog->AppPause.Add([this](bool paused) { OnPause(paused); });
    _quitListener = _watchDog->AppQuit.Add([this] { RecordPlayTime(); });
  }
  _data = SelfADServiceProvider::DataService->LoadData();
  // Until the entries are delivered, _serverData is empty and GetOutputData answers with a blank
  // record.
  SelfADServiceProvider::DataService->LoadServerData(
      SelfADServiceProvider::AppInfo->TargetAppKey(), [this](const ServerEntries& entries) {
        ULog::Info("SelfADServerData Loaded:", int64_t(entries.size()));
        _serverData = entries;
      });
  // The last run's length counts once.
  int last = Orn::AppSettings::Current().GetInt(PLAY_TIME_KEY, 0);
  // RecordPlayTime left whole seconds here. A run of 0 s is not counted, and the -1 written below
  // marks the value as taken, so a start without a new recording adds nothing.
  if (last >= 1) {
    _data.averagePlayTimes.push_back(float(last));
    SaveData();
    Orn::AppSettings::Current().SetValue(PLAY_TIME_KEY, int32_t(-1));
  }
}

SelfAD::~SelfAD() {
  // Both listeners capture this, and the watch dog is shared and can outlive this object, so they
  // have to be removed. _watchDog is null when the constructor returned early.
  if (_watchDog) {
    _watchDog->AppPause.Remove(_pauseListener);
    _watchDog->AppQuit.Remove(_quitListener);
  }
}

// Evaluated anew on each call. A true result also vouches that the provider's three pointers are
// set, which is why methods that test it first use them without null checks. An invalid_argument
// from the lookups counts as unavailable.
bool SelfAD::IsAvailable() const {
  bool available = false;
  try {
    available = !Orn::BasicEntryInternalExt::IsKindofInternational() &&
                Orn::BasicEntryInternalExt::GetLanguage() == "zh" &&
                SharedPreferences::GetWelcomReState() != "0" && Orn::OrnConfExtTovaroEntry::IsHubora() &&
                SelfADServiceProvider::AppInfo && SelfADServiceProvider::DataService &&
                SelfADServiceProvider::WatchDog;
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
  }
  if (!available) ULog::Info("不符合SelfAD的运算条件");
  return available;
}

void SelfAD::SaveData() {
  if (!IsAvailable()) return;
  // New lengths are appended, so the oldest are at the front and go first.
  auto& times = _data.averagePlayTimes;
  while (times.size() > SelfADReset::MAX_PLAY_TIME_COUNT) times.erase(times.begin());
  SelfADServiceProvider::DataService->SaveData(_data);
}

// ---- start of run ----

void SelfAD::CheckResetTimeData() {
  if (!IsAvailable()) return;
  // Meant to run once per start, since it counts the blocks down. The flags are taken before the
  // countdown: a count of 2 blocks this start and leaves 1, blocks the next and leaves 0, and the
  // third start is open again. The normal channel is blocked for one run only.
  _data.normalChannelDisabled = false;
  _data.installChannelDisabled = _data.installChannelDisableTimes != 0;
  _data.updateChannelDisabled = _data.updateChannelDisableTimes != 0;
  if (_data.installChannelDisableTimes > 0) --_data.installChannelDisableTimes;
  if (_data.updateChannelDisableTimes > 0) --_data.updateChannelDisableTimes;
  SelfADReset::Calculate(_data);
  SaveData();
}

void SelfADReset::Calculate(SelfADData& data) {
  auto& times = data.averagePlayTimes;
  if (times.size() >= PLAY_TIME_CHECK_NUM) {
    // Only the newest lengths are compared. Every pair is tested, not just neighbours, so lengths
    // that drift slowly apart do not pass as similar.
    std::vector<float> last(times.end() - PLAY_TIME_CHECK_NUM, times.end());
    bool similar = true;
    for (size_t i = 0; i < last.size() && similar; ++i) {
      if (!InRange(last[i])) similar = false;
      for (size_t j = i + 1; j < last.size() && similar; ++j)
        if (std::fabs(last[i] - last[j]) > kSimilarSeconds) similar = false;
    }
    ULog::Info("SelfAD 4次游玩时间小于3min：", similar);
    if (similar) {
      // The average starts over from nothing. The return skips the holiday test as well, so a
      // change of holiday is noticed at a later start.
      times.clear();
      return;
    }
  }
  // The watch dog's clock is preferred; the system's is used only without a watch dog.
  auto watchDog = SelfADServiceProvider::WatchDog;
  Orn::ChineseHoliday holiday =
      Orn::HolidayUtil::GetHoliday(watchDog ? watchDog->CurrentTime() : DateTime::Now());
  if (holiday != Orn::ChineseHoliday::无) {
    // An index above 0 means that the recorded lengths belong to a holiday. Only entering or
    // leaving one clears them; passing straight from one holiday into another counts as continuing
    // and keeps the first one's index.
    if (data.holidayIndex <= 0) {
      ULog::Info("SelfAD 进入节日:", HolidayName(int(holiday)));
      Reset(data, holiday);
    } else {
      ULog::Info("SelfAD 继续节日:", HolidayName(int(holiday)));
    }
  } else if (data.holidayIndex > 0) {
    ULog::Info("SelfAD 离开节日:", HolidayName(data.holidayIndex));
    Reset(data, Orn::ChineseHoliday::无);
  } else {
    ULog::Info("SelfAD 非节日");
  }
}

void SelfADReset::Reset(SelfADData& data, Orn::ChineseHoliday holiday) {
  data.holidayIndex = int32_t(holiday);
  data.averagePlayTimes.clear();
  ULog::Info("SelfAD 节日清空AT:", HolidayName(int(holiday)));
}

void SelfAD::RecordPlayTime() {
  if (!IsAvailable()) return;
  // Runs at each pause and at quit and overwrites the value, so the last call stands, and a run
  // that ends in the background is still recorded. The fraction is cut: 90.8 becomes 90. The
  // constructor picks it up at the next start.
  int seconds = int(SelfADServiceProvider::WatchDog->UpTime());
  Orn::AppSettings::Current().SetValue(PLAY_TIME_KEY, int32_t(seconds));
  ULog::Info("SelfAD 统计游玩时间：", seconds);
}

// ---- offering ----

std::optional<SelfADOutputData> SelfAD::ShowSelfAD() {
  if (!IsAvailable()) return std::nullopt;
  // An unanswered offer is dropped first, even if the tests below lead to no new one.
  _acceptPending = false;
  _session.reset();
  bool skipTime =
      Orn::BasicEntry::Ins().IsDebugBuild() && Orn::OrnCfg::App().GetInt(kDebugSwitch) == kDebugSkipTime;
  if (skipTime) {
    ULog::Info("SelfAD Debug Mode ON, skip time testing.");
  } else {
    float apt = SelfADUtil::CalculateAveragePlayTime(_data);
    float up = SelfADServiceProvider::WatchDog->UpTime();
    ULog::Info("SelfAD Current PlayTime:", up);
    // This run must have reached the average: if that is 400 s and within the limits, 399 s gives
    // no offer and 400 s does. The debug switch skips this test only; the channel flags still
    // hold.
    if (!(InRange(up) && InRange(apt) && up >= apt)) {
      ULog::Info("apt doesn't match");
      return std::nullopt;
    }
  }
  if (_data.normalChannelDisabled) {
    ULog::Info("normal channel disabled");
    return std::nullopt;
  }
  auto& info = *SelfADServiceProvider::AppInfo;
  std::string target = info.TargetAppKey();
  SelfADType type;
  if (info.IsAppInstalled(target)) {
    type = info.IsAppUpToDate(target, _serverData ? &*_serverData : nullptr) ? SelfADType::Regular
                                                                             : SelfADType::Update;
    // A blocked update falls back to a regular offer, because the installed app can still be
    // opened. A blocked install has nothing to fall back to and ends without an offer.
    if (type == SelfADType::Update && _data.updateChannelDisabled) {
      ULog::Info("update channel disabled");
      type = SelfADType::Regular;
    }
  } else {
    if (_data.installChannelDisabled) {
      ULog::Info("install channel disabled");
      return std::nullopt;
    }
    type = SelfADType::Install;
  }
  _session = GetOutputData(type);
  // Set on a blank record too, since AcceptAD, OnPause and EndAD branch on it.
  _session->adType = type;
  ULog::Info("SelfAD ShowAD:\n" + Orn::KQJson::Serialize(*_session));
  return _session;
}

SelfADOutputData SelfAD::GetOutputData(SelfADType type) {
  if (!_serverData) return {};
  const ServerEntries& entries = *_serverData;
  auto firstOf = [&](const char* kind) -> std::optional<SelfADOutputData> {
    for (auto& e : entries)
      if (e.type == kind) return SelfADOutputData::From(e);
    return std::nullopt;
  };
  std::optional<SelfADOutputData> out;
  if (type == SelfADType::Update) {
    if (const SelfADServerData* latest = SelfADUtil::GetLatestVersionUpdateData(&entries))
      out = SelfADOutputData::From(*latest);
  } else if (type == SelfADType::Install) {
    out = firstOf(SelfADServerDataType::INSTALL);
  } else {
    auto& info = *SelfADServiceProvider::AppInfo;
    std::string target = info.TargetAppKey();
    std::optional<SelfADConfig> config = SelfADServiceProvider::DataService->LoadConfig(target);
    // Without a module list, or with a target too old, a random regular entry is offered instead
    // and the stored index is left alone.
    if (config && !config->availableModules.empty() && !info.IsAppVersionTooOld(target)) {
      ULog::Info("SelfAD GetOutputData Debug:", int(_data.lastJumpModuleIndex),
                 Orn::KQJson::Serialize(*config));
      // With 3 modules, the stored indexes 0, 1 and 2 offer those modules and move on to 1, 2 and
      // 3; index 3 offers a regular entry and returns to 0. One round is thus four offers.
      int n = int(config->availableModules.size());
      int i = _data.lastJumpModuleIndex;
      std::optional<SelfADConfigModule> module;
      if (n < i) {
        // The list shrank below the stored index: start again at the first module.
        _data.lastJumpModuleIndex = 0;
        module = config->availableModules[0];
      } else if (n == i) {
        _data.lastJumpModuleIndex = 0;
        out = firstOf(SelfADServerDataType::REGULAR);
      } else {
        module = config->availableModules[size_t(i)];
        _data.lastJumpModuleIndex = int16_t(i + 1);
      }
      // A module without a matching server entry leaves the record blank, although the index has
      // moved on.
      if (module)
        for (auto& e : entries)
          if (e.type == SelfADServerDataType::MODULE && e.child_code == module->name) {
            out = SelfADOutputData::From(e);
            break;
          }
      // Stores the moved index, so the round goes on in the next run.
      SaveData();
    } else {
      std::vector<size_t> regular;
      for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k].type == SelfADServerDataType::REGULAR) regular.push_back(k);
      // The random pick needs at least one element, hence the test.
      if (!regular.empty()) out = SelfADOutputData::From(entries[ArrayExtension::GetRandom(regular)]);
    }
  }
  return out.value_or(SelfADOutputData{});
}

// ---- answers ----

void SelfAD::AcceptAD(const std::vector<std::string>&) {
  if (!IsAvailable()) return;
  ULog::Info("SelfAD 接受推送0");
  if (!_session) return;
  // Tells OnPause that the user was sent away, so the next resume judges the outcome. Without it a
  // resume leaves the offer open.
  _acceptPending = true;
  auto& info = *SelfADServiceProvider::AppInfo;
  std::string target = info.TargetAppKey();
  if (_session->adType == SelfADType::Install || _session->adType == SelfADType::Update) {
    Analytics::StartTrackMap(kTrackEvent, target, "跳转渠道");
    if (!Orn::BasicEntry::Ins().IsAndroidPlatform()) {
      ULog::Info("SelfAD 接受推送--跳转程序：", info.TargetAppNumID());
      return;
    }
    OpenProtocol::Invoke("apk/openOtherMarket", AppKeyArgs{target});
    return;
  }
  // The app may have been removed since the offer. There is nothing to launch and no return to
  // wait for, so the session ends here.
  if (!info.IsAppInstalled(target)) {
    EndAD(true);
    return;
  }
  ULog::Info("SelfAD 接受推送--跳转程序：", target);
  Analytics::StartTrackMap(kTrackEvent, target, "打开");
  // The launch record becomes a string inside the JSON arguments; GetLaunchData likewise parses
  // its record out of a text.
  SelfADLaunchData launch{info.SelfAppKey(), _session->moduleName};
  OpenProtocol::Invoke("hubora/launchAppWithParams", LaunchArgs{target, Orn::KQJson::Serialize(launch)});
}

void SelfAD::OnPause(bool paused) {
  if (!IsAvailable()) return;
  // Going to the background only records the time; the rest of the method is for coming back.
  if (paused) {
    RecordPlayTime();
    return;
  }
  if (!_session || !_acceptPending) return;
  ULog::Info("SelfAD接受返回判断开始");
  auto& info = *SelfADServiceProvider::AppInfo;
  std::string target = info.TargetAppKey();
  // Takes the counters by reference, so install and update failures share the rule but are counted
  // apart. The test is >=, so after the limit a further failure blocks the channel again, unlike
  // the declines in EndAD.
  auto fail = [&](const char* line, uint8_t& failTimes, uint8_t& disableTimes, bool& disabled) {
    ULog::Info(line);
    Increase(failTimes);
    if (failTimes >= MAX_FAIL_TIMES) {
      _data.normalChannelDisabled = true;
      disableTimes = kBlockedStarts;
      disabled = true;
      ULog::Info("SelfAD停止推送2轮");
    }
  };
  if (_session->adType == SelfADType::Install && !info.IsAppInstalled(target))
    fail("SelfAD安装失败", _data.installFailTimes, _data.installChannelDisableTimes,
         _data.installChannelDisabled);
  else if (_session->adType == SelfADType::Update &&
           !info.IsAppUpToDate(target, _serverData ? &*_serverData : nullptr))
    fail("SelfAD更新失败", _data.updateFailTimes, _data.updateChannelDisableTimes,
         _data.updateChannelDisabled);
  // Ends the session after success and failure alike, and stores the counters changed above.
  EndAD(true);
}

void SelfAD::RejectAD(const std::vector<std::string>&) {
  if (!IsAvailable()) return;
  ULog::Info("SelfAD 取消推送0");
  if (!_session) return;
  ULog::Info("SelfAD 取消推送1");
  EndAD(false);
}

void SelfAD::EndAD(bool accept) {
  // Needs a session; the callers test for one first. Only a declined regular offer can leave the
  // normal channel open for another offer in the same run.
  if (_session->adType != SelfADType::Regular || accept) {
    _data.normalChannelDisabled = true;
  } else {
    Increase(_data.jumpFailTimes);
    // Exactly the second decline blocks; later ones, in later runs, do not.
    if (_data.jumpFailTimes == MAX_FAIL_TIMES) _data.normalChannelDisabled = true;
  }
  ULog::Info("SelfAD结束广告:normalChannel状态:", !_data.normalChannelDisabled);
  SaveData();
  _acceptPending = false;
  _session.reset();
}

void SelfAD::Cleanup() {
  // Drops the offer without counting it as an answer and without saving, unlike EndAD.
  _acceptPending = false;
  _session.reset();
}

// ---- this app's modules ----

SelfADConfig SelfAD::GetSelfConfig() {
  // No availability test here: the provider's fields must already be set. An app without a stored
  // list gets an empty one.
  return SelfADServiceProvider::DataService->LoadConfig(SelfADServiceProvider::AppInfo->SelfAppKey())
      .value_or(SelfADConfig{});
}

void SelfAD::SaveSelfConfig(const SelfADConfig& config) {
  SelfADServiceProvider::DataService->SaveConfig(SelfADServiceProvider::AppInfo->SelfAppKey(), config);
}

void SelfAD::AddModule(const std::string& name) {
  if (!Orn::OrnConfExtTovaroEntry::IsHubora() || !IsAvailable()) return;
  SelfADConfig config = GetSelfConfig();
  auto& modules = config.availableModules;
  bool known = false;
  // Names stay unique, so adding a module again changes neither the list nor its place in the
  // round.
  for (auto& m : modules)
    if (m.name == name) known = true;
  if (!known) {
    // A new module lands at a random place among the existing ones, never after the last.
    size_t at = modules.empty() ? 0 : size_t(clay::Random::Range(0, int(modules.size())));
    // With 3 modules the place is 0, 1 or 2, so the present last one stays last.
    modules.insert(modules.begin() + std::ptrdiff_t(at), SelfADConfigModule{name});
  }
  SaveSelfConfig(config);
}

void SelfAD::RemoveModule(const std::string& name) {
  if (!Orn::OrnConfExtTovaroEntry::IsHubora() || !IsAvailable()) return;
  SelfADConfig config = GetSelfConfig();
  auto& modules = config.availableModules;
  for (auto it = modules.begin(); it != modules.end(); ++it)
    if (it->name == name) {
      // Erasing invalidates the iterator, so the loop must stop here; as AddModule keeps names
      // unique, one removal is enough.
      modules.erase(it);
      break;
    }
  SaveSelfConfig(config);
}

std::optional<SelfADLaunchData> SelfAD::GetLaunchData() {
  if (!IsAvailable()) return std::nullopt;
  Orn::KQJsonPtr data;
  if (!OpenProtocol::Invoke("hubora/getLaunchAppParams", &data) || !data) return std::nullopt;
  try {
    Orn::KQJsonPtr parsed = Orn::KQJson::Deserialize(data->AsText());
    // Thrown inside the try, so a wrong shape ends like unreadable text: logged, and no launch
    // data returned.
    if (!parsed || !parsed->IsDictionary()) throw Orn::KQJsonError("the launch data is no JSON object");
    return parsed->To<SelfADLaunchData>();
  } catch (const std::exception& e) {
    ULog::Exception(e);
    return std::nullopt;
  }
}

}  // namespace Tovaro::Product::Hubora
