// The download kit's types, in declaration order.
#include "product/game_download/game_download_list.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "product/game_download/down_game_data.h"
#include "product/game_download/game_download_manager.h"
#include "product/game_download/game_package_download.h"

namespace Tovaro::GameDownload {

void RegisterGameDownloadTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<GameType>(m, "Tovaro.GameDownload.GameType");
  clay::RegisterEnum<DownLoadPriority>(m, "Tovaro.GameDownload.DownLoadPriority");
  clay::RegisterComponent<GamePackageDownload>(m, "Tovaro.GameDownload.GamePackageDownload");
  clay::RegisterComponent<PrimaryPackageDownload>(m, "Tovaro.GameDownload.PrimaryPackageDownload");
  clay::RegisterComponent<GameDownloadManager>(m, "Tovaro.GameDownload.GameDownloadManager");
  clay::RegisterComponent<DownGameData>(m, "Tovaro.GameDownload.DownGameData");
}

}  // namespace Tovaro::GameDownload
