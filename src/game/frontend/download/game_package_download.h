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

/// A package of the game's own by its name and sizes (`kPackage`, `kSizeMB`, `kSizeMBIOS` of `Self`); Ins
/// is the first that woke.
template <class Self>
class NamedGamePackage : public Tovaro::GameDownload::FirstAwakePackage<Self, GamePackageDownload> {
 public:
  void Awake() override {
    this->PackageName = {Self::kPackage};
    this->SizeMB = Self::kSizeMB;
    this->SizeMBIOS = Self::kSizeMBIOS;
    Tovaro::GameDownload::FirstAwakePackage<Self, GamePackageDownload>::Awake();
  }
};

class YumbriaLittleGamePackageDownload : public NamedGamePackage<YumbriaLittleGamePackageDownload> {
 public:
  static constexpr const char* kPackage = "littlegame";
  static constexpr float kSizeMB = 40, kSizeMBIOS = 50;
};

class YumbriaJapaneseRestaurantPackageDownload
    : public NamedGamePackage<YumbriaJapaneseRestaurantPackageDownload> {
 public:
  static constexpr const char* kPackage = "japaneserestaurant";
  static constexpr float kSizeMB = 120, kSizeMBIOS = 150;
};

BOOST_DESCRIBE_STRUCT(GamePackageDownload, (Tovaro::Orn::PackageDownloader),
                      (GameType, PackageName, SizeMB, SizeMBIOS))
BOOST_DESCRIBE_STRUCT(YumbriaLittleGamePackageDownload, (GamePackageDownload), ())
BOOST_DESCRIBE_STRUCT(YumbriaJapaneseRestaurantPackageDownload, (GamePackageDownload), ())

}  // namespace Pantrovia
