#pragma once
// The game's package queue (the download kit's shared queue, download_kit_base.h): the player's requests
// first, then at most three silent downloads on Wi-Fi.
#include "game/frontend/download/game_package_download.h"
#include "product/game_download/download_kit_base.h"

namespace Pantrovia {

class GameDownloadManager : public Tovaro::GameDownload::BasicPackageQueue<GameDownloadSet> {};

BOOST_DESCRIBE_STRUCT(GameDownloadManager, (clay::Component), ())

}  // namespace Pantrovia
