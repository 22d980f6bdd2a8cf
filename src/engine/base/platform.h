#pragma once
// Where the game runs, as the host declares it: the platform, the debug flag, the package identifier and
// the device's language. The desktop host declares itself a phone (Android), so the game takes its device
// branch; tests set every value to reach each branch. Read from any thread, set at start-up.
#include <boost/describe.hpp>

#include <string>

namespace clay {

enum class RuntimePlatform { Editor, Android, IPhonePlayer, Desktop };
BOOST_DESCRIBE_ENUM(RuntimePlatform, Editor, Android, IPhonePlayer, Desktop)

/// The device languages, in the order the platform numbers them.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
                    Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew,
                    Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
                    Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
                    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
                    ChineseTraditional, Unknown)

struct Platform {
  /// Android until the host says otherwise.
  static RuntimePlatform Current();
  static void SetCurrent(RuntimePlatform platform);
  static bool IsDebugBuild();
  static void SetDebugBuild(bool debug);
  /// The application's package identifier ("com.example.game"); empty until set.
  static std::string Identifier();
  static void SetIdentifier(std::string identifier);
  /// English until set.
  static SystemLanguage Language();
  static void SetLanguage(SystemLanguage language);
  /// The language's name as the platform writes it ("ChineseSimplified").
  static std::string_view LanguageName(SystemLanguage language);
  /// Back to the defaults (tests and the driver between runs).
  static void Reset();
};

}  // namespace clay
