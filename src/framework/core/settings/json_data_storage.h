#pragma once
// The JSON settings store: the whole store is one JSON object in UTF-8, each key with its value in the
// order of insertion. Values convert freely between the number kinds and text when read.
#include "framework/core/settings/dictionary_data_storage.h"

namespace Tovaro::Orn {

class JsonDataStorage : public DictionaryBasedDataStorageProvider {
 public:
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

 protected:
  bool Read(std::string_view key, const Reader& reader) const override;
  void Write(std::string_view key, const Writer& writer) override;
  bool Deserialize(const clay::Bytes& bytes) override;
  std::optional<clay::Bytes> Serialize() const override;

 private:
  KQJsonDict _dataDict;
};

}  // namespace Tovaro::Orn
