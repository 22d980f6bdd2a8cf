#pragma once
// The game's fonts by name, and the fall-back chain that picks a font for each character: Latin text is
// Quicksand Bold and Chinese text WenQuanYi Micro Hei, with Comfortaa for Cyrillic, Lemonada for Arabic
// and Loma for Thai behind them. Fonts open on first use from the baked content's "fonts" folder, or
// from the system's font folders where a development machine has the packages installed.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace clay {

/// A font the game ships: its name, the file the bake copies, and where the system package puts it.
struct FontFile {
  std::string_view name;        // "quicksand"
  std::string_view file;        // "Quicksand-Bold.ttf", below <content>/fonts/
  std::string_view systemPath;  // the Debian package's copy
  std::string_view package;     // the Debian package that has it
  int faceIndex = 0;            // in the system's file
  /// The bake ships only the characters the game's texts use, as the one face of `file`.
  bool subset = false;
};

/// The game's fonts, in fall-back order.
std::span<const FontFile> GameFonts();

class FontLibrary {
 public:
  /// Knows the game's fonts; `contentFonts` is the baked "fonts" folder (empty: the built-in resources'
  /// "fonts" folder at the time a font first opens).
  explicit FontLibrary(std::filesystem::path contentFonts = {});
  ~FontLibrary();

  /// Registers a font file under a name (it opens on first use), at the end of the fall-back chain.
  void Add(std::string name, std::filesystem::path file, int faceIndex = 0);
  /// Sets the fall-back order by name; unknown names throw std::invalid_argument naming the known ones.
  void SetFallbacks(std::vector<std::string> names);

  /// The font by name ("quicksand", also "fonts/quicksand" or a file name), or null when there is no
  /// such font or its file cannot be opened (logged once).
  Font* Find(std::string_view name);
  /// The first font of the fall-back chain that opens.
  Font* Default();
  /// `primary` (the default when empty or unknown) followed by the other fall-backs that open.
  std::vector<Font*> Chain(std::string_view primary);
  /// Names of every font the library knows, in fall-back order.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::filesystem::path file;  // empty for a game font: resolved when it opens
    std::filesystem::path systemPath;
    std::string fileName;
    int faceIndex = 0;
    int bakedFaceIndex = 0;  // a subset's baked copy holds one face
    std::unique_ptr<Font> font;
    bool failed = false;
  };
  Entry* Lookup(std::string_view name);
  Font* OpenEntry(const std::string& name, Entry& entry);

  std::filesystem::path _contentFonts;
  std::map<std::string, Entry, std::less<>> _entries;
  std::vector<std::string> _order;
  std::set<std::string, std::less<>> _warned;
};

}  // namespace clay
