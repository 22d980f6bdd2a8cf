#pragma once
// The facade's exchange records and enumerations (namespace Tovaro.Orn.Kalapi.DataConvert): copies of
// the product layer's self-promotion records and parental-gate kinds, which the facade never converts
// into one another.
#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn::Kalapi::DataConvert {

enum class SelfADKalapiDataType { Regular = 0, Install = 1, Update = 2 };
BOOST_DESCRIBE_ENUM(SelfADKalapiDataType, Regular, Install, Update)

enum class ParentCenterVerifyType {
  ParentVerify = 1,
  ParentCenterVerify = 2,
  WifiVerify = 3,
  KidVerify = 4,
  WelcomeRe = 5,
  WifiVerifyNoSound = 6
};
BOOST_DESCRIBE_ENUM(ParentCenterVerifyType, ParentVerify, ParentCenterVerify, WifiVerify, KidVerify,
                    WelcomeRe, WifiVerifyNoSound)

enum class KalapiSocialPlatform { SINA = 1, WEIXIN = 22, WEIXIN_CIRCLE = 23, QQ = 24, QZONE = 6 };
BOOST_DESCRIBE_ENUM(KalapiSocialPlatform, SINA, WEIXIN, WEIXIN_CIRCLE, QQ, QZONE)

struct SelfADLaunchKalapiData {
  std::string fromAppKey;
  std::string subPackageName;
};
BOOST_DESCRIBE_STRUCT(SelfADLaunchKalapiData, (), (fromAppKey, subPackageName))

struct SelfADOutputKalapiDataAudio {
  std::string content;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(SelfADOutputKalapiDataAudio, (), (content, url))

struct SelfADOutputKalapiData {
  SelfADKalapiDataType adType = SelfADKalapiDataType::Regular;
  /// None is not the empty text: a record whose icon is none is no default one.
  std::optional<std::string> icon = std::string();
  std::optional<std::vector<SelfADOutputKalapiDataAudio>> audio = std::vector<SelfADOutputKalapiDataAudio>();
  std::string moduleName;

  /// No icon (the empty text) and no audio (none or empty).
  bool IsDefault() const { return icon && icon->empty() && (!audio || audio->empty()); }
};
BOOST_DESCRIBE_STRUCT(SelfADOutputKalapiData, (), (adType, icon, audio, moduleName))

struct SelfADKalapiData {
  bool normalChannelDisabled = false;
  bool installChannelDisabled = false;
  bool updateChannelDisabled = false;
  uint8_t installChannelDisableTimes = 0;
  uint8_t updateChannelDisableTimes = 0;
  std::vector<float> averagePlayTimes;
  uint8_t installFailTimes = 0;
  uint8_t updateFailTimes = 0;
  uint8_t jumpFailTimes = 0;
  int16_t lastJumpModuleIndex = 0;
  int32_t holidayIndex = -1;
};
BOOST_DESCRIBE_STRUCT(SelfADKalapiData, (),
                      (normalChannelDisabled, installChannelDisabled, updateChannelDisabled,
                       installChannelDisableTimes, updateChannelDisableTimes, averagePlayTimes,
                       installFailTimes, updateFailTimes, jumpFailTimes, lastJumpModuleIndex, holidayIndex))

struct SelfADServerAudioKalapiData {
  std::string url;
  std::string content;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(SelfADServerAudioKalapiData, (), (url, content, name))

struct SelfADServerKalapiData {
  std::string logo;
  uint32_t starttime = 0;
  std::string type;
  uint32_t endtime = 0;
  std::string version;
  std::string update_time;
  std::string child_code;
  std::string app_name;
  std::vector<SelfADServerAudioKalapiData> audio;
};
BOOST_DESCRIBE_STRUCT(SelfADServerKalapiData, (),
                      (logo, starttime, type, endtime, version, update_time, child_code, app_name, audio))

/// Registers the records and enumerations under their full names.
void RegisterDataConvertTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn::Kalapi::DataConvert
