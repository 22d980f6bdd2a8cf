/*
 * Keeps the player's values in one in-memory dictionary and turns it into Base64 text in the
 * preferences and back. Keyed reads and changes go through Store, which loads the saved text on
 * first use; a setter changes the dictionary and then has Save serialise all of it. While a
 * SaveHold lives, Save only notes that a write is due, and the last hold to go performs it. Server
 * values sit apart in a boxed copy pulled by the first server read; OnChageData moves single
 * values from it into the dictionary without saving, so its caller has to save afterwards.
 */
#include "game/foundation/storage/storage_data_tool.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/preferences.h"
#include "engine/assets/template_io.h"
#include "engine/base/log.h"
#include "engine/codec/base64.h"
#include "engine/codec/nrbf.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android_expand.h"

namespace Pantrovia::Data::StorageData {
namespace {

// Everything one run knows about the save. Reset replaces it as a whole, so a field added here is
// forgotten with the rest.
struct State {
  clay::NrbfDictionaryPtr storageData;
  // While this is true, storageData is not null; Store relies on that when it dereferences the
  // pointer.
  bool isDataLoaded = false;
  std::optional<clay::Box> tempStorageData;  // the server copy
  // Set once the source has given non-empty text, even if that text did not parse; from then on
  // server reads do not ask again.
  bool isPullDataSuccessful = false;
  bool isNeedCompareData = false;
  std::function<std::string()> serverSource;
  bool saveFailing = false;  // the last save failed, and the player has been told
};

// Said by the phone's toast when the progress cannot be saved (a full or read-only storage).
constexpr const char* kSaveFailedToast = "The game could not be saved. Is the phone's storage full?";
constexpr const char* kSaveFailedToastZh = "游戏进度保存失败，请检查手机存储空间";
constexpr const char* kSaveFailedToastZht = "遊戲進度保存失敗，請檢查手機存儲空間";
constexpr int kToastDuration = 2;

// A function-local static is built on first use, so a call made during another file's static
// initialisation still finds it constructed.
State& S() {
  static State state;
  return state;
}

// The two types are part of what gets saved: Decode accepts only String keys with Object values,
// so an empty store without them could not be read back.
clay::NrbfDictionaryPtr EmptyStore() {
  auto d = std::make_shared<clay::NrbfDictionary>();
  d->key = clay::NrbfType::String;
  d->value = clay::NrbfType::Object;
  return d;
}

// The reference is to the current dictionary object. DeleteAll and Reset put another in its place,
// so fetch it anew for each operation rather than keeping it.
clay::NrbfDictionary& Store() {
  StorageDataTool::Load();
  return *S().storageData;
}

// Names a value's type for the error logs, with arrays by their element: a byte array reads
// "Byte[]".
std::string TypeNameOf(const clay::NrbfValue& v) {
  if (v.IsNull()) return "null";
  if (v.Is<clay::NrbfArrayPtr>())
    return std::string(clay::NrbfTypeName((*v.If<clay::NrbfArrayPtr>())->element)) + "[]";
  if (v.Is<clay::NrbfListPtr>()) return "List";
  if (v.Is<clay::NrbfDictionaryPtr>()) return "Dictionary";
  return std::string(clay::NrbfTypeName(v.Type()));
}

// Null gives empty text. Booleans and floating-point numbers are handled before the visit because
// they have their own spelling; the visit then prints the integers and describes what is left.
std::string TextOf(const clay::NrbfValue& v) {
  if (auto* s = v.If<std::string>()) return *s;
  if (v.IsNull()) return {};
  if (auto* b = v.If<bool>()) return *b ? "True" : "False";
  if (auto* f = v.If<float>()) return clay::FormatFloat(*f);
  if (auto* d = v.If<double>()) return clay::FormatDouble(*d);
  return std::visit(
      [&](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        // char16_t counts as an integral type in C++, so without the exclusion the character A
        // would come out as "65".
        if constexpr (std::is_integral_v<X> && !std::is_same_v<X, bool> && !std::is_same_v<X, char16_t>)
          return std::to_string(x);
        else
          return clay::NrbfDescribe(v);
      },
      v.Raw());
}

// Converts recursively: arrays and lists both become box lists, and dictionary keys become text
// through TextOf, since a box's members are named by text.
clay::Box ToBox(const clay::NrbfValue& v) {
  return std::visit(
      [&](const auto& x) -> clay::Box {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) {
          return clay::Box();
        } else if constexpr (std::is_same_v<X, bool>) {
          return clay::Box(x);
        } else if constexpr (std::is_same_v<X, std::string>) {
          return clay::Box(x);
        } else if constexpr (std::is_same_v<X, float>) {
          return clay::Box(x);
        } else if constexpr (std::is_same_v<X, double>) {
          return clay::Box(x);
        } else if constexpr (std::is_same_v<X, uint64_t>) {
          // A value above the int64_t maximum would turn negative in the integer branch below. As
          // a double it keeps its size, though above 2^53 it may lose its last digits.
          return clay::Box(double(x));
        } else if constexpr (std::is_integral_v<X> && !std::is_same_v<X, char16_t>) {
          // The narrower integers are widened to one kind, so a byte array becomes a list of plain
          // numbers.
          return clay::Box(int64_t(x));
        } else if constexpr (std::is_same_v<X, clay::NrbfArrayPtr> || std::is_same_v<X, clay::NrbfListPtr>) {
          clay::BoxList items;
          for (auto& e : x->items) items.push_back(ToBox(e));
          return clay::Box(std::move(items));
        } else if constexpr (std::is_same_v<X, clay::NrbfDictionaryPtr>) {
          clay::BoxDict members;
          for (auto& [k, e] : x->entries) members.emplace_back(TextOf(k), ToBox(e));
          return clay::Box(std::move(members));
        } else {
          return clay::Box(clay::NrbfDescribe(v));
        }
      },
      v.Raw());
}

/// A server value as the store keeps it: whole numbers as Int32 where they fit, other numbers as Single.
std::optional<clay::NrbfValue> FromServer(const clay::Box& b) {
  switch (b.kind()) {
    case clay::Box::Kind::Null:
      return clay::NrbfValue();
    case clay::Box::Kind::Bool:
      return clay::NrbfValue(b.AsBool());
    case clay::Box::Kind::String:
      return clay::NrbfValue(b.AsString());
    case clay::Box::Kind::Int: {
      int64_t n = b.AsInt();
      // GetInt accepts nothing but Int32, so the width chosen here decides which getter can read
      // the value: 5 is kept as Int32, 3000000000 as Int64 for GetLong.
      if (n >= INT32_MIN && n <= INT32_MAX) return clay::NrbfValue(int32_t(n));
      return clay::NrbfValue(n);
    }
    case clay::Box::Kind::Float:
    case clay::Box::Kind::Double:
      // Narrowed to Single because GetFloat reads exactly that type.
      return clay::NrbfValue(float(b.AsDouble()));
    default:
      // Lists, dictionaries and enumerators have no stored form here; OnChageData logs them and
      // leaves the local value alone.
      return std::nullopt;
  }
}

}  // namespace

void StorageDataTool::Load() {
  auto& s = S();
  if (s.isDataLoaded) return;
  auto& prefs = *clay::Preferences::Main();
  // The empty store goes in first: when Decode throws, the assignment below does not happen and
  // the run continues on this one.
  s.storageData = EmptyStore();
  if (prefs.HasKey(kStorageName)) {
    std::string text = prefs.GetString(kStorageName);
    try {
      s.storageData = Decode(text);
    } catch (const std::exception& e) {
      KeepDamagedText(kStorageName, text, e.what());
    }
  }
  // Set after damaged text as well; otherwise every read would decode it again and put another
  // copy aside.
  s.isDataLoaded = true;
}

namespace {
// The hold count and the pending write live outside State, so Reset does not end a hold that is
// still alive.
int gHolds = 0;
bool gHeldSave = false;
}  // namespace

StorageDataTool::SaveHold::SaveHold() { ++gHolds; }

StorageDataTool::SaveHold::~SaveHold() {
  // With two nested holds the inner one brings the count from 2 to 1 and returns; the outer one
  // brings it to 0 and writes, provided a save was asked for meanwhile.
  if (--gHolds > 0 || !gHeldSave) return;
  gHeldSave = false;
  // The count is already 0 here, so Save really writes instead of noting the request again. An
  // exception must not leave a destructor, so a value that cannot be serialised is logged.
  try {
    Save();
  } catch (const std::exception& e) {
    clay::LogError("The held changes could not be saved: {}", e.what());
  }
}

bool StorageDataTool::Save() {
  auto& s = S();
  // Before the first load there is no dictionary to write, and the text in the preferences stays
  // untouched.
  if (!s.isDataLoaded) return false;
  if (gHolds > 0) {
    gHeldSave = true;
    // True here means the change was accepted, not that it has reached the file.
    return true;
  }
  // Serialising comes before the preferences are touched: if it throws, they still hold the
  // previous text.
  std::string text = clay::Base64Encode(clay::NrbfWrite(clay::NrbfValue(s.storageData)));
  auto& prefs = *clay::Preferences::Main();
  prefs.SetString(kStorageName, std::move(text));
  bool saved = prefs.Save();
  // The first save that fails after one that worked tells the player, as the phone tells of a lost
  // network; the store keeps the progress and writes it again with the next save.
  if (!saved && !s.saveFailing) {
    std::string language = Tovaro::Orn::BasicEntryInternalExt::GetLanguage();
    Tovaro::Product::NiloAndroidExpand::MakeText(language == "zh"    ? kSaveFailedToastZh
                                                 : language == "zht" ? kSaveFailedToastZht
                                                                     : kSaveFailedToast,
                                                 kToastDuration);
  }
  // One message per run of failures: fail, fail, success, fail shows the toast at the first and
  // the fourth save.
  s.saveFailing = !saved;
  return saved;
}

// The common path of the typed setters. Each call copies the dictionary and writes the whole
// store, so a group of changes is cheaper under a SaveHold.
void StorageDataTool::Put(std::string_view key, clay::NrbfValue value) {
  auto& store = Store();
  // A refused value must not stay behind: every later save would fail on it.
  clay::NrbfDictionary before = store;
  store.Set(std::string(key), std::move(value));
  try {
    // Only an exception undoes the change. When Save returns false the file could not be written,
    // but the value itself is fine and stays in memory for the next save.
    Save();
  } catch (...) {
    store = std::move(before);
    throw;
  }
}

void StorageDataTool::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void StorageDataTool::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void StorageDataTool::SetLong(std::string_view key, int64_t value) { Put(key, value); }
void StorageDataTool::SetFloat(std::string_view key, float value) { Put(key, value); }
void StorageDataTool::SetBool(std::string_view key, bool value) { Put(key, value); }

void StorageDataTool::SetByteArray(std::string_view key, std::optional<clay::Bytes> value) {
  if (!value) return Put(key, clay::NrbfValue());
  auto array = std::make_shared<clay::NrbfArray>();
  // GetByteArray recognises its arrays by this element type.
  array->element = clay::NrbfType::Byte;
  array->items.reserve(value->size());
  for (uint8_t b : *value) array->items.emplace_back(b);
  Put(key, array);
}

void StorageDataTool::SetObject(std::string_view key, clay::NrbfValue value) { Put(key, std::move(value)); }

// Null means the key is absent; a key that holds a stored null still gives a pointer, so HasKey is
// true for it. Use the pointer before the next change to the store.
const clay::NrbfValue* StorageDataTool::Find(std::string_view key) {
  return Store().Find(clay::NrbfValue(std::string(key)));
}

// No conversion takes place: an Int64 holding 5 read through GetInt gives the default. The stored
// value is left as it is.
template <typename T>
T StorageDataTool::GetTyped(std::string_view key, T defaultValue, const char* typeName) {
  const clay::NrbfValue* v = Find(key);
  if (!v) return defaultValue;
  if (auto* x = v->If<T>()) return *x;
  clay::LogError("The saved value '{}' is a {}, not the {} asked for; the default {} is used", key,
                 TypeNameOf(*v), typeName, TextOf(clay::NrbfValue(defaultValue)));
  return defaultValue;
}

// Unlike the typed getters this accepts a value of another type: a stored 12 reads as "12". A
// stored null gives empty text, not the default.
std::string StorageDataTool::GetString(std::string_view key, std::string_view defaultValue) {
  const clay::NrbfValue* v = Find(key);
  return v ? TextOf(*v) : std::string(defaultValue);
}
int32_t StorageDataTool::GetInt(std::string_view key, int32_t defaultValue) {
  return GetTyped<int32_t>(key, defaultValue, "Int32");
}
int64_t StorageDataTool::GetLong(std::string_view key, int64_t defaultValue) {
  return GetTyped<int64_t>(key, defaultValue, "Int64");
}
float StorageDataTool::GetFloat(std::string_view key, float defaultValue) {
  return GetTyped<float>(key, defaultValue, "Single");
}
bool StorageDataTool::GetBool(std::string_view key, bool defaultValue) {
  return GetTyped<bool>(key, defaultValue, "Boolean");
}

std::optional<clay::Bytes> StorageDataTool::GetByteArray(std::string_view key,
                                                         std::optional<clay::Bytes> defaultValue) {
  const clay::NrbfValue* v = Find(key);
  if (!v) return defaultValue;
  // A stored null is a value of its own, as SetByteArray writes it for nullopt, so the default
  // does not apply.
  if (v->IsNull()) return std::nullopt;
  if (auto* a = v->If<clay::NrbfArrayPtr>(); a && (*a)->element == clay::NrbfType::Byte) {
    clay::Bytes out;
    out.reserve((*a)->items.size());
    for (auto& e : (*a)->items) out.push_back(*e.If<uint8_t>());
    return out;
  }
  clay::LogError("The saved value '{}' is a {}, not the Byte[] asked for; the default is used", key,
                 TypeNameOf(*v));
  return defaultValue;
}

clay::NrbfValue StorageDataTool::GetObject(std::string_view key, clay::NrbfValue defaultValue) {
  const clay::NrbfValue* v = Find(key);
  return v ? *v : defaultValue;
}

bool StorageDataTool::HasKey(std::string_view key) { return Find(key) != nullptr; }

void StorageDataTool::DeleteKey(std::string_view key) {
  Store().Erase(clay::NrbfValue(std::string(key)));
  Save();
}

void StorageDataTool::DeleteAll() {
  // Loading first marks the store as loaded. Without it Save would refuse to write, and the next
  // read would bring the old progress back.
  Load();
  S().storageData = EmptyStore();
  Save();
}

void StorageDataTool::PullServerCopy() {
  auto& s = S();
  Load();
  // An empty copy stands in while there is no server text, so lookups find nothing and the
  // callers' defaults apply.
  s.tempStorageData = clay::Box(clay::BoxDict{});
  std::string text = s.serverSource ? s.serverSource() : std::string();
  if (text.empty()) {
    // Not pulled: the next server read asks again.
    s.isNeedCompareData = false;
    return;
  }
  // From here the text counts as pulled. If it is not JSON, or is JSON but not an object, no copy
  // remains and server reads give defaults.
  s.tempStorageData.reset();
  try {
    clay::Box copy = clay::ParseJsonToBox(text);
    if (copy.kind() == clay::Box::Kind::Dict) s.tempStorageData = std::move(copy);
  } catch (const std::exception& e) {
    clay::LogError("The server's copy of the progress is not JSON ({}); the local progress stands", e.what());
  }
  s.isNeedCompareData = true;
  s.isPullDataSuccessful = true;
}

std::string StorageDataTool::GetServeString(std::string_view key, std::string_view defaultValue) {
  auto& s = S();
  if (!s.isPullDataSuccessful) PullServerCopy();
  const clay::Box* v = s.tempStorageData ? s.tempStorageData->Find(key) : nullptr;
  if (!v) return std::string(defaultValue);
  // Numbers, booleans and nested values are returned in the box's own text form.
  return v->kind() == clay::Box::Kind::String ? v->AsString() : v->ToString();
}

int32_t StorageDataTool::GetServeInt(std::string_view key, int32_t defaultValue) {
  auto& s = S();
  if (!s.isPullDataSuccessful) PullServerCopy();
  const clay::Box* v = s.tempStorageData ? s.tempStorageData->Find(key) : nullptr;
  if (!v) return defaultValue;
  try {
    return int32_t(v->AsInt());
  } catch (const std::exception& e) {
    clay::LogError("The server's '{}' is not a whole number ({}); {} is used", key, e.what(), defaultValue);
    return defaultValue;
  }
}

// Works on the copy already pulled and does not pull one itself, so a GetServe call has to come
// first. A key the server lacks leaves the local value standing.
void StorageDataTool::OnChageData(std::string_view key, bool isChangeServeToLocal) {
  if (!isChangeServeToLocal) return;
  auto& s = S();
  const clay::Box* v = s.tempStorageData ? s.tempStorageData->Find(key) : nullptr;
  if (!v) return;
  if (auto value = FromServer(*v))
    Store().Set(std::string(key), std::move(*value));
  else
    clay::LogError("The server's '{}' holds a {}, which the save does not keep", key,
                   clay::Box::KindName(v->kind()));
}

std::string StorageDataTool::SendStorageDataToServe() { return RenderJson(Store()); }

void StorageDataTool::SetServerSource(std::function<std::string()> source) {
  S().serverSource = std::move(source);
}

// Changes that were not yet saved are dropped too.
void StorageDataTool::Reset() { S() = State(); }

clay::NrbfDictionaryPtr StorageDataTool::Decode(std::string_view text) {
  clay::NrbfValue root = clay::NrbfRead(clay::Base64Decode(text));
  auto* dict = root.If<clay::NrbfDictionaryPtr>();
  // The rest of the store looks values up by text key and keeps mixed types, so a dictionary of
  // another shape, such as String to Int32, is refused even though it reads correctly.
  if (!dict || (*dict)->key != clay::NrbfType::String || (*dict)->value != clay::NrbfType::Object)
    throw clay::CodecError(fmt::format("MS-NRBF: the saved graph is {}, not a Dictionary<String, Object>",
                                       clay::NrbfDescribe(root).substr(0, 80)));
  return *dict;
}

std::string StorageDataTool::RenderJson(const clay::NrbfDictionary& dictionary) {
  clay::BoxDict members;
  for (auto& [k, v] : dictionary.entries) members.emplace_back(TextOf(k), ToBox(v));
  return clay::Box(std::move(members)).ToJson();
}

bool StorageDataTool::KeepDamagedText(std::string_view what, std::string_view text, std::string_view reason) {
  namespace fs = std::filesystem;
  fs::path folder = clay::Preferences::Main()->File().parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path file;
  // Takes the first free number, so a second damaged save goes to "damaged-2" and the earlier copy
  // survives.
  for (int n = 1;; ++n) {
    file = folder / fmt::format("{}.damaged-{}", what, n);
    if (!fs::exists(file, ec)) break;
  }
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), std::streamsize(text.size()));
  // Closing flushes the buffer, so a write that fails only at that point, on a full disk for
  // instance, is seen by the check below.
  out.close();
  if (!out) {
    clay::LogError(
        "The saved progress '{}' cannot be read ({}), and no copy could be written to {}; "
        "it stays in the preferences until the next save replaces it",
        what, reason, file.string());
    return false;
  }
  clay::LogError(
      "The saved progress '{}' cannot be read ({}); it is copied to {} and the game goes on without it", what,
      reason, file.string());
  return true;
}

}  // namespace Pantrovia::Data::StorageData
