#pragma once
// Which packages have had their completion shown to the player (download_kit_base.h).
#include "product/game_download/download_kit_base.h"

namespace Pantrovia {

class DownGameData : public Tovaro::GameDownload::BasicDownGameData<DownGameData> {};

BOOST_DESCRIBE_STRUCT(DownGameData, (clay::Component), ())

}  // namespace Pantrovia
