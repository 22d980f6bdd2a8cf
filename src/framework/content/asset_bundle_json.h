#pragma once
// How every table of the content layer is read and written. Reading takes a file, its bytes (plain or
// gzip-compressed UTF-8 text, a byte-order mark dropped) or its text, parses it with a pluggable reader
// and binds it strictly (table_binding.h). A source that is missing, empty, not JSON or of the wrong shape
// makes the read return false, with the reason logged, and leaves the record as it was: a damaged
// manifest reads as unreadable, never as a smaller one, and never ends its caller.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "framework/content/table_binding.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {

/// Turns a table's text into a tree. Implementations are found by type; the last one found other than
/// the default wins. Throwing, or returning null, refuses the text.
class IAssetBundleJsonReader {
 public:
  virtual ~IAssetBundleJsonReader() = default;
  virtual KQJsonPtr Read(std::string_view str) = 0;
};

/// The framework's own JSON reader.
class DefaultAssetBundleJsonReader : public IAssetBundleJsonReader {
 public:
  KQJsonPtr Read(std::string_view str) override { return KQJson::Deserialize(str); }
};

struct AssetBundleJsonReader {
  static constexpr const char* kDefaultReaderName =
      "Tovaro.Orn.AssetBundleManager.DefaultAssetBundleJsonReader";

  template <typename T>
  static bool ReadFromFile(T& data, const std::string& fileName) {
    auto bytes = ReadFile(fileName);
    if (!bytes) return false;
    return ReadFromBytes(data, *bytes, fileName);
  }
  /// `source` names the bytes in the log.
  template <typename T>
  static bool ReadFromBytes(T& data, std::span<const uint8_t> bytes, std::string_view source = "bytes") {
    auto text = TextOf(bytes, source);
    if (!text) return false;
    return ReadFromString(data, *text, source);
  }
  template <typename T>
  static bool ReadFromString(T& data, std::string_view str, std::string_view source = "text") {
    if (str.empty()) return false;
    try {
      KQJsonPtr tree = Reader().Read(str);
      if (!tree) throw TableBindError("it holds no JSON value");
      data = BindTable<T>(*tree);
      return true;
    } catch (const std::exception& e) {
      ReportUnreadable(source, e.what());
      return false;
    }
  }
  /// Logs why a table was refused (from a worker thread too).
  static void ReportUnreadable(std::string_view source, std::string_view why);

  /// The reader in use, chosen on first use and kept for the process.
  static IAssetBundleJsonReader& Reader();
  /// Chooses again on the next use (tests that register readers).
  static void ResetReader();

  /// The file's bytes; none for an empty name or a missing or unreadable file.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::string& fileName);
  /// The text of plain or gzip-compressed bytes; none (logged) for empty or damaged bytes.
  static std::optional<std::string> TextOf(std::span<const uint8_t> bytes, std::string_view source);
};

struct AssetBundleJsonWriter {
  /// Writes the record as JSON text, replacing the file whole; false with the reason logged.
  template <typename T>
  static bool WriteToFile(const T& json, const std::string& fileName) {
    std::string str;
    if (!WriteToString(json, str)) return false;
    return WriteText(str, fileName);
  }
  template <typename T>
  static bool WriteToString(const T& json, std::string& str) {
    try {
      str = KQJson::Serialize(json);
      return true;
    } catch (const std::exception& e) {
      clay::LogError("A table cannot be written as JSON: {}", e.what());
      str.clear();
      return false;
    }
  }
  static bool WriteText(const std::string& text, const std::string& fileName);
};

/// The same reads over the framework's reader directly, for callers that want no reader choice.
struct SimpleJsonReader {
  template <typename T>
  static bool ReadFromFile(T& data, const std::string& fileName) {
    auto bytes = AssetBundleJsonReader::ReadFile(fileName);
    if (!bytes) return false;
    return ReadFromString(data,
                          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  }
  template <typename T>
  static bool ReadFromString(T& data, std::string_view str) {
    if (str.empty()) return false;
    try {
      KQJsonPtr tree = KQJson::Deserialize(str);
      if (!tree) throw TableBindError("it holds no JSON value");
      data = BindTable<T>(*tree);
      return true;
    } catch (const std::exception& e) {
      clay::LogError("{}", str);
      clay::Log(clay::LogLevel::Exception, e.what());
      return false;
    }
  }
};

}  // namespace Tovaro::Orn
