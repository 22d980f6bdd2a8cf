#pragma once
// The one door for analytics: each operation hands an event to the analytics SDKs of the native layer
// (on an Android device) and writes a readable line for the developer (in the editor only). A failure
// never reaches the caller. Three families: the store SDK's events and page views, the maker's own
// service (record, track and duration events of up to four parts), and game statistics.
#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/box.h"

namespace Tovaro::Product {

class NativeObject;

enum class BonusSource {
  玩家赠送 = 1,
  Source2,
  Source3,
  Source4,
  Source5,
  Source6,
  Source7,
  Source8,
  Source9,
  Source10
};
BOOST_DESCRIBE_ENUM(BonusSource, 玩家赠送, Source2, Source3, Source4, Source5, Source6, Source7, Source8,
                    Source9, Source10)

/// Text pairs in their order.
using TextMap = std::vector<std::pair<std::string, std::string>>;

class Analytics {
 public:
  // Store SDK events. `toHash` replaces the name by its upper-case MD5 digest before anything uses it.
  static void Event(const std::string& eventName, bool toHash = false, bool isVantis = false);
  static void Event(const std::string& eventName, const std::string& label, bool toHash = false,
                    bool isVantis = false);
  static void Event(const std::string& eventName, const std::string& key, const std::string& value,
                    bool toHash, bool isVantis);
  /// One native event per pair.
  static void Event(const std::string& eventName, const TextMap& attributes, bool toHash, bool isVantis);
  static void Event(const std::string& eventName, const TextMap& attributes, int value, bool toHash);
  static void EventWithDic(const std::string& eventName, const clay::BoxDict& attributes);
  static void EventBegin(const std::string& eventName, bool toHash, const std::string& key,
                         const std::string& value);
  static void EventBegin(const std::string& eventName, const std::string& label, bool toHash);
  static void EventEnd(const std::string& eventName, bool toHash, const std::string& key,
                       const std::string& value);
  static void EventEnd(const std::string& eventName, const std::string& label, bool toHash);
  static void EventDuration(const std::string& eventName, const std::string& label, int milliseconds,
                            bool toHash);
  static void EventDuration(const std::string& eventName, int milliseconds, bool toHash);
  static void PageBegin(const std::string& pageName);
  static void PageEnd(const std::string& pageName);

  // The maker's own service.
  static void onEvent4Vantis(const std::string& str1);
  static void onEvent4Vantis(const std::string& str1, const std::string& str2);
  static void onEvent4Vantis(const std::string& str1, const std::string& str2, const std::string& str3);
  static void onEvent4Vantis(const std::string& str1, const std::string& str2, const std::string& str3,
                             const std::string& str4);
  /// The pair goes as a one-member JSON object, escaped.
  static void StartTrackMap(const std::string& str1, const std::string& str2, const std::string& dictkey,
                            const std::string& dictvalue);
  static void StartTrackMap(const std::string& str1, const std::string& dictkey,
                            const std::string& dictvalue);
  static void StartTrack(const std::string& str1, const std::string& str2);
  static void StartTrack(const std::string& str1, const std::string& str2, const std::string& str3);
  static void StartEvent(const std::string& str1);
  static void StartEvent(const std::string& str1, const std::string& str2);
  static void StartEvent(const std::string& str1, const std::string& str2, const std::string& str3);
  static void EndEvent(const std::string& str1);

  // Game statistics.
  static void Buy(const std::string& item, int amount, float price);
  static void Use(const std::string& item, int amount, float price);
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level);
  static void FailLevel(const std::string& level);
  static void SetUserLevel(int level);
  static void Bonus(float coin, BonusSource source);
  static void Bonus(const std::string& item, int amount, float price, BonusSource source);

  // Pages and helpers.
  /// On an Android device only; an empty element name makes the scene the page a resume re-sends.
  static void ActivateView(const std::string& sceneName, const std::string& elementName = {});
  static void ReSubmitActivateView();
  static std::shared_ptr<NativeObject> ToJavaHashMap(const TextMap& map);
  /// "未设置" without a birthday, else the age and "岁", "6+" above six.
  static std::string GetAgeString6();
  /// The developer's line, in the editor only.
  static void Log(const std::string& text);

  static inline std::optional<std::string> lastViewName;
};

}  // namespace Tovaro::Product
