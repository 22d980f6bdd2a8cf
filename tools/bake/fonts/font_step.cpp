#include "fonts/font_step.h"

#include <fmt/format.h>
#include <hb-subset.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/text/utf8.h"

namespace bake {

namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` to `target` unless it holds them already; true when it wrote.
bool Update(const std::filesystem::path& target, const std::string& bytes) {
  if (ReadAll(target) == bytes) return false;
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
  }
  // A rename, so a game that reads the folder meanwhile sees the old file or the new one, never half.
  std::filesystem::rename(temporary, target);
  return true;
}

// Every file's characters from U+0020 up; a file with a NUL byte is not text and adds none.
void AddCharacters(const std::filesystem::path& file, std::set<char32_t>& characters) {
  std::optional<std::string> bytes = ReadAll(file);
  if (!bytes || bytes->find('\0') != std::string::npos) return;
  for (char32_t c : clay::DecodeUtf8(*bytes))
    if (c >= 0x20 && c != 0x7f && c != 0xfffd) characters.insert(c);
}

void AddFolder(const std::filesystem::path& folder, std::set<char32_t>& characters) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) AddCharacters(it->path(), characters);
}

// What a subset keeps whatever the texts say: printable ASCII and Latin-1, the general and the CJK
// punctuation, the currency signs, the full-width forms, and the replacement box that stands for
// malformed text.
constexpr std::pair<char32_t, char32_t> kAlwaysKept[] = {{0x20, 0x7e},     {0xa0, 0xff},     {0x2000, 0x206f},
                                                         {0x20a0, 0x20cf}, {0x3000, 0x303f}, {0xff01, 0xffef},
                                                         {0xfffd, 0xfffd}};

struct HbBlob {
  void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
};
struct HbFace {
  void operator()(hb_face_t* f) const { hb_face_destroy(f); }
};
struct HbInput {
  void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
};

// The face's characters among `wanted`, as a font file of that one face, its hinting left out (the
// game draws outlines unhinted). Throws when the library cannot subset the face or the result has lost
// one of them.
std::string Subset(const std::string& bytes, int faceIndex, const std::set<char32_t>& wanted, int& kept) {
  std::unique_ptr<hb_blob_t, HbBlob> blob(
      hb_blob_create(bytes.data(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  std::unique_ptr<hb_face_t, HbFace> face(hb_face_create(blob.get(), unsigned(faceIndex)));
  std::unique_ptr<hb_subset_input_t, HbInput> input(hb_subset_input_create_or_fail());
  if (!input) throw std::runtime_error("cannot start a subset (out of memory)");
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (char32_t c : wanted) hb_set_add(unicodes, c);
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  std::unique_ptr<hb_face_t, HbFace> subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) throw std::runtime_error("the font cannot be subset");
  std::unique_ptr<hb_blob_t, HbBlob> out(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(out.get(), &length);
  std::string result(data, length);

  // The check: every wanted character the whole face maps, the subset maps too.
  std::unique_ptr<hb_blob_t, HbBlob> reread(
      hb_blob_create(result.data(), unsigned(result.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  std::unique_ptr<hb_face_t, HbFace> check(hb_face_create(reread.get(), 0));
  hb_set_t* whole = hb_set_create();
  hb_set_t* inSubset = hb_set_create();
  hb_face_collect_unicodes(face.get(), whole);
  hb_face_collect_unicodes(check.get(), inSubset);
  std::u32string lost;
  kept = 0;
  for (char32_t c : wanted) {
    if (!hb_set_has(whole, c)) continue;
    if (hb_set_has(inSubset, c))
      ++kept;
    else
      lost += c;
  }
  hb_set_destroy(whole);
  hb_set_destroy(inSubset);
  if (!lost.empty())
    throw std::runtime_error(fmt::format("the subset lost {} of the characters the texts use: {}",
                                         lost.size(), clay::EncodeUtf8(lost.substr(0, 40))));
  return result;
}

}  // namespace

std::set<char32_t> TextCharacters(const std::filesystem::path& content) {
  std::set<char32_t> characters;
  AddFolder(content, characters);
  // The folders fonts/texts.txt names (relative to the content folder): the program's own texts.
  if (std::ifstream list(content / "fonts" / "texts.txt"); list)
    for (std::string line; std::getline(list, line);) {
      while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      AddFolder(content / line, characters);
    }
  return characters;
}

FontCopyResult CopyFonts(std::span<const clay::FontFile> fonts, const std::filesystem::path& out,
                         const std::set<char32_t>& texts) {
  FontCopyResult result;
  const std::filesystem::path folder = out / "fonts";
  std::filesystem::create_directories(folder);
  std::set<char32_t> wanted = texts;
  for (auto [first, last] : kAlwaysKept)
    for (char32_t c = first; c <= last; ++c) wanted.insert(c);
  std::set<std::string> files;
  for (const clay::FontFile& font : fonts) {
    files.insert(std::string(font.file));
    files.insert(fmt::format("{}.copyright", font.package));
    std::optional<std::string> bytes = ReadAll(std::string(font.systemPath));
    if (!bytes || bytes->empty()) {
      result.errors.push_back(
          fmt::format("font '{}': {} is missing; install the Debian package {} (it is in "
                      "scripts/packages.txt)",
                      font.name, font.systemPath, font.package));
      continue;
    }
    try {
      if (font.subset) {
        int kept = 0;
        *bytes = Subset(*bytes, font.faceIndex, wanted, kept);
        result.subsetCharacters += kept;
      }
      bool wrote = Update(folder / std::string(font.file), *bytes);
      // The fonts' licences ask to travel with them; images without documentation have none to copy.
      if (std::optional<std::string> licence =
              ReadAll(fmt::format("/usr/share/doc/{}/copyright", font.package)))
        Update(folder / fmt::format("{}.copyright", font.package), *licence);
      (wrote ? result.copied : result.upToDate) += 1;
    } catch (const std::exception& e) {
      result.errors.push_back(fmt::format("font '{}': {}", font.name, e.what()));
    }
  }
  // What an earlier bake left that these fonts no longer are (a whole font since shipped as a subset).
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && !files.contains(entry.path().filename().string()))
      std::filesystem::remove(entry.path(), ec);
  return result;
}

StepKind FontStep() {
  return {"fonts", "fonts",
          [](const std::filesystem::path& content, const std::filesystem::path& out, int,
             const std::string& only, std::string& note) {
            if (!only.empty() && !std::string_view("fonts").starts_with(only) && !only.starts_with("fonts")) {
              note = "skipped";
              return std::vector<std::string>{};
            }
            FontCopyResult r = CopyFonts(clay::GameFonts(), out, TextCharacters(content));
            note = fmt::format("{} fonts copied, {} up to date, {} characters in the subsets", r.copied,
                               r.upToDate, r.subsetCharacters);
            return r.errors;
          }};
}

}  // namespace bake
