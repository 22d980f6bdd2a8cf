/*
 * Explicitly instantiates the shared package downloader, here where the game's Manager is
 * complete.
 */
#include "game/frontend/download/game_package_download.h"

#include "game/frontend/download/game_download_manager.h"
#include "product/game_download/download_kit_base_impl.h"

template class Tovaro::GameDownload::BasicPackageDownload<Pantrovia::GameDownloadSet>;
