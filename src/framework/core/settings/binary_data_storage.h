#pragma once
// The default settings store: the whole store is one MS-NRBF object graph, a Dictionary<string, object>,
// as the platform's binary serializer writes it. Only plain values, lists and dictionaries are read back;
// a file that names any other class is refused, never constructed.
#include "engine/codec/nrbf.h"
#include "framework/core/settings/dictionary_data_storage.h"

namespace Tovaro::Orn {

class BinaryDataStorage : public DictionaryBasedDataStorageProvider {
 public:
  BinaryDataStorage();

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

 protected:
  bool Read(std::string_view key, const Reader& reader) const override;
  void Write(std::string_view key, const Writer& writer) override;
  bool Deserialize(const clay::Bytes& bytes) override;
  std::optional<clay::Bytes> Serialize() const override;

 private:
  clay::NrbfDictionaryPtr _dataDict;
};

/// Object graphs to MS-NRBF bytes and back, reporting errors to the engine console.
struct BinaryUtility {
  /// Null after reporting a graph the format cannot hold.
  static std::optional<clay::Bytes> SerializeBinary(const clay::NrbfValue& graph);
  /// Writes the graph's bytes to the file, creating its folder; an empty path does nothing.
  static void SerializeBinary(const std::string& path, const clay::NrbfValue& graph);
  /// Null after reporting damaged bytes.
  static std::optional<clay::NrbfValue> DeserializeBinary(const clay::Bytes& bytes);
  /// The graph in the file; null when the file does not exist or does not read.
  static std::optional<clay::NrbfValue> DeserializeBinary(const std::string& path);
};

}  // namespace Tovaro::Orn
