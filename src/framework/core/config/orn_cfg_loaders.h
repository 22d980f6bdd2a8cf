#pragma once
// The loaders of "orn.cfg". The default reads a built-in text resource; the framework's internal loader,
// which discovery prefers, reads the file from the application package's assets.
#include <optional>
#include <string>

#include "engine/codec/codec_error.h"
#include "framework/core/config/orn_cfg.h"

namespace Tovaro::Orn {

class DefaultOrnCfgLoader : public IOrnCfgLoader {
 public:
  /// The built-in text resource "orn.cfg", or null.
  std::optional<std::string> Load() override;
};

/// Reads files inside the application package's asset folder, synchronously.
struct AndroidStreamingAssetSyncLoader {
  /// The file's bytes, or null. A full package path ("...apk!assets/dir/file") reads "dir/file". Paths
  /// that leave the asset folder ("..", absolute) are refused.
  static std::optional<clay::Bytes> LoadFile(std::string path);
};

namespace Internal {

class OrnCfgLoaderInternal : public IOrnCfgLoader {
 public:
  /// "orn.cfg" from the package's assets; null, with "无法读取orn.cfg" logged, when it is missing or empty.
  std::optional<std::string> Load() override;
};

}  // namespace Internal
}  // namespace Tovaro::Orn
