// The game's package download types, in declaration order.
#include "game/frontend/download/download_list.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/frontend/download/down_game_data.h"
#include "game/frontend/download/game_download_manager.h"
#include "game/frontend/download/game_package_download.h"
#include "game/frontend/download/yumbria_downloader.h"

namespace Pantrovia {

// Everything goes into the module the caller passes in, the three enums first and then the six
// components. Each string is a literal beside its type, so renaming a class in C++ leaves the
// registered name as it was until the string is changed too.
void RegisterDownloadTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<DownloadItemType>(m, "Pantrovia.DownloadItemType");
  clay::RegisterEnum<DownLoadPriority>(m, "Pantrovia.DownLoadPriority");
  clay::RegisterEnum<GameType>(m, "Pantrovia.GameType");
  clay::RegisterComponent<GamePackageDownload>(m, "Pantrovia.GamePackageDownload");
  clay::RegisterComponent<YumbriaLittleGamePackageDownload>(m, "Pantrovia.YumbriaLittleGamePackageDownload");
  clay::RegisterComponent<YumbriaJapaneseRestaurantPackageDownload>(
      m, "Pantrovia.YumbriaJapaneseRestaurantPackageDownload");
  // This class and DownGameData are empty shells over the kit's templates, registered under their
  // own names.
  clay::RegisterComponent<GameDownloadManager>(m, "Pantrovia.GameDownloadManager");
  clay::RegisterComponent<DownGameData>(m, "Pantrovia.DownGameData");
  clay::RegisterComponent<YumbriaDownloader>(m, "Pantrovia.YumbriaDownloader");
}

}  // namespace Pantrovia
