/*
 * Keeps the settings in one NRBF dictionary in memory and converts it to bytes and back as a
 * whole. A read finds the key and lets the Reader's callback convert the value; writes and deletes
 * change the dictionary first and then raise OnSave, so a subscriber that saves sees the new
 * state. BinaryUtility turns codec exceptions into a report and null, which the base class takes
 * as a failed load or save.
 */
#include "framework/core/settings/binary_data_storage.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

clay::NrbfDictionaryPtr EmptyDictionary() {
  auto dict = std::make_shared<clay::NrbfDictionary>();
  // These types must match the ones Deserialize accepts, or a store that began empty would refuse
  // its own saved file.
  dict->key = clay::NrbfType::String;
  dict->value = clay::NrbfType::Object;
  return dict;
}

}  // namespace

std::optional<clay::Bytes> BinaryUtility::SerializeBinary(const clay::NrbfValue& graph) {
  try {
    return clay::NrbfWrite(graph);
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("BinaryUtility.SerializeBinary: {}", e.what()));
    return std::nullopt;
  }
}

std::optional<clay::NrbfValue> BinaryUtility::DeserializeBinary(const clay::Bytes& bytes) {
  try {
    return clay::NrbfRead(bytes);
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("BinaryUtility.DeserializeBinary: {}", e.what()));
    return std::nullopt;
  }
}

void BinaryUtility::SerializeBinary(const std::string& path, const clay::NrbfValue& graph) {
  if (path.empty()) return;
  // A graph that does not serialize leaves the existing file untouched.
  if (auto bytes = SerializeBinary(graph)) KQFileUtil::WriteAllBytes(path, *bytes);
}

std::optional<clay::NrbfValue> BinaryUtility::DeserializeBinary(const std::string& path) {
  if (!KQFileUtil::FileExists(path)) return std::nullopt;
  try {
    return DeserializeBinary(KQFileUtil::ReadAllBytes(path));
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception,
              fmt::format("BinaryUtility.DeserializeBinary '{}': {}", path, e.what()));
    return std::nullopt;
  }
}

BinaryDataStorage::BinaryDataStorage() : _dataDict(EmptyDictionary()) {}

bool BinaryDataStorage::HasKey(std::string_view key) const {
  return _dataDict->Find(clay::NrbfValue(std::string(key))) != nullptr;
}

void BinaryDataStorage::DeleteKey(std::string_view key) {
  _dataDict->Erase(clay::NrbfValue(std::string(key)));
  RaiseOnSave();
}

bool BinaryDataStorage::Read(std::string_view key, const Reader& reader) const {
  auto* value = _dataDict->Find(clay::NrbfValue(std::string(key)));
  if (!value) return false;
  // The callback throws when the held value has another type; the caller's default covers only an
  // absent key.
  reader.fromNrbf(*value);
  return true;
}

void BinaryDataStorage::Write(std::string_view key, const Writer& writer) {
  // The conversion runs before Set is entered, so a type that cannot be stored throws with the old
  // value still in place and OnSave not raised.
  _dataDict->Set(clay::NrbfValue(std::string(key)), writer.toNrbf());
  RaiseOnSave();
}

bool BinaryDataStorage::Deserialize(const clay::Bytes& bytes) {
  auto graph = BinaryUtility::DeserializeBinary(bytes);
  if (!graph) return false;
  auto* dict = graph->If<clay::NrbfDictionaryPtr>();
  if (!dict || (*dict)->key != clay::NrbfType::String || (*dict)->value != clay::NrbfType::Object) {
    ULog::Exception(std::runtime_error(fmt::format(
        "BinaryDataStorage: the settings file holds {} where a Dictionary<String, Object> belongs",
        clay::NrbfDescribe(*graph).substr(0, 80))));
    return false;
  }
  // Replaced only after the checks, so a refused file leaves the current store intact while the
  // base class goes on to the backup.
  _dataDict = *dict;
  return true;
}

std::optional<clay::Bytes> BinaryDataStorage::Serialize() const {
  return BinaryUtility::SerializeBinary(clay::NrbfValue(_dataDict));
}

}  // namespace Tovaro::Orn
