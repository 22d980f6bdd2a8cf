#pragma once
// The phone's file folders: the application package's assets (read only) and its private files folder.
// Names come from the game and must stay inside their folder.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "product/native/native_bridge.h"

namespace Pantrovia::Host {

struct PhoneFiles {
  /// `root` joined with `name`, or null when the name is empty, absolute or climbs out of the folder.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& root,
                                                     const std::string& name);
  /// The whole file, or null when it is missing or unreadable.
  static Tovaro::Product::NativeValue Read(const std::filesystem::path& file);
  /// All or nothing: a temporary file, synced and renamed over the old one. Throws NativeError on failure.
  static void Write(const std::filesystem::path& file, const Tovaro::Product::NativeBytes& bytes);
  /// Every file below `root`, relative, sorted.
  static nlohmann::json List(const std::filesystem::path& root);
};

}  // namespace Pantrovia::Host
