/*
 * Holds the settings as an ordered list of keys with JSON values, searched from the front, and
 * turns the whole list into one JSON text and back. Write and DeleteKey raise OnSave after their
 * change, and the base class calls Deserialize and Serialize when it loads and saves.
 */
#include "framework/core/settings/json_data_storage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {

bool JsonDataStorage::HasKey(std::string_view key) const {
  return std::any_of(_dataDict.begin(), _dataDict.end(), [&](auto& m) { return m.first == key; });
}

void JsonDataStorage::DeleteKey(std::string_view key) {
  std::erase_if(_dataDict, [&](auto& m) { return m.first == key; });
  // Raised even when the key was absent and nothing was removed.
  RaiseOnSave();
}

bool JsonDataStorage::Read(std::string_view key, const Reader& reader) const {
  for (auto& [k, v] : _dataDict)
    if (k == key) {
      reader.fromJson(json_detail::Deref(v.get()));
      return true;
    }
  return false;
}

void JsonDataStorage::Write(std::string_view key, const Writer& writer) {
  auto value = writer.toJson();
  // Replacing a value keeps its place in the list; a new key goes to the end.
  auto it = std::find_if(_dataDict.begin(), _dataDict.end(), [&](auto& m) { return m.first == key; });
  if (it != _dataDict.end())
    it->second = std::move(value);
  else
    _dataDict.emplace_back(std::string(key), std::move(value));
  RaiseOnSave();
}

bool JsonDataStorage::Deserialize(const clay::Bytes& bytes) {
  std::string text(bytes.begin(), bytes.end());
  if (text.empty()) return false;
  try {
    auto tree = KQJson::Deserialize(text);
    auto* dict = tree ? tree->AsDictionary() : nullptr;
    // Thrown to reach the catch below, so valid JSON with another root, such as [1,2], is reported
    // and refused like broken text, and the current store stays.
    if (!dict) throw KQJsonError("the settings file holds no JSON object");
    // The file replaces the store whole, so loading twice cannot double a key.
    _dataDict = *dict;
    return true;
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("JsonDataStorage: {}", e.what()));
    return false;
  }
}

std::optional<clay::Bytes> JsonDataStorage::Serialize() const {
  std::string text =
      KQJson::Serialize(KQJsonObject(KQJsonObject::Raw(std::make_shared<KQJsonDict>(_dataDict))));
  return clay::Bytes(text.begin(), text.end());
}

}  // namespace Tovaro::Orn
