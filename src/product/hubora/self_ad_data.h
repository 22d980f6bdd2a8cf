#pragma once
// The records of the container app's self-promotion: the bookkeeping kept in the settings store, an
// app's list of modules that other apps may open, the server's promotion entries, what is handed to a
// presenter, and what the container app passed when it launched this game.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tovaro::Product::Hubora {

struct SelfADData {
  bool normalChannelDisabled = false;
  bool installChannelDisabled = false;
  bool updateChannelDisabled = false;
  uint8_t installChannelDisableTimes = 0;
  uint8_t updateChannelDisableTimes = 0;
  /// Recorded run lengths in seconds, oldest first.
  std::vector<float> averagePlayTimes;
  uint8_t installFailTimes = 0;
  uint8_t updateFailTimes = 0;
  uint8_t jumpFailTimes = 0;
  int16_t lastJumpModuleIndex = 0;
  /// The holiday recorded by the last reset: -1 never set, 0 none.
  int32_t holidayIndex = -1;
};
BOOST_DESCRIBE_STRUCT(SelfADData, (),
                      (normalChannelDisabled, installChannelDisabled, updateChannelDisabled,
                       installChannelDisableTimes, updateChannelDisableTimes, averagePlayTimes,
                       installFailTimes, updateFailTimes, jumpFailTimes, lastJumpModuleIndex, holidayIndex))

struct SelfADConfigModule {
  std::string name;
};
BOOST_DESCRIBE_STRUCT(SelfADConfigModule, (), (name))

struct SelfADConfig {
  std::vector<SelfADConfigModule> availableModules;
};
BOOST_DESCRIBE_STRUCT(SelfADConfig, (), (availableModules))

struct SelfADServerDataType {
  static constexpr const char* UPDATE = "1";
  static constexpr const char* REGULAR = "2";
  static constexpr const char* MODULE = "3";
  static constexpr const char* INSTALL = "4";
};

struct SelfADServerAudio {
  std::string url, content, name;
};
BOOST_DESCRIBE_STRUCT(SelfADServerAudio, (), (url, content, name))

struct SelfADServerData {
  std::string logo;
  uint32_t starttime = 0;
  std::string type;
  uint32_t endtime = 0;
  /// Digits with dots.
  std::string version;
  std::string update_time;
  std::string child_code;
  std::string app_name;
  std::vector<SelfADServerAudio> audio;
};
BOOST_DESCRIBE_STRUCT(SelfADServerData, (),
                      (logo, starttime, type, endtime, version, update_time, child_code, app_name, audio))

enum class SelfADType { Regular, Install, Update };
BOOST_DESCRIBE_ENUM(SelfADType, Regular, Install, Update)

struct SelfADOutputDataAudio {
  std::string content, url;
};
BOOST_DESCRIBE_STRUCT(SelfADOutputDataAudio, (), (content, url))

struct SelfADOutputData {
  SelfADType adType = SelfADType::Regular;
  std::string icon;
  std::vector<SelfADOutputDataAudio> audio;
  std::string moduleName;

  bool IsDefault() const { return icon.empty() && audio.empty(); }
  static SelfADOutputData From(const SelfADServerData& serverData);
};
BOOST_DESCRIBE_STRUCT(SelfADOutputData, (), (adType, icon, audio, moduleName))

struct SelfADLaunchData {
  std::string fromAppKey, subPackageName;
};
BOOST_DESCRIBE_STRUCT(SelfADLaunchData, (), (fromAppKey, subPackageName))

}  // namespace Tovaro::Product::Hubora
