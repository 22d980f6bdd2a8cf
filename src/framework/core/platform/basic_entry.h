#pragma once
// The questions every layer asks about where it runs: the platform, a debug build, portrait or landscape,
// the package identifier, the distribution channel and the game's language.
#include <optional>
#include <string>

#include "engine/net/network.h"
#include "framework/core/platform/nilo_channel.h"
#include "framework/core/singleton/lazy_easy_access.h"

namespace Tovaro::Orn {

class BasicEntry : public LazyEasyAccess<BasicEntry> {
 public:
  bool IsIOSPlatform() const;
  bool IsAndroidPlatform() const;
  /// False in the editor.
  bool IsDebugBuild() const;
  /// Screen width below height; false in the editor.
  bool IsPortrait() const;
  /// The long side is less than 1.5 times the short one.
  bool IsPadSize() const;
  /// "(null)" in the editor.
  std::string Identifier() const;
  clay::Reachability InternetReachability() const;
};

/// Channel and language predicates over BasicEntry. The channel comes from the manifest; a manifest value
/// that names no channel raises std::invalid_argument from every predicate built on it.
struct BasicEntryInternalExt {
  static std::optional<std::string> CodeName(const BasicEntry& entry);
  static Internal::NiloChannel Channel(const BasicEntry& entry);
  static std::string ChannelString();
  static std::string GetLanguage(const BasicEntry& entry);
  static bool IsChannelInternational(const BasicEntry& entry);
  static bool IsChineseInternational(const BasicEntry& entry);
  static bool IsKindofInternational(const BasicEntry& entry);
  static bool IsSimplifiedChineseOnly(const BasicEntry& entry);
  static bool IsLanguageKindofChinese(const BasicEntry& entry);
  /// Whether the identifier ends with ".ar"; asked once a process.
  static bool IsArabicApp(const BasicEntry& entry);
  static int IOSSystemVersion(const BasicEntry&) { return 9; }

  // The same for BasicEntry::Ins().
  static std::optional<std::string> CodeName() { return CodeName(BasicEntry::Ins()); }
  static Internal::NiloChannel Channel() { return Channel(BasicEntry::Ins()); }
  static std::string GetLanguage() { return GetLanguage(BasicEntry::Ins()); }
  static bool IsChannelInternational() { return IsChannelInternational(BasicEntry::Ins()); }
  static bool IsChineseInternational() { return IsChineseInternational(BasicEntry::Ins()); }
  static bool IsKindofInternational() { return IsKindofInternational(BasicEntry::Ins()); }
  static bool IsSimplifiedChineseOnly() { return IsSimplifiedChineseOnly(BasicEntry::Ins()); }
  static bool IsLanguageKindofChinese() { return IsLanguageKindofChinese(BasicEntry::Ins()); }

  /// Forgets the cached answer of IsArabicApp (tests).
  static void Reset();
};

}  // namespace Tovaro::Orn
