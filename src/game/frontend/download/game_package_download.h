#pragma once
// One downloadable content package of the game: a package downloader with the package's name and size and
// the network rules of the game's queue (the download kit's shared package, download_kit_base.h). The
// game's packages pass no parental gate, and tell the player why a download failed only while a screen
// watches them (IsShowHint).
#include <string>
#include <vector>

#include "game/frontend/download/download_types.h"
#include "product/game_download/download_kit_base.h"

namespace Pantrovia {

class GamePackageDownload;
class GameDownloadManager;

/// The game's set of download types.
struct GameDownloadSet {
  using Package = GamePackageDownload;
  using Manager = GameDownloadManager;
  using Priority = DownLoadPriority;
  static constexpr bool kParentalGate = false;
  static constexpr bool kIOSStopsBackOnWifi = true;
};

class GamePackageDownload : public Tovaro::GameDownload::BasicPackageDownload<GameDownloadSet> {
 public:
  Pantrovia::GameType GameType = Pantrovia::GameType::新游戏;
  std::vector<std::string> PackageName;
  float SizeMB = 0;
  float SizeMBIOS = 0;
  /// A screen watches the package: its failures are told to the player.
  bool IsShowHint = false;

  bool ShowsFailureToasts() const { return IsShowHint; }
};

class YumbriaLittleGamePackageDownload : public GamePackageDownload {
 public:
  static YumbriaLittleGamePackageDownload* Ins() { return _ins.Get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<YumbriaLittleGamePackageDownload> _ins;
};

class YumbriaJapaneseRestaurantPackageDownload : public GamePackageDownload {
 public:
  static YumbriaJapaneseRestaurantPackageDownload* Ins() { return _ins.Get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<YumbriaJapaneseRestaurantPackageDownload> _ins;
};

BOOST_DESCRIBE_STRUCT(GamePackageDownload, (Tovaro::Orn::PackageDownloader),
                      (GameType, PackageName, SizeMB, SizeMBIOS))
BOOST_DESCRIBE_STRUCT(YumbriaLittleGamePackageDownload, (GamePackageDownload), ())
BOOST_DESCRIBE_STRUCT(YumbriaJapaneseRestaurantPackageDownload, (GamePackageDownload), ())

}  // namespace Pantrovia
