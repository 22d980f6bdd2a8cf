/*
 * Instantiates the download kit's record template explicitly for DownGameData.
 */
#include "game/frontend/download/down_game_data.h"

#include "product/game_download/download_kit_base_impl.h"

template class Tovaro::GameDownload::BasicDownGameData<Pantrovia::DownGameData>;
