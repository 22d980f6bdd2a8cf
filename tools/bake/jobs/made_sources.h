#pragma once
// Sources the bake makes itself. A `.sources.lua` script returns a table from source paths below the
// content folder ("成品菜/模型/三明治.model.lua") to their text; each is baked by the kind its suffix names,
// as a file written there by hand would be, and scripts read it as they read a file. A family of sources
// that differ only in a name (every dish's models and templates) is written once, in the script.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

inline constexpr const char* kMadeSourcesSuffix = ".sources.lua";

struct MadeSources {
  struct Source {
    std::string text;
    std::filesystem::path script;  // the `.sources.lua` that made it
  };
  /// Each made source by its path: the content folder joined with the path its script gave.
  std::map<std::filesystem::path, Source> sources;
  /// What went wrong, each naming its script.
  std::vector<std::string> errors;

  const Source* Find(const std::filesystem::path& path) const;
};

/// Runs every `.sources.lua` below `content`, in path order. A made source that a file already holds,
/// that two scripts make, or whose path leaves the content folder is an error, and is not made.
MadeSources MakeSources(const std::filesystem::path& content);

/// While it lives, content scripts read the made sources of `made` in place of files.
class ProvidedSources {
 public:
  explicit ProvidedSources(const MadeSources& made);
  ~ProvidedSources();
  ProvidedSources(const ProvidedSources&) = delete;
  ProvidedSources& operator=(const ProvidedSources&) = delete;
};

}  // namespace bake
