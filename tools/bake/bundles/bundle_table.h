#pragma once
// The content-side table of bundles (content/bundles/bundles.lua): which baked folders ship as which
// bundle, built in or in which downloadable package.
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BundleSpec {
  std::string name;                  // "audio_master/pantrovia/bgm"
  std::vector<std::string> folders;  // below `from`
  std::string from;                  // below the bake's output: where the folders are found, and what
                                     // asset paths are relative to; empty: the output itself
  std::string prefix;                // put before each asset path ("Assets/Yumbria/")
  std::string package;               // empty: built in
  bool native = false;               // ships with the game
  bool permanent = false;            // stays loaded once loaded
  bool perLanguage = false;          // one bundle per language folder: name + "/" + language
};

struct BundleTable {
  int version = 1;
  std::vector<BundleSpec> bundles;
  std::vector<std::string> packages;
};

/// Reads the table; throws std::runtime_error naming the file and the entry that is wrong.
BundleTable ReadBundleTable(const std::filesystem::path& file, const std::filesystem::path& contentRoot);

}  // namespace bake
