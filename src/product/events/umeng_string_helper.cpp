/*
 * Turns the device's situation and the fields of an advertisement record into the short labels
 * that analytics events carry. Only the constant lookup tables are kept between calls, so two
 * labels built for one event can see different network states. The combined labels are priority
 * chains: the first condition that holds gives the whole label and hides the later ones, and the
 * order differs between methods. An unknown language or ad age code comes back inside a text, so
 * it stays visible in the reports.
 */
#include "product/events/umeng_string_helper.h"

#include <map>

#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/native_entry.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

using Orn::Internal::NiloChannel;

clay::Reachability Network() { return Orn::BasicEntry::Ins().InternetReachability(); }

// A std::invalid_argument thrown while reading the channel is logged and answered with false, so
// the caller still gets a label. Other exception types pass through.
bool Channel(std::initializer_list<NiloChannel> channels) {
  try {
    NiloChannel c = Orn::BasicEntryInternalExt::Channel();
    for (NiloChannel x : channels)
      if (c == x) return true;
  } catch (const std::invalid_argument& e) {
    // A channel that names none is no jump channel.
    ULog::Exception(e);
  }
  return false;
}

// A channel that raises std::invalid_argument counts as not international.
bool International() {
  try {
    return Orn::BasicEntryInternalExt::IsChannelInternational();
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return false;
  }
}

std::string Untranslated(const std::string& code) { return "语言缩写为" + code + "未转换为中文"; }

}  // namespace

bool UmengStringHelper::IsForKids() { return Orn::OrnConfExtTovaroEntry::IsForKids(Orn::OrnCfg::App()); }

std::string UmengStringHelper::internetStateValue() {
  switch (Network()) {
    case clay::Reachability::None:
      return "无网络";
    case clay::Reachability::Carrier:
      return "数据网络";
    case clay::Reachability::Wifi:
      return "WIFI";
  }
  // Reached only for a value outside the three cases, which is reported like no network.
  return "无网络";
}

std::string UmengStringHelper::isiOSForKids() { return IsForKids() ? "儿童榜" : "教育榜"; }

std::string UmengStringHelper::AOO5orNormal() {
  bool family = Orn::OrnConfExtTovaroEntry::IsFamilyCategory(Orn::OrnCfg::App());
  return International() && family ? "非家庭专区" : "家庭专区";
}

bool UmengStringHelper::isTurnChannel() {
  return Channel({NiloChannel::A002, NiloChannel::A004, NiloChannel::A005, NiloChannel::A016,
                  NiloChannel::A022, NiloChannel::A023, NiloChannel::A023_SDK, NiloChannel::A030});
}

std::string UmengStringHelper::TurnToString() { return isTurnChannel() ? "跳转渠道" : "无跳转渠道"; }

// The lookup is exact and case-sensitive: "zht" gives "繁体", while "ZHT" gives the untranslated
// text with the code in it.
std::string UmengStringHelper::LanguageSwitch() {
  static const std::map<std::string, std::string> kNames = {
      {"zh", "简体"},     {"zht", "繁体"},  {"en", "英语"},   {"ja", "日语"},     {"fr", "法语"},
      {"th", "泰语"},     {"ko", "韩语"},   {"ru", "俄语"},   {"ar", "阿拉伯语"}, {"pt", "葡萄牙语"},
      {"es", "西班牙语"}, {"vi", "越南语"}, {"in", "印尼语"}, {"ind", "印度语"},  {"de", "德语"}};
  std::string code = Orn::BasicEntryInternalExt::GetLanguage();
  auto it = kNames.find(code);
  return it != kNames.end() ? it->second : Untranslated(code);
}

// Reports a group of languages instead of a single one: "ja" and "en" both give the same
// four-language label. A code in no group, such as "de", gives the untranslated text.
std::string UmengStringHelper::GetLanguageGroup() {
  static const char* kThaiSimplified = "泰语_简体";
  static const char* kWest = "繁体_英语_日语_法语";
  static const char* kEast = "俄语_韩语_阿语_葡语";
  static const char* kSouth = "西语_越南语_印度语_印尼语";
  static const std::map<std::string, std::string> kGroups = {
      {"zh", kThaiSimplified}, {"th", kThaiSimplified}, {"zht", kWest}, {"en", kWest}, {"ja", kWest},
      {"fr", kWest},           {"ko", kEast},           {"ru", kEast},  {"ar", kEast}, {"pt", kEast},
      {"es", kSouth},          {"vi", kSouth},          {"in", kSouth}, {"hi", kSouth}};
  std::string code = Orn::BasicEntryInternalExt::GetLanguage();
  ULog::Info("语言", code);
  auto it = kGroups.find(code);
  return it != kGroups.end() ? it->second : Untranslated(code);
}

// The argument is a band code, not an age in years: "3" means "2-3岁", and both "6" and "7" mean
// "5+岁". An unknown code is logged and returned inside the text.
std::string UmengStringHelper::GetAdAgeString(const std::string& age) {
  static const std::map<std::string, std::string> kBands = {{"0", "通龄"},  {"1", "0-1岁"}, {"2", "1-2岁"},
                                                            {"3", "2-3岁"}, {"4", "3-4岁"}, {"5", "4-5岁"},
                                                            {"6", "5+岁"},  {"7", "5+岁"}};
  auto it = kBands.find(age);
  if (it != kBands.end()) return it->second;
  ULog::Error("年龄参数有误：" + age);
  return "年龄参数为:" + age;
}

// Here the argument is the age itself, unlike in GetAdAgeString: "3" gives "3周岁". "8", "9" and
// "10" share one label, a single space means not set, and anything else, such as "11", gives an
// empty label.
std::string UmengStringHelper::GetYearsOld(const std::string& age) {
  ULog::Info("age==" + age);
  // The size check comes first, so age[0] is read only when there is exactly one character.
  if (age.size() == 1 && age[0] >= '0' && age[0] <= '7') return age + "周岁";
  if (age == "8" || age == "9" || age == "10") return "8+周岁";
  if (age == " ") return "未设置";
  return "";
}

// This numbering is separate from the one in GetOpenTypeString: 1 is "推荐APK" here and "直接下载"
// there, so the two are not interchangeable.
std::string UmengStringHelper::OpenType(int openType) {
  switch (openType) {
    case 1:
      return "推荐APK";
    case 2:
      return "外链";
    case 3:
      return "视频";
    case 4:
      return "音频";
    case 5:
      return "H5";
    default:
      return "";
  }
}

std::string UmengStringHelper::GetOpenTypeString(int openType) {
  switch (openType) {
    case 0:
      return "不操作";
    case 1:
      return "直接下载";
    case 2:
      return "打开网页";
    default:
      return "";
  }
}

// Mobile data outranks the kids edition here, so a kids build on mobile data reports "数据网络". What
// remains for the last line is normally Wi-Fi or no network.
std::string UmengStringHelper::GetDataKidsOffWifi() {
  if (Network() == clay::Reachability::Carrier) return "数据网络";
  if (IsForKids()) return "儿童榜";
  return internetStateValue();
}

// The same first two steps as GetDataKidsOffWifi, but an ordinary build off mobile data gets an
// empty label.
std::string UmengStringHelper::GetLocalDataOrKids() {
  if (Network() == clay::Reachability::Carrier) return "数据网络";
  if (IsForKids()) return "儿童榜";
  return "";
}

// mediaAge counts only for ONE_AGE, and isDeafultPic only when the media type is none of the three
// known ones.
std::string UmengStringHelper::GetAgeDeafultPicStartUp(const std::string& adMediaType,
                                                       const std::string& mediaAge, bool isDeafultPic) {
  ULog::Info("AdMediaType==" + adMediaType + "   MediaAge==" + mediaAge);
  if (adMediaType == NiloAdMediaType::ALL_AGE) return "通龄";
  if (adMediaType == NiloAdMediaType::ONE_AGE) return GetAdAgeString(mediaAge);
  if (adMediaType == NiloAdMediaType::INDEPENDENT) return "独立开屏";
  return isDeafultPic ? "默认图" : "-1";
}

// The kids edition outranks the network here, the reverse of GetDataKidsOffWifi. The record is
// looked at only on Wi-Fi, and the null check has to stay ahead of the reads through it.
std::string UmengStringHelper::GetTurnDataKidsInternetAge(const NiloAdvertismentData* data) {
  if (isTurnChannel()) return "跳转渠道";
  if (IsForKids()) return "儿童榜";
  if (Network() != clay::Reachability::Wifi) return internetStateValue();
  if (!data) return "默认图";
  if (data->MediaType() == NiloAdMediaType::ALL_AGE) return "通龄";
  return GetAdAgeString(data->MediaAge());
}

// On Wi-Fi the record's own age wins over the age argument: a record with "3" and an argument of
// "5" give "2-3岁". The argument serves when the record is null or has no age.
std::string UmengStringHelper::GetByString_TurnDataKidsInternetAge(const NiloAdvertismentData* data,
                                                                   const std::string& age) {
  ULog::Error("data= ", data ? data->AdID() : std::string("null"));
  ULog::Error("age== ", age);
  if (isTurnChannel()) return "跳转渠道";
  if (IsForKids()) return "儿童榜";
  if (Network() != clay::Reachability::Wifi) return internetStateValue();
  if (data && data->MediaType() == NiloAdMediaType::ALL_AGE) return "通龄";
  if (data && !data->MediaAge().empty()) return GetAdAgeString(data->MediaAge());
  if (age.empty()) return "默认图";
  return GetAdAgeString(age);
}

// A record of kind AD gives "ad" whatever its media type or age. Any other record without an age,
// like a null one, ends as "默认图".
std::string UmengStringHelper::Get_Left_kidsDeafultYearsAD(const NiloAdvertismentData* data) {
  if (IsForKids()) return "儿童榜";
  if (data && data->AdType() != AdKind::AD) {
    if (data->MediaType() == NiloAdMediaType::ALL_AGE) return "通龄";
    if (!data->MediaAge().empty()) return GetAdAgeString(data->MediaAge());
  }
  if (data && data->AdType() == AdKind::AD) return "ad";
  return "默认图";
}

std::string UmengStringHelper::GetAdTypeByID(int id) {
  if (id == 1) return "开屏";
  if (id == 4) return "左下角";
  return "";
}

// Installed is tested before the package file, so an app that is installed and still has its file
// reports "打开", not "安装".
std::string UmengStringHelper::GetActiveType(const std::string& appkey) {
  if (isTurnChannel()) return "跳转渠道";
  if (NativeEntry::IsAppInstalled(appkey)) return "打开";
  if (NiloAndroid::ExistsApk(appkey)) return "安装";
  return "下载";
}

}  // namespace Tovaro::Product
