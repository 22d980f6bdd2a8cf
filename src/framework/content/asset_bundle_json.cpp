/*
 * Does the untemplated part of reading and writing tables: choosing the JSON reader, fetching
 * bytes, turning them into text and replacing files. A read passes from ReadFile to TextOf and
 * then to the reader, and a step that yields nothing ends it. The chosen reader is shared by the
 * whole process behind a mutex, since tables are also read on worker threads. A write goes to a
 * neighbouring file first and is then renamed.
 */
#include "framework/content/asset_bundle_json.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/codec/gzip.h"
#include "framework/content/content_log.h"
#include "framework/core/reflect/reflection_util.h"

namespace Tovaro::Orn {
namespace {

// The mutex guards the pointer, not the reading: Reader releases it before its caller parses, so a
// reader can be used by several threads at once.
struct ReaderChoice {
  std::mutex mutex;
  std::shared_ptr<IAssetBundleJsonReader> reader;
};

ReaderChoice& Choice() {
  static ReaderChoice choice;
  return choice;
}

std::shared_ptr<IAssetBundleJsonReader> ChooseReader() {
  std::shared_ptr<IAssetBundleJsonReader> chosen, fallback;
  for (auto& type : ReflectionUtil::FindSubTypesInAllAssemblies<IAssetBundleJsonReader>()) {
    auto instance = ReflectionUtil::CreateInstance<IAssetBundleJsonReader>(*type);
    // A type that cannot be instantiated is passed over and does not end the search.
    if (!instance) continue;
    if (type->fullName == AssetBundleJsonReader::kDefaultReaderName)
      fallback = instance;
    else
      chosen = instance;  // the last one found wins
  }
  if (chosen) return chosen;
  // The default reader is built directly when the type search did not find it, so the result is
  // never null.
  return fallback ? fallback : std::make_shared<DefaultAssetBundleJsonReader>();
}

}  // namespace

void AssetBundleJsonReader::ReportUnreadable(std::string_view source, std::string_view why) {
  ContentLog(clay::LogLevel::Error, fmt::format("The table '{}' cannot be read: {}", source, why));
}

IAssetBundleJsonReader& AssetBundleJsonReader::Reader() {
  auto& c = Choice();
  std::lock_guard lock(c.mutex);
  // Choosing under the lock makes threads that arrive together share one reader. The reference
  // returned stays owned by the choice, so it must not be used after ResetReader.
  if (!c.reader) c.reader = ChooseReader();
  return *c.reader;
}

void AssetBundleJsonReader::ResetReader() {
  auto& c = Choice();
  std::lock_guard lock(c.mutex);
  c.reader.reset();
}

std::optional<std::vector<uint8_t>> AssetBundleJsonReader::ReadFile(const std::string& fileName) {
  std::error_code ec;
  // The error_code form keeps a path that cannot be examined from throwing; it counts as missing,
  // and nothing is logged.
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) return std::nullopt;
  std::ifstream in(fileName, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    ReportUnreadable(fileName, "it cannot be read from the disk");
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> AssetBundleJsonReader::TextOf(std::span<const uint8_t> bytes,
                                                         std::string_view source) {
  if (bytes.empty()) return std::nullopt;
  std::string text;
  if (clay::LooksLikeGzip(bytes)) {
    try {
      auto plain = clay::GzipDecompress(bytes);
      text.assign(reinterpret_cast<const char*>(plain.data()), plain.size());
    } catch (const std::exception& e) {
      ReportUnreadable(source, std::string("damaged gzip: ") + e.what());
      return std::nullopt;
    }
  } else {
    text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // The mark is dropped after decompression, so this covers plain and compressed text alike. A
  // source holding nothing but the mark becomes an empty text, which ReadFromString refuses.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

// The text appears whole or not at all: it is written beside the file and renamed over it.
bool AssetBundleJsonWriter::WriteText(const std::string& text, const std::string& fileName) {
  namespace fs = std::filesystem;
  try {
    fs::path file(fileName);
    // A bare file name has no parent, and an empty path cannot be created as a folder.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    fs::path temporary = file;
    // "data/table.json" is written as "data/table.json.new", in the same folder, so that the
    // rename stays on one file system.
    temporary += ".new";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(text.data(), std::streamsize(text.size()));
      // Closing flushes the buffer, so the test after it also catches an error that appears only
      // then. Until the rename, the old file is untouched.
      out.close();
      if (!out) throw std::runtime_error("the write failed; is the disk full?");
    }
    fs::rename(temporary, file);
    return true;
  } catch (const std::exception& e) {
    clay::LogError("The table '{}' cannot be written: {}", fileName, e.what());
    return false;
  }
}

namespace table_detail {

// Builds messages such as "Version: expected a number, found an array". A scalar is shown as its
// quoted value, which helps to find it in the table.
void Fail(const std::string& where, std::string_view expected, const KQJsonObject& v) {
  std::string found = v.IsNull()         ? "nothing"
                      : v.IsDictionary() ? "an object"
                      : v.IsList()       ? "an array"
                                         : "'" + v.ToString() + "'";
  throw TableBindError(fmt::format("{}: expected {}, found {}", where, expected, found));
}

}  // namespace table_detail
}  // namespace Tovaro::Orn
