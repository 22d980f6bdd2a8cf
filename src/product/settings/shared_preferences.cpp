/*
 * Answers which product features are on, and stores small secrets per platform. The answers
 * combine three sources: flags in the app configuration, strings held by the native layer, and the
 * current platform and channel. SharedPreferences reads the native strings, partly overridden by
 * channel or platform, and KQProductSwitches joins them with the flags and channel rules into a
 * final yes or no. KeyChainPrefs picks one store per environment for reading, writing and deleting
 * alike.
 */
#include "product/settings/shared_preferences.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings.h"
#include "product/native/native_entry.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_ios.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

using Orn::BasicEntry;
using Orn::BasicEntryInternalExt;
using Orn::Internal::NiloChannel;
using Orn::Internal::NiloChannelHelper;

bool AppFlag(const char* key) { return Orn::OrnCfg::App().GetBool(key); }
bool ChineseInternational() { return BasicEntryInternalExt::IsChineseInternational(); }

std::string Lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

bool OrnCfgKQProductExt::ParentCenterEnabled() { return AppFlag("enable_parent_center"); }
bool OrnCfgKQProductExt::YoutubeButtonEnabled() { return AppFlag("enable_youtube_button"); }
bool OrnCfgKQProductExt::VomoBoxEnabled() { return AppFlag("enable_vomo_box"); }
bool OrnCfgKQProductExt::LearningSystemEnabled() { return AppFlag("enable_learning_system"); }
bool OrnCfgKQProductExt::WelcomeRecommendEnabled() { return AppFlag("enable_welcome_recommend"); }
bool OrnCfgKQProductExt::ForceDisableOpeningAd() { return AppFlag("force_disable_opening_ad"); }

// Only "0" means false; "1", empty text or anything else counts as true. The state strings checked
// in KQProductSwitches work the other way round and need exactly "1".
bool SharedPreferences::GetBool(const std::string& key) { return NativeEntry::GetStringForKey(key) != "0"; }

// The channel is tested first, so on a Chinese international build the answer is false whatever
// the native layer holds.
bool SharedPreferences::GetBoxState() { return !ChineseInternational() && GetBool("box_state"); }

bool SharedPreferences::GetIntroductionState() {
  return !ChineseInternational() && GetBool("introduction_state");
}

// The fixed answers come before the stored one: "0" on a Chinese international build, then "2" on
// iOS in any language but "zh". Otherwise the native string is returned unchanged.
std::string SharedPreferences::GetWelcomReState() {
  if (ChineseInternational()) return "0";
  if (BasicEntry::Ins().IsIOSPlatform() && BasicEntryInternalExt::GetLanguage() != "zh") return "2";
  return NativeEntry::GetStringForKey("welcome_re_state");
}

// No channel rule is applied here; YoutubeEntryEnabled adds its own.
std::string SharedPreferences::GetYoutubeState() { return NativeEntry::GetStringForKey("youtube_state"); }

std::string SharedPreferences::GetMVState() {
  if (ChineseInternational()) return "0";
  return NativeEntry::GetStringForKey("mv_state");
}

bool BasicEntryKQProductExt::IsDedicatedChannel() {
  if (!BasicEntry::Ins().IsAndroidPlatform()) return false;
  return Orn::Internal::ApplicationMetaData::GetBoolean("FIRST_PUBLISH", false);
}

Orn::Internal::KQBuildTarget BasicEntryKQProductExt::BuildTarget() {
  using T = Orn::Internal::KQBuildTarget;
  // Both sides are lowercased, so "TOVARO" and "tovaro" select the same target. A missing or
  // unknown name leaves the default, Tovaro.
  std::string text = Lower(Orn::OrnCfg::App().GetString("build_target").value_or(""));
  T target = T::Tovaro;
  // Runs through the enumerators described for the type, so a new described target is recognised
  // without a change here.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
    if (Lower(e.name) == text) target = e.value;
  });
  return target;
}

std::string BasicEntryKQProductExt::GetPhoneLanguage() {
  auto data = OpenProtocol::InvokeDirectly("base/getLanguage");
  if (!data) return "zh";
  std::string lang = data->AsText();
  // The same mapping of "id" to "in" as in NiloLocalizer, so that both give one code for
  // Indonesian.
  return lang == "id" ? "in" : lang;
}

// The constructor evaluates both switches for the log only. Nothing is stored, and later calls
// work the answer out afresh, so it can differ from the logged one.
KQProductSwitches::KQProductSwitches() {
  clay::LogInfo("KQProductSwitch:\n\tMVButtonEnabled: {}\n\tYoutubeEntryEnabled: {}",
                MVButtonEnabled() ? "True" : "False", YoutubeEntryEnabled() ? "True" : "False");
}

// Each line can only switch the button off. The two excluded channels and the native state count
// on Android alone, while the configuration flag and the channel check at the end apply on every
// platform. On Android with "mv_state" at "1" and the flag set, the button shows unless the
// channel is one of those excluded.
bool KQProductSwitches::MVButtonEnabled() const {
  bool android = BasicEntry::Ins().IsAndroidPlatform();
  auto channel = BasicEntryInternalExt::Channel();
  if (android && (channel == NiloChannel::A029 || channel == NiloChannel::A005)) return false;
  if (android && SharedPreferences::GetMVState() != "1") return false;
  if (!AppFlag("enable_mv_button")) return false;
  return !NiloChannelHelper::IsPurePackeageChannel(channel);
}

bool KQProductSwitches::YoutubeEntryEnabled() const {
  if (BasicEntry::Ins().IsAndroidPlatform() && SharedPreferences::GetYoutubeState() != "1") return false;
  if (!AppFlag("enable_youtube_button")) return false;
  // Unlike the MV button, this entry also requires an international channel, on every platform.
  if (!BasicEntryInternalExt::IsChannelInternational()) return false;
  return !NiloChannelHelper::IsPurePackeageChannel(BasicEntryInternalExt::Channel());
}

// The editor is tested first, so there the value goes to the app settings whatever platform the
// entry reports. The three methods test in the same order, which keeps a key's reads, writes and
// deletes in one store. On any other platform the value is dropped without a message.
void KeyChainPrefs::SetKeyChain(const std::string& key, const std::string& value) {
  auto& entry = BasicEntry::Ins();
  if (NiloAndroid::InEditor())
    Orn::AppSettings::Current().SetValue(key, value);
  else if (entry.IsIOSPlatform())
    NiloIOS::SetKeychainValue(key, value);
  else if (entry.IsAndroidPlatform())
    NiloAndroid::SetKeyChain(key, value);
}

// A missing key reads as empty text in the editor and on iOS, so callers cannot tell it from a
// stored empty value there.
std::string KeyChainPrefs::GetKeyChain(const std::string& key) {
  auto& entry = BasicEntry::Ins();
  if (NiloAndroid::InEditor()) return Orn::AppSettings::Current().GetString(key, "");
  if (entry.IsIOSPlatform()) return NiloIOS::GetKeychainValue(key).value_or("");
  if (entry.IsAndroidPlatform()) return NiloAndroid::GetKeyChain(key);
  return {};
}

// In the editor and on iOS the answer is true whether or not the key existed; on Android it is the
// native layer's answer, and elsewhere false.
bool KeyChainPrefs::DeleteKeyChain(const std::string& key) {
  auto& entry = BasicEntry::Ins();
  if (NiloAndroid::InEditor()) {
    Orn::AppSettings::Current().DeleteKey(key);
    return true;
  }
  if (entry.IsIOSPlatform()) {
    NiloIOS::DeleteKeychain(key);
    return true;
  }
  if (entry.IsAndroidPlatform()) return NiloAndroid::DeleteKeyChain(key);
  return false;
}

}  // namespace Tovaro::Product
