/*
 * Keeps a map of font entries under normalised names and a separate list of names that gives the
 * fall-back order. The constructor, Add and SetFallbacks only record names and paths; a file is
 * opened when Find, Default or Chain first reaches its entry, and the result, good or bad, stays
 * in that entry. Every name in the order list is also a key of the map, which the `at` lookups
 * rely on. The library owns the fonts and hands out plain pointers.
 */
#include "engine/text/font_library.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace clay {

namespace {

constexpr std::array<FontFile, 5> kGameFonts = {{
    {"quicksand", "Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
     "fonts-quicksand", 0},
    {"comfortaa", "Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
     "fonts-comfortaa", 0},
    {"lemonada", "Lemonada-Bold.otf", "/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf",
     "fonts-lemonada", 0},
    {"loma", "Loma-Bold.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", "fonts-tlwg-loma", 0},
    // Last: it covers almost everything, so the rounder Latin and Cyrillic fonts come first.
    // Its 5 MB hold 34,600 characters; the game's texts use under two thousand (the bake's subset).
    {"wqy-microhei", "wqy-microhei.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
     "fonts-wqy-microhei", 0, true},
}};

// "fonts/quicksand", "Quicksand-Bold.ttf" and "quicksand" all name the same font.
std::string Normalise(std::string_view name) {
  if (name.starts_with("fonts/")) name.remove_prefix(6);
  std::string out(name);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::span<const FontFile> GameFonts() { return kGameFonts; }

FontLibrary::FontLibrary(std::filesystem::path contentFonts) : _contentFonts(std::move(contentFonts)) {
  for (const FontFile& f : kGameFonts) {
    Entry& e = _entries[std::string(f.name)];
    e.systemPath = f.systemPath;
    e.fileName = f.file;
    e.faceIndex = f.faceIndex;
    // A subset is baked as a single-face file, so its index there is 0 whatever the face's index
    // in the system's collection.
    e.bakedFaceIndex = f.subset ? 0 : f.faceIndex;
    _order.emplace_back(f.name);
  }
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::Add(std::string name, std::filesystem::path file, int faceIndex) {
  std::string key = Normalise(name);
  Entry& e = _entries[key];
  // A fresh entry also clears `failed`, so the name is tried again, and closes a font already open
  // under it, which ends pointers to that font.
  e = Entry{};
  e.file = std::move(file);
  e.faceIndex = faceIndex;
  // A name already in the chain keeps its place.
  if (std::find(_order.begin(), _order.end(), key) == _order.end()) _order.push_back(key);
}

void FontLibrary::SetFallbacks(std::vector<std::string> names) {
  for (std::string& n : names) {
    n = Normalise(n);
    if (!_entries.contains(n))
      throw std::invalid_argument(
          fmt::format("no font '{}' for the fall-back chain; the fonts are {}", n, fmt::join(Names(), ", ")));
  }
  // Replaced only after every name has passed, so a throw leaves the old chain in force. Fonts
  // left out stay available through Find.
  _order = std::move(names);
}

FontLibrary::Entry* FontLibrary::Lookup(std::string_view name) {
  std::string key = Normalise(name);
  if (auto it = _entries.find(key); it != _entries.end()) return &it->second;
  // File names are the second choice, and only game fonts have one; fonts from Add answer to their
  // registered name alone.
  for (auto& [n, e] : _entries)
    if (!e.fileName.empty() && Normalise(e.fileName) == key) return &e;
  return nullptr;
}

Font* FontLibrary::OpenEntry(const std::string& name, Entry& entry) {
  if (entry.font) return entry.font.get();
  if (entry.failed) return nullptr;
  // A game font opens from the baked folder, else (or when that copy is damaged) from the system's.
  std::vector<std::pair<std::filesystem::path, int>> candidates;
  if (!entry.file.empty()) {
    candidates.emplace_back(entry.file, entry.faceIndex);
  } else {
    std::filesystem::path folder = !_contentFonts.empty()              ? _contentFonts
                                   : !Resources::BuiltinRoot().empty() ? Resources::BuiltinRoot() / "fonts"
                                                                       : std::filesystem::path();
    std::error_code ec;
    // The error_code overload makes an unreadable folder count as a missing file instead of
    // throwing.
    if (!folder.empty() && std::filesystem::is_regular_file(folder / entry.fileName, ec))
      candidates.emplace_back(folder / entry.fileName, entry.bakedFaceIndex);
    candidates.emplace_back(entry.systemPath, entry.faceIndex);
  }
  for (const auto& [file, face] : candidates) {
    try {
      entry.font = Font::Open(file, name, face);
      break;
    } catch (const std::exception& e) {
      LogError("text: {}", e.what());
    }
  }
  // Set only when all candidates have failed; later calls then return null without touching the
  // disk or logging again.
  entry.failed = !entry.font;
  return entry.font.get();
}

Font* FontLibrary::Find(std::string_view name) {
  Entry* e = Lookup(name);
  if (!e) return nullptr;
  // Lookup may have matched a file name, so the entry's own key is found again by address to name
  // the font in messages.
  for (auto& [n, entry] : _entries)
    if (&entry == e) return OpenEntry(n, entry);
  return nullptr;
}

Font* FontLibrary::Default() {
  for (const std::string& n : _order)
    if (Font* f = OpenEntry(n, _entries.at(n))) return f;
  return nullptr;
}

std::vector<Font*> FontLibrary::Chain(std::string_view primary) {
  std::vector<Font*> chain;
  if (!primary.empty()) {
    if (Font* f = Find(primary))
      chain.push_back(f);
    else if (_warned.insert(Normalise(primary)).second)
      LogWarning("text: no font '{}' (the fonts are {}); drawing with the default", primary,
                 fmt::join(Names(), ", "));
  }
  // Skipping fonts already present keeps the primary from appearing twice: "loma" gives loma,
  // quicksand, comfortaa, lemonada, wqy-microhei when all of them open.
  for (const std::string& n : _order) {
    Font* f = OpenEntry(n, _entries.at(n));
    if (f && std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
  }
  return chain;
}

std::vector<std::string> FontLibrary::Names() const {
  std::vector<std::string> names = _order;
  for (const auto& [n, e] : _entries)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  return names;
}

}  // namespace clay
