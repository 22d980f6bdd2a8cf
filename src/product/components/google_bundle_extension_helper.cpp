/*
 * Takes the language name from the first language pack among the package's asset paths and puts it
 * in place of the last section of the given path, with an empty string when no pack or path is
 * found.
 */
#include "product/components/google_bundle_extension_helper.h"

#include "framework/core/log/ulog.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

constexpr std::string_view kLangPackMark = "gbundle#lang_";
constexpr std::string_view kLangMark = "#lang_";

}  // namespace

std::string GoogleBundleExtensionHelper::GetFirstLangPath(const std::string& originPath) {
  if (originPath.empty()) return {};
  Orn::KQJsonPtr reply = OpenProtocol::InvokeDirectly("file/assetsPathFiles");
  if (!reply || !reply->IsList()) return {};
  std::string pack;
  for (auto& item : *reply->AsList()) {
    if (!item) continue;
    std::string path = item->AsText();
    if (path.find(kLangPackMark) != std::string::npos) {
      pack = std::move(path);
      break;
    }
  }
  if (pack.empty()) return {};
  // The text after the last mark is cut at the first slash: "gbundle#lang_en/audio" gives
  // "en/audio", then "en".
  size_t at = pack.rfind(kLangMark);
  if (at == std::string::npos) return {};
  std::string language = pack.substr(at + kLangMark.size());
  if (size_t slash = language.find('/'); slash != std::string::npos) language.resize(slash);

  std::vector<std::string> sections;
  for (size_t start = 0;;) {
    size_t slash = originPath.find('/', start);
    sections.push_back(
        originPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // With "en", the sections a, b, c become a, b, en. The split yields at least one section, so
  // back() is valid.
  sections.back() = language;
  std::string path = Orn::GoogleBundleExtension::StitchPath(sections, false);
  ULog::Info("GoogleBundleExtensionHelper:", path);
  return path;
}

}  // namespace Tovaro::Product
