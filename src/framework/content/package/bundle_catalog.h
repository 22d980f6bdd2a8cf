#pragma once
// What the package downloads read of the bundle manager: whether it is ready, the bundles of a package,
// and each bundle's manifest record. The bundle manager answers through an adapter installed at start-up;
// tests install a fixed catalog. Main thread, except Find, which the bundle download's workers call on a
// copy taken at its start (BundleFileRecord is a plain value).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovaro::Orn {

/// The fields of one manifest record that a download needs.
struct BundleFileRecord {
  /// The bundle's file name: its name, "_" and its version code ("ui/map_12").
  std::string fileName;
  int64_t size = 0;
  int64_t compressSize = 0;
  /// Fetched as fileName + ".7z", one LZMA stream.
  bool isCompress = false;
  /// Ships inside the application and is never downloaded.
  bool isNative = false;
  /// Of the bundle file (the unpacked one), upper-case hex; empty when the manifest gives none.
  std::string md5;
};

class IBundleCatalog {
 public:
  virtual ~IBundleCatalog() = default;
  /// The manifest and package tables are loaded.
  virtual bool IsReady() = 0;
  /// The bundle names of a package, in table order; empty for an unknown package.
  virtual std::vector<std::string> BundlesOfPackage(const std::string& package) = 0;
  /// The manifest record of a bundle; null when the manifest has none.
  virtual std::optional<BundleFileRecord> Find(const std::string& bundleName) = 0;
  /// The persistent bundle folder, into which packages download.
  virtual std::string BundleFolder() = 0;
};

struct BundleCatalog {
  /// The installed catalog; null until one is installed.
  static std::shared_ptr<IBundleCatalog> Current();
  static void Install(std::shared_ptr<IBundleCatalog> catalog);
};

}  // namespace Tovaro::Orn
