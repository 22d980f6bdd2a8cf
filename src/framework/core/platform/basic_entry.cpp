#include "framework/core/platform/basic_entry.h"

#include "engine/base/platform.h"
#include "engine/input/screen.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/localizer.h"

namespace Tovaro::Orn {
namespace {

constexpr float kPadRatio = 1.5f;

bool InEditor() { return clay::Platform::Current() == clay::RuntimePlatform::Editor; }

std::optional<bool>& ArabicApp() {
  static std::optional<bool> isArabicApp;
  return isArabicApp;
}

}  // namespace

bool BasicEntry::IsIOSPlatform() const {
  return clay::Platform::Current() == clay::RuntimePlatform::IPhonePlayer;
}
bool BasicEntry::IsAndroidPlatform() const {
  return clay::Platform::Current() == clay::RuntimePlatform::Android;
}
bool BasicEntry::IsDebugBuild() const { return !InEditor() && clay::Platform::IsDebugBuild(); }
bool BasicEntry::IsPortrait() const { return !InEditor() && clay::Screen::Width() < clay::Screen::Height(); }

bool BasicEntry::IsPadSize() const {
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  return IsPortrait() ? h / w < kPadRatio : w / h < kPadRatio;
}

std::string BasicEntry::Identifier() const { return InEditor() ? "(null)" : clay::Platform::Identifier(); }

clay::Reachability BasicEntry::InternetReachability() const { return clay::Network::Reachability(); }

std::optional<std::string> BasicEntryInternalExt::CodeName(const BasicEntry&) {
  return OrnConfExtTovaroEntry::CodeName(OrnCfg::App());
}

Internal::NiloChannel BasicEntryInternalExt::Channel(const BasicEntry&) {
  return Internal::NiloChannelHelper::FromString(
      Internal::ApplicationMetaData::GetString("UMENG_CHANNEL", ""));
}

std::string BasicEntryInternalExt::ChannelString() {
  return std::string(Internal::NiloChannelHelper::Name(Channel()));
}

std::string BasicEntryInternalExt::GetLanguage(const BasicEntry&) {
  return Localizer::Current().GetLanguageString();
}

bool BasicEntryInternalExt::IsChannelInternational(const BasicEntry& entry) {
  if (entry.IsIOSPlatform()) return GetLanguage(entry) != "zh";
  return Internal::NiloChannelHelper::IsInternationalChannel(Channel(entry));
}

bool BasicEntryInternalExt::IsChineseInternational(const BasicEntry& entry) {
  auto channel = Channel(entry);
  return GetLanguage(entry) != "zh" && Internal::NiloChannelHelper::IsChineseInternationalChannels(channel);
}

bool BasicEntryInternalExt::IsKindofInternational(const BasicEntry& entry) {
  return IsChannelInternational(entry) || IsChineseInternational(entry);
}

bool BasicEntryInternalExt::IsSimplifiedChineseOnly(const BasicEntry& entry) {
  if (!entry.IsAndroidPlatform()) return false;
  auto channel = Channel(entry);
  if (Internal::NiloChannelHelper::IsChineseInternationalChannels(channel)) return false;
  return !Internal::NiloChannelHelper::IsInternationalChannel(channel);
}

bool BasicEntryInternalExt::IsLanguageKindofChinese(const BasicEntry& entry) {
  auto lang = GetLanguage(entry);
  return lang == "zh" || lang == "zht";
}

bool BasicEntryInternalExt::IsArabicApp(const BasicEntry& entry) {
  auto& cached = ArabicApp();
  if (!cached) cached = entry.Identifier().ends_with(".ar");
  return *cached;
}

void BasicEntryInternalExt::Reset() { ArabicApp().reset(); }

}  // namespace Tovaro::Orn
