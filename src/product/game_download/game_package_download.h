#pragma once
// The download kit's package: a package downloader with the package's name, size and network rules
// (download_kit_base.h). A download on mobile data first passes the parental gate.
#include <functional>
#include <string>
#include <vector>

#include "product/game_download/download_kit_base.h"
#include "product/game_download/download_types.h"

namespace Tovaro::GameDownload {

class GamePackageDownload;
class GameDownloadManager;

/// The kit's own set of download types.
struct KitDownloadSet {
  using Package = GamePackageDownload;
  using Manager = GameDownloadManager;
  using Priority = DownLoadPriority;
  static constexpr bool kParentalGate = true;
  static constexpr bool kIOSStopsBackOnWifi = false;
};

class GamePackageDownload : public BasicPackageDownload<KitDownloadSet> {
 public:
  Tovaro::GameDownload::GameType GameType = Tovaro::GameDownload::GameType::新游戏;
  std::vector<std::string> PackageName;
  float SizeMB = 0;
  float SizeMBIOS = 0;

  /// The parental gate has been passed for the next start.
  bool IsShowedVerification = false;

  /// Runs `success` once the parental gate is passed (at once when it was for this start), else `failed`.
  void VerificationDown(std::function<void()> success, std::function<void()> failed);
  /// Every failure but an abort tells the player why.
  bool ShowsFailureToasts() const { return true; }
};

/// The download of slot 0; Ins is the first that woke.
class PrimaryPackageDownload : public FirstAwakePackage<PrimaryPackageDownload, GamePackageDownload> {};

BOOST_DESCRIBE_STRUCT(GamePackageDownload, (Tovaro::Orn::PackageDownloader),
                      (GameType, PackageName, SizeMB, SizeMBIOS))
BOOST_DESCRIBE_STRUCT(PrimaryPackageDownload, (GamePackageDownload), ())

}  // namespace Tovaro::GameDownload
