/*
 * Turns game events into static Java calls chosen by method name, with iOS calls for two of the
 * event forms, and a readable line for the editor. The usual path is the same throughout: Report
 * guards the body, Named settles the event name, Native sends on Android and Log writes the line.
 * Short forms fill in a placeholder and forward to the longer ones. ActivateView keeps the last
 * whole page in lastViewName, the state that ReSubmitActivateView reads to send the page again.
 */
#include "product/analytics/analytics.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_ios.h"
#include "product/parent/parent_center_data.h"

namespace Tovaro::Product {
namespace {

// The JNI descriptor of java.util.HashMap.put: two Object parameters and an Object result. JNI
// finds a method by its exact descriptor, so this text must not be adapted to the String arguments
// used below.
constexpr const char* kPutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
constexpr int kAgeShownUpTo = 6;

bool Android() { return Orn::BasicEntry::Ins().IsAndroidPlatform(); }
bool IOS() { return Orn::BasicEntry::Ins().IsIOSPlatform(); }

// Callers use the returned name for both the native call and the line passed to Log, so the two
// agree whether it is hashed or not.
std::string Named(const std::string& name, bool toHash) {
  return toHash ? Orn::KQFileUtil::GetMD5Hash(std::string_view(name)) : name;
}

/// Every report runs guarded: an error is logged and the report ends quietly.
template <typename F>
void Report(const char* what, F&& f) {
  // f runs before Report returns, which is why the callers' lambdas may capture their parameters
  // by reference. Only exceptions derived from std::exception are caught; `what` names the
  // operation, as in "Analytics.Buy: ...".
  try {
    f();
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("Analytics.{}: {}", what, e.what()));
  }
}

// The argument list is built by the caller before the platform is tested, so costly arguments need
// their own test first.
void Native(const char* method, const NativeArgs& args) {
  if (Android()) NiloAndroid::CallStatic(method, args);
}

// Parts "a" and "b" give "Vantis(a:b)"; a single part gives "Vantis(a)".
std::string Vantis(std::initializer_list<std::string> parts) {
  std::string text = "Vantis(";
  bool first = true;
  for (auto& p : parts) {
    text += (first ? "" : ":") + p;
    first = false;
  }
  return text + ")";
}

// The value is boxed as a string, so "3" stays text in the JSON and does not become a number.
std::string OneMemberJson(const std::string& key, const std::string& value) {
  return Orn::KQJson::Serialize(
      Orn::KQJsonObject::FromBox(clay::Box(clay::BoxDict{{key, clay::Box(value)}})));
}

std::string Price(float price) { return clay::FormatDouble(price); }

}  // namespace

// The text goes in as an argument of a fixed "{}" format, so braces in an event name or in JSON
// are printed as they are and not read as placeholders.
void Analytics::Log(const std::string& text) {
  if (NiloAndroid::InEditor()) clay::LogInfo("{}", text);
}

void Analytics::Event(const std::string& eventName, bool toHash, bool) {
  Report("Event", [&] {
    std::string name = Named(eventName, toHash);
    Native("sendEventUMeng", {name});
    Log(name);
  });
}

void Analytics::Event(const std::string& eventName, const std::string& label, bool toHash, bool isVantis) {
  clay::LogInfo("{} {}", eventName, label);
  Report("Event", [&] {
    std::string name = Named(eventName, toHash);
    Native("sendEventUMeng", {name, label, isVantis});
    if (IOS()) NiloIOS::Eventid(name, label, isVantis);
    Log(name + ":" + label);
  });
}

void Analytics::Event(const std::string& eventName, const std::string& key, const std::string& value,
                      bool toHash, bool isVantis) {
  Report("Event", [&] {
    std::string name = Named(eventName, toHash);
    Native("sendEventWithMap", {name, key, value, isVantis});
    if (IOS()) NiloIOS::Eventid(name, key, value, isVantis);
    Log(name + ":" + key + ":" + value);
  });
}

void Analytics::Event(const std::string& eventName, const TextMap& attributes, bool toHash, bool isVantis) {
  Report("Event", [&] {
    std::string name = Named(eventName, toHash);
    // The name is already hashed when that was asked for, so false is passed here; true would hash
    // the digest a second time. Each inner call has its own guard, so a pair that throws does not
    // stop the ones after it. An empty list sends nothing.
    for (auto& [key, value] : attributes) Event(name, key, value, false, isVantis);
  });
}

void Analytics::Event(const std::string& eventName, const TextMap& attributes, int value, bool toHash) {
  Report("Event", [&] {
    std::string name = Named(eventName, toHash);
    // Tests the platform itself instead of going through Native, so that the Java map is built
    // only on Android.
    if (Android())
      NiloAndroid::CallStatic("sendEventUMeng", {name, ToJavaHashMap(attributes), int32_t(value)});
    // Name "n", value 2 and the pair k, v give a line "n:2" and below it an indented line "n:k:v".
    std::string text = name + ":" + std::to_string(value) + "\t\n";
    for (auto& [k, v] : attributes) text += "\t" + name + ":" + k + ":" + v + "\t\n";
    Log(text);
  });
}

void Analytics::EventWithDic(const std::string& eventName, const clay::BoxDict& attributes) {
  // The attributes travel as one JSON string, and the event name is sent as given, without a
  // hashing choice.
  Native("sendEventUMengWithJson",
         {eventName, Orn::KQJson::Serialize(Orn::KQJsonObject::FromBox(clay::Box(attributes)))});
}

void Analytics::EventBegin(const std::string& eventName, bool toHash, const std::string& key,
                           const std::string& value) {
  Report("EventBegin", [&] {
    std::string name = Named(eventName, toHash);
    Native("onEventBegin", {name, key, value});
    Log("事件开始(" + name + ":" + key + ":" + value + ")");
  });
}

void Analytics::EventBegin(const std::string& eventName, const std::string& label, bool toHash) {
  // The label takes the place of the key and the text "null" that of the value, so both forms end
  // in the same three-argument native call.
  EventBegin(eventName, toHash, label, "null");
}

void Analytics::EventEnd(const std::string& eventName, bool toHash, const std::string& key,
                         const std::string& value) {
  Report("EventEnd", [&] {
    std::string name = Named(eventName, toHash);
    Native("onEventEnd", {name, key, value});
    Log("事件结束(" + name + ":" + key + ":" + value + ")");
  });
}

void Analytics::EventEnd(const std::string& eventName, const std::string& label, bool toHash) {
  // Fills the arguments just as the matching EventBegin does: the same label and toHash give the
  // same name, key and value at both ends of the event.
  EventEnd(eventName, toHash, label, "null");
}

void Analytics::EventDuration(const std::string& eventName, const std::string& label, int milliseconds,
                              bool toHash) {
  Report("EventDuration", [&] {
    std::string name = Named(eventName, toHash);
    Native("sendDurationUMeng", {name, label, int32_t(milliseconds)});
    Log("事件时长(" + name + ":" + label + ":" + std::to_string(milliseconds) + ")");
  });
}

void Analytics::EventDuration(const std::string& eventName, int milliseconds, bool toHash) {
  // The text "null" takes the place of the label, so the native call keeps its three arguments.
  EventDuration(eventName, "null", milliseconds, toHash);
}

void Analytics::PageBegin(const std::string& pageName) {
  Report("PageBegin", [&] {
    Native("beginPage", {pageName});
    Log("页面开始:" + pageName);
  });
}

void Analytics::PageEnd(const std::string& pageName) {
  Report("PageEnd", [&] {
    Native("endPage", {pageName});
    Log("页面结束:" + pageName);
  });
}

// The four overloads call one Java method name and differ only in the number of arguments, which
// are sent in the order given.
void Analytics::onEvent4Vantis(const std::string& a) {
  Report("onEvent4Vantis", [&] {
    Native("recordEvent", {a});
    Log(Vantis({a}));
  });
}
void Analytics::onEvent4Vantis(const std::string& a, const std::string& b) {
  Report("onEvent4Vantis", [&] {
    Native("recordEvent", {a, b});
    Log(Vantis({a, b}));
  });
}
void Analytics::onEvent4Vantis(const std::string& a, const std::string& b, const std::string& c) {
  Report("onEvent4Vantis", [&] {
    Native("recordEvent", {a, b, c});
    Log(Vantis({a, b, c}));
  });
}
void Analytics::onEvent4Vantis(const std::string& a, const std::string& b, const std::string& c,
                               const std::string& d) {
  Report("onEvent4Vantis", [&] {
    Native("recordEvent", {a, b, c, d});
    Log(Vantis({a, b, c, d}));
  });
}

// The JSON is built once and serves both the native call and the editor's line.
void Analytics::StartTrackMap(const std::string& a, const std::string& b, const std::string& key,
                              const std::string& value) {
  Report("StartTrackMap", [&] {
    std::string json = OneMemberJson(key, value);
    Native("startTrackMap", {a, b, json});
    Log(Vantis({a, b, json}));
  });
}

// Three strings mean one leading part and a pair; four mean two leading parts and a pair. The last
// two arguments are the key and the value in both forms.
void Analytics::StartTrackMap(const std::string& a, const std::string& key, const std::string& value) {
  Report("StartTrackMap", [&] {
    std::string json = OneMemberJson(key, value);
    Native("startTrackMap", {a, json});
    Log(Vantis({a, json}));
  });
}

void Analytics::StartTrack(const std::string& a, const std::string& b) {
  Report("StartTrack", [&] {
    Native("startTrack", {a, b});
    Log(Vantis({a, b}));
  });
}
void Analytics::StartTrack(const std::string& a, const std::string& b, const std::string& c) {
  Report("StartTrack", [&] {
    Native("startTrack", {a, b, c});
    Log(Vantis({a, b, c}));
  });
}

void Analytics::StartEvent(const std::string& a) {
  if (NiloAndroid::InEditor()) return;
  Report("StartEvent", [&] {
    Native("startEvent", {a});
    Log(Vantis({a}));
  });
}
void Analytics::StartEvent(const std::string& a, const std::string& b) {
  Report("StartEvent", [&] {
    Native("startEvent", {a, b});
    Log(Vantis({a, b}));
  });
}
void Analytics::StartEvent(const std::string& a, const std::string& b, const std::string& c) {
  Report("StartEvent", [&] {
    Native("startEvent", {a, b, c});
    Log(Vantis({a, b, c}));
  });
}

void Analytics::EndEvent(const std::string& a) {
  if (NiloAndroid::InEditor()) return;
  Report("EndEvent", [&] {
    Native("endEvent", {a});
    Log(Vantis({a}));
  });
}

void Analytics::Buy(const std::string& item, int amount, float price) {
  Report("Buy", [&] {
    Native("ugBuy", {item, int32_t(amount), price});
    Log("购买道具(ID:" + item + ",数量:" + std::to_string(amount) + ",单价:" + Price(price) + ")");
  });
}

void Analytics::Use(const std::string& item, int amount, float price) {
  Report("Use", [&] {
    Native("ugUse", {item, int32_t(amount), price});
    Log("使用道具(ID:" + item + ",数量:" + std::to_string(amount) + ",单价:" + Price(price) + ")");
  });
}

// Start, finish and failure are sent as separate calls that carry only the level's name. No state
// links them here, so keeping them in order is up to the caller.
void Analytics::StartLevel(const std::string& level) {
  Report("StartLevel", [&] {
    Native("ugStartLevel", {level});
    Log("进入关卡:" + level);
  });
}

void Analytics::FinishLevel(const std::string& level) {
  Report("FinishLevel", [&] {
    Native("ugFinishLevel", {level});
    Log("通过关卡:" + level);
  });
}

void Analytics::FailLevel(const std::string& level) {
  Report("FailLevel", [&] {
    Native("ugFailLevel", {level});
    Log("未通过关卡:" + level);
  });
}

void Analytics::SetUserLevel(int level) {
  Report("SetUserLevel", [&] {
    Native("ugSetPlayerLevel", {int32_t(level)});
    Log("玩家等级统计:" + std::to_string(level));
  });
}

void Analytics::Bonus(float coin, BonusSource source) {
  Report("Bonus", [&] {
    // The source is sent as its number, Source2 as 2 for instance, so renumbering BonusSource
    // would change what the native side receives.
    Native("ugBonus", {coin, int32_t(source)});
    Log("金币来源(来源方式:" + std::to_string(int(source)) + ",数量:" + Price(coin) + ")");
  });
}

void Analytics::Bonus(const std::string& item, int amount, float price, BonusSource source) {
  Report("Bonus", [&] {
    // Shares its Java method name with the coin form; four arguments instead of two tell them
    // apart.
    Native("ugBonus", {item, int32_t(amount), price, int32_t(source)});
    Log("道具来源(名称:" + item + ",数量:" + std::to_string(amount) + ",单价:" + Price(price) +
        ",奖励方式:" + std::to_string(int(source)));
  });
}

void Analytics::ActivateView(const std::string& sceneName, const std::string& elementName) {
  // Off Android this returns before the page is stored, so it leaves nothing for a later resend.
  if (!Android()) return;
  clay::LogInfo("页面统计：{}", sceneName);
  if (elementName.empty()) {
    // Only a call without an element is remembered: after "Shop" and then "Shop" with "Buy", a
    // resend gives "Shop" alone.
    lastViewName = sceneName;
    NiloAndroid::CallStatic("viewActivating", {sceneName});
  } else {
    NiloAndroid::CallStatic("viewActivating", {sceneName, elementName});
  }
}

void Analytics::ReSubmitActivateView() {
  // The argument refers to the string inside lastViewName, so ActivateView assigns that string to
  // itself, which std::string allows. Clearing lastViewName there before the name has been used
  // would break this call.
  if (lastViewName && !lastViewName->empty()) ActivateView(*lastViewName);
}

// Gives null when there is no native platform or the map cannot be made. The pairs are put in list
// order, and since HashMap.put replaces an existing entry, a key that occurs twice keeps its last
// value.
std::shared_ptr<NativeObject> Analytics::ToJavaHashMap(const TextMap& map) {
  auto platform = NativePlatform::Get();
  if (!platform) return nullptr;
  auto hashMap = platform->NewObject("java.util.HashMap", {});
  if (!hashMap) return nullptr;
  for (auto& [key, value] : map) {
    auto k = platform->NewObject("java.lang.String", {key});
    auto v = platform->NewObject("java.lang.String", {value});
    hashMap->Call("put", kPutSignature, {k, v});
    // The Java map holds its own references to the two strings, so these can be released in every
    // round instead of piling up over a long list.
    if (k) k->Release();
    if (v) v->Release();
  }
  return hashMap;
}

std::string Analytics::GetAgeString6() {
  if (!ParentCenterData::IsBirthdaySet()) return "未设置";
  int age = ParentCenterData::BabyAge();
  // Age 6 gives "6岁" and age 7 gives "6+岁".
  return (age > kAgeShownUpTo ? std::to_string(kAgeShownUpTo) + "+" : std::to_string(age)) + "岁";
}

}  // namespace Tovaro::Product
