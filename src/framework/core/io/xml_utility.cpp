#include "framework/core/io/xml_utility.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "framework/core/json/json_text.h"

namespace Tovaro::Orn {
namespace {

void Write(pugi::xml_node parent, const std::string& name, const KQJsonObject& value) {
  pugi::xml_node node = parent.append_child(name.c_str());
  if (auto* dict = value.AsDictionary()) {
    for (auto& [key, member] : *dict)
      if (member) Write(node, key, *member);
    return;
  }
  if (auto* list = value.AsList()) {
    for (auto& entry : *list) Write(node, XmlUtility::kEntry, entry ? *entry : KQJsonObject());
    return;
  }
  // Numbers in their round-trip text, so a float or double reads back to the same bits.
  if (auto* f = std::get_if<float>(&value.GetRaw()))
    node.text().set(json_detail::FormatRoundTrip(*f).c_str());
  else if (auto* d = std::get_if<double>(&value.GetRaw()))
    node.text().set(json_detail::FormatRoundTrip(*d).c_str());
  else if (!value.IsNull())
    node.text().set(value.ToString().c_str());
}

KQJsonPtr Read(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) children.push_back(child);
  if (children.empty()) {
    std::string text = node.text().get();
    if (text.empty()) return std::make_shared<KQJsonObject>();
    return std::make_shared<KQJsonObject>(KQJsonObject::Raw(std::move(text)));
  }
  bool isList = true;
  for (auto& child : children)
    if (std::string_view(child.name()) != XmlUtility::kEntry) isList = false;
  if (isList) {
    auto list = std::make_shared<KQJsonList>();
    for (auto& child : children) list->push_back(Read(child));
    return std::make_shared<KQJsonObject>(KQJsonObject::Raw(std::move(list)));
  }
  auto dict = std::make_shared<KQJsonDict>();
  for (auto& child : children) dict->emplace_back(child.name(), Read(child));
  return std::make_shared<KQJsonObject>(KQJsonObject::Raw(std::move(dict)));
}

}  // namespace

std::optional<std::string> XmlUtility::SerializeXml(const KQJsonObject& tree, std::string_view rootName) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  Write(doc, std::string(rootName), tree);
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + out.str();
}

KQJsonPtr XmlUtility::ReadTree(std::string_view text) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) {
    clay::Log(clay::LogLevel::Exception, fmt::format("XmlUtility: the text is no XML ({} at offset {})",
                                                     result.description(), result.offset));
    return nullptr;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    clay::Log(clay::LogLevel::Exception, "XmlUtility: the text has no element");
    return nullptr;
  }
  return Read(root);
}

KQJsonPtr XmlUtility::ReadTree(const pugi::xml_node& node) {
  if (!node || node.type() != pugi::node_element) {
    clay::Log(clay::LogLevel::Exception, "XmlUtility: the node is no element");
    return nullptr;
  }
  return Read(node);
}

void XmlUtility::WriteText(const std::filesystem::path& path, const std::string& text) {
  try {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + path.string() + " for writing");
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
  } catch (const std::exception& e) {
    ReportError("SerializeXmlToFile", e);
  }
}

std::optional<std::string> XmlUtility::ReadText(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void XmlUtility::ReportError(std::string_view what, const std::exception& e) {
  clay::Log(clay::LogLevel::Exception, fmt::format("XmlUtility.{}: {}", what, e.what()));
}

}  // namespace Tovaro::Orn
