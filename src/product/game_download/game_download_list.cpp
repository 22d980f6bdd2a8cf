// The download kit's types, in declaration order.
#include "product/game_download/game_download_list.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "product/game_download/down_game_data.h"
#include "product/game_download/download_tools.h"
#include "product/game_download/file_down_load.h"
#include "product/game_download/game_download_manager.h"
#include "product/game_download/game_package_download.h"
#include "product/game_download/nilo_show_toast.h"

namespace Tovaro::GameDownload {

// Registers each type under a full name written out as text. Renaming a class in C++ leaves that
// text as it was, so the two have to be kept in step by hand, and a new kit component needs its
// own entry here.
void RegisterGameDownloadTypes(clay::ModuleInfo& m) {
  // The enums come ahead of the components that have them as described fields: GameType is used by
  // both GamePackageDownload and FileDownLoad.
  clay::RegisterEnum<GameType>(m, "Tovaro.GameDownload.GameType");
  clay::RegisterEnum<DownLoadPriority>(m, "Tovaro.GameDownload.DownLoadPriority");
  clay::RegisterComponent<GamePackageDownload>(m, "Tovaro.GameDownload.GamePackageDownload");
  // Derives from GamePackageDownload, follows it here and describes no fields of its own.
  clay::RegisterComponent<PrimaryPackageDownload>(m, "Tovaro.GameDownload.PrimaryPackageDownload");
  clay::RegisterComponent<GameDownloadManager>(m, "Tovaro.GameDownload.GameDownloadManager");
  clay::RegisterComponent<DownGameData>(m, "Tovaro.GameDownload.DownGameData");
  clay::RegisterComponent<FileDownLoad>(m, "Tovaro.GameDownload.FileDownLoad");
  clay::RegisterComponent<NiloShowToast>(m, "Tovaro.GameDownload.NiloShowToast");
  clay::RegisterComponent<DontDestroyTool>(m, "Tovaro.GameDownload.DontDestroyTool");
  clay::RegisterComponent<InsDownloader>(m, "Tovaro.GameDownload.InsDownloader");
  clay::RegisterComponent<WindowDebug>(m, "Tovaro.GameDownload.WindowDebug");
  clay::RegisterComponent<TestRechabulity>(m, "Tovaro.GameDownload.TestRechabulity");
}

}  // namespace Tovaro::GameDownload
