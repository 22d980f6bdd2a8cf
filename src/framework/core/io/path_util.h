#pragma once
// Joins path parts with "/", whatever the platform: the framework's own paths (the settings file, the
// bundle folders, the audio manifest) are built here.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Tovaro::Orn {

struct PathUtil {
  /// `path` joined with every part in order, backslashes then turned into "/". With no parts, `path`
  /// comes back unchanged. Raises std::invalid_argument for a part holding a NUL character.
  static std::string Build(std::string_view path, std::initializer_list<std::string_view> paths);
  template <typename... Parts>
  static std::string Build(std::string_view path, const Parts&... parts) {
    return Build(path, {std::string_view(parts)...});
  }
  /// Two parts joined: an empty part gives the other; a rooted second part ("/b") replaces the first; a
  /// first part ending in "/" is followed directly; otherwise "/" goes between.
  static std::string Combine(std::string_view path1, std::string_view path2);
};

}  // namespace Tovaro::Orn
