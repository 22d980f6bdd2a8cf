/*
 * Carries bytes and XML text between files and the record templates in the header. A write ends in
 * WriteFile and a read begins with ReadFile; XML also passes through a tree on the way. Failures
 * leave these functions as exceptions.
 */
#include "ui/ktr/data_dispose.h"

#include <pugixml.hpp>

#include <fstream>
#include <iterator>

#include "framework/core/io/xml_utility.h"

namespace Tovaro::KTRTools::dispose_detail {

void WriteFile(const std::string& path, const clay::Bytes& bytes) {
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closed by hand because the last bytes may be flushed only here, and the destructor would
  // swallow a failure.
  out.close();
}

clay::Bytes ReadFile(const std::string& path) {
  std::ifstream in;
  in.exceptions(std::ios::failbit | std::ios::badbit);
  in.open(path, std::ios::binary);
  // A failed open has already thrown; from here on, failbit alone no longer raises, and an empty
  // file gives empty bytes.
  in.exceptions(std::ios::badbit);
  return clay::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Mismatch(std::string_view where, std::string_view declared, const clay::NrbfValue& held) {
  throw clay::CodecError(fmt::format("{} should be {} but is {}", where, declared, clay::NrbfDescribe(held)));
}

std::string WriteXmlText(const Orn::KQJsonObject& tree, std::string_view rootName) {
  auto text = Orn::XmlUtility::SerializeXml(tree, rootName);
  if (!text) throw Orn::KQJsonError(fmt::format("the record {} has no XML form", rootName));
  return *text;
}

Orn::KQJsonPtr ReadXmlTree(const std::string& text, std::string_view rootName) {
  pugi::xml_document doc;
  if (auto result = doc.load_buffer(text.data(), text.size()); !result)
    throw Orn::KQJsonError(
        fmt::format("the file is no XML ({} at offset {})", result.description(), result.offset));
  pugi::xml_node root = doc.document_element();
  // Compared before the tree is read, so another record's file is refused by name instead of being
  // bound to the wrong fields.
  if (rootName != root.name())
    throw Orn::KQJsonError(fmt::format("the file holds a {}, not a {}", root.name(), rootName));
  auto tree = Orn::XmlUtility::ReadTree(root);
  if (!tree) throw Orn::KQJsonError(fmt::format("the file's {} is empty", rootName));
  return tree;
}

}  // namespace Tovaro::KTRTools::dispose_detail
