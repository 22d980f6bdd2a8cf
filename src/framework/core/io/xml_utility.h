#pragma once
// Plain records as XML: a record is an element named after its type holding one element per field; a
// list holds one element per entry; a scalar is its text. The reading side binds through the same rules
// as JSON (fields by exact name, then first letter lower-cased; text converts to numbers), so a record
// written here reads back equal. Every error is written to the engine console and gives nothing.
//
//   XmlUtility::SerializeXmlToFile(path, settings);
//   auto back = XmlUtility::DeserializeXmlFromFile<Settings>(path);
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/json/kq_json.h"

namespace pugi {
class xml_node;
}

namespace Tovaro::Orn {

struct XmlUtility {
  /// The XML text of a tree, its root element named `rootName`, declared "utf-8".
  static std::optional<std::string> SerializeXml(const KQJsonObject& tree, std::string_view rootName);
  template <typename T>
  static std::optional<std::string> SerializeXml(const T& value) {
    try {
      return SerializeXml(*KQJsonObject::From(value), RootName<T>());
    } catch (const std::exception& e) {
      ReportError("SerializeXml", e);
      return std::nullopt;
    }
  }
  /// Empty path or no text: nothing. Otherwise creates the parent folder and writes the text.
  template <typename T>
  static void SerializeXmlToFile(const std::filesystem::path& path, const T& value) {
    if (path.empty()) return;
    if (auto text = SerializeXml(value)) WriteText(path, *text);
  }

  /// The tree of an XML text: an element whose children are all entry elements is a list, one with other
  /// children a dictionary, an empty one no value, any other its text.
  static KQJsonPtr ReadTree(std::string_view text);
  static KQJsonPtr ReadTree(const pugi::xml_node& node);

  template <typename T>
  static std::optional<T> DeserializeXml(std::string_view text) {
    return Bind<T>(ReadTree(text));
  }
  template <typename T>
  static std::optional<T> DeserializeXml(std::span<const std::byte> bytes) {
    return DeserializeXml<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  template <typename T>
  static std::optional<T> DeserializeXml(const pugi::xml_node& node) {
    return Bind<T>(ReadTree(node));
  }
  /// DeserializeXml of the file's text when the file exists, else nothing.
  template <typename T>
  static std::optional<T> DeserializeXmlFromFile(const std::filesystem::path& path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return DeserializeXml<T>(*text);
  }

  /// The element name a list entry gets.
  static constexpr const char* kEntry = "Item";

 private:
  template <typename T>
  static std::string RootName() {
    const auto& type = clay::TypeOf<T>();
    return type.registered && !type.shortName.empty() ? type.shortName : std::string("Record");
  }
  template <typename T>
  static std::optional<T> Bind(const KQJsonPtr& tree) {
    if (!tree) return std::nullopt;
    try {
      return KQJsonTraits<T>::Bind(*tree);
    } catch (const std::exception& e) {
      ReportError("DeserializeXml", e);
      return std::nullopt;
    }
  }
  static void WriteText(const std::filesystem::path& path, const std::string& text);
  static std::optional<std::string> ReadText(const std::filesystem::path& path);
  static void ReportError(std::string_view what, const std::exception& e);
};

}  // namespace Tovaro::Orn
