#include "product/events/umeng_event_storage.h"

#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "product/analytics/analytics.h"
#include "product/events/umeng_string_helper.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product {
namespace {

using H = UmengStringHelper;

// Every event of the catalogue goes out unhashed and only to the store SDK.
void Label(const char* id, const std::string& label) { Analytics::Event(id, label, false, false); }
// Sends a map with one entry, while KeyValue below uses the overload with separate key and value;
// each id keeps to the form its callers pick.
void Pair(const char* id, const std::string& key, const std::string& value) {
  Analytics::Event(id, TextMap{{key, value}}, false, false);
}
void KeyValue(const char* id, const std::string& key, const std::string& value) {
  Analytics::Event(id, key, value, false, false);
}

bool IOS() { return Orn::BasicEntry::Ins().IsIOSPlatform(); }
bool Android() { return Orn::BasicEntry::Ins().IsAndroidPlatform(); }
bool Portrait() { return Orn::BasicEntry::Ins().IsPortrait(); }
// An exact match: a code with a region suffix would not count as Chinese.
bool Chinese() { return Orn::BasicEntryInternalExt::GetLanguage() == "zh"; }
bool International() {
  try {
    // An invalid_argument from the channel query is logged and the channel counts as domestic, so
    // the event still goes out; other exceptions pass through.
    return Orn::BasicEntryInternalExt::IsChannelInternational();
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return false;
  }
}

constexpr const char* kSwitchedOff = "关闭自媒体";

/// The reason the copyright notice shows: no Wi-Fi, the self-media switch off, then `last`.
std::string Reason(const std::string& net, const std::string& var, const std::string& last) {
  // The network outranks the switch: off Wi-Fi the answer is "无wifi" even with the switch off.
  // `last` is reached on Wi-Fi with the switch on.
  if (net != "WIFI") return "无wifi";
  if (var == kSwitchedOff) return "关闭自媒体开关";
  return last;
}

// Landscape gives an empty text, which can then become the reported reason.
std::string Orientation() { return Portrait() ? "竖屏" : ""; }

/// The age key of a record: all ages, or its band.
std::string AgeKey(const NiloAdvertismentData& data) {
  return data.MediaType() == NiloAdMediaType::ALL_AGE ? "通龄" : H::GetAdAgeString(data.MediaAge());
}

/// The two logo events share their shape, and differ in their ids.
void LeftLogoInternational(const NiloAdvertismentData& data, const char* adId, const char* defaultId) {
  // On a domestic channel this goes on only for iOS.
  if (!International() && !IOS()) return;
  bool isDefault = data.AdType() == AdKind::DEFAULTAD;
  // With "en" from LanguageSwitch and the app key "abc", a default advertisement reports "en_abc";
  // others put their advertisement id there.
  std::string value = H::LanguageSwitch() + "_" + (isDefault ? data.AppKey() : data.AdID());
  Pair(isDefault ? defaultId : adId, H::GetLanguageGroup(), value);
}

/// The kids edition's button events, on iOS only.
void KidsVersion(const char* id, const std::string& state, const std::string& ID,
                 const std::string& packetName) {
  if (Android() || !H::IsForKids()) return;
  // The car button has no id of its own, so its state is the label. The literal must stay equal to
  // the one the two Vomo-car methods pass. Other buttons report their ID, or the packet name when
  // that is empty.
  if (state == "Vomo车按钮")
    Label(id, state);
  else
    Pair(id, state, ID.empty() ? packetName : ID);
}

/// The three Vomo-car events share their shape, and differ in their ids.
void VomoCar(const char* internationalId, const char* domesticId, const char* jumpId) {
  std::string label = H::GetDataKidsOffWifi();
  if (International())
    KeyValue(internationalId, label, H::LanguageSwitch());
  else
    Label(domesticId, label);
  // Sent in addition to the record above, so a jump channel outside iOS reports twice.
  if (H::isTurnChannel() && !IOS()) Label(jumpId, H::internetStateValue());
}

/// Three hat events: an iOS label, else the next app under the jump or the plain id.
void HatEvent(const char* iosId, const std::string& iosLabel, const char* jumpId, const char* plainId,
              const std::string& nextAppId) {
  // iOS is tested first, so there the next app's id is not reported; exactly one record goes out
  // per call.
  if (IOS())
    Label(iosId, iosLabel);
  else
    Label(H::isTurnChannel() ? jumpId : plainId, nextAppId);
}

}  // namespace

void UmengEventStorage::CopyRightEvent(const std::string& state) {
  std::string net = H::internetStateValue();
  // With the switch on this is just the network text, with it off the mark that Reason looks for.
  // On "WIFI" with the switch on, Reason therefore falls through to its last choice.
  std::string reason = SharedPreferences::GetStartupState() ? net : kSwitchedOff;
  if (International()) {
    // International channels send two records, the network with the language and then the reason;
    // `state` is used on domestic ones alone.
    Pair("a82e387f2bc044278ae68a3550d7d01a", net, H::LanguageSwitch());
    CopyRightAppearReason_International(net, reason);
  } else {
    CopyRightAppearReason_Domestic(net, reason, state);
  }
}

void UmengEventStorage::CopyRightAppearReason_International(const std::string& net, const std::string& var) {
  Label("EE221054D67B28E4E81F29FAD8256927", Reason(net, var, Orientation()));
}

void UmengEventStorage::CopyRightAppearReason_Domestic(const std::string& net, const std::string& var,
                                                       const std::string& handwriteState) {
  // Gives keys such as "跳转渠道_WIFI". The network is read again here, while `net` decides the
  // reason.
  std::string key =
      std::string(H::isTurnChannel() ? "跳转渠道" : "非跳转渠道") + "_" + H::internetStateValue();
  // A handwritten state replaces the orientation, but missing Wi-Fi or the switched-off mark still
  // comes before it.
  KeyValue("1EA67A5C5EF170FCD61A836A33586831", key,
           Reason(net, var, handwriteState.empty() ? Orientation() : handwriteState));
}

void UmengEventStorage::VomoCarVerifyPassEvent() {
  Label("27e9d8ec9cf5439c99ccfcef51bac872", H::GetLocalDataOrKids());
}

void UmengEventStorage::VomoCarClickTimesEvent() {
  Analytics::onEvent4Vantis("01C1F9B0-04AE-CD0F-417B-60312BE46E44");
  VomoCar("88F8231411FE59877250434F6C0481F4", "29dac04dc1d045e3b9ef0d138a315225",
          "5F6B598083B675E2ACC80CE96D034A6C");
  // The id and packet name may be empty because the car button's branch in KidsVersion uses the
  // state alone.
  SelfChannel_KidsVersion_Click("Vomo车按钮", "", "");
}

void UmengEventStorage::VomoCarButtonExposureEvent() {
  VomoCar("4BDCE4D75920F81BEFAF3A923AEF98BF", "e0abaadd964d439b92ddafe4c4094c66",
          "3EC1FFBBDB75628D520A4A1CD533BE88");
  SelfChannel_KidsVersion_Exposure("Vomo车按钮", "", "");
}

void UmengEventStorage::SelfChannel_KidsVersion_Click(const std::string& state, const std::string& ID,
                                                      const std::string& packetName) {
  KidsVersion("63E096AE4B23BAF5F45454D6AB5651DB", state, ID, packetName);
}

void UmengEventStorage::SelfChannel_KidsVersion_Exposure(const std::string& state, const std::string& ID,
                                                         const std::string& packetName) {
  KidsVersion("20AB4D0B3C519AB9284947CE492A29D0", state, ID, packetName);
}

void UmengEventStorage::LeftLogoClickEventUmeng(const NiloAdvertismentData& data) {
  if (!Chinese()) return;
  // An empty age is the missing one.
  bool hasAge = !data.MediaAge().empty();
  // With an age the record names the age band and the advertisement; without one it names the
  // default picture and the app key.
  std::string key = hasAge ? AgeKey(data) : "默认图";
  std::string value = hasAge ? data.AdID() : data.AppKey();
  // The jump channel's record comes on top of the common one below, with the same key and value.
  if (H::isTurnChannel() && !IOS()) Pair("FE7F915E43C14DA25E7ACCE567BFAF71", key, value);
  Pair("FC59E2F6B9E124734C06347ECA32F87E", key, value);
}

void UmengEventStorage::LeftLogoClickEventUmeng_International(const NiloAdvertismentData& data) {
  // The advertisement's id comes first and the default picture's second; both are plain strings,
  // so a swap would compile unnoticed.
  LeftLogoInternational(data, "9ED2CFEF2AED6B6D61E34A6DF0CF08BF", "C6FFD544123A122AC72C608A9744773F");
}

void UmengEventStorage::LeftLogoExposureInternational(const NiloAdvertismentData& data) {
  LeftLogoInternational(data, "7595403C3E63A62837EE1B814DF3FB87", "496C7851F56DB52FC7FC5FC92A01B2C0");
}

void UmengEventStorage::LeftLogoExposureDomestic(const NiloAdvertismentData& data) {
  // An entry with a local package is left out here; Console_Left_UninstallApk_Exposure reports
  // just those.
  if (!data.LocalApkPath().empty() || !Chinese()) return;
  if (data.MediaAge().empty())
    Pair("17399AE54F0D7F863BC5922B259B3989", "默认图", data.AppKey());
  else
    Pair("17399AE54F0D7F863BC5922B259B3989", AgeKey(data), data.AdID());
}

void UmengEventStorage::DoctorHatExposure(const std::string& nextAppId) {
  // The iOS label is computed on every platform, though HatEvent uses it on iOS alone.
  HatEvent("4ede4d6222ac43a19f206bdd228603be", H::isiOSForKids(), "BBBF8B7580EC9B4C847C7E472AE31AEE",
           "50862297798EFD69BAD235C707AF06E2", nextAppId);
}

void UmengEventStorage::DoctorHatClick(const std::string& nextAppId) {
  HatEvent("5414b4434eec4014909d6b0dbc268e31", H::isiOSForKids(), "6CE894F5115625166F1931FD1C7E061C",
           "36D1B8ED670E991CE7DD744391323889", nextAppId);
}

void UmengEventStorage::DoctorHat_TixiPageExposure(const std::string& nextAppId) {
  HatEvent("19d36e5604ff4cbb91f93ff618e48417", H::TurnToString(), "2331DD33968A1BF48220D6E7F5FB0AC0",
           "C7017CDAD5778FC371F31EA1D7B6DF3E", nextAppId);
}

void UmengEventStorage::NextLearnTarget_Click(const std::string& nextAppId) {
  // On a platform that is neither Android nor iOS the map stays empty and the event is still sent.
  // On Android the jump channel takes the key before the network does, as the kids edition does on
  // iOS.
  TextMap map;
  if (Android())
    map.emplace_back(H::isTurnChannel() ? "跳转渠道" : H::internetStateValue(), nextAppId);
  else if (IOS())
    map.emplace_back(H::IsForKids() ? "儿童榜" : H::internetStateValue(), nextAppId);
  Analytics::Event("9967f9794aed42a58dd669f9d0f5b84b", map, false, false);
}

void UmengEventStorage::NextLearnTarget_Install_Btn_Click(const std::string& nextAppId) {
  Label("d074a74982354711ba80b70c7b1e1487", nextAppId);
}

void UmengEventStorage::NextLearnTarget_Open_Btn_Click(const std::string& nextAppId) {
  Label("758341554e3248ebb0fb6d27cc3757a7", nextAppId);
}

void UmengEventStorage::StartUpPic_Exposure(const std::string& defaultPicADkey) {
  if (International() || IOS())
    Pair("D041FBF295C4A4453B782039B67B63E7", H::GetLanguageGroup(),
         H::LanguageSwitch() + "_" + defaultPicADkey);
  else
    Pair("488cada247f640ce814cf72f51e115ff", "默认图", defaultPicADkey);
}

void UmengEventStorage::Console_LeftExposureUmeng(const NiloAdvertismentData& data) {
  // Each of the two calls checks its own conditions, so both can send: on iOS in Chinese without a
  // local package, both do.
  LeftLogoExposureInternational(data);
  LeftLogoExposureDomestic(data);
  if (H::isTurnChannel() && !IOS()) {
    // The default picture is told by the advertisement's type here, not by an empty age as in
    // LeftLogoExposureDomestic.
    if (data.AdType() == AdKind::DEFAULTAD)
      KeyValue("8663D283FCEADF8F5F9B1FC4AFBBE65A", "默认图", data.AppKey());
    else
      KeyValue("8663D283FCEADF8F5F9B1FC4AFBBE65A", AgeKey(data), data.AdID());
  }
  // KidsVersion drops this on Android and outside the kids edition; an empty advertisement id
  // gives way to the app key.
  SelfChannel_KidsVersion_Exposure("左下角", data.AdID(), data.AppKey());
}

void UmengEventStorage::Console_Left_UninstallApk_Exposure(const NiloAdvertismentData& data,
                                                           const std::string& state) {
  if (data.LocalApkPath().empty()) return;
  KeyValue("9E4E7BDF7811AC6C30F10B7CA7CEAA68", state, data.AppKey());
}

void UmengEventStorage::SendUM4LearnSystemRecomend(const std::string& state) {
  std::string key =
      std::string(H::isTurnChannel() ? "跳转渠道" : "非跳转渠道") + "_" + H::internetStateValue();
  KeyValue("5512C49E64752F0BC98DB17C014EB623", key, state);
}

}  // namespace Tovaro::Product
